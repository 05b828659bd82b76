/*
 * Runs effects tied to a caster, several of which launch a child effect and pass on their skill
 * data. Update picks one function per typeId, with 1791 and 1793 sharing UpdateHover; FindCaster
 * looks the caster up anew where it is needed, and Launch uses the spawner that fits it. The
 * chains are 1778 to 1779, 1791 to 1793 to 1794, and 2638 to 1789. A child is set up fully in the
 * update that launches it, and 1778 and 2638 end in that same update.
 */
#include "skills/caster_followers.h"

#include <cmath>

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/skill_effect_spawner.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// The caster: the local player for the own id (with `inUse`, only while in use), else the pool
// player with the id.
struct Caster {
  jObject_MyPlayer* own = nullptr;
  jObject_Player* other = nullptr;
  // At most one of the two pointers is set, and the result is null when neither is.
  jObject* object() const { return own != nullptr ? static_cast<jObject*>(own) : other; }
};

Caster FindCaster(const jObject_Effect& e, bool inUse) {
  Caster c;
  if (e.serverId == MyCharacterId) {
    jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
    if (own != nullptr && (!inUse || own->inUse != 0)) c.own = own;
  } else {
    c.other = GetEffectOwnerPlayer(&e);
  }
  return c;
}

// A child of `kind` for the caster with `value` as its power; null without caster or child.
jObject_Effect* Launch(const Caster& c, int32_t kind, int32_t value) {
  if (c.own != nullptr)
    return SkillEffectSpawner::SpawnMySkillEffect(*g_pMyStage, c.own, kind, value, true, false, 0);
  if (c.other != nullptr)
    return SkillEffectSpawner::SpawnPlayerSkillEffect(*g_pMyStage, c.other, kind, value, true);
  return nullptr;
}

// Gives 0 without a caster, which does no harm because Launch then makes no child.
int32_t AttackPower(const Caster& c) {
  if (c.own != nullptr) return c.own->GetSkillIdAgain(0);
  return c.other != nullptr ? c.other->m_attackSkillId : 0;
}

// The fade countdown of 2629, 1791 and 1793: the last ten frames lower the alpha by 10.
void CountDownFade(jObject_Effect& e) {
  int32_t& counter = F::Counter(e);
  counter = counter - 1 <= 0 ? 0 : counter - 1;
  // Starts when the counter drops from 11 to 10 and goes on after it has stopped at 0, since 0
  // passes the test as well.
  if (counter <= 10) e.alpha = e.GetColorA() - 10.0f;
}

// The found flag tells a missing record from a stored 0, so callers can keep the child's own value
// when there is no record. The effect's skillFlag is used as the level.
float LevelRow(const jObject_Effect& e, int32_t row, bool* found) {
  const SkillEntry* record = GetSkillTable().Find(e.skillId);
  *found = record != nullptr;
  return record != nullptr ? SkillValue(*record, row, e.skillFlag) : 0.0f;
}

void Update1830(jObject_Effect& e) {
  const Caster c = FindCaster(e, true);
  if (const jObject* caster = c.object()) e.SetPos(caster->GetX(), caster->GetY());
  if (PlayedToEnd(e)) e.inUse = 0;
}

void Update2629(jObject_Effect& e) {
  CountDownFade(e);
  // Both conditions are needed: the motion may finish before the fade does, or the fade before the
  // motion.
  if (PlayedToEnd(e) && e.GetColorA() <= 0.0f) e.inUse = 0;
}

void Update1778(jObject_Effect& e) {
  if (!PlayedToEnd(e)) return;
  const Caster c = FindCaster(e, false);
  // The child starts 20 units ahead: an effect at x 300 with direction -1 puts it at 280. If there
  // is no caster or no child, the effect still ends below.
  if (jObject_Effect* child = Launch(c, 1779, AttackPower(c))) {
    EffectChildSpawns::CopySkill(e, *child);
    F::HitsLeft(*child) = 1;
    child->attackPower = e.attackPower;
    child->targetId = e.targetId;
    child->SetPos(e.GetX() + e.GetDirection() * 20.0, e.GetY());
  }
  e.inUse = 0;
}

void UpdateHover(jObject_Effect& e) {
  const bool first = e.typeId == 1791;
  // These offsets are not mirrored by the caster's facing. With the caster at x 200, 1791 hovers
  // at 300 and puts its child 1793 at 250, 100 less in y than the caster. That is the hover place
  // 1793 then uses itself, so it does not jump on its first update.
  const double hover_x = first ? 100.0 : 50.0;
  const double hover_y = first ? -40.0 : -100.0;
  const double child_x = first ? 50.0 : -50.0;
  const Caster c = FindCaster(e, false);
  const jObject* caster = c.object();
  const uint8_t special = c.own != nullptr     ? c.own->GetSpecialFlag()
                          : c.other != nullptr ? c.other->GetSpecialFlag()
                                               : uint8_t{0};
  if (special != 0) e.inUse = 0;  // the rest of the update still runs
  CountDownFade(e);
  if (e.GetMotion() == 0) {
    if (caster != nullptr) {
      e.SetPos(caster->GetX() + hover_x, caster->GetY() + hover_y);
      // One exact moment of the opening motion, so that the child is launched once and not on
      // every update.
      if (e.GetFrame() == 2 && e.GetDelay() == 3) {
        if (jObject_Effect* child = Launch(c, first ? 1793 : 1794, e.attackPower)) {
          bool found = false;
          const float row = LevelRow(e, 1, &found);
          // Row 1 of the skill record sets the lifetime in updates, as CountDownFade takes off 1
          // each time: a value of 5 gives 200. Without a record the counter keeps what the spawner
          // left in it.
          if (found) F::Counter(*child) = EffectChildSpawns::Truncated(row * 40.0f);
          // Keeps the starting value, because the counter itself runs down.
          child->workB = F::Counter(*child);
          child->SetDirection(e.GetDirection());
          child->fading = 0;
          child->alphaStep = 0.0f;
          child->alpha = 255.0f;
          child->SetPos(caster->GetX() + child_x, caster->GetY() - 100.0);
          child->targetKind = e.targetKind;
          F::HitsLeft(*child) = e.fxState;
          EffectChildSpawns::CopySkill(e, *child);
          child->moveSpeed = 0.0f;
        }
      }
    }
    if (e.IsLastFrame()) e.SetAction(1);
  } else if (e.GetMotion() == 1) {
    // The second motion repeats until the countdown and the fade are both over; its own last frame
    // does not end the effect.
    if (e.IsLoop() == 0) e.SetLoop(1);
    if (caster != nullptr) e.SetPos(caster->GetX() + hover_x, caster->GetY() + hover_y);
    if (F::Counter(e) <= 0 && e.GetColorA() <= 0.0f) e.inUse = 0;
  }
}

