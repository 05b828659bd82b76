/*
 * Moves, fades and ends skill effects by their typeId, one effect per Update call. Update offers
 * the effect to three family helpers, each of which returns true when it took the kind; what is
 * left goes to a switch whose default follows the target player. An effect ends when its inUse is
 * set to 0, or starts a fade through StartFade. Handles must stay in step with the branches,
 * because a kind listed there but matched by none falls into that default.
 */
#include "skills/attached_short_lived_effects.h"

#include <algorithm>
#include <initializer_list>

#include "core/one_of.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/owner_anchored_skill_effects.h"
#include "skills/skill_value.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// Folds "no local player" and "not in use" into one null result, so callers need a single test.
jObject_MyPlayer* LocalInUse() {
  jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  return own != nullptr && own->inUse != 0 ? own : nullptr;
}

void Fade(jObject_Effect& e, float step) {
  OwnerAnchoredSkillEffects::StartFade(e, step);
}

// The caster: the local player (in use) for own effects, else the pool player.
jObject* Caster(const jObject_Effect& e) {
  if (e.serverId == MyCharacterId) return LocalInUse();
  return GetEffectOwnerPlayer(&e);
}

// Every in-use pool player with `id`, in slot order.
template <typename Fn>
void ForPlayers(int32_t id, Fn fn) {
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.GetServerId() == id) fn(p);
}

// Goes on after a match, so if two monsters carry the id, the later slot decides a position that
// fn sets.
template <typename Fn>
void ForMonsters(int32_t id, Fn fn) {
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    jObject_Monster* m = g_pProject->GetMonster(i);
    if (m != nullptr && m->inUse != 0 && m->GetServerId() == id) fn(*m);
  }
}

// Pose followers and the kinds that only wait for their last frame.
bool UpdatePosed(jObject_Effect& e) {
  const int32_t k = e.typeId;
  const bool last = e.IsLastFrame();
  if (IsOneOf(k, {1486, 1487, 1488, 1489, 2568, 2569, 2570, 2571})) {
    if (last) Fade(e, -15.0f);
    const EffectOwnerPose p = OwnerPose(e);
    e.SetPos(p.x, p.y);
    e.SetDirection(p.facing);
    return true;
  }
  // Of this group 2578 alone also takes the owner's facing; the others keep the direction they
  // already have.
  if (k == 2578 || IsOneOf(k, {2579, 2580, 2581, 2582, 2584, 2586, 2587})) {
    const EffectOwnerPose p = OwnerPose(e);
    e.SetPos(p.x, p.y);
    if (k == 2578) e.SetDirection(p.facing);
    if (last) e.inUse = 0;
    return true;
  }
  if (IsOneOf(k, {2576, 2577, 1498, 1499, 1538, 1542, 1532})) {
    OwnerPose(e);  // read every update, used by none of them
    if (!last) return true;
    // 1532 disappears at once on its last frame, while the other kinds of this group start a fade.
    if (k == 1532)
      e.inUse = 0;
    else
      Fade(e, -20.0f);
    return true;
  }
  return false;
}

// Stands 30 units behind the local player's facing: a pose x of 500 with direction 1 gives 470,
// with direction -1 it gives 530. Without a local player in use the effect stays where it is, but
// still ends on its last frame.
void Update1918(jObject_Effect& e) {
  const EffectOwnerPose p = OwnerPose(e);
  if (const jObject_MyPlayer* own = LocalInUse()) {
    e.SetPos(p.x - 30.0 * own->GetDirection(), p.y);
    e.SetDirection(p.facing);
  }
  if (e.IsLastFrame()) e.inUse = 0;
}

void Update1958(jObject_Effect& e) {
  const bool own_effect = e.serverId == MyCharacterId;
  jObject_MyPlayer* own = LocalInUse();
  jObject_Player* other = own_effect ? nullptr : GetEffectOwnerPlayer(&e);
  const jObject* caster = own_effect ? static_cast<jObject*>(own) : other;
  // With no caster there is no m_untargetable to clear, so the effect only runs out its motion.
  if (caster == nullptr) {
    if (e.IsLastFrame()) e.inUse = 0;
    return;
  }
  // This is the resting place; while the caster has a skill id set, the block below replaces it
  // with the offset pose.
  e.SetPos(caster->GetX(), caster->GetY());
  const bool pending = own_effect ? own->m_nUseSkillId != 0 : other->m_skillId != 0;
  if (pending && own != nullptr) {
    const EffectOwnerPose p = OwnerPose(e);
    e.SetPos(p.x - 30.0 * own->GetDirection(), p.y);
    e.SetDirection(p.facing);
  }
  if (!e.IsLastFrame()) return;
  e.inUse = 0;
  // own cannot be null here, since for an own effect it is the caster tested above. The own mark
  // is cleared in every case, another player's only while that player still has a skill id.
  if (own_effect)
    own->m_untargetable = 0;
  else if (pending)
    other->m_untargetable = 0;
}

