// A right click on a bag item of pockets 1, 2, 4 and 5: the unlock questions of a locked item
// and the pocket actions that read the map and the pet state.
#include "ui/inventory/bag_right_click.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/field_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_database.h"
#include "gui/captions_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/system_message.h"
#include "stage/stage_state.h"
#include "state/state_inventory.h"
#include "support/auto_hunt_port_fake.h"
#include "support/event_features_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/inventory/inventory_test_support.h"

namespace vaelmoor {
namespace {

class BagRightClickTest : public test::InventoryLinkTest {
 protected:
  void SetUp() override {
    InventoryLinkTest::SetUp();
    SetInventoryPort(&inventory_);
    SetAutoHuntPort(&hunt_);  // the device reset put the null port back
    ClearRecentSystemMessages();
    MainNoticeLines.count = 0;
  }
  void TearDown() override {
    PetMode = 0;
    GuildWarState = 0;
    SetInventoryPort(nullptr);
    GetItemDatabase() = ItemDatabase{};
    InventoryLinkTest::TearDown();
  }
  SystemMessageRecord LastMessage() const {
    return RecentSystemMessages().empty() ? SystemMessageRecord{} : RecentSystemMessages().back();
  }
  std::u16string LastNotice() const {
    const int32_t n = MainNoticeLines.count;
    return n == 0 ? u"" : MainNoticeLines.texts[n - 1];
  }
  StateInventory inventory_;
  test::AutoHuntPortFake hunt_;
  test::MapLocationPortFake map_;
  test::EventMapPortFake events_;
};

// A locked item asks the question its pocket and its neighbours call for, and keeps the cell
// asked about; a locked ticket with a usable one beside it is refused, and a group item is
// asked as a group item only while another unlocked one of its group is in the pocket.
TEST_F(BagRightClickTest, ALockedItemAsksTheQuestionOfItsPocketAndGroup) {
  test::StringTableFixture texts({1073013, 1073122, 1074050});
  struct Case {
    const char* what;
    int32_t pocket;
    int32_t cell;
    int32_t id;
    bool ticketShown;
    int32_t groupCell;  // another pocket-2 cell holding an unlocked group item; -1 none
    int32_t kind;
    const char16_t* text;
  };
  const Case cases[] = {
      {"a ticket beside a usable one", 4, 3, 8950613, true, -1, kPlainNoticeKind, u"T1073122"},
      {"the only ticket", 4, 3, 8950613, false, -1, 37525, u"T1073013"},
      {"a group item beside an unlocked one", 2, 5, 8699005, false, 9, 37791, u"T1074050"},
      {"a lone group item", 2, 5, 8699005, false, -1, 37525, u"T1073013"},
      {"a group item whose only match is itself", 2, 5, 8699005, false, 5, 37525, u"T1073013"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state_->Pockets() = {};
    ShowTab(c.pocket);
    if (c.groupCell >= 0) Put(2, c.groupCell, 8699100);
    Put(c.pocket, c.cell, c.id);
    Cell(c.pocket, c.cell).Locked = 1;
    hunt_.ticketShown = c.ticketShown;
    ClearRecentSystemMessages();
    EXPECT_FALSE(Press(c.cell, WM_RBUTTONDOWN));
    EXPECT_EQ(LastMessage().kind, c.kind);
    EXPECT_EQ(LastMessage().text, c.text);
    EXPECT_EQ(LockedItemTarget, (std::array<int32_t, 2>{c.pocket, c.cell}));
  }
  EXPECT_TRUE(Sent().empty());
}

// The group item's yes unlocks the asked cell like the plain unlock question's.
TEST_F(BagRightClickTest, TheGroupItemsYesUnlocksTheAskedCell) {
  test::StringTableFixture texts({1074050});
  ShowTab(2);
  Put(2, 1, 8699100);
  Put(2, 7, 8699005);
  Cell(2, 7).Locked = 1;
  Press(7, WM_RBUTTONDOWN);
  ASSERT_EQ(LastMessage().kind, 37791);
  ASSERT_TRUE(RunMessageBoxAnswer(37030));
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint16_t>{311}));
}

// A pocket-2 scroll is refused on a Chaos War map while the war runs there, and asked about
// elsewhere.
TEST_F(BagRightClickTest, APocketTwoScrollIsRefusedWhereTheChaosWarRuns) {
  test::StringTableFixture texts({1065197, 1034016});
  ShowTab(2);
  Put(2, 4, 6800010);
  map_.theme = 10;
  map_.stage = 43;
  events_.chaos_war = 1;
  Press(4, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1065197");
  EXPECT_TRUE(RecentSystemMessages().empty());
  events_.chaos_war = 0;
  Press(4, WM_RBUTTONDOWN);
  EXPECT_EQ(LastMessage().kind, 37758);
  EXPECT_EQ(bag_->gameValues[0], 4) << "the asked cell";
}

// While the pet is held in its locked mode, the pet summon item and the pet combine items are
// refused with their own texts and nothing is sent.
TEST_F(BagRightClickTest, ThePetsLockedModeRefusesThePetItems) {
  test::StringTableFixture texts({1020054, 1113100});
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(14, 7810511, u"Pet Draught").Field(5, 1u), 14);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  PetRecord pet;
  pet.id = 9210011;
  ASSERT_TRUE(GetItemDatabase().pets.Append(pet));
  Cell(0, 10).itemId = pet.id;
  ShowTab(5);
  Put(5, 0, 7830011);
  Put(5, 1, 7810511);
  map_.theme = 1;
  PetMode = 1;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastMessage().text, u"T1020054");
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1113100");
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The remote service ticket opens its window, silently not while the own guild is at war or a
// fishing or mining result is under way.
TEST_F(BagRightClickTest, TheRemoteServiceTicketWaitsOutTheOwnGuildsWar) {
  CGUIDialog& service = Dialog(kRemoteNpcServiceDialogId, 0, 0, 50, 50);
  service.visible = 0;
  ShowTab(4);
  Put(4, 2, 8950605);
  map_.theme = 1;
  GuildWarState = 2;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(service.visible, 0);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(MainNoticeLines.count, 0);
  GuildWarState = 0;
  GetStageState().FishingStateB = 1;  // a mining result under way
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(service.visible, 0);
  GetStageState().FishingStateB = 0;
  GuildWarState = 1;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(service.visible, 1);
  GuildWarState = 0;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// With the item-process window open the lock question waits, but a pocket-4 item's action still
// runs; once the window is closed the lock asks first.
TEST_F(BagRightClickTest, APocketFourActionRunsWithTheItemProcessWindowOpen) {
  test::StringTableFixture texts({1040007, 1073013, 1113086});
  CGUIDialog& service = Dialog(kRemoteNpcServiceDialogId, 0, 0, 50, 50);
  service.visible = 0;
  CGUIDialog& process = Dialog(kCaptionsDialogId, 400, 0, 50, 50);
  process.visible = 1;
  map_.theme = 1;
  ShowTab(4);
  Put(4, 2, 8950605);
  Cell(4, 2).Locked = 1;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(service.visible, 1) << "the remote service opens, no unlock question";
  EXPECT_NE(LastMessage().text, u"T1073013");

  service.visible = 0;
  process.visible = 0;
  ClearRecentSystemMessages();
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(service.visible, 0);
  EXPECT_EQ(LastMessage().text, u"T1073013") << "closed, the lock asks first";
}

// During a battle match the pet items do nothing at all: no sound, no question, nothing sent.
TEST_F(BagRightClickTest, APetItemDoesNothingDuringABattleMatch) {
  test::StringTableFixture texts({1113086});
  test::EventFeaturesPortFake events;
  ShowTab(5);
  Put(5, 3, 7850010);
  map_.theme = 1;
  events.battle_match_active = true;
  Press(3, WM_RBUTTONDOWN);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(SoundIds().empty());
  events.battle_match_active = false;
  Press(3, WM_RBUTTONDOWN);
  EXPECT_EQ(LastMessage().kind, 18522);
  EXPECT_EQ(SoundIds(), (std::vector<int32_t>{402}));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
