// The NPC dialog's event buttons that fill an event dialog with an exchange menu.
#include "ui/events/npc_event_menu_case.h"
#include "gui/event_notice_ids.h"
#include "gui/shared_control_ids.h"
#include "scripting/npc_dialog_buttons.h"

#include <gtest/gtest.h>

#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_notice_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks event buttons in the NPC dialog and checks the exchange menu each one builds in one of
// three event dialogs. A test fills the pockets with Put, clicks through ClickNpc, then reads the
// controls of the event dialog and the shared exchange state with its item id and menu code. What
// decides a menu is mostly an item count: with enough items it gets its list or radio buttons,
// with too few a shortage line. The dialogs are shared objects, so TearDown strips and hides all
// four.
class NpcEventMenuCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    Npc().id = kNpcDialogId;
    Npc().visible = 1;
    for (CGUIDialog* d : {&Event(), &Second(), &Third()}) {
      d->id = kSharedEventDialogId;
      // Button 24999 is a marker. A menu that is built clears its dialog first, so the marker is
      // gone; if it is still there, the click left the dialog alone.
      d->AddButton(24999, 1, 1, nullptr, 0, 0, nullptr);
    }
  }
  void TearDown() override {
    for (CGUIDialog* d : {&Npc(), &Event(), &Second(), &Third()}) {
      d->RemoveAllControls();
      d->visible = 0;
    }
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  static CGUIDialog& Event() { return GetEventTitleDialogs().EventDialog; }
  static CGUIDialog& Second() { return GetEventNoticeDialogs().EventChoiceDialog; }
  static CGUIDialog& Third() { return GetEventNoticeDialogs().EventChoiceSecondDialog; }
  // Reuses the button when an earlier click in the same test has already added it, otherwise adds
  // it and takes its pointer from the last argument. It does not show the NPC dialog again, so a
  // test that checks whether the dialog closes sets visible to 1 first.
  void ClickNpc(uint32_t id) {
    CGUIButton* b = Npc().GetButton(id);
    if (b == nullptr) Npc().AddButton(id, 140, 200, nullptr, 0, 0, &b);
    Click(b);
  }
  // The pocket counts from one and the slot from zero: Put(4, 3, ...) writes pockets[3][3]. A cell
  // that is already filled is overwritten, not added to.
  void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count) {
    ItemData& cell =
        state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    cell.itemId = item;
    SetItemStackCount(cell, count);
  }
  // False means either that the control is absent or that it is there but hidden. Where the
  // difference matters, a test also asserts that the control exists.
  static bool Shown(const CGUIDialog& d, uint32_t id) {
    const CGUIControl* c = d.GetControlById(id);
    return c != nullptr && c->visible != 0;
  }

  test::StringTableFixture strings_{{1110040, 1110041, 1110042, 1110043, 1140210, 1140220, 1074541,
                                     1074543, 1140016, 1130111, 1016041}};
};

// One list menu per row: the item count that just opens the list and the one short of it.
struct ListMenuCase {
  uint32_t button;
  // Counted from one, as Put expects.
  int32_t pocket;
  int32_t item;
  // The smallest count that opens the list; one less must give the shortage page.
  int16_t enough;
  uint32_t list;
  uint32_t confirm;
  uint32_t shortage;
  uint32_t shortageButton;  // 0: none
  // The menu code expected after the click, whether the list opened or not.
  uint32_t code;
};
// Written into the menu code before each click. A row that lists it as its code expects the menu
// to leave the code alone, which works because none of the real codes in the table is 1.
constexpr uint32_t kUnchanged = 1;

