/*
 * Checks the guild war part of MyInfoState: the modes of SetWarState, the name lists kept inside
 * the raw bytes of message 304, and the war chat commands. The fixture fills the messenger's guild
 * directory, from which SetWarState takes the names of both sides by guild id. Sent messages are
 * collected in sent_, and calls to the windows are recorded by the port fake. A chat command is
 * matched against words of the string table and becomes a messenger request.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gamedata/shared_records.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_party.h"
#include "state/own_war.h"
#include "state/party_state.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "support/guild_war_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

class WarStateTest : public ::testing::Test {
 protected:
  WarStateTest() {
    ResetGuiState();
    ResetStateState();
    state_->OnStageEnter();
    // Set after the stage entry, so sent_ holds only what the test itself causes.
    SetStateSendLog(&sent_);
    // The war's sides are the messenger's guild records: the own guild 3 and guild 7.
    MyGuildInfo.guildId = 3;
    DirectoryUser(0, 3, "Heath");
    DirectoryUser(1, 7, "Fenmoor");
  }
  void TearDown() override {
    // The log points at sent_, a member of the fixture, so it is detached before that vector is
    // destroyed.
    SetStateSendLog(nullptr);
    ResetGameDataState();
    ResetGuiState();
    ResetNetState();
    GetMessengerServer().Records().ClearData();
  }

  static void DirectoryUser(size_t slot, uint32_t id, const char* name) {
    uint8_t* record = GetMessengerServer().Records().guildDirectory.data() +
                      slot * MessengerRecords::kDirectoryEntrySize;
    PutLe32(record, id);
    // An entry starts with a 4-byte id followed by the name. Zeroing 40 bytes first ends a shorter
    // name with a NUL, so the name must stay below 40 bytes.
    std::memset(record + 4, 0, 40);
    std::memcpy(record + 4, name, std::strlen(name));
  }

  // Puts a name into list 1 or 2 of the stored message 304.
  void ListName(int list, int index, const char* name) {
    // List 1 starts at offset 24 and holds 60 names of 20 bytes, so list 2 starts at 24 + 1200 =
    // 1224. Index 1 of list 1 is at 44. A name above 20 bytes would run into the next entry.
    uint8_t* at = state_->War().msg304.data() + (list == 1 ? 24 : 1224) + 20 * index;
    std::memset(at, 0, 20);
    std::memcpy(at, name, std::strlen(name));
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  test::GuildWarPortFake windows_;
};

TEST_F(WarStateTest, StartingAWarSendsMessage159ClearsThePartyAndNamesTheOtherSide) {
  test::StringTableFixture strings({}, {{1061003, "War with %s!"}});
  MyInfoState& s = *state_;
  // A member and the party flag are planted first, so that their clearing can be seen.
  MemberList.members[2].id = 55;
  GetPartyState().inParty = 1;
  s.SetWarState(1, -5, 7);
  EXPECT_EQ(s.War().warState, 1u);
  // The -5 passed in is stored as 0.
  EXPECT_EQ(s.War().warValue, 0);
  EXPECT_EQ(s.War().warOtherId, 7);
  EXPECT_EQ(std::u16string(s.War().warOwnName), u"Heath");
  EXPECT_EQ(std::u16string(s.War().warOtherName), u"Fenmoor");
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].size(), 12u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 2), 159);
  EXPECT_NE(MemberList.members[2].id, 55);
  EXPECT_EQ(GetPartyState().inParty, 0);
  EXPECT_EQ(windows_.party_closed, 1);
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"War with Fenmoor!");
}

TEST_F(WarStateTest, ModesTwoAndThreeFeedTheGuildWarWindowAndModeTwoKeepsTheMode) {
  MyInfoState& s = *state_;
  s.SetWarState(3, 4, 7);
  EXPECT_EQ(s.War().warState, 3u);
  s.SetWarState(2, 9, 7);
  // Mode 2 takes over the new value 9 but leaves the stored mode at 3.
  EXPECT_EQ(s.War().warState, 3u);
  EXPECT_EQ(s.War().warValue, 9);
  EXPECT_EQ(windows_.pair_own, u"Heath");
  EXPECT_EQ(windows_.pair_other, u"Fenmoor");
  ASSERT_EQ(windows_.entries.size(), 2u);
  EXPECT_EQ(windows_.entries[0].kind, 1);
  EXPECT_EQ(windows_.entries[1].kind, 0);
  EXPECT_EQ(MainNoticeLines.count, 0);
  // Unlike mode 1, modes 2 and 3 neither post a notice nor send message 159.
  EXPECT_TRUE(sent_.empty());
  s.SetWarState(5, 0, 0);  // above 4: ignored
  EXPECT_EQ(s.War().warState, 3u);
}

TEST_F(WarStateTest, WarListsAnswerOnlyWhileEnabledWithExactCaseAndCountedNames) {
  MyInfoState& s = *state_;
  ListName(1, 0, "Alder");
  ListName(1, 1, "Birch");
  ListName(2, 0, "Cedar");
  // Offset 16 counts the names of list 1, offset 20 those of list 2, and offset 12 switches both
  // lists on.
  s.War().msg304.SetU32(16, 2);
  s.War().msg304.SetU32(20, 1);
  EXPECT_FALSE(s.IsNameInWarList(u"Alder"));  // not enabled
  s.War().msg304.SetU32(12, 1);
  EXPECT_TRUE(s.IsNameInWarList(u"Alder"));
  EXPECT_TRUE(s.IsNameInWarList(u"Birch"));
  EXPECT_TRUE(s.IsNameInWarList(u"Cedar"));
  EXPECT_FALSE(s.IsNameInWarList(u"alder"));
  s.War().msg304.SetU32(16, 1);
  EXPECT_FALSE(s.IsNameInWarList(u"Birch"));  // beyond the count
  // A count above 60 reads the 60 names of its list only, never the next list's bytes.
  s.War().msg304.SetU32(16, 1000);
  // With list 2 counted as empty, Cedar at offset 1224 could match only if list 1 were read past
  // its 60th name.
  s.War().msg304.SetU32(20, 0);
  EXPECT_TRUE(s.IsNameInWarList(u"Birch"));
  EXPECT_FALSE(s.IsNameInWarList(u"Cedar"));
  // A 20-byte name without a NUL ends at its field.
  ListName(1, 59, "Twentycharactername");
  // Replaces the 19 letters just written with 20, leaving no room for a NUL. Entry 59 covers
  // offsets 1204 to 1223 and Cedar follows directly, so a read that ran on would give a longer
  // name and no match.
  std::memcpy(s.War().msg304.data() + 24 + 20 * 59, "TwentyCharacterNameX", 20);
  EXPECT_TRUE(s.IsNameInWarList(u"TwentyCharacterNameX"));
  // Mode 4 ends the war: mode 0, lists and names cleared.
  s.SetWarState(1, 0, 7);
  s.War().msg304.SetU32(12, 1);
  s.SetWarState(4, 0, 7);
  EXPECT_EQ(s.War().warState, 0u);
  EXPECT_EQ(s.War().msg304.U32(12), 0u);
  EXPECT_EQ(s.War().msg304.U32(16), 0u);
  EXPECT_EQ(s.War().msg304.U8(24), 0);
  EXPECT_EQ(s.War().warOtherName[0], u'\0');
  // Clearing must spare the start of the message, where its number sits at offset 2.
  EXPECT_EQ(GetLe16(s.War().msg304.data() + 2), 304);  // the header stays
}

TEST_F(WarStateTest, ChatCommandsSendTheirMessengerRequests) {
  test::StringTableFixture strings({}, {{1015916, "/war"}, {1015917, "/truce"}, {1015920, "/end"}});
  MyInfoState& s = *state_;
  // Command words match regardless of case, while the names in the war lists do not.
  s.ProcessWarCommand(u"/WAR Fenmoor");
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].size(), 22u);
  // A messenger request has its number in the first two bytes, unlike message 159 with its number
  // at offset 2. The 22 bytes are this number and a 20-byte name.
  EXPECT_EQ(GetLe16(sent_[0].data()), 3206);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent_[0].data() + 2)), "Fenmoor");
  // 3220 only while stage byte A is 1.
  s.ProcessWarCommand(u"/truce Fenmoor");
  EXPECT_EQ(sent_.size(), 1u);
  s.Display().stageByteA = 1;
  s.ProcessWarCommand(u"/truce Fenmoor");
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(GetLe16(sent_[1].data()), 3220);
  s.ProcessWarCommand(u"/end");
  ASSERT_EQ(sent_.size(), 3u);
  EXPECT_EQ(sent_[2].size(), 2u);
  EXPECT_EQ(GetLe16(sent_[2].data()), 3208);
  EXPECT_EQ(windows_.messenger_closed, 1);
  // A long argument keeps 19 bytes and the NUL; other words and blank lines send nothing.
  s.ProcessWarCommand(u"/war ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  ASSERT_EQ(sent_.size(), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent_[3].data() + 2)), "ABCDEFGHIJKLMNOPQRS");
  // The name field covers bytes 2 to 21, so this is its last byte.
  EXPECT_EQ(sent_[3][21], 0);
  // The whole word has to match; a comparison of the first letters would take this for the war
  // command.
  s.ProcessWarCommand(u"/wars Fenmoor");
  s.ProcessWarCommand(u"   ");
  EXPECT_EQ(sent_.size(), 4u);
}

}  // namespace
}  // namespace vaelmoor
