/*
 * Runs the effects that stand at a caster and at one chosen frame and tick create the effect that
 * does the work, plus marks that only follow the caster. Update picks the routine by kind; each
 * reads the caster's pose, may spawn a child, hands it target, hits, link and level-row values,
 * then pins or ends the launcher. The hit-field counter is shared between routines but means
 * distance in some and remaining ticks in others. Handles and Update must agree on the kinds,
 * because Update sends whatever it does not name to the last routine.
 */
#include "skills/skill_launchers.h"

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "skills/chain_effect_display.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Spawns = EffectChildSpawns;

// The owner object: the local player (with `inUse`, only while in use) or the pool player.
const jObject* Owner(const jObject_Effect& e, bool inUse) {
  // The local player is not looked up in the player pool, so its id is tested first. The inUse
  // argument has no effect on pool players.
  if (e.serverId == MyCharacterId) {
    const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    return own != nullptr && (!inUse || own->inUse != 0) ? own : nullptr;
  }
  return GetEffectOwnerPlayer(&e);
}

// Callers spawn whenever this holds, so the frame and tick pair must come up in one update per
// play, or the child would be created twice.
bool At(const jObject_Effect& e, int32_t frame, int32_t ticks) {
  return e.GetFrame() == frame && e.GetDelay() == ticks;
}
void EndAtLastFrame(jObject_Effect& e) {
  if (e.IsLastFrame()) e.inUse = 0;
}

// The level is the low byte of the flag, read as signed. Without a record every row reads 0, so
// callers that must keep the spawner's value test the record themselves.
float Row(const SkillEntry* record, int32_t row, const jObject_Effect& e) {
  return record != nullptr ? SkillValue(*record, row, static_cast<int8_t>(e.skillFlag)) : 0.0f;
}

const SkillEntry* Record(const jObject_Effect& e) {
  return GetSkillTable().Find(e.skillId);
}

// Kind 2632 fires child 1782 at frame 2, kind 2633 fires 1783 at frame 4. The motion is set to
// loop, so it is the last-frame check at the end that stops the launcher.
void UpdatePinnedLauncher(jObject_Effect& e) {
  e.SetLoop(1);
  const EffectOwnerPose pose = OwnerPose(e);
  const bool first = e.typeId == 2632;
  if (At(e, first ? 2 : 4, 3)) {
    const int32_t value = Spawns::OwnerSkillValue(e);
    if (jObject_Effect* m = Spawns::SpawnForOwnerAnyState(e, first ? 1782 : 1783, value)) {
      m->attackPower = value;
      m->SetScale(1.0f);
      m->fading = 0;
      m->alphaStep = 0.0f;
      m->SetDirection(e.GetDirection());
      m->targetKind = e.targetKind;
      F::HitsLeft(*m) = F::HitsLeft(e);
      m->targetId = e.targetId;
      m->SetLink(e.skillId, e.skillFlag);
      if (const SkillEntry* record = Record(e)) {
        m->moveSpeed = Row(record, 4, e);
        // Both fields start from the same distance: a row value of 12 gives 600.
        F::Counter(*m) = m->workB = Spawns::SignedByteOf(Row(record, 3, e)) * 50;
      }
      m->SetPos(pose.x, pose.y - 20.0);
    }
  }
  e.SetPos(pose.x, pose.y);
  EndAtLastFrame(e);
}

// Fires four missiles in one update. The rows are read once before the loop, and a missile that
// cannot be created is skipped without stopping the others.
void UpdateVolleyLauncher(jObject_Effect& e) {
  const EffectOwnerPose pose = OwnerPose(e);
  if (At(e, 3, 1)) {
    const SkillEntry* record = Record(e);
    const float speed = Row(record, 4, e);
    const float factor = Row(record, 5, e);
    const float value = Row(record, 3, e);
    const int32_t kind = e.typeId == 2572 ? 1494 : 1495;
    for (int32_t i = 0; i < 4; ++i) {
      jObject_Effect* m = Spawns::SpawnForOwner(e, kind, 0);
      if (m == nullptr) continue;
      // The start phases are 5, 12, 19 and 26, one step of 7 apart for each missile.
      m->phase = 5 + 7 * i;
      F::Counter(*m) = F::Counter(e) * 50;
      // The missiles start at heights -120, -75, -30 and +15 from the caster, the middle two 15
      // units further forward, which makes a shallow arc.
      m->SetPos(pose.x + pose.facing * (i == 0 || i == 3 ? 50.0 : 65.0), pose.y - 120.0 + 45.0 * i);
      m->SetLoop(0);
      m->fading = 0;
      m->targetKind = e.targetKind;
      F::HitsLeft(*m) = F::HitsLeft(e);
      m->SetLink(e.skillId, e.skillFlag);
      m->moveSpeed = speed;
      m->accel = factor;
      m->SetDirection(e.GetDirection());
      m->SetAction(0);
      m->attackPower = e.attackPower;
      if (record != nullptr) F::HitKind(*m) = SkillHitKind(*record);
      m->fxFloatA = value;
      // A missile without a list entry of its own takes the first one, so with a single listed
      // target all four go for it.
      const int16_t entry = e.GetTargetListEntry(static_cast<uint32_t>(i));
      m->targetId = entry != -1 ? entry : e.GetTargetListEntry(0);
    }
  }
  e.SetPos(pose.x, pose.y);
  EndAtLastFrame(e);
}

