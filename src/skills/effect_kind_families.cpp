/*
 * Finds the code for an effect kind by asking a fixed table of families, one after another,
 * whether they handle it. Each family class supplies two static functions, Handles and Update,
 * whose addresses are stored beside a readable name. The effect updater calls Find once per update
 * and then runs the returned entry's update function. The table is built at compile time and never
 * changes, so pointers and spans into it stay valid for the whole run.
 */
#include "skills/effect_kind_families.h"

#include <array>

#include "skills/attached_short_lived_effects.h"
#include "skills/caster_anchored_sequences.h"
#include "skills/caster_followers.h"
#include "skills/chained_skill_effects.h"
#include "skills/firecrackers.h"
#include "skills/follow_up_spawners.h"
#include "skills/frame_event_launchers.h"
#include "skills/guided_missiles.h"
#include "skills/lobbed_projectiles.h"
#include "skills/monster_bound_effects.h"
#include "skills/monster_projectiles.h"
#include "skills/moving_skill_effects.h"
#include "skills/owner_anchored_skill_effects.h"
#include "skills/owner_anchored_spawners.h"
#include "skills/owner_bound_effects.h"
#include "skills/play_once_effects.h"
#include "skills/projectile_flight.h"
#include "skills/range_budget_fliers.h"
#include "skills/ranged_projectiles.h"
#include "skills/renewing_aura_effects.h"
#include "skills/self_moving_monster_effects.h"
#include "skills/skill_launchers.h"
#include "skills/skill_stage_chains.h"
#include "skills/skill_steered_projectiles.h"
#include "skills/summon_bound_effects.h"
#include "skills/target_anchored_sequences.h"
#include "skills/targeted_follow_ups.h"
#include "skills/timed_skill_effects.h"
#include "skills/volley_launchers.h"

namespace vaelmoor {
namespace {

// Family must offer static Handles(int32_t) and Update(jObject_Effect&) with the exact signatures
// of the struct's pointers, otherwise the entry does not compile. The name is kept as a bare
// pointer, so it has to be a string literal or something else that lives as long as the table.
template <class Family>
constexpr EffectKindFamily Entry(const char* name) {
  return {name, &Family::Handles, &Family::Update};
}

// A new family takes effect by getting a line here; the array size is deduced from the list.
// Should two families accept the same kind, the earlier line wins and the later one never sees
// that kind, so check a new Handles range against the existing ones.
constexpr std::array kFamilies{
    Entry<MonsterBoundEffects>("monster-bound"),
    Entry<OwnerBoundEffects>("owner-bound"),
    Entry<ProjectileFlight>("projectile flight"),
    Entry<PlayOnceEffects>("play-once"),
    Entry<OwnerAnchoredSpawners>("owner-anchored spawners"),
    Entry<SkillSteeredProjectiles>("skill-steered projectiles"),
    Entry<SummonBoundEffects>("summon-bound"),
    Entry<SelfMovingMonsterEffects>("self-moving monster effects"),
    Entry<MonsterProjectiles>("monster projectiles"),
    Entry<FrameEventLaunchers>("frame-event launchers"),
    Entry<LobbedProjectiles>("lobbed and flat projectiles"),
    Entry<GuidedMissiles>("guided and straight missiles"),
    Entry<SkillLaunchers>("launchers and caster-pinned casts"),
    Entry<Firecrackers>("firecrackers"),
    Entry<SkillStageChains>("skill stage chains"),
    Entry<RangedProjectiles>("ranged projectiles"),
    Entry<FollowUpSpawners>("follow-up spawners"),
    Entry<TargetedFollowUps>("targeted follow-up spawns"),
    Entry<OwnerAnchoredSkillEffects>("owner-anchored skill effects"),
    Entry<RenewingAuraEffects>("renewing auras"),
    Entry<ChainedSkillEffects>("chained skill effects"),
    Entry<VolleyLaunchers>("volley launchers"),
    Entry<MovingSkillEffects>("moving skill effects"),
    Entry<TimedSkillEffects>("timed skill effects"),
    Entry<CasterAnchoredSequences>("caster-anchored sequences"),
    Entry<TargetAnchoredSequences>("target-anchored sequences"),
    Entry<RangeBudgetFliers>("range-budget fliers"),
    Entry<CasterFollowers>("caster followers and launchers"),
    Entry<AttachedShortLivedEffects>("attached and short-lived effects"),
};

}  // namespace

const EffectKindFamily* EffectKindFamilies::Find(int32_t kind) {
  // Bound by reference on purpose: the returned address must point into the table, not at a loop
  // copy that dies with the iteration.
  for (const EffectKindFamily& family : kFamilies)
    if (family.handles(kind)) return &family;
  // An ordinary result, not an error; the updater then goes straight on to the hit pass.
  return nullptr;
}

std::span<const EffectKindFamily> EffectKindFamilies::All() {
  return kFamilies;
}

}  // namespace vaelmoor
