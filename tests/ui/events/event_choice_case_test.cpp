// The event pages' choices, the run-user event and the inventory's three yes-replies.
#include "ui/events/event_choice_case.h"

#include <gtest/gtest.h>

#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/quest_timer_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "scripting/npc_dialog_buttons.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_state.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/inventory/bag_consumable_questions.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_content_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Plays clicks on two shared dialogs, the NPC's page and the event page. An NPC button builds the
// event page or starts an event, a marked list row carries the player's choice, and the exchange
// button weighs that choice against the pockets before it sends a message or shows a shortage.
// SetUp connects the field first because the tests judge most clicks by their messages. Sent hands
// over only what came since its last call, so a second call checks the later clicks alone.
class EventChoiceCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    Npc().id = kNpcDialogId;
    Npc().visible = 1;
    Event().id = kEventChoiceDialogId;
    ResetStateState();
  }
  void TearDown() override {
    // Both dialogs outlive the test, and controls left in them would be found by ClickIn in the
    // next one.
    for (CGUIDialog* d : {&Npc(), &Event()}) {
      d->RemoveAllControls();
      d->visible = 0;
    }
    ResetStateState();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  static CGUIDialog& Event() { return GetEventTitleDialogs().EventDialog; }
  // Clicks the control the page built, or a plain button added on the spot when there is none. A
  // page that fails to build a button is therefore not noticed here, and tests that care check for
  // the control themselves.
  static void ClickIn(CGUIDialog& d, uint32_t id) {
    CGUIControl* c = d.GetControlById(id);
    if (c == nullptr) {
      CGUIButton* b = nullptr;
      d.AddButton(id, 10, 10, nullptr, 0, 0, &b);
      c = b;
    }
    Click(c);
  }
  // The pocket counts from 1 and the slot from 0, so Put(4, 2, ...) fills pockets[3][2].
  void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count) {
    ItemData& cell =
        state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    cell.itemId = item;
    SetItemStackCount(cell, count);
  }
  // Marks one row and clears the others; -1 leaves no row marked. The ASSERT ends only this
  // helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void MarkRow(uint32_t listId, int32_t marked) {
    CGUIListControl* list = Event().GetListControl(listId);
    ASSERT_NE(list, nullptr);
    for (int32_t i = 0; i < list->GetRowCount(); ++i)
      list->GetRow(i)->selectedFlag = i == marked ? 1 : 0;
  }
  // Gives the newest box, or an empty text and kind 0 when there is none, so a test can compare
  // without a check of its own.
  static std::pair<std::u16string, int32_t> LastBox() {
    const auto boxes = RecentSystemMessages();
    if (boxes.empty()) return {u"", 0};
    return {boxes.back().text, boxes.back().kind};
  }

  test::StringTableFixture strings_{
      {1032003, 1140040, 1022030, 1016087, 1110044, 300111, 300112, 300113, 300114, 1073083}};
};

TEST_F(EventChoiceCaseTest, TheMarkPagesRadiosChooseTheRowBesideThemAndItsExchangeFollows) {
  Put(4, 2, 8990112, 1);
  ClickIn(Npc(), 49235);
  // The toolkit checks the radio before it reports the click.
  Event().GetRadioButton(49240)->SetChecked(1, 1, 0);
  ClickIn(Event(), 49240);
  const CGUIListControl* list = Event().GetListControl(49237);
  ASSERT_NE(list, nullptr);
  // The radios count up from 49239 beside rows that count from 0, so 49240 marks row 49240 - 49239
  // = 1 and clears the rest.
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(list->GetRow(i)->selectedFlag != 0, i == 1) << i;
  EXPECT_EQ(Event().GetRadioButton(49239)->checked, 0);
  ClickIn(Event(), 49243);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 9);
  EXPECT_EQ(sent[0][19], 2);
  EXPECT_EQ(GetEventExchangeState().EventExchangeItemId, 8990112u);
  // A hidden radio changes nothing.
  Event().GetRadioButton(49242)->visible = 0;
  ClickIn(Event(), 49242);
  EXPECT_NE(list->GetRow(1)->selectedFlag, 0);
}

TEST_F(EventChoiceCaseTest, TheSeaExchangeNeedsAFreeCellOfPocketThreeFirst) {
  // 60 pieces cover the first row's 50 but not the second row's 100.
  Put(4, 0, 8919001, 60);
  ClickIn(Npc(), 49163);
  ASSERT_NO_FATAL_FAILURE(MarkRow(kEventList, 0));
  // Index 2 is pocket 3. With every cell taken the exchange stops at a box, although the 60 pieces
  // would do.
  for (auto& cell : state_->Pockets().pockets[2]) cell.itemId = 8000001;
  ClickIn(Event(), 49165);
  EXPECT_EQ(LastBox().first, u"T1016087");
  EXPECT_TRUE(Sent().empty());
  // One free cell anywhere in the pocket is enough to let the same click through.
  state_->Pockets().pockets[2][5].itemId = 0;
  ClickIn(Event(), 49165);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 130);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 50u);
  ASSERT_NO_FATAL_FAILURE(MarkRow(kEventList, 1));
  ClickIn(Event(), 49165);
  EXPECT_TRUE(Sent().empty()) << "60 are fewer than 100";
  EXPECT_TRUE(Event().GetStatic(kEventPageShortageLine)->visible);
  EXPECT_FALSE(Event().GetStatic(49166)->visible);
}

