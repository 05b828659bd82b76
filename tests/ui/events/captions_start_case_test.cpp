// The item service window's start button: the preamble, the mode dispatch and the rules of the
// common-work modes, the checked modes and the modes that ask, send or hand over.
#include "ui/events/captions_start_case.h"

#include <gtest/gtest.h>

#include <cstring>

#include "captions_case_fixture.h"
#include "core/launch_forms.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "state/item_service_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/state_sends.h"
#include "support/cash_shop_port_fake.h"
#include "support/property_inventory_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/events/captions_start_rules.h"
#include "ui/inventory/bag_consumable_kinds.h"
#include "ui/inventory/inventory_state.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// These tests drive the window through its real start button: a test fills the slots and pockets,
// marks one mode active, presses, then reads back the work state, the notice lines, the boxes or
// the sent messages. Everything lives in shared globals such as g_pMyInfoState and
// CaptionEntryList, so a press sees what earlier presses in the same test left behind unless the
// test clears it.
class CaptionsStartCaseTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    test::CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    Captions().visible = 1;
  }
  // Marks the mode active (and only it) and presses start.
  void Press(uint32_t mode) {
    // Mode 0 leaves the active flags as they stand, for tests that cleared them all or let another
    // path open the service. For any other mode the list must have an entry: the ASSERT leaves
    // only this helper, so the test is marked failed and goes on without the click.
    if (mode != 0) {
      for (CaptionsMode& m : CaptionEntryList) m.active = 0;
      CaptionsMode* m = FindCaptionsMode(mode);
      ASSERT_NE(m, nullptr) << mode;
      m->active = 1;
    }
    Click(CaptionsButton(kCaptionsStartButton));
  }
  // Changes only what the slot shows and never touches the pocket, so a test can show an item its
  // pocket does not hold. Passing -1 for all three values makes the slot empty.
  static void Fill(int32_t n, int32_t item, int32_t pocket, int32_t index) {
    CaptionsSlotAt(n).control->SetContent(item, pocket, index);
  }
  // Slot n shows the item at (pocket, index), which the pocket holds.
  static void Hold(int32_t n, int32_t item, int32_t pocket, int32_t index, int16_t count = 1) {
    // Mind the two argument orders: Put takes pocket, index, item, while the slot takes item,
    // pocket, index.
    Put(pocket, index, item, count);
    Fill(n, item, pocket, index);
  }
  // The common work: the own state's multi-mode request.
  struct WorkView {
    // The members are references into the live service state, so the view can be returned by value
    // and an assignment such as Work().ticks = 9 still writes to the state itself.
    uint8_t& running;
    int32_t& ticks;
    int32_t& step;
  };
  static WorkView Work() {
    ItemServiceState& s = g_pMyInfoState->Display().service;
    return {s.serviceRequestActive, s.serviceFrame, s.serviceMode};
  }
  // Lets a test press again as if no work had started. It resets only the three fields of the
  // view; serviceBusy and the hidden buttons stay as the last press left them.
  static void ClearWork() {
    Work().running = 0;
    Work().ticks = 0;
    Work().step = 0;
  }
  static bool Busy() { return g_pMyInfoState->Display().service.serviceBusy != 0; }
  // NewestNotice gives a tuple of text, red, green, blue and lifetime, in that order, which is
  // what the std::get indexes in the tests below pick from.
  static std::u16string Line() { return std::get<0>(NewestNotice()); }
  // Gives the newest box text, or an empty string when no box has been shown. An older box stays
  // in the list, so a test that must prove a new one appeared compares BoxTexts().size() as well.
  static std::u16string Box() {
    auto texts = BoxTexts();
    return texts.empty() ? u"" : texts.back();
  }
  static bool ButtonShown(uint32_t id) { return CaptionsButton(id)->visible != 0; }
  static void ShowButtons() {
    // The loop relies on the button ids being consecutive from start to close, with a button
    // behind each id, because the pointer is used unchecked.
    for (uint32_t id = kCaptionsStartButton; id <= kCaptionsCloseButton; ++id)
      CaptionsButton(id)->visible = 1;
  }
  static void FillPocket(int32_t pocket, int32_t item) {
    // Fills all 72 cells with different ids, counting up from the given item: 8800100 puts 8800100
    // to 8800171 in the pocket.
    for (int32_t k = 0; k < 72; ++k) Put(pocket, k, item + k);
  }
  // Pockets are numbered from 1 but stored from 0, while the cell index is used as it is: Rec(5,
  // 1) is pockets[4][1]. The reference is to the live record, so writing to it changes the pocket.
  static ItemData& Rec(int32_t pocket, int32_t index) {
    return g_pMyInfoState->Pockets()
        .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(index)];
  }
  // An id in the first list gets the text T followed by its number, such as T1010179. The second
  // list gives 1072036 a format instead, so the fee test can see the amount that was put into it.
  test::StringTableFixture strings_{
      {1010179, 1140361, 110021,  110022,  1074339, 1042029, 1074599, 1140033, 1140133, 1140053,
       1073086, 1073089, 1073087, 1071016, 1072036, 1080035, 1075004, 1080138, 1081015, 1081010,
       1113030, 1016034, 1073101, 1080068, 1015548, 1015104, 1010187, 1146274, 110025,  1080024,
       1074241, 1113037, 1074107, 1074109, 1073099, 1080143, 1140036, 1074040},
      {{1072036, "need %s"}}};
};

