// Frame code 2204 of another player: the impact of the skill in use, and the fallback impact
// that the spawn mode asks for.

#include <initializer_list>
#include <memory>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_steering_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;

void FadeIn(jObject_Effect& e) {
  e.alpha = 10.0f;
  e.alphaStep = 30.0f;
  e.fading = 1;
}

bool InView(const jObject& o) {
  return o.IsInView(GetObjectMapPort().GetViewRect());
}

}  // namespace

// Fills the fields that several impact branches share. The position is only a starting value,
// which callers may overwrite afterwards. `range` is stored as given, so the caller does the
// scaling: most pass 50 per stage, one branch the bare stage.
void jObject_Player::SetUpImpact(jObject_Effect& e, int32_t range, double px, double py) {
  F::AttackSkillId(e) = m_attackSkillId;
  F::SetRange(e, range);
  F::NoFade(e);
  e.SetDirection(direction);
  e.SetPos(px, py);
  e.targetKind = m_targetKind;
  F::HitCount(e) = m_hitCount;
  F::SetLink(e, m_skillId, m_skillLevel);
}

// Picks the impact by m_skillId. Most branches return when they are done, while 31204, 32204,
// 33203 and ids with no branch run on into ImpactFallback. Every spawn may give null, so each
// result is tested before it is used.
void jObject_Player::RunImpactFrame() {
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  auto spawn = [&](int32_t kind) {
    return spawner.SpawnPlayerSkillEffect(*this, kind, m_attackSkillId, 1);
  };
  auto hit = [&](int32_t kind) {
    return spawner.SpawnHitEffect(GetServerId(), kind, static_cast<int32_t>(x),
                                  static_cast<int32_t>(y), 1, layer, 0, 1);
  };
  auto chase = [&](jObject_Effect& e) {
    return GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(GetX()),
                                                     static_cast<float>(GetY()), e);
  };
  const double px = GetX();
  const double py = GetY();
  const int32_t f = direction;
  const int32_t ahead = f == 1 ? 30 : -30;
  const int32_t stage = m_skillStage;
  // The two copies differ for a negative stage: -1 stays -1 in `stage` but becomes 255 here.
  const int32_t stageU = static_cast<uint8_t>(m_skillStage);
  // Guards the calls to `row`: for a skill that is not in the table, the branches keep the values
  // sent with the skill or set by the spawn.
  const bool recorded = GetSkillTable().Find(m_skillId) != nullptr;
  auto row = [&](int32_t r) { return SkillLevelValue(m_skillId, r, m_skillLevel); };
  const int32_t id = m_skillId;

  if (IsOneOf(id, {41103, 41203, 41303, 41403, 41503, 41603, 42103, 42203, 42303, 42403, 42503,
                   42603, 43103, 43203, 43303, 43403, 43503})) {
    if (jObject_Effect* e = spawn(m_effectKind)) {
      e->SetScale(2.0f);
      F::NoFade(*e);
      e->SetPos(x + ahead, y - 35.0);
      TargetEffect(*e, 0);
      // TargetX and TargetY are read only when the chase reports true. Otherwise the effect lands
      // 50 units ahead for each stage after the first: stage 3 facing -1 at px 400 gives 300.
      if (chase(*e)) {
        e->SetPos(F::TargetX(*e), F::TargetY(*e));
      } else {
        e->SetPos(px + f * (stage - 1) * 50.0, py);
      }
      e->targetKind = 0;
      F::HitCount(*e) = m_hitCount;
      F::SetLink(*e, m_skillId, m_skillLevel);
      e->moveSpeed = 0.0f;
    }
    if (jObject_Effect* e2 = spawn(m_effectKind2)) {
      e2->SetPos(x + ahead, y - 35.0);
      F::NoFade(*e2);
      F::HitCount(*e2) = m_hitCount;
      F::SetLink(*e2, m_skillId, m_skillLevel);
      e2->moveSpeed = 20.0f;
      // The moving effect gets the same reach as the offset above: stage 1 gives 0 and stage 3
      // gives 100.
      F::SetRange(*e2, 50 * stage - 50);
    }
    return;
  }
  if (IsOneOf(id, {61101, 61201, 61301, 61401, 61501, 61601, 62101, 62201, 62301, 62401, 62501,
                   62601, 63101, 63201, 63301, 63401, 63501})) {
    if (jObject_Effect* h = hit(m_effectKind)) {
      h->SetPos(px, py - 50.0);
      h->SetDirection(direction);
      h->fading = 1;
      h->alphaStep = 5.0f;
    }
    return;
  }
  // 53303 has a single effect, made from m_effectKind. The other two ids pair a hit effect of
  // m_effectKind with a skill effect of m_effectKind2.
  if (id == 33301 || id == 53302 || id == 53303) {
    jObject_Effect* h = id == 53303 ? nullptr : hit(m_effectKind);
    jObject_Effect* e = spawn(id == 53303 ? m_effectKind : m_effectKind2);
    // `h` is null by design for 53303, so its absence counts as a failure only for the other ids.
    if (e == nullptr || (id != 53303 && h == nullptr)) return;
    if (h != nullptr) {
      h->SetDirection(direction);
      if (id == 53302) h->SetPos(px, py);
    }
    SetUpImpact(*e, 50 * stageU, px, py);
    e->SetScale(1.0f);
    if (id != 33301) F::SkillParamF(*e) = m_skillParamF;
    // Must follow the assignment of m_skillParamF, because a table value takes precedence over the
    // one the player carries.
    if (recorded) {
      PlayerSkillSteps::RecordByte(*e, m_skillId);
      e->moveSpeed = row(3);
      F::SkillParamF(*e) = row(5);
    }
    // Replaces the position set by SetUpImpact with one raised by 20.
    e->SetPos(px, py - 20.0);
    if (id == 53303) return;
    TargetEffect(*e, 0);
    if (id == 53302) {
      if (chase(*h)) {
        e->SetPos(F::TargetX(*h), F::TargetY(*h));
      } else {
        e->SetPos(px + f * (stage - 1) * 50.0, py);
      }
    }
    return;
  }
  if (id == 33309) {
    jObject_Effect* h1 = hit(2632);
    jObject_Effect* h2 = hit(2633);
    jObject_Effect* e = spawn(m_effectKind2);
    // Shared by the three effects of this skill, each of which is set up on its own, so one failed
    // spawn does not stop the others. Only the skill effect is raised by 20, and the two hit
    // effects stay at the player's position.
    auto setUp = [&](jObject_Effect& one, bool raised) {
      SetUpImpact(one, 50 * stageU, px, py);
      F::SkillParamF(one) = m_skillParamF;
      if (recorded) one.moveSpeed = row(4);
      if (raised) one.SetPos(px, py - 20.0);
      TargetEffect(one, 0);
    };
    if (e != nullptr) {
      if (h2 != nullptr) F::LookB(*h2) = m_look4;
      setUp(*e, true);
    }
    if (h1 != nullptr) {
      F::LookB(*h1) = m_look4;
      setUp(*h1, false);
    }
    if (h2 != nullptr) setUp(*h2, false);
    return;
  }
  if (id == 33310) {
    jObject_Effect* h = hit(m_effectKind);
    if (h != nullptr) {
      h->SetDirection(direction);
      h->SetPos(px, py);
    }
    if (jObject_Effect* e = spawn(m_effectKind2)) {
      F::AttackSkillId(*e) = m_attackSkillId;
      // Up to level 40 the table value is multiplied by 40 and its fraction cut off, so 1.5 gives
      // 60. Above that level, or without a table row, ParamA keeps what the spawn gave it.
      if (recorded && m_skillLevel <= 40)
        F::ParamA(*e) = static_cast<int32_t>(static_cast<double>(row(1)) * 40.0);
      // Ties the skill effect to the hit effect through its ParamA, so the hit effect has to be
      // spawned first.
      if (h != nullptr) F::ParamB(*e) = F::ParamA(*h);
      e->SetDirection(direction);
      F::NoFade(*e);
      e->SetPos(px + 50.0, py);  // 50 to the right whatever the facing
      e->targetKind = m_targetKind;
      F::HitCount(*e) = m_hitCount;
      F::SkillParamF(*e) = m_skillParamF;
      F::SetLink(*e, m_skillId, m_skillLevel);
      e->moveSpeed = 0.0f;
    }
    return;
  }
  if (IsOneOf(id, {31311, 32311, 31312, 32312, 33501})) {
    if (jObject_Effect* h = hit(m_effectKind)) {
      // The range is the plain stage here, not 50 units per stage as in the branches above.
      SetUpImpact(*h, stageU, px, py);
      h->SetScale(1.0f);
      h->moveSpeed = 0.0f;
      if (id == 31311 || id == 32311) {
        // The first target goes into targetId and the rest move down by one: m_targetIds[1] lands
        // in slot 0. That fills kTargetIds - 1 slots.
        h->targetId = m_targetIds[0];
        for (int32_t i = 1; i < kTargetIds; ++i) F::TargetSlot(*h, i - 1) = m_targetIds[i];
      } else {
        F::SkillParamF(*h) = m_skillParamF;
      }
    }
    return;
  }
  if (id == 13208) {
    // Declared before the attach call and outside the test, so an effect it takes over stays valid
    // while `e` is being filled in.
    std::unique_ptr<jObject_Effect> unlisted;
    jObject_Effect* e = spawner.AttachEffectToPlayerList(*this, LoadEffectSprite(m_effectKind),
                                                         GetEffectSprite(m_effectKind),
                                                         m_effectKind, 0, 1, &unlisted);
    if (e != nullptr) {
      // The view test uses the position from the attach call, since SetPos comes later.
      if (InView(*e)) PlaySound2D(177, "sound/Skill_Effect/Skill_TH_J_7.wav", 0, 0);
      F::SetRange(*e, stageU);
      F::NoFade(*e);
      e->SetDirection(direction);
      e->SetPos(px, py);
      F::SetLink(*e, m_skillId, m_skillLevel);
      e->moveSpeed = 0.0f;
    }
    return;  // an effect that was not listed is never shown: it goes with `unlisted`
  }
  if (id == 33303) {
    if (jObject_Effect* h = hit(m_effectKind)) h->SetDirection(direction);
    return;
  }
  if (id == 62303) {
    if (jObject_Effect* e = spawn(m_effectKind)) {
      if (recorded) {
        PlayerSkillSteps::RecordByte(*e, m_skillId);
        F::SkillParamF(*e) = row(3);
      }
      F::HitCount(*e) = m_hitCount;
      F::SetLink(*e, m_skillId, m_skillLevel);
      e->SetDirection(direction);
      e->SetPos(px + 70.0 * f, py);
    }
    return;
  }
  // No return follows this aura or the next two, so ImpactFallback still runs after them and adds
  // its own effect when m_spawnMode is 2.
  if (id == 31204) ImpactAura(2501, 2502, 628, "sound/Skill_Effect/Skill_2J_11.wav");
  if (id == 32204) ImpactAura(2503, 2504, 629, "sound/Skill_Effect/Skill_2J_12.wav");
  // The same kind of attached, fading effect as ImpactAura makes, but with no sound, no child
  // effect and no change to m_auraActive.
  if (id == 33203) {
    std::unique_ptr<jObject_Effect> unlisted;
    jObject_Effect* e = spawner.AttachEffectToPlayerList(
        *this, LoadEffectSprite(2624), GetEffectSprite(2624), 2624, 0, 1, &unlisted);
    if (e != nullptr) FadeIn(*e);
  }
  ImpactFallback();
}

