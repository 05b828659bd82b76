// The messenger window's party page: the leader's question about a member, the request by name
// that answers it, and the request by member id.
#include "ui/events/messenger_party_controls.h"
#include "state/party_state.h"
#include "state/state_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/field_state.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "gui/system_message.h"
#include "messenger_case_fixture.h"
#include "state/my_info_state.h"
#include "state/own_party.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

class MessengerPartyControlsTest : public test::MessengerCaseTest {
 protected:
  void SetUp() override {
    ResetStateState();
    test::MessengerCaseTest::SetUp();
    saved_id_ = MyCharacterId;
    MyCharacterId = 40;
    GetPartyState().inParty = 1;
    SetRecord(0, 40, u"Me");
    SetRecord(1, 41, u"Bo");
    SetRecord(2, 42, u"BO");
  }
  void TearDown() override {
    MyCharacterId = saved_id_;
    test::MessengerCaseTest::TearDown();
  }
  static void SetRecord(size_t k, int32_t id, const std::u16string& name) {
    PartyMemberRecord& r = GetPartyState().PartyMemberList[k];
    r.characterId = id;
    r.name.fill(0);
    name.copy(r.name.data(), name.size());
  }
  static CGUIListControl& Members() { return *Window().GetListControl(kMessengerPartyList); }
  // A party page row: its number, then the member's name.
  static void AddMemberRow(const std::u16string& name) {
    Members().AddRow(u"1", 0xFFFFFFFFu, 0, 0);
    Members().SetCellText(Members().GetRowCount() - 1, 1, name);
  }
  static std::string NameAt(const std::vector<uint8_t>& m, size_t offset) {
    return std::string(reinterpret_cast<const char*>(m.data() + offset));
  }

  int32_t saved_id_ = 0;
  test::MapLocationPortFake map_;
  test::StringTableFixture strings_{{1050047, 1050029, 1050026}, {{1050002, "ask %s?"}}};
};

TEST_F(MessengerPartyControlsTest, AMemberWhoDoesNotLeadIsRefusedWithEachButtonsOwnLine) {
  MyCharacterId = 41;
  ClickIn(Window(), kMessengerPartyMemberButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1050047");
  ClickIn(Window(), kMessengerPartyMemberByIdButton);
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1050029"), 255, 0, 0, 1600));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MessengerPartyControlsTest, TheLeadersQuestionNamesTheSelectedMemberAndItsReplySendsIt) {
  ClickIn(Window(), kMessengerPartyMemberButton);  // nothing selected
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1050026");
  AddMemberRow(u"Bo");
  Members().SelectRow(0);
  ClickIn(Window(), kMessengerPartyMemberButton);
  const auto boxes = RecentSystemMessages();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, u"ask Bo?");
  EXPECT_EQ(boxes.back().kind, 29512);

  OnPartyMemberByNameReply();  // the answer of 29512, whose case is the message box's
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 513);
  // The header counts 32 bytes, four zero bytes follow the name; the name in the code page.
  ASSERT_EQ(sent[0].size(), 36u);
  EXPECT_EQ(GetLe16(sent[0].data() + 4), 32u);
  EXPECT_EQ(NameAt(sent[0], 12), "Bo");
}

TEST_F(MessengerPartyControlsTest, ANameOfTwoRecordsAsksByTheIdOfEach) {
  AddMemberRow(u"bo");
  Members().SelectRow(0);
  ClickIn(Window(), kMessengerPartyMemberByIdButton);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 160);
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 41u);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 42u);

  // On the battle maps both buttons do nothing.
  map_.theme = 105;
  map_.stage = 12;
  ClearRecentSystemMessages();
  ClickIn(Window(), kMessengerPartyMemberByIdButton);
  ClickIn(Window(), kMessengerPartyMemberButton);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(RecentSystemMessages().empty());
}

}  // namespace
}  // namespace vaelmoor
