#include "ui/events/menu_launcher_case.h"

#include <array>

#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {
namespace {

std::array<CGUIDialog*, 4> Panels() {
  MenuDialogs& m = GetMenuDialogs();
  return {&m.CharacterSubmenuDialog, &m.CommunitySubmenuDialog, &m.DictionarySubmenuDialog,
          &m.SettingSubmenuDialog};
}

// The button an entry presses: (entry, button, its dialog). The title entry 29062 presses a
// button of the character window, which no block builds yet, so it presses nothing.
struct Press {
  uint32_t entry;
  uint32_t button;
  CGUIDialog* (*dialog)();
};

CGUIDialog* InformationWindow() {
  return &GetMenuDialogs().InformationWindowDialog;
}
CGUIDialog* SystemMenu() {
  return &GetSystemDialogs().SystemMenuDialog;
}
CGUIDialog* NoDialog() {
  return nullptr;
}

constexpr Press kPresses[] = {
    {29058, 29101, &InformationWindow}, {29059, 29102, &InformationWindow},
    {29060, 29103, &InformationWindow}, {29061, 15336, &InformationWindow},
    {29062, 10047, &NoDialog},          {29063, 29104, &InformationWindow},
    {29064, 29128, &InformationWindow}, {29065, 29108, &InformationWindow},
    {29066, 29107, &InformationWindow}, {29067, 29111, &InformationWindow},
    {29068, 29106, &InformationWindow}, {29069, 29124, &InformationWindow},
    {29070, 17012, &SystemMenu},        {29071, 29126, &InformationWindow},
    {29072, 17025, &SystemMenu},        {29073, 17013, &SystemMenu},
    {29074, 17015, &SystemMenu},        {29075, 17023, &SystemMenu}};

// The button's own case runs inside this one, as for a mouse click on it.
void PressButton(CGUIDialog* dialog, uint32_t id) {
  if (dialog == nullptr) return;
  if (CGUIButton* button = dialog->GetButton(id)) dialog->SendEvent(kGuiEventClicked, 1, button);
}

}  // namespace

void HideMenuPanels() {
  for (CGUIDialog* panel : Panels()) panel->SetVisible(0);
}

void ToggleMenuPanel(CGUIDialog& panel) {
  panel.SetVisible(panel.visible ? 0 : 1);
  panel.focus = 1;
  panel.Refresh();
}

bool MenuLauncherCase::OnGuiEvent(GuiEvent& event) {
  if (event.id <= 29057) {
    CGUIDialog* own = Panels()[event.id - kFirstId];
    for (CGUIDialog* panel : Panels()) {
      if (panel == own)
        ToggleMenuPanel(*panel);
      else
        panel->SetVisible(0);
    }
    return true;
  }
  HideMenuPanels();
  for (const Press& p : kPresses)
    if (p.entry == event.id) PressButton(p.dialog(), p.button);
  return true;
}

}  // namespace vaelmoor
