/*
 * Turns clicks in the omok, room and keeper game windows into field messages or calls to their
 * handlers. OnGuiEvent answers the omok, room and route ids itself and passes every other id to
 * KeeperCase, which works on the shared keeper game port. The port's state number decides which
 * keeper buttons act, and its delay counter, tested by CanTakeInput and set by SetDelay, spaces
 * out the timed command. A false result comes only from the two helpers that close a box without a
 * refresh.
 */
#include "ui/events/board_game_case.h"

#include "core/app_globals.h"
#include "device/sound_player.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/keeper_game_port.h"
#include "field/world_map_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/mini_game_ids.h"
#include "gui/qwkeeper_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/minigame_entry.h"
#include "ui/events/minigame_room_buttons.h"
#include "ui/events/omok_replies.h"

namespace vaelmoor {
namespace {

// The keeper state in which the two-player start, ready and get-out buttons send their commands.
constexpr int32_t kTakesCommands = 9;
// Counted in ticks: at 40 ticks per second, 400 ticks are 10 seconds.
constexpr int32_t kInputDelay = 400;
constexpr int32_t kTicksPerSecond = 40;
constexpr uint32_t kKeeperRed = 0xFFFF3232u;
constexpr uint32_t kKeeperSoftRed = 0xFFFA3232u;
constexpr uint32_t kStart = 3;
constexpr uint32_t kCommandA = 2;
constexpr uint32_t kCommandB = 1;
constexpr uint32_t kLeave = 5;

void SendKeeperCommand(uint32_t command) {
  const FieldMsg548 m = BuildFieldMsg548(command);
  GetFieldServer().SendPacket(m.data(), FieldMsg548::kSize);
}

void SendKeeperChoice(uint8_t choice) {
  const FieldMsg564 m = BuildFieldMsg564(choice);
  GetFieldServer().SendPacket(m.data(), FieldMsg564::kSize);
}

void SendKeeperSide(uint8_t side) {
  const FieldMsg557 m = BuildFieldMsg557(side);
  GetFieldServer().SendPacket(m.data(), FieldMsg557::kSize);
}

// The running music is stopped even without a stage; the current map's own music starts again only
// when there is one.
void RestartKeeperMusic() {
  if (g_pMSound == nullptr) return;
  g_pMSound->StopMusic();
  if (g_pMyStage != nullptr) PlayMapBgm(*g_pMyStage, CurrentTheme(), CurrentStage());
}

// Account levels 1, 2 and 3 pass; 0 and 4 do not. These accounts may leave a two-player game in
// any state.
bool KeeperStaffLevel() {
  const int32_t level = AccountLevel.load();
  return level >= 1 && level <= 3;
}

void KeeperLine2(int32_t text, uint32_t colour) {
  GetKeeperGamePort().SetList2(StringText(text), colour);
}

// An allowed command goes out twice with the same number, first as message 548 and then as the
// choice in message 564. A refused one sends nothing and only writes its text into the second
// list.
void KeeperCommand(bool allowed, uint32_t command, int32_t refusal, uint32_t colour) {
  if (!allowed) {
    KeeperLine2(refusal, colour);
    return;
  }
  SendKeeperCommand(command);
  SendKeeperChoice(static_cast<uint8_t>(command));
}

// Sends the player's side as 1 or 2 when input is open and starts the delay in the same step, so a
// second click at once falls through to the notices below.
void TimedCommand(KeeperGamePort& game) {
  if (CanTakeInput(game)) {
    SetDelay(game);
    SendKeeperSide(game.SideFlag() ? 1 : 2);
    return;
  }
  const int32_t state = game.State();
  // CanTakeInput accepts these same states, so getting here with one of them means the delay
  // counter is not 0 yet. The seconds are whole ones: a tick count of 100 shows 2.
  if (state == 2 || state == 6 || state == kTakesCommands) {
    const std::u16string seconds = FormatW(StringText(1010008), game.TickCount() / kTicksPerSecond);
    if (state == kTakesCommands)
      game.SetList2(seconds, kKeeperSoftRed);
    else
      game.SetList1(seconds, kKeeperSoftRed);
    return;
  }
  game.SetList1(StringText(1074285), kKeeperSoftRed);
  game.SetList2(StringText(1074285), kKeeperSoftRed);
}

// The box or window of the control goes with its mode value; nothing is refreshed.
bool CloseKeeperWithMode(GuiEvent& event) {
  GUIHoverControl = nullptr;
  DismissOwnerBox(event.control);
  return false;
}

// A busy player or a missing selection gets a notice and the box stays open. Without a running
// keeper game nothing is sent, but the box still closes.
bool SendSelectedEntry(GuiEvent& event) {
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player != nullptr && player->m_busy != 0) {
    AddTextNotice(1020031, 255, 0, 0, 1000);
    return true;
  }
  KeeperGamePort& game = GetKeeperGamePort();
  if (game.Exists()) {
    // -1 stands for no selection and must be caught before the cast to unsigned below, which would
    // turn it into a huge entry number.
    if (game.SelectedEntry() == -1) {
      ShowTextBox(1010120);
      return true;
    }
    auto m = NewUnnumberedFieldMessage<FieldMsg549>();
    m.SetEntry(static_cast<uint32_t>(game.SelectedEntry()));
    GetFieldServer().SendPacket(m.data(), FieldMsg549::kSize);
  }
  return CloseKeeperWithMode(event);
}

// The box closes after the forwarded handler; nothing is refreshed.
bool CloseOmokBoxAfter(GuiEvent& event) {
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog& box = *event.control->dialog;
    CGUIDialog::ClearFocus();
    box.SetVisible(0);
    box.RemoveNonFixedControls();
  }
  return false;
}

