// The event window's cases: the exchange confirm buttons with their counting and shortage
// statics, the radio columns beside the lists, the status line, the list and guide buttons, the
// reward window's choice, request and close, the NPC text buttons, the wish and premium windows.
#include "ui/events/event_window_case.h"
#include "gui/event_notice_ids.h"
#include "gui/shared_control_ids.h"
#include "scripting/npc_dialog_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "state/own_pockets.h"
#include "support/daily_mission_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_notice_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/event_panel_buttons.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Sends clicks by control id through the event window's cases and compares the dialog's statics,
// the sent messages and the shared panel and exchange state. A case adds only the controls its
// handler looks at, and ClickEvent makes a missing button on the spot. Pocket cells are written
// straight into the player's state. The event, wish and premium dialogs are shared objects
// registered in GUIManager, so TearDown takes them out, empties them and hides them.
class EventWindowCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    // The code page is a global that the wish case changes as well, so it is saved here and put
    // back in TearDown.
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
    events_.id = kSharedEventDialogId;
    events_.visible = 1;
    for (CGUIDialog* d : {&events_, &Wish(), &Premium(), &npc_, &quest_})
      GUIManager.dialogList.Add(d);
  }
  void TearDown() override {
    for (CGUIDialog* d : {&events_, &Wish(), &Premium(), &npc_, &quest_}) {
      // Walking from the end keeps the indexes still to be visited valid when an entry is removed,
      // and also finds a dialog listed twice.
      for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
        if (GUIManager.dialogList.GetAt(i) == d) GUIManager.dialogList.Remove(i);
      d->RemoveAllControls();
      d->visible = 0;
    }
    ClientCodePage = saved_code_page_;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Wish() { return GetEventTitleDialogs().WishEventDialog; }
  static CGUIDialog& Premium() { return GetEventNoticeDialogs().PremiumWindowDialog; }
  // Reuses a control that already has the id, so repeated clicks do not pile up buttons.
  CGUIControl* Button(CGUIDialog& d, uint32_t id) {
    if (d.GetControlById(id) == nullptr) d.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return d.GetControlById(id);
  }
  void ClickEvent(uint32_t id) { Click(Button(events_, id)); }
  // Gives null when the id is not there, so a line that the handler is expected to add has to be
  // checked before it is read.
  CGUIControl* Static(uint32_t id) { return events_.GetControlById(id); }
  void AddStatic(uint32_t id, uint8_t visible) {
    CGUIStatic* s = nullptr;
    events_.AddStatic(id, 0, 0, nullptr, 0, 0, &s);
    s->visible = visible;
  }
  CGUIListControl* AddList(uint32_t id, int32_t rows) {
    CGUIListControl* list = nullptr;
    events_.AddListControl(id, 0, 0, 100, 100, 1, nullptr, 0, 0, &list);
    for (int32_t i = 0; i < rows; ++i) list->AddRow(u"row", 0xFFFFFFFF, 0, 0);
    return list;
  }
  // Pockets count from 1 and cells from 0. The reference goes into the live state, so a write
  // through it is seen by the next click.
  static ItemData& Cell(int32_t pocket, int32_t cell) {
    return g_pMyInfoState->Pockets()
        .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(cell)];
  }
  static void Put(int32_t pocket, int32_t cell, int32_t item, int16_t count) {
    Cell(pocket, cell).itemId = item;
    Cell(pocket, cell).Count = count;
  }
  // Fills only the usable cells, which is what a full pocket means to the room checks; the records
  // behind them stay as they are.
  static void Fill(int32_t pocket) {
    for (int32_t s = 0; s < GetPocketSlotCount(pocket); ++s) Put(pocket, s, 1000001, 1);
  }
  // Messages of other types are used up by the call too, so a second call covers only what was
  // sent after this one.
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
  // Message 216 as (kind, pocket, cell, amount).
  static std::tuple<int, int, int, int> Exchange(const std::vector<uint8_t>& m) {
    // The kind is two bytes at 12, the pocket one byte at 14, the cell one byte at 19 and the
    // amount four bytes at 24.
    return {GetLe16(m.data() + 12), m[14], m[19], static_cast<int32_t>(GetLe32(m.data() + 24))};
  }

  // A reference to the shared dialog, unlike the two below, which belong to the fixture and die
  // with it.
  CGUIDialog& events_ = EventsDialog();
  CGUIDialog npc_;
  CGUIDialog quest_;
  uint32_t saved_code_page_ = 0;
  // Records the calls made to the mission port as texts, so a case can compare both what was
  // called and in which order.
  test::DailyMissionPortFake reward_;
  test::StringTableFixture strings_{{1140204, 110021, 1010169, 1140078}};
};

