#pragma once

#include "gui/shared_control_ids.h"

namespace vaelmoor {

// The control ids of the event window (one of the dialogs with id 24100) as it is built, before
// the handlers that fill it put their own controls in, and of the wish-event window with its
// send and clear buttons and its title and text boxes. Here rather than beside the builders
// because gui's lists and re-layout and the stage's keys reach them too.
enum EventDialogControlId {
  kEventDialogId = kSharedEventDialogId,
  kEventList = 24122,
  kEventOkButton = 24102,
  kEventCancelButton = 24103,
  kWishEventDialogId = 24201,
  kWishEventSendButton = 24202,
  kWishEventClearButton = 24203,
  kWishEventTextEdit = 24204,
  kWishEventTitleEdit = 24205,
};

}  // namespace vaelmoor
