// The stage's small field-message handlers: event rounds, dungeon timers, chat bans, event
// states and results, the buff board's times, the board game's scores, and the two messenger
// requests that answer a field or messenger message.

#include <algorithm>
#include <cstring>

#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "device/sound_player.h"
#include "field/field_state.h"
#include "field/keeper_game_port.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_slider.h"
#include "gui/gui_static.h"
#include "gui/guild_window_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/war_result_panic_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/sprite.h"
#include "resources/text_codec.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/chat_line.h"
#include "stage/dungeon_direction_port.h"
#include "stage/gift_roulette.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_board.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_event_notices.h"
#include "stage/my_stage_event_window.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_item_throw.h"
#include "stage/my_stage_limited_items.h"
#include "stage/my_stage_look_change_result.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/my_stage_pet_grade.h"
#include "stage/my_stage_quest_kills.h"
#include "stage/my_stage_reward_choice.h"
#include "stage/my_stage_small_notices.h"
#include "stage/my_stage_title_list.h"
#include "stage/preview_players.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_name_messages.h"
#include "stage/stage_pet_release.h"
#include "stage/stage_settings.h"
#include "stage/stage_soul_messages.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Fields beyond the received bytes read as zero.
uint32_t U32At(const uint8_t* m, size_t size, size_t at) {
  // The whole field must fit. In a 14-byte message a value at 12 would end at 16, so it reads as 0
  // and its two received bytes are ignored.
  return m != nullptr && at + 4 <= size ? GetLe32(m + at) : 0;
}
int32_t I32At(const uint8_t* m, size_t size, size_t at) {
  return static_cast<int32_t>(U32At(m, size, at));
}
uint8_t U8At(const uint8_t* m, size_t size, size_t at) {
  return m != nullptr && at < size ? m[at] : 0;
}

