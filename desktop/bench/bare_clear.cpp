// The benchmark's reference: opens a 720 x 1280 SDL2 window with an OpenGL 3.3 core context and prints
// "first-frame" once the first frame is on screen. Modes:
//   clear  clears the window every frame (the cold-start reference and the floor of any frame);
//   quad   also draws one full-screen textured quad every frame (the floor of any full-screen pass).
// With "--benchmark" it prints the mean and 95th percentile of the frame time after the last frame.
// Usage: desktop_bare_clear [frames] [clear|quad] [--benchmark]
#include <SDL.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* kQuadVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

GLuint Compile(GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

// A program, a texture the size of the window and an empty vertex array for the full-screen triangle.
void PrepareQuad(int width, int height) {
    GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kQuadVertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kQuadFragment));
    glLinkProgram(program);
    glUseProgram(program);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7 % 251);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const bool quad = argc > 2 && std::strcmp(argv[2], "quad") == 0;
    const bool benchmark = argc > 3 && std::strcmp(argv[3], "--benchmark") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_clear: %s\n", SDL_GetError());
        return 3;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    const int width = 720, height = 1280;
    SDL_Window* window = SDL_CreateWindow("clear", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare_clear: %s\n", SDL_GetError());
        return 4;
    }
    SDL_GL_SetSwapInterval(0);
    if (quad) PrepareQuad(width, height);
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (quad) glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        if (i == 0) {
            std::printf("first-frame\n");
            std::fflush(stdout);
        }
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (benchmark && frames > 1) {
        // The first frame pays for the driver's start-up; it is left out.
        std::vector<double> sorted(frameMs.begin() + 1, frameMs.end());
        std::sort(sorted.begin(), sorted.end());
        double total = 0.0;
        for (double ms : sorted) total += ms;
        std::printf("benchmark mean_ms=%.3f p95_ms=%.3f\n", total / static_cast<double>(sorted.size()),
                    sorted[static_cast<std::size_t>(0.95 * static_cast<double>(sorted.size() - 1))]);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