TEST_F(CaptionsStartCaseTest, TheStateCounterRefusesBeforeTheHeldItemIsDropped) {
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  player.m_airState = 5;
  HeldItemRef.Set(8000123, 1, 2);
  Hold(1, 8990131, 4, 0);
  Press(500036);
  EXPECT_EQ(Line(), StringText(1010179));
  EXPECT_EQ(std::get<4>(NewestNotice()), 1600);
  // The unary plus hands the macro a plain copy of the value instead of a reference to the member.
  EXPECT_EQ(+HeldItemRef.itemId, 8000123);
  EXPECT_EQ(Work().running, 0);
  player.m_airState = -1;
  Press(500036);
  // The stage and the player are locals of this test, so the global pointer is cleared while both
  // still exist.
  g_pMyStage = nullptr;
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_EQ(Work().running, 1);
}

TEST_F(CaptionsStartCaseTest, TheHeldItemIsDroppedAlsoWhenTheRuleRefusesAndNoModeDoesNothing) {
  HeldItemRef.Set(8000123, 1, 2);
  Press(500017);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_EQ(std::get<2>(NewestNotice()), 50);
  EXPECT_EQ(std::get<4>(NewestNotice()), 2000);
  const int32_t lines = MainNoticeLines.count;
  for (CaptionsMode& m : CaptionEntryList) m.active = 0;
  // The slot is filled with an item that starts 500036 in other tests, so the missing active mode
  // is what keeps this press from doing anything, not an empty slot.
  Hold(1, 8990131, 4, 0);
  Press(0);
  EXPECT_EQ(MainNoticeLines.count, lines);
  EXPECT_EQ(Work().running, 0);
}

TEST_F(CaptionsStartCaseTest, ACommonWorkStartsOnceWithItsStepAndHidesItsButtons) {
  ShowButtons();
  Hold(1, 8990131, 4, 3);
  Press(500036);
  EXPECT_EQ(Work().running, 1);
  EXPECT_EQ(Work().ticks, 0);
  EXPECT_EQ(Work().step, 13);
  EXPECT_TRUE(Busy());
  EXPECT_FALSE(ButtonShown(kCaptionsStartButton));
  EXPECT_FALSE(ButtonShown(kCaptionsCloseButton));
  EXPECT_TRUE(ButtonShown(kCaptionsCancelButton));
  // A second press while the work runs does nothing.
  Work().step = 77;
  // 77 and 9 are marks no start would leave: a restart of 500036 would write step 13 and ticks 0,
  // so finding both unchanged shows the second press did not reach the work.
  Work().ticks = 9;
  Press(500036);
  EXPECT_EQ(Work().step, 77);
  EXPECT_EQ(Work().ticks, 9);
}

// The start hides the start and close buttons; once the work has sent its request the frame
// gives them back, so the window can start again or be closed.
TEST_F(CaptionsStartCaseTest, TheButtonsComeBackWhenTheWorkHasSentItsRequest) {
  std::vector<std::vector<uint8_t>> sent;
  SetStateSendLog(&sent);
  ShowButtons();
  Hold(1, 8990131, 4, 3);
  Press(500036);
  ASSERT_FALSE(ButtonShown(kCaptionsStartButton));
  // Runs frames until the first message is logged, at most 60, so a work that never sends ends in
  // the failed ASSERT below and not in an endless loop.
  for (int32_t frame = 0; frame < 60 && sent.empty(); ++frame) g_pMyInfoState->UpdateFrame();
  // The log points at a local vector, so it is detached before that vector goes away.
  SetStateSendLog(nullptr);
  ASSERT_FALSE(sent.empty()) << "the work sent its request";
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(ButtonShown(kCaptionsStartButton));
  EXPECT_TRUE(ButtonShown(kCaptionsCloseButton));
}