void PlainNotice(const std::u16string& text) {
  ShowSystemMessage(text.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// A zero-terminated multibyte name inside its field, in the client's code page.
std::u16string NameField(const uint8_t* m, size_t size, size_t at, size_t field, size_t chars) {
  // The field is cut to the bytes that arrived: a 20-byte name at 12 in a 25-byte message is
  // decoded from 13 bytes. A field that starts at or past the end gives an empty name.
  if (m == nullptr || at >= size) return {};
  const size_t n = std::min(field, size - at);
  return DecodeNameField(reinterpret_cast<const char*>(m + at), n, chars);
}

// Text ids in the order of the board's slots: entry i names the time at offset 12 + 4 * i of
// message 468. OnBuffBoardTimes indexes this table by the size of BuffBoardNames, so the two must
// keep the same length.
constexpr int32_t kBuffBoardTexts[7] = {1140346, 1074142, 1074565, 1074566,
                                        1010035, 1015050, 1015054};

}  // namespace

void OnEventNpcRound(MyStage& stage, const uint8_t* message, size_t size) {
  const uint32_t round = U32At(message, size, 12);
  const uint32_t on = U32At(message, size, 16);
  // 1 stores the round, cut to 16 bits; 0 and 2 clear it. Another value leaves the earlier round
  // in place.
  if (on == 1)
    stage.NpcTalk().EventNpcRound = static_cast<int16_t>(round);
  else if (on == 0 || on == 2)
    stage.NpcTalk().EventNpcRound = 0;
}

void SetInDunLimitTimer(MyStage& stage, const uint8_t* message, size_t size) {
  stage.InDun().InDunLimitTimer = I32At(message, size, 12);
}

// The value is stored first, whatever it is. 5 to 8 then just switch a flag on or off and return,
// so they leave a running result display alone; the other values restart that display.
void OnInDunResult(MyStage& stage, const uint8_t* message, size_t size) {
  const int32_t v = I32At(message, size, 12);
  stage.InDun().InDunResultValue = v;
  // 1 and 2 also stop the limit timer that message 483 set. They have no case of their own below,
  // so they go on to the default and start the result display as well.
  if (v == 1 || v == 2) stage.InDun().InDunLimitTimer = 0;
  switch (v) {
    case 5:
      stage.InDun().InDunFrozen = 1;
      return;
    case 6:
      stage.InDun().InDunFrozen = 0;
      return;
    case 7:
      stage.Events().ThrowBusy = 1;
      return;
    case 8:
      stage.Events().ThrowBusy = 0;
      return;
    default:
      // The timer and the alpha are reset together, so a second result that arrives during the
      // display starts again from 120 and alpha 0.
      stage.InDun().InDunResultTimer = 120;
      stage.InDun().InDunResultAlpha = 0;
  }
}

// The guild's benefit points (948): kept for the fame donation and shown in the benefits
// window, whose points and donation button then show.
void OnGuildBenefitValue(MyStage&, const uint8_t* message, size_t size) {
  const int32_t value = I32At(message, size, 12);
  // Stored before the window is looked up, so the value is kept even when the window or its points
  // text does not exist.
  GetStageState().GuildBenefitValue = value;
  CGUIDialog* window = FindDialog(kGuildBenefitsDialogId);
  CGUIStatic* points = window != nullptr ? window->GetStatic(kGuildBenefitsFame) : nullptr;
  if (points == nullptr) return;
  points->SetTextNoResize(FormatW(u"%d", value).c_str());
  points->visible = 1;
  if (CGUIControl* donate = window->GetButton(kGuildBenefitsFameDonateButton)) donate->visible = 1;
}

void OnChatBan(MyStage& stage, const uint8_t* message, size_t size) {
  stage.Chat().ChatBanState = static_cast<int8_t>(U8At(message, size, 12));
  stage.Chat().ChatBanUntil = U32At(message, size, 16);
}

void SetStageValue537(MyStage& stage, const uint8_t* message, size_t size) {
  // Unsigned sum and product: the server's values wrap as they do on the wire, never overflow.
  const uint32_t sum = U32At(message, size, 16) + U32At(message, size, 12);
  // With 2 at offset 12 and 3 at 16 the stored value is 5 * 40 = 200. The cast back to signed
  // comes last, after the wrapping arithmetic.
  stage.Events().StageValue537 = static_cast<int32_t>(sum * 40U);
}

// 756: the buy-back list window replaces the shop, its list filled with the message's twelve
// entries.
void OnListWindow756(MyStage&, const uint8_t* message, size_t size) {
  // AddItemFromMessage below takes the record without its size, so a short message has to be
  // refused here, before anything is shown or hidden.
  if (size < static_cast<size_t>(kMColItemMessageBodySize)) return;
  CGUIDialog* window = FindDialog(kShopRepurchaseDialogId);
  if (window == nullptr) return;
  window->SetVisible(1);
  if (CGUIDialog* shop = FindDialog(kNpcShopDialogId)) shop->SetVisible(0);
  if (auto* list = dynamic_cast<CGUIListBoxMCol*>(
          window->GetControl(kShopRepurchaseList, kGuiListBoxMCol))) {
    // Emptied first, since the rows are added one by one and a second 756 would otherwise append
    // its twelve to those of the first.
    list->RemoveAllItems();
    for (uint32_t row = 0; row < 12; ++row) {
      list->AddItemFromMessage(row, message);
      list->UpdateRects();
    }
  }
  if (CGUIStatic* caption = window->GetStatic(kShopRepurchaseTitle))
    caption->SetText(StringText(1011057));
  window->Refresh();
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId)) inventory->Refresh();
  // The focus is taken from the top dialog before it is given to this window. The top dialog may
  // be this very window, and in the other order it would end up without focus.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  window->focus = 1;
  GetStageState().ListWindowOpen = 1;
}