TEST_F(NpcEventMenuCaseTest, EachListMenuOpensAtItsCountAndShowsTheShortageOneBelow) {
  const ListMenuCase cases[] = {
      {49316, 4, 8980148, 2, kEventList, kExchangePage49316ApplyButton, kEventPageTooFewLine,
       kEventListShortageButton, 700004},
      {49283, 4, 8980101, 5, kEventList, kExchangePage49283ApplyButton, kEventPageTooFewLine,
       kEventListShortageButton, 700004},
      {49163, 4, 8919001, 50, kEventList, 49165, kEventPageTooFewLine, kEventListShortageButton,
       700004},
      {49033, 4, 8990049, 5, kEventList, kEventPageDApplyButton, kEventPageTooFewLine,
       kEventListShortageButton, 700004},
      {49223, 4, 8990124, 1, 49224, 49230, kEventPageTooFewLine, 49231, 700006},
      {49089, 3, 8890102, 1, 70401, 70402, 70400, 0, 700001},
      {49204, 3, 8890102, 1, 70401, 70518, 70400, 0, 700002},
      {49063, 3, 8890065, 10, kEventList, kCandyPageApplyButton, kEventPageTooFewLine,
       kEventListShortageButton, kUnchanged},
      {49054, 4, 8980044, 30, kEventPageJList, kEventPageJApplyButton, kEventPageTooFewLine,
       kEventPageJShortageButton, 700000},
      {49087, 4, 8980050, 10, kEventPageTList, kEventPageTApplyButton, kEventPageTooFewLine,
       kEventPageTShortageButton, kUnchanged},
  };
  for (const ListMenuCase& c : cases) {
    // Subtracting turns the int16_t into an int, so the cast is needed to give both entries of the
    // list one type. A row with enough = 5 runs with 4 and with 5.
    for (const int16_t count : {static_cast<int16_t>(c.enough - 1), c.enough}) {
      SCOPED_TRACE(testing::Message() << c.button << " with " << count);
      state_->Pockets().pockets = {};
      // The count lies in two cells, as the menus add up every cell of the pocket.
      Put(c.pocket, 3, c.item, 1);
      // With count 5 the cells hold 1 and 4, with count 4 they hold 1 and 3. A menu that looked at
      // single cells would therefore stay closed at 5 and fail here.
      if (count > 1) Put(c.pocket, 8, c.item, static_cast<int16_t>(count - 1));
      // Rows with enough = 1 also run with count 0, where the one item put down above must go
      // again.
      if (count == 0) state_->Pockets().pockets = {};
      // The pass before closed the NPC dialog and may have changed the code, so both are set
      // afresh for this click.
      Npc().visible = 1;
      GetEventExchangeState().EventMenuCode = kUnchanged;
      ClickNpc(c.button);
      EXPECT_FALSE(Npc().visible);
      EXPECT_TRUE(Event().visible);
      EXPECT_EQ(Event().GetButton(24999), nullptr) << "the dialog is built from scratch";
      const bool open = count >= c.enough;
      // Both directions are checked: the list must be there at the count and must be missing one
      // below it.
      EXPECT_EQ(Event().GetListControl(c.list) != nullptr, open);
      EXPECT_EQ(Event().GetButton(c.confirm) != nullptr, open);
      EXPECT_EQ(Shown(Event(), c.shortage), !open);
      // Rows with 0 here have no shortage button, so there is nothing to look up for them.
      if (c.shortageButton != 0) {
        EXPECT_EQ(Event().GetButton(c.shortageButton) != nullptr, !open);
      }
      EXPECT_NE(Event().GetButton(kEventCancelButton), nullptr);
      EXPECT_NE(Event().GetButton(1), nullptr);
      EXPECT_EQ(GetEventExchangeState().EventMenuCode, c.code);
    }
  }
}

TEST_F(NpcEventMenuCaseTest, TheListStandsWithFourRadiosBesideItsFirstRows) {
  // Exactly the count at which this list opens, so the page below is the full one.
  Put(4, 0, 8919001, 50);
  ClickNpc(49163);
  EXPECT_EQ(GetEventExchangeState().EventExchangeItemId, 8919001u);
  const CGUIListControl* list = Event().GetListControl(kEventList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetRowCount(), 4);
  EXPECT_EQ(list->GetRow(0)->cells[0], u"T1110040");
  // The second row shows string 1110042, not 1110041: the rows do not follow the string numbers.
  EXPECT_EQ(list->GetRow(1)->cells[0], u"T1110042");
  EXPECT_EQ(list->selected, 0);
  EXPECT_EQ(list->rowHeight, 26);
  for (uint32_t id = kEventListRadio1; id <= kEventListRadio4; ++id) {
    SCOPED_TRACE(id);
    const CGUIRadioButton* r = Event().GetRadioButton(id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->checked != 0, id == kEventListRadio1);
    EXPECT_EQ(r->x, 30);
    // The radios stand one row height apart, at y 81, 107, 133 and 159, so each sits beside its
    // list row. This relies on the four radio ids being consecutive.
    EXPECT_EQ(r->y, 81 + static_cast<int32_t>(id - kEventListRadio1) * 26);
  }
  EXPECT_TRUE(Shown(Event(), 49166));
  // An open page still contains the shortage line, only hidden. Shown alone would also be false
  // for a missing line, so its existence is asserted first.
  ASSERT_NE(Event().GetStatic(kEventPageShortageLine), nullptr);
  EXPECT_FALSE(Shown(Event(), kEventPageShortageLine));
  EXPECT_NE(Event().GetStatic(49164), nullptr);
}

