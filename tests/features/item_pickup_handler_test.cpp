/*
 * Checks what message 77, a picked-up item, does to the item on the ground, the notice lines, the
 * inventory's marker and the collection counter. A typical test drops an item with Drop, builds
 * the message with Pickup and passes it to OnItemPickup, then reads the item object and the
 * notices. Goal lines draw on four sources that must be set up first: the Lua quest functions, the
 * quest's state, the quest list records and the count held in the pockets. Items and notices
 * outlive a call, so looping tests clear the ones they check.
 */
#include "features/field_handlers/item_pickup_handler.h"

#include <gtest/gtest.h>

#include "../gamedata/gamedata_test_files.h"
#include "features/features_wiring.h"
#include "features/field_handlers/item_drop_handlers.h"
#include "features/field_handlers/stage_frame_dialogs.h"
#include "features_test_fixture.h"
#include "field/field_server.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/quest_tables.h"
#include "lua.h"
#include "objects/pet_object.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "support/loopback_server.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

constexpr int32_t kGoal = 8010001;
constexpr int32_t kOther = 8010005;

// Adds a script state and the own character's information to the feature fixture. Quest, Hold and
// NameItem each prepare one part of what a goal line needs, and a test calls them before the
// pickup.
class ItemPickupHandlerTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(
        LoadItemIcons({kGoal, kOther, 9900000, 9900001, 9909998, 9909999, 8990078}));
    ScriptState = OpenSandboxedState();
    // The global only borrows the object, which the fixture owns, so TearDown sets it back to null
    // before the object goes.
    g_pMyInfoState = state_.get();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetScriptingState();
    ResetGameDataState();
    FeaturesTest::TearDown();
  }
  // Runs source text on ScriptState; "" when it ran.
  static std::string Run(const std::string& code) {
    lua_State* L = ScriptState;
    const int top = lua_gettop(L);
    std::string error;
    // If loading fails, the call is skipped and the load error is on top of the stack. The message
    // is copied into the string before the stack is cut back, since Lua may free the text after
    // that. An error value that is not text is reported as "?".
    if (LoadSourceChunk(L, code, "=test") != 0 || ProtectedScriptCall(L, 0, 0, 0) != 0)
      error = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "?";
    // Restores the stack height on success and on failure, so repeated calls leave nothing behind.
    lua_settop(L, top);
    return error;
  }
  // One dropped item of server id 1000 at (x, 200), through a single drop.
  jObject_Item& Drop(int32_t id, int16_t x = 300) {
    FieldMsg78 m;
    m.Init();
    m.SetU32(12, 1000);
    m.SetU32(16, static_cast<uint32_t>(id));
    m.SetU16(20, static_cast<uint16_t>(x));
    m.SetU16(22, 200);
    OnItemDrop(*stage_, m);
    // The lookup uses both server id and item id. Every drop here has server id 1000, so two items
    // can lie on the ground together only if their item ids differ.
    jObject_Item* item = FindDroppedItem(1000, id);
    EXPECT_NE(item, nullptr);
    // When the drop failed, the expectation has already been recorded, and the first pool object
    // keeps the returned reference valid.
    return item != nullptr ? *item : g_pProject->items[0];
  }
  // Collector -1 stands for nobody. The server id is fixed at 1000 to match Drop. The amount at
  // offset 26 is left at its initial value, and the gauge tests fill it in themselves.
  static FieldMsg77 Pickup(int32_t collector, int32_t id, uint8_t pet = 0, int8_t slot = 3) {
    FieldMsg77 m;
    m.Init();
    m.SetU32(12, static_cast<uint32_t>(collector));
    m.SetU32(16, 1000);
    m.SetU32(20, static_cast<uint32_t>(id));
    m.SetU8(24, pet);
    m.SetU8(28, static_cast<uint8_t>(slot));
    return m;
  }
  // A quest in progress whose goals are (item, count) pairs, and the goal's held count.
  void Quest(int32_t quest, const std::string& goals) {
    // Q is a global Lua table that survives from call to call, so a second quest joins the first.
    // Quest 12 with goals {{8010001, 5}} gives one goal kind, item 8010001 and count 5. A quest
    // without an entry has zero goals. Quest 12 is called "Q", and the others take their number,
    // such as "Q20".
    ASSERT_EQ(Run("Q = Q or {} Q[" + std::to_string(quest) + "] = " + goals +
                  " function getGoalItemKind(q) return #(Q[q] or {}) end "
                  "function getName(q) return q == 12 and 'Q' or 'Q' .. q end "
                  "function getGoalItem(q, k) return Q[q][k][1] end "
                  "function getGoalItemCount(q, k) return Q[q][k][2] end"),
              "");
    // State 1 is a quest in progress. A test that wants another state must change it after this
    // call.
    state_->Quests().m_QuestData[quest].state = 1;
    List(quest);
  }
  // Appends the quest's record to the quest list records, as the quest script does.
  static void List(int32_t quest) {
    QuestArrays& list = GetQuestArrays();
    // The new record goes at dialogCount, and the list grows only when that index is past its end.
    // Entries beyond dialogCount are not part of the list, which lets a test drop the last quest
    // just by lowering the count.
    const auto index = static_cast<size_t>(list.dialogCount);
    if (list.dialogList.size() <= index) list.dialogList.resize(index + 1);
    list.dialogList[index] = {};
    // Records store the quest number less one, so quest 12 is written as 11.
    list.dialogList[index].words[0] = static_cast<uint16_t>(quest - 1);
    ++list.dialogCount;
  }
  void Hold(int32_t id, int16_t count) {
    // Pocket numbers start at 1, so anything lower would index before the array. The item always
    // goes into the pocket's first slot, and holding again replaces the earlier count.
    const int32_t pocket = GetItemPocket(id, -1);
    ASSERT_GE(pocket, 1);
    ItemData& slot = state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][0];
    slot.itemId = id;
    SetItemStackCount(slot, count);
  }
  // Builds an item file with one record in memory and parses it into the item database, where the
  // goal line finds the name it shows.
  void NameItem(int32_t id, const std::u16string& name) {
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(0, id, name), 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

// The goal lines follow the quest list records' order, and a quest under way that the records
// do not list counts nothing.
TEST_F(ItemPickupHandlerTest, GoalLinesFollowTheQuestListRecordsOrder) {
  NameItem(kGoal, u"Item");
  const std::string goal = "{{" + std::to_string(kGoal) + ", 4}}";
  // The quests are listed as 20, 12, 7, an order that matches neither rising numbers nor the
  // lines' text. The lines must therefore come out as Q20 and then Q.
  ASSERT_NO_FATAL_FAILURE(Quest(20, goal));
  ASSERT_NO_FATAL_FAILURE(Quest(12, goal));
  ASSERT_NO_FATAL_FAILURE(Quest(7, goal));
  GetQuestArrays().dialogCount = 2;  // quest 7 is not among the records the script wrote
  ASSERT_NO_FATAL_FAILURE(Hold(kGoal, 2));
  Drop(kGoal);
  OnItemPickup(*stage_, Pickup(kOwnId, kGoal));
  const auto lines = Notices(255, 255, 50);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(std::get<0>(lines[0]), u"Q20 - (Item)  2 / 4\n");
  EXPECT_EQ(std::get<0>(lines[1]), u"Q - (Item)  2 / 4\n");
}

// A floating pickup (the field server's 77) while the own gauge runs names the amount it carries.
class GaugePickupTest : public ItemPickupHandlerTest {
 protected:
  void SetUp() override {
    ItemPickupHandlerTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    // Receive sends its message through the field server, so the handlers must be installed before
    // the first packet.
    InstallFeatures();
    own_.Reset();
    stage_->LocalPlayer = &own_;
  }
  void TearDown() override {
    // The stage points at a member of this fixture, so the link is cut before the base class takes
    // the stage down.
    stage_->LocalPlayer = nullptr;
    ItemPickupHandlerTest::TearDown();
  }
  void Receive(int32_t id, int16_t amount) {
    FieldMsg77 m = Pickup(kOwnId, id);
    m.SetU16(26, static_cast<uint16_t>(amount));
    GetFieldServer().OnPacket(77, m.data(), FieldMsg77::kSize);
  }
  test::LoopbackServer server_;
  // The amount replaces %d, so 35 reads "soul +35".
  test::StringTableFixture texts_{{1074234}, {{1020001, "soul +%d"}}};
  jObject_MyPlayer own_;
};

TEST_F(GaugePickupTest, AFloatingPickupWhileTheGaugeRunsNamesItsAmount) {
  struct Case {
    int32_t item;
    uint8_t shown;
    int8_t gauge;
    bool notice;
  };
  // The notice needs both a shown gauge and an id strictly between 9900000 and 9909999: the two
  // end ids give nothing, while 9900001 and 9909998 do. A gauge level of 127 does not hold it
  // back.
  const Case cases[] = {
      {9900001, 1, 40, true},  {9909998, 1, 127, true}, {9900001, 0, 40, false},
      {9900000, 1, 40, false}, {9909999, 1, 40, false}, {kGoal, 1, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // The plus turns the byte into an int, so the trace prints a number and not a character.
    SCOPED_TRACE(+c.shown);
    MainNoticeLines = CNoticeLines{};
    own_.m_auraFlags.gaugeAuraShown = c.shown;
    own_.m_combat.drainLevel = c.gauge;
    Drop(c.item);
    Receive(c.item, 35);
    const auto lines = Notices(255, 255, 255);
    if (c.notice) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], std::make_tuple(std::u16string(u"soul +35"), 255, 255, 255, 1000));
    } else {
      EXPECT_TRUE(lines.empty());
    }
    g_pProject->items.ResetAll();
  }
  // An item no longer on the ground tells nothing.
  MainNoticeLines = CNoticeLines{};
  own_.m_auraFlags.gaugeAuraShown = 1;
  // Nothing was dropped after the last reset, so the message names an item that is not there,
  // although the gauge is shown.
  Receive(9900001, 35);
  EXPECT_TRUE(Notices(255, 255, 255).empty());
}