void OnPendingEvent(MyStage& stage, const uint8_t* message, size_t size) {
  stage.Events().PendingEventKind = U8At(message, size, 12);
  // Any non-zero 32-bit value becomes 1. A plain cast to the 8-bit field would turn 256 into 0.
  stage.Events().PendingEventRefused = U32At(message, size, 16) != 0 ? 1 : 0;
}

void OnRequestResult597(MyStage& stage, const uint8_t* message, size_t size) {
  // The text for results outside -7 to 0, such as 1 or -8. A message too short to hold the result
  // reads as 0 and so takes the text of case 0.
  int32_t text = 1073052;
  switch (I32At(message, size, 12)) {
    case -7:
      text = 1120012;
      break;
    case -6:
      text = 1073019;
      break;
    case -5:
      text = 1073051;
      break;
    case -4:
      text = 1073057;
      break;
    case -3:
      text = 1074211;
      break;
    case -2:
      text = 210010;
      break;
    case -1:
      text = 210002;
      break;
    case 0:
      text = 1073056;
      break;
    default:
      break;
  }
  PlainNotice(StringText(text));
}

void OnNotice550(MyStage& stage, const uint8_t* message, size_t size) {
  const uint32_t code = U32At(message, size, 12);
  // 1, 2 and 3 have their own lines; every other code, 0 included, shows 1065016.
  const int32_t text = code == 1 ? 1150062 : code == 2 ? 1030044 : code == 3 ? 1065062 : 1065016;
  MainNoticeLines.AddLine(StringText(text), 250, 50, 50, 1000);
}

// Two state and phase pairs, one signed byte each at 12 to 15. OnEventResultBoard later reads the
// stored pairs to choose its mode, so this message has to come before the board's for the mode to
// match.
void OnEventStates(MyStage& stage, const uint8_t* message, size_t size) {
  const auto a = static_cast<int8_t>(U8At(message, size, 12));
  const auto p = static_cast<int8_t>(U8At(message, size, 13));
  const auto b = static_cast<int8_t>(U8At(message, size, 14));
  const auto q = static_cast<int8_t>(U8At(message, size, 15));
  stage.Events().EventStateA = a;
  stage.Events().EventPhaseA = p;
  stage.Events().EventStateB = b;
  stage.Events().EventPhaseB = q;
  // In states 1 to 3 a positive phase is dropped: state 2 with phase 3 is kept as 2 and 0, while
  // state 4 with phase 1 stays as received. Negative phases are left alone.
  if (p > 0 && a >= 1 && a <= 3) stage.Events().EventPhaseA = 0;
  if (q > 0 && b >= 1 && b <= 3) stage.Events().EventPhaseB = 0;
  stage.InDun().DungeonTextShown.fill(0);
  // The background is reloaded at once when both states are 0; one non-zero state is enough to arm
  // the event map instead.
  if (a == 0 && b == 0)
    ReloadMapBackground(stage);
  else
    stage.Events().EventMapArmed = 1;
  DungeonDirectionPort& direction = GetDungeonDirectionPort();
  // Just the first state drives the directions; the second has no part in it. The received value a
  // is tested, which is also the stored one, as the step above changes phases and not states.
  if (a == 1) direction.ArmStageDirection(1, 280, 2);
  if (a == 3) direction.StartStageDirection(2, 4, 280, 1, 0, 1015514, 1);
}

