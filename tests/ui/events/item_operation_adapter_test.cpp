// The dialog layer answers whether an item work is under way.
#include "ui/events/item_operation_adapter.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/gui_state.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {
namespace {

class ItemOperationAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    InstallUi();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetUiState();
    ResetGuiState();
  }
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(ItemOperationAdapterTest, BusyWhileTheItemServiceWindowWorks) {
  EXPECT_FALSE(GetItemOperationPort().ItemOperationBusy()) << "no state";
  g_pMyInfoState = state_.get();
  EXPECT_FALSE(GetItemOperationPort().ItemOperationBusy());
  state_->Display().service.serviceBusy = 1;
  EXPECT_TRUE(GetItemOperationPort().ItemOperationBusy());
  state_->Display().service.serviceBusy = 0;
  EXPECT_FALSE(GetItemOperationPort().ItemOperationBusy());
}

}  // namespace
}  // namespace vaelmoor::test
