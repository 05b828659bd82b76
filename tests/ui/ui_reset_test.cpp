// The folder's reset puts back the state the event cases keep between events, so one test's
// choices never reach the next.
#include <gtest/gtest.h>

#include <array>

#include "stage/look_change_state.h"
#include "ui/events/look_change_case.h"
#include "ui/events/message_box_reply_case.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

TEST(UiReset, ForgetsTheKeptRepliesAndLooks) {
  ResetUiState();
  MessageBoxReplyState& replies = GetMessageBoxReplyState();
  replies.PreparedMessage16A[0] = 7;
  replies.PreparedMessage16B[15] = 9;
  replies.ConfirmItemListA = {1, 2};
  replies.ConfirmItemListB = {3};
  replies.ConfirmItemIndexA = 4;
  GetLookChangeState().LookSlot = 12;
  GetLookChangeState().LookHairIndex = 3;

  ResetUiState();
  EXPECT_EQ(replies.PreparedMessage16A, (std::array<uint8_t, 16>{}));
  EXPECT_EQ(replies.PreparedMessage16B, (std::array<uint8_t, 16>{}));
  EXPECT_TRUE(replies.ConfirmItemListA.empty());
  EXPECT_TRUE(replies.ConfirmItemListB.empty());
  EXPECT_EQ(replies.ConfirmItemIndexA, 0u);
  EXPECT_EQ(GetLookChangeState().LookSlot, 0);
  EXPECT_EQ(GetLookChangeState().LookHairIndex, 0);
}

}  // namespace
}  // namespace vaelmoor
