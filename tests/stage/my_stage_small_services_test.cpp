// The stage's small services: the switched-on skill rule, the four-choice dialog, the record
// window's pages and the result list of message 900.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/field_state.h"
#include "field/stage_messages_port.h"
#include "gui/auction_ids.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/active_skill_rule.h"
#include "stage/four_choice_dialog.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_field_handlers.h"
#include "stage_test_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"

namespace vaelmoor::test {
namespace {

// Checks four unrelated stage services, each through its visible result. The skill rule is a plain
// function of theme and stage and needs no stage, so it is tested from a table alone. The others
// run on SmallServicesTest, which supplies texts and dialogs: a test adds the window with its
// controls, builds the message bytes, calls the handler directly or through the stage messages
// port, then reads the controls or the stage's data. The windows must stand before the message
// arrives, since the handlers fill existing controls.
TEST(ActiveSkillRuleTest, SwitchedOnSkillsStopOnTheListedMapsOnly) {
  struct Case {
    int32_t theme, stage;
    bool allowed;
  } cases[] = {{1101, 5, false}, {100, 0, false}, {1, 1, false},   {20, 0, false},  {20, 70, false},
               {20, 72, false},  {20, 1, true},   {20, 73, true},  {21, 70, true},  {21, 71, false},
               {3, 74, false},   {3, 75, true},   {61, 31, false}, {61, 49, false}, {61, 50, true},
               {45, 1, true},    {45, 2, false},  {2, 0, true},    {99, 0, true},   {77, 7, false}};
  // Neighbouring rows pin the edges: theme 20 refuses stage 72 and allows 73, theme 3 refuses 74
  // and allows 75, theme 61 refuses 49 and allows 50, and theme 21 allows 70 but refuses 71.
  for (const Case& c : cases)
    EXPECT_EQ(IsActiveSkillAllowedOn(c.theme, c.stage), c.allowed) << c.theme << "/" << c.stage;
}

class SmallServicesTest : public StageTest {
 protected:
  // The first four ids label the choices, the last two fill the record page's fourth column, and
  // the format takes four numbers.
  StringTableFixture texts_{{1112080, 1112081, 1112082, 1112083, 101201, 101202},
                            {{1065213, "%d-%d-%d %d"}}};
  TestDialogs dialogs_;
};

TEST_F(SmallServicesTest, TheFourChoiceDialogHasItsTextsRadiosAndButtonsWithTheFirstChecked) {
  FourChoiceDialog panel;
  // A leftover choice, so that the 0 after Init proves a reset.
  panel.choice = 3;
  panel.Init();
  CGUIDialog& d = panel.dialog;
  EXPECT_EQ(d.id, 50501u);
  EXPECT_EQ(d.visible, 1);
  EXPECT_EQ(panel.choice, 0);
  // The lines stand 23 apart. Radios take ids 50504 to 50507 and their texts 50508 to 50511, both
  // in choice order.
  const int32_t ys[] = {39, 62, 85, 108};
  const char16_t* names[] = {u"T1112080", u"T1112081", u"T1112082", u"T1112083"};
  for (uint32_t i = 0; i < 4; ++i) {
    CGUIStatic* text = d.GetStatic(50508 + i);
    ASSERT_NE(text, nullptr) << i;
    EXPECT_EQ(text->GetY(), ys[i]);
    EXPECT_EQ(text->GetX(), 40);
    EXPECT_EQ(std::u16string(text->text), names[i]);
    CGUIRadioButton* radio = d.GetRadioButton(50504 + i);
    ASSERT_NE(radio, nullptr) << i;
    EXPECT_EQ(radio->checked, i == 0 ? 1 : 0) << i;
  }
  EXPECT_NE(d.GetButton(50502), nullptr);
  EXPECT_NE(d.GetButton(50503), nullptr);
  EXPECT_GE(GUIManager.dialogList.IndexOf(&d), 0);
  // A second Init on a shown dialog starts it over instead of doubling its controls.
  panel.Init();
  int32_t statics = 0;
  for (uint32_t id = 50508; id <= 50511; ++id) statics += d.GetStatic(id) != nullptr ? 1 : 0;
  EXPECT_EQ(statics, 4);
}

TEST_F(SmallServicesTest, RecordPageAStopsAtTheFirstRowWithoutADateAndNeverReadsATenth) {
  CGUIDialog& page = dialogs_.Add(70980, false, 400, 400);
  // 37 controls: one single line at 70981, then four columns of nine rows up to 71017.
  for (uint32_t id = 70981; id <= 71017; ++id) page.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
  // Twelve header bytes, nine rows of 16 up to offset 155, the two values at 156 and 160, and four
  // bytes left zero.
  std::vector<uint8_t> m(168, 0);
  PutLe16(m.data() + 4, 168);
  // Within a row the date is at +0, the number at +4 and the flag at +12; flag 0 reads as text
  // 101201 and 1 as 101202.
  for (int r = 0; r < 9; ++r) {
    PutLe32(m.data() + 12 + 16 * r, 86400 * (r + 1));
    PutLe32(m.data() + 16 + 16 * r, 10 + r);
    PutLe32(m.data() + 24 + 16 * r, r % 2);
  }
  PutLe32(m.data() + 12 + 16 * 3, 0);  // row 3 has no date: rows 3.. stay empty
  // A tenth row would begin here, and this nonzero 5 would pass for its date.
  PutLe32(m.data() + 156, 5);
  PutLe32(m.data() + 160, 6);
  FillRecordPageA(*stage_, m.data(), m.size());
  EXPECT_EQ(page.visible, 1);
  // Ids run down a column before the next one starts: cell(3, 1) is 70982 + 27 + 1 = 71010.
  auto cell = [&page](int c, int r) {
    return std::u16string(page.GetStatic(static_cast<uint32_t>(70982 + 9 * c + r))->text);
  };
  EXPECT_EQ(cell(1, 0), u"10");
  EXPECT_EQ(cell(3, 0), u"T101201");
  EXPECT_EQ(cell(3, 1), u"T101202");
  EXPECT_EQ(cell(1, 2), u"12");
  EXPECT_EQ(cell(1, 3), u"");
  // Row 8 does carry a date and the number 18, so its blank cell shows that filling stopped at row
  // 3 instead of skipping it.
  EXPECT_EQ(cell(1, 8), u"") << "rows past the empty one are not filled";
  EXPECT_EQ(std::u16string(page.GetStatic(70981)->text), u"") << "no update time";
  EXPECT_EQ(stage_->WindowsData().RecordWindowValueA, 5);
  EXPECT_EQ(stage_->WindowsData().RecordWindowValueB, 6);
}

TEST_F(SmallServicesTest, ResultList900TakesNoMoreRowsThanTheCountTheCapAndTheBytesAllow) {
  CGUIDialog& window = dialogs_.Add(kAuctionSearchDialogId, true, 400, 400);
  window.AddStatic(kAuctionSearchPage, 0, 0, nullptr, 0, 0, nullptr);
  CGUIListBoxMCol* list = nullptr;
  window.AddListBoxMCol(kAuctionSearchList, 0, 0, 300, 20, 8, &list);
  ASSERT_NE(list, nullptr);
  // The smallest limit wins: a count of 3 takes three of five rows sent, while a count of 5000
  // with 16 + 232 * 4 = 944 bytes takes the four that fit.
  struct Case {
    uint32_t count;
    size_t rows_sent;
    int32_t listed;
  } cases[] = {{3, 5, 3}, {5000, 4, 4}, {250, 200, 200}, {0, 4, 0}};
  for (const Case& c : cases) {
    list->RemoveAllItemsC();
    // No length is written into the header here, so the byte limit has to come from the size
    // passed along.
    std::vector<uint8_t> m(16 + 232 * c.rows_sent, 0);
    PutLe32(m.data() + 12, c.count);
    FillResultList900(*stage_, m.data(), m.size());
    EXPECT_EQ(list->NamedListings.GetSize(), c.listed) << c.count << " " << c.rows_sent;
  }
  EXPECT_EQ(std::u16string(window.GetStatic(kAuctionSearchPage)->text), u"1");
}

TEST_F(SmallServicesTest, ARecipeListWithoutKnownRecipesEmptiesTheWindow) {
  CGUIDialog& window = dialogs_.Add(kRecycleDialogId, true, 400, 400);
  CGUIListBox* list = nullptr;
  window.AddListBox(kRecycleRecipeList, 0, 0, 200, 200, nullptr, 0, 0, &list);
  ASSERT_NE(list, nullptr);
  uint8_t record[75] = {};
  // One old row, an old name and the value 5 in each cell give the message something to clear.
  list->AddMaterialList(record, 0xFFFFFFFFu, 0);
  CGUIStatic* name = nullptr;
  window.AddStatic(kRecycleItemName, 0, 0, nullptr, 0, 0, &name);
  name->SetTextNoResize(u"old");
  for (uint32_t id = kRecycleFirstCell; id <= kRecycleLastCell; ++id) {
    CGUIStatic* slot = nullptr;
    window.AddStatic(id, 0, 0, nullptr, 0, 0, &slot);
    slot->value = 5;
  }
  // The flags are characters, not numbers: after 12 header bytes come 1000 of them, all '0' for
  // unknown.
  std::vector<uint8_t> m(1012, '0');
  PutLe16(m.data() + 4, 1012);
  GetStageMessagesPort().OnStageMessage(765, m.data(), m.size());
  EXPECT_EQ(list->GetItemB(0), nullptr);
  EXPECT_EQ(std::u16string(name->text), u"");
  for (uint32_t id = kRecycleFirstCell; id <= kRecycleLastCell; ++id)
    EXPECT_EQ(static_cast<int32_t>(window.GetControlById(id)->value), -1) << id;
}

// The recipe table is read at the first list when nothing read it before; the records whose
// flag is "1" are listed in key order, and a position past the flags is never listed.
TEST_F(SmallServicesTest, ARecipeListLoadsTheRecipeTableAndListsTheKnownRecipesInKeyOrder) {
  TblFileWriter chart;
  // The columns must match the order of the record writes below: six leading fields, twelve 32-bit
  // values, then three bytes.
  chart.Column(5, "nID").Column(5, "a").Column(12, "szName").Column(5, "b").Column(5, "c");
  chart.Column(12, "szText");
  for (int k = 0; k < 12; ++k) chart.Column(5, "d" + std::to_string(k));
  for (int k = 0; k < 3; ++k) chart.Column(1, "e" + std::to_string(k));
  // Written out of order, so that 10 before 30 in the list can only come from sorting by key.
  for (uint32_t id : {30u, 10u, 20u}) {
    chart.Record().U32(id).U32(0).Text("r").U32(0).U32(0).Text("t");
    for (int k = 0; k < 12; ++k) chart.U32(0);
    for (int k = 0; k < 3; ++k) chart.U8(0);
  }
  chart.WriteChart("tb_RecipeList.tbl");
  // With no table held, the message has to read the file just written.
  g_pRecycleTbl.reset();
  CGUIDialog& window = dialogs_.Add(kRecycleDialogId, true, 400, 400);
  CGUIListBox* list = nullptr;
  window.AddListBox(kRecycleRecipeList, 0, 0, 200, 200, nullptr, 0, 0, &list);
  ASSERT_NE(list, nullptr);
  std::vector<uint8_t> m(1012, '0');
  PutLe16(m.data() + 4, 1012);
  // A flag's position counts the sorted keys: offset 12 is key 10, 13 is key 20, left '0', and 14
  // is key 30.
  m[12] = '1';  // id 10
  m[14] = '1';  // id 30
  GetStageMessagesPort().OnStageMessage(765, m.data(), m.size());
  ASSERT_NE(g_pRecycleTbl, nullptr);
  ASSERT_NE(list->GetItemB(0), nullptr);
  ASSERT_NE(list->GetItemB(1), nullptr);
  EXPECT_EQ(list->GetItemB(0)->words[0], 10u);
  EXPECT_EQ(list->GetItemB(1)->words[0], 30u);
  EXPECT_EQ(list->GetItemB(2), nullptr);
  // Drops the three-recipe table so that no later test finds it loaded.
  g_pRecycleTbl.reset();
}

TEST_F(SmallServicesTest, TheSkill33403StateFollowsOnlyTheOwnCharacter) {
  jObject_MyPlayer player;
  stage_->LocalPlayer = &player;
  MyCharacterId = 7;
  // The character id is at offset 12 and the state byte at 16; an id other than MyCharacterId
  // leaves the own player alone.
  auto deliver = [](int32_t who, uint8_t state) {
    std::vector<uint8_t> m(20, 0);
    PutLe16(m.data() + 4, 20);
    PutLe32(m.data() + 12, static_cast<uint32_t>(who));
    m[16] = state;
    GetStageMessagesPort().OnStageMessage(1851, m.data(), m.size());
  };
  deliver(8, 1);
  EXPECT_EQ(player.m_bySkill33403State, 0) << "another character's state";
  deliver(7, 1);
  EXPECT_EQ(player.m_bySkill33403State, 1);
  deliver(7, 0);
  EXPECT_EQ(player.m_bySkill33403State, 0);
  stage_->LocalPlayer = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
