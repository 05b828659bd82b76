/*
 * Reads the spirit flag from whichever of the two player classes the owner belongs to; an owner of
 * neither class gets the default state.
 */
#include "stage/stage_seance_owners.h"

#include "objects/my_player_object.h"
#include "objects/player_object.h"

namespace vaelmoor {

SeanceOwnerState StageSeanceOwners::OwnerState(const jObject& owner) {
  SeanceOwnerState state;
  if (const auto* own = dynamic_cast<const jObject_MyPlayer*>(&owner))
    state.spiritFlag = own->m_hasSeance;
  else if (const auto* other = dynamic_cast<const jObject_Player*>(&owner))
    state.spiritFlag = other->m_stageRecord.hasSeance;
  return state;
}

}  // namespace vaelmoor
