// The floors that need a graphics context, with nothing of the game in them.
//
//   zefaro-bare           opens a window and shows one empty frame
//   zefaro-bare FRAMES    draws two backdrops and 300 sprites in one call, and prints a frame's mean seconds

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kBackdrops = 2, kSprites = 300;
constexpr int kSpriteSide = 55;  // a fruit, in a window of this size
constexpr int kAtlasSide = 1024;
// Drawn before the clock starts, so that first-use costs stay out of the mean.
constexpr int kWarmUpFrames = 10;

// Stretches the window share from 0..1 to clip space, -1..1: 0.5 lands on 0, the middle. The atlas
// share passes through.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() {
  gl_Position = vec4(corner.xy * 2.0 - 1.0, 0.0, 1.0);
  uv = corner.zw;
})";

constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 uv;
out vec4 result;
void main() { result = texture(atlas, uv); })";

/// A share of the window and a share of the atlas.
struct Corner {
  // Four packed floats, read by the shader as one vec4, so their order must match corner.xy and
  // corner.zw.
  float x, y, u, v;
};

// Two triangles of three corners each, as the draw call uses no index buffer.
struct Quad {
  Corner corners[6];
};

/// Shows one pixel of the atlas on each of the window's.
Quad QuadAt(int left, int bottom, int width, int height) {
  // For a full backdrop the far corner is x = 540/540 = 1 and y = 960/960 = 1, with u = 540/1024
  // and v = 960/1024.
  const auto at = [&](int right, int up) {
    const auto x = static_cast<float>(left + right * width), y = static_cast<float>(bottom + up * height);
    return Corner{x / kWidth, y / kHeight, x / kAtlasSide, y / kAtlasSide};
  };
  // The two triangles share the diagonal from (0, 0) to (1, 1), so those corners appear twice.
  return {{at(0, 0), at(0, 1), at(1, 1), at(1, 1), at(1, 0), at(0, 0)}};
}

// A source that does not compile raises no GL error here. The link then fails, glUseProgram
// records an error, and main's last check turns it into a failing exit.
void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

// Leaves the program, texture, buffer and blending set in the context. DrawSprites relies on that
// state and sets none of it, so this must run first.
void PrepareSprites() {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexSource);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentSource);
  glLinkProgram(program);
  glUseProgram(program);

  void* pixels = std::malloc(kAtlasSide * kAtlasSide * 4);
  // Colour and alpha are the same half value, which suits the premultiplied blending below and
  // makes every sprite mix with what lies under it.
  SDL_memset(pixels, 0x80, kAtlasSide * kAtlasSide * 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSide, kAtlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default filter wants mipmaps. With level 0 alone the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  std::free(pixels);

  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  // The null pointer means offset 0 in the buffer bound at this moment, so the binding has to come
  // first.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void DrawSprites() {
  Quad quads[kBackdrops + kSprites];
  for (int i = 0; i < kBackdrops; ++i) quads[i] = QuadAt(0, 0, kWidth, kHeight);
  for (int i = 0; i < kSprites; ++i) {
    // Keeps a sprite wholly inside: left runs from 0 to 484, so its right edge is at most 539.
    const int left = std::rand() % (kWidth - kSpriteSide), bottom = std::rand() % (kHeight - kSpriteSide);
    quads[kBackdrops + i] = QuadAt(left, bottom, kSpriteSide, kSpriteSide);
  }
  glClear(GL_COLOR_BUFFER_BIT);
  // Hands over a new store each frame, so the driver need not wait for the one still being read.
  glBufferData(GL_ARRAY_BUFFER, sizeof(quads), quads, GL_STREAM_DRAW);
  // 302 quads of 6 corners make 1812 vertices.
  glDrawArrays(GL_TRIANGLES, 0, (kBackdrops + kSprites) * sizeof(Quad) / sizeof(Corner));
  // Waits for the drawing itself; without it the clock would measure little more than the queuing
  // of commands.
  glFinish();
}

double SecondsPerFrame(int frames) {
  PrepareSprites();
  for (int i = 0; i < kWarmUpFrames; ++i) DrawSprites();
  const Uint64 start = SDL_GetPerformanceCounter();
  for (int i = 0; i < frames; ++i) DrawSprites();
  return static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency() / frames;
}

}  // namespace

int main(int argc, char** argv) {
  SDL_Init(SDL_INIT_VIDEO);
  // The attributes apply to windows and contexts made later, so they are set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const SDL_GLattr channels[] = {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE};
  for (const SDL_GLattr channel : channels) SDL_GL_SetAttribute(channel, 8);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::fprintf(stderr, "zefaro-bare: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }

  if (argc > 1) {
    std::printf("%.9f\n", SecondsPerFrame(std::atoi(argv[1])));
  } else {
    glClear(GL_COLOR_BUFFER_BIT);
    // The preloaded SDL_GL_SwapWindow of first_frame takes the place of this call and stops the
    // process here.
    SDL_GL_SwapWindow(window);
  }
  // GL keeps an error flag until it is read, so one check at the end covers all the calls before
  // it.
  return glGetError() == GL_NO_ERROR ? EXIT_SUCCESS : EXIT_FAILURE;
}
