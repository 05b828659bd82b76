#pragma once

#include <cstdint>

#include "gui/shared_control_ids.h"

namespace vaelmoor {

// The control ids of the small event and notice windows: the two event choice windows (both
// 24100), the two-name entry, the chain-effect guide, the premium notice, the thirty-minute,
// attendance and Orbrin event notices, the helper balloon, the video-capture panel and the
// Yangyak help panel. Here rather than beside the builders because gui's drawing and layout, the
// field messages and the stage reach them too.
enum EventNoticeControlId : uint32_t {
  // The event choice windows: a list, and OK and Cancel that the opener replaces.
  kEventChoiceDialogId = kSharedEventDialogId,
  kEventChoiceList = 70307,
  kEventChoiceOkButton = 70323,
  kEventChoiceCancelButton = 70324,
  kEventChoiceSecondList = 70351,
  kEventChoiceSecondOkButton = 70359,
  kEventChoiceSecondCancelButton = 70360,
  // The two-name entry: the name and its repetition, the check, OK and Cancel.
  kNameEditDialogId = 36018,
  kNameEditFirstEdit = 36019,
  kNameEditCheckButton = 36020,
  kNameEditSecondEdit = 36021,
  kNameEditOkButton = 36022,
  kNameEditCancelButton = 36023,
  // The chain-effect guide: its OK button shares its id with the first of the four lines.
  kChainEffectGuideDialogId = 29521,
  kChainEffectGuideOkButton = 29522,
  kChainEffectGuideLine1 = 29522,
  kChainEffectGuideLine2 = 29523,
  kChainEffectGuideLine3 = 29524,
  kChainEffectGuideLine4 = 29525,
  kPremiumDialogId = 24211,
  kPremiumCloseButton = 24212,
  kThirtyEventDialogId = 29508,
  kAttendanceEventDialogId = 29510,
  // The Orbrin event banner: a button and a close button for 1024 x 768 and for 800 x 600.
  kOrbrinEventDialogId = 29516,
  kOrbrinEventButton = 29517,
  kOrbrinEventCloseButton = 29518,
  kOrbrinEventButton800 = 29519,
  kOrbrinEventCloseButton800 = 29520,
  kHelperDialogId = 29526,
  kHelperCloseButton = 29527,
  kVideoCaptureInfoDialogId = 17047,
  kYangyakHelpDialogId = 70624,
};

}  // namespace vaelmoor