TEST_F(EventWindowCaseTest, TheStatusLineIsAddedOnceAndTakesThePlaceOfTheNoItemLine) {
  AddStatic(kEventPageTooFewLine, 1);
  ClickEvent(kEventListShortageButton);
  // The line is not there at first: the first click adds it, and the second must find it again
  // instead of adding another.
  ClickEvent(kEventListShortageButton);
  int32_t added = 0;
  for (int32_t i = 0; i < events_.controls.GetSize(); ++i)
    if (events_.controls.GetAt(i)->id == kEventPageShortageLine) ++added;
  EXPECT_EQ(added, 1);
  EXPECT_EQ(Static(kEventPageShortageLine)->visible, 1);
  EXPECT_EQ(Static(kEventPageTooFewLine)->visible, 0);
  EXPECT_EQ(Static(kEventPageShortageLine)->x, 30);
  EXPECT_EQ(Static(kEventPageShortageLine)->y, 186);
  for (uint32_t id :
       {kEventPageJShortageButton, kEventPageTShortageButton, kExchangePageShortageButton}) {
    // Hidden again before each button, so that each has to show the line itself.
    Static(kEventPageShortageLine)->visible = 0;
    ClickEvent(id);
    EXPECT_EQ(Static(kEventPageShortageLine)->visible, 1) << id;
  }
}

TEST_F(EventWindowCaseTest, TheRewardOptionsOnlyRecordUntilTheRequest) {
  for (uint32_t id :
       {kMissionRewardRadio2, kMissionRewardRadio4, kMissionRewardRadio1, kMissionRewardRadio3})
    ClickEvent(id);
  EXPECT_EQ(reward_.calls,
            (std::vector<std::string>{"choice 2", "choice 4", "choice 1", "choice 3"}));
  EXPECT_TRUE(SentOf(216).empty());
  ClickEvent(kMissionRewardRequestButton);
  // The request carries the choice made last, 3, and not the first or the highest one.
  EXPECT_EQ(reward_.calls.back(), "request 3");
  reward_.calls.clear();
  reward_.open = true;
  Click(Button(events_, kMissionRewardCloseButton));
  // The open flag is cleared before the window is closed, and the order of the recorded calls
  // shows it.
  EXPECT_EQ(reward_.calls, (std::vector<std::string>{"open flag 0", "close"}));
  EXPECT_EQ(events_.visible, 0) << "the owner dialog closes";
}

TEST_F(EventWindowCaseTest, ThePanelToggleOpensTheRewardWindowAndClosesItOnTheSecondClick) {
  quest_.id = kQuestJournalDialogId;
  quest_.visible = 1;
  // Any control will do here: it is put in so that emptying the shared dialog can be seen.
  Button(events_, kEventPageInfoLine);
  Click(Button(quest_, kQuestJournalMissionRewardButton));
  EXPECT_EQ(quest_.visible, 0);
  EXPECT_EQ(events_.controls.GetSize(), 0) << "the shared dialog is emptied";
  EXPECT_EQ(GetEventPanelState().SharedPanelContent, 700100u);
  EXPECT_EQ(reward_.calls, (std::vector<std::string>{"open flag 1", "open"}));
  reward_.calls.clear();
  // The first click hid the journal, so it is shown again for the second.
  quest_.visible = 1;
  Click(Button(quest_, kQuestJournalMissionRewardButton));
  EXPECT_EQ(reward_.calls, (std::vector<std::string>{"open flag 0", "close"}));
}

TEST_F(EventWindowCaseTest, TheNpcRewardTextButtonLeavesOnlyTheNoticeText) {
  npc_.id = kNpcDialogId;
  npc_.AddStatic(kNpcTextStaticId, 0, 0, nullptr, 0, 1, nullptr);
  npc_.AddTextButton(kMobileEventBagRewardButton, 0, 0, u"a", 0, nullptr);
  npc_.AddTextButton(kMobileEventNoticeButton, 0, 0, u"b", 0, nullptr);
  Click(npc_.GetControlById(kMobileEventNoticeButton));
  // The clicked button is removed along with its neighbour, so both are looked up by id again
  // instead of through an earlier pointer.
  EXPECT_EQ(npc_.GetControlById(kMobileEventBagRewardButton), nullptr);
  EXPECT_EQ(npc_.GetControlById(kMobileEventNoticeButton), nullptr);
  EXPECT_EQ(std::u16string(npc_.GetStatic(kNpcTextStaticId)->text), u"T1140204");
}