TEST_F(CaptionsStartCaseTest, TheEventFlagLineShowsAfterTheStartAsForAnEmptySlot) {
  St().EventGateFlag = 1;
  Press(500004);
  EXPECT_EQ(Line(), StringText(1140361));
  EXPECT_EQ(Work().running, 0);
  // Filling the slot is enough here: the work starts with step 2 although the test puts nothing
  // into pocket 1.
  Fill(1, 8000001, 1, 0);
  Press(500004);
  EXPECT_EQ(Work().running, 1);
  EXPECT_EQ(Work().step, 2);
  EXPECT_EQ(Line(), StringText(1140361));
}

TEST_F(CaptionsStartCaseTest, TheCommonWorkChecksRunInTheirOrder) {
  // 500002 with a full pocket 3: the line and the box.
  FillPocket(3, 8800100);
  Fill(1, 8970013, 3, 0);
  Press(500002);
  EXPECT_EQ(Line(), StringText(110021));
  EXPECT_EQ(Box(), StringText(110022));
  // Item 0 empties the cell. One free cell among the 72 is enough for 500002 to start.
  Put(3, 5, 0);
  Press(500002);
  EXPECT_EQ(Work().step, 1);
  ClearWork();
  // 500048: the gate word first, then the slot.
  St().EventGateWord = 1000;
  Press(500048);
  EXPECT_EQ(Line(), StringText(1140033));
  EXPECT_EQ(std::get<3>(NewestNotice()), 0);
  St().EventGateWord = 0;
  // The gate word is back at 0, so now the empty slot is the reason for the refusal and its own
  // line appears.
  Fill(1, -1, -1, -1);
  Press(500048);
  EXPECT_EQ(Line(), StringText(1140133));
  EXPECT_EQ(Work().running, 0);
}

TEST_F(CaptionsStartCaseTest, TheUnbuiltModeFollowsTheRuleOf500035) {
  Fill(1, 8000001, 1, 0);
  EXPECT_EQ(FindCaptionsMode(500073), nullptr);
  // The mode list has no entry for 500073, so Press cannot reach it and the rule is called
  // directly. It returns true for the start here and for the refusal below, so the result does not
  // tell whether work began; Work() does.
  EXPECT_TRUE(RunCommonWorkMode(500073));
  EXPECT_EQ(Work().step, 100);
  ClearWork();
  // The slot still shows an item but names no pocket, and that alone is refused.
  Fill(1, 8000001, -1, 0);
  EXPECT_TRUE(RunCommonWorkMode(500073));
  EXPECT_EQ(Line(), StringText(1042029));
  EXPECT_EQ(Work().running, 0);
}

TEST_F(CaptionsStartCaseTest, TheMissingTicketOf500066ClosesItsWindow) {
  ShowButtons();
  Fill(1, 8000001, 1, 0);
  Press(500066);
  EXPECT_EQ(Box(), StringText(1074599));
  EXPECT_EQ(FindCaptionsMode(500066)->active, 0);
  EXPECT_FALSE(Captions().visible);
  // The refused press closed the window and cleared the mode. The window is shown again by hand
  // here, and Press marks the mode active again.
  Captions().visible = 1;
  Put(3, 0, 8844116);
  Press(500066);
  EXPECT_EQ(Work().step, 401);
}

TEST_F(CaptionsStartCaseTest, SoulPurifyStartsWithinTwentyLevelsAndACountUpToAHundred) {
  g_pMyInfoState->Character().level = 40;
  struct Case {
    int32_t item;
    int16_t count;
    int32_t refusal;  // 0 starts
  };
  // The last three digits of the item divided by ten are compared here with the own level of 40:
  // 8910200 gives 20 and 8910600 gives 60, both exactly twenty away and accepted, while 8910190
  // gives 19 and 8910610 gives 61, both refused. Counts of -1 and 101 share one refusal, and an
  // item of another kind has its own.
  const Case cases[] = {{8910200, 5, 0},       {8910600, 5, 0},        {8910190, 5, 1073089},
                        {8910610, 5, 1073089}, {8910400, -1, 1073087}, {8910400, 101, 1073087},
                        {8000001, 1, 1073086}};
  for (const Case& c : cases) {
    // The first two cases start the work, so it is cleared and the buttons are shown again each
    // round; otherwise a later refusal would be judged on what an earlier start left.
    ClearModeWork(500001);
    ShowButtons();
    Hold(1, c.item, c.item == 8000001 ? 1 : 4, 2, c.count);
    Press(500001);
    EXPECT_EQ(ModeWork(500001).running, c.refusal == 0 ? 1 : 0) << c.item << " " << c.count;
    // The own state's animation of the service runs the work.
    EXPECT_EQ(g_pMyInfoState->Display().service.request370.start, c.refusal == 0 ? 1 : 0);
    if (c.refusal != 0) {
      EXPECT_EQ(Line(), StringText(c.refusal)) << c.item;
    }
    EXPECT_EQ(ButtonShown(kCaptionsStartButton), c.refusal != 0) << c.item;
  }
}

