/*
 * Maps each control id of the shop window to one call on the shop port, which does the work. The
 * handler keeps no state and reports every click as handled, even when the port call is skipped.
 */
#include "ui/events/premium_beauty_shop_case.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "ui/events/case_helpers.h"
#include "ui/premium_beauty_shop_port.h"

namespace vaelmoor {
namespace {

// 800142: the question's box goes with its reply buttons, then the style is applied.
void ConfirmApply(GuiEvent& event) {
  DismissOwnerBox(event.control);
  GetPremiumBeautyShopPort().OnApplyConfirmed();
}

}  // namespace

bool PremiumBeautyShopCase::OnGuiEvent(GuiEvent& event) {
  PremiumBeautyShopPort& shop = GetPremiumBeautyShopPort();
  switch (event.id) {
    case 800117:
      HideOwnerDialog(event.control);
      // A second click on the opener must not open the shop again while it is open.
      if (shop.Exists() && !shop.IsOpen()) shop.Open(1);
      return true;
    case 800119:
      shop.ShowEyePage();
      return true;
    case 800120:
      shop.ShowHairPage();
      return true;
    case 800121:
      shop.RefuseSkinPage();
      return true;
    case 800123:
      shop.PrevPage();
      return true;
    case 800124:
      shop.NextPage();
      return true;
    case 800135:
      shop.Close();
      return true;
    case 800139:
      shop.AskApply();
      return true;
    default:
      // 800142 is the one registered id without its own case.
      ConfirmApply(event);
      return true;
  }
}

}  // namespace vaelmoor