// The line shows the count as the pockets hold it, without adding the item just picked up: holding
// 3 gives 3 / 5. It still appears at 5 / 5 and stops at 6, once the count is above the goal.
TEST_F(ItemPickupHandlerTest, AnOwnPickupOfAGoalShowsItsProgressUntilTheCountIsPassed) {
  NameItem(kGoal, u"Item");
  ASSERT_NE(GetItemDatabase().GetItemName(kGoal), nullptr) << "the test item needs a name";
  ASSERT_NO_FATAL_FAILURE(Quest(12, "{{" + std::to_string(kGoal) + ", 5}}"));
  struct Case {
    int16_t held;
    std::u16string line;
  };
  const Case cases[] = {{3, u"Q - (Item)  3 / 5\n"}, {5, u"Q - (Item)  5 / 5\n"}, {6, u""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    MainNoticeLines = CNoticeLines{};
    ASSERT_NO_FATAL_FAILURE(Hold(kGoal, c.held));
    Drop(kGoal);
    OnItemPickup(*stage_, Pickup(kOwnId, kGoal));
    const auto lines = Notices(255, 255, 50);
    if (c.line.empty()) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], std::make_tuple(c.line, 255, 255, 50, 1600));
    }
    // The last picked item is remembered in the case without a line as well.
    EXPECT_EQ(GetFeaturesState().LastPickedItemId, kGoal);
    g_pProject->items.ResetAll();
  }
}