void OnEventResultBoard(MyStage& stage, const uint8_t* message, size_t size) {
  // The dialog may be missing. The mode, names and values are still stored then, so the steps that
  // touch the board are guarded one by one instead of returning early.
  CGUIDialog* board = FindDialog(kFRResultDialogId);
  if (board != nullptr) {
    board->SetVisible(1);
    board->CenterOnScreen(0, 0);
  }
  // One pair at state 4 and phase 1 is enough for mode 1. A pair at 4 and 2 beside one at 0 and 0
  // gives mode 0.
  stage.Events().EventResultMode =
      (stage.Events().EventStateA == 4 && stage.Events().EventPhaseA == 1) ||
              (stage.Events().EventStateB == 4 && stage.Events().EventPhaseB == 1)
          ? 1
          : 0;
  if (board != nullptr) {
    board->gameValues[0] = stage.Events().EventResultMode;
    board->Refresh();
  }
  // The three blocks follow each other: ten names of 20 bytes from 12 to 211, ten values from 212
  // to 251 and four extra values from 252 to 267. A change to one array's length moves the offsets
  // of those after it.
  for (size_t i = 0; i < stage.Events().EventResultNames.size(); ++i)
    stage.Events().EventResultNames[i] = NameField(message, size, 12 + 20 * i, 20, 20);
  for (size_t i = 0; i < stage.Events().EventResultValues.size(); ++i)
    stage.Events().EventResultValues[i] = I32At(message, size, 212 + 4 * i);
  for (size_t i = 0; i < stage.Events().EventResultExtra.size(); ++i)
    stage.Events().EventResultExtra[i] = I32At(message, size, 252 + 4 * i);
}

void ClearEventLists(MyStage& stage) {
  for (std::u16string& name : stage.Events().EventResultNames) name.clear();
  stage.Events().EventResultValues.fill(0);
  stage.Events().EventResultExtra.fill(0);
}

void OnBuffBoardTimes(MyStage& stage, const uint8_t* message, size_t size) {
  // The icons and names are loaded with the first message. If the sprite fails to load the flag
  // stays 0, so the next message tries again; the names are filled in either case because the
  // notices below need them.
  if (stage.BuffBoard().BuffBoardLoaded == 0) {
    if (LoadUISprite(stage.BuffBoard().BuffBoardSprite, u"dobufficon.spr"))
      stage.BuffBoard().BuffBoardLoaded = 1;
    for (size_t i = 0; i < stage.BuffBoard().BuffBoardNames.size(); ++i)
      stage.BuffBoard().BuffBoardNames[i] = StringText(kBuffBoardTexts[i]);
  }
  // The new times are read into a separate array because the loop below compares them with the
  // stored ones. They take up offsets 12 to 39, which puts the index right behind them at 40.
  std::array<int32_t, 7> fresh{};
  for (size_t i = 0; i < fresh.size(); ++i) fresh[i] = I32At(message, size, 12 + 4 * i);
  for (size_t i = 0; i < fresh.size(); ++i) {
    const int32_t old = stage.BuffBoard().BuffBoardTimes[i];
    // A notice marks the change from running to ended: 30 followed by 0 shows it, 0 followed by 0
    // does not, and neither does a drop from 30 to 20.
    if (old > fresh[i] && fresh[i] == 0 && old != -1)
      MainNoticeLines.AddLine(
          FormatW(StringText(1074023), stage.BuffBoard().BuffBoardNames[i]).c_str(), 255, 194, 7,
          1000);
  }
  stage.BuffBoard().BuffBoardTimes = fresh;
  const int32_t index = I32At(message, size, 40);
  // The range test guards the array access, as the index comes straight from the message. A value
  // such as -1 shows no notice, but the times and the rate are still taken.
  if (index >= 0 && index <= 6)
    PlainNotice(
        FormatW(StringText(1074024), stage.BuffBoard().BuffBoardNames[static_cast<size_t>(index)]));
  stage.BuffBoard().BuffBoardRate = I32At(message, size, 52);
}

