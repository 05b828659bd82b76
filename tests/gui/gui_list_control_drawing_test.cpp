// The list control's per-list drawing, companions and record lists.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/chapter_machine.h"
#include "gui/cash_buy_ids.h"
#include "gui/event_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/guild_messenger_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/title_nickname_ids.h"
#include "gui_test_support.h"
#include "support/channel_change_port_fake.h"
#include "support/list_feature_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// Each test renders a list in an 800 by 400 dialog and then reads back what reached the fakes:
// text through textDevice_, taken with Texts(), and sprites through calls_. A list's id picks its
// drawing rules, so most tests vary the id and compare colours, positions or counts.
class ListControlDrawingTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    dialog_ = &Dialog(kMessengerDialogId, 0, 0, 800, 400);
    Renderer();
  }
  CGUIListControl* Add(uint32_t id, int32_t columns = 3) {
    CGUIListControl* list = nullptr;
    EXPECT_TRUE(dialog_->AddListControl(id, 10, 10, 600, 100, columns, nullptr, 0, 0, &list));
    // Both sizes are set before UpdateRects, because the row area and page size are worked out
    // from them: 600 wide less a 16 pixel bar, and 100 / 20 = five rows.
    list->rowHeight = 20;
    list->scrollBarWidth = 16;
    list->UpdateRects();
    return list;
  }
  struct Drawn {
    float left;
    float width;
    uint32_t colour;
  };
  // The texts drawn since the last call, in drawing order (their black shadows left out).
  std::vector<Drawn> Texts() {
    std::vector<Drawn> out;
    for (const auto& q : textDevice_.quads) {
      // The filter goes by colour alone, so a text drawn in opaque black on purpose would be
      // dropped with the shadows.
      if (q.colour == 0xFF000000) continue;
      // The extremes start far outside the screen so that the first vertex replaces both, and the
      // result does not depend on the order of the quad's corners.
      float lo = 1e9f, hi = -1e9f;
      for (const auto& v : q.v) {
        lo = std::min(lo, v.x);
        hi = std::max(hi, v.x);
      }
      out.push_back({lo, hi - lo, q.colour});
    }
    // Emptying the device here ties each result to the Render calls since the previous read;
    // without it the second Render of a test would be compared with the first one's texts too.
    textDevice_.quads.clear();
    return out;
  }
  // Drawing order is kept, so comparing with a colour list also checks which row and cell came
  // first.
  static std::vector<uint32_t> Colours(const std::vector<Drawn>& drawn) {
    std::vector<uint32_t> out;
    for (const Drawn& d : drawn) out.push_back(d.colour);
    return out;
  }

  CGUIDialog* dialog_ = nullptr;
};

TEST_F(ListControlDrawingTest, LetterRowsColourTheirCellsByReadStateAndHideTheThirdCell) {
  test::StringTableFixture strings({}, {{100010, "Guild"}});
  CGUIListControl* list = Add(kMessengerReceivedLetterList);
  ASSERT_EQ(list->AddRowWithDetail(u"Ann", u"detail", 1, 0, 1, 0xFF102030, 0), S_OK);
  ASSERT_EQ(list->SetCellText(0, 1, u"Guild"), S_OK);
  ASSERT_EQ(list->SetCellText(0, 2, u"date"), S_OK);
  list->Render();
  EXPECT_EQ(Colours(Texts()), (std::vector<uint32_t>{0xFFFF00FF, 0xFF1C6BE3}));
  // Reading changes only the first cell, from magenta to the row's own 0xFF102030. The second cell
  // keeps its colour, and the third is drawn in neither state, hence two colours for three filled
  // cells.
  list->rows[0]->readFlag = 1;
  list->Render();
  EXPECT_EQ(Colours(Texts()), (std::vector<uint32_t>{0xFF102030, 0xFF1C6BE3}));

  CGUIListControl* sent = Add(kMessengerSentLetterList);
  ASSERT_EQ(sent->AddRowWithDetail(u"Bo", u"", 2, 0, 1, 0xFF102030, 0), S_OK);
  ASSERT_EQ(sent->SetCellText(0, 1, u"to"), S_OK);
  ASSERT_EQ(sent->SetCellText(0, 2, u"date"), S_OK);
  sent->Render();
  EXPECT_EQ(Texts().size(), 2u);  // cell 2 only when selected
  // Selection reveals the third cell and overrides the row colour, so all three cells come out
  // yellow.
  sent->selected = 0;
  sent->Render();
  EXPECT_EQ(Colours(Texts()), (std::vector<uint32_t>(3, 0xFFFFFF00)));
}

