/*
 * Builds and runs the GLSL program that draws every batch. One pair of sources is compiled into
 * variants, chosen by the number of bound textures and by whether the batch has a sweep. Use
 * compiles a variant when it is first needed, makes it current and sets its uniforms. Each variant
 * remembers its uniform locations and screen size, since OpenGL keeps uniforms per program.
 */
#include "engine/render/gl/SpriteShader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstddef>

#include "engine/core/Error.h"

namespace engine {
namespace {

// Positions arrive in screen units and are mapped to clip space: on a screen 800 wide, x = 400
// becomes 0 and x = 800 becomes 1. The slot arrives as a byte scaled to 0..1, so it is multiplied
// by 255 and rounded. It selects the scale and offset that move the coordinates to the picture's
// place on its card texture, and is then replaced by the unit for the fragment stage.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 place;  // position, texture coordinates
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexStyle;
uniform vec2 screenSize;
#if TEXTURES > 0
uniform vec4 slotPlaces[4];  // scale and offset of each slot's coordinates on its unit's texture
uniform float slotUnits[4];
#endif
out vec2 uv;
out vec4 color;
flat out vec4 style;  // unit, plain, gray, flash
#if SWEEP
uniform vec4 area;  // corner, size
out vec2 fromCentre;
#endif

void main() {
  gl_Position = vec4(place.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
  color = vertexColor;
#if TEXTURES > 0
  int slot = int(vertexStyle.x * 255.0 + 0.5);
  uv = place.zw * slotPlaces[slot].xy + slotPlaces[slot].zw;
  style = vec4(slotUnits[slot], vertexStyle.yzw);
#else
  uv = place.zw;
  style = vertexStyle;
#endif
#if SWEEP
  fromCentre = place.xy - area.xy - area.zw * 0.5;
#endif
}
)";

// Colours stay premultiplied throughout, so flash mixes towards c.aaa, which is white at the
// texel's own alpha. A plain value of 1 lifts the texel to solid white, leaving just the vertex
// colour. Scrolling wraps inside the picture's own rectangle, not the whole texture, which may
// hold other pictures. Dissolve compares noise with a threshold running from -0.15 to 1: at
// progress 0 nothing changes, at 1 nothing is left. At 0.5 the threshold is 0.425, so noise of
// 0.45 leaves 0.025, a fading spot wholly in the edge colour.
constexpr const char* kFragmentSource = R"(
precision highp float;
in vec2 uv;
in vec4 color;
flat in vec4 style;
out vec4 result;
#if TEXTURES > 0
uniform sampler2D textures[TEXTURES];
#endif

#if SWEEP
in vec2 fromCentre;
uniform vec4 picture;  // corner and size on the texture
uniform vec2 scroll;
uniform vec4 dissolve;  // colour of the edge, progress

float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

float Noise(vec2 p) {
  vec2 cell = floor(p);
  vec2 t = smoothstep(0.0, 1.0, p - cell);
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

vec4 Dissolve(vec4 c) {
  const float kGrain = 11.0, kEdge = 0.15, kSoftness = 0.04;
  float left = Noise(fromCentre / kGrain) - mix(-kEdge, 1.0, dissolve.a);
  c.rgb = mix(dissolve.rgb * c.a, c.rgb, smoothstep(kSoftness, kEdge, left));
  return c * smoothstep(0.0, kSoftness, left);
}
#endif

vec4 Sample() {
#if TEXTURES == 0
  return vec4(1.0);
#elif SWEEP
  vec2 wrapped = picture.xy + fract((uv - picture.xy) / picture.zw + scroll) * picture.zw;
  vec2 at = scroll == vec2(0.0) ? uv : wrapped;
  return texture(textures[0], at);
#else
  vec4 texel = texture(textures[0], uv);
#if TEXTURES > 1
  if (style.x > 0.5) texel = texture(textures[1], uv);
#endif
#if TEXTURES > 2
  if (style.x > 1.5) texel = texture(textures[2], uv);
#endif
#if TEXTURES > 3
  if (style.x > 2.5) texel = texture(textures[3], uv);
#endif
  return max(texel, style.y);
#endif
}

void main() {
  vec4 c = Sample();
  c.rgb = mix(c.rgb, c.aaa, style.w);
  c *= color;
  c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), style.z);
#if SWEEP
  c = Dissolve(c);
#endif
  result = c;
}
)";