TEST_F(EventChoiceCaseTest, TheSportsExchangeCountsEveryCellAgainstTheMarkedAmount) {
  // 14 in two cells against the row of 15.
  Event().AddListControl(kEventList, 54, 73, 192, 104, 1, nullptr, 0, 0, nullptr);
  CGUIListControl* list = Event().GetListControl(kEventList);
  for (int i = 0; i < 5; ++i) list->AddRow(u"row", 0xFFFFFFFFu, 0, 1);
  Event().AddStatic(kEventPageInfoLine, 22, 180, nullptr, 0, 0, nullptr);
  Put(4, 1, 8980041, 7);
  Put(4, 9, 8980041, 7);
  ASSERT_NO_FATAL_FAILURE(MarkRow(kEventList, 2));
  ClickIn(Event(), 49071);
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(Event().GetStatic(kEventPageShortageLine), nullptr);
  EXPECT_TRUE(Event().GetStatic(kEventPageShortageLine)->visible);
  EXPECT_FALSE(Event().GetStatic(kEventPageInfoLine)->visible);
  // No marked row: amount 0 goes out even without the item, with pocket 255.
  state_->Pockets().pockets = {};
  ASSERT_NO_FATAL_FAILURE(MarkRow(kEventList, -1));
  ClickIn(Event(), 49071);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 6);
  EXPECT_EQ(sent[0][14], 255);
  // With no row marked the amount stays 0, and 0 held is not fewer than 0, so no shortage stops
  // the send.
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 0u);
  EXPECT_TRUE(Event().GetStatic(kEventPageInfoLine)->visible) << "the information line comes back";
}

TEST_F(EventChoiceCaseTest, TheSportsChoicePageAndItsHints) {
  ClickIn(Npc(), 49073);
  EXPECT_FALSE(Npc().visible);
  ASSERT_NE(Event().GetListControl(kEventList), nullptr);
  EXPECT_EQ(Event().GetListControl(kEventList)->GetRowCount(), 10);
  EXPECT_EQ(Event().GetListControl(kEventList)->GetRow(0)->cells[0], u"T1110044");
  EXPECT_NE(Event().GetButton(49074), nullptr);
  // Opening the page already sets the item to exchange, before any choice is made.
  EXPECT_EQ(GetEventExchangeState().EventExchangeItemId, 8980049u);
  Event().AddStatic(kEventPageTooFewLine, 30, 186, nullptr, 0, 0, nullptr);
  for (uint32_t hint : {49072u, 49075u, 49231u}) {
    SCOPED_TRACE(hint);
    // Both lines start each pass in the opposite state, so every hint has to show one and hide the
    // other by itself.
    Event().GetStatic(kEventPageShortageLine)->visible = 0;
    Event().GetStatic(kEventPageTooFewLine)->visible = 1;
    ClickIn(Event(), hint);
    EXPECT_TRUE(Event().GetStatic(kEventPageShortageLine)->visible);
    EXPECT_FALSE(Event().GetStatic(kEventPageTooFewLine)->visible);
  }
}

TEST_F(EventChoiceCaseTest, TheRunUserStartIsKeptBeforeItsChecks) {
  g_StateState.RunUserCount = 3;
  for (auto& cell : state_->Pockets().pockets[2]) cell.itemId = 8000001;  // a full bag too
  ClickIn(Npc(), 49076);
  EXPECT_EQ(g_StateState.RunUserStarted, 1);
  EXPECT_EQ(LastBox().first, u"T1032003");
  g_StateState.RunUserCount = 0;
  // Back to 0, so the next 1 can come only from the second click.
  g_StateState.RunUserStarted = 0;
  ClickIn(Npc(), 49076);
  EXPECT_EQ(g_StateState.RunUserStarted, 1) << "set also when it refuses";
  // The bag is as full as before, so the change of box from T1032003 comes from the count alone.
  EXPECT_EQ(LastBox().first, u"T1022030") << "no player who may use an item";
  ClickIn(Npc(), kRunListDialogId);
  ClickIn(Npc(), 49078);
  EXPECT_FALSE(Npc().visible);
  const auto sent = Sent();
  // Sent was not read earlier, so these two messages cover all four clicks, and neither start sent
  // anything.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 449);
  EXPECT_EQ(Type(sent[1]), 447);
  EXPECT_EQ(sent[1].size(), 12u);
}

TEST_F(EventChoiceCaseTest, TheEmblemMoveWaitsForTheMoveLock) {
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  box.visible = 1;
  // The first four values go out as bytes 12 to 15 of the move. The held item names the same cell,
  // pocket 3 slot 7.
  GetStaticContentState().PendingEmblemEquip = {3, 7, 0, 16, 0};
  HeldItemRef.Set(8100001, 3, 7);
  state_->Pockets().moveBlock = 1;
  ClickIn(box, 38058);
  EXPECT_TRUE(Sent().empty());
  // The unary plus hands the macro a plain value instead of a reference to the member. The item is
  // still held, as the box is still open, so the same reply can be given again once the lock is
  // gone.
  EXPECT_EQ(+HeldItemRef.itemId, 8100001);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1073083");
  EXPECT_TRUE(box.visible);
  state_->Pockets().moveBlock = 0;
  ClickIn(box, 38058);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 108);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 7);
  EXPECT_EQ(sent[0][14], 0);
  EXPECT_EQ(sent[0][15], 16);
  // -1 means that nothing is held any more.
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_FALSE(box.visible);
}

TEST_F(EventChoiceCaseTest, ThePocketThreeUseSendsTheAskedCell) {
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  box.visible = 1;
  ItemData asked{};
  asked.itemId = 8855003;
  asked.Count = 1;
  // The item exists only in this local and no cell of pocket 3 is filled, so the 11 sent later
  // must be the cell remembered by the question.
  ASSERT_TRUE(AskAboutPocket3Item(11, asked, 0, false));
  EXPECT_EQ(RecentSystemMessages().back().kind, 38060);
  ClickIn(box, 38061);
  EXPECT_FALSE(box.visible);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 111);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 11);
}

}  // namespace
}  // namespace vaelmoor
