/*
 * Launches follow-up effects from six effect kinds and gives each child its target, skill link,
 * place and hit data. Kinds 2665, 2670 and 1884 play their animation and launch at an exact frame
 * and delay, while 2680 and the relays 2596 and 2597 wait for the last frame. Launches other than
 * 1884's go through a SkillCaster, whose pending kind has to be set before the launch; the child
 * may come back null and is filled in only afterwards. The relays also share RelayTargetId and
 * RelayTargetId2, which UpdateRelay reads and then clears to -1.
 */
#include "skills/targeted_follow_ups.h"

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/skill_caster.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/job_line_steps.h"
#include "skills/skill_stage_chains.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Pending = SkillStageChains::Pending;

// The level byte is read as signed, so a stored 255 counts as -1.
int32_t Level(const jObject_Effect& e) {
  return static_cast<int8_t>(e.skillFlag);
}

bool At(const jObject_Effect& e, int32_t frame, int32_t ticks) {
  return e.GetFrame() == frame && e.GetDelay() == ticks;
}

jObject_MyPlayer* LocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// A local player that exists but is not in use does not count as the own character; FindCaster
// then goes on to the pool search.
bool OwnCharacter(const jObject_Effect& e) {
  const jObject_MyPlayer* own = LocalPlayer();
  return e.serverId == MyCharacterId && own != nullptr && own->inUse != 0;
}

// The caster by the owner test: the local player for the own character, else the pool player
// with the owner's id (none when there is no such player).
SkillCaster FindCaster(const jObject_Effect& e) {
  if (OwnCharacter(e)) return SkillCaster(LocalPlayer());
  if (jObject_Player* owner = GetEffectOwnerPlayer(&e)) return SkillCaster(owner);
  return {};
}

void EndAtLastFrame(jObject_Effect& e) {
  if (e.IsLastFrame()) e.inUse = 0;
}

// The pending kind and action a follow-up is launched with; another player's cast also hands
// the kind to this effect's chain kind, which its launch names.
void SetPending(jObject_Effect& e, SkillCaster& caster, int16_t kind) {
  // The action carries the effect's own skill id and level, so the launch belongs to the same
  // cast. Both have to be in place before LaunchFromHere.
  caster.SetPendingEffectKind(kind);
  if (!caster.IsLocal()) e.SetChainKind(static_cast<uint16_t>(kind));
  caster.SetPendingAction(e.skillId, static_cast<int8_t>(e.skillFlag));
}

// Launches the pending kind at the target from this effect's place: the local player's pending
// kind, or for another player the chain kind given.
jObject_Effect* LaunchFromHere(const jObject_Effect& e, SkillCaster& caster, uint8_t kind,
                               int16_t id) {
  const int32_t x = TruncToInt(e.GetX());
  const int32_t y = TruncToInt(e.GetY());
  if (caster.IsLocal()) return caster.LaunchTargetedEffect(kind, id, x, y, 0);
  return caster.LaunchTargetedEffect(kind, id, x, y, 1, e.skillId, e.fxShortC);
}

// ---- 2665: the hand-on of skill 33504 ----

void Update2665(jObject_Effect& e) {
  // The animation advances first, so the frame test below sees the state of this tick.
  PlayLooped(e);
  if (At(e, 3, 2)) {
    SkillCaster caster = FindCaster(e);
    const SkillEntry* record = GetSkillTable().Find(33504);
    if (caster) {
      SetPending(e, caster, 1875);
      // The step is set before the launch and read back below for the child's counter.
      if (record != nullptr)
        caster.SetActionStep(EffectChildSpawns::Truncated(SkillValue(*record, 2, Level(e))));
      uint8_t kind = 0;
      int16_t id = -1;
      EffectChildSpawns::SplitTargetId(e.targetId, &kind, &id);
      if (jObject_Effect* child = LaunchFromHere(e, caster, kind, id)) {
        child->SetDirection(caster.Object()->GetDirection());
        // Only the low byte of the step counts: a step of 6 gives a counter of 300.
        F::Counter(*child) = caster.ActionStepLowByte() * 50;
        // Replaces the launch place, which was cut to whole coordinates: from x 400 facing -1 the
        // child starts at 300.
        child->SetPos(e.GetX() + 100.0 * e.GetDirection(), e.GetY());
        child->targetKind = e.targetKind;
        child->SetTargetId(e.targetId);
        child->SetLink(e.skillId, e.skillFlag);
        F::HitKind(*child) = F::HitKind(e);
        if (record != nullptr) {
          F::HitsLeft(*child) = static_cast<int8_t>(SkillTargetCount(*record));
          child->moveSpeed = SkillValue(*record, 3, Level(e));
        }
      }
    }
  }
  EndAtLastFrame(e);
}