bool UpdateCasterFollower(jObject_Effect& e) {
  const int32_t k = e.typeId;
  const bool last = e.IsLastFrame();
  if (k == 2628 || k == 1895 || k == 1909 || k == 2684 || k == 2686) {
    if ((k == 2684 || k == 2686) && last) e.inUse = 0;
    if (const jObject* c = Caster(e)) {
      const bool own = e.serverId == MyCharacterId;
      // The 40 units follow the effect's own direction, not the caster's, and apply only to the
      // local player's effect; for another player 2628 stands right on the caster.
      if (k == 2628 && own)
        e.SetPos(c->GetX() + 40.0 * e.GetDirection(), c->GetY());
      else
        e.SetPos(c->GetX(), c->GetY());
      if (k == 1895 || k == 1909) e.SetDirection(c->GetDirection());
    }
    if (last) e.inUse = 0;
    return true;
  }
  if (k == 1872 || k == 1876) {
    // The own test of these two is the id alone.
    const jObject* c = e.serverId == MyCharacterId
                           ? static_cast<const jObject*>(g_pMyStage->LocalPlayer)
                           : GetEffectOwnerPlayer(&e);
    if (k == 1872) {
      PlayLooped(e);
      if (c != nullptr) {
        e.SetPos(c->GetX() + 50.0 * c->GetDirection(), c->GetY() - 30.0);
        e.SetDirection(c->GetDirection());
      }
    } else {
      // 1876 keeps its own x and takes only the height from the caster, unlike 1872, which is
      // placed 50 units in front and turned with it.
      if (c != nullptr) e.SetPos(e.GetX(), c->GetY());
      PlayLooped(e);
    }
    if (last) e.inUse = 0;
    return true;
  }
  if (IsOneOf(k, {1873, 1874, 1881, 1883, 1886, 2666, 2667, 2668})) {
    PlayLooped(e);
    if (last) e.inUse = 0;
    return true;
  }
  return false;
}

// With ownInUse false, a local player that is out of use is accepted too. The own id returns
// before the pool is searched, and a target that is not found leaves the effect where it was.
void FollowTargetPlayer(jObject_Effect& e, double dy, bool ownInUse) {
  if (e.targetId == MyCharacterId) {
    const jObject_MyPlayer* own = ownInUse ? LocalInUse() : g_pMyStage->LocalPlayer;
    if (own != nullptr) e.SetPos(own->GetX(), own->GetY() + dy);
    return;
  }
  ForPlayers(e.targetId, [&](const jObject_Player& p) { e.SetPos(p.GetX(), p.GetY() + dy); });
}

void Update2595(jObject_Effect& e) {
  PlayLooped(e);
  if (const jObject_MyPlayer* own = LocalInUse()) e.SetDirection(own->GetDirection());
  if (e.IsLastFrame()) e.SetAction(1);
  // The countdown lives in the skills state, not in the effect, so all effects of this kind draw
  // on one value. From 600 it loses 20 per update: after 25 updates in motion 1 it reaches 100 and
  // asks for action 2, and 5 more in motion 2 bring it to 0.
  int32_t& held = GetSkillsState().HeldEffectTimerA;
  if (e.GetMotion() == 1) {
    held -= 20;
    if (held <= 100) e.SetAction(2);
  } else if (e.GetMotion() == 2) {
    held -= 20;
    // The end also waits for delay 1, so the value can drop below 0 first. It is put back to 600
    // here because the next effect of this kind starts from whatever is left in it.
    if (held <= 0 && e.GetDelay() == 1) {
      e.inUse = 0;
      held = 600;
    }
  }
  const int32_t id = e.targetId;
  switch (e.targetKind) {
    case 1:
      FollowTargetPlayer(e, -20.0, true);
      return;
    case 2:
      ForMonsters(id, [&](const jObject_Monster& m) { e.SetPos(m.GetX(), m.GetY() - 40.0); });
      return;
    // Kind 4 does not tell players from monsters, so the id is looked up in all three places. The
    // monsters come last, so a monster with the same id as a player decides the position.
    case 4:
      if (id == MyCharacterId) {
        if (const jObject_MyPlayer* own = LocalInUse()) e.SetPos(own->GetX(), own->GetY() - 20.0);
      }
      ForPlayers(id, [&](const jObject_Player& p) { e.SetPos(p.GetX(), p.GetY() - 20.0); });
      ForMonsters(id, [&](const jObject_Monster& m) { e.SetPos(m.GetX(), m.GetY() - 40.0); });
      return;
    default:
      return;
  }
}

