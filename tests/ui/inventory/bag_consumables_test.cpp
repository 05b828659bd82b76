// A right click on a pocket-3 item: the plain use (111), the weapon loads (109), the map gates,
// the fireworks shown around, and the level gates of the kind-25 boxes.
#include "ui/inventory/bag_consumables.h"
#include "state/party_state.h"
#include "state/state_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/gui_text_checks.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_box_contents.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gui/auction_ids.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/guild_window_ids.h"
#include "gui/hud_bar_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/item_reset_ids.h"
#include "gui/item_work_ids.h"
#include "gui/notice_lines.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/text_check_port.h"
#include "gui/wedding_ids.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "platform/crt_random.h"
#include "platform/socket_udp.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "stage/four_choice_dialog.h"
#include "stage/gui_handlers_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "state/own_character.h"
#include "state/own_pets.h"
#include "state/own_trade.h"
#include "state/state_inventory.h"
#include "support/cash_shop_port_fake.h"
#include "support/character_list_port_fake.h"
#include "support/couple_window_port_fake.h"
#include "support/dialog_rules_port_fake.h"
#include "support/event_features_port_fake.h"
#include "support/event_games_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/field_own_state_port_fake.h"
#include "support/gamble_system_port_fake.h"
#include "support/gate_player_port_fake.h"
#include "support/gui_block_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/monster_dictionary_port_fake.h"
#include "support/pet_mode_rules_port_fake.h"
#include "support/realm_war_port_fake.h"
#include "support/ride_map_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/world_map_port_fake.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/auction_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/events/shout_send_handlers.h"
#include "ui/events/small_window_answers_case.h"
#include "ui/gui_handlers_adapter.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/inventory_test_support.h"
#include "ui/inventory/item_receiving_dialogs.h"
#include "ui/static/static_content_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using Bytes = std::vector<uint8_t>;

// Clicks items in the bag and checks what comes of it: a message in Sent(), a box, a notice line
// or an opened window. A test usually loads item records, puts an item in a cell, sets the map and
// the character, presses the cell and then reads LastBox(), LastNotice() and Sent(). Much of the
// state behind this is global, such as the item database and g_pMyStage, so the fixture resets the
// common part and each test puts back what else it changed.
class BagConsumablesTest : public test::InventoryLinkTest {
 protected:
  void SetUp() override {
    InventoryLinkTest::SetUp();
    ResetStateState();
    ResetGameDataState();
    ResetStageState();
    // Pocket 3 is the tab shown by default. Tests on pockets 4 and 5 switch the tab themselves
    // before they press a cell.
    ShowTab(3);
    // Boxes and notices collect in shared lists. Without this, LastBox() or LastNotice() could
    // report a text from an earlier test.
    ClearRecentSystemMessages();
    MainNoticeLines.count = 0;
  }
  void TearDown() override {
    ResetStageState();
    ResetGameDataState();
    InventoryLinkTest::TearDown();
  }
  // Section-6 records: (id, kind, sub-kind or level requirement).
  static void Items(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> items) {
    // The records that a test needs at one time go into one call, since the next load drops them.
    test::ItemFileWriter file;
    for (const auto& [id, kind, sub] : items)
      file.Add(test::ItemRecordWriter(6, id)
                   .Field(4, static_cast<uint32_t>(kind))
                   .Field(5, static_cast<uint32_t>(sub)),
               6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  // Says where the player stands. Tests write theme and stage to move the player between open and
  // closed maps.
  test::MapLocationPortFake map_;
  // Gives the newest box's text, or an empty string when there is none. Boxes stay listed until
  // they are cleared, so a test that expects silence has to clear them before the press.
  std::u16string LastBox() const {
    return RecentSystemMessages().empty() ? u"" : RecentSystemMessages().back().text;
  }
  // Lines fill up from index 0, so the newest is at count - 1, and setting count to 0 is enough to
  // forget them.
  std::u16string LastNotice() const {
    const int32_t n = MainNoticeLines.count;
    return n == 0 ? u"" : MainNoticeLines.texts[n - 1];
  }
};

// A locked 8849037 asks its own unlock only on an account of 12 characters or more, and like
// every locked item the private shop's window refuses it first.
TEST_F(BagConsumablesTest, ALockedCharacterCountItemAsksByTheAccountsCharacters) {
  test::StringTableFixture texts({1074411, 1073013, 1040007});
  test::CharacterListPortFake characters;
  Put(3, 4, 8849037);
  Cell(3, 4).Locked = 1;
  struct Case {
    int32_t count;
    bool shop;
    std::u16string box;
  };
  // The counts 11 and 12 lie on the two sides of the limit. The shop row stands last because the
  // dialog made for it stays open from then on.
  const Case cases[] = {
      {12, false, u"T1074411"}, {11, false, u"T1073013"}, {12, true, u"T1040007"}};
  for (const Case& c : cases) {
    characters.count = c.count;
    if (c.shop) Dialog(kPersonalShopDialogId, 0, 0, 10, 10);
    ClearRecentSystemMessages();
    EXPECT_FALSE(Press(4, WM_RBUTTONDOWN));
    EXPECT_EQ(LastBox(), c.box) << c.count << (c.shop ? " with the shop" : "");
  }
  EXPECT_TRUE(sent_.sent.empty());
}

TEST_F(BagConsumablesTest, APotionIsUsedFromItsCell) {
  Put(3, 0, 8800011, 5);
  EXPECT_FALSE(Press(0, WM_RBUTTONDOWN));
  // Sent() takes what has gone out since it was last asked, so a later check in the same test
  // counts new messages only.
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint16_t>{111}));
  // Bytes 12 and 13 carry the pocket and the cell. The other tests on message 111 check the same
  // pair.
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 0);
  EXPECT_EQ(sent[0].size(), 16u);
}

TEST_F(BagConsumablesTest, AWeaponLoadNeedsItsWeaponAndAnotherCellThanTheOneInUse) {
  Put(3, 2, 8880011, 30);
  state_->Pockets().equipment[0].itemId = 18040000;  // the second band of the first row
  // With -1 no cell counts as the one in use, so cell 2 may be loaded.
  state_->Pockets().ammoSlot = -1;
  Press(2, WM_RBUTTONDOWN);
  auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint16_t>{109}));
  EXPECT_EQ(Bytes(sent[0].begin() + 12, sent[0].end()), (Bytes{3, 2, 0, 0}));
  state_->Pockets().ammoSlot = 2;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_TRUE(Sent().empty()) << "the cell in use is not loaded again";
  // The cell in use is taken back to -1 so that the weapon is the one thing left that can refuse
  // the press.
  state_->Pockets().ammoSlot = -1;
  state_->Pockets().equipment[0].itemId = 8010001;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_TRUE(Sent().empty()) << "another weapon: the band test ends it";
}

TEST_F(BagConsumablesTest, MapGatesAndFlagsRefuseWithTheirTexts) {
  test::StringTableFixture texts({1010194, 1010195, 1073103, 1050033});
  Put(3, 0, 8800011, 5);
  Put(3, 1, 8849034);
  Put(3, 2, 8874015);
  StageState& stage = GetStageState();
  // Each closed map has its own text: theme 102 with stage 60 gives 1010194, theme 100 with stage
  // 42 gives 1010195. Both come as notice lines and not as boxes.
  map_.theme = 102;
  map_.stage = 60;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1010194");
  map_.theme = 100;
  map_.stage = 42;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1010195");
  // On an open map the other two items are still refused, each with its own box. Once Msg980State
  // and the party flag are set below, the same two presses both send 111.
  map_.theme = 1;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1073103");
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1050033");
  EXPECT_TRUE(Sent().empty());
  stage.Msg980State = 2;
  GetPartyState().PartyActive() = 1;
  Press(1, WM_RBUTTONDOWN);
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{111, 111}));
}

// The effect goes out on the draws that hit: after srand(1) the draws are 41, 18467 and 6334,
// so only the third use of 8890204 (an even draw) shows it, to the peers and then to the relay
// with the own id as the serial.
TEST_F(BagConsumablesTest, FireworksShowTheirEffectOnlyOnAHittingDraw) {
  // A local socket plays the relay. It binds to port 0, so the system picks a free port, and that
  // port is handed to the client before the client opens its own socket.
  const SocketHandle relay = UdpCreate();
  ASSERT_TRUE(UdpBind(relay, ParseInetAddr("127.0.0.1"), 0));
  SelectUdpEvents(relay, 0, 0);
  UdpRelayPort = SocketBoundPort(relay);
  MyCharacterId = 77;
  ASSERT_EQ(GetUdpClient().OpenSocket(), 1);
  map_.theme = 1;
  Bytes hello(16);
  GetUdpClient().SetRelay(hello.data());
  Put(3, 4, 8890204, 3);
  // The seed comes right before the presses. Another draw in between would shift which of the
  // three uses hits.
  CrtSrand(1);
  for (int i = 0; i < 3; ++i) Press(4, WM_RBUTTONDOWN);
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{111, 111, 111}));
  std::vector<Bytes> datagrams;
  Bytes buffer(2048);
  // Datagrams take their own time to arrive, so the socket is polled every 5 ms for 200 ms. The
  // loop does not stop at the first hit, so a second effect sent by one of the missing draws would
  // be counted too.
  for (int waited = 0; waited < 200; waited += 5) {
    Ipv4SocketAddress from;
    int32_t n;
    // Other traffic from the client is passed over. The length is tested before the type, as a
    // short datagram would leave bytes of an earlier one in the buffer.
    while ((n = UdpRecvFrom(relay, buffer.data(), 2048, from)) >= 0)
      if (n >= 12 && GetLe16(buffer.data() + 2) == 727)
        datagrams.emplace_back(buffer.begin(), buffer.begin() + n);
    SleepMs(5);
  }
  GetUdpClient().CloseSocket();
  UdpClose(relay);
  ASSERT_EQ(datagrams.size(), 1u);
  const Bytes& m = datagrams[0];
  ASSERT_EQ(m.size(), 36u);
  EXPECT_EQ(GetLe16(m.data() + 2), 727);
  EXPECT_EQ(GetLe32(m.data() + 8), 77u) << "the serial carries the own id";
  EXPECT_EQ(GetLe32(m.data() + 12), 77u);
  EXPECT_EQ(GetLe16(m.data() + 16), 5);
  EXPECT_EQ(GetLe32(m.data() + 20), 200u);
  EXPECT_EQ(m[32], 1) << "the layout's last byte";
}

TEST_F(BagConsumablesTest, BoxesOfKind25AskOnlyFromTheirLevel) {
  // The second list gives real wording where a number is put into the text: "from level %d" with
  // 80 reads "from level 80". The ids of the first list read as T and the id.
  test::StringTableFixture texts({1074100, 1073007, 1022010, 1022040},
                                 {{1140372, "from level %d"}});
  // The third number is the level of the box: 30 for 8843801 and 15 for 8843950. 8846417 has 0
  // there and still waits for level 80, so its limit does not come from this field.
  Items({{8846417, 25, 0}, {8843801, 25, 30}, {8843950, 25, 15}});
  Put(3, 0, 8846417);
  Put(3, 1, 8843801);
  Put(3, 2, 8843950);
  state_->Character().level = 79;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"from level 80");
  state_->Character().level = 80;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1074100");
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 0) << "the question keeps the cell";
  state_->Character().level = 20;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1022040") << "the soul box waits for level 30";
  state_->Character().level = 10;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1022010");
  // Level 15 is exactly the level in the record, and it is let in: the refusal is for levels below
  // it.
  state_->Character().level = 15;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1073007");
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 2);
  EXPECT_TRUE(Sent().empty());
}