// The child gets no target (kind 0, id -1) and flies the way the caster faces at this moment, not
// the way the launcher was created.
void UpdateForwardLauncher(jObject_Effect& e) {
  const EffectOwnerPose pose = OwnerPose(e);
  if (At(e, 4, 1)) {
    if (jObject_Effect* m = Spawns::SpawnForOwner(e, e.typeId == 2566 ? 1483 : 1485, 0)) {
      m->attackPower = e.attackPower;
      m->targetKind = 0;
      m->targetId = -1;
      F::HitsLeft(*m) = F::HitsLeft(e);
      m->SetLink(e.skillId, e.skillFlag);
      m->SetPos(pose.x, pose.y);
      m->SetDirection(pose.facing);
      m->SetLoop(0);
      m->moveSpeed = 5.0f;
      F::Counter(*m) = 80;
    }
  }
  e.SetPos(pose.x, pose.y);
  EndAtLastFrame(e);
}

// The found flag separates a step byte of 0 from a missing owner, as both return 0.
int32_t OwnerStepByte(const jObject_Effect& e, bool* found) {
  *found = true;
  if (e.serverId == MyCharacterId) {
    const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    if (own != nullptr && own->inUse != 0) return static_cast<uint8_t>(own->m_wActionStep);
  } else if (const jObject_Player* p = GetEffectOwnerPlayer(&e)) {
    return static_cast<uint8_t>(p->GetActionStepB());
  }
  *found = false;
  return 0;
}

// Motion 0 waits until the counter runs out, then motion 1 fires child 1847. The counter changes
// its meaning in between: first remaining ticks, then the distance given to the child.
void UpdateChargedLauncher(jObject_Effect& e) {
  if (PlayedToEnd(e)) e.inUse = 0;
  int32_t& counter = F::Counter(e);
  if (e.GetMotion() == 0) {
    --counter;
    if (counter <= 0) {
      bool found = false;
      const int32_t step = OwnerStepByte(e, &found);
      // A step byte of 3 gives the child a distance of 150. Without an owner the counter stays at
      // or below 0 and the child gets that.
      if (found) counter = step * 50;
      e.SetAction(1);
    }
  } else if (e.GetMotion() == 1 && At(e, 5, 1)) {
    jObject_Effect* m = Spawns::SpawnForOwner(e, 1847, Spawns::OwnerSkillValue(e));
    const SkillEntry* record = Record(e);
    const float speed = Row(record, 4, e);
    if (m != nullptr) {
      m->SetPos(e.GetX() + e.GetDirection() * 150.0, e.GetY() - 32.0);
      m->targetKind = e.targetKind;
      m->targetId = e.targetId;
      F::HitsLeft(*m) = F::HitsLeft(e);
      if (record != nullptr) {
        m->fxFloatA = Row(record, 2, e);
        F::HitKind(*m) = SkillHitKind(*record);
      }
      m->SetLink(e.skillId, e.skillFlag);
      m->moveSpeed = speed;
      F::Counter(*m) = counter;
      m->SetDirection(e.GetDirection());
    }
  }
}

// The cast depends on own matching the way the pointer was found: true only for the local player,
// false only for a pool player. Any other pairing reads the wrong class.
uint8_t OwnerModeByte(const jObject* owner, bool own) {
  if (owner == nullptr) return 0;
  return own ? static_cast<const jObject_MyPlayer*>(owner)->m_nModeCode
             : static_cast<const jObject_Player*>(owner)->m_modeCode;
}

