// The hell-dungeon window's close button, group tabs, page radios and enter buttons, over a
// table written by the test.
#include "ui/events/hell_dungeon_case.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/gui_codes.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "platform/wide_text.h"
#include "scripting/npc_dialog_buttons.h"
#include "state/own_pockets.h"
#include "support/own_player_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/trade_port_fake.h"
#include "tables/record_file_writer.h"
#include "tables/table_catalogue.h"
#include "tables/table_classes.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/events/dungeon_entry_case.h"
#include "ui/events/npc_warp_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

struct Row {
  int32_t key;
  uint16_t button;
  uint8_t listed;
  uint16_t group;
};

// The entry fields of the rows that the enter buttons use: 601 sends its dungeon value, 602 and
// 603 ask about their ticket (603 by its own text), 604 holds a ticket row then a request row,
// 613 is the paid warp.
void FillEntry(TB_INDUNUIINFO& r) {
  switch (r.buttonId) {
    case 601:
      r.entryKind = 2;
      r.dungeonValue = 7001;
      break;
    case 602:
    case 603:
      r.entryKind = 1;
      r.ticketPocket = 4;
      r.ticketItemId = r.buttonId == 602 ? 8991011 : 8991012;
      break;
    case 613:
      r.moveTheme = 12;
      r.moveStage = 3;
      r.moveX = 1500;
      r.moveY = 640;
      r.moveFee = 5000;
      break;
    default:
      break;
  }
}

// Group 1 holds seventeen listed rows (600-608, then 614-621 later in the table), group 0 two
// listed rows and one that is not listed, group 3 one row; group 2 none.
const std::vector<Row> kRows = {{1, 600, 1, 1},  {2, 601, 1, 1},  {3, 602, 1, 1},  {4, 603, 1, 1},
                                {5, 604, 1, 1},  {6, 605, 1, 1},  {7, 606, 1, 1},  {8, 607, 1, 1},
                                {9, 608, 1, 1},  {10, 610, 1, 0}, {11, 611, 0, 0}, {12, 612, 1, 0},
                                {13, 613, 1, 3}, {14, 614, 1, 1}, {15, 615, 1, 1}, {16, 616, 1, 1},
                                {17, 617, 1, 1}, {18, 618, 1, 1}, {19, 619, 1, 1}, {20, 620, 1, 1},
                                {21, 621, 1, 1}};

class HellDungeonCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    test::RecordFileWriter<TB_INDUNUIINFO> writer(IndunUiInfo::TextCells::kPositions);
    for (const Row& row : kRows) {
      TB_INDUNUIINFO r{};
      r.nID = row.key;
      r.buttonId = row.button;
      r.hidden = row.listed;
      r.cells13[0] = static_cast<uint8_t>(row.group & 0xFF);
      r.cells13[1] = static_cast<uint8_t>(row.group >> 8);
      FillEntry(r);
      writer.Add(r, r.buttonId == 603 ? std::map<size_t, std::string>{{65, "HELL_ASK_603"}}
                                      : std::map<size_t, std::string>{});
    }
    IndunUiInfo probe;
    file_ = Utf16ToUtf8(probe.FileName());
    writer.Write(file_);
    g_pIndunUiInfo = std::make_unique<IndunUiInfo>();

    CGUIDialog& d = Window();
    d.RemoveAllControls();
    d.id = kHellDungeonDialogId;
    d.visible = 1;
    d.AddButton(kHellDungeonCloseButton, 0, 0, nullptr, 0, 1, nullptr);
    for (uint32_t id = kHellDungeonScenarioTab; id <= kHellDungeonStageWarpTab; ++id)
      d.AddRadioButton(id, 10, 0, 0, nullptr, 0, 1, id == kHellDungeonScenarioTab, nullptr);
    for (uint32_t id = kHellDungeonLevel1Radio; id <= kHellDungeonLevel5Radio; ++id)
      d.AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, id == kHellDungeonLevel1Radio, nullptr);
    for (uint32_t id = kHellDungeonText1; id <= kHellDungeonText5; ++id)
      d.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    d.AddSlot(kHellDungeonFirstCell, 0, 0, 0, 34, 34, 1, nullptr);
    d.AddSlot(kHellDungeonSecondCell, 0, 0, 0, 34, 34, 1, nullptr);
    d.AddButton(kHellDungeonWarpButton, 0, 0, nullptr, 0, 1, nullptr);
    d.AddButton(kHellDungeonEnterButton, 0, 0, nullptr, 0, 1, nullptr);
    for (const Row& row : kRows) {
      d.AddButton(row.button, 0, 0, nullptr, 0, 1, nullptr);
      Entry(row.button)->visible = 0;
    }
    npc_.id = kNpcDialogId;
    GUIManager.dialogList.Add(&npc_);
    GUIManager.dialogList.Add(&d);
    SetTradePort(&trade_);
  }
  void TearDown() override {
    SetTradePort(nullptr);
    GUIManager.dialogList.RemoveAll();
    Window().RemoveAllControls();
    g_pIndunUiInfo.reset();
    std::filesystem::remove(file_);
    UiCaseTest::TearDown();
  }
  static CGUIDialog& Window() { return GetHellDungeonDialogs().HellDungeonDialog; }
  static CGUIControl* Entry(uint32_t id) { return Window().GetControl(id, kGuiButton); }
  static CGUIRadioButton* Radio(uint32_t id) { return Window().GetRadioButton(id); }
  static void Press(uint32_t id) {
    CGUIControl* c = Window().GetControl(
        id, id >= kHellDungeonScenarioTab && id <= kHellDungeonLevel5Radio ? kGuiRadioButton
                                                                           : kGuiButton);
    Click(c);
  }
  // The entry buttons shown, in table order.
  static std::vector<uint32_t> Shown() {
    std::vector<uint32_t> ids;
    for (const Row& row : kRows)
      if (Entry(row.button)->visible) ids.push_back(row.button);
    return ids;
  }
  static std::vector<uint32_t> PagesShown() {
    std::vector<uint32_t> ids;
    for (uint32_t id = kHellDungeonLevel1Radio; id <= kHellDungeonLevel5Radio; ++id)
      if (Radio(id)->visible) ids.push_back(id);
    return ids;
  }

  std::string file_;
  CGUIDialog npc_;
  test::TradePortFake trade_;
  // Holds `item` in pocket 4's slot `slot`.
  void Hold(int32_t slot, int32_t item) {
    state_->Pockets().pockets[3][static_cast<size_t>(slot)].itemId = item;
  }
  test::OwnPlayerPortFake own_player_;
  test::StringTableFixture strings_{
      {1042022, 1100156, 1073115, 1073114, 1064011, 1010181, 1100031, 1100077},
      {{1100077, "Enter the burning hall?"}},
      "T",
      {},
      {{1100077, "HELL_ASK_603"}}};
};

