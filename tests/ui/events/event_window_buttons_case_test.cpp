// The event-integration window's tag level button, the cash storage tabs and the inventory
// expansion's cancel.
#include "ui/events/event_window_buttons_case.h"
#include "gui/item_processing_ids.h"

#include <gtest/gtest.h>

#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_expand_ids.h"
#include "stage/stage_state.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Builds three small dialogs with just the controls the handlers look up, registers them in
// GUIManager and clicks their buttons. The handlers take their input from the controls themselves,
// such as a static's value or a radio's checked flag, so a case sets those fields, clicks and
// reads back controls, message boxes or sent messages. Connecting is left to the refresh case, the
// one that reads sent messages.
class EventWindowButtonsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    events_.id = kEventIntegrationDialogId;
    // The handler reads the points from the gauge's value and the level from the arrow's, so no
    // other state has to be set up for it.
    events_.AddStatic(kEventTagGauge, 0, 0, nullptr, 0, 1, &points_);
    events_.AddStatic(kEventTagArrow, 0, 0, nullptr, 0, 1, &level_);
    events_.AddButton(kEventTagUpButton, 0, 0, nullptr, 0, 1, nullptr);
    storage_.id = kCashStorageDialogId;
    storage_.AddInvenListBox(kCashStorageList, 26, 34, 38, 38, 5, 6, &storage_list_);
    storage_.AddInvenListBox(kCashStorageGiftList, 26, 34, 40, 40, 5, 6, &gift_list_);
    storage_.AddButton(kCashStorageTab, 0, 0, nullptr, 0, 1, nullptr);
    storage_.AddRadioButton(kCashStorageGiftTab, 1, 85, 7, nullptr, 0, 0, 0, &gift_tab_);
    storage_.AddButton(kCashStorageRefreshButton, 0, 0, nullptr, 0, 1, nullptr);
    expand_.id = kInventoryExpandDialogId;
    expand_.AddButton(kInventoryExpandCancelButton, 0, 0, nullptr, 0, 1, nullptr);
    for (CGUIDialog* d : {&events_, &storage_, &expand_}) GUIManager.dialogList.Add(d);
  }
  void TearDown() override {
    // The list holds pointers to the fixture's own dialogs, so it is emptied before they are
    // destroyed.
    GUIManager.dialogList.RemoveAll();
    UiCaseTest::TearDown();
  }
  CGUIDialog events_;
  CGUIDialog storage_;
  CGUIDialog expand_;
  CGUIStatic* points_ = nullptr;
  CGUIStatic* level_ = nullptr;
  CGUIInvenListBox* storage_list_ = nullptr;
  CGUIInvenListBox* gift_list_ = nullptr;
  CGUIRadioButton* gift_tab_ = nullptr;
  test::StringTableFixture strings_{{1146373}};
};

TEST_F(EventWindowButtonsCaseTest, TheTagLevelAsksOnlyWithThePointsItsLevelNeeds) {
  struct Case {
    uint32_t level;
    uint32_t points;
    bool asks;
  };
  // Level 1 needs 100 points and level 2 needs 200. Level 3 is refused even with 5000, while 0 and
  // 7, on either side of these levels, ask with no points at all.
  const Case cases[] = {{1, 99, false},   {1, 100, true}, {2, 199, false}, {2, 200, true},
                        {3, 5000, false}, {0, 0, true},   {7, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.points);
    // Boxes pile up across the rows, so the count below needs a clean start each time.
    ClearRecentSystemMessages();
    level_->value = c.level;
    points_->value = c.points;
    Click(events_.GetButton(kEventTagUpButton));
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), c.asks ? 1u : 0u);
    if (c.asks) {
      EXPECT_EQ(boxes[0].text, u"T1146373");
      EXPECT_EQ(boxes[0].kind, kEventTagUpQuestion);
    }
  }
}

TEST_F(EventWindowButtonsCaseTest, TheCashStorageTabsSwapTheListsAndTheGiftTabResetsTheStorage) {
  // A pressed cell and a scroll position are planted, because going to the gift tab must put them
  // back to -1 and 0 as well as swap the lists.
  storage_list_->pressedCell = 4;
  storage_list_->scrollBar.position = 2;
  Click(gift_tab_);
  EXPECT_EQ(storage_list_->visible, 0);
  EXPECT_EQ(gift_list_->visible, 1);
  EXPECT_EQ(storage_list_->pressedCell, -1);
  EXPECT_EQ(storage_list_->scrollBar.position, 0);
  Click(storage_.GetButton(kCashStorageTab));
  EXPECT_EQ(storage_list_->visible, 1);
  EXPECT_EQ(gift_list_->visible, 0);
}

TEST_F(EventWindowButtonsCaseTest, TheExpansionCancelHidesItsDialog) {
  expand_.visible = 1;
  Click(expand_.GetButton(kInventoryExpandCancelButton));
  EXPECT_EQ(expand_.visible, 0);
}

TEST_F(EventWindowButtonsCaseTest, TheRefreshAsksForTheGiftsOnlyOnTheirTabWithTheCooldownFull) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  struct Case {
    uint8_t giftTab;
    int32_t cooldown;
    bool asks;
  };
  // The first two rows each break one condition, a cooldown of 199 and the wrong tab; the third
  // meets both.
  for (const Case& c : {Case{1, 199, false}, Case{0, 200, false}, Case{1, 200, true}}) {
    SCOPED_TRACE(testing::Message() << int{c.giftTab} << " " << c.cooldown);
    gift_tab_->checked = c.giftTab;
    GetStageState().RequestCooldown = c.cooldown;
    Click(storage_.GetButton(kCashStorageRefreshButton));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), c.asks ? 1u : 0u);
    // Sending spends the cooldown, back to 0, while a refused click leaves it as it was, so 199
    // stays 199.
    EXPECT_EQ(GetStageState().RequestCooldown, c.asks ? 0 : c.cooldown);
    if (!c.asks) continue;
    EXPECT_EQ(Type(sent[0]), 459);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  }
}

}  // namespace
}  // namespace vaelmoor
