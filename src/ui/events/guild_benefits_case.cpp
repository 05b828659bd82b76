#include "ui/events/guild_benefits_case.h"

#include "gui/guild_messenger_ids.h"
#include "net/messenger_server.h"
#include "ui/dialogs/guild_benefits_fill.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_benefits_buttons.h"
#include "ui/events/guild_benefits_buy_log.h"
#include "ui/events/guild_benefits_dialog.h"

namespace vaelmoor {

bool GuildBenefitsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kGuildMessengerBenefitsButton:
      OnGuildBenefitsButton();
      break;
    case kGuildBenefitsDonationTab:
      GetMessengerServer().SendMsg3914();
      FillGuildBenefitsDialog(kGuildBenefitsDonationTab);
      break;
    case kGuildBenefitsRankTab:
    case kGuildBenefitsMemberTab:
    case kGuildBenefitsGreaterTab:
    case kGuildBenefitsBuffTab:
      FillGuildBenefitsDialog(event.id);
      break;
    case kGuildBenefitsMoneyDonateButton:
      OnGuildDonateBoxButton();
      break;
    case kGuildDonateAllMoneyButton:
      OnDonateAllMoneyButton();
      break;
    case kGuildDonateOkButton:
      OnGuildDonateButton();
      break;
    case kGuildDonateYesButton:
      OnGuildDonateConfirm();
      HideOwnerDialog(event.control);
      break;
    case kGuildBenefitsBuyLogButton:
      OnGuildBenefitsRefresh();
      break;
    case kGuildBuyLogPrevButton:
    case kGuildBuyLogNextButton:
      ShowGuildBenefitsBuyLog(event.id == kGuildBuyLogNextButton ? 1 : 0);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
