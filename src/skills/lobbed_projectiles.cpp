/*
 * Moves each shot one step per Update, by its kind and motion. A flat kind slides ahead until its
 * last frame. A lobbed kind flies in motion 0, with `phase` as the whole horizontal span and the
 * hit-field counter as what is left of it; Land then switches it to motion 1, which Impact plays
 * out, or replaces it with an impact effect. Kinds that look for a target first spend a frame in
 * Acquire, which fills the aim, span and counter that Fly reads.
 */
#include "skills/lobbed_projectiles.h"

#include <cmath>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/skill_effect_spawner.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Spawns = EffectChildSpawns;

bool IsLobbed(int32_t k) {
  return k == 1266 || k == 1268 || k == 1789 || k == 1928 || (k >= 1941 && k <= 1943) || k == 1956;
}
bool IsFlat(int32_t k) {
  return (k >= 1946 && k <= 1949) || (k >= 1962 && k <= 1964);
}
// A subset of the lobbed kinds. The other lobbed kinds go straight to Fly, so their aim point,
// `phase` and counter must be set before the first update.
bool Acquires(int32_t k) {
  return (k >= 1941 && k <= 1943) || k == 1956;
}

jObject_MyPlayer* InUseLocalPlayer() {
  jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return own != nullptr && own->inUse != 0 ? own : nullptr;
}

void AimAt(jObject_Effect& e, const jObject& target) {
  e.aimX = static_cast<float>(target.GetX());
  e.aimY = static_cast<float>(target.GetY());
  e.fxFloatD = static_cast<float>(e.GetX());
  e.fxFloatE = static_cast<float>(e.GetY());
  // The span is horizontal only and cut to whole pixels: a target at x 530.6 seen from x 300 gives
  // 230, and one straight overhead gives 0, which Fly lands at once.
  const auto span = static_cast<int32_t>(std::fabs(e.GetX() - e.aimX));
  e.phase = span;
  F::Counter(e) = e.workB = span;
  e.SetMoveDirection(e.aimX, e.aimY);
  // Clearing the target kind is what lets the next Update fly instead of searching again.
  e.targetKind = 0;
}

void AimAtPlayers(jObject_Effect& e) {
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p != nullptr && p->inUse != 0 && p->serverId == e.targetId) AimAt(e, *p);
  }
}

// False when the search ended the effect.
bool AimAtMonsters(jObject_Effect& e) {
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m == nullptr || m->inUse == 0) continue;
    if (m->serverId == e.targetId) {
      AimAt(e, *m);
    } else if (e.targetId == -1) {
      e.inUse = 0;
      return false;
    }
  }
  return true;
}

void Acquire(jObject_Effect& e) {
  const jObject_MyPlayer* own = InUseLocalPlayer();
  switch (e.targetKind) {
    case 1:
      if (e.targetId == MyCharacterId) {
        if (own != nullptr) AimAt(e, *own);
      } else {
        AimAtPlayers(e);
      }
      return;
    case 2:
      AimAtMonsters(e);
      return;
    case 4:
      if (e.targetId == MyCharacterId && own != nullptr) {
        AimAt(e, *own);
        return;
      }
      // Both lists are searched and monsters come last, so a monster with the same id overrides
      // the aim taken from a player.
      AimAtPlayers(e);
      AimAtMonsters(e);
      return;
    default:
      return;
  }
}

void SpawnImpact1967(jObject_Effect& e) {
  if (g_pMyStage == nullptr) return;
  auto set_up = [&e](jObject_Effect* child) {
    if (child == nullptr) return;
    child->SetPos(e.GetX(), e.GetY());
    child->SetDirection(e.GetDirection());
    child->targetKind = 0;
    child->targetId = -1;
    F::HitsLeft(*child) = 2;
    child->SetLink(e.skillId, e.skillFlag);
    F::Counter(*child) = F::Counter(e);
    child->fading = 0;
    child->alphaStep = 0.0f;
    child->moveSpeed = 0.0f;
    child->SetScale(1.0f);
  };
  if (e.serverId == MyCharacterId) {
    if (jObject_MyPlayer* own = InUseLocalPlayer())
      set_up(SkillEffectSpawner::SpawnMySkillEffect(*g_pMyStage, own, 1967, own->GetSkillIdAgain(0),
                                                    true, false, 0));
    return;
  }
  // Every in-use player with the owner's id casts one.
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || p->inUse == 0 || p->serverId != e.serverId) continue;
    set_up(
        SkillEffectSpawner::SpawnPlayerSkillEffect(*g_pMyStage, p, 1967, p->m_attackSkillId, true));
  }
}

