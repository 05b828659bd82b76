// The friend list (3601) that the messenger hands to the installed dialog layer: its count, its
// order by the sort tab, and the rows of the friend page and the small friend panel.
#include "ui/events/friend_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "dialog_build_fixture.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "net/messenger_port.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

struct Friend {
  const char* name;
  uint32_t value;
  uint32_t guild;
  int8_t channel;
  uint8_t job;
  uint8_t state;
};

class FriendListTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
    InstallUi();
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
    // Guild 7 is "Oak" in the messenger's directory.
    uint8_t* record = GetMessengerServer().Records().guildDirectory.data();
    PutLe32(record, 7);
    std::memcpy(record + 4, "Oak", 3);
  }
  void TearDown() override {
    SetMessengerPort(nullptr);
    ClientCodePage = saved_code_page_;
    GetMessengerServer().Records().ClearData();
    GameDialogBuildTest::TearDown();
  }
  static std::vector<uint8_t> List(const std::vector<Friend>& friends) {
    std::vector<uint8_t> m(8 + 50 * 36, 0);
    PutLe16(m.data(), 3601);
    PutLe32(m.data() + 4, static_cast<uint32_t>(friends.size()));
    for (size_t k = 0; k < friends.size(); ++k) {
      uint8_t* e = m.data() + 8 + 36 * k;
      std::memcpy(e, friends[k].name, std::strlen(friends[k].name));
      PutLe32(e + 20, friends[k].value);
      PutLe32(e + 24, friends[k].guild);
      e[28] = static_cast<uint8_t>(friends[k].channel);
      e[29] = friends[k].job;
      e[33] = friends[k].state;
    }
    return m;
  }
  static void Send(const std::vector<uint8_t>& m) {
    GetMessengerPort().Dispatch(3601, m.data(), static_cast<int32_t>(m.size()));
  }
  static CGUIListControl& Page() {
    return *FindDialog(kMessengerDialogId)->GetListControl(kMessengerFriendList);
  }
  static CGUIListControl& Panel() {
    return *FindDialog(kMinimapFriendListDialogId)->GetListControl(kMinimapFriendList);
  }
  static std::vector<std::u16string> Column(const CGUIListControl& list, size_t column) {
    std::vector<std::u16string> cells;
    for (int32_t r = 0; r < list.GetRowCount(); ++r)
      cells.push_back(list.GetRow(r)->cells.at(column));
    return cells;
  }
  uint32_t saved_code_page_ = 0;
  test::StringTableFixture strings_{
      {}, {{1150096, "on"}, {1150097, "off"}, {1150031, "away"}, {1021101, "idle"}}};
};

TEST_F(FriendListTest, TheChannelViewListsTheFriendsByValueWithTheirGuildsAndChannels) {
  ASSERT_NE(FindDialog(kMessengerDialogId), nullptr);
  ASSERT_NE(FindDialog(kMinimapFriendListDialogId), nullptr);
  // The third entry has no job class: it ends the count but is still listed, unsorted.
  Send(List({{"Al", 5, 7, 0, 3, 0}, {"Bo", 2, 0xFFFFFFFFu, -1, 3, 0}, {"Cy", 1, 9, 2, 0, 0}}));
  EXPECT_EQ(GetMessengerWindowState().FriendCount, 2);
  EXPECT_EQ(Column(Page(), 1), (std::vector<std::u16string>{u"Bo", u"Al", u"Cy"}));
  EXPECT_EQ(Column(Page(), 0), (std::vector<std::u16string>{u"2", u"5", u"1"}));
  EXPECT_EQ(Column(Page(), 2), (std::vector<std::u16string>{u"", u"Oak", u""}))
      << "no guild, a guild of the directory, a guild it does not hold";
  EXPECT_EQ(Column(Page(), 3), (std::vector<std::u16string>{u"off", u"1", u"3"}));
  EXPECT_EQ(Page().GetRow(0)->colour, 0xFF969696u) << "an offline friend is grey";
  EXPECT_EQ(Page().GetRow(1)->colour, 0xFFFFFFFFu);
  EXPECT_EQ(Column(Panel(), 0), (std::vector<std::u16string>{u"Bo", u"Al", u"Cy"}));
  EXPECT_EQ(Column(Panel(), 1), (std::vector<std::u16string>{u"away", u"on", u"on"}));
  EXPECT_EQ(GetMessengerWindowState().FriendRowChannel[0], -1);
  EXPECT_EQ(GetMessengerWindowState().FriendRowGuildId[1], 7u);

  // A second list replaces the rows.
  Send(List({{"Di", 0, 7, 4, 3, 0}}));
  EXPECT_EQ(Column(Page(), 1), std::vector<std::u16string>{u"Di"});
  EXPECT_EQ(Column(Page(), 0), std::vector<std::u16string>{u""}) << "a value of 0 shows nothing";
}

TEST_F(FriendListTest, TheSortTabAndOrderAndTheJobViewChangeTheRows) {
  MessengerWindowState& s = GetMessengerWindowState();
  const std::vector<uint8_t> friends =
      List({{"Al", 5, 7, 0, 3, 0}, {"Cy", 9, 0xFFFFFFFFu, 1, 3, 1}, {"Bo", 2, 8, -1, 3, 2}});
  s.FriendListSortIndex = 1;  // by name, descending
  s.FriendListSortRepeat = 1;
  Send(friends);
  EXPECT_EQ(Column(Page(), 1), (std::vector<std::u16string>{u"Cy", u"Bo", u"Al"}));
  // By guild, ascending: a guild the directory lacks (empty), then "Oak", then no guild.
  s.FriendListSortIndex = 2;
  s.FriendListSortRepeat = 0;
  Send(friends);
  EXPECT_EQ(Column(Page(), 1), (std::vector<std::u16string>{u"Bo", u"Al", u"Cy"}));
  // By state, ascending puts the highest state first; the job view shows the state texts and
  // leaves the panel's second column empty.
  s.FriendListSortIndex = 5;
  s.FriendListView = 2;
  Send(friends);
  EXPECT_EQ(Column(Page(), 1), (std::vector<std::u16string>{u"Bo", u"Cy", u"Al"}));
  EXPECT_EQ(Column(Page(), 3).back(), u"idle");
  EXPECT_EQ(Column(Panel(), 1), (std::vector<std::u16string>{u"", u"", u""}));
}

}  // namespace
}  // namespace vaelmoor
