// The chat slash commands: channel switches, the whisper partner, party, messenger and chat-room
// requests, the map search, the system line and the escape from a stuck place.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "field/field_chat_message.h"
#include "field/field_msg_builders.h"
#include "field/field_state.h"
#include "gamedata/shared_records.h"
#include "gamedata/word_filter.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/guild_war_port.h"
#include "net/messenger_name_request.h"
#include "net/messenger_request_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "platform/wide_text.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/party_state.h"
#include "state/slash_stage_port.h"
#include "state/state_sends.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr size_t kWordChars = 200;
constexpr size_t kTitleBytes = 63;
constexpr size_t kSystemLineBytes = 199;
constexpr size_t kWhisperTargetChars = 39;
constexpr int32_t kPartnerWidth = 76;
constexpr size_t kPartnerChars = 19;

// Command words come from the string table and are compared without regard to case.
bool Is(std::u16string_view word, int32_t text) {
  return WcsICmp(word, StringText(text)) == 0;
}

void NoticeBox(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// Empty when there is no project or no own player, so callers can compare with it without a null
// check.
std::u16string OwnPlayerName() {
  const jObject_MyPlayer* me = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  return me != nullptr ? std::u16string(me->name.view()) : std::u16string();
}

// The text in the client code page, cut on a whole character to `bytes`, copied to `at`.
void PutNarrow(uint8_t* at, std::u16string_view text, size_t bytes) {
  const std::string narrow = WideToMultiByte(ServiceCodePage(), text);
  const std::string_view cut = CutToByteLimit(ServiceCodePage(), narrow, bytes);
  std::memcpy(at, cut.data(), cut.size());
}

template <uint16_t Id>
std::array<uint8_t, 22> NameMessage(std::u16string_view name) {
  return NewNameRequest<Id>(ServiceCodePage(), name);
}

// Box `only` of the chat filter dialog checked, the other four cleared; false when it is missing.
bool CheckOnly(uint32_t only) {
  // The wanted box is looked up before the others are touched, so a missing box leaves the present
  // choice as it was.
  CGUIDialog* filters = FindDialog(kChatFilterBarDialogId);
  if (filters == nullptr || filters->GetCheckBox(only) == nullptr) return false;
  for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterAllianceBox; ++id)
    if (CGUICheckBox* box = filters->GetCheckBox(id))
      box->SetCheckedInternal(id == only ? 1 : 0, 0);
  return true;
}

void ShowChatList(bool shown) {
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  if (CGUIControl* list = chat != nullptr ? chat->GetControl(kChatList, kGuiListBox) : nullptr)
    list->visible = shown ? 1 : 0;
}

void SetPartner(const char16_t* text) {
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  if (CGUIStatic* partner = chat != nullptr ? chat->GetStatic(kChatTargetCaption) : nullptr)
    partner->SetTextNoResize(text);
}

// A channel switch of the filter boxes: the channel, its box alone, the chat list and no partner.
void SwitchChannel(uint8_t channel, uint32_t box, bool listShown) {
  // Stopping here keeps the send channel in step with the boxes: if the box cannot be checked, the
  // channel, list and partner do not change either.
  if (!CheckOnly(box)) return;
  GetSlashStagePort().SetChatSendChannel(channel);
  ShowChatList(listShown);
  SetPartner(u"");
}

// A dialog that does not exist counts as hidden, so callers need no check of their own.
bool IsHidden(uint32_t dialogId) {
  const CGUIDialog* dialog = FindDialog(dialogId);
  return dialog == nullptr || dialog->visible == 0;
}

CGUIButton* ChatRoomButton() {
  CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  return minimap != nullptr ? minimap->GetButton(kMinimapChatRoomButton) : nullptr;
}

// The chat-room command: the list page, or a new room with a title, a limit and a password.
void ChatRoomCommand(const std::u16string& title, const std::u16string& limit,
                     const std::u16string& password) {
  CGUIButton* roomButton = ChatRoomButton();
  // The list page or a new room is offered only while both chat-room dialogs are hidden and the
  // minimap's room button is not showing. If the button is visible, the title, limit and password
  // are ignored and the command acts as a click on it.
  if (IsHidden(kCreateChatRoomDialogId) && IsHidden(kChatRoomDialogId) &&
      (roomButton == nullptr || roomButton->visible == 0)) {
    if (title.empty()) {
      GetSlashStagePort().OpenChatRoomListPage();
    } else {
      // The title is tested before the message is built, so a filtered word costs only a notice
      // and nothing is sent.
      if (ContainsFilteredWord(title.c_str()) != 0) {
        NoticeBox(1030041);
        return;
      }
      MessengerMsg3204 m;
      MessengerMsg3204::Init(m);
      // No limit means 4, and larger numbers are cut to 10: "6" stays 6, "25" becomes 10.
      m.kind = limit.empty() ? 4 : std::min(WToI(limit), 10);
      const std::string key = WideToMultiByte(ServiceCodePage(), password);
      // The copy is bounded by the size of the field, so a longer password is cut to it.
      std::memcpy(m.number, key.data(), std::min(key.size(), sizeof(m.number)));
      PutNarrow(reinterpret_cast<uint8_t*>(m.text), title, kTitleBytes);
      SendStateMessengerMessage<3204>(m.bytes());
    }
  }
  // The button was found through the minimap dialog, so a button that is not null means the dialog
  // below exists.
  if (roomButton != nullptr && roomButton->visible != 0)
    FindDialog(kMinimapDialogId)->SendEvent(kGuiEventClicked, 1, roomButton);
}