TEST_F(NpcEventMenuCaseTest, TheHolidayDressMenuNeedsEveryCountAndOneOfTheLastFour) {
  struct Row {
    int16_t second;   // of item 8980035
    int16_t largest;  // of the best of 8980037 to 8980040
    bool open;
  };
  // The first row falls one short on 8980035, the second has no item of the last four that reaches
  // ten, and the third meets both counts.
  for (const Row& row : {Row{49, 10, false}, Row{50, 9, false}, Row{50, 10, true}}) {
    SCOPED_TRACE(testing::Message() << row.second << " " << row.largest);
    state_->Pockets().pockets = {};
    Put(4, 0, 8980034, 1);
    Put(4, 1, 8980035, row.second);
    Put(4, 2, 8980036, 1);
    // The other three of the last four stay at nine. In the second row all four hold nine, 36
    // together, and the menu stays closed: the best single item counts, not their sum.
    Put(4, 3, 8980037, 9);
    Put(4, 4, 8980038, 9);
    Put(4, 5, 8980039, row.largest);
    Put(4, 6, 8980040, 9);
    ClickNpc(49043);
    EXPECT_TRUE(Second().visible);
    EXPECT_FALSE(Event().visible) << "the menu goes into the second event dialog";
    EXPECT_EQ(Second().GetListControl(kEventChoiceList) != nullptr, row.open);
    EXPECT_EQ(Second().GetButton(kHolidayDressShortageButton) != nullptr, !row.open);
    EXPECT_EQ(Shown(Second(), kHolidayDressShortageLine), !row.open);
    EXPECT_NE(Second().GetButton(kEventChoiceCancelButton), nullptr);
  }
}

TEST_F(NpcEventMenuCaseTest, TheMarkMenuOpensWithAnyOneOfItsFourItems) {
  // The pockets are still empty, so this first click gives the shortage page; the second click
  // below rebuilds the same dialog as a list.
  ClickNpc(49235);
  EXPECT_EQ(Event().GetListControl(49237), nullptr);
  EXPECT_TRUE(Shown(Event(), 49245));
  EXPECT_NE(Event().GetButton(49244), nullptr);
  // One piece of one of the four items is enough, here in a slot well away from the start of the
  // pocket.
  Put(4, 11, 8990113, 1);
  ClickNpc(49235);
  EXPECT_NE(Event().GetListControl(49237), nullptr);
  EXPECT_NE(Event().GetButton(49243), nullptr);
  EXPECT_EQ(GetEventExchangeState().EventMenuCode, 700008u);
}

TEST_F(NpcEventMenuCaseTest, TheThirdDialogsListIsNarrowAndItsCloseButtonFixed) {
  Put(4, 0, 8980045, 10);
  ClickNpc(49060);
  const CGUIListControl* list = Third().GetListControl(kEventChoiceSecondList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->width, 130);
  ASSERT_NE(Third().GetButton(1), nullptr);
  EXPECT_EQ(Third().GetButton(1)->x, 174);
  EXPECT_NE(Third().GetButton(kGoldPigApplyButton), nullptr);
  EXPECT_NE(Third().GetButton(kEventChoiceSecondCancelButton), nullptr);
}

