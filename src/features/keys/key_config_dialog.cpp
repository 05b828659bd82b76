/*
 * Opens, closes and draws the key configuration window over the one KeyConfig. Open raises the
 * stage's open flag, shows the dialog and loads the icon and print sprites; Close lowers the flag,
 * hides the dialog and frees those sprites, so action icons appear only between the two. Draw
 * reads the model afresh at each call and lays the icons over the dialog's cells, so an edited
 * binding shows at the next draw without further notice. KeyConfig's Page decides which lists and
 * bindings appear.
 */
#include "features/keys/key_config_dialog.h"

#include <utility>

#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "features/keys/key_config.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/key_config_ids.h"
#include "gui/system_dialog_ids.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

// The cell ranges of the free lists: keyboard groups 0..8, then the gamepad lists A and B.
constexpr std::pair<uint32_t, int32_t> kListCells[KeyConfig::kLists] = {
    {kKeyConfigGroup0FirstCell, 9}, {kKeyConfigGroup1FirstCell, 5}, {kKeyConfigGroup2FirstCell, 18},
    {kKeyConfigGroup3FirstCell, 7}, {kKeyConfigGroup4FirstCell, 6}, {kKeyConfigGroup5FirstCell, 6},
    {kKeyConfigGroup6FirstCell, 5}, {kKeyConfigGroup7FirstCell, 5}, {kKeyConfigGroup8FirstCell, 6},
    {kKeyConfigListAFirstCell, 5},  {kKeyConfigListBFirstCell, 8},
};

// Returns a reference so that Open and Close can assign without testing for a stage. With no stage
// the write lands in a local static, which KeyConfigWindowOpen does not read.
uint8_t& WindowOpenFlag() {
  static uint8_t none = 0;
  return g_pMyStage != nullptr ? g_pMyStage->WindowsData().KeyConfigOpen : none;
}

void HideCells(CGUIDialog& dialog, uint32_t first, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (CGUIControl* cell = dialog.GetControlById(first + static_cast<uint32_t>(i)))
      cell->visible = 0;
}

// The action code is itself the frame number in the icon sprite, and the cell's position is
// relative to the dialog. A negative action means an empty place; 0 is a real action and is drawn.
void DrawIcon(const CGUIDialog& dialog, uint32_t cellId, int32_t action, int32_t dx) {
  const CGUIControl* cell = dialog.GetControlById(cellId);
  jSprite* icons = GetKeyConfig().ActionSprite.get();
  if (cell == nullptr || icons == nullptr || action < 0) return;
  icons->DrawFrame(action, dialog.x + cell->x + dx, dialog.y + cell->y);
}

// The three page tabs over the window's top edge: every tab in its plain look, then the shown
// page's tab in its selected look. A tab sprite without frame 1 gives no tab size: no tabs.
void DrawPageTabs(const CGUIDialog& window, uint32_t page) {
  jSprite* tabs = GuiSprite(kKeyConfigTabSpriteFile);
  const int32_t w = GuiFrameWidth(tabs, 1);
  const int32_t h = GuiFrameHeight(tabs, 1);
  if (w <= 0 || h <= 0) return;
  const int32_t x0 = window.x + 13, y0 = window.y - h;
  // The selected tab goes on top of its plain one: page 1 draws frames 1, 3 and 5 side by side,
  // then frame 2 at x0 + w.
  for (int32_t tab = 0; tab < 3; ++tab) tabs->DrawFrame(2 * tab + 1, x0 + tab * w, y0);
  const int32_t shown = page >= 2 ? 2 : static_cast<int32_t>(page);
  tabs->DrawFrame(2 * shown, x0 + shown * w, y0);
}

}  // namespace

