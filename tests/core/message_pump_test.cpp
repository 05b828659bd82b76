#include "core/message_pump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/message_queue.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

class PumpOneMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    SetWindowProcedure([this](uint32_t message, uint64_t wparam, int64_t lparam) -> int64_t {
      seen.push_back(message);
      return static_cast<int64_t>(wparam) + lparam;
    });
  }
  void TearDown() override { ResetMessageQueue(); }
  std::vector<uint32_t> seen;
};

TEST_F(PumpOneMessageTest, DispatchesOneWaitingMessageAndRemovesIt) {
  PumpOneMessage();
  EXPECT_TRUE(seen.empty());
  PostWindowMessage(WM_USER + 3, 5, 7);
  PostWindowMessage(WM_TIMER, 1, 0);
  PumpOneMessage();
  EXPECT_EQ(seen, (std::vector<uint32_t>{WM_USER + 3}));
  EXPECT_EQ(PendingWindowMessages(), 1u);
  PumpOneMessage();
  PumpOneMessage();
  EXPECT_EQ(seen, (std::vector<uint32_t>{WM_USER + 3, WM_TIMER}));
  EXPECT_EQ(PendingWindowMessages(), 0u);
}

TEST_F(PumpOneMessageTest, QuitMessageStaysForTheMainLoop) {
  PostQuitMessage(0);
  PumpOneMessage();
  WindowMessage message;
  ASSERT_TRUE(PeekWindowMessage(message, true));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace vaelmoor
