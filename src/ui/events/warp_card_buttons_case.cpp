/*
 * Serves two windows: the free-warp list and the card window. The warp buttons only check their
 * conditions and then show either a refusal or a question; no move is sent from here. The selected
 * destination is kept in the stage state, while the card choice is kept in the panel the stage
 * holds, so the card handlers do nothing once that panel is gone. A choice is stored by its radio
 * first and read later by the send button.
 */
#include "ui/events/warp_card_buttons_case.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gui/card_album_port.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// Saving is refused from this count on: with 2 points the question appears, with 3 the box
// 1010068.
constexpr int32_t kMostWarpPoints = 3;
constexpr uint32_t kCardSendKind = 91014;

// The card window the stage holds while one is open.
FourChoiceDialog* OpenCardWindow() {
  return g_pMyStage != nullptr ? g_pMyStage->WindowsData().AttachedPanel.get() : nullptr;
}

}  // namespace

void OnWarpSaveButton() {
  if (GetStageState().FreeWarpCount >= kMostWarpPoints) return ShowTextBox(1010068);
  ShowTextBox(1010158, 37626);
}

void OnWarpDeleteButton() {
  // With no saved point the button stays silent.
  if (GetStageState().FreeWarpCount > 0) ShowTextBox(1010092, 37629);
}

void OnWarpGoButton() {
  if (!IsActionAllowedOnMap()) return ShowTextBox(1100091);
  // Not while a request of the item service window waits for its answer.
  const bool serviceWaits =
      g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy != 0;
  // The map check has already passed, so 1010062 covers both remaining refusals: the player cannot
  // start an action, or the service is busy. Without an info state the service counts as idle.
  if (CanStartPlayerAction() && !serviceWaits) return ShowTextBox(1010163, 37632);
  ShowTextBox(1010062);
}

void OnSeanceCardSend() {
  const FourChoiceDialog* card = OpenCardWindow();
  if (card == nullptr) return;
  // Slot index 1 is the second equip slot. The choice is stored from 0 but sent from 1, so the
  // first radio goes out as 1.
  const FieldMsg581 m =
      BuildFieldMsg581(static_cast<uint32_t>(GetCardAlbumPort().GetEquippedCard(1)), kCardSendKind,
                       static_cast<uint8_t>(card->choice + 1));
  GetFieldServer().SendPacket(m.data(), FieldMsg581::kSize);
}

void OnSeanceCardSlotRadio(uint32_t controlId) {
  if (FourChoiceDialog* card = OpenCardWindow())
    card->choice = static_cast<int32_t>(controlId - 50504);
}

bool WarpCardButtonsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kFreeWarpSaveButton:
      OnWarpSaveButton();
      return true;
    case kFreeWarpDeleteButton:
      OnWarpDeleteButton();
      return true;
    case kFreeWarpGoButton:
      OnWarpGoButton();
      return true;
    case kFreeWarpFirstRadio:
    case kFreeWarpFirstRadio + 1:
    case kFreeWarpLastRadio:
      // Stores the offset from the first radio, so the second row gives 1.
      GetStageState().FreeWarpSelection = static_cast<uint16_t>(event.id - kFreeWarpFirstRadio);
      return true;
    case 50502:
      OnSeanceCardSend();
      return true;
    case 50503:
      // The dialog is hidden through its control while the stage still holds the panel; letting go
      // of the panel has to come last.
      HideOwnerDialogResetHover(event.control);
      if (g_pMyStage != nullptr) g_pMyStage->WindowsData().AttachedPanel.reset();
      return true;
    default:
      // Relies on kIds: only 50504 to 50507 are left for this branch.
      OnSeanceCardSlotRadio(event.id);
      return true;
  }
}

}  // namespace vaelmoor
