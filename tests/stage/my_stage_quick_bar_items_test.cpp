// The quick bar's items against an in-process field server: their rules' messages, refusals,
// questions and windows, and the refill that re-points or empties the bar.
#include <gtest/gtest.h>

#include <cstring>

#include "charselect/my_char_select.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "platform/clock.h"
#include "platform/input_keys.h"
#include "stage/gui_handlers_port.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_notices.h"
#include "stage/stage_pet_mode_rules.h"
#include "stage/stage_state.h"
#include "stage_link_fixture.h"
#include "state/own_character.h"
#include "state/party_state.h"
#include "state/state_state.h"
#include "support/event_map_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

// Follows a quick bar item from its cell to the message, refusal, question or window it leads to.
// A typical test loads item records, fills a pocket slot with Stack, points a cell of bank 0 at it
// and uses the cell, either with Use, which calls the item rules directly, or with Press, which
// goes through the key. Sent returns what went out since its last call, while notice lines stay
// until a test clears them. This fake registers itself as the GUI handlers' port for as long as it
// lives and records the calls the rules make on it.
class GuiHandlersFake final : public GuiHandlersPort {
 public:
  GuiHandlersFake() { SetGuiHandlersPort(this); }
  ~GuiHandlersFake() override { SetGuiHandlersPort(nullptr); }
  void CloseGameDialogs(int32_t value) override { closed.push_back(value); }
  void OnInvenUpgradeDialog() override { ++upgrades; }
  void OpenShoutItemWindow() override { ++shoutWindows; }
  std::vector<int32_t> closed;
  int32_t upgrades = 0;
  int32_t shoutWindows = 0;
};

class QuickBarItemsTest : public StageLinkTest {
 protected:
  // The recent system messages are kept outside the fixture, so they are cleared here for the
  // tests that count boxes.
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetStateState();
    ClearRecentSystemMessages();
  }
  // An item stack in (pocket, slot) with `count` left.
  void Stack(int32_t pocket, int32_t slot, int32_t id, uint16_t count) {
    // On a null item ASSERT_NE leaves only this helper; the calling test runs on.
    ItemData* item = info_->ItemAt(pocket, slot);
    ASSERT_NE(item, nullptr);
    item->itemId = id;
    // The count is a 16-bit value at byte 40 of the item. Only it and the id are written, so the
    // slot's other fields keep what they held.
    std::memcpy(reinterpret_cast<uint8_t*>(item) + 40, &count, sizeof count);
  }
  // Returns the rules' own answer. In these tests a question or most refusals give true and a used
  // item gives false, but an item refused for its cooldown gives false too, so tests also look at
  // what was sent.
  bool Use(int32_t row, int32_t cell) {
    // A row has six cells: row 1, cell 2 is index 8. The entry is copied, so the rules get the old
    // values even while the refill rewrites the bank.
    const QuickSlotEntry e = slots_.banks[0][static_cast<size_t>(row * 6 + cell)];
    return ApplyQuickBarItemRules(*stage_, row, cell, e.itemId, e.pocket, e.slot);
  }
  static std::vector<int32_t> BoxKinds() {
    std::vector<int32_t> kinds;
    for (const SystemMessageRecord& r : RecentSystemMessages()) kinds.push_back(r.kind);
    return kinds;
  }
  GuiHandlersFake handlers_;
  // Each listed id gets the text "T" plus its number, which is what the notices are compared with.
  // Tests that need other ids declare a further fixture of their own.
  StringTableFixture texts_{{1073029, 1073063, 1010145, 1074296, 1074360, 1073096, 1073098, 1065207,
                             1131009, 1074066, 1073013, 1073014, 1065197}};
};

