/*
 * Creates the skills folder's port implementations and relay handlers as file-scope objects and
 * connects them in one start-up call. The port objects go in by address, the relay handlers by
 * message type, and two further installers add the pet and status messages. After that, a call
 * through one of these ports or an incoming relay message of a listed type ends up in an object
 * from this list. Nothing here disconnects them again.
 */
#include "skills/skills_wiring.h"

#include "field/relay_message_registry.h"
#include "objects/dash_target_port.h"
#include "objects/musa_state_port.h"
#include "objects/shadow_stage_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "skills/character_form_looks.h"
#include "skills/combat/approach_tracking.h"
#include "skills/combat/character_step_messages.h"
#include "skills/combat/combat_messages.h"
#include "skills/combat/map_object_hooks.h"
#include "skills/combat/monster_messages.h"
#include "skills/combat/object_finders.h"
#include "skills/combat/player_relay.h"
#include "skills/combat/player_sync.h"
#include "skills/effect_updater.h"
#include "skills/pet_effect_spawner.h"
#include "skills/pet_relay_wiring.h"
#include "skills/skill_frame.h"
#include "skills/skill_perform_port.h"
#include "skills/skill_use.h"
#include "skills/skill_use_stage.h"
#include "skills/soul_warrior_state.h"
#include "skills/stage_effect_spawner.h"
#include "skills/stage_target_tests.h"
#include "skills/status_message_wiring.h"
#include "stage/character_form_port.h"
#include "stage/combat_messages_port.h"
#include "stage/effect_update_port.h"
#include "stage/monster_messages_port.h"
#include "stage/stage_skill_port.h"
#include "stage/target_test_port.h"
#include "state/skill_use_port.h"

namespace vaelmoor {
namespace {

// The port setters are given plain addresses of these objects, so they need static storage: an
// object local to InstallSkills would leave its port dangling after the call.
EffectUpdater g_effect_updater;
SkillUse g_skill_use;
SkillUseStage g_skill_use_stage;
SkillFrame g_skill_frame;
// The shadow stage port gets an object of its own type, separate from g_skill_frame, which serves
// the skill-perform port.
SkillFrameShadowStage g_shadow_stage;
StageEffectSpawner g_effect_spawner;
MonsterMessages g_monster_messages;
// The players' relay messages, each registered under the types it takes.
RelayMessageFunction<&OnRelayPlayerMove> g_player_move;
// The handler function is a template argument, so each object below has its own type and is bound
// to its function at compile time.
RelayMessageFunction<&OnRelayPlayerMoveTo> g_player_move_to;
RelayMessageFunction<&OnRelayPlayerSpeed> g_player_speed;
RelayMessageFunction<&OnRelayPlayerJump> g_player_jump;
RelayMessageFunction<&OnRelayShadowWarp> g_shadow_warp;
RelayMessageFunction<&OnRelayPlayerPlace> g_player_place;
RelayMessageFunction<&OnRelayPlayerDamage> g_player_damage;
RelayMessageFunction<&OnRelayPlayerAttack> g_player_attack;
RelayMessageFunction<&OnRelayShadowAttack> g_shadow_attack;
RelayMessageFunction<&OnRelayPlayerDefence> g_player_defence;
RelayMessageFunction<&OnRelayPlayerSkill> g_player_skill;
RelayMessageFunction<&OnRelayShadowSkill> g_shadow_skill;
RelayMessageFunction<&OnRelayPlayerSpell> g_player_spell;
RelayMessageFunction<&OnRelayShadowSpell> g_shadow_spell;
RelayMessageFunction<&OnRelayPlayerCondition> g_player_condition;
RelayMessageFunction<&OnRelayPlayerSync> g_player_sync;
RelayMessageFunction<&OnRelayPlayerDead> g_player_dead;
RelayMessageFunction<&OnRelayEmoticonChat> g_emoticon_chat;
RelayMessageFunction<&OnRelayPetState> g_pet_state;
CombatMessages g_combat_messages;
StageTargetTests g_target_tests;
PetEffectSpawner g_pet_effects;
ObjectFinders g_object_finders;
DashTargetTracker g_dash_targets;
MapObjectHooks g_map_object_hooks;
SoulWarriorState g_soul_warrior_state;
CharacterFormLooks g_form_looks;

}  // namespace

void InstallSkills() {
  SetEffectUpdatePort(&g_effect_updater);
  SetStageSkillPort(&g_skill_use);
  SetSkillUsePort(&g_skill_use_stage);
  SetSkillPerformPort(&g_skill_frame);
  SetShadowStagePort(&g_shadow_stage);
  SetSkillEffectSpawnPort(&g_effect_spawner);
  SetMonsterMessagesPort(&g_monster_messages);
  SetTargetTestPort(&g_target_tests);
  SetPetEffectPort(&g_pet_effects);
  SetObjectFinderPort(&g_object_finders);
  SetDashTargetPort(&g_dash_targets);
  SetCombatMessagesPort(&g_combat_messages);
  SetMapObjectBehaviourPort(&g_map_object_hooks);
  SetMusaStatePort(&g_soul_warrior_state);
  SetCharacterFormPort(&g_form_looks);
  // The registry is fetched once and filled in place; one handler object may be entered under
  // several types.
  RelayMessageRegistry& relays = GetRelayMessageRegistry();
  // Types 39 and 385 share one handler object, so both run OnRelayPlayerMove. The pairs 41 and 384
  // (speed) and 42 and 386 (jump) work the same way.
  relays.Register(39, g_player_move);
  relays.Register(385, g_player_move);
  relays.Register(40, g_player_move_to);
  relays.Register(41, g_player_speed);
  relays.Register(384, g_player_speed);
  relays.Register(42, g_player_jump);
  relays.Register(386, g_player_jump);
  relays.Register(390, g_shadow_warp);
  relays.Register(744, g_player_place);
  relays.Register(45, g_player_damage);
  relays.Register(43, g_player_attack);
  // Shadows have handlers of their own: 387 is the shadow's attack, 388 its skill, 389 its spell
  // and 390 its warp, next to the player's 43, 49 and 46 for attack, skill and spell.
  relays.Register(387, g_shadow_attack);
  relays.Register(44, g_player_defence);
  relays.Register(49, g_player_skill);
  relays.Register(388, g_shadow_skill);
  relays.Register(46, g_player_spell);
  relays.Register(389, g_shadow_spell);
  relays.Register(727, g_player_condition);
  relays.Register(38, g_player_sync);
  relays.Register(47, g_player_dead);
  relays.Register(204, g_emoticon_chat);
  relays.Register(1830, g_pet_state);
  // The pet and status installers keep their own wiring, so a type of theirs that is not in the
  // list above has to be looked up there.
  InstallPetRelays();
  InstallStatusMessages();
}

}  // namespace vaelmoor
