/*
 * Drives mounting and dismounting of the player's own pet, mostly by feeding message 315 to its
 * registered handler, and checks the state left on the pet, the player and MyInfoState. Value 1 in
 * the message asks for a mount and 2 for a dismount, and the 314 messages in the send log show
 * which requests were answered. A mount stays in its boarding phase until the player's next
 * Process, and toggles are refused meanwhile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/field_message_registry.h"
#include "gui/gui_services.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/pet_object.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "state/own_pets.h"
#include "state/ride_player_port.h"
#include "state/state_sends.h"
#include "state/state_wiring.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor {
namespace {

// The ride toggle over a scene with the local player and its grown own pet in slot 0.
class RidePetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    InstallState();
    state_->OnStageEnter();
    g_pMyInfoState = state_.get();
    g_pProject = scene_.get();
    player_ = scene_->CreateMyPlayer(&sprite_, motions_.get(), 1, 0, 40.0, 70.0, 1, 1, 1.0f);
    ASSERT_NE(player_, nullptr);
    PutLe16(state_->Messenger().msg3502.data() + 2, 0);
    pet_ = &scene_->pets[0];
    pet_->inUse = 1;
    // Level 6 passes the ride check; the refusal test drops it to 5, which does not.
    pet_->level = 6;
    pet_->mode = 1;
    SetStateSendLog(&sent_);
  }
  void TearDown() override {
    SetStateSendLog(nullptr);
    SetRidePlayerPort(nullptr);
    g_pProject = nullptr;
    g_pMyInfoState = nullptr;
    // The player was created with pointers to sprite_ and motions_, which are declared after
    // scene_ and so would be destroyed before it. Resetting the scene here removes its objects
    // first.
    scene_.reset();
    ResetWorldState();
    ResetObjectsState();
    ResetGuiState();
  }
  void Message315(uint32_t how) {
    uint8_t m[16] = {};
    WriteFieldMsgHeader(m, 315, 16, 0);
    PutLe32(m + 12, how);
    FieldMessageHandler* handler = GetFieldMessageRegistry().Find(315);
    // A fatal assertion in a helper returns from the helper only; the calling test goes on.
    ASSERT_NE(handler, nullptr);
    handler->OnFieldMessage(m, sizeof(m));
  }
  size_t Sent314() const {
    size_t n = 0;
    for (const auto& m : sent_) n += GetLe16(m.data() + 2) == 314 ? 1 : 0;
    return n;
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::unique_ptr<jProject> scene_ = std::make_unique<jProject>();
  std::unique_ptr<jMotionSet> motions_ = test::MakeUniformMotionSet(32);
  jSprite sprite_;
  jObject_MyPlayer* player_ = nullptr;
  jObject_PET* pet_ = nullptr;
  std::vector<std::vector<uint8_t>> sent_;
};

TEST_F(RidePetTest, MountingSetsTheRideBytesAndLeavesTheDelay) {
  // Set beforehand so that the 0 below shows that the message cleared it.
  state_->SetPetRideByte(1);
  Message315(1);
  EXPECT_EQ(state_->GetPetRideByte(), 0);
  EXPECT_EQ(pet_->ridden, 1);
  EXPECT_EQ(player_->m_rideBoarding, 1);
  EXPECT_EQ(player_->m_riding, 1);
  EXPECT_EQ(state_->Pets().ridePetDelay, 0);
  EXPECT_EQ(Sent314(), 1u);
}

TEST_F(RidePetTest, DismountingHopsOffAndSetsTheDelay) {
  Message315(1);
  // A toggle is refused while boarding is set, so without this the dismount below would be
  // dropped.
  player_->m_rideBoarding = 0;  // the mount has completed
  Message315(2);
  EXPECT_EQ(pet_->ridden, 0);
  EXPECT_EQ(pet_->holdStill, 0);
  EXPECT_EQ(player_->m_riding, 0);
  EXPECT_EQ(state_->Pets().ridePetDelay, 200);
  EXPECT_FLOAT_EQ(player_->speed, -10.0f);
  EXPECT_EQ(player_->m_actionValue, 3);
  EXPECT_EQ(Sent314(), 2u);
}

TEST_F(RidePetTest, ADismountRequestWhileNotRidingOnlyTellsTheServer) {
  Message315(2);
  EXPECT_EQ(pet_->ridden, 0);
  EXPECT_EQ(player_->m_riding, 0);
  EXPECT_EQ(Sent314(), 1u);
  Message315(3);
  EXPECT_EQ(Sent314(), 1u) << "any other value only clears the ride byte";
}

TEST_F(RidePetTest, ARequestDuringAMountIsDroppedSilently) {
  Message315(1);
  ASSERT_EQ(Sent314(), 1u);
  // Unlike the refusals tested last, this one sends no 314, so the count stays at 1.
  EXPECT_FALSE(state_->ToggleRidePet(1));
  EXPECT_EQ(pet_->ridden, 1);
  EXPECT_EQ(Sent314(), 1u);
}

// No mount motion plays yet: the next frame of the player completes the mount, so the rider can
// get off again (a byte left set refused every later toggle).
TEST_F(RidePetTest, TheMountCompletesOnThePlayersNextFrame) {
  Message315(1);
  player_->Process();
  EXPECT_EQ(player_->m_rideBoarding, 0);
  state_->ToggleRidePet(1);
  EXPECT_EQ(pet_->ridden, 0);
}

TEST_F(RidePetTest, RefusalsChangeNothingButStillSend314) {
  player_->m_dead = 1;
  state_->ToggleRidePet(0);
  // Each cause is undone before the next is set, so every call is refused for one reason alone.
  player_->m_dead = 0;
  pet_->inUse = 0;
  state_->ToggleRidePet(0);
  pet_->inUse = 1;
  pet_->level = 5;  // the ride check refuses a pet not grown yet
  state_->ToggleRidePet(0);
  EXPECT_EQ(pet_->ridden, 0);
  EXPECT_EQ(player_->m_riding, 0);
  EXPECT_EQ(Sent314(), 3u);
}

}  // namespace
}  // namespace vaelmoor
