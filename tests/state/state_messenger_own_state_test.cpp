// The messenger's writes into the own state: the joined chat room and the room list's locks.
#include "state/state_messenger_own_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "state/own_war.h"

namespace vaelmoor {
namespace {

class StateMessengerOwnStateTest : public ::testing::Test {
 protected:
  void SetUp() override { g_pMyInfoState = state_.get(); }
  void TearDown() override { g_pMyInfoState = nullptr; }
  StateMessengerOwnState port_;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(StateMessengerOwnStateTest, TheRoomsOwnerFlagAndTitleAreKept) {
  port_.SetChatRoom(1, "Tavern");
  EXPECT_EQ(state_->Messenger().chatRoomOwner, 1);
  EXPECT_EQ(state_->Messenger().chatRoomTitle, "Tavern");
  port_.SetChatRoom(0, "");
  EXPECT_EQ(state_->Messenger().chatRoomOwner, 0);
  EXPECT_TRUE(state_->Messenger().chatRoomTitle.empty());
}

TEST_F(StateMessengerOwnStateTest, TheOwnGuildNameEndsAtItsTerminatorOrItsField) {
  char16_t* name = state_->War().warOwnName;
  std::copy_n(u"Bears", 6, name);
  EXPECT_EQ(port_.OwnGuildName(), u"Bears");
  std::fill_n(name, 20, u'w');  // a full field has no terminator
  EXPECT_EQ(port_.OwnGuildName(), std::u16string(20, u'w'));
}

TEST_F(StateMessengerOwnStateTest, LocksFillTheOwnTableOnlyAsFarAsItReaches) {
  auto& table = state_->Messenger().chatRoomLocked;
  std::vector<uint8_t> locks(500, 0);
  locks[0] = 1;
  locks[table.size() - 1] = 1;
  locks[table.size()] = 1;  // past the own table: dropped, never written
  table[5] = 1;             // a row the new list leaves unlocked is cleared
  port_.SetChatRoomLocks(locks);
  EXPECT_EQ(table[0], 1);
  EXPECT_EQ(table[5], 0);
  EXPECT_EQ(table[table.size() - 1], 1);

  port_.SetChatRoomLocks({});
  EXPECT_EQ(table[0], 0);
  // No own state: nothing to write, nothing breaks.
  g_pMyInfoState = nullptr;
  port_.SetChatRoomLocks(locks);
  port_.SetChatRoom(1, "x");
}

}  // namespace
}  // namespace vaelmoor
