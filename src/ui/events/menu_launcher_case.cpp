/*
 * Answers menu bar clicks in two branches: ids up to kMenuSettingButton pick a submenu from
 * Panels, and higher ids look up a row of kPresses. A row names a button in another window, and
 * PressButton sends that window a click event for it, so an entry needs no logic of its own here.
 * Both branches reach the submenu dialogs through GetMenuDialogs.
 */
#include "ui/events/menu_launcher_case.h"

#include <array>

#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/main_menu_case.h"

namespace vaelmoor {
namespace {

// The order must match the ids of the four menu buttons, because OnGuiEvent uses the distance from
// kFirstId as the index: 29055 - 29054 = 1 gives the community submenu.
std::array<CGUIDialog*, 4> Panels() {
  MenuDialogs& m = GetMenuDialogs();
  return {&m.CharacterSubmenuDialog, &m.CommunitySubmenuDialog, &m.DictionarySubmenuDialog,
          &m.SettingSubmenuDialog};
}

// The button an entry presses: (entry, button, its dialog).
struct Press {
  uint32_t entry;
  uint32_t button;
  // A function rather than a dialog pointer, so the table can be constexpr and the dialog is
  // fetched at the click.
  CGUIDialog* (*dialog)();
};

CGUIDialog* InformationWindow() {
  return &GetMenuDialogs().InformationWindowDialog;
}
CGUIDialog* SystemMenu() {
  return &GetSystemDialogs().SystemMenuDialog;
}
CGUIDialog* CharacterWindow() {
  return &CharacterDialog();
}

constexpr Press kPresses[] = {
    {kSubmenuStatusButton, kInfoCharacterButton, &InformationWindow},
    {kSubmenuBagButton, kInfoInventoryButton, &InformationWindow},
    {kSubmenuSkillButton, kInfoSkillButton, &InformationWindow},
    {kSubmenuQuestButton, kQuestJournalMenuButton, &InformationWindow},
    {kSubmenuTitleButton, kCharacterTitleButton, &CharacterWindow},
    {kSubmenuFriendsButton, kInfoInterchangeButton, &InformationWindow},
    {kSubmenuGuildsButton, kInfoGuildWindowButton, &InformationWindow},
    {kSubmenuPersonalShopButton, kInfoShopButton, &InformationWindow},
    {kSubmenuEmoticonButton, kInfoEmoticonButton, &InformationWindow},
    {kSubmenuMiniGameButton, kInfoAppendixGameButton, &InformationWindow},
    {kSubmenuMonsterDictionaryButton, kInfoMonsterInfoButton, &InformationWindow},
    {kSubmenuMinionAlbumButton, kInfoSeanceAlbumButton, &InformationWindow},
    {kSubmenuHelpButton, kSystemMenuHelpButton, &SystemMenu},
    {kSubmenuWorldMapButton, kInfoEncyclopediaButton, &InformationWindow},
    {kSubmenuGameSettingButton, kSystemMenuGameSettingButton, &SystemMenu},
    {kSubmenuKeySettingButton, kSystemMenuKeySettingButton, &SystemMenu},
    {kSubmenuLogOutButton, kSystemMenuChannelSelectButton, &SystemMenu},
    {kSubmenuGameExitButton, kSystemMenuGameEndButton, &SystemMenu}};

// The button's own case runs inside this one, as for a mouse click on it.
void PressButton(CGUIDialog* dialog, uint32_t id) {
  // Without the dialog or the button, the entry does nothing beyond hiding the submenus.
  if (dialog == nullptr) return;
  if (CGUIButton* button = dialog->GetButton(id)) dialog->SendEvent(kGuiEventClicked, 1, button);
}

}  // namespace

void HideMenuPanels() {
  for (CGUIDialog* panel : Panels()) panel->SetVisible(0);
}

bool MenuLauncherCase::OnGuiEvent(GuiEvent& event) {
  // The index below is an unsigned difference, so an id under kFirstId would wrap far past the
  // four panels.
  if (event.id <= kMenuSettingButton) {
    CGUIDialog* own = Panels()[event.id - kFirstId];
    ToggleMainMenuSubmenu(*own);
    for (CGUIDialog* panel : Panels())
      if (panel != own) panel->SetVisible(0);
    own->focus = 1;
    own->Refresh();
    return true;
  }
  // The submenus go first, so the pressed button's case already finds them hidden.
  HideMenuPanels();
  for (const Press& p : kPresses)
    if (p.entry == event.id) PressButton(p.dialog(), p.button);
  return true;
}

}  // namespace vaelmoor
