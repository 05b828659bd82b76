#pragma once

#include <cstdint>

#include "gui/event_page_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/ox_quiz_ids.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The event dialog's three instances, the chestnut, mixture, repair-enchant, soul reset and
// caption-input windows, the OX quiz controls, the gamble window's buttons and two NPC dialog
// buttons: most forward to their window's handler, the close buttons empty their slots and hide
// their window (the cancels of instances A and B are the choice windows' own case). Main thread.
class EventCraftingCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kChestnutStartButton,
                                      kChestnutCancelButton,
                                      kHolidayDressRadio1,
                                      kHolidayDressRadio2,
                                      kHolidayDressRadio3,
                                      kHolidayDressRadio4,
                                      kHolidayDressApplyButton,
                                      kHolidayDressShortageButton,
                                      kGoldPigRadio1,
                                      kGoldPigRadio2,
                                      kGoldPigRadio3,
                                      kGoldPigRadio4,
                                      kGoldPigShortageButton,
                                      kCandyPageApplyButton,
                                      kTorvaMixtureStartButton,
                                      kTorvaMixtureCancelButton,
                                      kTorvaMixtureOutButton,
                                      kTorvaMixtureMode0Check,
                                      kTorvaMixtureMode1Check,
                                      70402,
                                      70403,
                                      70404,
                                      70405,
                                      70406,
                                      70407,
                                      kEnchantRepairOkButton,
                                      kEnchantRepairNoButton,
                                      kSoulInitOkButton,
                                      kSoulInitCancelButton,
                                      70439,
                                      70445,
                                      kOxQuizAnswerOButton,
                                      kOxQuizAnswerXButton,
                                      70466,
                                      70479,
                                      70480,
                                      70482,
                                      70483,
                                      70486,
                                      70487,
                                      70518,
                                      70519};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