void OpenRoomSetup(GuiEvent& event) {
  HideOwnerDialogResetHover(event.control);
  CGUIDialog* room = FindDialog(kMiniGameRoomDialogId);
  if (room == nullptr) return;
  if (CGUIStatic* caption = room->GetStatic(kMiniGameRoomCaption)) {
    // The caption gets its text but stays hidden when the room window appears.
    caption->SetTextNoResize(StringText(1030054));
    caption->visible = 0;
  }
  room->SetVisible(1);
}

bool KeeperCase(GuiEvent& event) {
  KeeperGamePort& game = GetKeeperGamePort();
  // Handled before the check for a running game, because this reply has to close its box even when
  // no game exists.
  if (event.id == 29285) return SendSelectedEntry(event);
  if (!game.Exists()) return true;
  const bool taking = game.State() == kTakesCommands;
  switch (event.id) {
    case kKeeperOnePlayerExit:
      RestartKeeperMusic();
      SendKeeperCommand(kStart);
      break;
    case kKeeperOnePlayerStart:
      // The round begins only from state 2. The state moves to 3 at once, so a second click does
      // not begin another round.
      if (game.State() == 2) {
        game.SetState(3);
        game.BeginRound();
      }
      break;
    case kKeeperTwoPlayerExit:
      // Outside state 9 an ordinary player gets text 1010039 and stays in the game, with the music
      // untouched.
      if (taking || KeeperStaffLevel()) {
        RestartKeeperMusic();
        SendKeeperCommand(kStart);
      } else {
        ShowTextBox(1010039);
      }
      break;
    case kKeeperTwoPlayerStart:
      if (taking) KeeperCommand(game.CommandAAllowed(), kCommandA, 1030071, kKeeperRed);
      break;
    case kKeeperTwoPlayerReady:
      if (taking) KeeperCommand(game.CommandBAllowed(), kCommandB, 1030072, kKeeperSoftRed);
      break;
    case kKeeperGetOut:
      if (taking)
        SendKeeperCommand(kLeave);
      else
        KeeperLine2(1030073, kKeeperRed);
      break;
    case kKeeperRankingToday:
      game.ShowRankingPage(1);
      break;
    case kKeeperRankingTotal:
      game.ShowRankingPage(0);
      break;
    case kKeeperRankingRequest:
      TimedCommand(game);
      break;
    default:
      break;
  }
  // Clicks that the current state ignores count as handled too.
  return true;
}

}  // namespace

bool CanTakeInput(KeeperGamePort& game) {
  // A running delay blocks input in every state, so the state matters only once the counter is
  // back at 0.
  if (game.DelayCounter() != 0) return false;
  const int32_t state = game.State();
  return state == 2 || state == 6 || state == kTakesCommands;
}

void SetDelay(KeeperGamePort& game) {
  game.SetDelayCounter(kInputDelay);
}

bool BoardGameCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kOmokExitButton:
      ShowTextBox(810000, kOmokExitQuestion);
      return true;
    case kOmokExitYes:
      HideOwnerDialogResetHover(event.control);
      OnOmokResignButton();
      return true;
    case 29237:
      OnOmokRestart();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 29238:
      OnOmokLeaveButton();
      // The hover pointer is cleared before the box drops its non-fixed controls, so it does not
      // go on naming one of them.
      GUIHoverControl = nullptr;
      return CloseOmokBoxAfter(event);
    case 29216:
      OnOmokLeave();
      GUIHoverControl = nullptr;
      return CloseOmokBoxAfter(event);
    case 29219:
      HideOwnerDialogResetHover(event.control);
      OnOmokJoin();
      return true;
    case 29221:
    case 29222:
      HideOwnerDialogResetHover(event.control);
      // Both answers share one handler, which gets the id to tell them apart.
      OnOmokInviteAnswer(event.id);
      return true;
    case kMiniGameChoiceOkButton:
      OnMiniGameEntry();
      return true;
    case 29213:
      OpenRoomSetup(event);
      return true;
    case kMiniGameRoomMakeButton:
      OnMinigameMakeButton();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 29245:
      HideOwnerDialogResetHover(event.control);
      OnSswRequestConfirm();
      return true;
    case 29248:
      HideOwnerDialogResetHover(event.control);
      OnMiniGameCreate(event.id);
      return true;
    case 29240:
      GetWorldMapPort().StartRoute();
      GetWorldMapPort().ClearTargetName();
      return CloseKeeperWithMode(event);
    default:
      return KeeperCase(event);
  }
}

}  // namespace vaelmoor
