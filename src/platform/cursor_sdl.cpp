// SDL cursor backend: each frame becomes an SDL colour cursor.

#include <SDL.h>

#include <memory>

#include "platform/cursor_backend.h"

namespace vaelmoor {
namespace {

class SdlCursorBackend final : public CursorBackend {
 public:
  void* CreateFrame(const CursorFrame& frame) override {
    const ImageArgb& image = frame.image;
    // ARGB8888 words are the 0xAARRGGBB pixels as they stand; SDL copies the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, frame.hotX, frame.hotY);
    SDL_FreeSurface(surface);
    return cursor;
  }
  void FreeFrame(void* frame) override { SDL_FreeCursor(static_cast<SDL_Cursor*>(frame)); }
  void ShowFrame(void* frame, CursorHandle, size_t) override {
    SDL_SetCursor(frame != nullptr ? static_cast<SDL_Cursor*>(frame) : SDL_GetDefaultCursor());
  }
  void SetVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
  Point Position() override {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    return Point{x, y};
  }
};

}  // namespace

std::unique_ptr<CursorBackend> CreateSdlCursorBackend() {
  return std::make_unique<SdlCursorBackend>();
}

}  // namespace vaelmoor