// A seated player or a fighter of the battle match is refused before the box asks.
TEST_F(BagConsumablesTest, BoxesOfKind25WaitWhileThePlayerIsSeatedOrInABattleMatch) {
  test::StringTableFixture texts({1030058, 1073007}, {});
  Items({{8843950, 25, 15}});
  Put(3, 2, 8843950);
  state_->Character().level = 15;
  // The sprite and the motions are declared before the project, so they outlive the project that
  // is handed their addresses.
  jSprite body;
  jMotionSet motions;
  jProject project;
  jObject_MyPlayer* player = project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(player, nullptr);
  auto stage = std::make_unique<MyStage>();
  stage->LocalPlayer = player;
  g_pMyStage = stage.get();
  // Lambdas without captures turn into plain function pointers, so the player whose state they set
  // is passed in as an argument.
  struct Case {
    const char* what;
    void (*set)(jObject_MyPlayer&);
  };
  for (const Case& c :
       {Case{"seated", [](jObject_MyPlayer& p) { p.m_omokSeatB = 1; }},
        Case{"in a battle match", [](jObject_MyPlayer& p) { p.m_combat.duelFlag = 1; }}}) {
    SCOPED_TRACE(c.what);
    MainNoticeLines.count = 0;
    c.set(*player);
    Press(2, WM_RBUTTONDOWN);
    EXPECT_EQ(LastNotice(), u"T1030058");
    EXPECT_NE(LastBox(), u"T1073007");
    // Both states are taken back in each round, with -1 as the value for no seat. The press after
    // the loop then shows that the box asks once nothing bars it.
    player->m_omokSeatB = -1;
    player->m_combat.duelFlag = 0;
  }
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1073007");
  // The stage belongs to this test, so the global pointer is cleared before the stage is
  // destroyed.
  g_pMyStage = nullptr;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The kind-25 boxes that ask question 37616: its yes uses the very cell asked about.
TEST_F(BagConsumablesTest, TheBoxQuestionsYesUsesTheAskedCell) {
  test::StringTableFixture texts({1074100}, {});
  StateInventory inventory;  // the yes needs room in the bag
  SetInventoryPort(&inventory);
  state_->Character().level = 120;
  const int32_t items[] = {8846601, 8846071, 8846401, 8846417};
  Items({{8846601, 25, 0}, {8846071, 25, 0}, {8846401, 25, 0}, {8846417, 25, 0}});
  for (size_t k = 0; k < std::size(items); ++k) {
    // Each item gets a cell of its own, 3 to 6. A yes that used the cell of an earlier question
    // would show up in byte 13.
    const int32_t cell = static_cast<int32_t>(k) + 3;
    Put(3, cell, items[k]);
    ClearRecentSystemMessages();
    Press(cell, WM_RBUTTONDOWN);
    ASSERT_EQ(LastBox(), u"T1074100") << items[k];
    EXPECT_TRUE(Sent().empty()) << "nothing before the yes";
    // 37068 is the reply that goes with question 37616. Running it stands for a click on the box's
    // yes.
    ASSERT_TRUE(RunMessageBoxAnswer(37068)) << items[k];
    const auto sent = Sent();
    ASSERT_EQ(Types(sent), (std::vector<uint16_t>{111})) << items[k];
    EXPECT_EQ(sent[0][12], 3);
    EXPECT_EQ(sent[0][13], cell) << items[k];
  }
  SetInventoryPort(nullptr);
}

TEST_F(BagConsumablesTest, AnItemUsedWhereThePlayerStandsWaitsForItsCoolDown) {
  test::StringTableFixture texts({1073029});
  Items({{8841501, 17, 5}});
  Put(3, 0, 8841501, 3);
  // Two presses give one message 112: the first use starts the cool-down, and the second is held
  // back with a notice.
  Press(0, WM_RBUTTONDOWN);
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{112}));
  EXPECT_EQ(LastNotice(), u"T1073029");
  // Setting the cool-down to 0 stands in for the time running out. The item stays in its cell, so
  // the next press can send 112 again.
  GetStageState().ItemUseCooldown = 0;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{112})) << "once it has run out";
}

