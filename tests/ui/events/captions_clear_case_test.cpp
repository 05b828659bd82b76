// The item service window's clear and offer buttons and the title window's track buttons.
#include "ui/events/captions_clear_case.h"
#include "gui/cash_buy_ids.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "captions_case_fixture.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/item_work_ids.h"
#include "gui/title_nickname_ids.h"
#include "platform/format.h"
#include "stage/stage_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "support/cash_shop_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/events/captions_start_rules.h"

namespace vaelmoor {
namespace {

// Presses the clear, offer and title buttons and checks the slots, texts, messages and shop calls
// that follow. The clear and offer tests choose a mode by marking one entry of the global
// CaptionEntryList active; the clear tests then compare what is left in the seven slots and the
// captions. The title tests use a dialog of their own, whose selected row is the index into
// TitleRows, and a guiValue that must be back at 0 before another request goes out. The string
// fixture gives each listed id the text T and its number, so an expected T300001 names the string
// that was used.
class CaptionsClearCaseTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    test::CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    Captions().visible = 1;
    // Only buttons the window does not have yet are added, so no id is there twice.
    for (uint32_t id : std::initializer_list<uint32_t>{
             kCaptionsCancelButton, kRecommendCashFirstBuyButton, kRecommendCashSecondBuyButton,
             kRecommendCashThirdBuyButton})
      if (Captions().GetButton(id) == nullptr)
        Captions().AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    // The pending item is global and changes what a clear does to the help line, so one left by
    // another test would alter the results here.
    PendingItemRef.Clear();
  }
  // All flags are lowered before one is raised, so exactly one entry is active. A failed ASSERT_NE
  // leaves only this helper; the calling test goes on.
  static void Activate(uint32_t mode) {
    for (CaptionsMode& m : CaptionEntryList) m.active = 0;
    CaptionsMode* m = FindCaptionsMode(mode);
    ASSERT_NE(m, nullptr) << mode;
    m->active = 1;
  }
  static void FillAll() {
    // Each slot gets an id of its own above zero, 8510003 in slot 3 for example, because Filled
    // counts a slot by ContentId > 0.
    for (int32_t n = 1; n <= 7; ++n) CaptionsSlotAt(n).control->SetContent(8510000 + n, 2, n);
  }
  static std::vector<int32_t> Filled() {
    std::vector<int32_t> slots;
    for (int32_t n = 1; n <= 7; ++n)
      if (CaptionsSlotAt(n).control->ContentId > 0) slots.push_back(n);
    return slots;
  }
  static std::u16string Text(uint32_t id) {
    const CGUIStatic* s = Captions().GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : u"";
  }
  static void SetText(uint32_t id, const char16_t* text) {
    Captions().GetStatic(id)->SetTextNoResize(text);
  }
  void Clear() { Click(Captions().GetButton(kCaptionsCancelButton)); }
  test::StringTableFixture strings_{{300072, 1080018, 1080095, 1074190, 300006, 300001, 300000,
                                     300042, 300002, 300005, 1034007, 1034011, 1010156}};
};

// Mode 500027 loses slots 2 to 5 and keeps 1, 6 and 7. Mode 500008 is the contrast: the same fill
// leaves no slot and writes the caption and help texts.
TEST_F(CaptionsClearCaseTest, TheStoneModeKeepsItsFirstAndResultSlots) {
  Activate(500027);
  FillAll();
  Clear();
  EXPECT_EQ(Filled(), (std::vector<int32_t>{1, 6, 7}));
  Activate(500008);
  FillAll();
  Clear();
  EXPECT_TRUE(Filled().empty());
  EXPECT_EQ(Text(kCaptionsText1), u"T300001");
  EXPECT_EQ(Text(kCaptionsHelpLine), u"T300042");
}