// Attaches an aura to the player's list, with a child effect that fades in along with it. If the
// aura cannot be made, nothing is played and m_auraActive keeps its value. A missing child does
// not stop the aura.
void jObject_Player::ImpactAura(int32_t effect, int32_t child, int32_t soundId,
                                const char* soundPath) {
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  std::unique_ptr<jObject_Effect> unlisted;
  jObject_Effect* e = spawner.AttachEffectToPlayerList(
      *this, LoadEffectSprite(effect), GetEffectSprite(effect), effect, 0, 1, &unlisted);
  if (e == nullptr) return;
  if (InView(*e)) {
    // The sound is heard from the local player's position. Without a local player, this player's
    // own position stands in, so the call always has a listening point. The listening point is cut
    // to whole units, 120.7 becoming 120, while the effect's position keeps its fraction.
    const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
    const double ox = own != nullptr ? own->x : x;
    const double oy = own != nullptr ? own->y : y;
    PlaySound3D(soundId, soundPath, static_cast<float>(static_cast<int32_t>(ox)),
                static_cast<float>(static_cast<int32_t>(oy)), static_cast<float>(e->x),
                static_cast<float>(e->y), 0);
  }
  FadeIn(*e);
  jObject_Effect* c = spawner.AttachEffectToEffect(*e, LoadEffectSprite(child),
                                                   GetEffectSprite(child), 999990000, 0);
  if (c != nullptr) FadeIn(*c);
  m_auraActive = 1;
}

