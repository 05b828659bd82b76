// The inventory's and the skill window's own cases.
#include "ui/events/inventory_window_case.h"

#include <gtest/gtest.h>

#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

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
  EXPECT_EQ(MainNoticeLines.count, 0);
  map_.theme = 102;
  Click(storage);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1065044");
  CGUIButton* row = nullptr;
  d.AddButton(12123, 0, 0, nullptr, 0, 1, &row);
  Click(row);
  EXPECT_EQ(RecentSystemMessages().back().kind, 37076);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1074377");
  EXPECT_EQ(PendingSkillRowButton(), 12123);
  d.RemoveAllControls();
}

}  // namespace
}  // namespace vaelmoor