// Sends the leave message and then clears the member list, the party flag and the war party
// windows at once, without waiting for an answer.
void LeaveParty() {
  const auto m = BuildFieldMsg159();
  SendStateMessage(m.data(), FieldMsg159::kSize);
  for (ChatEntry& entry : MemberList.members) entry.Init();
  GetPartyState().SetInParty(0);
  GetGuildWarPort().CloseWarPartyWindows();
}

// The whisper partner shown left of the input box: the first line of the name that fits.
std::u16string PartnerLine(const std::u16string& name) {
  // Without a renderer the width cannot be measured, so the name is cut by character count alone.
  // With one, the wrapped line is cut to 19 characters as well.
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr) return name.substr(0, kPartnerChars);
  std::u16string line;
  renderer->NextWrappedLine(name, line, kPartnerWidth, 0, 1.0f, false);
  return line.substr(0, kPartnerChars);
}

// Makes the name the whisper partner and sends the text if there is one. With a name alone the
// command only sets up the chat window for later lines. The stored target is cut to 39 characters,
// while the message builder gets the full name.
void Whisper(const std::u16string& name, const std::u16string& text) {
  if (name.empty()) return;
  if (CheckOnly(kChatFilterWhisperBox)) GetSlashStagePort().SetChatSendChannel(3);
  GetSlashStagePort().SetWhisperTarget(name.substr(0, kWhisperTargetChars));
  SetPartner(PartnerLine(name).c_str());
  if (text.empty()) return;
  std::array<uint8_t, 222> m{};
  BuildWhisperMsg3632(m, name, text);
  SendStateMessengerMessage<3632>(m);
}

void SystemLine(const std::u16string& line) {
  const std::string narrow = WideToMultiByte(ServiceCodePage(), line);
  // The line was already limited in characters; this second limit is in bytes and can cut a line
  // of multi-byte characters further.
  const auto m =
      NewFieldChatMessage(6, {}, CutToByteLimit(ServiceCodePage(), narrow, kSystemLineBytes));
  SendStateMessage(m.data(), static_cast<int32_t>(m.size()));
}

// The line after its first two words: each word and the one blank after it are dropped.
std::u16string Remainder(std::u16string_view line, std::u16string_view first,
                         std::u16string_view second) {
  // Characters are gathered until they equal one of the two words, then dropped, and skipping
  // lasts up to the next blank. For "/w Bob hi there" with the words "/w" and "Bob", "/w" and
  // "Bob" go in turn and "hi there" is left, its inner blank kept.
  std::u16string rest;
  bool skip = false;
  for (char16_t c : line) {
    if (!skip)
      rest += c;
    else if (c == u' ')
      skip = false;
    if (WcsICmp(rest, first) == 0) {
      rest.clear();
      skip = true;
    }
    if (WcsICmp(rest, second) == 0) {
      rest.clear();
      skip = true;
    }
  }
  return rest.substr(0, kWordChars - 1);
}

// True for theme 103 with stages 1 to 3 or 11 to 15; stage 5 is not included. The command handler
// uses it to refuse every command that is neither an escape word nor a help word, not just
// whispers.
bool IsWhisperOfMonsterMap(int32_t theme, int32_t stage) {
  return theme == 103 && ((stage >= 1 && stage <= 3) || (stage >= 11 && stage <= 15));
}

bool IsEscapeWord(std::u16string_view word) {
  if (Is(word, 1015901)) return true;
  // These are compared exactly, unlike the word from the string table, which is why the Latin ones
  // appear in both lower and upper case.
  for (std::u16string_view literal : {u"/\u314C\u314A", u"/xc", u"/XC", u"/xkfcnf", u"/XKFCNF"})
    if (word == literal) return true;
  return false;
}

}  // namespace