TEST_F(CaptionsStartCaseTest, TheWindowItemFeeFollowsTheGradeAndIsFormattedIntoItsBox) {
  Inventory().UsedItemSlotPocket = 3;
  Inventory().UsedItemSlotIndex = 4;
  Put(3, 4, 8100003);
  Hold(1, 8000013, 1, 0);  // grade 2: 40,000
  g_pMyInfoState->Pockets().money = 39999;
  Press(500022);
  // The amount is grouped by thousands before it goes into the format. One coin less than the fee
  // is refused, and exactly 40000 is enough.
  EXPECT_EQ(Box(), u"need 40,000");
  EXPECT_EQ(Work().running, 0);
  g_pMyInfoState->Pockets().money = 40000;
  Press(500022);
  EXPECT_EQ(Work().step, 6);
  // An item ending in 0 has no fee; a window item at slot 0 skips the fee path.
  ClearWork();
  g_pMyInfoState->Pockets().money = 0;
  Hold(1, 8000010, 1, 0);
  Press(500022);
  EXPECT_EQ(Work().step, 6);
}

// The window item 8849014 asks first. Without the main slot the confirmed start and the start
// button's own rule both stop silently.
TEST_F(CaptionsStartCaseTest, TheOwnItemServiceStopsSilentlyWithoutItsMainSlot) {
  Inventory().UsedItemSlotPocket = 3;
  Inventory().UsedItemSlotIndex = 4;
  Put(3, 4, 8849014);
  Captions().RemoveControl(kCaptionsCell1);
  ClearRecentSystemMessages();
  Press(500022);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().kind, 71096);
  // The confirming click needs only a dialog with the system message id and the yes button 71097,
  // so the test builds that much by hand.
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  box.visible = 1;
  box.AddButton(71097, 0, 0, nullptr, 0, 0, nullptr);
  // Drops the earlier lines, so an empty Line() afterwards proves that neither the click nor the
  // next press added one.
  MainNoticeLines = CNoticeLines{};
  Click(box.GetButton(71097));
  EXPECT_EQ(Line(), u"") << "no red line";
  EXPECT_EQ(Work().running, 0);
  // The start button's own rule, past its question: no line, no work.
  Inventory().UsedItemSlotIndex = 0;
  // With the remembered cell index at 0 the press does not ask its question and goes straight to
  // the rule.
  Press(500022);
  EXPECT_EQ(Line(), u"");
  EXPECT_EQ(Work().running, 0);
  // With the main slot back and empty, the rule shows its red line.
  Captions().AddSlot(kCaptionsCell1, 0, 0, 0, 34, 34, 1, nullptr);
  Press(500022);
  EXPECT_EQ(Line(), StringText(1080024));
}

// The window's own item is the one the bag asked about: a charm ticket's question 70569,
// answered yes, opens the service, whose start then asks about the ticket; another item in that
// cell is refused, and the window's closing forgets the cell.
TEST_F(CaptionsStartCaseTest, TheOwnItemServiceReadsTheItemTheBagAskedAbout) {
  Put(3, 4, 8849014);
  ItemData ticket{};
  ticket.itemId = 8849014;
  UsePocket3ItemKind(4, ticket, 0, 0, false);
  ASSERT_FALSE(RecentSystemMessages().empty());
  ASSERT_EQ(RecentSystemMessages().back().kind, 70569);
  // Hides the window that SetUp had shown, so the answer to the question has to open the service
  // itself.
  Captions().visible = 0;
  PressNpc(70570);
  ASSERT_EQ(ActiveModes(), std::vector<uint32_t>{500022});
  Hold(1, 8000013, 1, 0);
  ClearRecentSystemMessages();
  // Mode 0 keeps the mode that the answer activated, so this press tests the service as the bag
  // opened it.
  Press(0);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().kind, 71096);
  EXPECT_EQ(Work().running, 0);
  Put(3, 4, 8844107);
  Press(0);
  EXPECT_EQ(Box(), StringText(1074241));
  EXPECT_EQ(Work().running, 0);
  Click(CaptionsButton(kCaptionsCloseButton));
  EXPECT_FALSE(Captions().visible);
  EXPECT_EQ(Inventory().UsedItemSlotPocket, -1);
  EXPECT_EQ(Inventory().UsedItemSlotIndex, -1);
}