TEST_F(EventWindowCaseTest, AListMenuSendsTheAmountOfTheFirstSelectedRowOrTheShortage) {
  CGUIListControl* list = AddList(kEventList, 12);
  AddStatic(kEventPageInfoLine, 0);
  AddStatic(kEventPageShortageLine, 1);
  // Two rows are marked on purpose: the lower one, row 3, decides, and its amount is 20.
  list->GetRow(3)->selectedFlag = 1;
  list->GetRow(5)->selectedFlag = 1;
  Put(4, 2, 8990049, 12);
  Put(4, 6, 8990049, 8);
  ClickEvent(kEventPageDApplyButton);
  const auto sent = SentOf(216);
  ASSERT_EQ(sent.size(), 1u);
  // The stacks of 12 and 8 are added up to reach 20, and the message names cell 2, where the first
  // of them lies.
  EXPECT_EQ(Exchange(sent[0]), std::make_tuple(3, 4, 2, 20));
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "serial 0";
  EXPECT_EQ(Static(kEventPageInfoLine)->visible, 1);
  EXPECT_EQ(Static(kEventPageShortageLine)->visible, 0);
  // 12 + 7 = 19 is one short, so both lines swap and nothing goes out.
  Put(4, 6, 8990049, 7);
  ClickEvent(kEventPageDApplyButton);
  EXPECT_TRUE(SentOf(216).empty());
  EXPECT_EQ(Static(kEventPageInfoLine)->visible, 0);
  EXPECT_EQ(Static(kEventPageShortageLine)->visible, 1);
}

TEST_F(EventWindowCaseTest, AListMenuWithoutASelectedRowSendsAmountZero) {
  AddList(kEventList, 5);
  ClickEvent(kExchangePage49283ApplyButton);
  const auto sent = SentOf(216);
  ASSERT_EQ(sent.size(), 1u);
  // Without a row there is no cost to meet, yet the message still goes, with amount 0, cell 0 and
  // 0xFF in place of a pocket. The page's item is recorded all the same.
  EXPECT_EQ(Exchange(sent[0]), std::make_tuple(21, 0xFF, 0, 0));
  EXPECT_EQ(GetEventExchangeState().EventExchangeItemId, 8980101u);
}

TEST_F(EventWindowCaseTest, TheFirstRadioMenuSendsTheFirstCellThatHoldsEnough) {
  GetEventExchangeState().EventExchangeItemId = 8990033;
  for (uint32_t id = kEventPageARadio1; id <= kEventPageARadio5; ++id)
    events_.AddRadioButton(id, 1, 0, 0, nullptr, 0, 0, id == kEventPageARadio2 ? 1 : 0, nullptr);
  AddStatic(kEventPageInfoLine, 1);
  // This menu wants the 20 in one cell: 9 + 15 would be enough together but do not count, so the
  // cells are passed over until cell 5 with its 40.
  Put(4, 1, 8990033, 9);
  Put(4, 3, 8990033, 15);
  Put(4, 5, 8990033, 40);
  ClickEvent(kEventOkButton);
  const auto sent = SentOf(216);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Exchange(sent[0]), std::make_tuple(1, 4, 5, 20)) << "kind 1 for item 8990033";
  // The short cells in front have already switched the lines, and the later success does not
  // switch them back.
  EXPECT_EQ(Static(kEventPageInfoLine)->visible, 0) << "the short cells showed the shortage";
  ASSERT_NE(Static(kEventPageShortageLine), nullptr);
  EXPECT_EQ(Static(kEventPageShortageLine)->visible, 1);
}

