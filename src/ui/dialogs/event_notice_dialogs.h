#pragma once

#include <cstdint>

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The small event and notice windows of the game dialogs' build: two event choice windows that
// share the id 24100 (their openers rebuild the controls), the two-name entry, the chain-effect
// guide, the premium notice, the thirty-minute and attendance event notices, the event banner,
// the helper bubble, the video-capture panel and the Yangyak help panel. Main thread.
struct EventNoticeDialogs {
  CGUIDialog EventChoiceDialog;        // 24100
  CGUIDialog NameEditDialog;           // 36018
  CGUIDialog ChainEffectGuideDialog;   // 29521
  CGUIDialog PremiumWindowDialog;      // 24211
  CGUIDialog EventChoiceSecondDialog;  // 24100
  CGUIDialog ThirtyEventDialog;        // 29508
  CGUIDialog AttendanceEventDialog;    // 29510
  CGUIDialog OrbrinEventDialog;        // 29516
  CGUIDialog HelperDialog;             // 29526
  CGUIDialog VideoCaptureInfoDialog;   // 17047
  CGUIDialog YangyakHelpDialog;        // 70624
};

EventNoticeDialogs& GetEventNoticeDialogs();

void BuildEventChoiceDialog();
void BuildNameEditDialog();
void BuildChainEffectGuideDialog();
void BuildPremiumWindowDialog();
void BuildEventChoiceSecondDialog();
void BuildThirtyEventDialog();
void BuildAttendanceEventDialog();
void BuildOrbrinEventDialog();
void BuildHelperDialog();
void BuildVideoCaptureInfoDialog();
void BuildYangyakHelpDialog();

}  // namespace vaelmoor
