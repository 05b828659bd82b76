// The party member lists: the compacted table, the list rows, the party window's height and
// the two option buttons with their notices.
#include "features/field_handlers/party_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../stage/stage_link_fixture.h"
#include "features/events/chaos_war_status.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/party_port.h"
#include "field/peer_slots.h"
#include "field/stage_messages_port.h"
#include "field/trade_port.h"
#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "resources/sprite.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "state/my_info_state.h"
#include "state/own_party.h"
#include "state/party_state.h"
#include "state/state_state.h"
#include "ui/events/leave_stage_port.h"
#include "ui/static/static_content_state.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// Builds member lists and option messages byte by byte, sends them through the installed handlers
// and checks where the values land. A list goes into the compacted member table, and from there
// into the list rows, the party window's records and its height. Message 157 also opens the party
// windows, while 158 refreshes the data without opening the member window. The table, the flags
// and the ports are globals, so the fixture resets them around each test, and the own character id
// must be set before a list is sent.
constexpr int32_t kOwn = 500;

// One 80-byte member entry written into a list at entry `slot`.
void PutMember(uint8_t* list, size_t slot, int32_t id, int16_t level, const char* name,
               std::array<uint8_t, 4> first = {10, 0, 0, 7}) {
  // Entries follow a 12-byte header, so slot 2 starts at 12 + 160 = 172. The name is copied
  // without a terminator and relies on zero bytes behind it.
  uint8_t* e = list + 12 + 80 * slot;
  PutLe32(e, static_cast<uint32_t>(id));
  PutLe16(e + 4, static_cast<uint16_t>(level));
  std::memcpy(e + 6, name, std::strlen(name));
  // The gauges carry the entry number: slot 2 gets 2000 to 2003. A test can thus tell which entry
  // a record came from after the gaps are closed.
  for (uint32_t g = 0; g < 4; ++g) PutLe32(e + 28 + 4 * g, 1000 * static_cast<uint32_t>(slot) + g);
  PutLe16(e + 44, 9);
  std::memcpy(e + 46, first.data(), 4);
  // The last byte is the slot too, so entry 5 reads back as 192.168.1.5.
  const uint8_t second[4] = {192, 168, 1, static_cast<uint8_t>(slot)};
  std::memcpy(e + 50, second, 4);
  std::memcpy(e + 54, "guild", 5);
}

class PartyTableTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetStateState();
    ResetFeaturesState();
    GetStaticContentState() = {};
    // The handlers tell the own entry from the others by this id, so it has to match kOwn.
    MyCharacterId = kOwn;
    InstallFeatures();
    CGUIDialog& letters = AddDialog(kMessengerDialogId);
    ASSERT_TRUE(
        letters.AddListControl(kMessengerPartyList, 0, 0, 300, 200, 4, nullptr, 0, 0, &rows_));
    AddDialog(kPartyMemberDialogId, false, 150, 10);
    CGUIDialog& options = AddDialog(kPartyOptionDialogId, false);
    // The loop counts on consecutive button ids, and the range must not exceed the six entries of
    // images_. Each button gets its own sprite, so a later pointer comparison shows whose image it
    // has taken over.
    for (uint32_t id = kPartyExpMenuButton; id <= kPartyLootFreeButton; ++id) {
      CGUIButton* button = nullptr;
      ASSERT_TRUE(options.AddButton(id, 0, 0, nullptr, 0, 0, &button));
      button->sprite = &images_[id - kPartyExpMenuButton];
    }
  }
  void TearDown() override {
    // The ports are global pointers; clearing them keeps the next test from reaching handlers
    // installed by this one.
    SetStageFrameDialogPort(nullptr);
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    SetTradePort(nullptr);
    SetPartyPort(nullptr);
    ResetFeaturesState();
    GetStaticContentState() = {};
    StageLinkTest::TearDown();
  }
  static FieldMsg157 List() {
    FieldMsg157 m;
    m.Init();
    return m;
  }
  static FieldMsg158 Refresh() {
    FieldMsg158 m;
    m.Init();
    return m;
  }
  // Image gives the sprite a button was set up with, ButtonImage the one it shows now. A menu
  // button that took over a choice's image makes the two differ.
  jSprite* Image(uint32_t id) { return &images_[id - kPartyExpMenuButton]; }
  jSprite* ButtonImage(uint32_t id) {
    return FindDialog(kPartyOptionDialogId)->GetButton(id)->sprite;
  }
  std::array<jSprite, 6> images_{};
  CGUIListControl* rows_ = nullptr;
  StringTableFixture texts_{{1050004, 1050005, 1050054, 1050055, 1010085, 1065199}};
};

