#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/resettable_atomic.h"
#include "core/text_buffers.h"
#include "platform/rect.h"
#include "platform/window_system.h"

namespace vaelmoor {

// Core's value globals in one place. The names the rest of the client uses (ChapterIndex,
// LaunchLine, ScreenRect, ...) refer to these members; ResetCoreState puts them back with
// `= {}`. The groups are the ones start-up and tests reset on their own (ResetAppGlobals,
// ResetLaunchGlobals, ResetDisplayModes) and the values the shell's writers reset.
struct CoreState {
  // display_modes.h
  struct DisplayModeValues {
    std::vector<DisplayMode> displayModes;
    DisplayMode currentDisplayMode{};
  };
  // app_globals.h: what ResetAppGlobals puts back.
  struct AppValues {
    ResettableAtomic<bool> quitFlag{false};
    std::u16string workingDirectory;
    bool presentOnMainThread = true;
    ResettableAtomic<bool> screenshotRequested{false};
    uint32_t lastScreenshotTick = 0;
    uint8_t enteringGame = 0;
    EventSetting eventItemSetting{};
    EventSetting eventMonsterSetting{};
    float updatePeriod = 0.025f;
    float secondPeriod = 0.025f;
    Rect featureScreenRect{};
    int32_t mainWindowLeft = 0;
    int32_t mainWindowTop = 0;
    DisplayModeValues displayModeValues;
  };
  // The frame loop's counters (its reset puts them back).
  struct FrameValues {
    int32_t renderFps = 0;
    int32_t updateFrameCounter = 0;
  };
  // The window procedure's last mouse position (its reset puts it back).
  struct MouseValues {
    ResettableAtomic<int32_t> mouseX{0};
    ResettableAtomic<int32_t> mouseY{0};
  };
  // launch_forms.h: what ResetLaunchGlobals puts back.
  struct LaunchValues {
    std::string launchLine;
    int serviceArea = 0;
    int clientVersionNumber = -1;
    std::string loginServerAddress;
    std::string loginServerPort;
    std::string loginKind;
    std::u16string loginAccountId;
    std::u16string loginPassword;
    std::string partnerCode;
    std::string loginWebText;
    std::string loginWebTicket;
    int testServerMode = 0;
    uint8_t loginScreenFirst = 0;
    uint8_t partnerLaunch = 0;
    int32_t launchStartChapter = 0;
    std::string launchPasswordOverride;
    std::array<std::u16string, 2> partnerLaunchExtras;
  };

  AppValues app;
  ResettableAtomic<int32_t> accountLevel{0};
  FrameValues frame;
  MouseValues mouse;
  ResettableAtomic<uint8_t> resourceLoadState{0};
  LaunchValues launch;
  // chapter_machine.h
  std::array<CMyChapter*, kChapterCount> chapterTable{};
  ResettableAtomic<int> chapterIndex{0};
  ResettableAtomic<int> chapterPhase{0};
  ResettableAtomic<int> screenFadeAlpha{0};
  ResettableAtomic<int> waitOverlayAlpha{0};
  ResettableAtomic<int> waitOverlayTicks{0};
  ResettableAtomic<uint8_t> serverMoveRequested{0};
  ResettableAtomic<uint8_t> serverMoveStep{0};
  ResettableAtomic<uint8_t> serverMoveSelectSent{0};
  // screen_size.h
  int32_t resolutionIndex = 0;
  uint8_t desktopSizedFlag = 0;
  Rect screenRect{};
  Rect drawClipRect{};
  // text_buffers.h
  TextBuffers textBuffers;
  // code_page_fonts.h
  uint8_t clientCharset = 0;
  uint32_t clientCodePage = 0;
  std::array<FontNameSlot, kFontSlotCount> fontFiles{};
  std::array<FontNameSlot, kFontSlotCount> fontFaceNames{};
  std::array<int32_t, kFontSlotCount> fontSizes{};
  uint8_t useSystemFonts = 0;
};
extern CoreState g_CoreState;

// Puts core's process-wide values back to their process-start state (`g_CoreState = {}`) and
// empties the debug timers' sections. The installed ports and the objects core only points at
// (the resource configuration, the debug monitor) are left alone: their owners release them.
// Main thread; tests call it in their fixtures.
void ResetCoreState();

}  // namespace vaelmoor
