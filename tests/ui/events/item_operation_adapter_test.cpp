// The dialog layer answers whether an item work is under way, and so makes the own character
// busy.
#include "ui/events/item_operation_adapter.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/gui_state.h"
#include "state/dialog_state_port.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {
namespace {

// Checks that the item service's busy byte, kept in the own character's display state, reaches
// both the item operation port and the character's own busy test. SetUp clears the GUI and UI
// state before installing the UI. The tests then publish state_ through g_pMyInfoState and set
// serviceBusy by hand.
class ItemOperationAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    InstallUi();
  }
  void TearDown() override {
    // The global points into state_, which dies with the fixture, so it is cleared before another
    // test can follow it.
    g_pMyInfoState = nullptr;
    SetDialogStatePort(nullptr);
    ResetUiState();
    ResetGuiState();
  }
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(ItemOperationAdapterTest, BusyWhileTheItemServiceWindowWorks) {
  EXPECT_FALSE(GetItemOperationPort().ItemOperationBusy()) << "no state";
  // SetUp leaves the state unpublished, so the question above ran on a null pointer and had to
  // answer false.
  g_pMyInfoState = state_.get();
  EXPECT_FALSE(GetItemOperationPort().ItemOperationBusy());
  state_->Display().service.serviceBusy = 1;
  EXPECT_TRUE(GetItemOperationPort().ItemOperationBusy());
  state_->Display().service.serviceBusy = 0;
  EXPECT_FALSE(GetItemOperationPort().ItemOperationBusy());
}

TEST_F(ItemOperationAdapterTest, AnItemOperationUnderWayMakesTheOwnCharacterBusy) {
  g_pMyInfoState = state_.get();
  state_->loaded = 1;
  EXPECT_FALSE(state_->IsBusy());
  state_->Display().service.serviceBusy = 1;
  EXPECT_EQ(GetDialogStatePort().DialogStateByte(0), 1);
  // The work shows in byte 0 alone; byte 1 stays 0.
  EXPECT_EQ(GetDialogStatePort().DialogStateByte(1), 0);
  EXPECT_TRUE(state_->IsBusy());
  state_->Display().service.serviceBusy = 0;
  EXPECT_FALSE(state_->IsBusy());
}

}  // namespace
}  // namespace vaelmoor::test
