/*
 * Places the screen-bound windows anew for the current resolution. ApplyResolution comes first
 * because the positions after it are worked out from the screen size. The shout panel, the quest
 * call windows and the event window move only while shown; the options window, the two bars and
 * the sub-menus move even when hidden, so they are in place when next opened.
 */
#include "ui/events/resolution_relayout.h"

#include <cstdint>

#include "core/screen_size.h"
#include "field/field_state.h"
#include "field/shout_record.h"
#include "gui/character_hud_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/menu_ids.h"
#include "gui/minimap_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/relayout_feature_port.h"
#include "gui/system_dialog_ids.h"
#include "stage/stage_state.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// The minimap's current background frame, which the icon anchor and the quest call windows
// hang from; a frame the sprite lacks measures 0.
int32_t MinimapFrameWidth(const CGUIDialog* minimap) {
  return minimap != nullptr ? GuiFrameWidth(minimap->sprite, minimap->frameIndex) : 0;
}
int32_t MinimapFrameHeight(const CGUIDialog* minimap) {
  return minimap != nullptr ? GuiFrameHeight(minimap->sprite, minimap->frameIndex) : 0;
}

// Sets the window flush with the right screen edge: on a screen 1024 wide a window of 200 gets x
// 824. A hidden one is left alone.
void PlaceQuestCall(uint32_t id, int32_t y, int32_t refreshes) {
  CGUIDialog* d = FindDialog(id);
  if (d == nullptr || d->visible == 0) return;
  d->x = GetScreenWidth() - d->width;
  d->y = y;
  d->UpdateRect();
  for (int32_t i = 0; i < refreshes; ++i) d->Refresh();
}

// Stacks the quick slots on the experience bar at the bottom edge. With a screen height of 768, a
// bar frame of 20 and slots of 60, the bar gets y 750 and the slots 691, so their lower edge at
// 751 overlaps the bar by one pixel.
void PlaceBarsBelow() {
  CGUIDialog* slots = FindDialog(kQuickSlotDialogId);
  CGUIDialog* exp = FindDialog(kExpBarDialogId);
  // Without the experience bar this is 0 and the slots go down to the screen's edge.
  const int32_t below = exp != nullptr ? GuiFrameHeight(exp->sprite, 0) : 0;
  // At 1024x768 the two bars sit right of the centre, clear of the chat window.
  const int32_t shift = ResolutionIndex == 0 ? 72 : 0;
  if (slots != nullptr) {
    slots->x = GetScreenWidth() / 2 - slots->width / 2 + shift;
    slots->y = GetScreenHeight() + 3 - below - slots->height;
    slots->UpdateRect();
  }
  if (exp != nullptr) {
    exp->x = GetScreenWidth() / 2 - exp->width / 2 + shift;
    exp->y = GetScreenHeight() + 2 - below;
    exp->UpdateRect();
  }
  // Both bars are refreshed only after both have their new places.
  if (slots != nullptr) slots->Refresh();
  if (exp != nullptr) exp->Refresh();
}

void PlaceSubMenus() {
  struct SubMenu {
    uint32_t button;
    uint32_t dialog;
    int32_t lift;
  };
  // The lift is the distance of the sub-menu's top from the screen's bottom: at a height of 768
  // the tops lie at 468, 510, 553 and 553.
  static constexpr SubMenu kSubMenus[] = {
      {kMenuCharacterButton, kCharacterSubmenuDialogId, 300},
      {kMenuCommunityButton, kCommunitySubmenuDialogId, 258},
      {kMenuDictionaryButton, kDictionarySubmenuDialogId, 215},
      {kMenuSettingButton, kSettingSubmenuDialogId, 215},
  };
  const CGUIDialog* menu = FindDialog(kMainMenuBarDialogId);
  for (const SubMenu& row : kSubMenus) {
    CGUIDialog* d = FindDialog(row.dialog);
    if (d == nullptr) continue;
    const CGUIControl* button =
        menu != nullptr ? menu->GetControl(row.button, kGuiButton) : nullptr;
    // The button's x counts from the menu bar, so the bar's own x is added. A missing button or
    // bar adds 0, and the sub-menu is still placed.
    d->x = (button != nullptr ? button->GetX() : 0) + (menu != nullptr ? menu->x : 0);
    d->y = GetScreenHeight() - row.lift;
    d->UpdateRect();
  }
}

}  // namespace

void RelayoutAfterResolutionChange() {
  ApplyResolution();
  ShoutRecord& shout = g_ShoutRecord;
  if (shout.shown != 0) shout.x = (GetScreenWidth() - shout.panelWidth) / 2;
  GetRelayoutFeaturePort().RelayoutNoticeBox();
  const CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  StageState& stage = GetStageState();
  // The anchor lies 20 pixels left of the minimap's frame: 1024 - 20 - 150 gives 854 for a frame
  // 150 wide. Without a minimap it is 1004.
  stage.HudIconAnchorX = static_cast<uint16_t>(GetScreenWidth() - 20 - MinimapFrameWidth(minimap));
  stage.HudIconAnchorY = 30;
  GetRelayoutFeaturePort().RelayoutFateWarBoard();
  // The frame height serves as y, so both windows begin right under the minimap.
  PlaceQuestCall(kQuestCallClosedDialogId, MinimapFrameHeight(minimap), 1);
  PlaceQuestCall(kQuestCallDialogId, MinimapFrameHeight(minimap), 2);
  if (CGUIDialog* options = FindDialog(kOptionsDialogId)) {
    options->x = GetScreenWidth() / 2 - options->width / 2;
    // The window sits 50 pixels above the centre: one 300 high on a screen of 768 gets 384 - 150 -
    // 50 = 184.
    options->y = GetScreenHeight() / 2 - options->height / 2 - 50;
    options->UpdateRect();
  }
  PlaceBarsBelow();
  if (CGUIDialog* events = FindDialog(kEventIntegrationDialogId);
      events != nullptr && events->visible != 0) {
    events->x = GetScreenWidth() / 2 - events->width / 2;
    events->y = GetScreenHeight() / 2 - events->height / 2 - 50;
    events->UpdateRect();
    events->Refresh();
  }
  PlaceSubMenus();
}

}  // namespace vaelmoor