void KeyConfigDialog::Open() {
  if (GetAutoHuntPort().AutoHuntRunning()) return;
  for (uint32_t id : {kSystemMenuDialogId, kSystemMenuSecondDialogId})
    if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible != 0) d->SetVisible(0);
  // The encyclopedia gives the screen up to the key window.
  if (g_pMyStage != nullptr && g_pMyStage->WindowsData().EncyclopediaOpen != 0)
    CloseEncyclopedia(*g_pMyStage);
  CGUIDialog* window = FindDialog(kKeyConfigDialogId);
  WindowOpenFlag() = 1;
  if (window != nullptr) window->SetVisible(1);
  KeyConfig& keys = GetKeyConfig();
  // The keypad and gamepad pages' cells are hidden here while FirstOpen is set, which leaves the
  // keyboard page's; later opens keep the cells as they stand.
  if (keys.FirstOpen != 0) {
    if (window != nullptr) {
      HideCells(*window, kKeyConfigFirstKeypadCell, KeyConfig::kKeypadKeys);
      HideCells(*window, kListCells[KeyConfig::kGamepadListA].first, 5);
      HideCells(*window, kListCells[KeyConfig::kGamepadListB].first, 8);
      HideCells(*window, kKeyConfigFirstGamepadCell, KeyConfig::kGamepadKeys);
    }
    keys.FirstOpen = 0;
  }
  keys.HeldBinding.action = -1;
  // Close frees both sprites together, so testing one is enough. The load results can be dropped
  // since drawing tests each pointer before using it.
  if (keys.ActionSprite == nullptr) {
    static_cast<void>(LoadUISprite(keys.ActionSprite, u"spr_KeyConfigAction.spr"));
    static_cast<void>(LoadUISprite(keys.PrintSprite, u"spr_KeyConfigPrint.spr"));
  }
}

void KeyConfigDialog::Close() {
  CGUIDialog* window = FindDialog(kKeyConfigDialogId);
  // A window already hidden returns here, so a second Close does nothing. Page and the bindings
  // are not touched by closing.
  if (window == nullptr || window->visible == 0) return;
  WindowOpenFlag() = 0;
  window->SetVisible(0);
  KeyConfig& keys = GetKeyConfig();
  keys.ActionSprite.reset();
  keys.PrintSprite.reset();
}

void KeyConfigDialog::Draw() {
  FillRect(0, 0, GetScreenWidth(), GetScreenHeight(), 0x96000000u);
  CGUIDialog* window = FindDialog(kKeyConfigDialogId);
  if (window == nullptr) return;
  KeyConfig& keys = GetKeyConfig();
  DrawPageTabs(*window, keys.Page);
  window->OnRender();
  if (keys.ActionSprite == nullptr) return;
  const bool gamepad = keys.Page >= 2;
  for (int32_t list = 0; list < KeyConfig::kLists; ++list) {
    const bool gamepadList = list == KeyConfig::kGamepadListA || list == KeyConfig::kGamepadListB;
    // The keyboard and keypad pages both show lists 0 to 8; the gamepad page shows lists 9 and 10
    // alone.
    if (gamepadList != gamepad) continue;
    const auto& [first, count] = kListCells[list];
    for (int32_t place = 0; place < count; ++place)
      DrawIcon(*window, first + static_cast<uint32_t>(place), keys.FreeLists[list][place].action,
               0);
  }
  if (keys.Page == 0) {
    for (int32_t i = 0; i < KeyConfig::kKeys; ++i) {
      const uint32_t cell = kKeyConfigFirstKeyCell + static_cast<uint32_t>(i);
      // The space key's icon starts 50 pixels right of its cell's left edge, the other keys' icons
      // at the edge.
      DrawIcon(*window, cell, keys.KeyBindings[i].action, cell == kKeyConfigSpaceKeyCell ? 50 : 0);
    }
  } else if (keys.Page == 1) {
    for (int32_t i = 0; i < KeyConfig::kKeypadKeys; ++i)
      DrawIcon(*window, kKeyConfigFirstKeypadCell + static_cast<uint32_t>(i),
               keys.KeypadBindings[i].action, 0);
  } else {
    for (int32_t i = 0; i < KeyConfig::kGamepadKeys; ++i)
      DrawIcon(*window, kKeyConfigFirstGamepadCell + static_cast<uint32_t>(i),
               keys.GamepadBindings[i].action, 0);
  }
  if (keys.Page <= 1 && keys.PrintSprite != nullptr) {
    const int32_t x = keys.Page == 0 ? 42 : 289;
    const int32_t y = keys.Page == 0 ? 299 : 361;
    keys.PrintSprite->DrawFrameEx(static_cast<int32_t>(keys.Page), window->x + x, window->y + y, 0,
                                  1.0f, 0.0f, 0x80FFFFFFu, 0.0f, 0.0f);
  }
  // Drawn last so that the held icon lies over the window and the other icons as it follows the
  // mouse.
  if (keys.HeldBinding.action >= 0)
    keys.ActionSprite->DrawFrameEx(keys.HeldBinding.action, GuiMouse.x, GuiMouse.y, 0, 1.0f, 0.0f,
                                   0xC8FFFFFFu, 0.0f, 0.0f);
}

}  // namespace vaelmoor
