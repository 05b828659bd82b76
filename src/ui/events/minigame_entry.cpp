/*
 * Turns a choice in the game window into a question box and a confirmed question into a room
 * request. OnMiniGameEntry asks and closes the window, while OnMiniGameCreate and
 * OnSswRequestConfirm are separate handlers that act on a later event. Nothing is stored here
 * between these steps, so each handler looks up its dialog or the player anew.
 */
#include "ui/events/minigame_entry.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/keeper_game_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/round_tenth.h"
#include "stage/my_stage.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

jObject_MyPlayer* EntryLocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

bool EntryRadioChecked(CGUIDialog& d, uint32_t id) {
  // The cast gives null both for a missing control and for one of another class, so either counts
  // as unchecked.
  const auto* radio = dynamic_cast<const CGUIRadioButton*>(d.GetControlById(id));
  return radio != nullptr && radio->checked != 0;
}

// The question box with mode 1 (the game's own kinds keep the mode for their replies).
void AskEntryWithMode(int32_t text, int32_t kind) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 1, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// The position as the room message carries it: to one decimal place, then the whole part.
int32_t SswRoomCoordinate(double v) {
  // 12.96 rounds to 13.0 and is sent as 13, where a bare cast would give 12.
  return static_cast<int32_t>(RoundTenth(v));
}

}  // namespace

void OnMiniGameEntry() {
  // Without a local player both refusals are skipped and the choice still leads to its question.
  const jObject_MyPlayer* player = EntryLocalPlayer();
  if (player != nullptr && player->m_omokFlag != 0) {
    AddTextNotice(1020007, 255, 0, 0, 1600);
    return;
  }
  if (player != nullptr && (player->m_omokSeatA != -1 || player->m_omokSeatB != -1)) {
    ShowTextBox(1030021);
    return;
  }
  CGUIDialog* window = FindDialog(kMiniGameChoiceDialogId);
  if (window == nullptr) return;
  if (EntryRadioChecked(*window, kMiniGameChoiceFirstRadio)) {
    ShowTextBox(1030056, 29212);
  } else if (EntryRadioChecked(*window, kMiniGameChoiceSecondRadio)) {
    AskEntryWithMode(810002, 29244);
  } else if (EntryRadioChecked(*window, kMiniGameChoiceThirdRadio)) {
    AskEntryWithMode(810003, 29247);
  } else {
    // With nothing chosen the return comes before the closing steps, so the window stays open.
    AddTextNotice(1030023, 255, 0, 0, 1000);
    return;
  }
  window->SetVisible(0);
  CGUIDialog::ClearFocus();
  window->RemoveNonFixedControls();
}

void OnMiniGameCreate(uint32_t) {
  CGUIDialog* room = FindDialog(kMiniGameRoomDialogId);
  if (room == nullptr) return;
  if (CGUIStatic* caption = room->GetStatic(kMiniGameRoomCaption)) {
    caption->SetTextNoResize(StringText(1030074));
    // Though hidden, the caption must hold this text: OnMinigameMakeButton compares it to choose
    // room kind 2.
    caption->visible = 0;
  }
  room->SetVisible(1);
}

void OnSswRequestConfirm() {
  jObject_MyPlayer* player = EntryLocalPlayer();
  if (player == nullptr) return;
  if (player->m_busy != 0) {
    AddTextNotice(1065032, 255, 0, 0, 1000);
    return;
  }
  // Kind and position are all that is passed here; OnMinigameMakeButton sends the same message
  // with a title.
  const FieldMsg546 m =
      BuildFieldMsg546(1, static_cast<uint32_t>(SswRoomCoordinate(player->GetX())),
                       static_cast<uint32_t>(SswRoomCoordinate(player->GetY())));
  GetFieldServer().SendPacket(m.data(), FieldMsg546::kSize);
  // A running game starts over from its first state, the own character at rest.
  KeeperGamePort& game = GetKeeperGamePort();
  if (game.Exists()) {
    game.SetState(0);
    player->moveSpeed = 0.0f;
  }
}

}  // namespace vaelmoor
