#include "skills/skills_wiring.h"

#include "field/field_dispatch_port.h"
#include "objects/shadow_stage_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "skills/combat/monster_messages.h"
#include "skills/combat/own_damage_reporter.h"
#include "skills/combat/player_relay.h"
#include "skills/effect_updater.h"
#include "skills/skill_frame.h"
#include "skills/skill_perform_port.h"
#include "skills/skill_use.h"
#include "skills/skill_use_stage.h"
#include "skills/stage_effect_spawner.h"
#include "skills/stage_target_tests.h"
#include "stage/effect_update_port.h"
#include "stage/monster_messages_port.h"
#include "stage/stage_skill_port.h"
#include "stage/target_test_port.h"
#include "state/skill_use_port.h"

namespace vaelmoor {
namespace {

EffectUpdater g_effect_updater;
SkillUse g_skill_use;
SkillUseStage g_skill_use_stage;
SkillFrame g_skill_frame;
SkillFrameShadowStage g_shadow_stage;
StageEffectSpawner g_effect_spawner;
MonsterMessages g_monster_messages;
PlayerRelayDispatch g_player_relay;
OwnDamageReporter g_own_damage;
StageTargetTests g_target_tests;

}  // namespace

void InstallSkills() {
  SetEffectUpdatePort(&g_effect_updater);
  SetStageSkillPort(&g_skill_use);
  SetSkillUsePort(&g_skill_use_stage);
  SetSkillPerformPort(&g_skill_frame);
  SetShadowStagePort(&g_shadow_stage);
  SetSkillEffectSpawnPort(&g_effect_spawner);
  SetMonsterMessagesPort(&g_monster_messages);
  // The players' relay messages go to the combat code; the rest to the stage's dispatch.
  g_player_relay.Chain(&GetFieldDispatchPort());
  SetFieldDispatchPort(&g_player_relay);
  SetOwnDamagePort(&g_own_damage);
  SetTargetTestPort(&g_target_tests);
}

}  // namespace vaelmoor
