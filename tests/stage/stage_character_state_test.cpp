// The character state messages reaching the stage's local player and the own state.
#include <gtest/gtest.h>

#include <memory>

#include "field/character_messages.h"
#include "field/field_own_player_port.h"
#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/effect_steering_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/particle_emit_port.h"
#include "stage/my_stage_characters.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "support/combat_messages_port_fake.h"
#include "world/world_wiring.h"

namespace vaelmoor::test {
namespace {

// Feeds state messages straight into OnCharacterMessage, without a socket, and reads the result
// from the local player, the own state or the combat port. Character 3 is the player in all tests.
class StageCharacterStateTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    InstallWorld();  // the field's view of the own player, as the client runs it
    LoadBodyLookPack();
    LoadMap(1, 1);
    // The id has to be set before the appearance, which becomes the local player only because it
    // carries the same number.
    MyCharacterId = 3;
    FieldMsg30 own = Appearance(3, 200, 300);
    OnCharacterAppear(*stage_, own);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
  }
  void TearDown() override {
    // The state object lives until the fixture is destroyed, after TearDown, so the global pointer
    // is dropped first. The ports are then taken out so that later tests do not inherit them.
    g_pMyInfoState = nullptr;
    SetObjectMapPort(nullptr);
    SetObjectPoolPort(nullptr);
    SetParticleEmitPort(nullptr);
    SetEffectSteeringPort(nullptr);
    SetMinimapScenePort(nullptr);
    SetFieldOwnPlayerPort(nullptr);
    StageTest::TearDown();
  }
  // Builds a 20-byte message with a 4-byte value at 12 and a 2-byte value at 16, the two places
  // these handlers read.
  static void Message(uint16_t id, int32_t value12, uint16_t value16 = 0) {
    uint8_t m[20] = {};
    WriteFieldMsgHeader(m, id, sizeof m, 0);
    PutLe32(m + 12, static_cast<uint32_t>(value12));
    PutLe16(m + 16, value16);
    OnCharacterMessage(id, m, sizeof m);
  }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
};

TEST_F(StageCharacterStateTest, TheLockValueReachesTheLocalPlayer) {
  Message(377, 2);
  EXPECT_EQ(stage_->LocalPlayer->GetLockState(), 2);
  Message(377, 0);
  EXPECT_EQ(stage_->LocalPlayer->GetLockState(), 2) << "only a value above 0 locks";
}

TEST_F(StageCharacterStateTest, TheOwnModeClearingClearsAModeOfKindTwo) {
  info_->Display().modeByte = 2;
  info_->Display().modeValue = 40;
  // The message names the player, 3, and the mode value 40. The stored value matches both times,
  // so the kind alone decides: 2 is cleared and 1 is kept.
  Message(136, 3, 40);
  EXPECT_EQ(info_->Display().modeValue, 0);
  info_->Display().modeByte = 1;
  info_->Display().modeValue = 40;
  Message(136, 3, 40);
  EXPECT_EQ(info_->Display().modeValue, 40);
}

TEST_F(StageCharacterStateTest, TheStoredMoneyIsKeptWholeForTheMoneyDialog) {
  uint8_t m[20] = {};
  WriteFieldMsgHeader(m, 171, sizeof m, 0);
  // The amount is split into a low and a high half: 23 x 4,294,967,296 + 1,215,752,192 =
  // 100,000,000,000. Reading the low half alone would leave 1,215,752,192.
  PutLe32(m + 12, 0x4876E800u);
  PutLe32(m + 16, 0x17u);  // 100,000,000,000
  OnCharacterMessage(171, m, sizeof m);
  EXPECT_EQ(info_->Pockets().storedMoney, 100000000000);
}

TEST_F(StageCharacterStateTest, TheConditionEndGoesToTheCombatCodeWithItsRecord) {
  CombatMessagesPortFake combat;
  // Character 21 is not the local player. The port receives the whole record with its header, so
  // the id is still at 12 and the value at 16.
  Message(136, 21, 5);
  ASSERT_EQ(combat.condition_ends.size(), 1u);
  const std::vector<uint8_t>& record = combat.condition_ends[0];
  ASSERT_EQ(record.size(), 20u);
  EXPECT_EQ(GetLe32(record.data() + 12), 21u);
  EXPECT_EQ(GetLe16(record.data() + 16), 5u);
}

}  // namespace
}  // namespace vaelmoor::test
