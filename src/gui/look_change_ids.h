#pragma once

namespace vaelmoor {

// The control ids of the appearance-change windows. The eye and hair windows share one layout:
// the preview, the previous and next arrows, the item name, start and cancel. Here rather than
// beside the builder because the stage's world clicks reach them too.
enum LookChangeControlId {
  kSexChangeDialogId = 37780,
  kSexChangePreview = 37781,
  kSexChangeFacePrevButton = 37782,
  kSexChangeFaceNextButton = 37783,
  kSexChangeHairPrevButton = 37784,
  kSexChangeHairNextButton = 37785,
  kSexChangeBodyPrevButton = 37786,
  kSexChangeBodyNextButton = 37787,
  kSexChangeItemNames = 37788,
  kSexChangeStartButton = 37789,
  kSexChangeCancelButton = 37790,
  // The message box's confirmation buttons of the three windows.
  kSexChangeConfirmButton = 37779,
  kHairChangeConfirmButton = 37800,
  kEyeChangeConfirmButton = 37809,
  kHairChangeDialogId = 37792,
  kHairChangePreview = 37793,
  kHairChangePrevButton = 37794,
  kHairChangeNextButton = 37795,
  kHairChangeItemName = 37796,
  kHairChangeStartButton = 37797,
  kHairChangeCancelButton = 37798,
  kEyeChangeDialogId = 37801,
  kEyeChangePreview = 37802,
  kEyeChangePrevButton = 37803,
  kEyeChangeNextButton = 37804,
  kEyeChangeItemName = 37805,
  kEyeChangeStartButton = 37806,
  kEyeChangeCancelButton = 37807,
};

}  // namespace vaelmoor