TEST_F(BagConsumablesTest, KindTwentySixAsksOnlyOutsideTheClosedMaps) {
  test::StringTableFixture texts({1074394, 1073027});
  Items({{8841601, 26, 0}});
  Put(3, 6, 8841601);
  // Theme 102 with stage 50 is closed, and its refusal is a notice line, so the list of boxes has
  // to stay empty. Changing the stage to 0 is enough to open the way to the question.
  map_.theme = 102;
  map_.stage = 50;
  Press(6, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1074394");
  EXPECT_TRUE(RecentSystemMessages().empty());
  map_.stage = 0;
  Press(6, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1073027");
  // The box keeps the cell it asks about in its first game value.
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 6);
}

TEST_F(BagConsumablesTest, KindFiftyNineRefusesLevel194EvenWithEnoughCharge) {
  test::StringTableFixture texts({1073134, 1073137});
  Items({{8849051, 59, 100}});
  Put(3, 1, 8849051);
  // The record asks for 100, so a charge of 50 is too little at level 60. The second press has the
  // full 100, which leaves level 194 as the one reason to refuse.
  Cell(3, 1).ValueA = 50;
  state_->Character().level = 60;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1073134");
  Cell(3, 1).ValueA = 100;
  state_->Character().level = 194;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1073137");
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(BagConsumablesTest, APricedItemAsksWithThePriceOnlyWhenTheMoneyIsThere) {
  // Real patterns are loaded so that the composed text can be compared. The price of 200000 is
  // grouped as 200,000 in the question but printed without a comma in the refusal.
  test::StringTableFixture texts(
      {}, {{1071008, "pay %s"}, {1073118, "use %s?"}, {1071016, "short"}, {1051152, " gold"}});
  Items({{8863003, 1, 0}});
  Put(3, 7, 8863003);
  state_->Pockets().money = 200000;
  Press(7, WM_RBUTTONDOWN);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().kind, 70887);
  // The name is asked of the item database, so the comparison holds for whatever name the record
  // gives.
  const std::u16string name(GetItemDatabase().GetItemName(8863003));
  EXPECT_EQ(LastBox(), u"pay 200,000 use " + name + u"?");
  EXPECT_EQ(Inventory().PendingUseSlotAlt, 7);
  // This is one less than the price: 200000 is just enough and 199999 is not.
  state_->Pockets().money = 199999;
  Press(7, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"short [200000 gold]");
  EXPECT_EQ(RecentSystemMessages().back().kind, kPlainNoticeKind);
  EXPECT_TRUE(Sent().empty());
}

// The three item-window tickets each keep their own question's cell: a later question does not
// take the place of an earlier one.
TEST_F(BagConsumablesTest, TheItemWindowTicketsKeepOneQuestionContextEach) {
  Items({{8844025, 1, 0}, {8849014, 1, 0}, {8844107, 1, 0}});
  Put(3, 2, 8844025);
  Put(3, 3, 8849014);
  Put(3, 4, 8844107);
  // Each pair holds the pressed cell and the kind of the question that cell's item asks.
  const std::pair<int32_t, int32_t> asks[] = {{2, 70565}, {3, 70569}, {4, 70571}};
  for (const auto& [cell, kind] : asks) {
    Press(cell, WM_RBUTTONDOWN);
    ASSERT_FALSE(RecentSystemMessages().empty());
    EXPECT_EQ(RecentSystemMessages().back().kind, kind);
  }
  const InventoryState& inv = Inventory();
  // The contexts are compared after the third press and not after each one, since only then could
  // an overwrite by a later question be seen.
  EXPECT_EQ(std::make_pair(inv.Question70565Pocket, inv.Question70565Cell), std::make_pair(3, 2));
  EXPECT_EQ(std::make_pair(inv.UsedItemSlotPocket, inv.UsedItemSlotIndex), std::make_pair(3, 3));
  EXPECT_EQ(std::make_pair(inv.Question70571Pocket, inv.Question70571Cell), std::make_pair(3, 4));
}

TEST_F(BagConsumablesTest, ApplyQuestionsKeepThePendingItemUnlessAnItemWindowIsOpen) {
  test::StringTableFixture texts({1010194}, {{1074028, "apply %s"}});
  // Both records are alike, so the different outcomes go by the item id: with the parcel window
  // open 8844017 still asks, while 8844015 is refused.
  Items({{8844017, 1, 0}, {8844015, 1, 0}});
  Put(3, 3, 8844017);
  Put(3, 4, 8844015);
  Dialog(kParcelServiceDialogId, 0, 0, 10, 10);
  Press(3, WM_RBUTTONDOWN);
  EXPECT_EQ(RecentSystemMessages().back().kind, 28031) << "the parcel window does not refuse it";
  EXPECT_EQ(+PendingItemRef.itemId, 8844017);
  // The pending item is kept with its cell, so the answer to the question can find the item again.
  EXPECT_EQ(PendingItemRef.cell, 3);
  Press(4, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1010194");
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Section-6 records of kind 1, with the instant-use flag (field 12) set or clear; a load
// replaces the records loaded before.
void InstantItems(std::initializer_list<std::pair<int32_t, uint8_t>> ids) {
  test::ItemFileWriter file;
  for (const auto& [id, instant] : ids)
    file.Add(test::ItemRecordWriter(6, id).Field(4, 1u).Field(12, instant), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
}

TEST_F(BagConsumablesTest, InstantItemsAreUsedUnlessTheirMapRefusesThem) {
  test::StringTableFixture texts({1074346, 1131003});
  // The flag is set for the first two items and clear for 8849018, which is not used at once and
  // meets the guild test instead.
  InstantItems({{8850011, 1}, {8850131, 1}, {8849018, 0}});
  Put(3, 0, 8850011);
  Put(3, 1, 8850131);
  Put(3, 2, 8849018);
  Press(0, WM_RBUTTONDOWN);
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{111, 111}));
  // Theme 23 with stage 16 refuses 8850011 and lets 8850131 through. Both carry the instant-use
  // flag, so this refusal goes by the item id and not by the flag.
  map_.theme = 23;
  map_.stage = 16;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1074346");
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{111})) << "8850131 is not of the fourteen";
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1131003") << "no guild: the messenger items are refused";
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(BagConsumablesTest, PocketFourItemsTestTheirMapsFirst) {
  test::StringTableFixture texts({1140168, 1040027, 1010195});
  ShowTab(4);
  Put(4, 0, 8950602);
  Put(4, 1, 8996500);
  // The two items are refused in different ways on theme 100: 8950602 on stage 42 with a box,
  // 8996500 on stage 41 with a notice line. Each check therefore reads its own list.
  map_.theme = 100;
  map_.stage = 42;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1140168");
  map_.stage = 41;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1010195");
  // Away from theme 100 the same item gets past the map test and asks its question, a box of kind
  // 15221.
  map_.theme = 1;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1040027");
  EXPECT_EQ(RecentSystemMessages().back().kind, 15221);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The pet summon item is refused on the maps that keep pets out, before any pet test.
TEST_F(BagConsumablesTest, ThePetSummonItemIsRefusedOnTheClosedMaps) {
  test::StringTableFixture texts({1073071});
  ShowTab(5);
  Put(5, 1, 7830011);
  // Theme 104 is refused here with no stage set. On theme 100 the stage counts as well: 3 is
  // refused and 5 is not.
  map_.theme = 104;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1073071");
  map_.theme = 100;
  map_.stage = 3;
  ClearRecentSystemMessages();
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1073071");
  // On stage 5 the map test lets the press through, and it ends with neither a box nor a message.
  // The boxes are cleared first, as the refusal of stage 3 would otherwise still be listed.
  map_.stage = 5;
  ClearRecentSystemMessages();
  Press(1, WM_RBUTTONDOWN);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(sent_.sent.empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(BagConsumablesTest, ASelectionBoxShowsItsContentsAtTheMouseAndKeepsItsCell) {
  Items({{8856002, 0, 0}});
  // Two rows for the same box, one for each item it offers, are what ItemBoxContentsCount() counts
  // below.
  for (int32_t item : {8800011, 8800012}) {
    SelectBoxRecord row;
    row.a = 8856002;
    row.b = item;
    row.h = 3;
    SelectBoxTable().push_back(row);
  }
  Put(3, 4, 8856002);
  Put(3, 5, 8856002);
  CGUIDialog& box = Dialog(kSelectBoxDialogId, 0, 0, 140, 200);
  box.visible = 0;
  // The window opens with its corner at the mouse, so the position is chosen to differ from the 0,
  // 0 the dialog starts with.
  MouseX = 210;
  MouseY = 145;
  Press(4, WM_RBUTTONDOWN);
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(box.x, 210);
  EXPECT_EQ(box.y, 145);
  EXPECT_EQ(box.focus, 1);
  ASSERT_EQ(ItemBoxContentsCount(), 2);
  // Record 1 belongs to the second row, so the contents keep the order of the table.
  EXPECT_EQ(+PocketItemRecords50526()[1].itemId, 8800012);
  EXPECT_EQ(+PocketItemRecords50526()[1].Count, 3);
  EXPECT_EQ(GetStaticContentState().SelectBoxItemId, 8856002);
  EXPECT_EQ(GetStaticContentState().SelectBoxCell, 4);
  EXPECT_TRUE(Sent().empty()) << "opening the box uses nothing";
  // The mouse is moved before the second press. A box that was opened anew would then give itself
  // away by its x as well as by its kept cell.
  MouseX = 20;
  Press(5, WM_RBUTTONDOWN);
  EXPECT_EQ(GetStaticContentState().SelectBoxCell, 4) << "a shown box stays as it is";
  EXPECT_EQ(box.x, 210);
  // The mouse position is global and goes back to 0 for the tests that follow.
  MouseX = 0;
  MouseY = 0;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// A sending item opens its window with a focused text box (the item-link window also with its
// item cell) and keeps the item and cell for the send; a second use closes the window.
TEST_F(BagConsumablesTest, ASendingItemOpensItsWindowWhoseSendCarriesTheCells) {
  Items({{8842012, 20, 0}, {8842002, 20, 0}});
  BuildSanginShoutDialog();
  BuildCashShoutDialog();
  CGUIDialog& linked = GetParcelSearchDialogs().SanginShoutDialog;
  CGUIDialog& plain = GetShopDialogs().CashShoutDialog;
  ShowTab(3);
  Put(3, 4, 8842012);
  Press(4, WM_RBUTTONDOWN);
  ASSERT_TRUE(linked.visible);
  EXPECT_EQ(linked.focus, 1);
  // The window remembers the cell of the item that opened it. The send below puts this value into
  // byte 12 of its message.
  EXPECT_EQ(linked.gameValues[0], 4);
  EXPECT_EQ(GetStageState().ShoutItemId, 8842012);
  CGUIIMEEditBox* text = linked.GetIMEEditBox(24308);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(GUIFocusControl, text);
  CGUISlot* itemCell = linked.GetSlot(kSanginShoutItemCell);
  ASSERT_NE(itemCell, nullptr);
  ASSERT_NE(linked.GetButton(24306), nullptr);
  ASSERT_NE(linked.GetButton(24307), nullptr);

  const std::u16string typed = u"Hi";
  text->buffer.SetText(typed.c_str(), static_cast<int32_t>(typed.size()));
  // The linked item lies in cell 7 and the sending one in cell 4, so the two cells in the message
  // cannot be taken for each other: 4 stands at byte 12 and 7 at byte 213.
  Put(3, 7, 9210001);
  itemCell->SetContent(9210001, 3, 7);
  OnShoutSendWithSlot(linked.GetButton(24306));
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint16_t>{378}));
  EXPECT_EQ(sent[0][12], 4) << "the sending item's cell";
  EXPECT_EQ(sent[0][213], 7) << "the linked item's cell";
  EXPECT_FALSE(linked.visible) << "the send closes the window";

  // The send has closed the window, so this press opens it again, and the next one shows the
  // toggle.
  Press(4, WM_RBUTTONDOWN);
  EXPECT_TRUE(linked.visible);
  Press(4, WM_RBUTTONDOWN);
  EXPECT_FALSE(linked.visible) << "a second use closes it again";

  Put(3, 5, 8842002);
  Press(5, WM_RBUTTONDOWN);
  ASSERT_TRUE(plain.visible);
  EXPECT_EQ(plain.gameValues[0], 5);
  EXPECT_NE(plain.GetIMEEditBox(24304), nullptr);
  EXPECT_NE(plain.GetButton(24302), nullptr);
  EXPECT_EQ(plain.GetSlot(kSanginShoutItemCell), nullptr) << "the plain window links no item";
  // Both windows are shared objects. Their controls are taken away and they are hidden, so a later
  // test does not find them built or open.
  linked.RemoveAllControls();
  plain.RemoveAllControls();
  linked.SetVisible(0);
  plain.SetVisible(0);
}

// A catalyst opens the combination window for its material kind beside the bag with its cells
// empty; with the window open the catalyst goes on down the chain.
TEST_F(BagConsumablesTest, ACatalystOpensTheCombinationWindowForItsMaterialKind) {
  Items({{8844110, 0, 0}, {8844117, 0, 0}});
  BuildTorvaMixtureDialog();
  CGUIDialog& window = GetItemProcessingDialogs().TorvaMixtureDialog;
  window.SetVisible(0);
  // The cells are filled beforehand, so finding them at -1 later proves that the opening emptied
  // them.
  for (uint32_t c : {kTorvaMixtureFirstCell, kTorvaMixtureAdditiveCell, kTorvaMixtureSecondCell})
    if (CGUISlot* slot = window.GetSlot(c)) slot->SetContent(8810001, 3, 1);
  ShowTab(3);
  Put(3, 4, 8844110);
  Press(4, WM_RBUTTONDOWN);
  ASSERT_TRUE(window.visible);
  EXPECT_EQ(CombineKind(), 2) << "section-8 materials";
  EXPECT_EQ(window.x, 300);
  EXPECT_EQ(window.y, 150);
  EXPECT_EQ(window.focus, 1);
  // The bag's right edge ends up at 316, which is 16 pixels past the window's left edge at 300.
  EXPECT_EQ(bag_->x, 316 - bag_->width) << "the bag stands beside it";
  for (uint32_t c : {kTorvaMixtureFirstCell, kTorvaMixtureAdditiveCell, kTorvaMixtureSecondCell}) {
    ASSERT_NE(window.GetSlot(c), nullptr);
    EXPECT_EQ(window.GetSlot(c)->ContentId, -1) << c;
  }
  // 8844117 stands for kind 3, but the window is still open for kind 2, so this press must change
  // nothing. The same press gives 3 once the window is hidden.
  Put(3, 5, 8844117);
  Press(5, WM_RBUTTONDOWN);
  EXPECT_EQ(CombineKind(), 2) << "an open window is not opened anew";
  window.SetVisible(0);
  Press(5, WM_RBUTTONDOWN);
  EXPECT_EQ(CombineKind(), 3);
  EXPECT_TRUE(Sent().empty());
  window.RemoveAllControls();
  window.SetVisible(0);
  // CombineKind() gives access to a shared value, which goes back to 0 for later tests.
  CombineKind() = 0;
}

// A notice item opens the notice entry window with an empty, focused text and keeps its cell for
// the notice sent; a second press closes the window.
TEST_F(BagConsumablesTest, ANoticeItemTogglesTheNoticeWindowThatSendsWithItsCell) {
  BuildNoticeDialog();
  CGUIDialog& window = GetParcelSearchDialogs().NoticeDialog;
  window.SetVisible(0);
  CGUIIMEEditBox* text = window.GetIMEEditBox(kNoticeEntryText);
  ASSERT_NE(text, nullptr);
  // An old text is put in so that the opening has something to clear.
  text->buffer.SetText(u"old", 3);
  ShowTab(4);
  Put(4, 2, 8960005);
  Press(2, WM_RBUTTONDOWN);
  ASSERT_TRUE(window.visible);
  EXPECT_EQ(window.focus, 1);
  EXPECT_EQ(window.gameValues[0], 2);
  EXPECT_TRUE(text->buffer.text.empty());
  EXPECT_EQ(GUIFocusControl, text);
  const std::u16string typed = u"Hello";
  text->buffer.SetText(typed.c_str(), static_cast<int32_t>(typed.size()));
  // Applying the notice needs a text check port, so one is installed for the call. It is a local
  // object and is taken back right after.
  GuiTextChecks checks;
  SetTextCheckPort(&checks);
  ASSERT_TRUE(OnNoticeApply());
  SetTextCheckPort(nullptr);
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint16_t>{543}));
  // The cell is a little-endian 16-bit number at offset 42 of the message, and 2 is the cell the
  // item was put in.
  EXPECT_EQ(GetLe16(sent[0].data() + 42), 2u) << "the notice names the item's cell";
  Press(2, WM_RBUTTONDOWN);
  EXPECT_FALSE(window.visible);
  Put(4, 2, 8960999);  // past the band
  Press(2, WM_RBUTTONDOWN);
  EXPECT_FALSE(window.visible);
  window.RemoveAllControls();
}

// The auction ticket opens the auction's buy window, but not on the closed maps and channels.
TEST_F(BagConsumablesTest, TheAuctionTicketOpensTheBuyWindowAwayFromItsClosedPlaces) {
  test::StringTableFixture texts({1100130});
  BuildAuctionBuyDialog();
  CGUIDialog& buy = GetAuctionDialogs().AuctionBuyDialog;
  ShowTab(4);
  Put(4, 0, 8950609);
  // The first refusal comes from the place, theme 10 with stage 61, before a channel is chosen.
  map_.theme = 10;
  map_.stage = 61;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1100130");
  map_.stage = 70;
  // Stage 70 is open, so the next refusal is due to channel index 8 alone. Index 7 on the same map
  // lets the window open.
  GetMyCharSelect().SetChannelIndex(8);
  ClearRecentSystemMessages();
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1100130");
  EXPECT_FALSE(buy.visible);
  GetMyCharSelect().SetChannelIndex(7);
  Press(0, WM_RBUTTONDOWN);
  // The channel index is shared state and goes back to -1, the value for no chosen channel, for
  // later tests.
  GetMyCharSelect().SetChannelIndex(-1);
  EXPECT_TRUE(buy.visible);
  buy.RemoveAllControls();
  buy.visible = 0;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// A bag press while an item-target dialog waits for its item is refused with that dialog's
// box, and the held item stays where it is.
TEST_F(BagConsumablesTest, AnOpenItemTargetDialogRefusesTheBagPressWithItsBox) {
  test::StringTableFixture texts({1010194, 1074410});
  // Cell 0 holds the item on the mouse and cell 1 is the one pressed. Without an open dialog this
  // press would ask for a move inside the bag.
  Put(3, 0, 8800011, 5);
  Put(3, 1, 8800011, 5);
  struct Case {
    uint32_t dialog;
    const char16_t* box;
  };
  for (const Case& c :
       {Case{kFollowingDialogId, u"T1010194"}, Case{kMinpaChangeDialogId, u"T1074410"}}) {
    SCOPED_TRACE(c.dialog);
    ClearRecentSystemMessages();
    CGUIDialog& target = Dialog(c.dialog, 500, 500, 10, 10);
    HeldItemRef.Set(8800011, 3, 0);
    Press(1, WM_LBUTTONDOWN);
    EXPECT_EQ(LastBox(), c.box);
    EXPECT_TRUE(Sent().empty()) << "no move goes out";
    // The dialog is hidden at the end of its round, so the next round has just its own dialog open
    // and gets the box that belongs to it.
    target.SetVisible(0);
  }
  // The held item is global and would otherwise stay on the mouse for the next test.
  HeldItemRef.Clear();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The lover bind item asks the couple system for the partner's name, keeping its cell, unless
// one of its refusals holds: each refusal in its own colour and time, and none opens the dialog.
// (A running trade refuses the press before the item is looked at.)
TEST_F(BagConsumablesTest, TheBindItemOpensTheBindRequestUnlessARefusalHolds) {
  test::StringTableFixture texts(
      {1041077, 1040007, 1042022, 1065053, 1061015, 1061032, 1022017, 1060039});
  test::CoupleWindowPortFake couple;
  jSprite body;
  jMotionSet motions;
  jProject project;
  jObject_MyPlayer* player = project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(player, nullptr);
  // The project in use is remembered and put back at the end, before the local project goes out of
  // scope.
  jProject* const before = g_pProject;
  g_pProject = &project;
  Items({{8892011, 17, 9}});
  Put(3, 4, 8892011, 1);
  struct Case {
    const char* what;
    void (*make)(jObject_MyPlayer&, test::CoupleWindowPortFake&);
    const char16_t* text;
    uint32_t colour;  // without its alpha
  };
  constexpr uint32_t kGreen = 0x32FF32u, kRed = 0xFF0000u;
  // Each row sets one state that refuses. Its colour also decides how long the notice is expected
  // to last, 1600 for green and 1000 for red.
  const Case cases[] = {
      {"bound", [](jObject_MyPlayer&, test::CoupleWindowPortFake& c) { c.relation_kind = 2; },
       u"T1041077", kGreen},
      {"own shop", [](jObject_MyPlayer&, test::CoupleWindowPortFake&) { PrivateShopState = 2; },
       u"T1040007", kGreen},
      {"blocked", [](jObject_MyPlayer& p, test::CoupleWindowPortFake&) { p.ActionBlockFlag = 1; },
       u"T1065053", kGreen},
      {"guild war declared",
       [](jObject_MyPlayer&, test::CoupleWindowPortFake&) { GuildWarState = 1; }, u"T1061015",
       kRed},
      {"guild war running",
       [](jObject_MyPlayer&, test::CoupleWindowPortFake&) { GuildWarState = 2; }, u"T1061032",
       kRed},
      {"busy status", [](jObject_MyPlayer& p, test::CoupleWindowPortFake&) { p.m_dead = 1; },
       u"T1022017", kRed},
      {"past the entry",
       [](jObject_MyPlayer&, test::CoupleWindowPortFake&) { GetStageState().GuildWarPhase = 2; },
       u"T1060039", kRed},
  };
  // Takes back each state that a row can set and empties the notices, so a round starts with
  // nothing that refuses and the text it reads belongs to its own row.
  const auto clear = [&] {
    PrivateShopState = 0;
    GetStageState().GuildWarPhase = 0;
    g_pMyInfoState->Trade().tradeByte = 0;
    couple.relation_kind = 0;
    player->ActionBlockFlag = 0;
    GuildWarState = 0;
    player->m_nModeCode = 0;
    player->m_dead = 0;
    MainNoticeLines = CNoticeLines{};
  };
  for (const Case& c : cases) {
    clear();
    c.make(*player, couple);
    Press(4, WM_RBUTTONDOWN);
    EXPECT_EQ(LastNotice(), c.text) << c.what;
    const int32_t newest = MainNoticeLines.count - 1;
    // The check must stop the test here: with no notice the index would be -1, and the colour and
    // life below would be read from a line that does not exist.
    ASSERT_GE(newest, 0) << c.what;
    EXPECT_EQ(MainNoticeLines.GetLineColour(newest) & 0xFFFFFFu, c.colour) << c.what;
    EXPECT_EQ(MainNoticeLines.GetLineLife(newest), c.colour == kGreen ? 1600 : 1000) << c.what;
  }
  EXPECT_TRUE(couple.bind_requests.empty());
  clear();
  // Relation kind 1, war phase 1 and the player's own mode code refuse nothing.
  couple.relation_kind = 1;
  GetStageState().GuildWarPhase = 1;
  player->m_nModeCode = 2;
  Press(4, WM_RBUTTONDOWN);
  // The request names the cell of the item, 4, and it is made once.
  EXPECT_EQ(couple.bind_requests, std::vector<int32_t>{4});
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_TRUE(Sent().empty()) << "the bind item itself sends nothing";
  clear();
  g_pProject = before;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The use questions give their cell with the question: the yes uses the asked cell's item.
TEST_F(BagConsumablesTest, AUseQuestionsYesUsesTheAskedCell) {
  test::StringTableFixture texts({1140149, 1074063}, {});
  StateInventory inventory;  // the yes needs room in the bag
  SetInventoryPort(&inventory);
  struct Row {
    int32_t item;
    int32_t kind;
    uint32_t reply;
  };
  // The two items ask with different kinds, 37616 answered by 37068 and 37619 answered by 37069,
  // yet both answers end in message 111 for the asked cell.
  for (const Row& r : {Row{8890161, 37616, 37068}, Row{8890044, 37619, 37069}}) {
    // Each round loads a file with a single record, which takes the place of the one before.
    Items({{r.item, 1, 0}});
    Put(3, 7, r.item);
    Press(7, WM_RBUTTONDOWN);
    ASSERT_FALSE(RecentSystemMessages().empty()) << r.item;
    EXPECT_EQ(RecentSystemMessages().back().kind, r.kind);
    EXPECT_TRUE(Sent().empty()) << "nothing before the yes";
    ASSERT_TRUE(RunMessageBoxAnswer(r.reply)) << r.item;
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << r.item;
    EXPECT_EQ(GetLe16(sent[0].data() + 2), 111);
    EXPECT_EQ(sent[0][12], 3);
    EXPECT_EQ(sent[0][13], 7);
  }
  SetInventoryPort(nullptr);
}

// Gift-pocket items (box mark 17009) ask before their use; a kind-47 one refuses while the buff
// bar shows a kind-47 item of at least its grade.
TEST_F(BagConsumablesTest, GiftPocketItemsAskUnlessAStrongerBuffOfTheirKindShows) {
  test::StringTableFixture texts({1074100, 1074093}, {});
  StateInventory inventory;
  SetInventoryPort(&inventory);
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  CGUIDialog& bar = Dialog(kBuffBarDialogId, 0, 0, 300, 40);
  test::ItemFileWriter file;
  // Field 4 is the kind, field 5 the grade and field 8 the box mark. Items() writes no field 8, so
  // these records are put together here.
  const auto add = [&](int32_t id, uint32_t kind, uint32_t grade, uint32_t mark) {
    file.Add(test::ItemRecordWriter(6, id).Field(4, kind).Field(5, grade).Field(8, mark), 6);
  };
  add(8812001, 47, 2, 17009);  // the clicked buff
  add(8812002, 47, 2, 0);      // shown buffs: as strong, weaker, of another kind
  add(8812003, 47, 1, 0);
  add(8812004, 5, 9, 0);
  add(8812005, 5, 1, 17009);  // a gift-pocket item of another kind
  add(8812006, 47, 1, 0);     // no box mark: not asked here
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  struct Row {
    int32_t item;
    std::vector<int32_t> shown;
    std::u16string box;
  };
  // The clicked buff has grade 2. A shown grade 1 of its kind and a grade 9 of kind 5 do not stop
  // it, but another grade 2 of its kind does. The kind-5 item still asks beside a kind-47 buff,
  // and the item without the mark brings up no box here.
  const Row rows[] = {
      {8812001, {}, u"T1074100"},
      {8812001, {8812003, 8812004}, u"T1074100"},
      {8812001, {8812002}, u"T1074093"},
      {8812005, {8812002}, u"T1074100"},
      {8812006, {}, u""},
  };
  for (const Row& r : rows) {
    // The icons of the round before are removed first, so the bar shows just what this row lists.
    bar.RemoveAllControls();
    for (size_t i = 0; i < r.shown.size(); ++i) {
      CGUISlot* icon = nullptr;
      ASSERT_TRUE(bar.AddSlot(kBuffBarFirstCell + static_cast<uint32_t>(i), 0,
                              static_cast<int32_t>(i) * 20, 0, 20, 20, 1, &icon));
      icon->ContentId = r.shown[i];
    }
    Put(3, 6, r.item);
    ClearRecentSystemMessages();
    Press(6, WM_RBUTTONDOWN);
    EXPECT_EQ(LastBox(), r.box) << r.item << " with " << r.shown.size() << " shown";
    EXPECT_TRUE(Sent().empty()) << r.item;
  }
  // With the bar empty the question comes up again, and this time it is answered. In the loop the
  // questions were left open, so nothing was sent.
  bar.RemoveAllControls();
  Put(3, 6, 8812001);
  Press(6, WM_RBUTTONDOWN);
  ASSERT_TRUE(RunMessageBoxAnswer(37068)) << "the yes uses the asked cell";
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint16_t>{111}));
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 6);
  g_pMyStage = nullptr;
  SetInventoryPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The questions that name a cell or a ticket give it with the question, so the yes acts on what
// was asked about even when the bag changed in between.
TEST_F(BagConsumablesTest, TheTicketAndChargeQuestionsGiveWhatTheyAskAboutToTheirYes) {
  test::StringTableFixture texts({1073118, 1073140, 1074415}, {});
  Items({{8849051, 59, 100}, {8844119, 0, 0}, {8849037, 17, 0}});
  state_->Character().level = 60;
  Put(3, 2, 8849051);
  Cell(3, 2).ValueA = 100;
  Put(3, 5, 8844119);
  state_->Pockets().equipment[16].itemId = 7010001;
  Put(3, 9, 8849037);
  struct Row {
    uint8_t cell;
    int32_t kind;
    uint32_t reply;
    uint16_t message;
    uint32_t sentCell;  // the cell the message carries
  };
  for (const Row& r :
       {Row{2, 71068, 71069, 111, 2}, Row{5, 71074, 71075, 815, 5}, Row{9, 37937, 37938, 111, 9}}) {
    Press(r.cell, WM_RBUTTONDOWN);
    ASSERT_FALSE(RecentSystemMessages().empty()) << r.kind;
    EXPECT_EQ(RecentSystemMessages().back().kind, r.kind);
    EXPECT_TRUE(Sent().empty()) << "nothing before the yes " << r.kind;
    ASSERT_TRUE(RunMessageBoxAnswer(r.reply)) << r.kind;
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << r.kind;
    EXPECT_EQ(GetLe16(sent[0].data() + 2), r.message) << r.kind;
    // The messages carry the cell in two forms: 111 has the pocket and the cell as single bytes at
    // 12 and 13, while 815 has the cell as a 32-bit number at 12.
    if (r.message == 111) {
      EXPECT_EQ(sent[0][12], 3) << r.kind;
      EXPECT_EQ(sent[0][13], r.sentCell) << r.kind;
    } else {
      EXPECT_EQ(GetLe32(sent[0].data() + 12), r.sentCell) << r.kind;
    }
    // The first answer uses the question up, so the same reply finds nothing more to run and
    // cannot send a second message.
    EXPECT_FALSE(RunMessageBoxAnswer(r.reply)) << "answered once " << r.kind;
  }
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Monster-dictionary cards (section 17) beside one plain potion.
void DictionaryCards(std::initializer_list<int32_t> cards) {
  test::ItemFileWriter file;
  for (int32_t id : cards) file.Add(test::ItemRecordWriter(17, id), 17);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
}

TEST_F(BagConsumablesTest, ADictionaryCardIsUsedOnlyWhenTheDictionaryHoldsItsPiece) {
  test::StringTableFixture texts({1073108, 1031002, 1065207});
  test::MonsterDictionaryPortFake dictionary;
  test::EventFeaturesPortFake features;
  DictionaryCards({1100105, 1100112});
  Put(3, 0, 1100105);  // a cover card: last two digits 05
  Put(3, 1, 1100112);
  // Cards are counted under related ids: 1100105 under 1000105, 1100112 under 1000112. Both counts
  // are 9, but only the first card is refused for it, since 12 is not among the endings 00 to 09.
  dictionary.counts[1000105] = 9;
  dictionary.counts[1000112] = 9;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1073108") << "a full page refuses its cover card";
  // The dictionary now holds the piece for this card, so the press goes on to the use and sends
  // 111.
  dictionary.pieces = {1100112};
  ClearRecentSystemMessages();
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"") << "the cover test is only for cards 00-09";
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{111}));
  features.battle_match_active = true;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_TRUE(Sent().empty()) << "a running battle match ends the use";
  EXPECT_TRUE(dictionary.calls.empty()) << "a held or refused card opens no page";
}