// ---- 2670 and 1884: the two stages after 53502 ----

void SetUpStage(const jObject_Effect& e, jObject_Effect& child, double dx, double dy) {
  // The record follows the effect's own skill id, unlike 2665, which reads a fixed one. Only dx is
  // turned by the direction: offsets 250 and -80 from (400, 300) facing -1 give (150, 220).
  const SkillEntry* record = GetSkillTable().Find(e.skillId);
  child.SetDirection(e.GetDirection());
  if (record != nullptr) child.moveSpeed = SkillValue(*record, 3, Level(e));
  child.SetPos(e.GetX() + dx * e.GetDirection(), e.GetY() + dy);
  child.targetKind = e.targetKind;
  child.SetTargetId(e.targetId);
  child.SetLink(e.skillId, e.skillFlag);
  // Place, target and link are already set, so a child without a record still belongs to its
  // skill; only the record's numbers are left out.
  if (record == nullptr) return;
  F::HitsLeft(child) = static_cast<int8_t>(SkillTargetCount(*record));
  F::HitKind(child) = SkillHitKind(*record);
  child.fxFloatA = SkillValue(*record, 4, Level(e));
  // The value is multiplied before it is cut to a whole number, so 2.5 gives 125 and not 100.
  F::Counter(child) = EffectChildSpawns::Truncated(SkillValue(*record, 2, Level(e)) * 50.0f);
}

void Update2670(jObject_Effect& e) {
  PlayLooped(e);
  if (At(e, 2, 2)) {
    SkillCaster caster = FindCaster(e);
    if (caster) {
      SetPending(e, caster, 1884);
      // The launch names no target of its own; SetUpStage then copies the effect's target onto the
      // child.
      if (jObject_Effect* child = LaunchFromHere(e, caster, 0, -1))
        SetUpStage(e, *child, -10.0, 0.0);
    }
  }
  EndAtLastFrame(e);
}

void Update1884(jObject_Effect& e) {
  PlayLooped(e);
  if (At(e, 7, 2)) {
    // For another player's cast the chain kind has to be on the effect before the chain step runs;
    // for the own character it is left alone.
    if (!OwnCharacter(e) && GetEffectOwnerPlayer(&e) != nullptr) e.SetChainKind(1885);
    if (jObject_Effect* child = SkillStageChains::EffectChainStep(e, 1885, Pending::kKindAndSkill))
      SetUpStage(e, *child, 250.0, -80.0);
  }
  EndAtLastFrame(e);
}

// ---- 2680: the shot at the caster's first target ----

void Update2680(jObject_Effect& e) {
  if (!e.IsLastFrame()) return;
  // The effect ends here whether or not a caster or a child is found below.
  e.inUse = 0;
  SkillCaster caster = FindCaster(e);
  if (!caster) return;
  caster.SetPendingEffectKind(1932);
  caster.SetPendingAction(e.skillId, static_cast<int8_t>(e.skillFlag));
  uint8_t kind = 0;
  int16_t id = -1;
  // The target comes from the caster's own list, not from this effect's target fields.
  caster.FirstTarget(&kind, &id);
  const jObject* body = caster.Object();
  const int8_t facing = body->GetDirection();
  jObject_Effect* child = caster.LaunchTargetedEffect(
      kind, id, TruncToInt(body->GetX()) + 50 * facing, TruncToInt(body->GetY()), 0, 0, 0, 0);
  if (child == nullptr) return;
  if (g_pProject != nullptr)
    g_pProject->StepEffectHoming(static_cast<float>(body->GetX()),
                                 static_cast<float>(body->GetY() + 50.0), 100.0f, 35.0f, facing,
                                 child, 500.0f);
  // The hit data comes from the record of 53103 whatever skill the effect carries, while the link
  // below keeps the effect's own skill id and level.
  if (const SkillEntry* record = GetSkillTable().Find(53103)) {
    F::HitKind(*child) = SkillHitKind(*record);
    child->fxFloatA = SkillValue(*record, 3, Level(e));
    F::HitsLeft(*child) = static_cast<int8_t>(SkillTargetCount(*record));
  }
  child->SetLink(e.skillId, e.skillFlag);
  // Set after the homing step, so the effect's facing is the one that stands.
  child->SetDirection(e.GetDirection());
}

// ---- 2596 and 2597: the relays ----

void FollowTarget(jObject_Effect& e) {
  // Even for kind 2 the id is looked up among players: the relay sits on a player, and the monster
  // it will pass to is held in the relay global.
  if (e.targetKind != 0 && e.targetKind != 1 && e.targetKind != 2 && e.targetKind != 4) return;
  const jObject* target = nullptr;
  if (e.targetId == MyCharacterId) {
    target = LocalPlayer();
  } else if (g_pProject != nullptr) {
    for (const jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.serverId == e.targetId) target = &p;
  }
  if (target == nullptr) return;
  e.SetPos(target->GetX(), target->GetY());
  e.SetDirection(target->GetDirection());
}

