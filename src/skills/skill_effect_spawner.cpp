#include "skills/skill_effect_spawner.h"

#include "device/sound_front_ends.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "skills/skill_effect_sounds.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_spawning.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "world/map_view.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kBowSound = 900;
constexpr const char* kBowSoundPath = "sound/Cha_Effect/Cha_bow.wav";

bool InView(const jObject_Effect& effect) {
  const Rect* view = g_pProject->GetMapView()->GetViewRect();
  return view != nullptr && effect.IsInView(*view);
}

// 1 for an even kind 10000..10999, 2 for an odd one, -1 otherwise.
int32_t GetEffectKindParity(int32_t kind) {
  if (kind < 10000 || kind > 10999) return -1;
  return kind % 2 == 0 ? 1 : 2;
}

// The pool effect of the kind at the caster; the sprite is tested first so that a kind without
// one takes no pool effect.
template <typename Caster>
jObject_Effect* TakeEffect(MyStage& stage, Caster& caster, int32_t kind) {
  jSprite* sprite = LoadEffectSprite(kind);
  if (sprite == nullptr) return nullptr;
  return CreateEffectObject(stage, sprite, GetEffectSprite(kind), kind, 0, caster.GetX(),
                            caster.GetY(), caster.m_soulForm, caster.GetDirection());
}

// The caster's identity and the cast's value, as far as the caster classes hold them.
void StampCommon(jObject_Effect& effect, const jObject& caster, int32_t value) {
  effect.serverId = caster.GetServerId();
  effect.layer = caster.layer;
  effect.attackPower = value;  // the value of the cast the effect carries into its hits
  effect.fromMonster = 0;      // a player's skill effect
}

// The side values the hit pass compares: the battle side (arena team), the chaos war team and
// the battle-map role.
template <typename Caster>
void StampSides(jObject_Effect& effect, const Caster& caster, int8_t team) {
  effect.fxIntF = team;
  effect.teamB = caster.m_sideByte;
  effect.fxFlagN = caster.m_battleBytes[0];
}

}  // namespace

jObject_Effect* SkillEffectSpawner::SpawnMySkillEffect(MyStage& stage, jObject_MyPlayer* caster,
                                                       int32_t kind, int32_t value, bool playSound,
                                                       bool useSerial, int32_t serial) {
  if (caster == nullptr || !SceneMapShown() || kind == 0 || stage.Combat().EffectsHidden != 0)
    return nullptr;
  if (!IsSkillEffectKind(kind)) return nullptr;
  jObject_Effect* effect = TakeEffect(stage, *caster, kind);
  if (effect == nullptr) return nullptr;
  StampCommon(*effect, *caster, value);
  effect->fxIntB = caster->m_guildId;
  effect->fxIntC = caster->m_partyId;
  StampSides(*effect, *caster, caster->m_teamA);
  if (g_pMyInfoState != nullptr) {
    effect->fxFlagG = g_pMyInfoState->Combat().elementBytes[0];
    effect->fxFlagH = g_pMyInfoState->Combat().elementBytes[1];
  }
  effect->fxIntI = useSerial ? serial : caster->m_skillUseSerial;  // sent with its hit reports
  if (!playSound || !InView(*effect)) return effect;
  if (const auto sound = FindSkillEffectSound(kind, true))
    PlaySound2D(sound->id, sound->path, 0, 0);
  if (GetEffectKindParity(kind) == 2) PlaySound2D(kBowSound, kBowSoundPath, 0, 0);
  return effect;
}

jObject_Effect* SkillEffectSpawner::SpawnPlayerSkillEffect(MyStage& stage, jObject_Player* caster,
                                                           int32_t kind, int32_t value,
                                                           bool playSound) {
  if (caster == nullptr || !SceneMapShown() || kind == 0 || stage.Combat().EffectsHidden != 0)
    return nullptr;
  if (!IsSkillEffectKind(kind)) return nullptr;
  jObject_Effect* effect = TakeEffect(stage, *caster, kind);
  if (effect == nullptr) return nullptr;
  effect->fxFlagK = caster->m_isShadow;  // lets the effect find its caster among the shadows
  StampCommon(*effect, *caster, value);
  effect->name = caster->name;
  effect->fxIntB = caster->m_guildId;
  effect->fxIntC = caster->m_partyId;
  effect->fxIntD = caster->m_factionSide;
  StampSides(*effect, *caster, static_cast<int8_t>(caster->m_teamId));
  effect->fxFlagG = static_cast<uint8_t>(caster->m_element);
  effect->fxFlagH = caster->m_combat.elementLevel;
  if (!playSound || !InView(*effect)) return effect;
  const auto sound = FindSkillEffectSound(kind, false);
  if (!sound) return effect;
  if (PlaysWithoutPosition(kind)) {
    PlaySound2D(sound->id, sound->path, 0, 0);
    return effect;
  }
  const jObject& listener =
      stage.LocalPlayer != nullptr ? static_cast<const jObject&>(*stage.LocalPlayer) : *caster;
  PlaySound3D(sound->id, sound->path, static_cast<float>(static_cast<int32_t>(listener.GetX())),
              static_cast<float>(static_cast<int32_t>(listener.GetY())),
              static_cast<float>(effect->GetX()), static_cast<float>(effect->GetY()), 0);
  return effect;
}

}  // namespace vaelmoor
