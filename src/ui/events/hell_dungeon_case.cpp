#include "ui/events/hell_dungeon_case.h"

#include "field/trade_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "scripting/npc_dialog_buttons.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/dungeon_entry_case.h"
#include "ui/events/hell_dungeon_handlers.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kHellFirstTab = kHellDungeonScenarioTab;
constexpr uint32_t kHellWarpTab = kHellDungeonStageWarpTab;
constexpr uint32_t kHellFirstPage = kHellDungeonLevel1Radio;
constexpr uint32_t kHellPages = 5;
constexpr uint32_t kHellEnterButton = kHellDungeonEnterButton;

// After an enter button: the window goes back to its first tab, the hover is dropped, the
// NPC dialog (after the entry) and the window close.
// The choice goes with the window, so that its next opening asks for one again.
void FinishHellEnterButton(GuiEvent& event, bool close_npc) {
  UpdateHellDungeonDialog(kHellFirstTab);
  GetDungeonEntryState().SelectedDungeonEntry = -1;
  GUIHoverControl = nullptr;
  if (CGUIDialog* npc = FindDialog(kNpcDialogId); close_npc && npc != nullptr && npc->visible)
    npc->SetVisible(0);
  HideOwnerDialog(event.control);
}

}  // namespace

bool HellDungeonCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  if (id == kHellDungeonCloseButton) {
    CloseHellDungeonDialog();
    return true;
  }
  if (id >= kHellFirstTab && id <= kHellWarpTab) {
    UpdateHellDungeonDialog(id);
    return true;
  }
  if (id >= kHellFirstPage && id < kHellFirstPage + kHellPages) {
    OnHellDungeonPage(static_cast<int32_t>(id - (kHellFirstPage - 1)));
    return true;
  }
  if (id == kHellEnterButton) {
    if (GetTradePort().TradeInProgress()) {
      ShowTextBox(1042022);
      return false;
    }
    OnHellDungeonEnter();
  } else {
    OnHellDungeonWarp();
  }
  FinishHellEnterButton(event, id == kHellEnterButton);
  return true;
}

}  // namespace vaelmoor