TEST_F(CaptionsStartCaseTest, TheItemLockChoosesByItsListAndRestartsItsWork) {
  test::CashShopPortFake buy;
  ShowButtons();
  Hold(1, 8000001, 1, 0);
  auto* combo = dynamic_cast<CGUIComboBox*>(Captions().GetControl(kCaptionsCombo, kGuiComboBox));
  combo->selected = -1;
  Press(500065);
  EXPECT_EQ(Work().step, 999);
  EXPECT_FALSE(ButtonShown(kCaptionsCancelButton));
  // A second press starts it again: this rule does not look at the running work.
  Work().ticks = 5;
  // Choice 0 costs 9,000,000. One coin short shows the box and leaves the ticks at 5; the exact
  // amount starts the work again and sets them to 0.
  combo->selected = 0;
  g_pMyInfoState->Pockets().money = 8999999;
  Press(500065);
  EXPECT_EQ(Box(), StringText(1080138));
  EXPECT_EQ(Work().ticks, 5);
  g_pMyInfoState->Pockets().money = 9000000;
  Press(500065);
  EXPECT_EQ(Work().ticks, 0);
  ClearWork();
  // The list's offers 1 and 2 ask the cash shop to offer their items.
  for (int32_t selection : {2, 1}) {
    buy.calls.clear();
    combo->selected = selection;
    Press(500065);
    EXPECT_EQ(Work().running, 0);
    EXPECT_EQ(buy.calls,
              std::vector<std::string>{"OnCashDialogOfferSelect " + std::to_string(selection)});
  }
  Put(1, 0, 8000001);
  // The list still stands at choice 1 from the loop above, so the box shows that a locked item is
  // refused even when the choice would lead to the cash shop.
  g_pMyInfoState->Pockets().pockets[0][0].LockCounter = 1;
  Press(500065);
  EXPECT_EQ(Box(), StringText(1075004));
}

TEST_F(CaptionsStartCaseTest, ReinforceRefusesWhileItsTicksRunEvenWithTheFlagClear) {
  // Only the ticks are set and the running flag stays clear, yet the press is refused as if the
  // work were under way.
  ModeWork(500078).ticks = 3;
  Press(500078);
  EXPECT_EQ(Box(), StringText(1010187));
  ModeWork(500078).ticks = 0;
  Hold(1, 8000001, 1, 0);
  Hold(2, 8000002, 1, 1);
  Press(500078);
  EXPECT_EQ(Box(), StringText(1146274));
  Put(4, 0, 8980325);
  Press(500078);
  EXPECT_EQ(ModeWork(500078).running, 1);
  EXPECT_EQ(ModeWork(500087).running, 0);
}

TEST_F(CaptionsStartCaseTest, TheBoxOpeningLoadsItsEffectAndRenewsTheParticles) {
  Hold(1, 8000001, 1, 0);
  Hold(2, 8910001, 4, 0);
  Hold(3, 8800001, 3, 0);
  // Without this check the later one would prove little: the particles must not exist yet for
  // their presence after the press to be the work of the press.
  ASSERT_EQ(SceneParticles, nullptr);
  Press(500015);
  EXPECT_EQ(ModeWork(500015).running, 1);
  ASSERT_NE(SceneParticles, nullptr);
  EXPECT_TRUE(SceneParticles->IsEnabled());
  EXPECT_NE(St().OpenEffectSprite, nullptr);
  // The motion file is missing here: no motion set.
  EXPECT_EQ(St().OpenEffectMotionSet, nullptr);
  // The particles are a global and outlive the test, so they are released here and the next test
  // starts without them.
  ReleaseSceneParticles();
}