void PassTarget(const jObject_Effect& e, jObject_Effect& child) {
  const int32_t id = e.targetId;
  if (e.targetKind == 0) return;
  if (e.targetKind != 4) {
    child.targetKind = e.targetKind;
    child.targetId = e.targetId;
    return;
  }
  // A negative id passes nothing on, not even the target kind.
  if (id < 0) return;
  child.targetKind = 4;
  // Ids from 10000 up are brought down by 10000 before they are narrowed to 16 bits: 10025 becomes
  // 25, and 25 stays 25.
  child.targetId = static_cast<int16_t>(id >= 10000 ? id - 10000 : id);
}

void Update2638(jObject_Effect& e) {
  const Caster c = FindCaster(e, false);
  const jObject* caster = c.object();
  if (caster != nullptr) e.SetPos(caster->GetX(), caster->GetY());
  if (!e.IsLastFrame() || e.GetDelay() != 3) return;
  jObject_Effect* child = Launch(c, 1789, AttackPower(c));
  // The effect ends here as well; otherwise it would stay in use after its one launch moment had
  // gone by.
  if (caster == nullptr || child == nullptr) {
    e.inUse = 0;
    return;
  }
  EffectChildSpawns::CopySkill(e, *child);
  bool found = false;
  const float speed = LevelRow(e, 3, &found);
  if (found) child->moveSpeed = speed;
  child->SetDirection(e.GetDirection());
  F::HitsLeft(*child) = e.fxState;
  // Has to come before UpdateEffectChase, which is handed the child and should find its target
  // already set.
  PassTarget(e, *child);
  const double cx = caster->GetX();
  const double cy = caster->GetY();
  const bool chased =
      g_pProject != nullptr &&
      g_pProject->UpdateEffectChase(static_cast<float>(cx), static_cast<float>(cy), child);
  child->SetPos(cx, cy);
  if (!chased) {
    // Here own or other is set, because a null caster has returned above. The step becomes a
    // distance of (s - 1) * 50: step 7 with direction 1 from x 400 aims at 700, and step 1 aims at
    // the caster's own place.
    const int32_t s = c.own != nullptr ? static_cast<uint8_t>(c.own->m_wActionStep)
                                       : static_cast<uint8_t>(c.other->GetActionStepB());
    child->aimX = static_cast<float>(cx + e.GetDirection() * (s - 1) * 50.0);
    child->aimY = static_cast<float>(cy);
  }
  child->fxFloatD = static_cast<float>(child->GetX());  // the saved point
  child->fxFloatE = static_cast<float>(child->GetY());
  // Counts only the horizontal distance, cut to a whole number: from x 400 to an aim at 700 it is
  // 300, whatever the difference in y.
  const int32_t budget =
      EffectChildSpawns::Truncated(static_cast<float>(std::fabs(child->GetX() - child->aimX)));
  child->phase = budget;
  F::Counter(*child) = budget;
  child->workB = budget;
  const float dx = child->aimX - static_cast<float>(child->GetX());
  const float dy = child->aimY - static_cast<float>(child->GetY());
  const float length = std::sqrt(dx * dx + dy * dy);
  // An aim equal to the start, as step 1 gives without a chase, has length 0; the direction is
  // then zero and the division is avoided.
  child->dirX = length > 0.0f ? dx / length : 0.0f;
  child->dirY = length > 0.0f ? dy / length : 0.0f;
  child->dirZ = 0.0f;
  e.inUse = 0;
}

}  // namespace

// The launched kinds 1779, 1789 and 1794 are not accepted here, whereas 1793 is both launched and
// updated by this class.
bool CasterFollowers::Handles(int32_t kind) {
  switch (kind) {
    case 1778:
    case 1791:
    case 1793:
    case 1830:
    case 2629:
    case 2638:
      return true;
    default:
      return false;
  }
}

void CasterFollowers::Update(jObject_Effect& e) {
  // FindCaster and Launch dereference the stage without a test of their own.
  if (g_pMyStage == nullptr) return;
  switch (e.typeId) {
    case 1830:
      Update1830(e);
      return;
    case 2629:
      Update2629(e);
      return;
    case 1778:
      Update1778(e);
      return;
    case 1791:
    case 1793:
      UpdateHover(e);
      return;
    case 2638:
      Update2638(e);
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