TEST_F(NpcEventMenuCaseTest, TheGuideListRefusesWhileItsItemIsWornAndShowsTheSecondSetCarried) {
  // The item is worn, not carried: it lies in the equipment and not in a pocket, and that alone
  // makes the menu refuse with a message box.
  state_->Pockets().equipment[4].itemId = 8060051;
  ClickNpc(49270);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1140016"});
  EXPECT_TRUE(Npc().visible) << "a refusal leaves the NPC dialog open";
  EXPECT_FALSE(Event().visible);
  // Taking off this one item is the only change, so the same click now opens the list.
  state_->Pockets().equipment[4].itemId = 0;
  ClickNpc(49270);
  ASSERT_NE(Event().GetListControl(kEventPageHList), nullptr);
  EXPECT_EQ(Event().GetListControl(kEventPageHList)->GetRow(0)->cells[0], u"T1140210");
  EXPECT_EQ(Event().GetListControl(kEventPageHList)->GetRowCount(), 10);
  const CGUIStatic* frame = Event().GetStatic(49273);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->width, 216);
  EXPECT_EQ(frame->height, 82);
  // Carrying this item in the first pocket switches the list to its second set, whose first row is
  // string 1140220 instead of 1140210.
  Put(1, 30, 7940051, 1);
  ClickNpc(49270);
  EXPECT_EQ(Event().GetListControl(kEventPageHList)->GetRow(0)->cells[0], u"T1140220");
}

TEST_F(NpcEventMenuCaseTest, TheReturningPlayersGiftOpensOnlyForAnOpenGrade) {
  struct Row {
    uint8_t grade;
    uint8_t blocked;
    const char16_t* refusal;  // null: the list opens
  };
  // Grades 1 and 4 open the list while 0 and 5 are refused, which pins both ends of the range.
  // Grade 2 with the blocked flag is refused with a text of its own, so the flag counts even for a
  // grade inside the range.
  const Row rows[] = {{0, 0, u"T1130111"},
                      {5, 0, u"T1130111"},
                      {2, 1, u"T1016041"},
                      {1, 0, nullptr},
                      {4, 0, nullptr}};
  for (const Row& row : rows) {
    // A uint8_t would be streamed as a character; the conversion to int prints the number.
    SCOPED_TRACE(testing::Message() << int(row.grade) << " " << int(row.blocked));
    // The boxes of the previous row would otherwise be counted with this row's.
    ClearRecentSystemMessages();
    Npc().visible = 1;
    Event().visible = 0;
    GetEventExchangeState().EventMenuGrade = row.grade;
    GetEventExchangeState().EventMenuBlocked = row.blocked;
    ClickNpc(49233);
    if (row.refusal != nullptr) {
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{row.refusal});
      EXPECT_TRUE(Npc().visible);
      EXPECT_FALSE(Event().visible);
    } else {
      EXPECT_TRUE(BoxTexts().empty());
      EXPECT_FALSE(Npc().visible);
      EXPECT_NE(Event().GetListControl(kEventList), nullptr);
      EXPECT_NE(Event().GetButton(kReturningGiftOkButton), nullptr);
      EXPECT_EQ(GetEventExchangeState().EventMenuCode, 700007u);
    }
  }
}

TEST_F(NpcEventMenuCaseTest, WithoutAControlOnlyTheMenusThatCloseTheNpcDialogThemselvesOpen) {
  // Both items lie above the counts their menus need, 2 and 50, so a menu that stays shut does so
  // because of the null control and not for lack of items.
  Put(4, 0, 8980148, 5);
  Put(4, 1, 8919001, 60);
  // Sends the click straight to the handler with a null control, which ClickNpc cannot do. The
  // marker button still being there shows that this menu did not start to build.
  OnGUIEvent(kGuiEventClicked, 49163, nullptr);
  EXPECT_FALSE(Event().visible);
  EXPECT_NE(Event().GetButton(24999), nullptr);
  OnGUIEvent(kGuiEventClicked, 49034, nullptr);
  EXPECT_FALSE(Event().visible);
  OnGUIEvent(kGuiEventClicked, 49041, nullptr);
  EXPECT_TRUE(Event().visible) << "the shoes menu builds without a button";
  // Hidden by hand, so that the next check sees the dialog opened by 49316 and not left open by
  // the shoes menu.
  Event().visible = 0;
  OnGUIEvent(kGuiEventClicked, 49316, nullptr);
  EXPECT_TRUE(Event().visible);
  EXPECT_FALSE(Npc().visible);
  EXPECT_NE(Event().GetListControl(kEventList), nullptr);
}

