#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "field/field_dispatch_port.h"
#include "net/wire_bytes.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"

namespace vaelmoor::test {
namespace {

class StageRelayHandlersTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    info_->loaded = 1;
    info_->mp = 10;
    g_pMyInfoState = info_.get();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    StageTest::TearDown();
  }
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
};

// The relay's mana value reaches the own state; other handlers and short copies change nothing.
TEST_F(StageRelayHandlersTest, TheRelaysManaValueReachesTheOwnState) {
  std::array<uint8_t, 16> record{};
  PutLe32(record.data() + 12, 99);
  GetFieldDispatchPort().RelayHandler("MyStage::OnPeerPlayerJump", record.data(), 16);
  EXPECT_EQ(info_->mp, 10);
  GetFieldDispatchPort().RelayHandler("MyInfoState::OnPeerValue752", record.data(), 8);
  EXPECT_EQ(info_->mp, 10);
  GetFieldDispatchPort().RelayHandler("MyInfoState::OnPeerValue752", record.data(), 16);
  EXPECT_EQ(info_->mp, 99);
}

}  // namespace
}  // namespace vaelmoor::test
