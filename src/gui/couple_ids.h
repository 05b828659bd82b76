#pragma once

#include <cstdint>

namespace vaelmoor {

// The couple dialogs' control ids.
// Here rather than beside the couple system because ui's statics and the stage's Esc reach them
// too.
enum CoupleDialogControl : uint32_t {
  kCoupleBindRequestDialog = 70488,
  kCoupleBindSendButton = 70489,
  kCoupleBindCloseButton = 70490,
  kCoupleBindNameEdit = 70491,
  kCoupleWaitDialog = 70492,
  kCoupleWaitOwnName = 70493,
  kCoupleWaitPartnerName = 70494,
  kCoupleWaitCloseButton = 70495,
  kCoupleAnswerDialog = 70496,
  kCoupleAnswerOwnName = 70497,
  kCoupleAnswerPartnerName = 70498,
  kCoupleAnswerAcceptButton = 70499,
  kCoupleAnswerRefuseButton = 70500,
  kCoupleDivorceDialog = 70501,
  kCoupleDivorceConfirmButton = 70502,
  kCoupleDivorceCancelButton = 70503,
  kCoupleDivorceFee = 70504,
  kCoupleOtherLookDialog = 70508,
  kCoupleOtherLookAnchor = 70509,
  kCoupleOtherLookCloseButton = 70510,
};

}  // namespace vaelmoor