TEST_F(BagConsumablesTest, AMissingCardOpensItsPageBesideTheBagAndAsks) {
  test::StringTableFixture texts({1031002});
  test::MonsterDictionaryPortFake dictionary;
  DictionaryCards({1100112});
  Put(3, 7, 1100112);
  CGUIDialog& book = Dialog(kMonsterDictionaryDialogId, 500, 80, 400, 300);
  book.visible = 0;
  // The bag starts at 200, 10 and the book at 500, 80. Opening moves the bag to x 0 at the book's
  // height of 80 and puts the book at the bag's right edge, so x equals the bag's width.
  bag_->SetLocation(200, 10);
  CGUIDialog& warehouse = Warehouse(0);
  Press(7, WM_RBUTTONDOWN);
  EXPECT_EQ(book.visible, 0) << "the warehouse open: nothing";
  EXPECT_EQ(LastBox(), u"");
  // Hiding the warehouse is the one change between the two presses, so the open warehouse is what
  // stopped the first.
  warehouse.visible = 0;
  Press(7, WM_RBUTTONDOWN);
  EXPECT_NE(book.visible, 0);
  EXPECT_EQ(book.x, bag_->width);
  EXPECT_EQ(bag_->x, 0);
  EXPECT_EQ(bag_->y, 80);
  EXPECT_EQ(bag_->focus, 1);
  EXPECT_EQ(dictionary.calls, (std::vector<std::string>{"clear", "card 1100112", "tab 1"}));
  EXPECT_EQ(LastBox(), u"T1031002");
  // The cell is kept in two places, the bag's first game value and the pending item, which also
  // holds the item id.
  EXPECT_EQ(bag_->gameValues[0], 7);
  EXPECT_EQ(PendingItemRef.itemId, 1100112);
  EXPECT_EQ(PendingItemRef.cell, 7);
  EXPECT_TRUE(Sent().empty());
}

