// The dialog layer answers whether an item work is under way.
#include "ui/events/item_operation_adapter.h"

#include <gtest/gtest.h>

#include "gui/gui_state.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {
namespace {

// Checks that the port installed by InstallUi reads the shared progress flag afresh at each call,
// with the global states reset around the test.
class ItemOperationAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
  }
  void TearDown() override {
    ResetUiState();
    ResetGuiState();
  }
};

TEST_F(ItemOperationAdapterTest, BusyWhileAnItemWorkRuns) {
  InstallUi();
  EXPECT_FALSE(GetItemOperationPort().ItemOperationBusy());
  GetUiState().ItemWorkInProgress = true;
  EXPECT_TRUE(GetItemOperationPort().ItemOperationBusy());
  // The reset clears the flag, and the port follows without a second InstallUi.
  ResetUiState();
  EXPECT_FALSE(GetItemOperationPort().ItemOperationBusy());
}

}  // namespace
}  // namespace vaelmoor::test
