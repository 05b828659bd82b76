// The hell-dungeon window's tabs and pages over the dungeon table, and its opening from the NPC
// dialog's button 49313 by the own level.
#include "ui/events/hell_dungeon_handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "platform/wide_text.h"
#include "scripting/npc_dialog_buttons.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/record_file_writer.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

std::vector<std::pair<uint32_t, uint32_t>>& Raised() {
  static std::vector<std::pair<uint32_t, uint32_t>> events;
  return events;
}

uint32_t RecordRaised(uint32_t code, uint32_t id, CGUIControl*) {
  Raised().emplace_back(code, id);
  return 1;
}

// A table row: its entry button, group and whether it is offered.
struct Row {
  uint16_t button;
  uint16_t group;
  uint8_t enabled = 1;
};

class HellDungeonHandlersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    Raised().clear();
    CGUIDialog& d = Window();
    d.id = kHellDungeonDialogId;
    for (uint32_t id = kHellDungeonScenarioTab; id <= kHellDungeonStageWarpTab; ++id)
      d.AddRadioButton(id, static_cast<int32_t>(id - 37891), 0, 0, nullptr, 0, 1, 0, nullptr);
    for (uint32_t id = kHellDungeonLevel1Radio; id <= kHellDungeonLevel5Radio; ++id)
      d.AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
    for (uint32_t id = kHellDungeonText1; id <= kHellDungeonText5; ++id) {
      CGUIStatic* s = nullptr;
      d.AddStatic(id, 0, 0, nullptr, 0, 1, &s);
      s->SetTextNoResize(u"old");
    }
    d.AddSlot(kHellDungeonFirstCell, 435, 231, 0, 34, 34, 1, nullptr);
    d.AddSlot(kHellDungeonSecondCell, 483, 231, 0, 34, 34, 1, nullptr);
    d.GetSlot(kHellDungeonFirstCell)->SetContent(8991011, -1, -1);
    d.AddButton(kHellDungeonWarpButton, 0, 0, nullptr, 0, 1, nullptr);
    d.AddButton(kHellDungeonEnterButton, 0, 0, nullptr, 0, 1, nullptr);
    d.callback = &RecordRaised;
    GUIManager.dialogList.Add(&d);
    Npc().id = kNpcDialogId;
    GUIManager.dialogList.Add(&Npc());
  }
  void TearDown() override {
    for (CGUIDialog* d : {&Window(), &Npc()}) {
      d->RemoveAllControls();
      d->visible = 0;
      d->callback = nullptr;
    }
    g_pIndunUiInfo.reset();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Window() { return GetHellDungeonDialogs().HellDungeonDialog; }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }

  // Writes the table (keys in row order) and adds each row's hidden entry button.
  void Table(const std::vector<Row>& rows) {
    test::RecordFileWriter<TB_INDUNUIINFO> writer(IndunUiInfo::TextCells::kPositions);
    int32_t key = 1;
    for (const Row& row : rows) {
      TB_INDUNUIINFO r{};
      r.nID = key++;
      r.buttonId = row.button;
      r.hidden = row.enabled;
      r.cells13[0] = static_cast<uint8_t>(row.group & 0xFF);
      r.cells13[1] = static_cast<uint8_t>(row.group >> 8);
      writer.Add(r);
      CGUIButton* b = nullptr;
      Window().AddButton(row.button, 22, 63, nullptr, 0, 1, &b);
      b->visible = 0;
    }
    g_pIndunUiInfo = std::make_unique<IndunUiInfo>();
    writer.Write(Utf16ToUtf8(g_pIndunUiInfo->FileName()));
  }
  // Nine offered rows of group 1, one withheld row of group 1 and one row of group 0.
  void NineRowsOfGroupOne() {
    std::vector<Row> rows;
    for (uint16_t k = 0; k < 9; ++k) rows.push_back({static_cast<uint16_t>(38100 + k), 1});
    rows.push_back({38110, 1, 0});
    rows.push_back({38111, 0});
    Table(rows);
  }
  static std::set<uint32_t> ShownEntries() {
    std::set<uint32_t> shown;
    for (uint32_t id = 38100; id <= 38131; ++id)
      if (const CGUIControl* b = Window().GetControl(id, kGuiButton); b != nullptr && b->visible)
        shown.insert(id);
    return shown;
  }
  static std::set<uint32_t> ShownPages() {
    std::set<uint32_t> shown;
    for (uint32_t id = kHellDungeonLevel1Radio; id <= kHellDungeonLevel5Radio; ++id)
      if (Window().GetRadioButton(id)->visible) shown.insert(id);
    return shown;
  }
  static bool Checked(uint32_t id) { return Window().GetRadioButton(id)->checked != 0; }
  static bool Shown(uint32_t id) { return Window().GetControl(id, kGuiButton)->visible != 0; }
};