TEST_F(CaptionsStartCaseTest, TheTicketRequestSendsItsItemAndOption) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ShowButtons();
  Hold(1, 8000321, 1, 7);
  FindCaptionsMode(500060)->option = 3;
  Put(3, 0, 8849023);
  Press(500060);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const auto& m = sent[0];
  ASSERT_EQ(m.size(), 24u);
  EXPECT_EQ(Type(m), 714);
  // The body follows 12 bytes of header: the item at 12, a zero word at 16, then one byte each for
  // the pocket (20), the cell (21) and the option (22). The 1 and the 7 are the place Hold gave
  // the item, the 3 is the option set on the mode.
  EXPECT_EQ(GetLe32(m.data() + 12), 8000321u);
  EXPECT_EQ(GetLe32(m.data() + 16), 0u);
  EXPECT_EQ(m[20], 1);
  EXPECT_EQ(m[21], 7);
  EXPECT_EQ(m[22], 3);
  EXPECT_EQ(m[23], 1);
  EXPECT_FALSE(ButtonShown(kCaptionsStartButton));
  EXPECT_FALSE(ButtonShown(kCaptionsCloseButton));
  // Without the ticket the mode closes its window.
  Put(3, 0, 0);
  Press(500060);
  EXPECT_EQ(Box(), StringText(1015104));
  EXPECT_FALSE(Captions().visible);
  EXPECT_EQ(FindCaptionsMode(500060)->active, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CaptionsStartCaseTest, TheFashionPickSendsFromSixPicksWithItsFlagAndAlwaysClearsThePick) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Fill(1, 8000555, 1, 2);
  struct Case {
    int8_t count;
    size_t sent;
    uint8_t flag;
  };
  // Five picks send nothing, six send with the flag at 1, and seven send with the flag at 0. The
  // pick is filled again each round because the press empties it whether or not it sends.
  for (Case c : {Case{5, 0, 0}, Case{6, 1, 1}, Case{7, 1, 0}}) {
    ShowButtons();
    St().pick.count = c.count;
    St().pick.picked = 4242;
    St().pick.word = 9;
    Press(500040);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), c.sent) << int(c.count);
    if (c.sent == 1) {
      EXPECT_EQ(sent[0][23], c.flag) << int(c.count);
      EXPECT_EQ(GetLe32(sent[0].data() + 16), 4242u);
      EXPECT_EQ(sent[0][22], 255);
    }
    EXPECT_EQ(ButtonShown(kCaptionsStartButton), c.sent == 0);
    EXPECT_EQ(St().pick.count, 0);
    EXPECT_EQ(St().pick.picked, 0u);
    EXPECT_EQ(St().pick.word, 0u);
  }
}

TEST_F(CaptionsStartCaseTest, TheFiveAnniversaryItemsGoInTheirSlotOrder) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  const int32_t items[5] = {8980174, 8980175, 8980176, 8980177, 8980178};
  for (int32_t k = 0; k < 5; ++k) Put(4, 10 + k, items[k]);
  Put(4, 20, 8980174);  // the last cell holding an item is sent
  // In id order (slot 3 holding 8980176) the press is refused.
  for (int32_t k = 0; k < 5; ++k) Fill(k + 1, items[k], 4, 10 + k);
  Press(500062);
  EXPECT_EQ(Box(), StringText(1015548));
  EXPECT_TRUE(Sent().empty());
  // The order that is accepted is 8980174, 8980175, 8980177, 8980178, 8980176: the third item by
  // id belongs in the last slot.
  Fill(3, 8980177, 4, 13);
  Fill(4, 8980178, 4, 14);
  Fill(5, 8980176, 4, 12);
  Press(500062);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const auto& m = sent[0];
  ASSERT_EQ(m.size(), 44u);
  EXPECT_EQ(Type(m), 216);
  EXPECT_EQ(GetLe16(m.data() + 12), 77);
  // The message lists the cells in id order, not in slot order: 8980176 is shown in slot 5 but its
  // cell 12 comes third. The first cell is 20 although slot 1 names cell 10, so the cells come
  // from a search of the pocket and not from the slots.
  const uint8_t cells[5] = {20, 11, 12, 13, 14};
  for (size_t k = 0; k < 5; ++k) {
    // The 44 bytes are 12 of header, a 2-byte value, five pocket bytes from 14, five cell bytes
    // from 19 and five 4-byte counts from 24, the last of which ends at byte 43.
    EXPECT_EQ(m[14 + k], 4);
    EXPECT_EQ(m[19 + k], cells[k]) << k;
    EXPECT_EQ(GetLe32(m.data() + 24 + 4 * k), 1u);
  }
}