void SpawnImpact1790(const jObject_Effect& e) {
  jObject_Effect* child = Spawns::SpawnForOwner(e, 1790, Spawns::OwnerSkillValue(e));
  if (child == nullptr) return;
  child->SetLink(e.skillId, e.skillFlag);
  F::HitsLeft(*child) = 2;
  child->moveSpeed = e.moveSpeed;
  child->SetDirection(e.GetDirection());
  child->SetPos(e.GetX(), e.GetY());
}

void Land(jObject_Effect& e) {
  e.SetPos(e.aimX, e.aimY);
  const int32_t k = e.typeId;
  if (k == 1956) {
    // Spawned after the move to the aim point, because the child copies this effect's position.
    SpawnImpact1967(e);
    e.SetPos(e.aimX, e.aimY);
    e.moveSpeed = 0.0f;
    e.inUse = 0;
    return;
  }
  e.SetAction(1);
  if (k == 1266 || k == 1268) e.SetScale(4.5f);
}

void Fly(jObject_Effect& e) {
  e.SetLoop(1);
  const double start_x = e.GetX();
  e.MoveAlongDirection();
  int32_t& counter = F::Counter(e);
  // The cut to int goes toward zero, so the counter drops below 0 only when a step overshoots by a
  // full pixel or more: 3 - 10.5 gives -7, but 0 - 0.5 stays 0.
  counter = static_cast<int32_t>(counter - std::fabs(start_x - e.GetX()));
  const int32_t span = e.phase;
  // A flight of under 10 pixels lands at once, without the arch (whose half would be tiny).
  if (span >= 10) {
    // The shift is added on each frame to the straight flight. With span 200 and arch -30, counter
    // 150 shifts y by -15 and counter 50 by +15, so the two halves balance out.
    const int32_t half = span / 2;
    const float arch = e.typeId == 1789 ? -60.0f : -30.0f;
    double y = e.GetY();
    if (counter > half)
      y += static_cast<float>(counter - half) / static_cast<float>(half) * arch;
    else if (counter < half)
      y -= static_cast<float>(half - counter) / static_cast<float>(half) * arch;
    e.SetPos(e.GetX(), y);
  }
  if (counter < 0 || span < 10) Land(e);
}

void Impact(jObject_Effect& e) {
  const int32_t k = e.typeId;
  if (k == 1928) {
    if (e.IsLastFrame()) {
      e.inUse = 0;
      e.moveSpeed = 0.0f;
    }
    return;
  }
  e.SetLoop(0);
  // Frame 2 alone could match on several updates; the delay test narrows the spawn to one tick of
  // it.
  if (k == 1789 && e.GetFrame() == 2 && e.GetDelay() == 1) SpawnImpact1790(e);
  if (PlayedToEnd(e)) {
    e.inUse = 0;
    e.moveSpeed = 0.0f;
  }
}

void Slide(jObject_Effect& e) {
  // The goal is taken anew from the current position, 200 pixels ahead, so it is not a point the
  // shot arrives at; the last frame ends the slide.
  const float d = e.MoveToward(e.GetX() + 200.0 * e.GetDirection(), e.GetY(), 32);
  int32_t& counter = F::Counter(e);
  counter = static_cast<int32_t>(static_cast<float>(counter) - d);
  if (e.IsLastFrame()) e.inUse = 0;
}

}  // namespace

bool LobbedProjectiles::Handles(int32_t k) {
  return IsLobbed(k) || IsFlat(k);
}

void LobbedProjectiles::Update(jObject_Effect& e) {
  if (g_pProject == nullptr) return;
  const int32_t k = e.typeId;
  if (IsFlat(k)) {
    if (k <= 1949 || e.GetMotion() == 0) Slide(e);
    return;
  }
  if (e.GetMotion() == 1) {
    Impact(e);
    return;
  }
  if (e.GetMotion() != 0) return;
  if (Acquires(k) && e.targetKind != 0) {
    Acquire(e);  // no flight in the frame that looks for the target
    return;
  }
  Fly(e);
}

}  // namespace vaelmoor
