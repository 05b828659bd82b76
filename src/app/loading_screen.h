#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/loading_chapter.h"

namespace vaelmoor {

class jSprite;

// The loading chapter's screen on the render device and the text renderer: the loading picture
// ("ResourceLoading.spr", held here while the chapter runs), its texts and the bar, whose two
// frames come from the opening picture the 3D start-up loads. Without a device or a renderer
// the calls draw nothing. Main thread.
class AppLoadingScreen final : public LoadingScreenDrawing {
 public:
  AppLoadingScreen();
  ~AppLoadingScreen() override;

  bool LoadPicture();
  void ReleasePicture();
  jSprite* Picture() const { return picture_.get(); }

  void BeginFrame() override;
  void DrawPicture(int32_t frame) override;
  void SelectFont(int32_t slot) override;
  int32_t TextWidth(std::u16string_view text) override;
  void DrawText(int32_t x, int32_t y, std::u16string_view text, int32_t alpha) override;
  void FlushText() override;
  void DrawBarFrame(int32_t frame, int32_t x, int32_t y, int32_t width, int32_t height) override;
  void EndFrameAndPresent() override;

 private:
  std::unique_ptr<jSprite> picture_;
  bool in_frame_ = false;
};

AppLoadingScreen& GetAppLoadingScreen();

}  // namespace vaelmoor
