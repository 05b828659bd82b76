// The NPC dialog's event exchange page, the talk restart and the small event-page buttons.
#include "ui/events/npc_event_page_case.h"

#include <gtest/gtest.h>

#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/shared_control_ids.h"
#include "scripting/npc_dialog_buttons.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/quest_talk_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Checks the event exchange page that the NPC dialog opens, the restart of a talk and a few small
// buttons. The exchange page is chosen by the total count of one item in the fourth pocket: Stacks
// sets that total, ClickNpc presses the button, and the tests read the controls built in the event
// dialog. Both dialogs are shared objects, so TearDown removes the controls and hides them. The
// pocket contents and the talk state are set by the tests that need them.
class NpcEventPageCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    CGUIDialog& npc = Npc();
    npc.id = kNpcDialogId;
    npc.AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, &say_);
    npc.visible = 1;
    Event().id = kSharedEventDialogId;
    // Serves as a marker: the page clears the event dialog before it builds, so this button
    // disappears when a page was built and stays when the click did nothing.
    Event().AddButton(kEventPageHApplyButton, 1, 1, nullptr, 0, 0, nullptr);
  }
  void TearDown() override {
    Npc().RemoveAllControls();
    Npc().visible = 0;
    Event().RemoveAllControls();
    Event().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  static CGUIDialog& Event() { return GetEventTitleDialogs().EventDialog; }
  // Adds the button on its first use and finds it by id after that. The NPC dialog's visibility is
  // left as it is.
  void ClickNpc(uint32_t id) {
    CGUIButton* b = Npc().GetButton(id);
    if (b == nullptr) Npc().AddButton(id, 140, 200, nullptr, 0, 0, &b);
    Click(b);
  }
  // Splits the exchange item over two cells and puts 500 of another item between them. Only the
  // sum of the two arguments may count: with 100 and 49 the page must still be the short one,
  // although the pocket holds 649 pieces.
  void Stacks(int16_t first, int16_t second) {
    // Index 3 is the fourth pocket, as pockets are counted from one elsewhere.
    auto& p4 = state_->Pockets().pockets[3];
    p4[2].itemId = NpcEventPageCase::kExchangeItem;
    SetItemStackCount(p4[2], first);
    p4[9].itemId = NpcEventPageCase::kExchangeItem;
    SetItemStackCount(p4[9], second);
    p4[4].itemId = 8980061;
    SetItemStackCount(p4[4], 500);
  }

  CGUIStatic* say_ = nullptr;
  test::StringTableFixture strings_{{1110066, 1110067, 1110068, 1110069, 1110070, 1074299}};
};

TEST_F(NpcEventPageCaseTest, ExactlyTheListCountBuildsTheListPage) {
  // 100 + 50 makes 150, exactly the count that opens the list; the next test has 149 and gets the
  // short page.
  Stacks(100, 50);
  ClickNpc(NpcEventPageCase::kExchangePage);
  EXPECT_FALSE(Npc().visible);
  EXPECT_TRUE(Event().visible);
  EXPECT_EQ(GetEventExchangeState().EventExchangeItemId,
            static_cast<uint32_t>(NpcEventPageCase::kExchangeItem));
  EXPECT_EQ(Event().GetButton(kEventPageHApplyButton), nullptr)
      << "the dialog is rebuilt from scratch";
  CGUIListControl* list = Event().GetListControl(kExchangePageList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetRowCount(), 5);
  EXPECT_EQ(list->GetRow(0)->cells[0], u"T1110067");
  // The third row shows string 1110066, a lower number than the first row's, so the order of the
  // rows is part of what is checked.
  EXPECT_EQ(list->GetRow(2)->cells[0], u"T1110066");
  EXPECT_EQ(list->selected, 0);
  EXPECT_EQ(list->rowHeight, 26);
  for (uint32_t id :
       {kExchangePageRadio1, kExchangePageRadio2, kExchangePageRadio3, kExchangePageRadio4}) {
    SCOPED_TRACE(id);
    const CGUIRadioButton* r = Event().GetRadioButton(id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->checked != 0, id == kExchangePageRadio1);
    // The radios stand 26 apart from y 81, the same step as the row height: 81, 107, 133 and 159.
    // The list has five rows, but only these four radios are checked.
    EXPECT_EQ(r->y - 81, static_cast<int32_t>(id - kExchangePageRadio1) * 26);
  }
  EXPECT_NE(Event().GetButton(kExchangePageApplyButton), nullptr);
  EXPECT_EQ(Event().GetButton(kExchangePageShortageButton), nullptr);
  ASSERT_NE(Event().GetStatic(kEventPageShortageLine), nullptr);
  // On the full page the shortage line exists but is hidden.
  EXPECT_FALSE(Event().GetStatic(kEventPageShortageLine)->visible);
  EXPECT_NE(Event().GetButton(kEventCancelButton), nullptr);
  EXPECT_NE(Event().GetButton(1), nullptr);
}

TEST_F(NpcEventPageCaseTest, OneShortOfTheListCountBuildsTheShortPage) {
  Stacks(100, 49);
  ClickNpc(NpcEventPageCase::kExchangePage);
  EXPECT_TRUE(Event().visible);
  EXPECT_EQ(Event().GetListControl(kExchangePageList), nullptr);
  EXPECT_EQ(Event().GetRadioButton(kExchangePageRadio1), nullptr);
  const CGUIButton* ok = Event().GetButton(kExchangePageShortageButton);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->x, 92);
  EXPECT_EQ(ok->y, 283);
  EXPECT_NE(Event().GetStatic(kEventPageTooFewLine), nullptr);
  EXPECT_NE(Event().GetStatic(kEventPageTitle), nullptr);
  EXPECT_NE(Event().GetButton(kEventCancelButton), nullptr);
}

TEST_F(NpcEventPageCaseTest, TheExchangePageWithoutADialogDoesNothing) {
  // Enough items for the full page, so only the null control can be the reason that nothing
  // happens.
  Stacks(100, 50);
  OnGUIEvent(kGuiEventClicked, NpcEventPageCase::kExchangePage, nullptr);
  EXPECT_FALSE(Event().visible);
  EXPECT_NE(Event().GetButton(kEventPageHApplyButton), nullptr);
}

TEST_F(NpcEventPageCaseTest, TheTalkRestartWithoutItsNpcOnlyClearsTheSayText) {
  say_->SetTextNoResize(u"Earlier words");
  // A button from an earlier step of the talk; the restart has to remove it along with the text.
  Npc().AddButton(49312, 140, 90, nullptr, 0, 0, nullptr);
  // The test places no NPC with this id, so the talk cannot start anew. The NPC dialog stays open
  // and no message box appears.
  GetQuestTalkState().TalkNpcId = 4200001;
  ClickNpc(NpcEventPageCase::kTalkRestart);
  EXPECT_EQ(std::u16string(say_->text), u"");
  EXPECT_EQ(Npc().GetButton(49312), nullptr);
  EXPECT_TRUE(Npc().visible);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(NpcEventPageCaseTest, TheSmallButtons) {
  ClickNpc(49249);
  const auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"T1074299");
  // The kind travels with the message box, so it is checked next to the text.
  EXPECT_EQ(boxes[0].kind, 49262);
  // Comes before 49336 because that one hides the NPC dialog, after which it could no longer be
  // seen that 49255 leaves it open.
  ClickNpc(49255);
  EXPECT_TRUE(Npc().visible);
  ClickNpc(49336);
  EXPECT_FALSE(Npc().visible);
}

}  // namespace
}  // namespace vaelmoor
