// The inventory's and the skill window's own cases.
#include "ui/events/inventory_window_case.h"
#include "gui/item_processing_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/inventory_window_ids.h"
#include "support/map_location_port_fake.h"
#include "support/storage_courier_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/dialog_close_case.h"
#include "ui/events/message_box_reply_case.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the bag's cash storage button, a skill row's button and the close button of storage
// windows, using small local dialogs that carry just the id and the button a case needs. The map
// fake's theme decides whether the storage button is refused with a notice or passed to the
// courier, whose fake records its calls as text. The dialogs remove their controls at the end of a
// test.
class InventoryWindowCaseTest : public test::UiCaseTest {
 protected:
  test::MapLocationPortFake map_;
  test::StringTableFixture strings_{{1065044, 1074377, 1065207}};
};

TEST_F(InventoryWindowCaseTest, TheCashStorageRefusesOnTheme102AndASkillRowAsks) {
  CGUIDialog d;
  d.id = kInventoryDialogId;
  d.visible = 1;
  CGUIButton* storage = nullptr;
  d.AddButton(kInventoryGiftBoxButton, 0, 0, nullptr, 0, 1, &storage);
  Click(storage);
  // Off theme 102 the click leaves no notice line, so the line read after the theme changes comes
  // from the second click.
  EXPECT_EQ(MainNoticeLines.count, 0);
  map_.theme = 102;
  Click(storage);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1065044");
  CGUIButton* row = nullptr;
  d.AddButton(kSkillFirstRowButton + 3, 0, 0, nullptr, 0, 1, &row);
  Click(row);
  EXPECT_EQ(RecentSystemMessages().back().kind, 37076);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1074377");
  // The question's kind is 37076 and the answer waits under the next id, 37077, together with a
  // stored callback.
  EXPECT_EQ(GetMessageBoxReplyState().answerReplyId, 37077u) << "the row's answer waits";
  EXPECT_TRUE(GetMessageBoxReplyState().answer != nullptr);
  d.RemoveAllControls();
}

TEST_F(InventoryWindowCaseTest, TheCashStorageButtonAsksTheCourierOffTheme102) {
  test::StorageCourierPortFake courier;
  CGUIDialog d;
  d.id = kInventoryDialogId;
  d.visible = 1;
  CGUIButton* storage = nullptr;
  d.AddButton(kInventoryGiftBoxButton, 0, 0, nullptr, 0, 1, &storage);
  Click(storage);
  EXPECT_EQ(courier.calls, std::vector<std::string>{"open from inventory"});
  // Emptying the record makes the later check speak for the theme 102 click alone.
  courier.calls.clear();
  map_.theme = 102;
  Click(storage);
  EXPECT_TRUE(courier.calls.empty());
  d.RemoveAllControls();
}

TEST_F(InventoryWindowCaseTest, ClosingTheCashStorageSuspendsTheCouriersIcon) {
  test::StorageCourierPortFake courier;
  struct Case {
    uint32_t dialog;
    std::vector<std::string> calls;
  };
  // Closing the storage window suspends the courier's icon once, while closing the gift list hides
  // its window and makes no call.
  for (const Case& c : {Case{kCashStorageDialogId, {"suspend"}}, Case{kCashStorageGiftList, {}}}) {
    courier.calls.clear();
    CGUIDialog d;
    d.id = c.dialog;
    d.visible = 1;
    CGUIButton* close = nullptr;
    d.AddButton(1, 0, 0, nullptr, 0, 1, &close);
    // The close handler is called directly, so its return value can be checked: true says that it
    // took the event.
    DialogCloseCase closing;
    GuiEvent event{0, 1, close};
    EXPECT_TRUE(closing.OnGuiEvent(event));
    EXPECT_EQ(d.visible, 0);
    EXPECT_EQ(courier.calls, c.calls) << c.dialog;
    d.RemoveAllControls();
  }
}

}  // namespace
}  // namespace vaelmoor