TEST_F(ListControlDrawingTest, TheFormattedListsChooseTheirOwnColours) {
  // Three patterns show here: lists that use the row's colour until selected (kEventList), lists
  // with a fixed colour (24145 stays white), and lists with their own selected colour
  // (kMessengerBlockList turns red). Id 5000 is the plain case that keeps the colour given to
  // AddRow.
  const struct {
    uint32_t id;
    bool selected;
    uint32_t colour;
  } cases[] = {
      {kEventList, false, 0xFF102030},
      {kEventList, true, 0xFFFFFF00},
      {24145, false, 0xFFFFFFFF},
      {24145, true, 0xFFFFFFFF},
      {kMessengerBlockList, true, 0xFFFF0000},
      {70676, false, 0xFFFFFFFF},
      {70676, true, 0xFFFFFF00},
      {5000, false, 0xFF102030},
  };
  for (const auto& c : cases) {
    // The last digit of the trace is the selected state: 241451 is list 24145 with its row
    // selected.
    SCOPED_TRACE(c.id * 10 + c.selected);
    dialog_ = &Dialog(kMessengerDialogId, 0, 0, 800, 400);
    CGUIListControl* list = Add(c.id, 1);
    ASSERT_EQ(list->AddRow(u"x", 0xFF102030, 0, 1), S_OK);
    if (c.selected) {
      // The index and the row's flag are set together, so the row counts as selected whichever of
      // the two the drawing consults.
      list->selected = 0;
      list->rows[0]->selectedFlag = 1;
    }
    list->Render();
    const auto drawn = Texts();
    // The loop below would pass on an empty result, so at least one text must be there first.
    ASSERT_FALSE(drawn.empty());
    for (const Drawn& d : drawn) EXPECT_EQ(d.colour, c.colour);
    list->visible = 0;
  }
}

TEST_F(ListControlDrawingTest, TheSharedMemberListsPlaceACellAfterItsOwnWidth) {
  for (uint32_t id : std::initializer_list<uint32_t>{5000, kGuildMessengerRelationList}) {
    SCOPED_TRACE(id);
    dialog_ = &Dialog(kMessengerDialogId, 0, 0, 800, 400);
    CGUIListControl* list = Add(id, 2);
    // The widths differ on purpose. The plain list moves on by the width of the cell before, 50,
    // while kGuildMessengerRelationList moves by the width of the cell being placed, 60; equal
    // widths would hide the difference.
    list->SetColumnWidth(0, 50);
    list->SetColumnWidth(1, 60);
    ASSERT_EQ(list->AddRow(u"a", 0xFFFFFFFF, 0, 1), S_OK);
    ASSERT_EQ(list->SetCellText(0, 1, u"b"), S_OK);
    list->Render();
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].left - drawn[0].left, id == kGuildMessengerRelationList ? 60.0f : 50.0f);
    list->visible = 0;
  }
}