TEST_F(HellDungeonCaseTest, ATabShowsItsFirstFourEntriesAPageRadioPerFourAndItsEnterButton) {
  struct Case {
    uint32_t tab;
    std::vector<uint32_t> shown;
    std::vector<uint32_t> pages;
    bool warp;
  };
  const Case cases[] = {{kHellDungeonNormalTab,
                         {600, 601, 602, 603},
                         {kHellDungeonLevel1Radio, kHellDungeonLevel2Radio, kHellDungeonLevel3Radio,
                          kHellDungeonLevel4Radio, kHellDungeonLevel5Radio},
                         false},
                        {kHellDungeonScenarioTab, {610, 612}, {kHellDungeonLevel1Radio}, false},
                        {kHellDungeonSpecialTab, {}, {}, false},
                        {kHellDungeonStageWarpTab, {613}, {kHellDungeonLevel1Radio}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Window().GetStatic(kHellDungeonText1)->SetTextNoResize(u"chosen");
    Window().GetSlot(kHellDungeonFirstCell)->SetContent(8871708, -1, -1);
    Press(c.tab);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(PagesShown(), c.pages);
    EXPECT_EQ(Radio(kHellDungeonLevel1Radio)->checked, c.shown.empty() ? 0 : 1);
    for (uint32_t id = kHellDungeonScenarioTab; id <= kHellDungeonStageWarpTab; ++id)
      EXPECT_EQ(Radio(id)->checked, id == c.tab ? 1 : 0) << id;
    EXPECT_EQ(Entry(kHellDungeonWarpButton)->visible, c.warp ? 1 : 0);
    EXPECT_EQ(Entry(kHellDungeonEnterButton)->visible, c.warp ? 0 : 1);
    EXPECT_EQ(std::u16string(Window().GetStatic(kHellDungeonText1)->text), u"");
    EXPECT_EQ(Window().GetSlot(kHellDungeonFirstCell)->ContentId, -1);
  }
}

TEST_F(HellDungeonCaseTest, PageOneToFiveShowTheirFourEntriesOfTheCheckedTab) {
  Press(kHellDungeonNormalTab);
  struct Case {
    uint32_t page;
    std::vector<uint32_t> shown;
  };
  const Case cases[] = {{kHellDungeonLevel2Radio, {604, 605, 606, 607}},
                        {kHellDungeonLevel3Radio, {608, 614, 615, 616}},
                        {kHellDungeonLevel1Radio, {600, 601, 602, 603}},
                        {kHellDungeonLevel5Radio, {621}},
                        {kHellDungeonLevel4Radio, {617, 618, 619, 620}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Press(c.page);
    EXPECT_EQ(Shown(), c.shown);
  }
  // Page 1 of the first tab's group.
  Press(kHellDungeonScenarioTab);
  Press(kHellDungeonLevel1Radio);
  EXPECT_EQ(Shown(), (std::vector<uint32_t>{610, 612}));
}

TEST_F(HellDungeonCaseTest, TheEnterButtonDuringATradeOnlyShowsTheRefusal) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  GetDungeonEntryState().SelectedDungeonEntry = 601;
  npc_.visible = 1;
  trade_.in_progress = true;
  Press(kHellDungeonEnterButton);
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1042022"}));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Window().visible, 1);
  EXPECT_EQ(npc_.visible, 1);

  trade_.in_progress = false;
  Press(kHellDungeonNormalTab);
  Press(kHellDungeonEnterButton);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 679);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 7001u) << "the row's dungeon value";
  EXPECT_EQ(Window().visible, 0);
  EXPECT_EQ(npc_.visible, 0);
  EXPECT_EQ(Radio(kHellDungeonScenarioTab)->checked, 1) << "back on the first tab";
  EXPECT_EQ(Shown(), (std::vector<uint32_t>{610, 612}));
}

TEST_F(HellDungeonCaseTest, EitherEnterButtonWithoutAChosenEntryAsksForOne) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  state_->Pockets().money = 5000;
  for (uint32_t id : {kHellDungeonEnterButton, kHellDungeonWarpButton}) {
    SCOPED_TRACE(id);
    ClearRecentSystemMessages();
    Window().visible = 1;
    npc_.visible = 1;
    Press(id);
    EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1100156"}));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Window().visible, 0);
    // Only the entry closes the NPC dialog.
    EXPECT_EQ(npc_.visible, id == kHellDungeonEnterButton ? 0 : 1);
  }
  GetDungeonEntryState().SelectedDungeonEntry = 613;
  Window().visible = 1;
  Press(kHellDungeonWarpButton);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 133);
}

// Entering or warping forgets the chosen entry: pressing again asks for a new choice.
TEST_F(HellDungeonCaseTest, TheEnterButtonsForgetTheChosenEntry) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  state_->Pockets().money = 5000;
  for (uint32_t id : {kHellDungeonEnterButton, kHellDungeonWarpButton}) {
    SCOPED_TRACE(id);
    GetDungeonEntryState().SelectedDungeonEntry = id == kHellDungeonEnterButton ? 601 : 613;
    Window().visible = 1;
    Press(id);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_LE(GetDungeonEntryState().SelectedDungeonEntry, 0);
    ClearRecentSystemMessages();
    Window().visible = 1;
    Press(id);
    EXPECT_TRUE(Sent().empty()) << "nothing sent for the forgotten choice";
    EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1100156"}));
  }
}