TEST_F(NpcEventMenuCaseTest, TheThreeOfOneKindMenusOpenAtTheirTotals) {
  struct Row {
    uint32_t button;
    int32_t item;
    int16_t enough;
    uint32_t firstRadio;
    uint32_t confirm;
  };
  for (const Row& r : {Row{49034, 8970001, 10, kEventPageERadio1, kEventPageEApplyButton},
                       Row{49035, 8970003, 8, kEventPageFRadio1, kEventPageFApplyButton},
                       Row{49036, 8970004, 5, kEventPageGRadio1, kEventPageGApplyButton}}) {
    for (const int16_t count : {static_cast<int16_t>(r.enough - 1), r.enough}) {
      SCOPED_TRACE(testing::Message() << r.button << " with " << count);
      state_->Pockets().pockets = {};
      Put(4, 5, r.item, count);
      // Cleared so that 700003 below must come from this click; the code is expected on the short
      // page as well.
      GetEventExchangeState().EventMenuCode = 0;
      ClickNpc(r.button);
      const bool open = count >= r.enough;
      EXPECT_EQ(GetEventExchangeState().EventExchangeItemId, static_cast<uint32_t>(r.item));
      // The third of three consecutive radio ids, so its presence stands for the whole group.
      EXPECT_EQ(Event().GetRadioButton(r.firstRadio + 2) != nullptr, open);
      EXPECT_EQ(Event().GetStatic(kEventPageTooFewLine) != nullptr, !open);
      EXPECT_NE(Event().GetButton(r.confirm), nullptr) << "the confirm button stands in both";
      EXPECT_EQ(GetEventExchangeState().EventMenuCode, 700003u);
    }
  }
}

TEST_F(NpcEventMenuCaseTest, TheTenItemMenusJudgeEachCellAlone) {
  // Nine and nine make eighteen, but no cell alone holds ten.
  Put(4, 1, 8990035, 9);
  // These menus do not add up the pocket as the list menus above do: two stacks of nine stay
  // short, and only the stack of ten put down later opens the page.
  Put(4, 4, 8990035, 9);
  ClickNpc(49018);
  EXPECT_EQ(Event().GetRadioButton(kEventPageARadio1), nullptr);
  EXPECT_TRUE(Shown(Event(), kEventPageTooFewLine));
  EXPECT_NE(Event().GetButton(kEventOkButton), nullptr);
  // Unlike the list menus, this page has no button with id 1.
  EXPECT_EQ(Event().GetButton(1), nullptr);
  Put(4, 6, 8990035, 10);
  ClickNpc(49018);
  ASSERT_NE(Event().GetRadioButton(kEventPageARadio1), nullptr);
  EXPECT_TRUE(Event().GetRadioButton(kEventPageARadio1)->checked != 0);
  EXPECT_NE(Event().GetRadioButton(kEventPageARadio5), nullptr);
  EXPECT_TRUE(Shown(Event(), kEventPageInfoLine));
  // A different button that asks for another item. With none of it at all the page shows a line of
  // its own, not the one for too few.
  ClickNpc(49024);
  EXPECT_EQ(GetEventExchangeState().EventExchangeItemId, 8990033u);
  EXPECT_TRUE(Shown(Event(), kEventPageNoItemLine)) << "none of item 8990033 at all";
  EXPECT_EQ(Event().GetRadioButton(kEventPageARadio1), nullptr);
}

TEST_F(NpcEventMenuCaseTest, TheShoesMenuAddsItsShortageLineHidden) {
  ClickNpc(49041);
  EXPECT_TRUE(Shown(Event(), kShoesPageShortageLine));
  EXPECT_EQ(Event().GetRadioButton(kShoesPageRadio1), nullptr);
  // A single piece is enough here, so the menu turns from the shortage page to the radios.
  Put(4, 0, 8990056, 1);
  ClickNpc(49041);
  EXPECT_NE(Event().GetRadioButton(kShoesPageRadio4), nullptr);
  // The line is added in both cases and only hidden when the page opens, hence the check that it
  // exists before the check that it is not shown.
  ASSERT_NE(Event().GetStatic(kShoesPageShortageLine), nullptr);
  EXPECT_FALSE(Shown(Event(), kShoesPageShortageLine));
  ASSERT_NE(Event().GetButton(1), nullptr);
  EXPECT_EQ(Event().GetButton(1)->x, 174);
}

}  // namespace
}  // namespace vaelmoor
