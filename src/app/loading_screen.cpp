/*
 * Draws the loading chapter's picture, texts and bar through the global render device and text
 * renderer. BeginFrame clears the target and opens the scene, the draw calls fill it, and
 * EndFrameAndPresent closes and shows it. in_frame_ ties these together: it is true only between a
 * successful BeginScene and the end of the frame, and the draw calls do nothing while it is false.
 */
#include "app/loading_screen.h"

#include <string>

#include "app/process_objects.h"
#include "core/code_page_fonts.h"
#include "device/render_device.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {
namespace {

// Has no alpha of its own; DrawText puts it in the top byte.
constexpr uint32_t kGreen = 0x0000FF00u;
constexpr uint32_t kBlackOutline = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr float kTextScale = 0.8f;

}  // namespace

AppLoadingScreen::AppLoadingScreen() = default;
AppLoadingScreen::~AppLoadingScreen() = default;

AppLoadingScreen& GetAppLoadingScreen() {
  static AppLoadingScreen screen;
  return screen;
}

bool AppLoadingScreen::LoadPicture() {
  return LoadUISprite(picture_, u"ResourceLoading.spr");
}

void AppLoadingScreen::ReleasePicture() {
  picture_.reset();
}

void AppLoadingScreen::BeginFrame() {
  // Dropped first, so a missing device or a failed BeginScene leaves the draw calls switched off.
  in_frame_ = false;
  if (g_pRenderDevice == nullptr) return;
  g_pRenderDevice->Clear(0x00000000u, 1.0f);
  in_frame_ = g_pRenderDevice->BeginScene() == 0;
}

void AppLoadingScreen::DrawPicture(int32_t frame) {
  if (in_frame_ && picture_) picture_->DrawFrame(frame, 0, 0);
}

void AppLoadingScreen::SelectFont(int32_t slot) {
  CTextRenderer* renderer = GlobalTextRenderer();
  // An out-of-range slot keeps the font selected before.
  if (renderer == nullptr || slot < 0 || slot >= kFontSlotCount) return;
  renderer->SelectFont(FontSlotText(FontFiles[static_cast<size_t>(slot)]));
}

int32_t AppLoadingScreen::TextWidth(std::u16string_view text) {
  CTextRenderer* renderer = GlobalTextRenderer();
  return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
}

void AppLoadingScreen::DrawText(int32_t x, int32_t y, std::u16string_view text, int32_t alpha) {
  CTextRenderer* renderer = GlobalTextRenderer();
  if (!in_frame_ || renderer == nullptr) return;
  // Only the low byte of alpha enters the colour: 128 gives 0x8000FF00.
  const uint32_t colour = kGreen | (static_cast<uint32_t>(alpha & 0xFF) << 24);
  renderer->DrawText(x, y, text, TextDrawFlags::kDraw | TextDrawFlags::kOutline, kTextScale, colour,
                     alpha, kBlackOutline);
}

void AppLoadingScreen::FlushText() {
  if (CTextRenderer* renderer = GlobalTextRenderer(); in_frame_ && renderer != nullptr)
    renderer->Flush();
}

void AppLoadingScreen::DrawBarFrame(int32_t frame, int32_t x, int32_t y, int32_t width,
                                    int32_t height) {
  jSprite* bar = OpeningSprite();
  // A bar with no width yet is skipped, not stretched to nothing.
  if (!in_frame_ || bar == nullptr || width <= 0 || height <= 0) return;
  bar->DrawFrameStretched(frame, x, y, width, height, 0, kOpaqueWhite);
}

void AppLoadingScreen::EndFrameAndPresent() {
  if (!in_frame_ || g_pRenderDevice == nullptr) return;
  // Cleared before the scene ends, so a second call for the same frame presents nothing.
  in_frame_ = false;
  g_pRenderDevice->EndScene();
  g_pRenderDevice->Present();
}

}  // namespace vaelmoor
