/*
 * Answers stage queries from public fields and stores commands in vectors, counters or last-value
 * fields, so a test sets the fields, runs the notice code and then reads what arrived. Queries and
 * commands are mostly independent; the chat room's in-room byte is the exception, being both
 * written and read through the port. Nothing empties the vectors or zeroes the counters, so they
 * build up over the object's life.
 */
#pragma once

// Records what the messenger's notices hand to the stage; answers the names the test sets.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messenger_stage_port.h"

namespace vaelmoor::test {

// Unlike a fake that registers in its constructor, this class contains no registration of its own;
// constructing it and making it the active port are separate steps for the test.
class MessengerStagePortFake final : public MessengerStagePort {
 public:
  void ShowFadeInCaption(const std::u16string& text) override { captions.push_back(text); }
  bool PendingWindowOpen() override { return pendingWindow; }
  // Keeps the last value alone, so an earlier setting is lost once a second call comes.
  void SetMessageBoxAutoAnswer(int32_t frames) override { autoAnswer = frames; }
  void ShowFieldTextMessage(const std::u16string& text) override { fieldTexts.push_back(text); }
  std::u16string MonsterDictionaryName(uint32_t) override { return monsterName; }
  // The index is recorded but does not select the text: every index gets the same namedText.
  std::u16string NamedEntryText(int32_t index) override {
    namedIndexes.push_back(index);
    return namedText;
  }
  void AddChatLine(int32_t kind, const std::u16string& text) override {
    chatLines.push_back({kind, text});
  }
  int32_t SingleInvitationFlag() override { return singleInvitation; }
  void InvitePendingChatTarget() override { ++pendingInvites; }
  bool BattleMatchActive() override { return battleMatch; }
  bool InvitationsAllowed() override { return invitationsAllowed; }
  bool Theme77Map() override { return theme77; }
  bool SpecialModeActive() override { return specialMode; }
  bool FriendQuestionFlagsSet() override { return friendQuestionFlags; }
  int32_t CurrentTheme() override { return theme; }
  int32_t GuildWarPhase() override { return warPhase; }
  int32_t theme = 0;
  int32_t warPhase = 0;
  // Records the clear only: the tests set the slots as the parcel answers would after it.
  void ClearParcelSlots(uint8_t box) override { clearedBoxes.push_back(box); }
  // The slot is recorded before the range check, so out-of-range questions show up in usedAsked
  // too, though the box does not. With box 1 and slot 40 the list gains 40 and the answer is
  // false, because the test order keeps parcelSlots from being indexed outside its 2 by 40 cells.
  bool ParcelSlotUsed(uint8_t box, int32_t slot) override {
    usedAsked.push_back(slot);
    return box < 2 && slot >= 0 && slot < 40 && parcelSlots[box][slot];
  }
  void StartLetterBell() override { ++bellStarts; }
  uint8_t ChatRoomInRoom() override { return inRoom; }
  // Writes the field that ChatRoomInRoom reads, so code under test sees its own change on the next
  // query.
  void SetChatRoomInRoom(uint8_t value) override { inRoom = value; }
  void SetChatRoomNewMessage(uint8_t value) override { newMessage = value; }
  uint8_t inRoom = 0;
  uint8_t newMessage = 0;
  int32_t WindowRequestItemId() override { return windowItem; }
  // One item is known at a time. As windowItem starts at 0, id 0 matches until a test changes it
  // and gets itemName, which is empty by default.
  std::u16string ItemNameById(int32_t id) override {
    return id == windowItem ? itemName : std::u16string();
  }
  std::u16string ItemNameById2(int32_t id) override {
    return id == windowItem ? itemName2 : std::u16string();
  }
  int32_t windowItem = 0;
  std::u16string itemName;
  std::u16string itemName2;

  struct ChatLine {
    int32_t kind;
    std::u16string text;
    // Member-wise equality lets a test compare a recorded line, or the whole vector, with expected
    // values.
    bool operator==(const ChatLine&) const = default;
  };
  std::vector<ChatLine> chatLines;
  int32_t singleInvitation = 0;
  int pendingInvites = 0;
  bool battleMatch = false;
  bool invitationsAllowed = true;
  bool theme77 = false;
  int bellStarts = 0;
  std::array<std::array<bool, 40>, 2> parcelSlots{};
  std::vector<uint8_t> clearedBoxes;
  std::vector<int32_t> usedAsked;
  bool specialMode = false;
  bool friendQuestionFlags = false;
  std::vector<std::u16string> captions;
  bool pendingWindow = false;
  int32_t autoAnswer = 0;
  std::vector<std::u16string> fieldTexts;
  std::u16string monsterName;
  std::u16string namedText;
  std::vector<int32_t> namedIndexes;
  void SetCastleWarStageValue(int32_t value) override { castleStageValues.push_back(value); }
  // Stored in parameter order, with the two int8_t values widened to int32_t; minutes 5 and
  // seconds 30 become elements 1 and 2.
  void ShowCastleWarState(int32_t kind, int8_t minutes, int8_t seconds, int32_t result) override {
    castleStates.push_back({kind, minutes, seconds, result});
  }
  void RestartMapMusic() override { ++musicRestarts; }
  // The report is recorded even when hasLocalPlayer makes the answer false.
  bool ReportOwnGuild(int32_t guildId, int32_t allianceCode) override {
    guildReports.push_back({guildId, allianceCode});
    return hasLocalPlayer;
  }
  std::vector<std::array<int32_t, 2>> guildReports;
  void ClearOwnGuild() override { ++ownGuildClears; }
  void SetOwnSecondGuildValue(int32_t value) override { secondGuildValues.push_back(value); }
  std::vector<int32_t> secondGuildValues;
  // Builds an owned string from the view, since the viewed characters may be gone by the time the
  // test reads the list.
  void SetOwnGuildMarkKey(std::u16string_view key) override { guildMarkKeys.emplace_back(key); }
  std::vector<std::u16string> guildMarkKeys;
  int32_t CurrentStage() override { return stage; }
  int ownGuildClears = 0;
  int32_t stage = 0;
  bool hasLocalPlayer = true;
  std::vector<int32_t> castleStageValues;
  std::vector<std::array<int32_t, 4>> castleStates;
  int musicRestarts = 0;
};

}  // namespace vaelmoor::test