void UpdateOverhead(jObject_Effect& e) {
  const bool own = e.serverId == MyCharacterId;
  const jObject* owner = Owner(e, false);
  // Any nonzero mode of the owner ends the effect at once, without the fade.
  if (OwnerModeByte(owner, own) != 0) {
    e.inUse = 0;
    return;
  }
  int32_t& counter = F::Counter(e);
  if (counter > 0) --counter;
  // The fade covers the last ten ticks and goes on after the counter has reached 0; motion 1 ends
  // only when both the counter and the alpha are used up.
  if (counter <= 10) e.alpha = e.GetColorA() - 10.0f;
  const bool first = e.typeId == 1794;
  auto pin = [&]() {
    if (owner != nullptr)
      e.SetPos(owner->GetX() + (first ? -50.0 : -100.0), owner->GetY() + (first ? -100.0 : -40.0));
  };
  if (e.GetMotion() == 0) {
    pin();
    if (first && At(e, 2, 3)) {
      if (jObject_Effect* m = Spawns::SpawnForOwnerAnyState(e, 1795, e.attackPower)) {
        // Child 1795 comes back through this same routine, which takes one tick per update, so a
        // row value of 3.0 lasts 120 updates before the remaining fade.
        if (const SkillEntry* record = Record(e))
          F::Counter(*m) = static_cast<int32_t>(Row(record, 1, e) * 40.0f);
        m->workB = F::Counter(*m);
        m->SetDirection(e.GetDirection());
        m->fading = 0;
        m->alphaStep = 0.0f;
        m->alpha = 255.0f;
        if (owner != nullptr) m->SetPos(owner->GetX() - 100.0, owner->GetY() + 40.0);
        m->targetKind = e.targetKind;
        F::HitsLeft(*m) = F::HitsLeft(e);
        m->SetLink(e.skillId, e.skillFlag);
        m->moveSpeed = 0.0f;
      }
    }
    if (e.IsLastFrame()) e.SetAction(1);
  } else if (e.GetMotion() == 1) {
    e.SetLoop(1);
    pin();
    if (counter <= 0 && e.alpha <= 0.0f) e.inUse = 0;
  }
}

// The phase counts the plays left. Starting at 3, motion 0 plays three times, then motion 1 plays
// once and the fade begins; starting at 0, it goes straight to motion 1.
void UpdateRepeated(jObject_Effect& e) {
  if (e.GetMotion() == 0) {
    if (PlayedToEnd(e) && e.phase > 0) {
      --e.phase;
      e.RewindMotion();
    }
    if (e.phase == 0) {
      e.SetAction(1);
      e.phase = 1;
    }
  } else if (e.GetMotion() == 1) {
    if (PlayedToEnd(e) && e.phase > 0) {
      --e.phase;
      e.RewindMotion();
    }
    if (e.phase == 0) {
      e.fading = 1;
      e.alphaStep = -40.0f;
    }
  }
  // Without an owner in use the effect stays where it last stood, and its motion and fade still go
  // on.
  if (const jObject* owner = Owner(e, true)) {
    e.SetPos(owner->GetX() - owner->GetDirection() * 110.0, owner->GetY() - 35.0);
    e.SetDirection(owner->GetDirection());
  }
}

void UpdatePinnedMark(jObject_Effect& e) {
  const EffectOwnerPose pose = OwnerPose(e);
  // Kinds 1457 to 1462 fade out after their last frame, while 1476 to 1481 end on it.
  if (e.typeId <= 1462) {
    if (e.IsLastFrame()) {
      e.fading = 1;
      e.alphaStep = -33.0f;
      // A running chain ends without its end's sound or toggle.
      if (ChainCount() > 0) {
        SetChainCount(0);
        GetChainEffectDisplay().Reset();
      }
    }
    e.SetPos(pose.x, pose.y - 3.0);
  } else {
    EndAtLastFrame(e);
    e.SetPos(pose.x + pose.facing * 20.0, pose.y - 30.0);
  }
  // The position was set afresh just above, so this does not add up over time: a speed of 4 holds
  // the mark 4 units ahead.
  e.MoveBy(e.GetDirection() * static_cast<double>(e.moveSpeed), 0.0);
}

}  // namespace

bool SkillLaunchers::Handles(int32_t k) {
  return k == 2632 || k == 2633 || k == 2572 || k == 2573 || k == 2566 || k == 2567 || k == 2654 ||
         k == 1794 || k == 1795 || k == 1490 || k == 1491 || (k >= 1457 && k <= 1462) ||
         (k >= 1476 && k <= 1481);
}

void SkillLaunchers::Update(jObject_Effect& e) {
  if (g_pProject == nullptr) return;
  const int32_t k = e.typeId;
  if (k == 2632 || k == 2633)
    UpdatePinnedLauncher(e);
  else if (k == 2572 || k == 2573)
    UpdateVolleyLauncher(e);
  else if (k == 2566 || k == 2567)
    UpdateForwardLauncher(e);
  else if (k == 2654)
    UpdateChargedLauncher(e);
  else if (k == 1794 || k == 1795)
    UpdateOverhead(e);
  else if (k == 1490 || k == 1491)
    UpdateRepeated(e);
  else
    UpdatePinnedMark(e);
}

}  // namespace vaelmoor
