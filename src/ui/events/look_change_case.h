#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gui/event_notice_ids.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The steppers of the look dialogs (step -1 or +1): the index moves, never below 0 nor past the
// list's last entry, and the chosen value follows. The gender change steps through the other
// gender's lists; any gender value but 1 and 2 shows box 1074168 there.
void StepLookFace(int32_t step);
void StepLookHair(int32_t step);
void StepLookBody(int32_t step);
void StepLookPreviewHair(int32_t step);
void StepLookPreviewFace(int32_t step);
// Message 635 with the item and the chosen look; the hair and eye dialogs close.
void OnAppearanceChangeStart();
// Message 594 with the item position, the chosen hair, eyes and costume and the target kind
// (the kind value + 1 for kind 1, - 1 otherwise); dialog kSexChangeDialogId closes.
void SendLookChange();
// 37789: the gender change starts with the stage's look change message.
void OnSexChangeStart();
// 35204: message 312 when the money reaches 101,000,000, else box 1071016.
void OnJewelChangeConfirm();

// The look items' question replies, the look dialogs' arrows and apply buttons, the name
// edit's buttons and box replies, and the jewel change's buttons. Main thread.
class LookChangeCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37779,
                                      kSexChangeFacePrevButton,
                                      kSexChangeFaceNextButton,
                                      kSexChangeHairPrevButton,
                                      kSexChangeHairNextButton,
                                      kSexChangeBodyPrevButton,
                                      kSexChangeBodyNextButton,
                                      kSexChangeStartButton,
                                      kHairChangePrevButton,
                                      kHairChangeNextButton,
                                      37800,
                                      kEyeChangePrevButton,
                                      kEyeChangeNextButton,
                                      kHairChangeStartButton,
                                      kEyeChangeStartButton,
                                      37809,
                                      36016,
                                      kNameEditCheckButton,
                                      kNameEditOkButton,
                                      kNameEditCancelButton,
                                      36025,
                                      36026,
                                      36028,
                                      kJewelExchangeChangeButton,
                                      kJewelExchangeCancelButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
