/*
 * Checks that messages arriving through the installed ports and the field message registry end in
 * the combat handlers, instead of calling OnMonsterAction directly. The fixture installs the stage
 * on top of CombatTest, the tests feed in raw field messages or run a monster's own contact step,
 * and the outcome is read from the monster. The ports are global, so they must be emptied again
 * after each test.
 */
#include "skills/combat/monster_messages.h"

#include <gtest/gtest.h>

#include "combat_test_fixture.h"
#include "field/field_message_registry.h"
#include "field/field_stage_port.h"
#include "field/map_objects_port.h"
#include "field/own_state_stage_port.h"
#include "field/stage_messages_port.h"
#include "gui/edit_box_key_port.h"
#include "net/messenger_stage_port.h"
#include "net/stage_port.h"
#include "objects/event_costume_port.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_touch_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/seance_ports.h"
#include "objects/shadow_stage_port.h"
#include "objects/special_costume_port.h"
#include "stage/stage_wiring.h"
#include "state/attack_stage_port.h"
#include "state/buff_bar_port.h"
#include "tables/map_location_port.h"
#include "world/equip_npc_parts_port.h"
#include "world/scene_draw_stage_port.h"

namespace vaelmoor::test {
namespace {

// The stage's and the combat code's installers both in place, as at start-up: the field link's
// and the monster update's messages reach the combat handlers.
class MonsterMessagesRouteTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    InstallStage();
  }
  // The ports are set to null before the base fixture is taken down, so no call can go through
  // them into a stage that is being dismantled. A port newly filled by the installers needs its
  // own line here, or it stays set for the tests that follow.
  void TearDown() override {
    SetFieldStagePort(nullptr);
    SetMapLocationPort(nullptr);
    SetStagePort(nullptr);
    SetAttackStagePort(nullptr);
    SetMessengerStagePort(nullptr);
    SetMonsterTouchPort(nullptr);
    SetMonsterContactPort(nullptr);
    SetPetModeRulesPort(nullptr);
    SetSeanceStagePort(nullptr);
    SetSpecialCostumePort(nullptr);
    SetEditBoxKeyPort(nullptr);
    SetSceneDrawStagePort(nullptr);
    SetEventCostumePort(nullptr);
    SetEquipNpcPartsPort(nullptr);
    SetStageMessagesPort(nullptr);
    SetMapObjectsPort(nullptr);
    SetOwnStateStagePort(nullptr);
    SetBuffBarPort(nullptr);
    SetShadowStagePort(nullptr);
    CombatTest::TearDown();
  }
};

// Message 56 carries the bytes of a MonsterActionMsg and moves the monster from 100 to 640.
// Message 405 goes through the registry, which returns null for a number nobody has registered.
// Its position 12 names the monster, id 2, and position 20 holds the new attack value.
TEST_F(MonsterMessagesRouteTest, FieldMessagesFiftySixAndFourHundredFiveReachTheMonster) {
  jObject_Monster& monster = Monster(2, 2, 1000301, 100.0, 100.0);
  MonsterActionMsg m = Message(MSG_WALK, 2);
  m.x = 640;
  GetMapObjectsPort().OnMapObjectMessage(56, m.data(), MonsterActionMsg::kBytes);
  EXPECT_EQ(monster.GetX(), 640.0);
  EXPECT_EQ(monster.GetMotion(), 1);

  FieldMsg405 stats;
  stats.Init();
  stats.SetU32(12, 2);
  stats.SetU16(20, 345);
  FieldMessageHandler* handler = GetFieldMessageRegistry().Find(405);
  ASSERT_NE(handler, nullptr);
  handler->OnFieldMessage(stats.data(), FieldMsg405::kBytes);
  EXPECT_EQ(monster.attack, 345);
}

// No message is built here: RunClientSideContact turns the pending hitDamage into the hit, 100 -
// 30 = 70. Motion 3 and the push-back are the same reaction that a MSG_DAMAGE2 message causes.
TEST_F(MonsterMessagesRouteTest, AClientSideMonstersOwnHitPlaysAsTheServersWould) {
  jObject_Monster& monster = Monster(0, -3, 1000301, 200.0, 300.0);
  monster.hp = 100;
  monster.hitDamage = 30;
  monster.RunClientSideContact();
  EXPECT_EQ(monster.hp, 70);
  EXPECT_EQ(monster.GetMotion(), 3);
  EXPECT_EQ(monster.workFlagE, 1);
  EXPECT_EQ(monster.accel, 5.0f);
}

}  // namespace
}  // namespace vaelmoor::test
