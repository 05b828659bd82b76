/*
 * Draws textured triangles with direct GL calls in a window and context of its own, next to a
 * client window whose size SameScreen compares with it. Draw streams four floats per vertex
 * through a buffer, while DrawDeviceLayout reads ten floats per vertex and an index list straight
 * from the caller's memory. Both share one context and its state, so each sets the program, buffer
 * binding and third attribute array it needs; the blend state carries over between them.
 */
#include "bare_gl.h"

#include <cstdio>

#include "core/screen_size.h"

namespace vaelmoor::bench {
namespace {

// Positions are already in clip space, from -1 to 1 across the viewport; nothing is transformed
// here.
const char* kBareVertex = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
varying vec2 v_uv;
void main() { gl_Position = vec4(a_pos, 0.0, 1.0); v_uv = a_uv; }
)";
const char* kBareFragment = R"(
precision mediump float;
uniform sampler2D u_tex;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_tex, v_uv); }
)";

// Takes a full four-part position, w included, and a colour factor per vertex; a factor of 1, 1,
// 1, 1 leaves the texel unchanged.
const char* kDeviceLayoutVertex = R"(
attribute vec4 a_pos;
attribute vec2 a_uv;
attribute vec4 a_factor;
varying vec2 v_uv;
varying vec4 v_factor;
void main() { gl_Position = a_pos; v_uv = a_uv; v_factor = a_factor; }
)";
const char* kDeviceLayoutFragment = R"(
precision mediump float;
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_factor;
void main() { gl_FragColor = texture2D(u_tex, v_uv) * v_factor; }
)";

GLuint BareShader(GLenum kind, const char* source) {
  const GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

// Locations must be bound before linking to take effect. Fixed numbers let both programs use the
// same attribute arrays; binding a_factor is harmless for the program that lacks it.
GLuint BareProgram(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, BareShader(GL_VERTEX_SHADER, vertex));
  glAttachShader(program, BareShader(GL_FRAGMENT_SHADER, fragment));
  glBindAttribLocation(program, 0, "a_pos");
  glBindAttribLocation(program, 1, "a_uv");
  glBindAttribLocation(program, 2, "a_factor");
  glLinkProgram(program);
  return program;
}

GLenum BareBlendFactor(BlendFactor f) {
  switch (f) {
    case BlendFactor::kZero:
      return GL_ZERO;
    case BlendFactor::kOne:
      return GL_ONE;
    case BlendFactor::kSrcColor:
      return GL_SRC_COLOR;
    case BlendFactor::kInvSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::kSrcAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::kInvSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::kDestColor:
      return GL_DST_COLOR;
    case BlendFactor::kInvDestColor:
      return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::kDestAlpha:
      return GL_DST_ALPHA;
    case BlendFactor::kInvDestAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
  }
  // Reached only with a value that matches no named factor.
  return GL_ONE;
}

}  // namespace

int ScreenWidth() {
  return GetScreenWidth();
}

int ScreenHeight() {
  return GetScreenHeight();
}

// True only if the client window has the client's screen size and the bare window has the same. A
// null window counts as 0 x 0. A null `what` makes the check silent; otherwise a mismatch prints
// all three sizes.
bool SameScreen(const char* what, SDL_Window* client, SDL_Window* bare) {
  int cw = 0, ch = 0, bw = 0, bh = 0;
  if (client != nullptr) SDL_GL_GetDrawableSize(client, &cw, &ch);
  if (bare != nullptr) SDL_GL_GetDrawableSize(bare, &bw, &bh);
  if (cw == ScreenWidth() && ch == ScreenHeight() && bw == cw && bh == ch) return true;
  if (what == nullptr) return false;
  std::printf(
      "%s: FAILED: unequal work: client window %d x %d, bare window %d x %d, client screen %d x "
      "%d\n",
      what, cw, ch, bw, bh, ScreenWidth(), ScreenHeight());
  return false;
}

// A failed window or context ends the setup early; the destructor tests the same two handles
// before it releases anything.
BareGl::BareGl(int width, int height) {
  window_ = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
  if (window_ == nullptr) return;
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) return;
  program_ = BareProgram(kBareVertex, kBareFragment);
  device_layout_ = BareProgram(kDeviceLayoutVertex, kDeviceLayoutFragment);
  glUseProgram(program_);
  glViewport(0, 0, width, height);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Arrays 0 and 1 stay enabled for good; only array 2 is switched by the draw calls.
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

BareGl::~BareGl() {
  if (context_ != nullptr) {
    // GL deletes names in the current context, which may by now be another window's.
    MakeCurrent();
    glDeleteBuffers(1, &buffer_);
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    glDeleteProgram(program_);
    glDeleteProgram(device_layout_);
    SDL_GL_DeleteContext(context_);
  }
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

size_t BareGl::AddTexture(int width, int height) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // Every byte is 200, alpha included, so texels are partly transparent and alpha blending has a
  // visible effect.
  const std::vector<uint8_t> texels(static_cast<size_t>(width) * height * 4, 200);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  // The default minifying filter expects mipmaps; with only level 0 uploaded the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  textures_.push_back(t);
  return textures_.size() - 1;
}

void BareGl::Draw(size_t texture, const std::vector<float>& vertices) {
  glUseProgram(program_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // DrawDeviceLayout leaves array 2 enabled and pointing into its caller's vector, which may be
  // gone by now.
  glDisableVertexAttribArray(2);
  glBindTexture(GL_TEXTURE_2D, textures_[texture]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STREAM_DRAW);
  // A vertex is x, y, u, v: 16 bytes, with u at byte 8. Two triangles are 24 floats, so 6 vertices
  // are drawn.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
}

void BareGl::DrawDeviceLayout(size_t texture, const std::vector<float>& vertices,
                              const std::vector<uint16_t>& indices) {
  glUseProgram(device_layout_);
  // With no buffer bound the pointers below are memory addresses; otherwise GL would take them as
  // offsets into the buffer.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableVertexAttribArray(2);
  glBindTexture(GL_TEXTURE_2D, textures_[texture]);
  // 40 bytes: position at float 0, texture coordinates at 4, factor at 6.
  constexpr GLsizei kStride = 10 * sizeof(float);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kStride, vertices.data());
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, vertices.data() + 4);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, vertices.data() + 6);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT,
                 indices.data());
}

void BareGl::SetBlend(bool enabled, BlendFactor src, BlendFactor dest) {
  // Switching off leaves the last factors in place.
  if (!enabled) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  glBlendFunc(BareBlendFactor(src), BareBlendFactor(dest));
}

void BareGl::Clear() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Reading a pixel back makes GL complete the drawing issued so far; its value is not used.
void BareGl::Finish() {
  uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace vaelmoor::bench