// In state 5 just the own score counts. In state 12 both players' scores arrive here, and SideFlag
// decides which slot each goes to; scores from other characters, or in other states, are dropped.
void OnQWKeeperScore(MyStage& stage, const uint8_t* message, size_t size) {
  KeeperGamePort& game = GetKeeperGamePort();
  if (!game.Exists()) return;
  const uint32_t v = U32At(message, size, 12);
  const int32_t who = I32At(message, size, 20);
  const int32_t state = game.State();
  if (state == 5) {
    if (who == MyCharacterId) game.SetQWKeeperOwnScore(v);
  } else if (state == 12) {
    const bool side = game.SideFlag();
    if (who == MyCharacterId) {
      // With the flag clear the slots are crossed: the local character's score goes to the
      // opponent slot and the opponent's to the own slot. With it set each goes to the slot of its
      // name. Both branches must change together, or the two players would write to one slot.
      if (!side)
        game.SetQWKeeperOpponentScore(v);
      else
        game.SetQWKeeperOwnScore(v);
    } else if (who == game.QWKeeperOpponent()) {
      if (side)
        game.SetQWKeeperOpponentScore(v);
      else
        game.SetQWKeeperOwnScore(v);
    }
  }
}

void OnQWKeeperResult(MyStage& stage, const uint8_t* message, size_t size) {
  KeeperGamePort& game = GetKeeperGamePort();
  if (!game.Exists()) return;
  const uint32_t kind = U32At(message, size, 32);
  if (kind == 1) {
    game.SetQWKeeperTimerAndState(120, 6);
  } else if (kind == 2 && stage.LocalPlayer != nullptr) {
    const std::u16string name = NameField(message, size, 12, 20, 20);
    // Kind 2 carries a name, compared without regard to case with the local player's: a match
    // leads to state 13, another name to state 14. Without a local player there is nothing to
    // compare and the game is left as it is.
    const bool same = WcsICmp(name, stage.LocalPlayer->name.view()) == 0;
    game.SetQWKeeperTimerAndState(160, same ? 13 : 14);
  }
}

// The room message: a game starts, a 2P match is prepared, or the room closes.
void OnQWKeeperState(MyStage& stage, const uint8_t* message, size_t size) {
  KeeperGamePort& game = GetKeeperGamePort();
  if (!game.Exists()) {
    MainNoticeLines.AddLine(StringText(1010034), 250, 50, 50, 1000);
    return;
  }
  const int32_t result = I32At(message, size, 12);
  const auto who = static_cast<int32_t>(U32At(message, size, 16));
  const int32_t value = I32At(message, size, 20);
  const int32_t caption = I32At(message, size, 24);
  // Refusals are handled before the character id is looked at. -1, -2 and -3 have their own lines;
  // 0, 4 and the rest share 1030039, and a message too short to hold a result counts as 0.
  if (result < 1 || result > 3) {
    const int32_t text = result == -1   ? 1030022
                         : result == -2 ? 1015515
                         : result == -3 ? 1030038
                                        : 1030039;
    MainNoticeLines.AddLine(StringText(text), 250, 50, 50, 1000);
    game.SetState(-1);
    return;
  }
  if (who != MyCharacterId) {
    // Another character's room sign: the first shown player with that server id; the partner
    // is copied into its preview figure.
    if (g_pProject == nullptr) return;
    // The search ends at the first match, and this branch returns whether or not one was found, so
    // another character's room changes titles and the partner figure but never starts or ends the
    // local game.
    for (jObject_Player& player : g_pProject->players) {
      if (player.inUse == 0 || player.visible == 0 ||
          static_cast<uint32_t>(player.GetServerId()) != static_cast<uint32_t>(who))
        continue;
      if (player.GetServerId() == game.QWKeeperOpponent()) CopyToPartnerFigure(stage, player);
      if (result == 3)
        player.SetTitleText(u"", 0);
      else
        player.SetTitleText(NameField(message, size, 28, 52, 50), caption);
      return;
    }
    return;
  }
  if (stage.LocalPlayer == nullptr) return;
  // Handed to both forms of the game start below. The pre-start path does not use it.
  const bool flag = caption == 200 || caption == 201 || caption == 202;
  // The old music stops for a start and for a pre-start alike, but the game's track follows only
  // if the music box in the options is checked. Without a slider the volume is 100.
  if (result != 3 && g_pMSound != nullptr) {
    g_pMSound->StopMusic();
    const CGUIDialog* options = FindDialog(kOptionsDialogId);
    const CGUICheckBox* box =
        options != nullptr ? options->GetCheckBox(kOptionsMusicCheck) : nullptr;
    if (box != nullptr && box->checked != 0) {
      const auto* slider =
          static_cast<const CGUISlider*>(options->GetControl(kOptionsMusicSlider, kGuiSlider));
      g_pMSound->ChangeMusic(0, "sound/bgm/BGM_cashmall.mp3",
                             slider != nullptr ? slider->current : 100, 0);
    }
  }
  // Closing returns here, so the caption stays empty and is not filled from the message further
  // down. The value 10000 adds a notice to the normal end.
  if (result == 3) {
    game.EndQWKeeperGame();
    stage.LocalPlayer->SetCaption(u"", 0);
    GetStageState().QWKeeperFlag = 0;
    if (value == 10000) PlainNotice(StringText(1015516));
    return;
  }
  // Result 2 needs a value other than -1 to count as a 2P game. With value 57, caption 202 stores
  // 57 as the opponent and waits in state 7, while caption 201 starts the game at once. Result 2
  // with -1 starts like result 1.
  if (result == 2 && value != -1) {
    if (caption == 202) {
      game.SetQWKeeperOpponent(value);
      game.SetQWKeeperTimerAndState(120, 7);
    } else {
      GetStageState().QWKeeperFlag = 1;
      game.StartQWKeeperGame(false, flag, value);
    }
  } else {
    GetStageState().QWKeeperFlag = 0;
    game.StartQWKeeperGame(true, flag, value);
  }
  stage.LocalPlayer->SetCaption(NameField(message, size, 28, 52, 50), caption);
}

