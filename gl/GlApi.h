#pragma once
// OpenGL 3.3 core, used only within the OpenGL ES 3.0 subset so that the same calls and shaders serve ES.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