// The heading goes in as a separate first part, because #version must open the source. Compile
// status is not read here: a stage that fails to compile makes the link fail, and Compile throws
// then.
void Attach(GLuint program, GLenum stage, const std::string& heading, const char* body) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {heading.c_str(), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

GLuint Compile(int textureCount, bool sweep) {
  const auto heading = fmt::format("#version 300 es\n#define TEXTURES {}\n#define SWEEP {:d}\n", textureCount, sweep);
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, heading, kVertexSource);
  Attach(program, GL_FRAGMENT_SHADER, heading, kFragmentSource);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw Error(fmt::format("the graphics driver refused the shader: {}", reason.data()));
  }
  constexpr std::array<GLint, DrawList::kTexturesPerBatch> kUnits{0, 1, 2, 3};
  // Uniforms are set on the current program. Sampler i reads unit i, which stays true for the
  // program's life, so once is enough.
  glUseProgram(program);
  glUniform1iv(glGetUniformLocation(program, "textures"), textureCount, kUnits.data());
  return program;
}

// Sets what only the sweep variants have. `place` is the scale and offset of the batch's first
// slot, applied here to the picture's rectangle just as the vertex shader applies it to the
// coordinates: 0.5 with scale 0.25 and offset 0.5 becomes 0.625.
void SetSweep(GLuint program, const DrawList::Sweep& sweep, Vec4 place) {
  const auto set = [program](const char* name, Vec4 value) {
    glUniform4fv(glGetUniformLocation(program, name), 1, &value.x);
  };
  // The fragment shader divides by the picture's size, so it is kept above zero.
  constexpr float kTiny = 1e-5f;
  const Effects& effects = sweep.effects;
  const Color edge = effects.dissolveColor;
  set("area", {sweep.area.min, sweep.area.size()});
  const Vec2 scale{place.x, place.y}, offset{place.z, place.w};
  set("picture", {sweep.uv.min * scale + offset, glm::clamp(sweep.uv.size() * scale, kTiny, 1.0f)});
  set("dissolve", {edge.r, edge.g, edge.b, Clamp01(effects.dissolve)});
  // Whole turns make no difference: 2.25 becomes 0.25 and -0.25 becomes 0.75. A whole number
  // becomes 0, for which the shader skips the wrapping.
  const Vec2 scroll = glm::fract(effects.scroll);
  glUniform2f(glGetUniformLocation(program, "scroll"), scroll.x, -scroll.y);
}

}  // namespace

SpriteShader::~SpriteShader() {
  // glDeleteProgram ignores 0, so variants that were never compiled need no check.
  for (const Variant& variant : variants) glDeleteProgram(variant.program);
}

void SpriteShader::SetVertexLayout() {
  using ScreenVertex = DrawList::ScreenVertex;
  const auto describe = [](GLuint location, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so bytes of 0 to 255 reach the shader as 0 to 1. Each
    // attribute takes four values in a row from its offset, so the fields of ScreenVertex must
    // keep their order.
    glVertexAttribPointer(location, 4, type, type != GL_FLOAT, sizeof(ScreenVertex), reinterpret_cast<void*>(offset));
  };
  describe(0, GL_FLOAT, offsetof(ScreenVertex, position));
  describe(1, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
  describe(2, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, slot));
}

void SpriteShader::Use(const DrawList::Batch& batch, const Slots& slots, Vec2 screenSize) {
  // Each unit count has two neighbouring entries, without and with a sweep: two units with a sweep
  // give 5, and the highest, four with a sweep, gives 9 of the 10.
  Variant& variant = variants[static_cast<std::size_t>(slots.unitCount * 2 + (batch.sweep ? 1 : 0))];
  if (!variant.program) {
    variant.program = Compile(slots.unitCount, batch.sweep.has_value());
    variant.slotPlaces = glGetUniformLocation(variant.program, "slotPlaces");
    variant.slotUnits = glGetUniformLocation(variant.program, "slotUnits");
  }
  glUseProgram(variant.program);
  if (variant.screenSize != screenSize) {
    variant.screenSize = screenSize;
    glUniform2f(glGetUniformLocation(variant.program, "screenSize"), screenSize.x, screenSize.y);
  }
  // The slot uniforms are declared only in variants with textures. Their arrays are counted by
  // slot, not by unit, as several slots may share a unit.
  if (slots.unitCount > 0) {
    glUniform4fv(variant.slotPlaces, batch.textureCount, &slots.places[0].x);
    glUniform1fv(variant.slotUnits, batch.textureCount, slots.units.data());
  }
  if (batch.sweep) SetSweep(variant.program, *batch.sweep, slots.places[0]);
}

}  // namespace engine