TEST_F(ListControlDrawingTest, CompanionsFollowTheRowsOnShowAndTakeTheirStateWhenTheListScrolls) {
  CGUIListControl* list = Add(70401, 1);
  std::vector<CGUIRadioButton*> radios(4);
  for (uint32_t k = 0; k < 4; ++k)
    ASSERT_TRUE(dialog_->AddRadioButton(70404 + k, 1, 0, 0, nullptr, 0, 0, 0, &radios[k]));
  ASSERT_EQ(list->AddRow(u"a", 0xFFFFFFFF, 0, 1), S_OK);
  ASSERT_EQ(list->AddRow(u"b", 0xFFFFFFFF, 0, 1), S_OK);
  // The flag is set before the first Render, which is when the buttons take their state from the
  // rows. Row 1 checks radios[1]; radios[2] has no row and is hidden.
  list->rows[1]->selectedFlag = 1;
  list->Render();
  EXPECT_EQ(radios[0]->visible, 1);
  EXPECT_EQ(radios[1]->visible, 1);
  EXPECT_EQ(radios[2]->visible, 0);
  EXPECT_EQ(radios[1]->checked, 1);
  EXPECT_EQ(radios[0]->checked, 0);

  radios[1]->checked = 0;  // the position did not move: the state is left alone
  list->Render();
  EXPECT_EQ(radios[1]->checked, 0);

  // Here the row's selectedFlag is left as AddRow made it, and the box still comes out checked,
  // unlike the radio button of the unselected row 0 above.
  CGUIListControl* boxes = Add(kMessengerCheckedList, 1);
  CGUICheckBox* box = nullptr;
  ASSERT_TRUE(dialog_->AddCheckBox(kMessengerRowCheckFirst, 0, 0, nullptr, 0, 0, 0, &box));
  ASSERT_EQ(boxes->AddRow(u"a", 0xFFFFFFFF, 0, 1), S_OK);
  boxes->Render();
  EXPECT_EQ(box->checked, 1);
}

TEST_F(ListControlDrawingTest, RecordListsDrawTheirRecordsWithLongTextsCut) {
  CGUIButton* more = nullptr;
  ASSERT_TRUE(dialog_->AddButton(71083, 0, 0, nullptr, 0, 0, &more));
  more->visible = 0;
  CGUIListControl* list = Add(71082);
  ListControlRecord record;
  record.number = 1;
  // Sixteen letters in 128 pixels make 8 pixels a letter, so the widest text of 88 pixels below is
  // eleven characters: nine letters and the two dots.
  std::strcpy(record.texts[0], "ABCDEFGHIJKLMNOP");  // 128 px in the test font
  record.values[2] = 3725;
  // AddRecordA takes raw bytes, so the struct's memory layout has to match the record format that
  // the list copies from.
  ASSERT_EQ(list->AddRecordA(reinterpret_cast<const uint8_t*>(&record)), S_OK);
  list->Render();
  EXPECT_EQ(more->visible, 1);
  const auto drawn = Texts();
  float widest = 0;
  for (const Drawn& d : drawn) widest = std::max(widest, d.width);
  EXPECT_EQ(widest, 88.0f);  // "ABCDEFGHI.."
  EXPECT_GE(drawn.size(), 5u);
}

TEST_F(ListControlDrawingTest,
       TheChannelListGreysFullOrClosedChannelsWhileChoosingAndMarksTheirLoad) {
  test::ChannelChangePortFake channels;
  // Row 0 is open and has no load set, row 1 is closed, and row 2 is open but loaded to 0.95. The
  // last two must look alike.
  channels.closed = {1};
  channels.loads[2] = 0.95;
  jSprite marks;
  test::MakeSprite(marks, {{8, 8}, {8, 8}}, &calls_, &releases_);
  GetGuiServices().channelLoadSprite = &marks;
  CGUIListControl* list = Add(kMinimapChannelList, 1);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(list->AddRow(u"ch", 0xFF102030, 0, 1), S_OK);
  for (int chapter : {kChapterStage, kChapterCharacterList}) {
    SCOPED_TRACE(chapter);
    ChapterIndex = chapter;
    // Sprite calls pile up across the passes, so they are cleared to count only this chapter's
    // marks.
    calls_.clear();
    list->Render();
    // The greying depends on the chapter, the marks do not: both passes expect the same frames
    // below.
    const uint32_t full = chapter == kChapterCharacterList ? 0xFF646464 : 0xFF102030;
    EXPECT_EQ(Colours(Texts()), (std::vector<uint32_t>{0xFF102030, full, full}));
    std::vector<std::pair<int, int32_t>> drawn;
    for (const auto& c : calls_)
      if (test::FrameIn(marks, c) >= 0) drawn.emplace_back(test::FrameIn(marks, c), c.y);
    // The marks step by 13 pixels (6, 19, 32) and not by the row height of 20 set in Add, so
    // changing rowHeight alone does not move them apart.
    const int32_t top = list->rcScreen.top;
    EXPECT_EQ(drawn,
              (std::vector<std::pair<int, int32_t>>{{1, top + 6}, {0, top + 19}, {0, top + 32}}));
  }
  // ChapterIndex is a global, so it is put back for the tests that run after this one.
  ChapterIndex = 0;
}