// The transformation items' refusals, each alone: the notice and nothing sent.
TEST_F(BagConsumablesTest, TransformationItemsAreRefusedByEachStateThatBarsThem) {
  InstantItems({{8850011, 1}});
  Put(3, 0, 8850011);
  jSprite body;
  jMotionSet motions;
  jProject project;
  jObject_MyPlayer* player = project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(player, nullptr);
  jProject* const before = g_pProject;
  g_pProject = &project;
  auto stage = std::make_unique<MyStage>();
  stage->LocalPlayer = player;
  g_pMyStage = stage.get();
  test::FieldOwnStatePortFake own;
  // This port is set by hand, so it is also taken back by hand before the fake goes out of scope.
  SetFieldOwnStatePort(&own);
  test::RealmWarPortFake war;
  test::DialogRulesPortFake rules;
  test::GuiBlockPortFake block;
  struct Case {
    const char* what;
    void (*set)(jObject_MyPlayer&, test::GuiBlockPortFake&, test::RealmWarPortFake&,
                test::DialogRulesPortFake&);
    const char16_t* text;
    // Most rows can do with theme 1 and stage 0. The fate war needs a place as well as a state and
    // gives theme 10 with stage 22.
    int32_t theme = 1, stage = 0;
  };
  using P = jObject_MyPlayer;
  using O = test::GuiBlockPortFake;
  using W = test::RealmWarPortFake;
  using R = test::DialogRulesPortFake;
  const Case cases[] = {
      {"fishing", [](P&, O&, W&, R&) { GetStageState().FishingStateA = 1; }, u"T1120016"},
      {"mining", [](P&, O&, W&, R&) { GetStageState().FishingStateB = 1; }, u"T1120046"},
      {"guild war", [](P&, O&, W&, R&) { GuildWarState = 2; }, u"T1061051"},
      {"fate war on channel 5",
       [](P&, O&, W& w, R&) {
         w.fate_state = 1;
         GetMyCharSelect().SetChannelIndex(5);
       },
       u"T1065118", 10, 22},
      {"riding", [](P& p, O&, W&, R&) { p.m_riding = 1; }, u"T1073040"},
      {"steering", [](P& p, O&, W&, R&) { p.m_steeringMode = 1; }, u"T1074243"},
      {"seated", [](P& p, O&, W&, R&) { p.m_omokSeatA = 1; }, u"T1030058"},
      {"in a battle match", [](P& p, O&, W&, R&) { p.m_combat.duelFlag = 1; }, u"T1030058"},
      {"property first", [](P&, O&, W&, R& r) { r.inventory_busy = 1; }, u"T1082015"},
      {"property second", [](P&, O&, W&, R& r) { r.inventory_busy = 2; }, u"T1080040"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::StringTableFixture texts(
        {1120016, 1120046, 1061051, 1065118, 1073040, 1074243, 1030058, 1082015, 1080040});
    map_.theme = c.theme;
    map_.stage = c.stage;
    // Each state that a row can set is cleared before the first press. Its message 111 shows that
    // the item works in this setting, so the refusal after the row is applied can be put down to
    // that one state.
    player->m_riding = player->m_steeringMode = 0;
    player->m_omokSeatA = -1;
    player->m_combat.duelFlag = 0;
    GetStageState().FishingStateA = GetStageState().FishingStateB = 0;
    GuildWarState = 0;
    war.fate_state = 0;
    rules.inventory_busy = 0;
    GetMyCharSelect().SetChannelIndex(1);
    MainNoticeLines.count = 0;
    Press(0, WM_RBUTTONDOWN);
    EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{111})) << "clear: used";
    c.set(*player, block, war, rules);
    Press(0, WM_RBUTTONDOWN);
    EXPECT_EQ(LastNotice(), c.text);
    EXPECT_TRUE(Sent().empty());
  }
  GetMyCharSelect().SetChannelIndex(-1);
  SetFieldOwnStatePort(nullptr);
  g_pMyStage = nullptr;
  // The project is put back last. Its pointer and the stage's are global, while the objects behind
  // them end with this test.
  g_pProject = before;
}

TEST_F(BagConsumablesTest, TheReturnItemsLookAtTheBuffBarFirst) {
  test::StringTableFixture texts({1074296, 1074360, 1073096, 1073098});
  InstantItems({{8890011, 1}, {8890021, 1}, {8840111, 1}});
  Put(3, 0, 8890011);
  Put(3, 1, 8890021);
  Put(3, 2, 8840111);
  CGUIDialog& bar = Dialog(kBuffBarDialogId, 0, 0, 300, 40);
  CGUISlot* icon = nullptr;
  ASSERT_TRUE(bar.AddSlot(kBuffBarFirstCell, 0, 0, 0, 20, 20, 1, &icon));
  // One icon is enough for three answers. The same item is refused, 8890021 removes the icon and
  // is used, and 8840111, pressed when the bar is empty, gives a notice and is used all the same.
  icon->ContentId = 8890011;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1074296") << "already shown";
  EXPECT_TRUE(Sent().empty());
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(bar.GetSlot(kBuffBarFirstCell), nullptr) << "8890021 takes 8890011's place";
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{111}));
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1073098") << "nothing listed: noted and used";
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{111}));
}

