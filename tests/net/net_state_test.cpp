#include "net/net_state.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/core_state.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/my_tcp.h"
#include "support/reset_cases.h"

namespace vaelmoor {
namespace {

// Values of every kind the folder keeps: atomics (two with initial value 1), texts, arrays and
// the messenger's structs, and the core account level that the login reset puts back too.
std::vector<test::ResetCase> NetValues() {
  return {
      {"LaunchLineRefresh", [] { LaunchLineRefresh = 0; }, [] { return LaunchLineRefresh == 1; }},
      {"MessengerEnabled", [] { MessengerEnabled = 0; }, [] { return MessengerEnabled == 1; }},
      {"LoginNumber", [] { LoginNumber = 77; }, [] { return LoginNumber == 0; }},
      {"DisconnectReason", [] { DisconnectReason = -3; }, [] { return DisconnectReason == 0; }},
      {"KeptProofMask", [] { KeptProofMask = 0xA5A5A5A5u; }, [] { return KeptProofMask == 0; }},
      {"AccountIdText", [] { AccountIdText = "hero"; }, [] { return AccountIdText.empty(); }},
      {"KeptPasswordProof", [] { KeptPasswordProof = "proof"; },
       [] { return KeptPasswordProof.empty(); }},
      {"MessengerServerPort", [] { MessengerServerPort = "9301"; },
       [] { return MessengerServerPort.empty(); }},
      {"AccountLevel", [] { AccountLevel = 2; }, [] { return AccountLevel == 0; }},
      {"LocalAddressText", [] { LocalAddressText = "10.0.0.5"; },
       [] { return LocalAddressText.empty(); }},
      {"LocalAddressBytes",
       [] {
         LocalAddressBytes = {10, 0, 0, 5};
       },
       [] { return LocalAddressBytes == std::array<uint8_t, 4>{}; }},
      {"SendSerial", [] { SendSerial = 900; }, [] { return SendSerial == kFirstSendSerial; }},
      {"g_MessengerNoticeState",
       [] {
         g_MessengerNoticeState.throttledShown = true;
         g_MessengerNoticeState.lastThrottledId = 5;
       },
       [] {
         return !g_MessengerNoticeState.throttledShown &&
                g_MessengerNoticeState.lastThrottledId == 0;
       }},
      {"PendingStageNotice", [] { PendingStageNotice = u"notice"; },
       [] { return PendingStageNotice.empty(); }},
      {"g_MessengerViewState",
       [] {
         g_MessengerViewState.record[100] = 9;
         g_MessengerViewState.previewShown = true;
       },
       [] { return g_MessengerViewState.record[100] == 0 && !g_MessengerViewState.previewShown; }},
  };
}

class NetStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetNetState(); }
  void TearDown() override { ResetNetState(); }
};

TEST_F(NetStateTest, TheResetPutsEveryKindOfValueBackToItsInitialValue) {
  test::ExpectResetPutsBack(NetValues(), "ResetNetState", ResetNetState);
}

TEST_F(NetStateTest, TheLoginResetLeavesTheAddressAndTheSerial) {
  LoginNumber = 77;
  WebCookieText = "cookie";
  ServerMoveStep = 2;
  LocalAddressText = "10.0.0.5";
  SendSerial = 900;
  ResetLoginState();
  EXPECT_EQ(LoginNumber.load(), 0);
  EXPECT_TRUE(WebCookieText.empty());
  EXPECT_EQ(ServerMoveStep.load(), 0);
  EXPECT_EQ(LocalAddressText, "10.0.0.5");
  EXPECT_EQ(SendSerial.load(), 900u);
}

// The login answers' re-entry bytes are the chapter machine's server-move bytes: a move the stage
// starts is the one the answers advance and the chapter machine and connection thread act on.
TEST_F(NetStateTest, TheReentryBytesAreTheServerMoveBytes) {
  ResetCoreState();
  ServerMoveRequested = 1;
  ServerMoveStep = 2;
  ServerMoveSelectSent = 1;
  EXPECT_EQ(ServerMoveRequested.load(), 1);
  EXPECT_EQ(ServerMoveStep.load(), 2);
  EXPECT_EQ(ServerMoveSelectSent.load(), 1);
  ServerMoveStep = 3;
  EXPECT_EQ(ServerMoveStep.load(), 3);
  ResetCoreState();
  EXPECT_EQ(ServerMoveRequested.load(), 0);
  EXPECT_EQ(ServerMoveStep.load(), 0);
  EXPECT_EQ(ServerMoveSelectSent.load(), 0);
}

}  // namespace
}  // namespace vaelmoor