void UpdateCasterState(jObject_Effect& e) {
  // The caster is changed on the first frame only; later updates leave its timer and alpha alone,
  // so other code can change them while the effect plays.
  if (e.IsFirstFrame()) {
    if (e.serverId == MyCharacterId) {
      if (jObject_MyPlayer* own = LocalInUse()) {
        own->SetTimer(28);
        own->m_alpha = 0.0f;
      }
    } else {
      ForPlayers(e.serverId, [](jObject_Player& p) {
        p.SetTimer(28);
        p.m_alpha = 0.0f;
      });
    }
  }
  if (e.IsLastFrame()) e.inUse = 0;
}

bool UpdateShortLived(jObject_Effect& e) {
  const int32_t k = e.typeId;
  const bool last = e.IsLastFrame();
  if (k == 1543 || k == 1808) {
    if (last) Fade(e, -8.0f);
  } else if (IsOneOf(k, {1544, 1772, 1774, 1809})) {
    if (last) Fade(e, -20.0f);
  } else if (k >= 1901 && k <= 1903) {
    // Set again on every update, so any other change to the alpha lasts until the next update at
    // most.
    e.alpha = 230.0f;
    if (last) e.inUse = 0;
  } else if (k == 1894) {
    // The hit count is reloaded on every update, so it does not run down from one update to the
    // next. Without the record it keeps its old value.
    if (const SkillEntry* record = GetSkillTable().Find(61303))
      F::HitsLeft(e) = static_cast<int8_t>(SkillTargetCount(*record));
    if (last) e.inUse = 0;
  } else if (k == 1897) {
    PlayLooped(e);
    if (last) e.inUse = 0;
  } else if (k == 1965) {
    if (e.IsLoop() != 0) e.SetLoop(0);
    // Unlike the other fades here, this one has a positive step and does not wait for the last
    // frame.
    if (e.GetDelay() >= 0) Fade(e, 10.0f);
    if (last) e.inUse = 0;
  } else if (k >= 2620 && k <= 2622) {
    PlayLooped(e);
    if (last) {
      Fade(e, -20.0f);
      e.inUse = 0;
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool AttachedShortLivedEffects::Handles(int32_t k) {
  return IsOneOf(k, {1486, 1487, 1488, 1489, 2568, 2569, 2570, 2571, 2578, 2579, 2580, 2581, 2582,
                     2584, 2586, 2587, 2576, 2577, 1498, 1499, 1538, 1542, 1532, 1918, 1958, 2628,
                     1872, 1895, 1909, 2684, 2686, 1876, 1873, 1874, 1881, 1883, 1886, 2666, 2667,
                     2668, 2588, 2589, 2591, 2592, 2593, 2594, 2595, 2590, 2598, 1543, 1808, 1544,
                     1772, 1774, 1809, 1901, 1902, 1903, 1894, 1897, 1965, 2620, 2621, 2622});
}

void AttachedShortLivedEffects::Update(jObject_Effect& e) {
  // The helpers use both globals without testing them again, so this check has to stay in front of
  // them.
  if (g_pMyStage == nullptr || g_pProject == nullptr) return;
  const int32_t k = e.typeId;
  // No kind is matched by two of these helpers, so at most one of them moves or ends the effect.
  if (UpdatePosed(e) || UpdateCasterFollower(e) || UpdateShortLived(e)) return;
  switch (k) {
    case 1918:
      Update1918(e);
      return;
    case 1958:
      Update1958(e);
      return;
    case 2595:
      Update2595(e);
      return;
    case 2590:
    case 2598:
      UpdateCasterState(e);
      return;
    default:
      // 2588 to 2594: on the player the target id names.
      FollowTargetPlayer(e, 0.0, true);
      if (e.IsLastFrame()) e.inUse = 0;
      return;
  }
}

}  // namespace vaelmoor
