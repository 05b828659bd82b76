/*
 * Resolves what one projectile strikes in one frame. Run picks the victims by target kind: 0 tests
 * players and monsters, 1 only players, 2 only monsters. A strike spends a hit through UseHit,
 * which clears `active` once the effect is done. The player, the pet and monsters with a negative
 * id get the result stored on them; a monster with any other id is only reported to the field
 * server, and only for the local player's own projectiles. Struck monsters are noted in the
 * effect's idListB, so later frames move on to others.
 */
#include "skills/projectile_pass.h"

#include <algorithm>

#include "field/field_server.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "skills/effect_hit_fields.h"
#include "skills/hit_damage.h"
#include "skills/hit_messages.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// Measured to the monster's position as a cheap cut before the overlap test; at 400 or more it is
// skipped even if the shapes touch.
constexpr double kMonsterReach = 400.0;
constexpr double kPlayerShare = 0.12;

bool OwnerFlagged(const jObject_Effect& effect) {
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    // The first slot with the owner's id decides. An owner not in the pool counts as unflagged, so
    // neither player nor pet is struck.
    if (p != nullptr && p->serverId == effect.serverId) return p->m_pvpFlag != 0;
  }
  return false;
}

// A hit uses one of the effect's hits; it stops with the last or on its single target.
void UseHit(jObject_Effect& effect, int32_t victimId) {
  int8_t& hits = F::HitsLeft(effect);
  // The count stops at 0. With 2 hits left the effect stays active at 1; the next strike makes it
  // 0 and clears `active`.
  if (hits > 0) --hits;
  if (hits < 1 || (victimId == effect.targetId && effect.targetKind != 0)) effect.active = 0;
}

void StrikeLocalPlayer(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info) {
  // Spent before the roll, so guarded and evaded strikes cost a hit as well.
  UseHit(effect, MyCharacterId);
  const int32_t power = F::Power(effect);
  const int32_t d = info.GetValueForMonsters();
  const int32_t r = HitDamage::Roll100();
  // A guard holds only against an effect the player faces; otherwise the unguarded path runs and
  // drops the guard at its end.
  if (own.m_guardState == 1 && HitDamage::FacesEffect(own, effect)) {
    if (info.Combat().evasion >= r) {
      own.m_guardedDamage = 0;
    } else {
      int32_t base = HitDamage::Base(power, d, info.Character().level, effect.casterLevel, false);
      base = static_cast<int32_t>(info.GetActiveSkillRate(0) * base);
      base = static_cast<int32_t>(HitDamage::Spread(base) * kPlayerShare);
      // The share is cut to a whole number and then raised to at least 1: 205 gives 24.6 and so
      // 24, while 5 gives 0.6 and so 1.
      own.m_guardedDamage = std::max(base, 1);
    }
    own.m_guardState = 2;
    return;
  }
  if (info.Combat().evasion >= r) {
    // -1 marks an evasion, apart from real damage, which is 1 or more.
    own.SetLockState(-1);
  } else {
    int32_t base = HitDamage::Base(power, d, info.Character().level, effect.casterLevel, true);
    base = static_cast<int32_t>(base * info.GetActiveSkillRate(1));
    base = HitDamage::Spread(base);
    // Even a miss costs the struck player at least 1.
    own.SetLockState(std::max(static_cast<int32_t>(base * kPlayerShare), 1));
  }
  own.m_guardState = 0;
  own.m_guardStateNext = 0;
  HitDamage::TurnTowards(own, effect);
}

void StrikePlayers(jObject_Effect& effect) {
  jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  if (own == nullptr || g_pMyInfoState == nullptr) return;
  // Leaves before the pet test too, so the pet is spared under the same conditions.
  if (effect.serverId == MyCharacterId || !OwnerFlagged(effect)) return;
  if (own->inUse != 0 && own->m_dead == 0 && own->m_noHit == 0 &&
      TestObjectsOverlap(g_pProject, &effect, own))
    StrikeLocalPlayer(effect, *own, *g_pMyInfoState);
  jObject_PET* pet = g_pProject->GetPet(0);
  if (pet != nullptr && pet->active != 0 && pet->inUse != 0 &&
      TestObjectsOverlap(g_pProject, &effect, pet) && pet->CanAct()) {
    UseHit(effect, pet->serverId);
    // The pet takes a fifth of the roll, at least 1 (a miss too); an evasion takes nothing.
    const int32_t damage = HitDamage::PetDamage(F::Power(effect), effect.casterLevel, *pet);
    // The evasion mark has to be tested before the division. A roll of 23 costs 4, a roll of 3
    // costs 1.
    pet->SetPendingDamage(damage == HitDamage::kPetEvaded ? -1 : std::max(damage / 5, 1));
    HitDamage::TurnTowards(*pet, effect);
  }
}

bool InHitList(const jObject_Effect& effect, int32_t id) {
  // -1 marks a free entry in the list, so searching for it would match an unused slot.
  if (id == -1) return false;
  const auto& list = effect.idListB;
  return std::find(list.begin(), list.end(), static_cast<int16_t>(id)) != list.end();
}

void HitOneMonster(jObject_Effect& effect, double startX) {
  // Slot order, not distance, picks the monster when several overlap the effect.
  for (int32_t slot = 0; slot < kMonsterSlots; ++slot) {
    jObject_Monster* m = g_pProject->GetMonster(slot);
    if (m == nullptr || m->inUse == 0 || m->active == 0 || m->untouchable != 0) continue;
    if (m->attackKind == 4 || m->attackKind == 5 || InHitList(effect, m->serverId)) continue;
    if (!(m->DistanceTo(effect.GetX(), effect.GetY()) < kMonsterReach)) continue;
    if (!TestObjectsOverlap(g_pProject, &effect, m) || m->hitLock != 0) continue;
    UseHit(effect, m->serverId);
    for (int16_t& entry : effect.idListB) {
      if (entry == -1) {
        entry = static_cast<int16_t>(m->serverId);
        break;
      }
    }
    if (m->serverId < 0) {
      m->pendingDamage = F::Power(effect);
      m->attackerId = effect.serverId;
      HitDamage::TurnTowards(*m, effect);
    } else if (effect.serverId == MyCharacterId) {
      m->attackerId = effect.serverId;
      m->lastHitSource = 3;
      HitReportSource source;
      source.startX = startX;
      source.monsterKey = m->monsterKey;
      source.castSerial = effect.GetReportValue();
      source.projectilePass = true;
      if (const jObject_MyPlayer* own = g_pMyStage->LocalPlayer) {
        source.playerWordA = own->m_reportWords[0];
        source.playerWordB = own->m_reportWords[1];
      }
      // HitReport is given the monster itself, so the attacker fields above are set first.
      FieldMsg69 report = HitMessages::HitReport(effect, *m, source);
      GetFieldServer().SendFixed52(report.data());
      GetSkillEffectSpawnPort().SpawnHitEffect(-1, 2102, static_cast<int32_t>(m->GetX()),
                                               static_cast<int32_t>(m->GetY() - 30.0), 1, m->layer,
                                               0, 1);
    }
    return;  // one monster a frame
  }
}

}  // namespace

void ProjectilePass::Run(jObject_Effect& effect, double startX) {
  // The strike functions use both pointers without testing them again.
  if (g_pMyStage == nullptr || g_pProject == nullptr) return;
  const uint8_t target = effect.targetKind;
  if (GetSkillsState().PvpExposed != 0 && (target == 0 || target == 1)) StrikePlayers(effect);
  if (target == 0 || target == 2) HitOneMonster(effect, startX);
}

}  // namespace vaelmoor