TEST_F(ItemPickupHandlerTest, OnlyTheKindThatIsPickedGivesALineAndOtherQuestsStayQuiet) {
  NameItem(kGoal, u"Item");
  ASSERT_NO_FATAL_FAILURE(
      Quest(12, "{{" + std::to_string(kOther) + ", 2}, {" + std::to_string(kGoal) + ", 4}}"));
  ASSERT_NO_FATAL_FAILURE(Quest(13, "{{" + std::to_string(kGoal) + ", 4}}"));
  // Quest 13 has the same goal and remains in the list records, so its state alone keeps it out.
  state_->Quests().m_QuestData[13].state = 2;  // done: not counted
  ASSERT_NO_FATAL_FAILURE(Hold(kGoal, 1));
  Drop(kGoal);
  OnItemPickup(*stage_, Pickup(kOwnId, kGoal));
  const auto lines = Notices(255, 255, 50);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::get<0>(lines[0]), u"Q - (Item)  1 / 4\n");
}

TEST_F(ItemPickupHandlerTest, NobodysItemRefusesOnceAndWaits) {
  jObject_Item& item = Drop(kGoal);
  OnItemPickup(*stage_, Pickup(-1, kGoal));
  // The first refusal sets the item's flag and a timer of 400. The second message finds it already
  // refused and adds no further line.
  OnItemPickup(*stage_, Pickup(-1, kGoal));
  const auto lines = Notices();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], std::make_tuple(std::u16string(u"T1074234"), 255, 255, 50, 1600));
  EXPECT_EQ(item.GetTimer(), 400);
  EXPECT_EQ(item.itemFlagA, 1);
  EXPECT_EQ(item.GetMotion(), 0);  // it stays where it lies
}