TEST_F(PartyTableTest, MembersInEntriesZeroTwoAndFiveFillTheFirstThreeRecords) {
  FieldMsg158 m = Refresh();
  PutMember(m.data(), 0, kOwn, 30, "Me");
  // Entries 1, 3 and 4 stay empty, so entry 2 has to move up to record 1 and entry 5 to record 2.
  PutMember(m.data(), 2, 41, 25, "Ada");
  PutMember(m.data(), 5, 42, 12, "Bo");
  FeatureMessage(158, m.data(), FieldMsg158::kBytes);

  const auto& table = GetPartyState().PartyMemberTable;
  EXPECT_EQ(table[0].id, kOwn);
  EXPECT_EQ(table[1].id, 41);
  EXPECT_EQ(table[1].name, u"Ada");
  EXPECT_EQ(table[1].level, 25);
  // The values still begin with 2000 because they come from entry 2, although the record is number
  // 1.
  EXPECT_EQ(table[1].gauges, (std::array<uint32_t, 4>{2000, 2001, 2002, 2003}));
  EXPECT_EQ(table[1].firstAddress, "10.0.0.7");
  EXPECT_EQ(table[1].secondAddress, "192.168.1.2");
  EXPECT_EQ(table[2].id, 42);
  EXPECT_EQ(table[2].secondAddress, "192.168.1.5");
  for (size_t i = 3; i < 6; ++i) {
    EXPECT_EQ(table[i].id, -1) << i;
    // A record without a member gets the id -1 and a zero address in text form, not an empty
    // string.
    EXPECT_EQ(table[i].firstAddress, "0.0.0.0") << i;
  }
  EXPECT_EQ(table[0].firstAddress, "") << "the own record keeps its other fields";
  EXPECT_EQ(GetPartyState().PartyActive(), 1);
  EXPECT_EQ(GetPartyState().inParty, 1) << "message 81 sends the party gauges from now on";
  ASSERT_EQ(rows_->GetRowCount(), 3);
  EXPECT_EQ(rows_->GetRow(1)->cells[0], u"25");
  EXPECT_EQ(rows_->GetRow(1)->cells[1], u"Ada");
  EXPECT_EQ(rows_->GetRow(1)->cells[2], u"guild");
  // The height counts the other members, 48 for each: Ada and Bo give 2 * 48 = 96.
  EXPECT_EQ(FindDialog(kPartyMemberDialogId)->height, 96);
  EXPECT_FALSE(IsDialogVisible(kPartyMemberDialogId)) << "the refresh does not open the window";
}

TEST_F(PartyTableTest, ThePartysEndClearsBothPartyFlags) {
  auto m = Refresh();
  PutMember(m.data(), 0, kOwn, 30, "Me");
  PutMember(m.data(), 1, 41, 25, "Ada");
  FeatureMessage(158, m.data(), FieldMsg158::kBytes);
  // Asserted before the end, since the checks below would prove nothing if the party had never
  // started.
  ASSERT_EQ(GetPartyState().inParty, 1);
  OnPartyTableEnded(false);
  EXPECT_EQ(GetPartyState().PartyActive(), 0);
  EXPECT_EQ(GetPartyState().inParty, 0);
  EXPECT_EQ(GetPartyState().PartyMemberTable[1].id, -1);
}

// The war entry's busy flag is the party flag: the member list that names the own character
// makes the chaos war refuse with the red notice; after the party's end the click goes on to
// the entry-open test.
TEST_F(PartyTableTest, TheChaosWarEntryRefusesAPlayerInAParty) {
  ChaosWarStatus& war = GetChaosWarStatus();
  // The war runs but its entry is closed, so both clicks are turned down, each with its own text:
  // 1010085 as a notice for the party, 1065199 as a message box for the closed entry.
  war.SetState(1);
  war.entryOpen = 0;
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  auto m = Refresh();
  PutMember(m.data(), 0, kOwn, 30, "Me");
  PutMember(m.data(), 1, 41, 25, "Ada");
  FeatureMessage(158, m.data(), FieldMsg158::kBytes);
  // Both outputs are emptied so that the counts below come from the click alone.
  MainNoticeLines = CNoticeLines{};
  ClearRecentSystemMessages();
  war.OnIconClick();
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), StringText(1010085));
  EXPECT_TRUE(RecentSystemMessages().empty());

  OnPartyTableEnded(false);
  MainNoticeLines = CNoticeLines{};
  war.OnIconClick();
  EXPECT_EQ(MainNoticeLines.count, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1065199));
  // The war's fields are put back by hand because this test changed them directly.
  war.SetState(0);
  war.entryOpen = 1;
}

