/*
 * Sends a mana message through the relay path and reads the result in the own state. The handler
 * is looked up by message number and called once directly with a short size, then the whole packet
 * goes through the UDP client.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/relay_message_registry.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"

namespace vaelmoor::test {
namespace {

class StageRelayHandlersTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    info_->loaded = 1;
    info_->Stats().mp = 10;
    // The handler writes to the state behind this global, so TearDown clears it before info_ is
    // destroyed.
    g_pMyInfoState = info_.get();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    StageTest::TearDown();
  }
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
};

// The relay's mana value reaches the own state through the handler the stage registered for
// 752; a short copy changes nothing.
TEST_F(StageRelayHandlersTest, TheRelaysManaValueReachesTheOwnState) {
  std::vector<uint8_t> m(16);
  WriteFieldMsgHeader(m.data(), 752, 16, 0);
  PutLe32(m.data() + 12, 99);
  RelayMessageHandler* handler = GetRelayMessageRegistry().Find(752);
  ASSERT_NE(handler, nullptr);
  // The value lies in bytes 12 to 15, so a size of 8 ends before it and the mana must stay at 10.
  handler->OnRelayMessage(m.data(), 8);
  EXPECT_EQ(info_->Stats().mp, 10);
  // The client gets only the bytes, so it has to find the handler by the 752 in the header.
  GetUdpClient().OnPacket(m.data(), m.size(), Ipv4SocketAddress{}, "relay");
  EXPECT_EQ(info_->Stats().mp, 99);
}

}  // namespace
}  // namespace vaelmoor::test