void OnQWKeeperBoard(MyStage&, const uint8_t* message, size_t size) {
  KeeperGamePort& game = GetKeeperGamePort();
  if (game.Exists()) game.OnQWKeeperBoardResult(message, size);
}

void SendPendingFriendMemo(MyStage& stage, int8_t result) {
  if (result != 1) {
    PlainNotice(StringText(1010204));
    return;
  }
  CGUIDialog* messenger = FindDialog(kMessengerDialogId);
  if (messenger == nullptr) return;
  auto* to = dynamic_cast<CGUIIMEEditBox*>(messenger->GetControlById(kMessengerLetterToEdit));
  auto* memo = dynamic_cast<CGUIIMEEditBox*>(messenger->GetControlById(kMessengerLetterTextEdit));
  // Both boxes are needed before anything is sent. A control of another type gives null from the
  // cast and ends the request in the same way as a missing one.
  if (to == nullptr || memo == nullptr) return;
  // The texts are copied and cut to 40 and 1024 characters before the boxes are cleared at the
  // end, so the letter does not depend on the boxes any more.
  const std::u16string recipient = to->buffer.text.substr(0, 40);
  const std::u16string text = memo->buffer.text.substr(0, 1024);
  std::array<uint8_t, 536> letter = FriendMemoMessage(recipient, text);
  GetMessengerServer().SendLetter(letter.data());
  to->buffer.Clear();
  memo->buffer.Clear();
}

void SendMemberNameRequest(MyStage& stage) {
  if (g_pProject == nullptr || g_pProject->loaded == 0) return;
  for (jObject_Player& player : g_pProject->players) {
    // Unused slots are skipped because they may still hold an old name. The comparison ignores
    // case, and a name that matches no player here does not stop the request, since the member may
    // be elsewhere.
    if (player.inUse == 0 || WcsICmp(player.name.view(), stage.Events().LetterTargetName) != 0)
      continue;
    if (player.m_rideMode == 0) break;
    PlainNotice(FormatW(StringText(1043005), stage.Events().LetterTargetName));
  }
  const std::array<uint8_t, 22> request = MemberNameMessage(stage.Events().LetterTargetName);
  GetMessengerServer().SendMsg<3206>(request.data());
}

}  // namespace vaelmoor