// Splits a chat line into a command and its arguments and runs the matching action. The order
// matters: blocked maps come first, then the escape words, then the refusal on certain stages, and
// only then the commands themselves. Most branches do not return, so the line goes on through the
// later comparisons.
void MyInfoState::ProcessSlashCommand(std::u16string_view line) {
  // Text after an embedded null is dropped before the words are split, and the rest is held to 199
  // characters.
  const size_t end = line.find(u'\0');
  if (end != std::u16string_view::npos) line = line.substr(0, end);
  line = line.substr(0, kSystemLineBytes);
  SceneEventStatePort& events = GetSceneEventStatePort();
  MapLocationPort& map = GetMapLocationPort();
  // While the gt event's state is 1 no slash line is taken either.
  if (events.PvpLeagueOnBattleMap() || events.IsGtEventMap() ||
      GetEventMapPort().GtEventState() == 1 || map.CurrentTheme() == 102)
    return;
  std::vector<std::u16string> words = ScanWords(line, 2, kWordChars);
  // Padding to four words lets the code index words[0] to words[3] even for a line with a single
  // word; absent arguments are empty strings.
  words.resize(4);
  SlashStagePort& stage = GetSlashStagePort();
  // Tested ahead of the stage refusal below, so the escape still works on those stages. The line
  // is used up even when HasTailValue keeps the escape from starting.
  if (IsEscapeWord(words[0])) {
    if (!HasTailValue()) {
      stage.BeginEscape();
      ToggleRidePet(1);
    }
    return;
  }
  // The chat-room command needs title, limit and password as separate words. Other commands get
  // everything after the second word as one text, so a whisper keeps its blanks.
  if (Is(words[0], 1015903)) {
    words = ScanWords(line, 4, kWordChars);
    words.resize(4);
  } else {
    words[2] = Remainder(line, words[0], words[1]);
  }
  const std::u16string& command = words[0];
  const std::u16string& name = words[1];
  // The help words take the first branch, so they are answered even on the stages where other
  // commands get the red notice.
  if (Is(command, 1015918) || Is(command, 1015919)) {
    stage.ShowSlashHelp();
  } else if (IsWhisperOfMonsterMap(map.CurrentTheme(), map.CurrentStage())) {
    MainNoticeLines.AddLine(StringText(1010141), 255, 0, 0, 1600);
    return;
  }
  const std::u16string own = OwnPlayerName();
  if (Is(command, 1015904)) {
    if (name == own) return NoticeBox(1044040);
    SendStateMessengerMessage<3602>(NameMessage<3602>(name));
  }
  if (Is(command, 1015922)) {
    // The request needs a nonzero profileByte3; this is tested before the name is compared with
    // the own one.
    if (Character().profileByte3 == 0) return NoticeBox(1050953);
    if (name == own) return NoticeBox(1010148);
    GetMessengerServer().lastMasterRequestName = name;
    SendStateMessengerMessage<3919>(NameMessage<3919>(name));
  }
  if (Is(command, 1015905)) {
    if (events.PvpLeagueOnBattleMap() || events.IsGtEventMap()) return;
    if (name == own) return NoticeBox(1050044);
    const FieldMsg155 m = BuildFieldMsg155(kInviteByName, name);
    SendStateMessage(m.data(), static_cast<int32_t>(FieldMsg155::kSize));
  }
  if (Is(command, 1015906)) {
    if (events.PvpLeagueOnBattleMap() || events.IsGtEventMap()) return;
    LeaveParty();
  }
  // Party, guild and alliance hide the chat list; channel 0 below shows it again.
  if (Is(command, 1015907)) SwitchChannel(2, kChatFilterPartyBox, false);
  if (Is(command, 1015908)) SwitchChannel(1, kChatFilterGuildBox, false);
  if (Is(command, 1015909)) SwitchChannel(4, kChatFilterAllianceBox, false);
  // This word is recognised but has no action; the line simply ends here.
  if (Is(command, 1015921)) return;
  if (Is(command, 1015910)) SwitchChannel(0, kChatFilterFirstBox, true);
  // Sends on channel 0 like the command above, but checks every filter box instead of one. The
  // first box is looked up beforehand, so nothing changes when the filter dialog is missing.
  if (Is(command, 1015911)) {
    CGUIDialog* filters = FindDialog(kChatFilterBarDialogId);
    if (filters != nullptr && filters->GetCheckBox(kChatFilterFirstBox) != nullptr) {
      stage.SetChatSendChannel(0);
      for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterAllianceBox; ++id)
        if (CGUICheckBox* box = filters->GetCheckBox(id)) box->SetCheckedInternal(1, 0);
      ShowChatList(true);
      SetPartner(u"");
    }
  }
  if (Is(command, 1015903)) ChatRoomCommand(name, words[2], words[3]);
  if (Is(command, 1015912) || Is(command, 1015913)) Whisper(name, words[2]);
  if (Is(command, 1015914)) {
    stage.ToggleMapSearchWindow(name);
    CGUIDialog* search = FindDialog(kNpcSearchDialogId);
    // A click on the OK button is sent right after the window is toggled, so the player need not
    // press it.
    if (CGUIButton* button = search != nullptr ? search->GetButton(kNpcSearchOkButton) : nullptr)
      search->SendEvent(kGuiEventClicked, 1, button);
  }
  if (Is(command, 1015915)) {
    // The whole line is sent, command word included, and only if the second word has fewer than 20
    // characters.
    if (name.size() < 20) SystemLine(std::u16string(line));
    return;
  }
}

}  // namespace vaelmoor