// The ticket rows ask about the ticket found in their pocket, by the row's own text when it
// names one; a missing ticket is named and leaves only its index behind.
TEST_F(HellDungeonCaseTest, TheEnterButtonAsksAboutTheRowsTicketOrNamesItMissing) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  struct Case {
    int32_t chosen;
    int32_t held;  // the item in pocket 4's slot 5
    std::u16string box;
    TicketUse use;
  };
  const Case cases[] = {
      {602, 8991011, u"T1064011", {602, 4, 5}},
      {603, 8991012, u"Enter the burning hall?", {603, 4, 5}},
      {602, 8991012, u"T1073115", {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    ClearRecentSystemMessages();
    GetDungeonEntryState().PendingItemUse = {};
    Hold(5, c.held);
    GetDungeonEntryState().SelectedDungeonEntry = c.chosen;
    Window().visible = 1;
    Press(kHellDungeonEnterButton);
    ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{c.box});
    const bool asked = c.use.entry != -1;
    EXPECT_EQ(RecentSystemMessages()[0].kind, asked ? 49120 : 31102);
    const TicketUse& use = GetDungeonEntryState().PendingItemUse;
    EXPECT_EQ(use.entry, c.use.entry);
    EXPECT_EQ(use.pocket, c.use.pocket);
    EXPECT_EQ(use.slot, c.use.slot);
    EXPECT_TRUE(Sent().empty()) << "the question's yes sends the ticket's use";
  }
}

TEST_F(HellDungeonCaseTest, TheEnterRequestWaitsForAModeThatAllowsIt) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  own_player_.mode = 1;
  GetDungeonEntryState().SelectedDungeonEntry = 601;
  Press(kHellDungeonEnterButton);
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1010181"}));
  EXPECT_TRUE(Sent().empty());
}

// The warp row's map move carries its target, its fee and the NPC menu's warp value, which is
// used up whether the money suffices or not.
TEST_F(HellDungeonCaseTest, TheWarpButtonMovesToTheRowsTargetForItsFee) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  for (const int64_t money : {int64_t{5000}, int64_t{4999}}) {
    SCOPED_TRACE(money);
    ClearRecentSystemMessages();
    state_->Pockets().money = money;
    GetNpcWarpState().PendingWarpArgument = 44;
    GetDungeonEntryState().SelectedDungeonEntry = 613;
    Window().visible = 1;
    Press(kHellDungeonWarpButton);
    EXPECT_EQ(GetNpcWarpState().PendingWarpArgument, 0u);
    const auto sent = Sent();
    if (money < 5000) {
      EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1100031"}));
      EXPECT_TRUE(sent.empty());
      continue;
    }
    EXPECT_TRUE(BoxTexts().empty());
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(Type(sent[0]), 133);
    ASSERT_EQ(sent[0].size(), 28u);
    EXPECT_EQ(GetLe16(sent[0].data() + 12), 12u);
    EXPECT_EQ(GetLe16(sent[0].data() + 14), 3u);
    EXPECT_EQ(GetLe16(sent[0].data() + 16), 1500u);
    EXPECT_EQ(GetLe16(sent[0].data() + 18), 640u);
    EXPECT_EQ(GetLe32(sent[0].data() + 20), 5000u);
    EXPECT_EQ(GetLe32(sent[0].data() + 24), 44u);
  }
}

TEST_F(HellDungeonCaseTest, TheCloseButtonHidesTheWindowOnItsFirstTab) {
  Press(kHellDungeonStageWarpTab);
  Press(kHellDungeonCloseButton);
  EXPECT_EQ(Window().visible, 0);
  EXPECT_EQ(Radio(kHellDungeonScenarioTab)->checked, 1);
  EXPECT_EQ(Radio(kHellDungeonStageWarpTab)->checked, 0);
  EXPECT_EQ(Entry(kHellDungeonEnterButton)->visible, 1);
  EXPECT_EQ(Entry(kHellDungeonWarpButton)->visible, 0);
}

}  // namespace
}  // namespace vaelmoor
