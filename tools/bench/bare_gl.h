#pragma once

// The bare twin's GL: a window and context of its own, one program, one stream buffer and one
// draw of textured triangles per call, with straight alpha blending unless told otherwise.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gl_graphics.h"

namespace vaelmoor::bench {

// The client's screen size (its resolution table's current entry): the size of every drawing
// case's windows, the client's and the bare twin's alike, so that both fill the same pixels.
int ScreenWidth();
int ScreenHeight();
// True when both windows' drawable sizes are the client's screen size; otherwise prints why
// under `what` unless it is null (the case then fails: its sides would draw unequal pixels).
bool SameScreen(const char* what, SDL_Window* client, SDL_Window* bare);

// The device's own window and context, to switch back to after the bare twin's.
struct ClientContext {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  void MakeCurrent() const { SDL_GL_MakeCurrent(window, context); }
};

class BareGl {
 public:
  BareGl(int width, int height);
  ~BareGl();
  BareGl(const BareGl&) = delete;
  BareGl& operator=(const BareGl&) = delete;

  bool ok() const { return context_ != nullptr; }
  void MakeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }
  SDL_Window* window() const { return window_; }
  // A width x height RGBA texture of one grey value; its index for Draw.
  size_t AddTexture(int width, int height);
  // Triangles of x, y (clip space), u, v.
  void Draw(size_t texture, const std::vector<float>& vertices);
  // Indexed triangles from client memory in the render device's own vertex layout (x, y, z, w,
  // u, v, then the factor's r, g, b, a), drawn with its colour factor: the device's GL path
  // without the client above it.
  void DrawDeviceLayout(size_t texture, const std::vector<float>& vertices,
                        const std::vector<uint16_t>& indices);
  void SetBlend(bool enabled, BlendFactor src, BlendFactor dest);
  static void Clear();
  // Waits for the frame, as the client's side does with its read-back.
  static void Finish();

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint program_ = 0;
  GLuint device_layout_ = 0;
  GLuint buffer_ = 0;
  std::vector<GLuint> textures_;
};

}  // namespace vaelmoor::bench