// One relay launch of `kind` from `caster`, passed on to `newTarget`.
void Relay(const jObject_Effect& e, SkillCaster caster, int16_t kind, int32_t newTarget) {
  if (!caster) return;
  caster.SetPendingEffectKind(kind);
  // The launch is made at the relay's current target; the child is then turned to newTarget and
  // moved to the caster's body.
  jObject_Effect* child = caster.LaunchTargetedEffect(e.targetKind, e.targetId,
                                                      TruncToInt(e.GetX()), TruncToInt(e.GetY()));
  if (child == nullptr) return;
  const jObject* body = caster.Object();
  child->SetLink(e.skillId, e.skillFlag);
  child->SetTargetId(static_cast<int16_t>(newTarget));
  F::HitsLeft(*child) = e.fxState;
  child->SetPos(body->GetX(), body->GetY());
  child->moveSpeed = 25.0f;
  child->SetDirection(body->GetDirection());
}

// Every in-use player of the pool with `serverId`, in slot order.
template <class Visit>
void ForPlayers(int32_t serverId, Visit visit) {
  if (g_pProject == nullptr) return;
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.serverId == serverId) visit(p);
}

template <class Visit>
void ForMonsters(int32_t serverId, Visit visit) {
  if (g_pProject == nullptr) return;
  for (jObject_Monster& m : g_pProject->monsters)
    if (m.inUse != 0 && m.serverId == serverId) visit(m);
}

// Here target is the player the relay sits on and g is where it goes next. Kinds 1 and 2 on the
// own character need an in-use player or monster with id g, else nothing is launched; kinds 0 and
// 4 launch without looking for one. With the own character as target, kind 1 and g 12, one relay
// goes from the local player to 12 for each in-use player 12.
void PassRelayOn(const jObject_Effect& e, int16_t kind, int32_t g) {
  const SkillCaster own(LocalPlayer());
  const int32_t target = e.targetId;
  const bool on_own = target == MyCharacterId;
  const auto from_player = [&](int32_t newTarget) {
    ForPlayers(target, [&](jObject_Player& p) { Relay(e, SkillCaster(&p), kind, newTarget); });
  };
  switch (e.targetKind) {
    case 1:
      if (on_own)
        ForPlayers(g, [&](jObject_Player&) { Relay(e, own, kind, g); });
      else
        from_player(target);
      return;
    case 2:
      if (on_own) {
        ForMonsters(g, [&](jObject_Monster&) { Relay(e, own, kind, g); });
      } else {
        // Both ends must be found: the player the relay leaves from and the monster it goes to.
        ForPlayers(target, [&](jObject_Player& p) {
          ForMonsters(g, [&](jObject_Monster&) { Relay(e, SkillCaster(&p), kind, g); });
        });
      }
      return;
    case 4:
      if (on_own)
        Relay(e, own, kind, e.typeId == 2596 ? target : g);
      else
        from_player(target);
      return;
    case 0:
      if (on_own)
        Relay(e, own, kind, g);
      else
        from_player(target);
      return;
    default:
      return;
  }
}

void UpdateRelay(jObject_Effect& e) {
  // Following comes first, so the launch on the last frame starts from the target's present place.
  FollowTarget(e);
  if (!e.IsLastFrame()) return;
  const bool first = e.typeId == 2596;
  // Held by reference so that the -1 below reaches the global. That reset has to come after
  // PassRelayOn, which still needs the id, and each of the two kinds clears only its own global.
  int32_t& g = first ? RelayTargetId : RelayTargetId2;
  PassRelayOn(e, first ? 1722 : 1723, g);
  e.inUse = 0;
  g = -1;
}

}  // namespace

// This list and the switch in Update have to be kept equal; a kind named only here would be
// accepted and then do nothing.
bool TargetedFollowUps::Handles(int32_t kind) {
  switch (kind) {
    case 1884:
    case 2596:
    case 2597:
    case 2665:
    case 2670:
    case 2680:
      return true;
    default:
      return false;
  }
}

void TargetedFollowUps::Update(jObject_Effect& e) {
  if (g_pMyStage == nullptr) return;
  switch (e.typeId) {
    case 2665:
      Update2665(e);
      return;
    case 2670:
      Update2670(e);
      return;
    case 1884:
      Update1884(e);
      return;
    case 2680:
      Update2680(e);
      return;
    case 2596:
    case 2597:
      UpdateRelay(e);
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
