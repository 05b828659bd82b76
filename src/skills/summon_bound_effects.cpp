/*
 * Moves and ends the effects that belong to summoned spirits. Handles and Update both sort a kind
 * through GroupOf, so they agree on what is covered, and the group decides how the effect plays,
 * whether it follows the spirit and when its slot is freed. Following goes from the effect's
 * server id to the owner and from there to the spirit.
 */
#include "skills/summon_bound_effects.h"

#include <algorithm>
#include <initializer_list>

#include "core/one_of.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

enum class Group : uint8_t { kNone, kPlayOnce, kOnSpirit, kDrifting, kOnSpiritOnce };

// The lists share no kind, so their order does not matter. A kind in none of them, such as 8001,
// 8017 or 8019, is refused by Handles and ignored by Update.
Group GroupOf(int32_t k) {
  if (IsOneOf(k, {1590, 1807, 8006, 8007, 8012, 8013, 8022, 8026, 8031, 8033, 14407, 53403}))
    return Group::kPlayOnce;
  if (IsOneOf(k, {8005, 8009, 8010, 8014, 8015, 8016, 8018, 8024, 8025, 8027}))
    return Group::kOnSpirit;
  if (IsOneOf(k, {8004, 8008, 8011, 8021, 8023})) return Group::kDrifting;
  if (IsOneOf(k, {8002, 8003, 8020, 8028, 8029, 8030, 8032})) return Group::kOnSpiritOnce;
  return Group::kNone;
}

// The owner with its spirit out: the local player for own effects, else the first such pool
// player with the owner's id.
const jObject* SpiritOwner(const jObject_Effect& e) {
  if (e.serverId == MyCharacterId) {
    const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    // An own effect never falls through to the pool search below, even when the local player has
    // no spirit out.
    return own != nullptr && own->inUse != 0 && own->m_hasSeance != 0 ? own : nullptr;
  }
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p != nullptr && p->inUse != 0 && p->m_stageRecord.hasSeance != 0 &&
        p->serverId == e.serverId)
      return p;
  }
  return nullptr;
}

// Without an owner or a spirit the effect stays where it is. g_pProject must not be null, which
// Update checks first.
void FollowSpirit(jObject_Effect& e) {
  const jObject* owner = SpiritOwner(e);
  if (owner == nullptr) return;
  if (const jObject_Seance* spirit = g_pProject->FindSeanceByOwnerId(owner->GetServerId()))
    e.SetPos(spirit->GetX(), spirit->GetY());
}

}  // namespace

bool SummonBoundEffects::Handles(int32_t kind) {
  return GroupOf(kind) != Group::kNone;
}

void SummonBoundEffects::Update(jObject_Effect& e) {
  if (g_pProject == nullptr) return;
  switch (GroupOf(e.typeId)) {
    case Group::kNone:
      return;
    case Group::kPlayOnce:
      PlayOnce(e);
      if (PlayedToEnd(e)) e.inUse = 0;
      return;
    case Group::kOnSpirit:
    case Group::kDrifting:
      if (PlayedToEnd(e)) e.inUse = 0;
      FollowSpirit(e);
      // The move has to follow FollowSpirit, whose SetPos would otherwise overwrite it.
      if (GroupOf(e.typeId) == Group::kDrifting)
        e.MoveBy(e.GetDirection() * static_cast<double>(e.moveSpeed), 0.0);
      return;
    case Group::kOnSpiritOnce:
      PlayOnce(e);
      if (PlayedToEnd(e)) {
        if (e.typeId == 8020) {
          // Fades out on its held last frame.
          e.alpha -= 10.0f;
          // From an alpha of 255, 25 of these updates leave 5 and the 26th gives -5, which frees
          // the effect.
          if (e.alpha <= 0.0f) e.inUse = 0;
        } else {
          e.inUse = 0;
        }
      }
      FollowSpirit(e);
      return;
  }
}

}  // namespace vaelmoor
