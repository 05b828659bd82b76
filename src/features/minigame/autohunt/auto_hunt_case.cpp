/*
 * Passes each control of the auto-hunt window, its small bar and the menu entry to the matching
 * method of the assistant object, and keeps no state of its own.
 */
#include "features/minigame/autohunt/auto_hunt_case.h"

#include "features/minigame/autohunt/auto_hunt.h"
#include "gui/menu_ids.h"
#include "ui/events/menu_launcher_case.h"

namespace vaelmoor {

// Reports the event as handled in every case, also for an id without a branch or when there is no
// assistant. A new control needs both a case here and its id in kIds.
bool AutoHuntCase::OnGuiEvent(GuiEvent& event) {
  // The menu entry closes the menu's pop-ups as every other entry does.
  if (event.id == kSubmenuAutoHuntButton) HideMenuPanels();
  // Fetched after the panels are hidden, so the menu entry closes them even when no assistant
  // exists.
  AutoHunt* hunt = GetAutoHunt();
  if (hunt == nullptr) return true;
  switch (event.id) {
    case kSubmenuAutoHuntButton:
      hunt->OpenFromMenu();
      break;
    case kAutoHuntSettingsTab:
      hunt->ShowSettingsPage();
      break;
    case kAutoHuntGuideTab:
      hunt->ShowGuidePage();
      break;
    case kAutoHuntMinimize:
      hunt->Minimize();
      break;
    case kAutoHuntPercentOpen:
      hunt->ToggleHpMpList();
      break;
    case kAutoHuntSelfCharge:
      hunt->OnSelfCharge();
      break;
    case kAutoHuntAutoCharge:
      hunt->OnAutoCharge();
      break;
    case kAutoHuntOption75:
      hunt->OnOption75();
      break;
    case kAutoHuntOption50:
      hunt->OnOption50();
      break;
    case kAutoHuntOption25:
      hunt->OnOption25();
      break;
    case kAutoHuntPlay:
      hunt->OnPlay();
      break;
    case kAutoHuntCancel:
      hunt->OnCancel();
      break;
    case kAutoHuntClose:
      hunt->Close();
      break;
    case kAutoHuntGuidePrev:
      hunt->PrevGuidePage();
      break;
    case kAutoHuntGuideNext:
      hunt->NextGuidePage();
      break;
    case kAutoHuntMiniToggle:
      hunt->OnMiniToggle();
      break;
    case kAutoHuntMiniRestore:
      hunt->RestoreFromMini();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
