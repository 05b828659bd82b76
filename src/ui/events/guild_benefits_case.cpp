#include "ui/events/guild_benefits_case.h"

#include "gui/guild_messenger_ids.h"
#include "net/messenger_server.h"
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
    case 71155:
      GetMessengerServer().SendMsg3914();
      FillGuildBenefitsDialog(71155);
      break;
    case 71156:
    case 71157:
    case 71158:
    case 71159:
      FillGuildBenefitsDialog(event.id);
      break;
    case 71160:
      OnGuildDonateBoxButton();
      break;
    case kGuildDonateAllMoneyButton:
      OnDonateAllMoneyButton();
      break;
    case kGuildDonateOkButton:
      OnGuildDonateButton();
      break;
    case 71170:
      OnGuildDonateConfirm();
      HideOwnerDialog(event.control);
      break;
    case 71172:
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