// While serviceBusy is set the click changes no slot. Once it is 0 the same click empties the
// slots and resets display, request and effect state as well.
TEST_F(CaptionsClearCaseTest, RunningWorkLeavesEverything) {
  Activate(500008);
  FillAll();
  g_pMyInfoState->Display().service.serviceBusy = 1;
  Clear();
  EXPECT_EQ(Filled().size(), 7u);
  g_pMyInfoState->Display().service.serviceBusy = 0;
  // The fields get nonzero values first, since a reset of a field that was already 0 would not
  // show. option465 is the one that must survive.
  g_pMyInfoState->Display().displayState.modeFlags[3] = 1;
  g_pMyInfoState->Display().service.request630.start = 1;
  g_pMyInfoState->Display().service.option465 = 9;
  for (jObject& o : g_pMyInfoState->Effects().effectObjects) o.active = o.inUse = 1;
  Clear();
  EXPECT_TRUE(Filled().empty());
  EXPECT_EQ(g_pMyInfoState->Display().displayState.modeFlags[3], 0) << "the display state reset";
  EXPECT_EQ(g_pMyInfoState->Display().service.request630.start, 0);
  EXPECT_EQ(g_pMyInfoState->Display().service.option465, 9) << "kept between requests";
  for (const jObject& o : g_pMyInfoState->Effects().effectObjects) {
    EXPECT_EQ(o.active, 0);
    EXPECT_EQ(o.inUse, 0);
  }
}

// A pending ticket protects the help line and HeldItemRef, but not the slots. Clearing again
// without the ticket, in the same mode, writes string 1074190 and sets the held item to -1.
TEST_F(CaptionsClearCaseTest, ATicketKeepsTheHelpTextButTheSlotsEmpty) {
  Activate(500013);
  FillAll();
  SetText(kCaptionsHelpLine, u"kept");
  HeldItemRef.Set(8510001, 2, 1);
  PendingItemRef.Set(8844101, 3, 0);
  Clear();
  EXPECT_EQ(Text(kCaptionsHelpLine), u"kept");
  // The unary plus hands the macro a plain value instead of a reference to the member.
  EXPECT_EQ(+HeldItemRef.itemId, 8510001) << "kept with the text";
  EXPECT_TRUE(Filled().empty());
  PendingItemRef.Clear();
  Clear();
  EXPECT_EQ(Text(kCaptionsHelpLine), u"T1074190");
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(CaptionsClearCaseTest, ModeTextsByTable) {
  struct Row {
    uint32_t mode;
    uint32_t id;
    std::u16string text;
  } rows[] = {{500009, kCaptionsHelpLine, u"T300072"},  {500061, kCaptionsHelpLine, u"T300072"},
              {500011, kCaptionsHelpLine, u"T1080018"}, {500012, kCaptionsHelpLine, u"T1080095"},
              {500010, kCaptionsText2, u"T300000"},     {500010, kCaptionsText1, u"T300001"},
              {500010, kCaptionsHelpLine, u"T300006"},  {500014, kCaptionsText1, u"T300002"},
              {500021, kCaptionsHelpLine, u"T300005"},  {500016, kCaptionsText1, u"T1034007"},
              {500016, kCaptionsHelpLine, u"T1034011"}, {500001, kCaptionsHelpLine, u"untouched"}};
  // Each row marks its own control before the click, so a text from an earlier row cannot pass for
  // a new one. Mode 500010 has three rows because it writes three texts; the row of 500001 expects
  // the mark to remain.
  for (const Row& r : rows) {
    Activate(r.mode);
    SetText(r.id, u"untouched");
    Clear();
    EXPECT_EQ(Text(r.id), r.text) << r.mode << " " << r.id;
  }
  // This mode also moves its caption, to the middle of the window at y 130, so it is checked apart
  // from the table.
  Activate(500015);
  Clear();
  EXPECT_EQ(Text(kCaptionsText2), u"T300001");
  EXPECT_EQ(Captions().GetStatic(kCaptionsText2)->x, kWidth / 2);
  EXPECT_EQ(Captions().GetStatic(kCaptionsText2)->y, 130);
}

// The recommended panel's buy buttons ask the cash shop to offer the button's item in the mode
// of the item service window's active entry; another entry asks nothing.
TEST_F(CaptionsClearCaseTest, TheOfferButtonsAskTheShopInTheActiveEntrysMode) {
  test::CashShopPortFake shop;
  struct Case {
    uint32_t entry, button;
    const char* call;
  };
  // The button decides the item, 800028 to 800030 from first to third, and the active entry
  // decides the last number: 500009 gives 1, 500012 gives 2 and 500011 gives 3. A null call means
  // that nothing may be asked.
  const Case cases[] = {
      {500009, kRecommendCashSecondBuyButton, "OnCashOfferButton 800029 1"},
      {500012, kRecommendCashThirdBuyButton, "OnCashOfferButton 800030 2"},
      {500011, kRecommendCashFirstBuyButton, "OnCashOfferButton 800028 3"},
      {500008, kRecommendCashFirstBuyButton, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The fake collects calls across clicks, so the list is emptied for each case.
    shop.calls.clear();
    Activate(c.entry);
    Click(Captions().GetButton(c.button));
    EXPECT_EQ(shop.calls,
              c.call != nullptr ? std::vector<std::string>{c.call} : std::vector<std::string>{});
  }
}

// Row 0 is a held title, status '1' with id 17, and row 1 one that is not held, status '0' with id
// 18. The status is a character, so '0' is not the number zero.
class TitleTrackTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    titles_.id = kTitleNickNameDialogId;
    titles_.visible = 1;
    titles_.AddListControl(kTitleNickNameList, 0, 0, 300, 180, 4, nullptr, 0, 0, &list_);
    for (int i = 0; i < 2; ++i) list_->AddRow(u"title", 0xffffffff, 0, 1);
    titles_.AddButton(kTitleNickNameEquipButton, 0, 0, nullptr, 0, 1, nullptr);
    titles_.AddButton(kTitleNickNameClearButton, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&titles_);
    TitleRow held;
    held.status = '1';
    held.id = 17;
    TitleRow not_held;
    not_held.status = '0';
    not_held.id = 18;
    GetStageState().TitleRows = {held, not_held};
    g_pMyInfoState->Character().guiValue = 0;
  }
  void TearDown() override {
    // The dialog list holds the address of titles_, so it is emptied before the fixture is
    // destroyed.
    GUIManager.dialogList.RemoveAll();
    GetStageState() = {};
    UiCaseTest::TearDown();
  }
  // Keeps the messages of type 929 and reads the title id at offset 12. It also uses up Sent, so a
  // second call reports only later clicks.
  std::vector<uint32_t> Requests() {
    std::vector<uint32_t> ids;
    for (const auto& m : Sent())
      if (Type(m) == 929) ids.push_back(GetLe32(m.data() + 12));
    return ids;
  }
  CGUIDialog titles_;
  CGUIListControl* list_ = nullptr;
  test::StringTableFixture strings_{{1010156}};
};