TEST_F(QuickBarItemsTest, TheLastItemOfAStackPointsTheBarAtTheNextStack) {
  LoadItems({{8850500, 3}});
  // The count is already 0 when the cell is used, so the refill runs in the same call, right after
  // the use message.
  Stack(3, 3, 8850500, 0);               // used up
  Stack(3, 12, 8850500, 5);              // another stack
  slots_.banks[0][8] = {8850500, 3, 3};  // row 1, cell 2: the used cell
  slots_.banks[0][1] = {8850500, 3, 3};  // another cell showing the same stack
  // Matching goes by pocket and slot as well as item id, so this cell must not follow the others
  // to slot 12.
  slots_.banks[0][2] = {8850500, 3, 7};  // the same item from another slot stays
  player_.m_soulForm = 1;
  EXPECT_FALSE(Use(1, 2));
  EXPECT_EQ(slots_.banks[0][8].slot, 12);
  EXPECT_EQ(slots_.banks[0][1].slot, 12);
  EXPECT_EQ(slots_.banks[0][2].slot, 7);
  const auto sent = Sent();
  // Message 111 is the use and 168 the changed cell. Two cells were re-pointed, but just one 168
  // goes out, for the cell that was used.
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{111, 168}));
  const auto& m = sent[1];
  ASSERT_EQ(m.size(), 28u);
  // From byte 12 on, 168 carries row, cell, item id, pocket, slot and the form; here row 1, cell
  // 2, now showing slot 12.
  EXPECT_EQ(GetLe16(m.data() + 12), 1u);
  EXPECT_EQ(GetLe16(m.data() + 14), 2u);
  EXPECT_EQ(GetLe32(m.data() + 16), 8850500u);
  EXPECT_EQ(GetLe16(m.data() + 20), 3u);
  EXPECT_EQ(GetLe16(m.data() + 22), 12u);
  EXPECT_EQ(m[24], 1) << "the second form";
}

TEST_F(QuickBarItemsTest, WithoutAnotherStackEveryCellShowingItIsEmptied) {
  LoadItems({{8850500, 3}});
  Stack(3, 3, 8850500, 0);
  slots_.banks[0][0] = {8850500, 3, 3};
  // Index 23 is row 3, cell 5, far from the used cell, so the emptying has to go through the whole
  // bank.
  slots_.banks[0][23] = {8850500, 3, 3};
  EXPECT_FALSE(Use(0, 0));
  for (size_t e : {0u, 23u}) {
    // An empty cell is id -1 with pocket and slot 0xFFFF, and the message below carries the same
    // values to the server.
    EXPECT_EQ(slots_.banks[0][e].itemId, -1);
    EXPECT_EQ(slots_.banks[0][e].pocket, 0xFFFF);
    EXPECT_EQ(slots_.banks[0][e].slot, 0xFFFF);
  }
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{111, 168}));
  const auto& m = sent[1];
  EXPECT_EQ(GetLe16(m.data() + 12), 0u);
  EXPECT_EQ(GetLe16(m.data() + 14), 0u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 16)), -1);
  EXPECT_EQ(GetLe16(m.data() + 20), 0xFFFFu);
  EXPECT_EQ(GetLe16(m.data() + 22), 0xFFFFu);
  EXPECT_EQ(m[24], 0);
}

TEST_F(QuickBarItemsTest, AStackWithItemsLeftKeepsTheBar) {
  LoadItems({{8850500, 3}});
  // With 2 left there is nothing to refill: the use goes out alone, without a 168.
  Stack(3, 3, 8850500, 2);
  slots_.banks[0][0] = {8850500, 3, 3};
  Use(0, 0);
  EXPECT_EQ(slots_.banks[0][0].slot, 3);
  EXPECT_EQ(Types(Sent()), (std::vector<uint32_t>{111}));
}

TEST_F(QuickBarItemsTest, TheRefillClearsTheFivePartyRowsOfTheSlot) {
  LoadItems({{8850500, 3}});
  Stack(3, 3, 8850500, 0);
  slots_.banks[0][0] = {8850500, 3, 3};
  PartyState& party = GetPartyState();
  party.PartyActive() = 1;
  // Slot 3 is the one being emptied. Row 2 is then moved to 9 to show that the clearing compares
  // slots and does not wipe every row.
  for (PartyRow& row : party.PartyRows) row.ShortcutSlot = 3;
  party.PartyRows[2].ShortcutSlot = 9;
  Use(0, 0);
  for (size_t i = 0; i < party.PartyRows.size(); ++i)
    EXPECT_EQ(party.PartyRows[i].ShortcutSlot, i == 2 ? 9 : -1) << i;
}