TEST_F(HellDungeonHandlersTest, ATabShowsItsGroupsFirstFourRowsAndOnePageRadioPerFour) {
  NineRowsOfGroupOne();
  UpdateHellDungeonDialog(kHellDungeonNormalTab);
  EXPECT_EQ(ShownEntries(), (std::set<uint32_t>{38100, 38101, 38102, 38103}));
  EXPECT_EQ(ShownPages(), (std::set<uint32_t>{kHellDungeonLevel1Radio, kHellDungeonLevel2Radio,
                                              kHellDungeonLevel3Radio}));
  EXPECT_TRUE(Checked(kHellDungeonNormalTab));
  EXPECT_FALSE(Checked(kHellDungeonScenarioTab));
  EXPECT_TRUE(Checked(kHellDungeonLevel1Radio));
  EXPECT_TRUE(Shown(kHellDungeonEnterButton));
  EXPECT_FALSE(Shown(kHellDungeonWarpButton));
  EXPECT_EQ(Window().GetStatic(kHellDungeonText1)->text[0], u'\0')
      << "the chosen entry's texts are emptied";
  EXPECT_EQ(Window().GetSlot(kHellDungeonFirstCell)->ContentId, -1);

  OnHellDungeonPage(3);
  EXPECT_EQ(ShownEntries(), std::set<uint32_t>{38108}) << "the ninth row alone";
  OnHellDungeonPage(2);
  EXPECT_EQ(ShownEntries(), (std::set<uint32_t>{38104, 38105, 38106, 38107}));
}

// A clicked entry shows its two rewards; without the first the second is not read.
TEST_F(HellDungeonHandlersTest, AnEntryShowsItsSecondRewardOnlyWithItsFirst) {
  test::RecordFileWriter<TB_INDUNUIINFO> writer(IndunUiInfo::TextCells::kPositions);
  const std::pair<int32_t, int32_t> rewards[] = {{8991011, 8991012}, {-1, 8991013}};
  uint16_t button = 38100;
  for (const auto& [first, second] : rewards) {
    TB_INDUNUIINFO r{};
    r.nID = button;
    r.buttonId = button++;
    r.shownItem37 = first;
    r.ticketItemId = second;
    writer.Add(r);
  }
  g_pIndunUiInfo = std::make_unique<IndunUiInfo>();
  writer.Write(Utf16ToUtf8(g_pIndunUiInfo->FileName()));
  OnGUIEvent(kGuiEventClicked, 38100, nullptr);
  EXPECT_EQ(Window().GetSlot(kHellDungeonFirstCell)->ContentId, 8991011);
  EXPECT_EQ(Window().GetSlot(kHellDungeonSecondCell)->ContentId, 8991012);
  OnGUIEvent(kGuiEventClicked, 38101, nullptr);
  EXPECT_EQ(Window().GetSlot(kHellDungeonFirstCell)->ContentId, -1);
  EXPECT_EQ(Window().GetSlot(kHellDungeonSecondCell)->ContentId, -1);
}

TEST_F(HellDungeonHandlersTest, ATabWithoutRowsShowsNoPageAndTheWarpTabItsOwnEnterButton) {
  NineRowsOfGroupOne();
  UpdateHellDungeonDialog(kHellDungeonStageWarpTab);
  EXPECT_TRUE(ShownEntries().empty());
  EXPECT_TRUE(ShownPages().empty());
  EXPECT_FALSE(Checked(kHellDungeonLevel1Radio));
  EXPECT_TRUE(Shown(kHellDungeonWarpButton));
  EXPECT_FALSE(Shown(kHellDungeonEnterButton));
  UpdateHellDungeonDialog(kHellDungeonScenarioTab);
  EXPECT_EQ(ShownEntries(), std::set<uint32_t>{38111});
}

TEST_F(HellDungeonHandlersTest, ThePressedNpcButtonOpensTheFirstTabBelowLevel160) {
  NineRowsOfGroupOne();
  state_->Character().level = 159;
  CGUIButton* b = nullptr;
  Npc().AddButton(49313, 140, 200, nullptr, 0, 0, &b);
  Npc().visible = 1;
  Click(b);
  EXPECT_EQ(Window().visible, 1);
  EXPECT_EQ(Npc().visible, 0);
  EXPECT_TRUE(Checked(kHellDungeonScenarioTab));
  EXPECT_TRUE(Checked(kHellDungeonLevel1Radio));
  EXPECT_EQ(ShownEntries(), std::set<uint32_t>{38111});
  EXPECT_TRUE(Raised().empty());
}

TEST_F(HellDungeonHandlersTest, FromLevel160TheWarpTabOpensWithItsSecondPageRaised) {
  NineRowsOfGroupOne();
  state_->Character().level = 160;
  OpenHellDungeonDialog();
  EXPECT_TRUE(Checked(kHellDungeonStageWarpTab));
  EXPECT_TRUE(Checked(kHellDungeonLevel2Radio));
  EXPECT_FALSE(Checked(kHellDungeonLevel1Radio));
  EXPECT_EQ(ShownPages(), (std::set<uint32_t>{kHellDungeonLevel1Radio, kHellDungeonLevel2Radio}));
  EXPECT_EQ(
      Raised(),
      (std::vector<std::pair<uint32_t, uint32_t>>{{kGuiEventClicked, kHellDungeonLevel2Radio}}));
}

TEST_F(HellDungeonHandlersTest, TheCloseHidesTheWindowAndRefillsTheFirstTab) {
  NineRowsOfGroupOne();
  UpdateHellDungeonDialog(kHellDungeonNormalTab);
  Window().visible = 1;
  CloseHellDungeonDialog();
  EXPECT_EQ(Window().visible, 0);
  EXPECT_TRUE(Checked(kHellDungeonScenarioTab));
  EXPECT_EQ(ShownEntries(), std::set<uint32_t>{38111});
}

}  // namespace
}  // namespace vaelmoor
