#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

// What the messenger's server notices and chat lines hand to the stage and the features: the
// fade-in caption, the message box's auto answer, field text messages, the two name lists a
// notice may quote, the chat window's lines, the chat room and the letter bell.
// Main thread.
// Implemented by: stage/
class MessengerStagePort {
 public:
  virtual ~MessengerStagePort() = default;
  virtual void ShowFadeInCaption(const std::u16string& text) = 0;
  // Any of the stage's four pending-window flags is set.
  virtual bool PendingWindowOpen() = 0;
  virtual void SetMessageBoxAutoAnswer(int32_t frames) = 0;
  // A text for the stage routine that shows field text messages (type 481, sub-kind 2).
  virtual void ShowFieldTextMessage(const std::u16string& text) = 0;
  virtual std::u16string MonsterDictionaryName(uint32_t id) = 0;
  virtual std::u16string NamedEntryText(int32_t index) = 0;
  // One line of the chat window of a chat kind (3 guild, 4 alliance, 5 master).
  virtual void AddChatLine(int32_t kind, const std::u16string& text) = 0;
  // The single invitation pending when the server opens a chat room, and its sending.
  virtual int32_t SingleInvitationFlag() = 0;
  virtual void InvitePendingChatTarget() = 0;
  // The states an invitation is checked against.
  virtual bool BattleMatchActive() = 0;
  virtual bool InvitationsAllowed() = 0;  // the invitation option of the options data
  virtual bool Theme77Map() = 0;
  // The special-mode object exists and is active: friend requests are refused.
  virtual bool SpecialModeActive() = 0;
  // The two interface flags of the stage that, with the three auction dialogs shown, hold back
  // the friend question.
  virtual bool FriendQuestionFlagsSet() = 0;
  // The stage's map theme and its guild-war display phase (2 while a guild war runs).
  virtual int32_t CurrentTheme() = 0;
  virtual int32_t GuildWarPhase() = 0;
  // The parcel slots of a letter box (0 or 1; 40 slots): emptied, and a slot's used flag.
  virtual void ClearParcelSlots(uint8_t box) = 0;
  virtual bool ParcelSlotUsed(uint8_t box, int32_t slot) = 0;
  // Restarts the letter bell's flight; nothing without the bell object.
  virtual void StartLetterBell() = 0;
  // The chat room's two stage flags: inRoom (the GUI sets it, the room's end clears it) and
  // newMessage (every room message sets it to inRoom).
  virtual uint8_t ChatRoomInRoom() = 0;
  virtual void SetChatRoomInRoom(uint8_t value) = 0;
  virtual void SetChatRoomNewMessage(uint8_t value) = 0;
  // The item the messenger window's trade request named, and that item's two names.
  virtual int32_t WindowRequestItemId() = 0;
  virtual std::u16string ItemNameById(int32_t id) = 0;
  virtual std::u16string ItemNameById2(int32_t id) = 0;
  // The castle war: the castle record's value that picks the castle-war music, the state
  // message's kind (4-6 change the first castle-war display, with its time and result) and the
  // current map's music started again.
  virtual void SetCastleWarStageValue(int32_t value) = 0;
  virtual void ShowCastleWarState(int32_t kind, int8_t minutes, int8_t seconds, int32_t result) = 0;
  virtual void RestartMapMusic() = 0;
  // The own guild's values on the local player, and the player's report (message 38) to the
  // other players through the relay; false without a local player (nothing sent).
  virtual bool ReportOwnGuild(int32_t guildId, int32_t allianceCode) = 0;
  // The local player lost its guild: guild id, second guild value and alliance code -1, the ten
  // guild words 0 and its guild mark deleted; nothing reported.
  virtual void ClearOwnGuild() = 0;
  // The guild record's value (3113's u32 at 4) on the local player; nothing without one.
  virtual void SetOwnSecondGuildValue(int32_t value) = 0;
  // The local player's guild-mark key ("%02d_%s" of the mark's file number and the guild name);
  // nothing without one.
  virtual void SetOwnGuildMarkKey(std::u16string_view key) = 0;
  virtual int32_t CurrentStage() = 0;
};

// Installed until the owner installs its own: nothing shown, no pending window, empty names,
// invitations declined, no bell, no room flags, no window item, nameless items, no castle
// war display and no local player to report.
class NullMessengerStagePort final : public MessengerStagePort {
 public:
  void ShowFadeInCaption(const std::u16string&) override {}
  bool PendingWindowOpen() override { return false; }
  void SetMessageBoxAutoAnswer(int32_t) override {}
  void ShowFieldTextMessage(const std::u16string&) override {}
  std::u16string MonsterDictionaryName(uint32_t) override { return {}; }
  std::u16string NamedEntryText(int32_t) override { return {}; }
  void AddChatLine(int32_t, const std::u16string&) override {}
  int32_t SingleInvitationFlag() override { return 0; }
  void InvitePendingChatTarget() override {}
  bool BattleMatchActive() override { return false; }
  bool InvitationsAllowed() override { return false; }
  bool Theme77Map() override { return false; }
  bool SpecialModeActive() override { return false; }
  bool FriendQuestionFlagsSet() override { return false; }
  int32_t CurrentTheme() override { return 0; }
  int32_t GuildWarPhase() override { return 0; }
  void ClearParcelSlots(uint8_t) override {}
  bool ParcelSlotUsed(uint8_t, int32_t) override { return false; }
  void StartLetterBell() override {}
  uint8_t ChatRoomInRoom() override { return 0; }
  void SetChatRoomInRoom(uint8_t) override {}
  void SetChatRoomNewMessage(uint8_t) override {}
  int32_t WindowRequestItemId() override { return 0; }
  std::u16string ItemNameById(int32_t) override { return {}; }
  std::u16string ItemNameById2(int32_t) override { return {}; }
  void SetCastleWarStageValue(int32_t) override {}
  void ShowCastleWarState(int32_t, int8_t, int8_t, int32_t) override {}
  void RestartMapMusic() override {}
  bool ReportOwnGuild(int32_t, int32_t) override { return false; }
  void ClearOwnGuild() override {}
  void SetOwnSecondGuildValue(int32_t) override {}
  void SetOwnGuildMarkKey(std::u16string_view) override {}
  int32_t CurrentStage() override { return 0; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMessengerStagePort(MessengerStagePort* port);
MessengerStagePort& GetMessengerStagePort();

}  // namespace vaelmoor