TEST_F(ItemPickupHandlerTest, AnOwnPickupFliesAndFadesAndMarksTheInventory) {
  jObject_Item& item = Drop(kGoal);
  OnItemPickup(*stage_, Pickup(kOwnId, kGoal, 0, 7));
  EXPECT_EQ(item.linkA, kOwnId);
  EXPECT_EQ(item.active, 0);
  EXPECT_EQ(item.GetMotion(), 2);
  EXPECT_EQ(item.fading, 1);
  EXPECT_EQ(item.alphaStep, -6.0f);
  EXPECT_EQ(item.moveSpeed, 2.0f);
  // Motion 2 is the flight to the collector.
  EXPECT_EQ(item.dirY, -1.0f);  // headed straight up, toward 50 above it
  const ItemCursorState& cursor = state_->Display().displayState.itemCursorState;
  // The plus passes a copy of the value to the check and not a reference to the member.
  EXPECT_EQ(+cursor.itemId, kGoal);
  EXPECT_EQ(cursor.slot, 7);
  // A floating item flies faster and does not fade.
  jObject_Item& floating = Drop(9900001);
  OnItemPickup(*stage_, Pickup(kOwnId, 9900001));
  EXPECT_EQ(floating.moveSpeed, 4.0f);
  EXPECT_EQ(floating.fading, 0);
}