TEST_F(QuickBarItemsTest, ItemsUsedHereWaitTwoHundredUpdates) {
  LoadItems({{8850600, 17, 5}});
  Stack(3, 4, 8850600, 3);
  slots_.banks[0][0] = {8850600, 3, 4};
  // The message carries whole coordinates, cut and not rounded: 123.9 goes out as 123.
  player_.SetPos(123.9, 456.2);
  EXPECT_FALSE(Use(0, 0));
  EXPECT_EQ(GetStageState().ItemUseCooldown, 200u);
  // The second use falls within the wait. It returns false like the first, so the proof of the
  // refusal is the single 112 and the red notice.
  EXPECT_FALSE(Use(0, 0));
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{112}));
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 123u);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 456u);
  EXPECT_EQ(sent[0][16], 3);
  EXPECT_EQ(sent[0][17], 4);
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, u"T1073029");
  EXPECT_EQ(notices[0].r, 255);
  EXPECT_EQ(notices[0].g, 50);
  EXPECT_EQ(notices[0].b, 50);
  EXPECT_EQ(notices[0].life, 1000);
}

// The stage's frame counts down the very wait the rule set: after 200 updates the item is used
// again, one update earlier it is still refused (only the first use went out).
TEST_F(QuickBarItemsTest, ItemsUsedHereAreUsableAgainOnceTheFramesCountedTheWaitDown) {
  LoadItems({{8850600, 17, 5}});
  Stack(3, 4, 8850600, 3);
  slots_.banks[0][0] = {8850600, 3, 4};
  EXPECT_FALSE(Use(0, 0));
  // 199 updates bring the wait from 200 to 1, the last value at which the item is still refused.
  for (int i = 0; i < 199; ++i) UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(GetStageState().ItemUseCooldown, 1u);
  EXPECT_FALSE(Use(0, 0));
  // Reading the messages here also takes the first 112 away, so the one found after the next use
  // must come from that use.
  EXPECT_EQ(Types(Sent()), (std::vector<uint32_t>{112}));
  // This is the 200th update: the wait reaches 0, the item goes out again and the wait starts over
  // at 200.
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_FALSE(Use(0, 0));
  EXPECT_EQ(Types(Sent()), (std::vector<uint32_t>{112})) << "used again";
  EXPECT_EQ(GetStageState().ItemUseCooldown, 200u);
}