// The party window draws its rows from its six records: the list fills them with the table's
// ids, names and gauges; a record keeps its assigned item only while it names the same member.
TEST_F(PartyTableTest, ThePartyWindowsRecordsFollowTheTable) {
  auto& shown = GetPartyState().PartyMemberList;
  shown[1] = {};
  // Record 1 already names Ada's id with an item, record 2 names member 77. The list then puts 41
  // and 42 there, so one record keeps its member and the other changes hands.
  shown[1].characterId = 41;
  shown[1].itemSlot = 3;
  shown[1].itemPocket = 2;
  shown[2].characterId = 77;
  shown[2].itemSlot = 4;
  FieldMsg157 m = List();
  PutMember(m.data(), 0, kOwn, 30, "Me");
  PutMember(m.data(), 1, 41, 25, "Ada");
  // The name has exactly 20 characters. The record needs one place for the terminator, so the last
  // letter is cut and 19 remain.
  PutMember(m.data(), 4, 42, 12, "TwentyCharactersLong");
  FeatureMessage(157, m.data(), FieldMsg157::kBytes);

  EXPECT_EQ(shown[0].characterId, kOwn);
  EXPECT_EQ(shown[1].characterId, 41);
  EXPECT_EQ(std::u16string(shown[1].name.data()), u"Ada");
  // The four gauge words arrive in the order max HP, HP, max SP, SP; entry 1 therefore gives 1000,
  // 1001, 1002, 1003.
  EXPECT_EQ(shown[1].maxHp, 1000);
  EXPECT_EQ(shown[1].hp, 1001);
  EXPECT_EQ(shown[1].maxSp, 1002);
  EXPECT_EQ(shown[1].sp, 1003);
  EXPECT_EQ(shown[1].itemSlot, 3) << "the same member keeps the item assigned to it";
  EXPECT_EQ(shown[1].itemPocket, 2);
  EXPECT_EQ(shown[2].characterId, 42);
  EXPECT_EQ(shown[2].itemSlot, -1) << "another member's item does not pass to the newcomer";
  // The record's name ends within its 20 characters.
  EXPECT_EQ(std::u16string(shown[2].name.data()), u"TwentyCharactersLon");
  for (size_t i = 3; i < 6; ++i) EXPECT_EQ(shown[i].characterId, -1) << i;
}

TEST_F(PartyTableTest, AListOfTheOwnCharacterAloneGivesOneRowAndNoHeight) {
  FieldMsg157 m = List();
  // The own entry sits at position 3 but moves to record 0 when the gaps are closed, which makes
  // the own character the first of the list.
  PutMember(m.data(), 3, kOwn, 30, "Me");
  GetPartyState().PendingPartyPeer = 8;
  FeatureMessage(157, m.data(), FieldMsg157::kBytes);
  EXPECT_EQ(rows_->GetRowCount(), 1);
  // With no other member the height is 0, yet message 157 still makes the window visible. The list
  // control counts differently, as it has a row for the own character too.
  EXPECT_EQ(FindDialog(kPartyMemberDialogId)->height, 0);
  EXPECT_TRUE(IsDialogVisible(kPartyMemberDialogId));
  EXPECT_TRUE(IsDialogVisible(kPartyOptionDialogId));
  EXPECT_EQ(GetPartyState().PendingPartyPeer, -1) << "the own character leads the list";
}

TEST_F(PartyTableTest, AMemberWhoseRecordChangesTakesTheNextRecordsDisplayWords) {
  auto& table = GetPartyState().PartyMemberTable;
  // Record 0 names 41 and the message brings 42, so the record changes its member. The words 5 and
  // 6 are put in record 1 to show that they are taken from there.
  table[0].id = 41;
  table[1].displayWords = {5, 6};
  FieldMsg158 m = Refresh();
  PutMember(m.data(), 0, 42, 1, "Bo");
  OnPartyListRefresh(*stage_, m);
  EXPECT_EQ(table[0].displayWords, (std::array<int32_t, 2>{5, 6}));
}

