#pragma once

#include <cstdint>

#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// Their ids are named in gui/event_notice_ids.h (EventNoticeControlId), since gui, the field
// messages and the stage reach them too.

// The small event and notice windows of the game dialogs' build: two event choice windows that
// share the id 24100 (their openers rebuild the controls), the two-name entry, the chain-effect
// guide, the premium notice, the thirty-minute and attendance event notices, the event banner,
// the helper bubble, the video-capture panel and the Yangyak help panel. Main thread.
struct EventNoticeDialogs {
  CGUIDialog EventChoiceDialog;        // kEventChoiceDialogId
  CGUIDialog NameEditDialog;           // kNameEditDialogId
  CGUIDialog ChainEffectGuideDialog;   // kChainEffectGuideDialogId
  CGUIDialog PremiumWindowDialog;      // kPremiumDialogId
  CGUIDialog EventChoiceSecondDialog;  // kEventChoiceDialogId
  CGUIDialog ThirtyEventDialog;        // kThirtyEventDialogId
  CGUIDialog AttendanceEventDialog;    // kAttendanceEventDialogId
  CGUIDialog OrbrinEventDialog;        // kOrbrinEventDialogId
  CGUIDialog HelperDialog;             // kHelperDialogId
  CGUIDialog VideoCaptureInfoDialog;   // kVideoCaptureInfoDialogId
  CGUIDialog YangyakHelpDialog;        // kYangyakHelpDialogId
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