TEST_F(CaptionsStartCaseTest, TheOptionQuestionsReadTheTenOrTheExtendedOptions) {
  Put(1, 0, 8000001);
  Fill(1, 8000001, 1, 0);
  ItemData& r = g_pMyInfoState->Pockets().pockets[0][0];
  r.OptionBytes[3] = 4;  // ignored while the last extended byte is 0
  Press(500031);
  EXPECT_EQ(Line(), StringText(1073101));
  const size_t boxes = BoxTexts().size();
  // This is the only change between the two presses: with 0 here the press ends in the red line,
  // with 1 it asks its question.
  r.HeadValues[2] = 1;
  Press(500031);
  EXPECT_EQ(BoxTexts().size(), boxes + 1);
  EXPECT_EQ(Box(), StringText(1080068));
  EXPECT_EQ(RecentSystemMessages().back().kind, 70209);
}

TEST_F(CaptionsStartCaseTest, ThePetPairRefusesTheSamePetAndTheHandoversReachTheirWindow) {
  test::PropertyInventoryPortFake property;
  Hold(1, 9210001, 5, 3);
  // Both slots name the same cell, pocket 5 index 3, which is what makes this one pet and not a
  // pair.
  Fill(2, 9210001, 5, 3);
  Press(500005);
  EXPECT_EQ(Box(), StringText(1113030));
  Press(500013);
  PendingItemRef.Set(8844031, 3, 0);
  Press(500012);
  PendingItemRef.Clear();
  Press(500012);
  // The record is compared whole, so a missing, extra or swapped handover fails here.
  EXPECT_EQ(property.calls, "sc");
}

