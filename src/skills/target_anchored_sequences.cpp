/*
 * Runs effect kinds 1727 to 1736 as two chains in which an effect spawns the kind numbered one
 * above its own. Update sends kinds up to 1731 to UpdateSequenceOne, which acts only while the
 * target is found, and the rest to UpdateSequenceTwo. Both pass target and skill link to the child
 * through SetUpChild, so the next step can look up the same target again. A spawn hangs on an
 * exact frame and delay pair and is not recorded, so a second Update in the same tick would spawn
 * twice.
 */
#include "skills/target_anchored_sequences.h"

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/effect_hit_fields.h"
#include "skills/skill_effect_spawner.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

jObject_Player* FirstPlayer(int32_t id) {
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.GetServerId() == id) return &p;
  return nullptr;
}

jObject_Monster* FirstMonster(int32_t id) {
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    jObject_Monster* m = g_pProject->GetMonster(i);
    if (m != nullptr && m->inUse != 0 && m->GetServerId() == id) return m;
  }
  return nullptr;
}

void SetUpChild(const jObject_Effect& e, jObject_Effect& child) {
  child.SetLink(e.skillId, e.skillFlag);
  child.targetKind = e.targetKind;
  child.targetId = e.targetId;
  F::HitsLeft(child) = 1;
}

// Sequence one: the next step 50 pixels ahead, always made by the local player's spawner.
void Act(jObject_Effect& e, bool foundByPlayerSearch) {
  if (e.typeId == 1731) {
    // 1731 ends its chain and spawns nothing. When the target came from the monster or kind 4
    // branches, HitsLeft goes back to 1 on each update, so hits already spent do not run it down;
    // the player branches leave the count alone.
    if (!foundByPlayerSearch) F::HitsLeft(e) = 1;
  } else if (e.GetFrame() == 1 && e.GetDelay() == 1) {
    jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
    jObject_Effect* child = own == nullptr ? nullptr
                                           : SkillEffectSpawner::SpawnMySkillEffect(
                                                 *g_pMyStage, own, e.typeId + 1,
                                                 own->GetSkillIdAgain(0), true, false, 0);
    if (child != nullptr) {
      SetUpChild(e, *child);
      child->SetPos(e.GetX() + e.GetDirection() * 50.0, e.GetY());
      // Made by the local player's spawner for another caster: shown, but its hits are not the
      // local player's to report.
      if (e.serverId != MyCharacterId) child->active = 0;
    }
  }
  if (e.IsLastFrame() && e.GetDelay() <= 0) e.inUse = 0;
}

void UpdateSequenceOne(jObject_Effect& e) {
  const int32_t id = e.targetId;
  const bool local_caster = e.serverId == MyCharacterId;
  switch (e.targetKind) {
    case 0:
      if (id == MyCharacterId) {
        if (g_pMyStage->LocalPlayer != nullptr) Act(e, true);
      } else if (FirstPlayer(id) != nullptr) {
        Act(e, true);
      }
      return;
    case 1:
      if (FirstPlayer(id) != nullptr) Act(e, true);
      return;
    case 2:
      if (FirstMonster(id) != nullptr) Act(e, false);
      return;
    case 4:
      // A local caster aiming at itself is resolved through LocalPlayer. Otherwise the player
      // looked up is the target when the caster is local but the caster when it is not, and a
      // monster with the target id counts as well.
      if (local_caster && id == MyCharacterId) {
        if (g_pMyStage->LocalPlayer != nullptr) Act(e, false);
        return;
      }
      if (FirstPlayer(local_caster ? id : e.serverId) != nullptr) Act(e, false);
      if (FirstMonster(id) != nullptr) Act(e, false);
      return;
    default:
      return;
  }
}

void SpawnNext(jObject_Effect& e) {
  if (e.GetFrame() != 3 || e.GetDelay() != 2) return;
  const int32_t next = e.typeId + 1;
  jObject_Effect* child = nullptr;
  if (e.serverId == MyCharacterId) {
    if (jObject_MyPlayer* own = g_pMyStage->LocalPlayer)
      child = SkillEffectSpawner::SpawnMySkillEffect(*g_pMyStage, own, next,
                                                     own->GetSkillIdAgain(0), true, false, 0);
  } else {
    for (jObject_Player& p : g_pProject->players) {
      // The test on the spawn result keeps a later failed spawn from wiping an earlier child; with
      // several matching players the last child made is the one set up.
      if (p.inUse == 0 || p.GetServerId() != e.serverId) continue;
      if (jObject_Effect* made = SkillEffectSpawner::SpawnPlayerSkillEffect(
              *g_pMyStage, &p, next, p.m_attackSkillId, true))
        child = made;
    }
  }
  if (child == nullptr) return;
  SetUpChild(e, *child);
  child->SetPos(e.GetX(), e.GetY());
}

void FollowPlayers(jObject_Effect& e, int32_t id) {
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.GetServerId() == id) e.SetPos(p.GetX(), p.GetY() - 20.0);
}

void FollowMonsters(jObject_Effect& e, int32_t id) {
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    jObject_Monster* m = g_pProject->GetMonster(i);
    if (m != nullptr && m->inUse != 0 && m->GetServerId() == id)
      e.SetPos(m->GetX(), m->GetY() - 40.0);
  }
}

void Follow(jObject_Effect& e) {
  if (e.GetFrame() != 1) return;
  const int32_t id = e.targetId;
  const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  switch (e.targetKind) {
    case 1:
      // The last step follows the local character whatever its target id.
      if (e.typeId == 1736) {
        if (own != nullptr) e.SetPos(own->GetX(), own->GetY() - 20.0);
      } else {
        FollowPlayers(e, id);
      }
      return;
    case 2:
      FollowMonsters(e, id);
      return;
    case 4:
      if (id == MyCharacterId) {
        if (own != nullptr) e.SetPos(own->GetX(), own->GetY() - 40.0);
        return;
      }
      // Monsters come second, so if the id is found in both pools the monster's place stands.
      FollowPlayers(e, id);
      FollowMonsters(e, id);
      return;
    default:
      return;
  }
}

void UpdateSequenceTwo(jObject_Effect& e) {
  // 1736 has no next step, and 1732 stays where it was put. SpawnNext needs frame 3 and Follow
  // needs frame 1, so the two never act in the same update.
  if (e.typeId != 1736) SpawnNext(e);
  if (e.typeId != 1732) Follow(e);
  if (e.IsLastFrame()) {
    e.fading = 1;
    e.alphaStep = -20.0f;
    e.inUse = 0;
  }
}

}  // namespace

// Update treats any kind above 1731 as sequence two, so this range has to be checked before Update
// is called.
bool TargetAnchoredSequences::Handles(int32_t kind) {
  return kind >= 1727 && kind <= 1736;
}

void TargetAnchoredSequences::Update(jObject_Effect& e) {
  // The helpers read both globals without testing them again, so this guard has to come first.
  if (g_pMyStage == nullptr || g_pProject == nullptr) return;
  if (e.typeId <= 1731)
    UpdateSequenceOne(e);
  else
    UpdateSequenceTwo(e);
}

}  // namespace vaelmoor