TEST_F(EventWindowCaseTest, ARadioMenuWithAMissingRadioEndsAtOnce) {
  GetEventExchangeState().EventExchangeItemId = 8970001;
  events_.AddRadioButton(kEventPageERadio1, 1, 0, 0, nullptr, 0, 0, 1, nullptr);
  // Radio 2 is left out. The first is checked and the item is there in plenty, so the missing
  // radio is what stops the exchange.
  events_.AddRadioButton(kEventPageERadio3, 1, 0, 0, nullptr, 0, 0, 0, nullptr);
  AddStatic(kEventPageEfgInfoLine, 0);
  Put(4, 0, 8970001, 50);
  ClickEvent(kEventPageEApplyButton);
  EXPECT_TRUE(SentOf(216).empty());
  // Still hidden as it began: the handler left before it touched any line.
  EXPECT_EQ(Static(kEventPageEfgInfoLine)->visible, 0);
  events_.AddRadioButton(kEventPageERadio2, 1, 0, 0, nullptr, 0, 0, 0, nullptr);
  ClickEvent(kEventPageEApplyButton);
  const auto sent = SentOf(216);
  ASSERT_EQ(sent.size(), 1u);
  // With the gap filled the same click sends 10 out of the 50 in cell 0.
  EXPECT_EQ(Exchange(sent[0]), std::make_tuple(4, 4, 0, 10));
}

TEST_F(EventWindowCaseTest, TheGradeExchangeKeepsThePreviousItemWithoutARow) {
  AddList(kEventPageHList, 20);
  AddStatic(kEventPageHInfoLine, 1);
  // No row is marked, so the item set here is the one that is counted and sent; the 60 and 40 lie
  // in two cells and the message names the first.
  GetEventExchangeState().EventExchangeItemId = 8920321;
  Put(4, 4, 8920321, 60);
  Put(4, 9, 8920321, 40);
  ClickEvent(kEventPageHApplyButton);
  auto sent = SentOf(307);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 8920321u);
  static_cast<CGUIListControl*>(events_.GetControlById(kEventPageHList))->GetRow(0)->selectedFlag =
      1;
  // A marked row replaces the kept item, so the hundred of 8920321 no longer help.
  ClickEvent(kEventPageHApplyButton);
  EXPECT_TRUE(SentOf(307).empty()) << "row 0 asks for 8920911, which the player lacks";
  EXPECT_EQ(Static(kEventPageHInfoLine)->visible, 0);
}

TEST_F(EventWindowCaseTest, ARowRadioMarksTheRowBesideItAfterTheScroll) {
  CGUIListControl* list = AddList(kEventList, 10);
  list->scrollBar.position = 3;
  for (uint32_t id = kEventListRadio1; id <= kEventListRadio4; ++id)
    events_.AddRadioButton(id, 1, 0, 0, nullptr, 0, 0, 0, nullptr);
  list->GetRow(0)->selectedFlag = 1;
  auto* clicked = static_cast<CGUIRadioButton*>(events_.GetControlById(kEventListRadio3));
  clicked->checked = 1;
  Click(clicked);
  // The third radio, index 2, plus scroll position 3 gives row 5, and the mark on row 0 must go.
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(list->GetRow(i)->selectedFlag, i == 5 ? 1 : 0) << i;
  // The fourth radio would stand for row 6, also a real row, so it is the hiding that leaves row 5
  // marked.
  auto* hidden = static_cast<CGUIRadioButton*>(events_.GetControlById(kEventListRadio4));
  hidden->visible = 0;
  Click(hidden);
  EXPECT_EQ(list->GetRow(5)->selectedFlag, 1) << "a hidden radio changes nothing";
}

// Radio 1 starts out checked, so the case sees the old mark cleared as well as the new one set,
// over all six of the group.
TEST_F(EventWindowCaseTest, TheFirstRadiosCheckTheClickedOneInTheirGroup) {
  for (uint32_t id = kEventPageARadio1; id <= kEventPageARadio6; ++id)
    events_.AddRadioButton(id, 1, 0, 0, nullptr, 0, 0, id == kEventPageARadio1 ? 1 : 0, nullptr);
  ClickEvent(kEventPageARadio4);
  for (uint32_t id = kEventPageARadio1; id <= kEventPageARadio6; ++id)
    EXPECT_EQ(static_cast<CGUIRadioButton*>(events_.GetControlById(id))->checked,
              id == kEventPageARadio4 ? 1 : 0);
}

TEST_F(EventWindowCaseTest, TheListOkHidesTheWindowAndSendsMinusOneWithoutARow) {
  AddList(kEventList, 5);
  ClickEvent(kReturningGiftOkButton);
  EXPECT_EQ(events_.visible, 0);
  auto sent = SentOf(605);
  ASSERT_EQ(sent.size(), 1u);
  // -1 stands for no row, and the window closes and sends even so.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0xFFFFFFFFu);
  // Shown again for the second round, since the first click hid the window.
  events_.visible = 1;
  auto* list = static_cast<CGUIListControl*>(events_.GetControlById(kEventList));
  ASSERT_NE(list, nullptr) << "the list is a fixed control";
  list->GetRow(2)->selectedFlag = 1;
  ClickEvent(kReturningGiftOkButton);
  sent = SentOf(605);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
}

