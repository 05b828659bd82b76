#pragma once

#include <cstdint>

#include "gui/guild_messenger_ids.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The guild benefits window 71151 (opened by 71150 of the guild messenger) with its tabs, the
// donation box 71164 with its question's yes 71170, and the purchase log 71173's page buttons.
// Main thread.
class GuildBenefitsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      kGuildMessengerBenefitsButton,   kGuildBenefitsDonationTab,  kGuildBenefitsRankTab,
      kGuildBenefitsMemberTab,         kGuildBenefitsGreaterTab,   kGuildBenefitsBuffTab,
      kGuildBenefitsMoneyDonateButton, kGuildDonateAllMoneyButton, kGuildDonateOkButton,
      kGuildDonateYesButton,           kGuildBenefitsBuyLogButton, kGuildBuyLogPrevButton,
      kGuildBuyLogNextButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