TEST_F(BagConsumablesTest, TheGuildSlotItemsNeedAGuildAndAFreeRegistration) {
  test::StringTableFixture texts({1131003});
  InstantItems({{8849033, 0}});
  Put(3, 3, 8849033);
  MyGuildInfo.guildId = 12;
  // Four registered items leave room for one more and five do not. The guild is the same for both
  // presses, so the count alone makes the difference. The full case answers with the same text
  // that a player without a guild gets.
  g_NetState.guildSlotItemCount = 4;
  Press(3, WM_RBUTTONDOWN);
  EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{111}));
  g_NetState.guildSlotItemCount = 5;
  Press(3, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1131003");
  EXPECT_TRUE(Sent().empty());
  MyGuildInfo = {};
  g_NetState.guildSlotItemCount = 0;
}

TEST_F(BagConsumablesTest, TheGuildItemsAskTheGuildTheyNeed) {
  test::StringTableFixture texts({1051040, 1131015, 1051055, 1074420});
  Items({{8849001, 17, 0}, {8844121, 17, 0}});
  Put(3, 0, 8849001);
  Put(3, 5, 8844121);
  // 8849001 is meant for a player without a guild: the guild id 3 refuses it, and after
  // MyGuildInfo is cleared the same press brings up another box.
  MyGuildInfo.guildId = 3;
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1051040") << "already in a guild";
  MyGuildInfo = {};
  Press(0, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1131015");
  // No controls are added here, so the edit box and the two buttons looked up below have to come
  // with the opening.
  CGUIDialog& rename = Dialog(kMinpaChangeDialogId, 100, 100, 260, 300);
  rename.visible = 0;
  Press(5, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1051055") << "no guild";
  MyGuildInfo.guildId = 3;
  MyGuildInfo.grade = 5;
  // The guild is set and the grade is 5, so the press passes the guild test and fails on the
  // grade. With grade 10 it opens the window.
  Press(5, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1074420") << "not its master";
  MyGuildInfo.grade = 10;
  Press(5, WM_RBUTTONDOWN);
  EXPECT_NE(rename.visible, 0);
  EXPECT_EQ(rename.gameValues[0], 5);
  CGUIIMEEditBox* name = rename.GetIMEEditBox(kMinpaChangeNameEdit);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->x, 62);
  EXPECT_NE(rename.GetButton(kMinpaChangeOkButton), nullptr);
  EXPECT_NE(rename.GetButton(kMinpaChangeCloseButton), nullptr);
  // The guild data is global, so it is emptied again for the tests that follow.
  MyGuildInfo = {};
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(BagConsumablesTest, TheChestnutItemOpensItsWindowBesideTheBag) {
  Items({{8890043, 1, 0}});
  Put(3, 6, 8890043, 2);
  CGUIDialog& box = Dialog(kChestnutDialogId, 0, 0, 200, 380);
  box.visible = 0;
  CGUIButton* start = nullptr;
  ASSERT_TRUE(box.AddButton(kChestnutStartButton, 47, 346, nullptr, 0, 1, &start));
  // The start button is hidden and the slot emptied beforehand, so the opening has to show the one
  // and fill the other.
  start->visible = 0;
  ASSERT_TRUE(box.AddSlot(kChestnutFirstSlot, 86, 169, 0, 34, 34, 1, nullptr));
  box.GetSlot(kChestnutFirstSlot)->SetContent(-1, -1, -1);
  Press(6, WM_RBUTTONDOWN);
  EXPECT_NE(box.visible, 0);
  EXPECT_EQ(box.x, 300);
  EXPECT_EQ(box.y, 150);
  EXPECT_EQ(box.gameValues[0], 6);
  EXPECT_EQ(start->visible, 1);
  const CGUISlot* slot = box.GetSlot(kChestnutFirstSlot);
  // The slot refers to the item by its id, its pocket and its cell, here 3 and 6.
  EXPECT_EQ(slot->ContentId, 8890043);
  EXPECT_EQ(slot->SourceList, 3);
  EXPECT_EQ(slot->SourceIndex, 6);
  // The window stands at 300, 150, and the bag's right edge is at 316 with the same y, as it is
  // beside the combination window.
  EXPECT_EQ(bag_->x, 316 - bag_->width);
  EXPECT_EQ(bag_->y, 150);
  EXPECT_EQ(box.focus, 1);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// A soul box goes into the soul-warrior window's slots: not into full slots, not beside itself
// or its pair.
TEST_F(BagConsumablesTest, ASoulBoxAsksOnlyWhileASlotIsFreeAndItsSoulIsNotThere) {
  test::StringTableFixture texts({1020004, 1020005, 1020022});
  Items({{8843802, 25, 1}});
  Put(3, 1, 8843802);
  state_->Character().level = 50;
  g_MusaWindow.m_aSlot = {};
  // Two slots are usable and one is taken, so there is room. The first refusal can then come only
  // from the soul in slot 0.
  g_MusaWindow.m_nUsableSlots = 2;
  g_MusaWindow.m_aSlot[0].id = 8843812;  // the pair of 8843802
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1020005");
  // 8843803 is neither the box's own id nor its pair, and slot 1 is still free, so the box gets to
  // its question and keeps cell 1.
  g_MusaWindow.m_aSlot[0].id = 8843803;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1020022");
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 1);
  // Now both usable slots are taken by other souls, so the refusal is for want of room and has a
  // text of its own.
  g_MusaWindow.m_aSlot[1].id = 8843804;
  Press(1, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1020004") << "every usable slot holds a soul";
  // The soul window is global. It goes back to empty slots with four usable ones.
  g_MusaWindow.m_aSlot = {};
  g_MusaWindow.m_nUsableSlots = 4;
  g_MusaWindow.m_nFilledSlots = 0;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(BagConsumablesTest, TheInvitationCardOpensItsDialogOnlyInTheWeddingHall) {
  test::StringTableFixture texts({1041042, 1073068});
  Items({{8849016, 17, 0}});
  Put(3, 2, 8849016);
  CGUIDialog& card = Dialog(kWeddingCardDialog, 0, 0, 300, 200);
  card.visible = 0;
  // Theme 1 is not the hall, so the card is refused with a notice and its dialog stays hidden.
  // Theme 101 with stage 2 lets it open.
  map_.theme = 1;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1041042");
  EXPECT_EQ(card.visible, 0);
  map_.theme = 101;
  map_.stage = 2;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_NE(card.visible, 0);
  // The same press with the dialog already open is answered with a notice.
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1073068") << "already open";
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(BagConsumablesTest, TheTimedItemsAskWithTheDaysTheirItemHasLeft) {
  test::StringTableFixture texts({1010090, 1140512, 1140140});
  Items({{8890150, 1, 0}, {8847020, 1, 0}});
  Put(3, 3, 8890150);
  Put(3, 4, 8847020);
  Cell(3, 3).ExpireTime = -1;
  // An expiry of this very moment leaves less than a day, so the few moments until the press
  // cannot move it out of the range below ten days.
  Cell(3, 4).ExpireTime = static_cast<int32_t>(std::time(nullptr));
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  Press(3, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1010090") << "no expiry: -1 days";
  EXPECT_EQ(stage->Actions().DaysItemSlot, 0) << "a negative time leaves the slot";
  Press(4, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1140512") << "the second routine, under ten days";
  // This item has a time that is not negative, so its cell 4 is kept, while the first press left
  // the value at 0.
  EXPECT_EQ(stage->Actions().DaysItemSlot, 4);
  EXPECT_TRUE(Sent().empty());
  g_pMyStage = nullptr;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(BagConsumablesTest, TheAppraisalItemOpensTheAuctionSearchOnlyInTheAuctionHall) {
  test::StringTableFixture texts({1074582});
  Items({{8849040, 1, 0}});
  Put(3, 5, 8849040);
  GuiHandlersAdapter handlers;
  // Installed for this test and taken back at the end, since the adapter is a local object.
  SetGuiHandlersPort(&handlers);
  CGUIDialog& search = Dialog(kAuctionSearchDialogId, 0, 0, 300, 300);
  search.visible = 0;
  search.AddComboBox(kAuctionSearchGroupCombo, 37, 235, 230, 15, nullptr, 0, 0, nullptr);
  auto& groups = *dynamic_cast<CGUIComboBox*>(search.GetControlById(kAuctionSearchGroupCombo));
  // The search table: groups 11000 and 12000, a sub-group row and a gap before 14000.
  test::TblFileBuilder table;
  table.Column(5, "nID").Column(1, "c4").Column(7, "szName");
  for (uint32_t key : {11000u, 11001u, 12000u, 14000u})
    table.Record().U32(key).U8(0).Text("g" + std::to_string(key));
  // The file is written first, so that the table made on the next line can find its rows.
  table.WriteChart("tb_AucTionSearch.tbl");
  g_pAuctionBuyCtrlTbl = std::make_unique<AuctionBuyCtrlTbl>();
  map_.theme = 1;
  // Stage 49 is outside the hall. The refusal has to leave everything as it was: the search
  // hidden, the group list empty and the bag shown.
  map_.stage = 49;
  Press(5, WM_RBUTTONDOWN);
  EXPECT_EQ(LastBox(), u"T1074582");
  EXPECT_EQ(search.visible, 0);
  EXPECT_EQ(groups.GetItemCount(), 0);
  EXPECT_NE(bag_->visible, 0);
  map_.stage = 52;
  Press(5, WM_RBUTTONDOWN);
  EXPECT_NE(search.visible, 0);
  EXPECT_EQ(bag_->visible, 0) << "the search opens in the bag's place";
  // The walk goes up in steps of 1000 from 11000. It finds 12000, misses 13000 and ends there, so
  // 14000 is not reached. The key 11001 lies between two steps and is passed over.
  ASSERT_EQ(groups.GetItemCount(), 2) << "the groups up to the first missing thousand";
  EXPECT_EQ(groups.GetItem(0)->data, 11000u);
  EXPECT_EQ(groups.GetItem(1)->data, 12000u);
  EXPECT_EQ(std::u16string(groups.GetItem(1)->text), u"g12000");
  EXPECT_EQ(groups.selected, 0);
  EXPECT_EQ(GetAuctionState().AuctionSearchItemId, 8849040) << "the search's appraisal item";
  SetGuiHandlersPort(nullptr);
  g_pAuctionBuyCtrlTbl.reset();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BagConsumablesTest, TheTeleportItemIsRefusedInTheSealedRegions) {
  test::StringTableFixture texts({1073078});
  Items({{8849050, 1, 0}});
  Put(3, 2, 8849050);
  // The themes are chosen at the edges of the sealed ranges: 1110 is refused and 1111 is not, 1120
  // is let through and 1121 is refused again.
  for (const auto& [theme, refused] :
       {std::pair{1101, true}, std::pair{1110, true}, std::pair{1121, true}, std::pair{1131, true},
        std::pair{1111, false}, std::pair{1120, false}}) {
    map_.theme = theme;
    ClearRecentSystemMessages();
    Press(2, WM_RBUTTONDOWN);
    EXPECT_EQ(LastBox(), refused ? u"T1073078" : u"") << theme;
  }
  EXPECT_TRUE(Sent().empty()) << "the item is never used from here";
}

// Outside the sealed regions the item opens the world map it is remembered by (so a map clicked
// asks to teleport) and closes it when it is open; with the whole-world map up it does nothing.
TEST_F(BagConsumablesTest, TheTeleportItemOpensTheWorldMapAsItsItemAndClosesAnOpenOne) {
  Items({{8849050, 1, 0}});
  Put(3, 2, 8849050);
  map_.theme = 1;
  test::WorldMapPortFake worlds;
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  MyStageWorldMap& world = stage->WorldMap();

  // No sprite is set yet, so the press has no panel to open and the remembered item stays 0.
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(world.WorldMapItem, 0) << "no world-map panel loaded";
  world.WorldMapSprite = std::make_unique<jSprite>();
  // With the sprite in place, the whole-world map is the one thing left that stops the press.
  world.WorldMapStateB = 2;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(world.WorldMapItem, 0) << "the whole-world map is up";
  world.WorldMapStateB = 0;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(world.WorldMapItem, 8849050);
  EXPECT_TRUE(worlds.calls.empty());

  // State A takes three values here: 1 while the map slides open, 2 when it is open and 3 when it
  // is closing. A press acts on 2 and leaves 1 as it is.
  world.WorldMapStateA = 2;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(world.WorldMapStateA, 3) << "the open map closes";
  EXPECT_EQ(worlds.calls, std::vector<std::string>{"clear target"});
  world.WorldMapStateA = 1;
  Press(2, WM_RBUTTONDOWN);
  EXPECT_EQ(world.WorldMapStateA, 1) << "a map sliding open is left alone";
  EXPECT_TRUE(Sent().empty());
  g_pMyStage = nullptr;
}

// The look-change ticket opens its window on the look as worn: the look item of the first two
// equipment slots where one is set, the worn items elsewhere. With the window up it opens
// nothing and the look it shows stays.
TEST_F(BagConsumablesTest, TheLookChangeTicketOpensItsWindowOnTheWornLook) {
  Items({{8844118, 1, 0}});
  Put(3, 4, 8844118);
  CGUIDialog& window = Dialog(kLookChangeDialogId, 0, 0, 200, 200);
  window.SetVisible(0);
  auto& eq = g_pMyInfoState->Pockets().equipment;
  // Slot 0 has a look item over the worn one and slot 1 has none, so the first word must be
  // 1100099 and the second 1200001.
  eq[0].itemId = 1100001;
  eq[0].LookItemId = 1100099;
  eq[1].itemId = 1200001;
  // This is the order of the words after the first two: slot 11 goes to word 2, slot 4 to word 3
  // and so on to slot 20 in word 10. The running ids make a swapped pair visible.
  constexpr size_t kSlots[] = {11, 4, 7, 6, 8, 9, 12, 14, 20};
  for (size_t k = 0; k < std::size(kSlots); ++k)
    eq[kSlots[k]].itemId = 8000000 + static_cast<int32_t>(k);
  // The last word starts at 5 so that its zeroing can be seen.
  GetCaptionsState().ItemRecord48.words[11] = 5;

  Press(4, WM_RBUTTONDOWN);
  EXPECT_NE(window.visible, 0);
  EXPECT_EQ(window.focus, 1);
  // This is a reference, so the check after the second press reads the words as they are then.
  const auto& words = GetCaptionsState().ItemRecord48.words;
  EXPECT_EQ(words[0], 1100099) << "the look item";
  EXPECT_EQ(words[1], 1200001) << "no look item: the worn one";
  for (size_t k = 0; k < std::size(kSlots); ++k) EXPECT_EQ(words[2 + k], 8000000 + int32_t(k));
  EXPECT_EQ(words[11], 0) << "the spare word is zeroed";

  // Without the look item a new opening would show 1100001 in the first word, so an open window
  // that was filled again would be noticed.
  eq[0].LookItemId = 0;
  Press(4, WM_RBUTTONDOWN);
  EXPECT_EQ(words[0], 1100099) << "the open window keeps its look";
  EXPECT_TRUE(Sent().empty());
}

// The charm item goes on to its charge (a use while it holds one) unless one of the states that
// bar it holds; each stops it without a word.
TEST_F(BagConsumablesTest, TheCharmStopsWithoutAWordInEachStateThatBarsIt) {
  Items({{8890155, 1, 0}});
  Put(3, 1, 8890155);
  state_->Pockets().pockets[2][1].ValueA = 1;
  jSprite body;
  jMotionSet motions;
  jProject project;
  jObject_MyPlayer* player = project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(player, nullptr);
  auto stage = std::make_unique<MyStage>();
  stage->LocalPlayer = player;
  g_pMyStage = stage.get();
  test::RealmWarPortFake war;
  test::RideMapPortFake wars;
  test::FeatureWindowPortFake windows;
  test::PetModeRulesPortFake maps;
  test::GuiBlockPortFake block;
  test::CashShopPortFake shop;
  struct Case {
    const char* what;
    int32_t theme, stage;
    void (*set)();
  };
  // Lambdas without captures cannot reach the locals of the test, so static pointers lead them to
  // the fakes and the player. They are set again on each run before a case uses them.
  static test::RealmWarPortFake* s_war;
  static test::RideMapPortFake* s_wars;
  static test::FeatureWindowPortFake* s_windows;
  static test::PetModeRulesPortFake* s_maps;
  static test::CashShopPortFake* s_shop;
  static jObject_MyPlayer* s_player;
  s_war = &war, s_wars = &wars, s_windows = &windows, s_maps = &maps;
  s_shop = &shop, s_player = player;
  // The arena row sets no state: theme 15 with stage 22 is enough to bar the item. The fate, chaos
  // and cross-server wars each give a place and a state together.
  const Case cases[] = {
      {"blocked player", 1, 0, [] { s_player->ActionBlockFlag = 1; }},
      {"guild war", 1, 0, [] { GetStageState().GuildWarPhase = 2; }},
      {"fate war on channel 5", 10, 22,
       [] {
         s_war->fate_state = 1;
         GetMyCharSelect().SetChannelIndex(5);
       }},
      {"arena", 15, 22, [] {}},
      {"chaos war", 10, 41, [] { s_wars->chaos_war = 1; }},
      {"cross-server war", 301, 2, [] { s_windows->warState = 1; }},
      {"infinity dungeon", 1, 0, [] { s_maps->infinity_dungeon = true; }},
      {"own guild war", 1, 0, [] { GuildWarState = 2; }},
      {"cash shop", 1, 0, [] { s_shop->shop_state_byte = 2; }},
      {"fishing", 1, 0, [] { GetStageState().FishingStateA = 1; }},
      {"mining", 1, 0, [] { GetStageState().FishingStateB = 1; }},
  };
  // Takes back each state and place that a row can set, so two bars do not add up from one round
  // to the next.
  const auto clear = [&] {
    player->ActionBlockFlag = 0;
    GetStageState().GuildWarPhase = 0;
    GetStageState().FishingStateA = GetStageState().FishingStateB = 0;
    war.fate_state = 0;
    wars.chaos_war = 0;
    windows.warState = 0;
    maps.infinity_dungeon = false;
    GuildWarState = 0;
    shop.shop_state_byte = 0;
    GetMyCharSelect().SetChannelIndex(1);
    map_.theme = 1;
    map_.stage = 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    // The free press comes first in each round. The bars are silent, so without this proof a charm
    // that did nothing at all would pass the checks below.
    Press(1, WM_RBUTTONDOWN);
    EXPECT_EQ(Types(Sent()), (std::vector<uint16_t>{633})) << "clear: the charge is used";
    map_.theme = c.theme;
    map_.stage = c.stage;
    c.set();
    // The lists are emptied just before the barred press, so a box or a notice found afterwards
    // could come from that press alone.
    ClearRecentSystemMessages();
    MainNoticeLines.count = 0;
    Press(1, WM_RBUTTONDOWN);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(RecentSystemMessages().empty());
    EXPECT_EQ(MainNoticeLines.count, 0);
  }
  clear();
  GetMyCharSelect().SetChannelIndex(-1);
  g_pMyStage = nullptr;
}

// The pocket-list items refuse a seated or matched player, a busy property inventory and an
// open gamble window (its box beside the middle) before their list opens with the cell kept.
TEST_F(BagConsumablesTest, ThePocketListItemsRefuseABusyPlayerBeforeTheirListOpens) {
  test::StringTableFixture texts({1030058, 1082015, 1080041, 1010062});
  Items({{8849003, 1, 0}});
  Put(3, 6, 8849003);
  CGUIDialog& list = Dialog(kFreeWarpDialogId, 0, 0, 200, 200);
  list.SetVisible(0);
  jSprite body;
  jMotionSet motions;
  jProject project;
  jObject_MyPlayer* player = project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(player, nullptr);
  auto stage = std::make_unique<MyStage>();
  stage->LocalPlayer = player;
  g_pMyStage = stage.get();
  test::DialogRulesPortFake rules;
  test::EventGamesPortFake games;
  test::GatePlayerPortFake gates;
  // A present player state means that an action may start. It is there from the outset so that the
  // other refusals are tested alone.
  gates.player = GatePlayerState{};

  player->m_omokSeatA = 1;
  Press(6, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1030058");
  player->m_omokSeatA = -1;
  MainNoticeLines.count = 0;
  player->m_combat.duelFlag = 1;
  Press(6, WM_RBUTTONDOWN);
  EXPECT_EQ(LastNotice(), u"T1030058") << "a fighter of the battle match";
  EXPECT_FALSE(list.visible);
  player->m_combat.duelFlag = 0;
  // The value 2 gives 1080041 here, whereas the transformation items answer it with 1080040, so
  // the two groups of items each have a text of their own.
  for (const auto& [busy, text] : {std::pair{1, u"T1082015"}, std::pair{2, u"T1080041"}}) {
    rules.inventory_busy = busy;
    Press(6, WM_RBUTTONDOWN);
    EXPECT_EQ(LastNotice(), text);
  }
  rules.inventory_busy = 0;
  games.gamble_open = true;
  // The boxes are cleared and then counted, so a refusal that put up its box twice would be
  // noticed.
  ClearRecentSystemMessages();
  Press(6, WM_RBUTTONDOWN);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1010062");
  EXPECT_EQ(list.visible, 0);
  games.gamble_open = false;
  // Without a player state the press is refused with the same text as for the open gamble window,
  // although that window is now closed.
  gates.player.reset();
  ClearRecentSystemMessages();
  Press(6, WM_RBUTTONDOWN);
  ASSERT_EQ(RecentSystemMessages().size(), 1u) << "no action may start";
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1010062");
  EXPECT_EQ(list.visible, 0);
  gates.player = GatePlayerState{};

  // The stage owns the pop-up through a unique pointer, so a null pointer after the press shows
  // that the pop-up is gone and not just hidden.
  stage->WindowsData().AttachedPanel = std::make_unique<FourChoiceDialog>();
  stage->WindowsData().AttachedPanel->dialog.visible = 1;
  Press(6, WM_RBUTTONDOWN);
  EXPECT_EQ(stage->WindowsData().AttachedPanel, nullptr) << "the open skill pop-up goes";
  EXPECT_NE(list.visible, 0);
  EXPECT_EQ(list.focus, 1);
  // The opened list keeps the cell of the item in BagDialogCell.
  EXPECT_EQ(Inventory().BagDialogCell, 6);
  EXPECT_TRUE(Sent().empty());
  g_pMyStage = nullptr;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Item 8950604 opens the store that works without its NPC, unless the shop view it would take
// the place of is open; the buy-back list's buy button carries the item, the store's the NPC.
TEST_F(BagConsumablesTest, ThePortableStoreTicketOpensTheStoreUnlessItsViewIsOpen) {
  test::StringTableFixture texts({1010195, 1010196});
  CGUIDialog& store = Dialog(kNpcShopDialogId, 0, 0, 200, 300);
  CGUIButton* store_buy = nullptr;
  store.AddTextButton(kShopBuyButton, 0, 0, u"", 1, &store_buy);
  store.AddListBoxMCol(kShopGoodsList, 0, 0, 152, 42, 7, nullptr);
  CGUIDialog& back = Dialog(kShopRepurchaseDialogId, 0, 0, 200, 300);
  CGUIButton* back_buy = nullptr;
  back.AddTextButton(kShopBuyButton, 0, 0, u"", 1, &back_buy);
  CGUIDialog& points = Dialog(kPvpPointShopDialogId, 0, 0, 200, 300);
  ShowTab(4);
  Put(4, 2, 8950604);
  // Empties the boxes and notices before each press, so each check reads the result of its own
  // press.
  auto press = [&] {
    ClearRecentSystemMessages();
    MainNoticeLines.count = 0;
    Press(2, WM_RBUTTONDOWN);
  };

  map_.theme = 102;
  // The three windows start hidden, so the first refusal can come only from the map, theme 102.
  store.visible = back.visible = points.visible = 0;
  press();
  EXPECT_EQ(LastNotice(), u"T1010195");
  EXPECT_FALSE(store.visible);

  // The buy-back view: the open buy-back list refuses.
  map_.theme = 1;
  // The trade mode decides which view counts: 0 stands for the buy-back list and 1 for the goods
  // windows.
  ShopTradeMode = 0;
  back.visible = 1;
  press();
  EXPECT_EQ(LastBox(), u"T1010196");
  EXPECT_FALSE(store.visible);

  // The goods view refuses only while both goods windows show.
  ShopTradeMode = 1;
  store.visible = points.visible = 1;
  press();
  EXPECT_EQ(LastBox(), u"T1010196");
  // A refused press leaves the buy button without the item, so its user value is still 0.
  EXPECT_EQ(back_buy->userValue1, 0);

  // The point shop alone is not enough to refuse. The buy-back list is still shown as well, but it
  // does not count in trade mode 1.
  store.visible = 0;
  press();
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(store.visible);
  EXPECT_EQ(CurrentStoreId, 10045);
  EXPECT_EQ(store_buy->userValue1, 4210002);
  EXPECT_EQ(back_buy->userValue1, 8950604);
  EXPECT_EQ(g_StateState.fixedStore.PortableStoreOpen, 1);

  // The trade mode, the store id and the two tables are global and would stay loaded for later
  // tests.
  ShopTradeMode = 0;
  CurrentStoreId = 0;
  g_pNpcStorelTbl.reset();
  g_pNpcStoreItemTbl.reset();
}

// Item 8950605 ends without a word while the player is tied up; free, it shows the remote
// service window.
TEST_F(BagConsumablesTest, TheRemoteServiceTicketIsSilentlyHeldBackWhileThePlayerIsTiedUp) {
  CGUIDialog& service = Dialog(kRemoteNpcServiceDialogId, 0, 0, 200, 300);
  jProject project;
  jProject* const before = g_pProject;
  g_pProject = &project;
  auto stage = std::make_unique<MyStage>();
  // The player is a local object that the stage only points to. The pointer is taken off the stage
  // at the end, before either of them is destroyed.
  jObject_MyPlayer player;
  stage->LocalPlayer = &player;
  g_pMyStage = stage.get();
  test::FieldOwnStatePortFake own;
  SetFieldOwnStatePort(&own);
  test::RealmWarPortFake war;
  test::CashShopPortFake shop;
  ShowTab(4);
  Put(4, 2, 8950605);
  struct Case {
    const char* what;
    void (*set)(jObject_MyPlayer&, test::FieldOwnStatePortFake&, test::RealmWarPortFake&,
                test::CashShopPortFake&);
    int32_t theme = 1, stage = 0;
  };
  using P = jObject_MyPlayer;
  using O = test::FieldOwnStatePortFake;
  using W = test::RealmWarPortFake;
  using S = test::CashShopPortFake;
  // The faction zone row sets no state, as theme 15 with stage 28 bars the item by itself. The
  // fate war row needs its state, channel 5 and its place.
  const Case cases[] = {
      {"blocked", [](P& p, O&, W&, S&) { p.ActionBlockFlag = 1; }},
      {"event entry", [](P&, O&, W&, S&) { GetStageState().GuildWarPhase = 2; }},
      {"fate war on channel 5",
       [](P&, O&, W& w, S&) {
         w.fate_state = 1;
         GetMyCharSelect().SetChannelIndex(5);
       },
       10, 21},
      {"faction zone", [](P&, O&, W&, S&) {}, 15, 28},
      {"guild war", [](P&, O&, W&, S&) { GuildWarState = 2; }},
      {"cash shop", [](P&, O&, W&, S& s) { s.shop_state_byte = 2; }},
      {"fishing", [](P&, O&, W&, S&) { GetStageState().FishingStateA = 1; }},
      {"gathering", [](P&, O&, W&, S&) { GetStageState().FishingStateB = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    map_.theme = 1;
    map_.stage = 0;
    player.ActionBlockFlag = 0;
    GetStageState().FishingStateA = GetStageState().FishingStateB = 0;
    GetStageState().GuildWarPhase = 0;
    GuildWarState = 0;
    war.fate_state = 0;
    shop.shop_state_byte = 0;
    GetMyCharSelect().SetChannelIndex(1);
    service.visible = 0;
    // The free press has to show the window in each round. The refusals are silent, so this is
    // what tells a held-back ticket from one that does nothing.
    Press(2, WM_RBUTTONDOWN);
    EXPECT_TRUE(service.visible) << "free: the window shows";
    // The window is hidden by hand again, so the barred press has to leave it hidden.
    service.visible = 0;
    map_.theme = c.theme;
    map_.stage = c.stage;
    c.set(player, own, war, shop);
    ClearRecentSystemMessages();
    MainNoticeLines.count = 0;
    Press(2, WM_RBUTTONDOWN);
    EXPECT_FALSE(service.visible);
    EXPECT_TRUE(RecentSystemMessages().empty());
    EXPECT_EQ(MainNoticeLines.count, 0);
  }
  GetMyCharSelect().SetChannelIndex(-1);
  GuildWarState = 0;
  GetStageState().FishingStateA = GetStageState().FishingStateB = 0;
  SetFieldOwnStatePort(nullptr);
  stage->LocalPlayer = nullptr;
  g_pMyStage = nullptr;
  g_pProject = before;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The growth items ask by the character's third and fourth growth steps; the asked cell waits
// in the bag's spare integer for the answer.
TEST_F(BagConsumablesTest, TheGrowthItemsAskByTheCharactersGrowthSteps) {
  test::StringTableFixture texts({1074421, 1074422, 1131022, 1074424});
  Items({{8849002, 1, 0}, {8849038, 1, 0}});
  Put(3, 2, 8849002);
  Put(3, 6, 8849038);
  struct Case {
    int32_t cell;
    int8_t third;
    int8_t fourth;
    int32_t kind;
    const char16_t* text;
    int32_t keptCell;
  };
  // The rows also show when the cell is kept. 8849002 keeps its cell with question 70330 but not
  // with its other two boxes, while 8849038 has kept its cell even when the answer is a plain
  // notice.
  const Case cases[] = {
      {2, 0, 1, 31115, u"T1074421", -1},
      {2, 12, 0, kPlainNoticeKind, u"T1074422", -1},
      {2, 10, 0, 70330, u"T1131022", 2},
      {2, 17, 0, 70330, u"T1131022", 2},
      {6, 12, 0, kPlainNoticeKind, u"T1074422", 6},
      {6, 3, 1, 70684, u"T1074424", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.cell << " third " << int{c.third} << " fourth " << int{c.fourth});
    // The third step is held in profileByte4 and the fourth in transformer.
    state_->Character().profileByte4 = static_cast<uint8_t>(c.third);
    state_->Character().transformer = static_cast<uint8_t>(c.fourth);
    // The value -1 stands for no cell, so a row that keeps nothing still reads -1 afterwards.
    Inventory().BagDialogCell = -1;
    ClearRecentSystemMessages();
    EXPECT_FALSE(Press(c.cell, WM_RBUTTONDOWN));
    ASSERT_FALSE(RecentSystemMessages().empty());
    EXPECT_EQ(RecentSystemMessages().back().kind, c.kind);
    EXPECT_EQ(RecentSystemMessages().back().text, c.text);
    EXPECT_EQ(Inventory().BagDialogCell, c.keptCell);
  }
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The gamble tickets close the game's dialogs for the gamble window, with the NPC button their
// item names, and leave their use pending for the window's answer.
TEST_F(BagConsumablesTest, TheGambleTicketsCloseTheDialogsAndLeaveTheirUsePending) {
  Items({{8890266, 17, 0}, {8890296, 17, 0}});
  GuiHandlersAdapter handlers;
  SetGuiHandlersPort(&handlers);
  test::GambleSystemPortFake gamble;
  StateInventory inventory;  // the gamble window needs room in the bag
  SetInventoryPort(&inventory);
  struct Case {
    int32_t item;
    const char* source;
  };
  // The first ticket names source 49190, while the second is passed on under its own item id.
  for (const Case& c : {Case{8890266, "source 49190"}, Case{8890296, "source 8890296"}}) {
    SCOPED_TRACE(c.item);
    gamble.calls.clear();
    // The pending use of the round before is cleared, so the item and slot found below come from
    // this press.
    GetStageState().PendingUseItem = {};
    CGUIDialog& shop = Dialog(kNpcShopDialogId, 0, 0, 50, 50);
    // A shop is opened before the press so that there is a dialog to close.
    shop.visible = 1;
    Put(3, 6, c.item);
    Press(6, WM_RBUTTONDOWN);
    // The call is searched for in the record, so other calls made while the window opens do not
    // matter.
    EXPECT_NE(std::find(gamble.calls.begin(), gamble.calls.end(), c.source), gamble.calls.end());
    EXPECT_EQ(shop.visible, 0) << "the game's dialogs close";
    // The item and its cell wait here for the window's answer, so no message has gone out when the
    // test ends.
    EXPECT_EQ(GetStageState().PendingUseItem.ItemId, c.item);
    EXPECT_EQ(GetStageState().PendingUseItem.Slot, 6);
  }
  // Both ports hold addresses of local objects and are taken back before those end.
  SetInventoryPort(nullptr);
  SetGuiHandlersPort(nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
