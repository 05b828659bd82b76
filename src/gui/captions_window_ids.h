#pragma once

namespace vaelmoor {

// The control ids of the caption window (the item-process window): its seven item cells, the
// title, the four caption texts under the cells, the help line, the start, cancel and close
// buttons and the combo box. Here rather than beside the builder because gui's drawing and
// combo boxes, the field's result messages, the item gates and the stage reach the window too.
enum CaptionsControlId {
  kCaptionsDialogId = 800000,
  kCaptionsCell1 = 800001,
  kCaptionsCell2 = 800002,
  kCaptionsCell3 = 800003,
  kCaptionsCell4 = 800004,
  kCaptionsCell5 = 800005,
  kCaptionsCell6 = 800006,
  kCaptionsCell7 = 800007,
  kCaptionsTitle = 800008,
  kCaptionsText1 = 800009,
  kCaptionsText2 = 800010,
  kCaptionsText3 = 800011,
  kCaptionsText4 = 800012,
  kCaptionsHelpLine = 800013,
  kCaptionsStartButton = 800014,
  kCaptionsCancelButton = 800015,
  kCaptionsCloseButton = 800016,
  kCaptionsCombo = 800017,
};

}  // namespace vaelmoor
