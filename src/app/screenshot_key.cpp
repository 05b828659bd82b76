#include "app/screenshot_key.h"

#include <array>

#include "app/chat_capture.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTextScreenshotTitle = 100010;

}  // namespace

void SaveScreenshotWithChat() {
  std::array<char16_t, kScreenshotPathChars> path{};
  const int8_t choice = GetStageState().EventShotChoice;
  // The rectangle starts as the whole screen, so a stage that does not fill it (no map, or an
  // interface mode of 2 and above) still saves the whole picture.
  Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  Rect* rect = nullptr;
  if (choice >= 0) {
    rect = &screen;
    if (g_pMyStage != nullptr) GetFullScreenRect(*g_pMyStage, &rect);
  }
  if (g_pRenderDevice != nullptr) {
    g_pRenderDevice->SaveScreenshot(
        StringText(kTextScreenshotTitle), GetScreenWidth(), GetScreenHeight(),
        static_cast<uint32_t>(ScreenshotFormat::kJpg), u"", path.data(), rect);
  }
  if (path[0] != u'\0') CaptureChatForReport(path.data());
}

void HandleScreenshotKey() {
  // The key-down test of the original is left out: the request comes from the key-up, and no
  // later frame would find Print Screen down, so the request would never be carried out.
  if (!ScreenshotRequested.load()) return;
  SaveScreenshotWithChat();
  ScreenshotRequested.store(false);
  GetStageState().EventShotChoice = -1;
}

}  // namespace vaelmoor