TEST_F(PartyTableTest, AnOptionChangeShowsItsNoticeUnlessTheOpenWindowAlreadyShowsIt) {
  // Option A: 0 takes choice 50402's image, 1 choice 50403's.
  auto option_a = [&](uint32_t value) {
    std::array<uint8_t, 16> m{};
    WriteFieldMsgHeader(m.data(), 418, 16, 0);
    PutLe32(m.data() + 12, value);
    // Resetting the count here means Notices() reports only what this one call added.
    MainNoticeLines.count = 0;
    GetStageMessagesPort().OnStageMessage(418, m.data(), m.size());
  };
  // The first change has to do three things: swap the menu button's image, add the notice and open
  // the window. The repeated call then finds nothing to change and stays silent.
  option_a(1);
  EXPECT_EQ(ButtonImage(kPartyExpMenuButton), Image(kPartyExpMoreButton));
  EXPECT_EQ(Notices(), std::vector<int32_t>{1050004}) << "the window was closed";
  ASSERT_TRUE(IsDialogVisible(kPartyOptionDialogId));
  option_a(1);
  EXPECT_TRUE(Notices().empty()) << "open, and the image stayed";
  FindDialog(kPartyOptionDialogId)->SetVisible(0);
  option_a(1);
  EXPECT_EQ(Notices(), std::vector<int32_t>{1050004}) << "closed again";
  // The window is open here, so it is the changed image that brings the notice.
  option_a(0);
  EXPECT_EQ(ButtonImage(kPartyExpMenuButton), Image(kPartyExpShareButton));
  EXPECT_EQ(Notices(), std::vector<int32_t>{1050005});
  // An unknown value leaves the image and the notices alone, but the word at 492 still becomes 2,
  // so readers of that word must expect values outside 0 and 1.
  option_a(2);
  EXPECT_EQ(ButtonImage(kPartyExpMenuButton), Image(kPartyExpShareButton)) << "2 is no value";
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(GetPartyState().PartyListArea.U32(492), 2u) << "the word is stored all the same";
}

TEST_F(PartyTableTest, OptionBArrivesAsASignedByte) {
  std::array<uint8_t, 16> m{};
  WriteFieldMsgHeader(m.data(), 924, 16, 0);
  // Read as a signed byte, 0xFF is -1 and is widened to a 32-bit -1 at 496; an unsigned read would
  // store 255.
  m[12] = 0xFF;
  GetStageMessagesPort().OnStageMessage(924, m.data(), m.size());
  EXPECT_EQ(GetPartyState().PartyListArea.I32(496), -1);
  EXPECT_EQ(ButtonImage(kPartyLootMenuButton), Image(kPartyLootMenuButton)) << "-1 is no value";
  m[12] = 1;
  GetStageMessagesPort().OnStageMessage(924, m.data(), m.size());
  EXPECT_EQ(ButtonImage(kPartyLootMenuButton), Image(kPartyLootFreeButton));
  EXPECT_EQ(Notices(), std::vector<int32_t>{1050055});
}

TEST_F(PartyTableTest, TheRelayReadsTheTableThroughThePartyPort) {
  // The port number is set in the peer slot because the member entry does not supply it here. The
  // party port joins the two by the member's id, 41.
  PeerSlots()[41].address.port_network = 0x1234;
  FieldMsg158 m = Refresh();
  PutMember(m.data(), 0, kOwn, 30, "Me");
  PutMember(m.data(), 1, 41, 25, "Ada");
  OnPartyListRefresh(*stage_, m);
  EXPECT_TRUE(GetPartyPort().InParty());
  const auto members = GetPartyPort().PartyMembers();
  // The port returns all six records, empty ones included, so a caller has to skip those whose
  // index is -1.
  ASSERT_EQ(members.size(), 6u);
  EXPECT_EQ(members[1].index, 41);
  EXPECT_EQ(members[1].public_address, "10.0.0.7");
  EXPECT_EQ(members[1].local_address, "192.168.1.1");
  EXPECT_EQ(members[1].port_network, 0x1234);
  EXPECT_EQ(members[2].index, -1);
  ResetAllPeerSlots();
}

TEST_F(PartyTableTest, NothingChangesBeforeTheMapViewExists) {
  // The view is taken out for the one call and put back before the checks, so that the fixture
  // finds it again at teardown.
  auto view = std::move(g_pProject->mapView);
  FieldMsg158 m = Refresh();
  PutMember(m.data(), 0, 41, 25, "Ada");
  OnPartyListRefresh(*stage_, m);
  g_pProject->mapView = std::move(view);
  EXPECT_EQ(GetPartyState().PartyMemberTable[0].id, -1);
  EXPECT_EQ(rows_->GetRowCount(), 0);
}

}  // namespace
}  // namespace vaelmoor::test