TEST_F(ListControlDrawingTest, TheFeatureListsDrawOnlyWhileTheirOptionIsOn) {
  test::ListFeaturePortFake feature;
  CGUIListControl* always = Add(70817, 2);
  CGUIListControl* gated = Add(kCashBuyChoiceList, 2);
  for (CGUIListControl* list : {always, gated})
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(list->AddRow(u"a", 0xFF102030, 0, 1), S_OK);
      ASSERT_EQ(list->SetCellText(i, 1, u"b"), S_OK);
    }
  // With the option off, rows 1 and 2 remain with two cells each, which gives the four texts.
  // Render itself also writes clickedRow.
  always->Render();
  // Row 0 always shows as selected and is left out while the option is off.
  EXPECT_EQ(Colours(Texts()), (std::vector<uint32_t>(4, 0xFF102030)));
  EXPECT_EQ(always->clickedRow, 0);
  gated->Render();
  EXPECT_TRUE(Texts().empty());

  feature.options = {70817, kCashBuyChoiceList};
  // With the option on, row 0 joins in: three rows of two cells make six texts, and the first
  // takes the orange colour instead of the row's.
  feature.colourMode = 1;
  always->Render();
  const auto drawn = Colours(Texts());
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0], 0xFFFF9600);
  gated->Render();
  EXPECT_EQ(Texts().size(), 3u);  // only the first cell of each row
}

TEST_F(ListControlDrawingTest, CompanionButtonsAndTheMarkedRowFollowTheFeature) {
  test::ListFeaturePortFake feature;
  // The list has a single row, yet button 1 is the one shown: visibility follows the feature's row
  // flags and not the number of rows.
  feature.rowFlags = {1};
  std::vector<CGUIButton*> buttons(3);
  for (uint32_t k = 0; k < 3; ++k)
    ASSERT_TRUE(dialog_->AddButton(kMessengerRoomLockFirst + k, 0, 0, nullptr, 0, 0, &buttons[k]));
  CGUIListControl* list = Add(kMessengerRoomList, 1);
  ASSERT_EQ(list->AddRow(u"a", 0xFFFFFFFF, 0, 1), S_OK);
  list->Render();
  EXPECT_EQ(buttons[0]->visible, 0);
  EXPECT_EQ(buttons[1]->visible, 1);
  EXPECT_EQ(buttons[2]->visible, 0);

  jSprite marker;
  test::MakeSprite(marker, {{8, 8}}, &calls_, &releases_);
  GetGuiServices().markerSprite = &marker;
  CGUIListControl* items = Add(kTitleNickNameList, 1);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(items->AddRow(u"x", 0xFFFFFFFF, 0, 1), S_OK);
  // The marker belongs at row 2: two rows of 20 pixels below the text area's top, then 1 down and
  // 3 up, so 38 pixels below that top.
  items->markedRow = 2;
  calls_.clear();
  items->Render();
  std::vector<int32_t> marks;
  for (const auto& c : calls_)
    if (test::FrameIn(marker, c) == 0) marks.push_back(c.y);
  EXPECT_EQ(marks, (std::vector<int32_t>{items->textRect.top + 2 * 20 + 1 - 3}));
}

}  // namespace
}  // namespace vaelmoor