// Starting title 17 swaps the two buttons and sets guiValue to 200. While that is not 0 the clear
// button sends nothing and shows notice 1010156; afterwards it sends 0xFFFFFFFF in place of a
// title id and the buttons swap back.
TEST_F(TitleTrackTest, StartSendsTheHeldTitleThenTheCooldownRefusesBoth) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  list_->selected = 0;
  Click(titles_.GetButton(kTitleNickNameEquipButton));
  EXPECT_EQ(Requests(), std::vector<uint32_t>{17});
  EXPECT_TRUE(titles_.GetButton(kTitleNickNameClearButton)->visible);
  EXPECT_FALSE(titles_.GetButton(kTitleNickNameEquipButton)->visible);
  EXPECT_EQ(g_pMyInfoState->Character().guiValue, 200);
  Click(titles_.GetButton(kTitleNickNameClearButton));
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1010156");
  // Setting the value to 0 by hand stands for the wait.
  g_pMyInfoState->Character().guiValue = 0;
  Click(titles_.GetButton(kTitleNickNameClearButton));
  EXPECT_EQ(Requests(), std::vector<uint32_t>{0xFFFFFFFFu});
  EXPECT_TRUE(titles_.GetButton(kTitleNickNameEquipButton)->visible);
}

// Without a selected row the click ends before the cooldown starts, so guiValue stays 0. With a
// title that is not held nothing is sent, yet the cooldown of 200 does start.
TEST_F(TitleTrackTest, ATitleNotHeldSendsNothingAndNoRowDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Click(titles_.GetButton(kTitleNickNameEquipButton));
  EXPECT_EQ(g_pMyInfoState->Character().guiValue, 0) << "no row selected";
  list_->selected = 1;
  Click(titles_.GetButton(kTitleNickNameEquipButton));
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(g_pMyInfoState->Character().guiValue, 200);
  // A row past the entries the server listed reads no entry.
  g_pMyInfoState->Character().guiValue = 0;
  // The list now has three rows but TitleRows only two entries, so index 2 is the first one past
  // the end.
  list_->AddRow(u"late", 0xffffffff, 0, 1);
  list_->selected = 2;
  Click(titles_.GetButton(kTitleNickNameClearButton));
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace vaelmoor