namespace vaelmoor {

bool IsInDunResultMap() {
  const StageState& s = GetStageState();
  return s.CurrentTheme == 42 && (s.CurrentStage == 4 || s.CurrentStage == 5);
}

void WritePetStateDebug(int32_t value) {
  bool developer = false;
  // Empty entries are skipped, so a blank line in the settings does not match an empty login id.
  // With no accounts listed nobody counts as a developer and no file is written.
  for (const std::u16string& name : GetStageSettings().developer_accounts)
    developer = developer || (!name.empty() && WcsICmp(name, LoginAccountId) == 0);
  if (!developer) return;
  WriteFileAtomic("petstatevalue.txt", std::to_string(value) + "\n");
}

// Looks the id up in one table and passes the record on unchanged, so each handler has to check
// the size itself. True means the id belongs here, even if its handler ignored the message; false
// means no route was found.
bool OnStageHandlerMessage(MyStage& stage, uint32_t id, const uint8_t* record, size_t size) {
  using Handler = void (*)(MyStage&, const uint8_t*, size_t);
  struct Route {
    uint32_t id;
    Handler handler;
  };
  // A new message needs one row here. Handlers share one signature; one with other parameters is
  // wrapped in a lambda without captures, as 446 is, because a capturing one does not convert to a
  // function pointer.
  static constexpr Route kRoutes[] = {
      {1011, &OnEventNpcRound},
      {483, &SetInDunLimitTimer},
      {482, &OnInDunResult},
      {598, &OnChatBan},
      {606, &OnPendingEvent},
      {537, &SetStageValue537},
      {756, &OnListWindow756},
      {446, [](MyStage&, const uint8_t* record, size_t size) { OnPetLeaving(record, size); }},
      {597, &OnRequestResult597},
      {550, &OnNotice550},
      {687, &OnEventStates},
      {688, &OnEventResultBoard},
      {468, &OnBuffBoardTimes},
      {553, &OnQWKeeperScore},
      {556, &OnQWKeeperResult},
      {547, &OnQWKeeperState},
      {552, &OnQWKeeperBoard},
      {790, &OnGoToCharacterSelect},
      {867, &UpdatePointGauge},
      {792, &FillRecordPageA},
      {793, &FillRecordPageB},
      {765, &OnRecipeList},
      {1851, &OnSkill33403State},
      {31, &OnPlayerRemoved},
      {763, &OnTreeSelectionResult},
      {803, &FillResultList803},
      {900, &FillResultList900},
      {588, &OnLimitedItemList},
      {948, &OnGuildBenefitValue},
      {704, &OnQuestMonsterKilled},
      {928, &OnTitleList},
      {930, &OnShownTitle},
      {862, &OnQuestMark},
      {607, &OnSoulLevelUp},
      {613, &OnSoulSlotList},
      {616, &OnSoulEquipBroadcast},
      {618, &OnSoulExpMessage},
      {736, &OnEventNoticeMessage},
      {710, &OnGiftRouletteResult},
      {595, &OnLookChangeResultMessage},
      {951, &RefreshBeautyShopPreview},
      {485, &OnCodeNotice},
      {541, &OnCountNotice},
      {436, &PetBGradeHandler},
      {691, &OnItemThrowState},
      {796, &OnPlayerLabelFlag},
      {797, &OnMessengerNotice},
      {957, &OnEventRankingList},
      {941, &OnAttendanceState},
      {852, &OnEventPointState},
  };
  // 548 counts as handled although nothing is done for it.
  if (id == 548) return true;
  // The first row with the id wins, so a second row for the same id would never run.
  for (const Route& r : kRoutes) {
    if (r.id != id) continue;
    r.handler(stage, record, size);
    return true;
  }
  return false;
}

}  // namespace vaelmoor
