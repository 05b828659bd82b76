/*
 * Checks that the port put in place by InstallObjects reads the pool fake at call time: changing
 * has_my_player or m_soulForm changes the next answer without installing again.
 */
#include <gtest/gtest.h>

#include "gui/local_player_port.h"
#include "objects/objects_state.h"
#include "objects/objects_wiring.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor::test {
namespace {

class OwnPlayerViewTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so pools_ already exists when the objects are
  // installed.
  OwnPlayerViewTest() { InstallObjects(); }
  ~OwnPlayerViewTest() override {
    // The port outlives the fixture unless it is cleared here.
    SetLocalPlayerPort(nullptr);
    ResetObjectsState();
  }
  ObjectPoolPortFake pools_;
};

TEST_F(OwnPlayerViewTest, TheToolkitSeesTheScenesOwnPlayerAndItsSoulForm) {
  LocalPlayerPort& port = GetLocalPlayerPort();
  EXPECT_FALSE(port.LocalPlayerExists());
  EXPECT_FALSE(port.LocalPlayerModeFlag());

  pools_.has_my_player = true;
  EXPECT_TRUE(port.LocalPlayerExists());
  EXPECT_FALSE(port.LocalPlayerModeFlag());
  pools_.my_player.m_soulForm = 1;
  EXPECT_TRUE(port.LocalPlayerModeFlag());
  EXPECT_FALSE(port.LocalPlayerRestricted());
  EXPECT_FALSE(port.LocalPlayerBlocked());

  pools_.has_my_player = false;  // the soul form of a player no longer in the scene is not read
  EXPECT_FALSE(port.LocalPlayerModeFlag());
}

}  // namespace
}  // namespace vaelmoor::test