TEST_F(EventWindowCaseTest, TheEncyclopediaConfirmFollowsTheStagesOpenFlag) {
  MyStage stage;
  // The stage is a local of this case, so the global has to be cleared again before it goes.
  g_pMyStage = &stage;
  MyStageWindowsData& windows = stage.WindowsData();
  CGUIDialog box;
  box.id = 24310;
  GUIManager.dialogList.Add(&box);
  // The box is shown anew on each call, because the click hides it whatever the open flag says.
  auto confirm = [&] {
    box.visible = 1;
    Click(Button(box, kEncyclopediaToggleYesButton));
    EXPECT_EQ(box.visible, 0) << "the box closes first";
  };

  confirm();  // flag clear, none there: nothing is made
  EXPECT_EQ(windows.Encyclopedia, nullptr);

  windows.EncyclopediaOpen = 1;
  confirm();
  ASSERT_NE(windows.Encyclopedia, nullptr);
  EXPECT_EQ(windows.Encyclopedia->CurrentCategory, 0) << "the home page";
  EXPECT_EQ(windows.Encyclopedia->CurrentPageIndex, 0);
  EXPECT_EQ(windows.Encyclopedia->PageState, 0) << "no page requested";
  const CEncyclopedia* first = windows.Encyclopedia.get();
  // A mark that a fresh encyclopedia would not carry, as a new one starts at 0; it tells keeping
  // from making anew even if the address were used again.
  windows.Encyclopedia->PageState = 2;
  confirm();
  EXPECT_EQ(windows.Encyclopedia.get(), first) << "an existing one is kept as it is";
  EXPECT_EQ(windows.Encyclopedia->PageState, 2);

  // Clearing the flag turns the same button into the closing one: the existing object is released.
  windows.EncyclopediaOpen = 0;
  confirm();
  EXPECT_EQ(windows.Encyclopedia, nullptr);
  EXPECT_EQ(windows.EncyclopediaOpen, 0);

  // The box is a local too, and the manager would keep a dangling pointer to it; TearDown removes
  // only the fixture's dialogs.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &box) GUIManager.dialogList.Remove(i);
  g_pMyStage = nullptr;
}

// The guide pocket buttons look at all 72 records of pocket 3, past its usable cells too.
TEST_F(EventWindowCaseTest, TheGuidePocketButtonsNeedAnEmptyRecordInPocketThree) {
  for (int32_t cell = 0; cell < kPocketSlots; ++cell) Put(3, cell, 1000001, 1);
  ClickEvent(kGuidePocketAOkButton);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T110021"});
  EXPECT_TRUE(SentOf(473).empty());
  // Usable cells end at the slot count minus 1, so this index lies in the records behind them. The
  // assert makes sure that such a record exists.
  const int32_t past_usable = GetPocketSlotCount(3) + 1;
  ASSERT_LT(past_usable, kPocketSlots);
  Cell(3, past_usable).itemId = 0;
  // Set again so that the hiding checked below comes from this click.
  events_.visible = 1;
  ClickEvent(kGuidePocketBOkButton);
  EXPECT_EQ(events_.visible, 0);
  const auto sent = SentOf(473);
  ASSERT_EQ(sent.size(), 1u);
  // Button B sends 2 at offset 12.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
}

