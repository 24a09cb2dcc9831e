#pragma once
// OpenGL 3.3 core, used only within the OpenGL ES 3.0 subset so that the same calls and shaders serve ES
// and WebGL 2 (the browser build).
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
