/*
 * Applies an item-throw message to the characters it names. OnItemThrowState decodes the bytes
 * into a ThrowState and passes it to ApplyThrow, once for the own character or for each matching
 * shown player. ApplyThrow records the kind and value on the character, then sets its motion flags
 * and spawns the effects. A wind-up holds until a message of kind 2 releases it, and for the own
 * character ThrowBusy follows the same two steps.
 */
#include "stage/my_stage_item_throw.h"

#include <type_traits>

#include "field/field_state.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_spawning.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The highest byte read is the kind at 24, so this one size test covers every read.
constexpr size_t kMessageBytes = 28;
constexpr int32_t kThrownItem = 9900003;
constexpr int32_t kThrowEffect = 6463;
constexpr int32_t kCatchEffect = 1248;
constexpr int32_t kWindUpAction = 15;

struct ThrowState {
  int32_t id;
  int32_t value;
  uint32_t itemValue;
  uint8_t kind;
};

// The effect carries the character id of the message as its server id; when none could be created,
// nothing is set.
void SpawnThrowEffect(MyStage& stage, const jObject& character, int32_t id) {
  jObject_Effect* effect =
      CreateEffectObject(stage, LoadEffectSprite(kThrowEffect), GetEffectSprite(kThrowEffect),
                         kThrowEffect, 0, character.x, character.y, 0, 1);
  if (effect != nullptr) effect->SetServerId(id);
}

// The thrown item rises from above the character and flies as a floating item does.
void LaunchItem(MyStage& stage, const jObject& character, uint32_t item_value) {
  CreateFloatingItem(stage, kThrownItem, character.x, character.y,
                     static_cast<int32_t>(item_value));
}

// Holds the effect still at the character's place, facing the same way.
void PlaceCatchEffect(jObject_Effect* effect, const jObject& character) {
  if (effect == nullptr) return;
  effect->SetScale(1.0f);
  effect->SetPos(character.x, character.y);
  effect->SetSpeed(0.0f);
  effect->SetDirection(character.GetDirection());
}

// One character's part; false ends the handler (kind 3 for another player).
template <typename Character>
bool ApplyThrow(MyStage& stage, Character& character, const ThrowState& m, bool own) {
  // Stored before the switch, so unknown kinds are recorded too. The cases may replace ThrowKind:
  // a launched item leaves 0, a wind-up keeps 1 and kind 2 leaves 3.
  character.ThrowKind = m.kind;
  character.ThrowValue = m.value;
  switch (m.kind) {
    case 1:
      // With value 5 the item flies at once and the motion flags stay untouched; with value 0 the
      // character stops and winds up instead.
      if (m.value > 0) {
        character.ThrowKind = 0;
        LaunchItem(stage, character, m.itemValue);
        SpawnThrowEffect(stage, character, m.id);
        return true;
      }
      SpawnThrowEffect(stage, character, m.id);
      character.moveSpeed = 0.0f;
      character.SetAction(kWindUpAction);
      character.workFlagC = 1;
      character.workFlagD = 0;
      character.SetSpeed(-3.0f);
      if (own) stage.Events().ThrowBusy = 1;
      return true;
    case 2: {
      jObject_Effect* effect = nullptr;
      // The character type picks the spawn call at compile time, so the branch for the other type
      // is not instantiated.
      if constexpr (std::is_same_v<Character, jObject_MyPlayer>) {
        effect = GetSkillEffectSpawnPort().SpawnMySkillEffect(character, kCatchEffect, 0, 1);
      } else {
        effect = GetSkillEffectSpawnPort().SpawnPlayerSkillEffect(character, kCatchEffect, 0, 1);
      }
      PlaceCatchEffect(effect, character);
      // Undoes the wind-up: the speed of -3 goes back to 0, and workFlagC and workFlagD end as 0
      // and 1, the reverse of their wind-up values.
      character.workFlagD = 0;
      character.SetSpeed(0.0f);
      character.workFlagC = 0;
      character.workFlagD = 1;
      character.ThrowKind = 3;
      if (own) stage.Events().ThrowBusy = 0;
      return true;
    }
    case 3:
      return own;
    default:
      return true;
  }
}

}  // namespace

void OnItemThrowState(MyStage& stage, const uint8_t* message, size_t size) {
  if (size < kMessageBytes) return;
  const ThrowState m{static_cast<int32_t>(GetLe32(message + 12)),
                     static_cast<int32_t>(GetLe32(message + 16)), GetLe32(message + 20),
                     message[24]};
  // The own id ends here even without a local player, so it is never looked up among the other
  // players.
  if (m.id == MyCharacterId) {
    if (stage.LocalPlayer != nullptr) ApplyThrow(stage, *stage.LocalPlayer, m, true);
    return;
  }
  if (g_pProject == nullptr) return;
  for (jObject_Player& player : g_pProject->players) {
    if (player.inUse == 0 || player.visible == 0 || player.m_isShadow > 0) continue;
    if (player.serverId != m.id) continue;
    // The search goes on after a match, as several entries may carry the id; kind 3 stops it at
    // the first one.
    if (!ApplyThrow(stage, player, m, false)) return;
  }
}

}  // namespace vaelmoor
