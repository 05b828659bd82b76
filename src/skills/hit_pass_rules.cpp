/*
 * Applies special cases of the hit pass that depend on an effect's kind or on floating particles,
 * changing the objects they touch in place. Work that needs the scene is skipped while there is no
 * project. RunGrab alone answers its caller: false ends the whole update, true lets it go on.
 * Random draws come from the shared CrtRand stream, so the number and order of draws here affect
 * what later callers get.
 */
#include "skills/hit_pass_rules.h"

#include <algorithm>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_contact_port.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/hit_damage.h"
#include "stage/my_stage.h"
#include "world/map_view.h"
#include "world/object_hit_tests.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

bool Locked(const std::array<uint8_t, 3>& locks) {
  return std::any_of(locks.begin(), locks.end(), [](uint8_t b) { return b > 0; });
}

// Shared by both halves of RunGrab, so a catch of another player and one of the local player leave
// the effect in the same stopped state.
void Grab(jObject_Effect& effect) {
  F::Counter(effect) = 0;
  effect.SetAction(1);
  effect.moveSpeed = 0.0f;
}

}  // namespace

void HitPassRules::PopParticles(jObject_Effect& effect) {
  jMapView* view = g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
  if (SceneParticles == nullptr || view == nullptr) return;
  // The manager looks only in the three particle layers; another layer byte pops nothing.
  const Point at = SceneParticles->CatchParticle(view->GetViewRect(), 1003, &effect);
  // A negative coordinate means that nothing was caught.
  if (at.x < 0 || at.y < 0) return;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t frame = CrtRand() % 3;
    // The draws scatter each piece from 5 pixels before to 4 past the caught point on both axes.
    const auto x = static_cast<float>(at.x + (CrtRand() % 10) - 5.0);
    const auto y = static_cast<float>(at.y + (CrtRand() % 10) - 5.0);
    // The halving is in integers: a draw of 13 gives 3 / 2 = 1. Speeds run from -5 to 4, and draws
    // of 9, 10 and 11 all give 0.
    const auto vx = static_cast<float>((CrtRand() % 20 - 10) / 2);
    const auto vy = static_cast<float>((CrtRand() % 20 - 10) / 2);
    GetParticleEmitPort().Emit(1022, LoadEffectSprite(114), GetEffectSprite(114), frame, x, y, 1,
                               0.1f, 0, 1, 0, vx, vy, 2.0f, 1.0f, 1, 0);
  }
}

void HitPassRules::CancelEffects(jObject_Effect& effect) {
  if (effect.typeId != 8007 || effect.serverId != MyCharacterId || g_pProject == nullptr) return;
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  bool owner = false;
  // Without a local player object the owner is looked up by id in the player list; either way the
  // owner must be in use with the pet out.
  if (own == nullptr) {
    for (int32_t i = 0; i < g_pProject->players.Made() && !owner; ++i) {
      const jObject_Player* p = g_pProject->GetPlayer(i);
      owner = p != nullptr && p->inUse != 0 && p->m_petOut != 0 && p->serverId == effect.serverId;
    }
  } else {
    owner = own->inUse != 0 && own->m_petOut != 0;
  }
  if (!owner) return;
  for (int32_t i = 0; i < kWorldEffectSlots; ++i) {
    jObject_Effect* other = GetWorldEffect(i);
    if (other == nullptr || other == &effect || other->inUse == 0 ||
        other->serverId == effect.serverId)
      continue;
    if (!TestObjectsOverlap(g_pProject, &effect, other)) continue;
    // The number appears 90 pixels ahead of the effect: at x 400 with direction 1 it shows at 490.
    GetMonsterContactPort().SpawnDamageNumber(
        3, -1, static_cast<int32_t>(effect.GetX() + effect.GetDirection() * 90.0),
        static_cast<int32_t>(effect.GetY()), effect.layer, 0.0f, -10.0f, 0);
    // One cancel uses the effect up, so the scan returns and further overlapping effects are left
    // alone.
    other->inUse = 0;
    effect.active = 0;
    return;
  }
}

void HitPassRules::StopOnFlaggedPlayers(jObject_Effect& effect) {
  const int32_t kind = effect.typeId;
  if ((kind != 1428 && kind != 1454 && kind != 1822) || g_pProject == nullptr) return;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || p->inUse == 0 || p->m_pvpFlag == 0) continue;
    // The -1 test comes first so that two players without a party do not count as party mates.
    if (p->m_partyId != -1 && p->m_partyId == F::PartyId(effect)) continue;
    if (p->serverId == effect.serverId) continue;
    if (TestObjectsOverlap(g_pProject, &effect, p)) F::Counter(effect) = 0;
  }
}

namespace {

// The pet is in use, has an owner object and shields it.
bool Shields(const jObject_PET* pet) {
  return pet != nullptr && pet->inUse != 0 && pet->owner != nullptr && pet->IsShielding();
}

}  // namespace

bool HitPassRules::RunGrab(jObject_Effect& effect) {
  if (g_pProject == nullptr || g_pMyStage == nullptr) return true;
  if (effect.motion == 0) {
    for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
      const jObject_Player* p = g_pProject->GetPlayer(i);
      if (p == nullptr || p->inUse == 0 || Locked(p->m_actionLocks) ||
          p->serverId == effect.serverId || !TestObjectsOverlap(g_pProject, &effect, p))
        continue;
      // The first unlocked player touched ends the scan, even when a shielding pet or a mode code
      // above 1 prevents the grab; later players are not tried.
      if (!Shields(g_pProject->FindPetByOwnerId(p->serverId, 0)) && p->m_modeCode <= 1)
        Grab(effect);
      break;
    }
  }
  jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  // Motion is read again because the scan above may have started action 1. The local player's own
  // effect never grabs its caster.
  if (effect.motion != 0 || own == nullptr || effect.serverId == MyCharacterId) return true;
  // This comes before the overlap test, so a locked local player ends the update even when the
  // effect is not touching them.
  if (Locked(own->m_actionLocks)) return false;
  if (!TestObjectsOverlap(g_pProject, &effect, own) || Shields(g_pProject->GetPet(0)) ||
      own->GetModeCode() > 1)
    return true;
  Grab(effect);
  own->SetLockState(1);
  own->m_guardState = 0;
  own->m_guardStateNext = 0;
  HitDamage::TurnTowards(*own, effect);
  // Draws 0 to 9 out of 100 give a one in ten chance, and the draw is made only after a grab.
  if (CrtRand() % 100 < 10) own->SetStanceByte(5);
  return true;
}

}  // namespace vaelmoor