TEST_F(EventWindowCaseTest, TheBagRewardAsksBothPocketsAndSendsOnlyWithRoomInBoth) {
  npc_.id = kNpcDialogId;
  npc_.AddTextButton(kMobileEventBagRewardButton, 0, 0, u"a", 0, nullptr);
  // One full pocket is enough to refuse, and the box comes up once.
  Fill(1);
  Click(npc_.GetControlById(kMobileEventBagRewardButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T110021"});
  EXPECT_TRUE(SentOf(363).empty());
  // A single free cell gives the room back, after which the click sends and shows no box.
  Cell(1, 0).itemId = 0;
  ClearRecentSystemMessages();
  Click(npc_.GetControlById(kMobileEventBagRewardButton));
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(SentOf(363).size(), 1u);
}

TEST_F(EventWindowCaseTest, TheWishSendsItsTextsWithUnderscoresForTheMarks) {
  CGUIDialog& wish = Wish();
  wish.id = kWishEventDialogId;
  wish.visible = 1;
  wish.AddIMEEditBox(kWishEventTitleEdit, u"", 64, 0, 0, 0, 80, 16, 0, nullptr);
  wish.AddIMEEditBox(kWishEventTextEdit, u"", 800, 0, 0, 0, 80, 16, 0, nullptr);
  CGUIControl* send = Button(wish, kWishEventSendButton);
  // Both texts are still empty and the title is asked for first; the missing text is reported once
  // the title is there.
  Click(send);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1010169"});
  // Holds the three marks that are replaced, the apostrophe, the quote and the backslash: it's
  // "a\b" goes out as it_s _a_b_.
  const std::u16string title = u"it's \"a\\b\"";
  wish.GetIMEEditBox(kWishEventTitleEdit)
      ->buffer.SetText(title.c_str(), static_cast<int32_t>(title.size()));
  ClearRecentSystemMessages();
  Click(send);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1140078"});
  const std::u16string text = u"'''";
  wish.GetIMEEditBox(kWishEventTextEdit)
      ->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  GetEventPanelState().PendingItemPocket = 3;
  GetEventPanelState().WishItemCell = 6;
  Click(send);
  const auto sent = SentOf(220);
  ASSERT_EQ(sent.size(), 1u);
  // The title's 64 bytes start at 14 and the text's 800 at 14 + 64 = 78. They end at 878, and the
  // message is rounded up to 880.
  ASSERT_EQ(sent[0].size(), 880u);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 6);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 14)), "it_s _a_b_");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 78)), "___");
  // The cell is used up by sending, so it has to be set again before the next wish below.
  EXPECT_EQ(GetEventPanelState().WishItemCell, -1);
  EXPECT_EQ(wish.visible, 0);
  EXPECT_EQ(wish.GetIMEEditBox(kWishEventTitleEdit)->buffer.text, u"");

  // The texts go in the service's text code page, whatever code page the fonts were set for.
  ClientCodePage = 1252;
  // Code page 1252 has no Korean letters, so a conversion by the font setting would lose them. In
  // 949 the two syllables take two bytes each, the four expected below.
  const std::u16string korean = u"\uAC00\uB098";
  for (uint32_t id : {kWishEventTitleEdit, kWishEventTextEdit})
    wish.GetIMEEditBox(id)->buffer.SetText(korean.c_str(), static_cast<int32_t>(korean.size()));
  GetEventPanelState().WishItemCell = 6;
  Click(send);
  const auto again = SentOf(220);
  ASSERT_EQ(again.size(), 1u);
  const std::string expected = "\xB0\xA1\xB3\xAA";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(again[0].data() + 14)), expected);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(again[0].data() + 78)), expected);
}

TEST_F(EventWindowCaseTest, TheWishClearButtonEmptiesBothTextsAndTheTitleTakesTheFocus) {
  CGUIDialog& wish = Wish();
  wish.id = kWishEventDialogId;
  wish.visible = 1;
  CGUIIMEEditBox* title = nullptr;
  wish.AddIMEEditBox(kWishEventTitleEdit, u"", 64, 0, 0, 0, 80, 16, 0, &title);
  wish.AddIMEEditBox(kWishEventTextEdit, u"", 800, 0, 0, 0, 80, 16, 0, nullptr);
  // Both texts are filled first, so the empty ones afterwards are the button's doing.
  for (uint32_t id : {kWishEventTitleEdit, kWishEventTextEdit})
    wish.GetIMEEditBox(id)->buffer.SetText(u"x", 1);
  Click(Button(wish, kWishEventClearButton));
  EXPECT_EQ(wish.GetIMEEditBox(kWishEventTitleEdit)->buffer.text, u"");
  EXPECT_EQ(wish.GetIMEEditBox(kWishEventTextEdit)->buffer.text, u"");
  EXPECT_EQ(GUIFocusControl, title);
}

TEST_F(EventWindowCaseTest, ThePremiumCloseHidesTheWindowAndRemembersIt) {
  Premium().id = kPremiumDialogId;
  Premium().visible = 1;
  Click(Button(Premium(), kPremiumCloseButton));
  EXPECT_EQ(Premium().visible, 0);
  // The flag keeps the dismissal in the panel state after the window itself is hidden.
  EXPECT_EQ(GetEventPanelState().PremiumWindowDismissed, 1);
}

}  // namespace
}  // namespace vaelmoor