TEST_F(QuickBarItemsTest, TheShoutItemOpensAndClosesItsWindow) {
  LoadItems({{8842001, 20}});
  Stack(3, 5, 8842001, 4);
  slots_.banks[0][0] = {8842001, 3, 5};
  CGUIDialog& shout = AddDialog(kCashShoutDialogId);
  Use(0, 0);
  EXPECT_EQ(shout.visible, 1);
  // The window keeps the slot of the item that opened it, and the stage state keeps its id.
  EXPECT_EQ(shout.gameValues[0], 5);
  EXPECT_EQ(GetStageState().ShoutItemId, 8842001);
  EXPECT_NE(shout.GetIMEEditBox(24304), nullptr);
  EXPECT_NE(shout.GetControlById(24302), nullptr);
  EXPECT_NE(shout.GetControlById(24303), nullptr);
  // Using the item again closes the open window; neither use sends anything.
  Use(0, 0);
  EXPECT_EQ(shout.visible, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(QuickBarItemsTest, TheDayItemAsksAndSendsNothing) {
  StringTableFixture texts{{1140140, 1074133}};
  LoadItems({{8890150, 1}});
  Stack(3, 6, 8890150, 1);
  // The days count from the item's expiry time, today here; its counter value is another field.
  constexpr int32_t kToday = 1798000000;
  // The clock is pinned to the expiry time, so the days held come to 0 on whatever day the test
  // runs.
  SetTestClock(1000, LocalTimeFromUnix(kToday));
  info_->ItemAt(3, 6)->ExpireTime = kToday;
  // Set 20 days back as a decoy: if the rule read this field, the days would not come to 0.
  info_->ItemAt(3, 6)->ValueA = kToday - 20 * 86400;
  slots_.banks[0][0] = {8890150, 3, 6};
  EXPECT_TRUE(Use(0, 0));
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1140140") << "held 0 days";
  // The question stores the item's slot and sends no message of its own.
  EXPECT_EQ(stage_->Actions().DaysItemSlot, 6);
  EXPECT_TRUE(Sent().empty());
  ClearTestClock();
}

TEST_F(QuickBarItemsTest, TheSecondTorchTakesTheFirstOnesIconAway) {
  LoadItems({{8890021, 1}});
  Stack(3, 2, 8890021, 3);
  slots_.banks[0][0] = {8890021, 3, 2};
  CGUIDialog& bar = AddDialog(kBuffBarDialogId, true);
  // The buff bar shows the first torch through the content id of a cell; using the second one must
  // remove that control from the dialog, not just blank it.
  CGUISlot* icon = nullptr;
  ASSERT_TRUE(bar.AddSlot(kBuffBarFirstCell, 0, 0, 0, 24, 24, 0, &icon));
  icon->ContentId = 8890011;
  Use(0, 0);
  EXPECT_EQ(bar.GetControlById(kBuffBarFirstCell), nullptr);
  EXPECT_EQ(Types(Sent()), (std::vector<uint32_t>{111}));
  // With the second one shown the first is refused in green.
  LoadItems({{8890011, 1}});
  CGUISlot* second = nullptr;
  // The cell's id is free again after the removal. The old icon pointer names a control that has
  // left the dialog, so a new one is taken.
  ASSERT_TRUE(bar.AddSlot(kBuffBarFirstCell, 0, 0, 0, 24, 24, 0, &second));
  second->ContentId = 8890021;
  // Slot 2 still holds 8890021; the refusal follows from the id in the cell and the icon on the
  // bar.
  slots_.banks[0][1] = {8890011, 3, 2};
  EXPECT_TRUE(Use(0, 1));
  EXPECT_EQ(Notices(), (std::vector<int32_t>{1074360}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(QuickBarItemsTest, ConditionItemsAreRefusedOnThemeOneHundredTwo) {
  LoadItems({{8890204, 1}, {8890214, 1}, {8890215, 1}});
  GetStageState().CurrentTheme = 102;
  GetStageState().CurrentStage = 70;
  for (int32_t id : {8890204, 8890214, 8890215}) {
    // Notice lines pile up over the rounds, so they are emptied for the size check below to see
    // just this item's refusal.
    MainNoticeLines.count = 0;
    Stack(3, 1, id, 3);
    slots_.banks[0][0] = {id, 3, 1};
    EXPECT_TRUE(Use(0, 0)) << id;
    const auto notices = NoticeRecords();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, u"T1073063");
    EXPECT_EQ(notices[0].b, 255) << "in white";
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(QuickBarItemsTest, AnUnusableItemThatNoRuleNamesDoesNothing) {
  LoadItems({{8850700, 3, 0, 0}});
  // A count of 0 would set off the refill if the use got that far, so the unchanged cell shows
  // that the rules stopped before it.
  Stack(3, 1, 8850700, 0);
  slots_.banks[0][0] = {8850700, 3, 1};
  EXPECT_TRUE(Use(0, 0));
  EXPECT_EQ(slots_.banks[0][0].itemId, 8850700) << "no refill";
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(QuickBarItemsTest, IdsOutsideTheRangesLeaveTheStepAndOtherBodiesAreRefusedQuietly) {
  // No record is loaded for this id. False with nothing sent means that the item rules leave such
  // a cell alone.
  slots_.banks[0][0] = {8880001, 3, 1};
  EXPECT_FALSE(Use(0, 0));
  LoadItems({{8850800, 3, 0, 1, 2}});
  // The record's last value is 2 and the character's sex is 1. The item is refused without a
  // notice, and again the empty stack is not refilled.
  info_->Character().sex = 1;
  Stack(3, 1, 8850800, 0);
  slots_.banks[0][1] = {8850800, 3, 1};
  EXPECT_TRUE(Use(0, 1));
  EXPECT_EQ(slots_.banks[0][1].itemId, 8850800);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST_F(QuickBarItemsTest, ClassQuestionsAskOnlyWithTheirClassByte) {
  LoadItems({{8841013, 19}, {8841014, 19}});
  Stack(3, 8, 8841014, 4);
  slots_.banks[0][0] = {8841014, 3, 8};
  // Without the class byte the same item is simply used: message 111 goes out and no box opens.
  info_->Character().job1 = 0;
  EXPECT_FALSE(Use(0, 0));
  EXPECT_EQ(Types(Sent()), (std::vector<uint32_t>{111})) << "without the class byte it is used";
  info_->Character().job1 = 2;
  EXPECT_TRUE(Use(0, 0));
  EXPECT_EQ(BoxKinds(), (std::vector<int32_t>{37556}));
  // The box remembers the pocket slot of the item it asks about.
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 8);
  // Slot 8 still holds 8841014, yet the box is of another kind: the question goes by the id in the
  // cell.
  slots_.banks[0][1] = {8841013, 3, 8};
  EXPECT_TRUE(Use(0, 1));
  EXPECT_EQ(BoxKinds(), (std::vector<int32_t>{37556, 37532}));
}

TEST_F(QuickBarItemsTest, GambleItemsCloseTheDialogsWithTheirKind) {
  LoadItems({{8890266, 17}, {8890296, 17}});
  Stack(3, 1, 8890266, 2);
  Stack(3, 2, 8890296, 2);
  slots_.banks[0][0] = {8890266, 3, 1};
  slots_.banks[0][1] = {8890296, 3, 2};
  Use(0, 0);
  Use(0, 1);
  // The two items hand over different values: 8890266 closes the dialogs with 49190, 8890296 with
  // its own id.
  EXPECT_EQ(handlers_.closed, (std::vector<int32_t>{49190, 8890296}));
  // There is one pending item, so the second use has replaced the first.
  EXPECT_EQ(GetStageState().PendingUseItem.ItemId, 8890296);
  EXPECT_EQ(GetStageState().PendingUseItem.Slot, 2);
  EXPECT_TRUE(Sent().empty());
}

// The stage's map rules name the war maps as the item gates do: a return item is refused on the
// chaos war's maps with 1065197 and on the cross-server war's lobby and stages with 1065207, and
// refused for neither just beside them.
TEST_F(QuickBarItemsTest, TheReturnItemsAreRefusedOnTheWarMaps) {
  // The port points at this local object, so it is set back to null before the test ends and the
  // object goes away.
  StagePetModeRules rules;
  SetPetModeRulesPort(&rules);
  struct Case {
    int32_t theme, stage;
    const char16_t* refusal;  // nullptr: no war refusal
  };
  const Case cases[] = {
      {10, 41, u"T1065197"}, {15, 46, u"T1065197"}, {10, 40, nullptr}, {15, 47, nullptr},
      {301, 0, u"T1065207"}, {310, 3, u"T1065207"}, {301, 4, nullptr}, {311, 1, nullptr},
  };
  LoadItems({{8850011, 5}});
  // The cases sit on the edges of the refused ranges: theme 10 is refused at stage 41 but not at
  // 40, theme 15 at 46 but not at 47, and theme 301 at stage 0 but not at 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.theme) + "/" + std::to_string(c.stage));
    MainNoticeLines = CNoticeLines();
    Stack(3, 2, 8850011, 3);
    slots_.banks[0][0] = {8850011, 3, 2};
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    Use(0, 0);
    bool refusedForWar = false;
    for (const NoticeRecord& r : NoticeRecords())
      refusedForWar = refusedForWar || r.text == u"T1065197" || r.text == u"T1065207";
    const auto sent = Sent();
    if (c.refusal != nullptr) {
      ASSERT_EQ(NoticeRecords().size(), 1u);
      EXPECT_EQ(NoticeRecords()[0].text, c.refusal);
      EXPECT_TRUE(sent.empty());
    } else {
      // Off the war maps just the two war refusals are ruled out; whether the item is used there
      // is not checked.
      EXPECT_FALSE(refusedForWar);
    }
  }
  SetPetModeRulesPort(nullptr);
}

// The return items on the faction war's stages: theme 15 always, theme 10 only while the fate
// war runs on channel 5; the quick-slot key is the way in.
TEST_F(QuickBarItemsTest, TheReturnItemsWaitOnTheFateWarsStagesOfChannelFive) {
  StringTableFixture texts{{1065118}};
  EventMapPortFake events;
  LoadItems({{8850011, 5}});
  struct Case {
    int32_t theme, stage, fateWar, channel;
    bool refused;
  };
  // Theme 15 is refused with no war at all. Theme 10 needs both the war and channel 5: dropping
  // either one, or going on to stage 29, lets the item through.
  const Case cases[] = {{15, 21, 0, 0, true},  {15, 28, 0, 0, true},  {10, 25, 1, 5, true},
                        {10, 25, 1, 4, false}, {10, 25, 0, 5, false}, {10, 29, 1, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.theme << "/" << c.stage << " war " << c.fateWar << " channel " << c.channel);
    MainNoticeLines = CNoticeLines();
    Stack(3, 2, 8850011, 3);
    slots_.banks[0][0] = {8850011, 3, 2};
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    events.fate_war = c.fateWar;
    // The channel is kept in a shared object that outlives the test, so it is put back to -1 after
    // the loop.
    GetMyCharSelect().SetChannelIndex(c.channel);
    Press({DIK_Z});
    bool refused = false;
    for (const NoticeRecord& r : NoticeRecords()) refused = refused || r.text == u"T1065118";
    EXPECT_EQ(refused, c.refused);
    // Exactly one of the two must happen: a refused item sends nothing, a free one sends
    // something. Sent also empties the record for the next round.
    EXPECT_EQ(Types(Sent()).empty(), c.refused);
  }
  GetMyCharSelect().SetChannelIndex(-1);
}

// A seated player or a fighter of the battle match keeps the return items; the key is the way in.
TEST_F(QuickBarItemsTest, TheReturnItemsWaitWhileThePlayerIsSeatedOrInABattleMatch) {
  StringTableFixture texts{{1030058}};
  LoadItems({{8850011, 5}});
  struct Case {
    const char* what;
    int8_t seat;
    uint8_t duel;
    bool refused;
  };
  // A seat of -1 means not seated. The free case uses the same item and slot and must send, so the
  // other two are held back by the seat and the duel flag alone.
  const Case cases[] = {
      {"seated", 1, 0, true}, {"in a battle match", -1, 1, true}, {"free", -1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainNoticeLines = CNoticeLines();
    Stack(3, 2, 8850011, 3);
    slots_.banks[0][0] = {8850011, 3, 2};
    player_.m_omokSeatA = c.seat;
    player_.m_combat.duelFlag = c.duel;
    Press({DIK_Z});
    bool refused = false;
    for (const NoticeRecord& r : NoticeRecords()) refused = refused || r.text == u"T1030058";
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(Types(Sent()).empty(), c.refused);
  }
  player_.m_omokSeatA = -1;
  player_.m_combat.duelFlag = 0;
}

// On the runtime quest's stage 41 of theme 100 the bar's items wait while its timer runs;
// stage 42 always keeps them.
TEST_F(QuickBarItemsTest, TheRuntimeQuestsStageKeepsTheItemsWhileItsTimerRuns) {
  StringTableFixture texts{{1010195}};
  FeatureWindowPortFake windows;
  LoadItems({{8810001, 5}});
  GetStageState().CurrentTheme = 100;
  struct Case {
    int32_t stage;
    bool timer, refused;
  };
  // Stage 41 follows the timer. Stage 42 is tried with the timer off and is still refused; stage
  // 40 is tried with it on and stays free.
  for (const Case& c : {Case{41, true, true}, Case{41, false, false}, Case{42, false, true},
                        Case{40, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.stage << " " << c.timer);
    MainNoticeLines = CNoticeLines();
    Stack(3, 2, 8810001, 3);
    slots_.banks[0][0] = {8810001, 3, 2};
    GetStageState().CurrentStage = c.stage;
    windows.runtimeQuest = c.timer;
    Press({DIK_Z});
    EXPECT_EQ(Types(Sent()).empty(), c.refused);
    if (c.refused) {
      // The refusal must be the one notice shown, so no other rule has answered for the same key
      // press.
      ASSERT_EQ(NoticeRecords().size(), 1u);
      EXPECT_EQ(NoticeRecords()[0].text, u"T1010195");
      EXPECT_EQ(NoticeRecords()[0].life, 1000);
    }
  }
}

// A pet-combine draught on the bar combines through its key: the glow at the player faces its way
// and fades out slowly, message 644 names the draught's first slot in pocket 5, and a second press
// within the cooldown is refused.
TEST_F(QuickBarItemsTest, ThePetCombineKeyFacesAndFadesItsGlowAndWaitsOutItsCooldown) {
  StringTableFixture texts{{1020032}};
  SkillEffectSpawnPortFake effects;
  ItemFileWriter file;
  file.Add(ItemRecordWriter(14, 7810511, u"Pet Draught").Field(5, 1u), 14);
  const auto bytes = file.Bytes();
  // The draught's record is built in memory and parsed as an item file, so the key works on data
  // read by the real parser.
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  PetRecord pet;
  pet.id = 9210011;
  ASSERT_TRUE(GetItemDatabase().pets.Append(pet));
  info_->ItemAt(0, 10)->itemId = pet.id;
  Stack(5, 4, 7810511, 2);
  Stack(5, 6, 7810511, 1);
  // The cell points at slot 6, but slot 4 holds the same draught: the message must name 4, since
  // the pocket is searched from the start and the cell's slot is not taken.
  slots_.banks[0][0] = {7810511, 5, 6};
  stage_->Actions().OwnSummonedPetId = 7;
  player_.serverId = 41;
  player_.SetPos(300.7, 300.2);
  player_.SetDirection(-1);
  Press({DIK_Z});
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{644}));
  EXPECT_EQ(sent[0][12], 4) << "the first slot holding the draught";
  ASSERT_EQ(effects.requests.size(), 1u);
  EXPECT_EQ(effects.requests[0].kind, 2610);
  EXPECT_EQ(effects.requests[0].value, 41);
  // The x position is cut to a whole number, 300.7 to 300, and the effect is tied to the player
  // through server id 41.
  EXPECT_EQ(effects.requests[0].x, 300);
  EXPECT_EQ(effects.requests[0].facing, -1) << "the player's facing";
  ASSERT_EQ(effects.effects.size(), 1u);
  // The glow is already fading when it is spawned and loses 1 of its alpha per step.
  EXPECT_EQ(effects.effects[0]->fading, 1);
  EXPECT_EQ(effects.effects[0]->alphaStep, -1.0f);
  EXPECT_EQ(stage_->Actions().OwnPetCombineCooldown, 400);

  // No update has run since the first press, so the cooldown of 400 is still in force: nothing is
  // sent and the one notice comes from this press.
  Press({DIK_Z});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), (std::vector<int32_t>{1020032}));
}

}  // namespace
}  // namespace vaelmoor::test
