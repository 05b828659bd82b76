// The event dialog's row radios and its token and reward confirms: the marked row follows the
// list's scroll, the exchanges go for the chosen row or swap in the shortage static.
#include "ui/events/event_exchange_confirms.h"
#include "gui/event_notice_ids.h"
#include "gui/shared_control_ids.h"
#include "ui/dialogs/event_title_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/events/list_row_radios.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Calls the row radio handler and the exchange confirms straight on a bare dialog, without clicks,
// and judges them by the dialog's controls, the recent system messages and what was sent. An
// exchange case adds the list and statics its handler looks up, marks a row, fills pocket cells
// through Put, then confirms once short and once with just enough. SetUp connects before anything
// is confirmed, since the sent messages are part of the result.
class EventExchangeConfirmsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    state_->loaded = 1;
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    dialog_.id = kSharedEventDialogId;
    dialog_.visible = 1;
  }
  CGUIListControl* List(uint32_t id, int32_t rows) {
    CGUIListControl* list = nullptr;
    dialog_.AddListControl(id, 0, 0, 200, 200, 1, nullptr, 0, 0, &list);
    for (int32_t r = 0; r < rows; ++r) list->AddRow(u"row", 0xFFFFFFFF, 0, 0);
    return list;
  }
  CGUIStatic* Static(uint32_t id, bool shown) {
    CGUIStatic* s = nullptr;
    dialog_.AddStatic(id, 0, 0, nullptr, 0, 1, &s);
    s->visible = shown ? 1 : 0;
    return s;
  }
  // Pockets are counted from 1 and cells from 0, so Put(3, 9, ...) writes pockets[2][9]; pocket 0
  // would wrap to a huge index in the cast. A second Put on the same cell replaces its stack, so
  // split stacks need different cells.
  void Put(int32_t pocket, int32_t cell, int32_t item, int16_t count) {
    ItemData& d =
        state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(cell)];
    d.itemId = item;
    d.Count = count;
  }
  // Sent() hands over only what was sent since its last call, so asking for one type also uses up
  // the messages of other types.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }

  CGUIDialog dialog_;
  test::StringTableFixture strings_{{110021}};
};

TEST_F(EventExchangeConfirmsTest, ARowRadioMarksTheRowBesideItByTheScroll) {
  CGUIListControl* list = List(70401, 7);
  for (uint32_t id = 70404; id <= 70407; ++id)
    dialog_.AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, id == 70404 ? 1 : 0, nullptr);
  list->scrollBar.position = 3;
  list->GetRow(0)->selectedFlag = 1;
  dialog_.GetRadioButton(70405)->checked = 1;
  // The second radio, index 1, plus scroll position 3 gives row 4. No click runs here, so the case
  // checks 70405 by hand and leaves 70404 checked for the handler to clear.
  OnRowRadio70404(dialog_, 70405);
  EXPECT_EQ(dialog_.GetRadioButton(70404)->checked, 0);
  EXPECT_EQ(dialog_.GetRadioButton(70405)->checked, 1);
  for (int32_t r = 0; r < 7; ++r) EXPECT_EQ(list->GetRow(r)->selectedFlag, r == 4 ? 1 : 0) << r;

  // A hidden radio changes nothing.
  dialog_.GetRadioButton(70407)->visible = 0;
  // Index 3 plus scroll 3 would be row 6, which exists, so it is the radio's visibility that keeps
  // row 4 marked.
  OnRowRadio70404(dialog_, 70407);
  EXPECT_EQ(list->GetRow(4)->selectedFlag, 1);
  EXPECT_EQ(dialog_.GetRadioButton(70405)->checked, 1);
}

TEST_F(EventExchangeConfirmsTest, TheTokenExchangeSendsTheLastTokenCellOrShowsTheShortage) {
  CGUIListControl* list = List(70401, 7);
  CGUIStatic* info = Static(70399, true);
  list->GetRow(1)->selectedFlag = 1;  // costs 25
  Put(3, 2, 8890102, 20);
  OnNpcTokenExchangeConfirm(dialog_, 70402);
  EXPECT_TRUE(OfType(467).empty());
  EXPECT_FALSE(info->visible);
  // The case did not add 70408, so the handler must have made this static itself.
  ASSERT_NE(dialog_.GetStatic(70408), nullptr);

  // 20 + 5 meets the cost of 25 exactly. Both cells hold the token and the message names the later
  // one, cell 9.
  Put(3, 9, 8890102, 5);
  OnNpcTokenExchangeConfirm(dialog_, 70402);
  const auto sent = OfType(467);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 28u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 3u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 9u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 1u);
}

TEST_F(EventExchangeConfirmsTest, TheRewardChoiceNeedsAllFourItemsOfItsRow) {
  CGUIListControl* list = List(kEventChoiceList, 6);
  CGUIStatic* info = Static(kHolidayDressInfoLine, false);
  CGUIStatic* shortage = Static(kHolidayDressShortageLine, true);
  // No row: the shortage.
  OnEventRewardChoiceConfirm(dialog_);
  EXPECT_FALSE(info->visible);
  EXPECT_TRUE(shortage->visible);

  list->GetRow(5)->selectedFlag = 1;
  Put(4, 0, 8980034, 1);
  Put(4, 1, 8980035, 30);
  Put(4, 2, 8980035, 20);
  Put(4, 3, 8980036, 1);
  // Nine of 8980040 are one short, while 8980035 is already covered by 30 + 20 over two cells.
  Put(4, 4, 8980040, 9);
  OnEventRewardChoiceConfirm(dialog_);
  EXPECT_TRUE(OfType(334).empty());
  Put(4, 5, 8980040, 1);
  OnEventRewardChoiceConfirm(dialog_);
  const auto sent = OfType(334);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 9519024u);
  EXPECT_TRUE(info->visible);
  EXPECT_FALSE(shortage->visible);
}

TEST_F(EventExchangeConfirmsTest, TheTokenAmountNeedsRoomForItsRewardThenTheTokens) {
  CGUIListControl* list = List(kEventList, 7);
  Static(kEventPageInfoLine, true);
  CGUIStatic* shortage = Static(kEventPageShortageLine, false);
  // With no row marked the confirm stops at the room message, although this case has put nothing
  // in a pocket.
  OnEventTokenAmountConfirm(dialog_);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110021)});

  ClearRecentSystemMessages();
  list->GetRow(2)->selectedFlag = 1;  // 50 tokens, the reward in pocket 2
  // One token short of 50; the stack added in cell 6 closes the gap. The message then names cell
  // 4, the first stack, where the token exchange names the last.
  Put(3, 4, 8890065, 49);
  OnEventTokenAmountConfirm(dialog_);
  EXPECT_TRUE(shortage->visible);
  EXPECT_TRUE(OfType(392).empty());
  Put(3, 6, 8890065, 1);
  OnEventTokenAmountConfirm(dialog_);
  const auto sent = OfType(392);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 50u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 3u);
  EXPECT_FALSE(shortage->visible);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

}  // namespace
}  // namespace vaelmoor
