#include "core/core_state.h"

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/debug_timers.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"

namespace vaelmoor {

void ResetCoreState() {
  ResetAppGlobals();
  AccountLevel = 0;
  ResetLaunchGlobals();

  ChapterTable = {};
  ChapterIndex = 0;
  ChapterPhase = 0;
  ScreenFadeAlpha = 0;
  WaitOverlayAlpha = 0;
  WaitOverlayTicks = 0;
  ServerMoveRequested = 0;
  ServerMoveStep = 0;
  ServerMoveSelectSent = 0;

  ResolutionIndex = 0;
  DesktopSizedFlag = 0;
  ScreenRect = {};
  DrawClipRect = {};

  ClientCharset = 0;
  ClientCodePage = 0;
  FontFiles = {};
  FontFaceNames = {};
  FontSizes = {};
  UseSystemFonts = 0;

  ResetTimerSections();
}

}  // namespace vaelmoor