TEST_F(ItemPickupHandlerTest, AnotherCharacterTakesItByWhereItFaces) {
  struct Case {
    int8_t facing;
    double x;
    bool flies;
  };
  // Facing left 150 to the right of the item, it still reaches; facing right with the item
  // 150 to its right, the item goes at once.
  const Case cases[] = {{-1, 450.0, true}, {1, 150.0, false}, {1, 250.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // The item lies at 300. From 450 facing left and from 250 facing right the collector reaches
    // it, and the item keeps its slot and stores 900. From 150 facing right it is out of reach,
    // and the slot is freed at once.
    PlacePlayer(4, 900, c.x, 200.0, c.facing);
    jObject_Item& item = Drop(kGoal, 300);
    OnItemPickup(*stage_, Pickup(900, kGoal));
    // The reference stays usable after the item is freed, because the object belongs to the pool.
    EXPECT_EQ(item.inUse, c.flies ? 1 : 0);
    EXPECT_EQ(item.linkA, c.flies ? 900 : -1);
    EXPECT_EQ(item.GetMotion(), 2);
    g_pProject->items.ResetAll();
  }
  // A collector not on the map is not stored, the item flies nowhere.
  jObject_Item& item = Drop(kGoal, 300);
  OnItemPickup(*stage_, Pickup(901, kGoal));
  EXPECT_EQ(item.linkA, -1);
  EXPECT_EQ(item.GetMotion(), 2);
}

TEST_F(ItemPickupHandlerTest, APetPickupWithoutAPetFadesTheItemAndShowsNoLine) {
  NameItem(kGoal, u"Item");
  ASSERT_NO_FATAL_FAILURE(Quest(12, "{{" + std::to_string(kGoal) + ", 5}}"));
  ASSERT_NO_FATAL_FAILURE(Hold(kGoal, 1));
  jObject_Item& item = Drop(kGoal);
  // The pet flag is set but the own character has no pet, so the item fades where it lies. Holding
  // 1 of 5 would normally give a goal line, and slot 9 would normally be marked, but neither
  // happens.
  OnItemPickup(*stage_, Pickup(kOwnId, kGoal, 1, 9));
  EXPECT_EQ(item.fading, 1);
  EXPECT_EQ(item.alphaStep, -6.0f);
  EXPECT_EQ(item.GetMotion(), 0);
  EXPECT_TRUE(Notices().empty());  // neither a goal line nor the inventory's marker
  EXPECT_EQ(+state_->Display().displayState.itemCursorState.itemId, -1);
  // With the owner's pet the pet takes it.
  jObject_Player& owner = PlacePlayer(2, 900, 300.0, 200.0, 1);
  jObject_PET& pet = g_pProject->pets[5];
  // The pet is found through its owner, so it needs to be in use and linked to the placed player
  // before the pickup arrives.
  pet.inUse = 1;
  pet.owner = &owner;
  jObject_Item& second = Drop(kOther);
  OnItemPickup(*stage_, Pickup(900, kOther, 1));
  EXPECT_EQ(second.petOwnerId, 900);
  EXPECT_EQ(second.GetMotion(), 2);
}

TEST_F(ItemPickupHandlerTest, TheCollectionCounterCountsOwnPickupsUpToItsMaximum) {
  CollectionEventCounter& event = GetFeaturesState().CollectionEvent;
  // The counter starts at 0 with a maximum of 2, so the third pickup leaves it at 2.
  event = {1, kGoal, 0, 2};
  for (int i = 0; i < 3; ++i) {
    Drop(kGoal);
    OnItemPickup(*stage_, Pickup(kOwnId, kGoal));
    // The collected item would otherwise stay in the pool under the same two ids as the next drop.
    g_pProject->items.ResetAll();
  }
  EXPECT_EQ(event.count, 2);
  // An item no longer on the ground counts nothing but still marks the inventory.
  event.count = 0;
  OnItemPickup(*stage_, Pickup(kOwnId, kGoal, 0, 11));
  EXPECT_EQ(event.count, 0);
  EXPECT_EQ(state_->Display().displayState.itemCursorState.slot, 11);
}

TEST_F(ItemPickupHandlerTest, TheRidingPickupArrivesThroughTheStageFramePort) {
  StageFrameDialogs frame;
  SetStageFrameDialogPort(&frame);
  jObject_Item& item = Drop(kGoal);
  const FieldMsg77 m = Pickup(kOwnId, kGoal);
  // The message enters through the port instead of a direct call. The item taking the own id as
  // its collector shows that it reached the same pickup handling.
  GetStageFrameDialogPort().OnItemPickup(m);
  EXPECT_EQ(item.linkA, kOwnId);
}

}  // namespace
}  // namespace vaelmoor
