#include "core/app_globals.h"

#include "core/display_modes.h"

namespace vaelmoor {

std::atomic<int32_t> AccountLevel{0};

std::atomic<bool> QuitFlag{false};
std::u16string WorkingDirectory;
bool PresentOnMainThread = true;
std::atomic<bool> ScreenshotRequested{false};
uint32_t LastScreenshotTick = 0;
EventSetting EventItemSetting;
EventSetting EventMonsterSetting;
float UpdatePeriod = 0.025f;
float SecondPeriod = 0.025f;
Rect FeatureScreenRect;
int32_t MainWindowLeft = 0;
int32_t MainWindowTop = 0;
int32_t RenderFps = 0;
int32_t UpdateFrameCounter = 0;
std::atomic<int32_t> MouseX{0};
std::atomic<int32_t> MouseY{0};
std::atomic<uint8_t> ResourceLoadState{0};

void SetQuitFlag(bool quit) {
  QuitFlag.store(quit);
}

bool IsQuitRequested() {
  return QuitFlag.load();
}

void ResetAppGlobals() {
  QuitFlag.store(false);
  WorkingDirectory.clear();
  PresentOnMainThread = true;
  ScreenshotRequested.store(false);
  LastScreenshotTick = 0;
  EventItemSetting = {};
  EventMonsterSetting = {};
  UpdatePeriod = 0.025f;
  SecondPeriod = 0.025f;
  FeatureScreenRect = {};
  MainWindowLeft = 0;
  MainWindowTop = 0;
  ResetDisplayModes();
}

}  // namespace vaelmoor