// A refusal, a question or nothing, in the form each asking mode gives, and the window refreshed
// only where the rule does not leave without it. None of these presses sends anything.
TEST_F(CaptionsStartCaseTest, TheAskingModesRefuseOrAskInTheirOwnForms) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  enum class Form { kRedLine, kLine1600, kBox, kQuestion, kNothing };
  // One press and what it must leave: text is the string id, or 0 when nothing is shown, and kind
  // is the message kind of a question. A plain box has the fixed kind 31102, so its rows leave
  // kind at 0.
  struct Case {
    const char* what;
    uint32_t mode;
    // A plain function pointer takes only lambdas without captures. They can still call Hold, Put,
    // Rec and FillPocket because those helpers are static and need no test object.
    void (*setup)();
    Form form;
    int32_t text;
    int32_t kind;
    bool refreshed;
  };
  const Case cases[] = {
      {"soul drink without an item", 500003, [] {}, Form::kRedLine, 1081015, 0, false},
      {"soul drink with a pocket-4 item", 500003, [] { Hold(1, 8990131, 4, 0); }, Form::kQuestion,
       1081010, 70449, true},
      {"soul drink with another item", 500003, [] { Hold(1, 8000001, 1, 0); }, Form::kNothing, 0, 0,
       true},
      {"pet pair whose second pet has no value", 500006,
       [] {
         Hold(1, 9210001, 5, 0);
         Hold(2, 9210002, 5, 1);
       },
       Form::kBox, 1113037, 0, true},
      {"pet pair whose second pet has its value", 500006,
       [] {
         Hold(1, 9210001, 5, 0);
         Hold(2, 9210002, 5, 1);
         Rec(5, 1).ExpireTime = 100;
       },
       Form::kQuestion, 1074107, 61023, true},
      {"pet into a pocket 5 full but for its reserved cell", 500025,
       [] {
         Hold(1, 7510001, 2, 0);
         for (int32_t k = 0; k < 72; ++k)
           if (k != 3) Put(5, k, 9210100 + k);
         // Cells 0 to 71 are filled except cell 3, and reserving that one makes the pocket count
         // as full. The next row has the same layout without the reservation and gets the
         // question.
         g_pMyInfoState->Pockets().ReservedPetCell = 3;
       },
       Form::kLine1600, 1016034, 0, true},
      {"pet into a pocket 5 with a free cell", 500025,
       [] {
         Hold(1, 7510001, 2, 0);
         for (int32_t k = 0; k < 72; ++k)
           if (k != 3) Put(5, k, 9210100 + k);
       },
       Form::kQuestion, 1074109, 70604, true},
      {"options that sum to nothing on an unraised item", 500031, [] { Hold(1, 8000001, 1, 0); },
       Form::kRedLine, 1073101, 0, false},
      {"a limit of 100", 500051,
       [] {
         Hold(1, 8000001, 1, 0);
         // The limit has to be above 100: exactly 100 is refused here, and 101 in the next row
         // asks.
         Rec(1, 0).OptionWords[2] = 100;
       },
       Form::kRedLine, 1073101, 0, false},
      {"a limit above 100", 500051,
       [] {
         Hold(1, 8000001, 1, 0);
         Rec(1, 0).OptionWords[2] = 101;
       },
       Form::kQuestion, 1080068, 70218, true},
      {"a limit above 100 outside pocket 1", 500051,
       [] {
         Hold(1, 7510001, 2, 0);
         Rec(2, 0).OptionWords[2] = 101;
       },
       Form::kNothing, 0, 0, true},
      {"a blocked item", 500032,
       [] {
         Hold(1, 8000001, 1, 0);
         // The flag byte is set as well, as in the row that asks, so the box shows that the lock
         // decides before the flag does.
         Rec(1, 0).LockCounter = 1;
         Rec(1, 0).OptionBytes[15] = 2;
       },
       Form::kBox, 1073099, 0, true},
      {"an item without its flag byte", 500032, [] { Hold(1, 8000001, 1, 0); }, Form::kNothing, 0,
       0, true},
      {"an item with its flag byte", 500032,
       [] {
         Hold(1, 8000001, 1, 0);
         Rec(1, 0).OptionBytes[15] = 2;
       },
       Form::kQuestion, 1080143, 70442, true},
      {"four of the five boxes", 500034,
       [] {
         // The boxes are 8980092 to 8980096 in pocket 4, found without any slot being filled; this
         // row leaves out the last one.
         for (int32_t k = 0; k < 4; ++k) Put(4, k, 8980092 + k);
       },
       Form::kBox, 1140036, 0, true},
      {"the five boxes and a full pocket 3", 500034,
       [] {
         for (int32_t k = 0; k < 5; ++k) Put(4, k, 8980092 + k);
         FillPocket(3, 8800100);
       },
       Form::kLine1600, 1016034, 0, true},
      {"the five boxes with room", 500034,
       [] {
         for (int32_t k = 0; k < 5; ++k) Put(4, k, 8980092 + k);
       },
       Form::kQuestion, 1074040, 70627, true},
      {"five items with one slot empty", 500062,
       [] {
         // These four stand in the order their slots require, so the empty fifth slot is the only
         // reason for the refusal.
         const int32_t items[4] = {8980174, 8980175, 8980177, 8980178};
         for (int32_t k = 0; k < 4; ++k) Hold(k + 1, items[k], 4, k);
       },
       Form::kBox, 1015548, 0, true},
  };
  auto expected = [](int32_t id) {
    // Built from the id and not read through StringText, so a wrong table text cannot be compared
    // with itself and pass.
    const std::string t = "T" + std::to_string(id);
    return std::u16string(t.begin(), t.end());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Pockets, the reserved cell and the seven slots start empty for each row. Lines and boxes are
    // not cleared but pile up, which is why they are counted before and after the press.
    g_pMyInfoState->Pockets().pockets = {};
    g_pMyInfoState->Pockets().ReservedPetCell = -1;
    for (int32_t n = 1; n <= 7; ++n) Fill(n, -1, -1, -1);
    c.setup();
    CGUIButton* start = CaptionsButton(kCaptionsStartButton);
    Captions().x += 3;  // moved without its rectangles: only a refresh puts them there
    const int32_t lines = MainNoticeLines.count;
    const size_t boxes = BoxTexts().size();
    Press(c.mode);
    // The stored rectangle still has the place from before the move, so it matches the window's
    // new position only if this press refreshed the window. Moving by 3 in each row makes it stale
    // again after a row that did refresh.
    EXPECT_EQ(start->rcScreen.left == Captions().x + start->x, c.refreshed);
    EXPECT_TRUE(Sent().empty());
    const bool line = c.form == Form::kRedLine || c.form == Form::kLine1600;
    EXPECT_EQ(MainNoticeLines.count, lines + (line ? 1 : 0));
    const bool box = c.form == Form::kBox || c.form == Form::kQuestion;
    EXPECT_EQ(BoxTexts().size(), boxes + (box ? 1 : 0));
    if (line) {
      const auto [text, r, g, b, life] = NewestNotice();
      EXPECT_EQ(text, expected(c.text));
      EXPECT_EQ(r, 255);
      EXPECT_EQ(g, 50);
      EXPECT_EQ(b, 50);
      // The two line forms share the colour 255, 50, 50 and differ only in how long they stay.
      EXPECT_EQ(life, c.form == Form::kRedLine ? 2000 : 1600);
    }
    if (box) {
      EXPECT_EQ(Box(), expected(c.text));
      EXPECT_EQ(RecentSystemMessages().back().kind, c.form == Form::kBox ? 31102 : c.kind);
    }
  }
}

}  // namespace
}  // namespace vaelmoor
