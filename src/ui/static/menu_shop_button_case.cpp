/*
 * Draws the scene's shop button object at its control's point, moving the object there on each
 * draw so that it follows the control.
 */
#include "ui/static/menu_shop_button_case.h"

#include "gui/gui_static.h"
#include "objects/game_object.h"
#include "stage/stage_state.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

void MenuShopButtonCase::Draw(CGUIStatic& control) {
  jObject* shop = g_pProject != nullptr ? g_pProject->ShopButtonObject : nullptr;
  if (shop == nullptr) return;
  // Only -1 lets the button draw; a choice of 0 hides it too.
  if (GetStageState().EventShotChoice != -1) return;
  if (shop->IsVisible() != 1) return;
  const ScreenPoint p = ControlPoint(control);
  shop->SetPos(p.x, p.y);
  shop->Draw(DialogCameraPoint(), -1);
}

void MenuShopButtonCase::Register(StaticCaseTable& table) {
  table.draws.Register(kMenuSoulShopEffect, *this);
}

}  // namespace vaelmoor