// Tries a hit effect first and falls back to a player skill effect only if that gives null, so at
// most one of the two is set up. Any m_spawnMode other than 2 spawns nothing.
void jObject_Player::ImpactFallback() {
  if (m_spawnMode != 2) return;
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  jObject_Effect* h = spawner.SpawnHitEffect(GetServerId(), m_effectKind, static_cast<int32_t>(x),
                                             static_cast<int32_t>(y), 1, layer, 0, 1);
  if (h != nullptr) {
    F::FromShadow(*h) = m_isShadow;
    F::TeamId(*h) = m_teamId;
    F::HitCount(*h) = m_hitCount;
    LinkEffect(*h);
    PlayerSkillSteps::RecordByte(*h, m_skillId);
    F::LookByte(*h) = m_look1;
    // Only these two types turn with the player and 2600 is fixed to direction 1. Other types keep
    // the direction they were spawned with.
    if (h->typeId == 2207 || h->typeId == 2211) h->SetDirection(direction);
    if (h->typeId == 2600) h->SetDirection(1);
    return;
  }
  jObject_Effect* e = spawner.SpawnPlayerSkillEffect(*this, m_effectKind, m_attackSkillId, 1);
  if (e == nullptr) return;
  PlayerSkillSteps::RecordByte(*e, m_skillId);
  F::SkillParamF(*e) = m_skillParamF;
  e->SetPos(GetX(), GetY());
  e->targetKind = 0;
  F::HitCount(*e) = m_hitCount;
  F::SetLink(*e, m_skillId, m_skillLevel);
  e->moveSpeed = 0.0f;
  e->SetDirection(direction);
}

}  // namespace vaelmoor
