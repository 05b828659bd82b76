// The pet context and the routines both pet kinds share: the far tests, the walkability probe,
// the landing probe and the item search of walking pets.

#include "objects/pet_context.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "objects/follower_steps.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/objects_state.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"

namespace vaelmoor {

namespace {

// PetCanWalkTo and PetB_FindLanding both probe the floor in strides of this many pixels.
constexpr float kWalkStep = 16.0f;

// Both ends count as coins. PetB_FindItem gives such an id a radius ten times and a box five times
// as large as for other items.
bool IsCoinBand(int32_t id) {
  return id >= 9900001 && id <= 9909998;
}

}  // namespace

PetContext& GetPetContext() {
  return g_ObjectsState.petContext;
}

void EndPetStep() {
  g_ObjectsState.petContext = {};
}

// An owner of neither player class gives 0, which PetA_LoadContext reads as not busy.
int32_t PetOwnerActState(const jObject& owner) {
  if (const auto* own = dynamic_cast<const jObject_MyPlayer*>(&owner)) return own->GetActState();
  if (const auto* other = dynamic_cast<const jObject_Player*>(&owner)) return other->GetActState();
  return 0;
}

// The cast reads the byte as signed, so a value with its top bit set comes out negative and fails
// the > 0 test in PetB_LoadContext. Another player's pet gets 0 here.
int32_t PetOwnerBusyByte(const jObject& owner) {
  if (const auto* own = dynamic_cast<const jObject_MyPlayer*>(&owner))
    return static_cast<int8_t>(own->m_busy);
  return 0;
}

bool PetOwnerRiding(const jObject& owner) {
  if (const auto* own = dynamic_cast<const jObject_MyPlayer*>(&owner)) return own->m_riding != 0;
  if (const auto* other = dynamic_cast<const jObject_Player*>(&owner)) return other->m_riding != 0;
  return false;
}

bool PetOwnerDead(const jObject& owner) {
  if (const auto* own = dynamic_cast<const jObject_MyPlayer*>(&owner))
    return own->GetStatusValue() != 0;
  if (const auto* other = dynamic_cast<const jObject_Player*>(&owner)) return other->m_dead != 0;
  return false;
}

// Both outputs are written only on success, so a caller presets them. Only the first target id is
// looked at.
bool PetOwnerTarget(const jObject& owner, uint8_t* kind, int16_t* id) {
  uint8_t k = 0;
  uint8_t state = 0;
  int16_t first = -1;
  if (const auto* own = dynamic_cast<const jObject_MyPlayer*>(&owner)) {
    k = own->m_targetKind;
    state = own->m_hitCount;
    first = own->m_targetIds[0];
  } else if (const auto* other = dynamic_cast<const jObject_Player*>(&owner)) {
    k = other->m_targetKind;
    state = other->m_hitCount;
    first = other->m_targetIds[0];
  }
  // The id is unsigned on the wire: 65535 (-1) names no target.
  if (k == 0 || state == 0 || first == -1) return false;
  *kind = k;
  *id = first;
  return true;
}

int32_t PetRecordColumn(int32_t column) {
  const PetContext& c = GetPetContext();
  if (c.record == nullptr || c.pet == nullptr || column < 0 || column > 7) return 0;
  // Level 7 reads row 6; a level outside 1 to 10, such as 0 or 11, falls back to row 0.
  const int32_t row = c.pet->level >= 1 && c.pet->level <= 10 ? c.pet->level - 1 : 0;
  return c.record->levelNtoU[column][row];
}

// The reset comes first, so the fields only the walking loader fills start at their defaults for a
// flying pet. The owner is dereferenced without a test, hence the precondition.
void PetA_LoadContext(jObject_PET* pet) {
  PetContext& c = GetPetContext();
  c = {};
  c.record = GetItemDatabase().FindPet(pet->GetTypeId());
  c.pet = pet;
  const jObject& owner = *pet->owner;
  c.ownerBusy = PetOwnerActState(owner) != 0;
  c.ownerFlag = GetPetModeRulesPort().InCombatZone(owner);
  owner.GetPos(&c.ownerX, &c.ownerY);
  pet->GetPos(&c.petX, &c.petY);
  c.distance = owner.DistanceTo(c.petX, c.petY);
  c.mapView = GetObjectMapPort().HasMapView();
}

// The shared loader must run first: the walk and landing probes read the pet and owner positions
// from the context. The busy byte can only raise ownerBusy, never clear it.
void PetB_LoadContext(jObject_PET* pet) {
  PetA_LoadContext(pet);
  PetContext& c = GetPetContext();
  if (PetOwnerBusyByte(*pet->owner) > 0) c.ownerBusy = true;
  c.ownerReachable = PetCanWalkTo(pet->layer, c.ownerX, c.ownerY);
  c.stepToOwner = PetB_FindLanding();
}

// Exactly 500 pixels is still near enough.
bool PetA_CheckFar() {
  PetContext& c = GetPetContext();
  if (c.pet == nullptr || !(c.distance > 500.0f)) return false;
  c.pet->RequestWarp();
  return true;
}

bool PetB_CheckFar() {
  PetContext& c = GetPetContext();
  if (c.pet == nullptr) return false;
  // A box, not a radius: 390 across and 290 down stays, while 0 across and 301 down is too far.
  if (std::fabs(c.petY - c.ownerY) <= 300.0 && std::fabs(c.petX - c.ownerX) <= 400.0) return false;
  // A busy owner holds the warp back, and the caller sees false as if the pet were near.
  if (c.ownerBusy) return false;
  c.pet->RequestWarp();
  return true;
}

// The walk is simulated on local copies, so the context keeps the pet's real position. An x 40
// pixels away is probed as 16, 16 and 8, and one failed probe ends it. With x equal to the pet's
// no probe runs and the height test alone decides.
bool PetCanWalkTo(int32_t layer, double x, double y) {
  const PetContext& c = GetPetContext();
  auto rest = static_cast<float>(x - c.petX);
  auto px = static_cast<float>(c.petX);
  auto py = static_cast<float>(c.petY);
  while (rest != 0.0f) {
    const int8_t dir = rest > 0.0f ? 1 : -1;
    float length = kWalkStep;
    if (std::fabs(rest) >= kWalkStep) {
      rest -= kWalkStep * dir;
    } else {
      length = std::fabs(rest);
      rest = 0.0f;
    }
    FollowerDelta delta;
    if (FollowerStep(layer, px, py, length, dir, &delta, false) != 1) return false;
    // The next probe starts where this one ended, so py follows slopes and can be compared with y
    // at the end.
    px += delta.dx;
    py += delta.dy;
  }
  if (y <= 0.0) return true;
  return std::fabs(py - y) <= 31.0;
}

// Probes two strides toward the owner, first on the owner's layer and then on the other one. Both
// strides must succeed on the same layer for 1; a mix of one from each does not count.
int32_t PetB_FindLanding() {
  PetContext& c = GetPetContext();
  if (c.pet == nullptr || c.pet->owner == nullptr) return -1;
  const int8_t dir = c.petX < c.ownerX ? 1 : -1;
  bool blocked = false;
  const int32_t own = c.pet->owner->layer;
  // An owner on layer 2 gives the order 2, 1.
  const int32_t layers[2] = {own, own == 1 ? 2 : 1};
  for (int32_t i = 0; i < 2; ++i) {
    FollowerDelta delta;
    const int32_t first = FollowerStep(layers[i], c.petX, c.petY, kWalkStep, dir, &delta, true);
    // Only noted here, because the other layer may still offer a way and return 1.
    if (first == -1) blocked = true;
    const int32_t second = FollowerStep(layers[i], c.petX + delta.dx, c.petY + delta.dy, kWalkStep,
                                        dir, nullptr, true);
    if (first == 1 && second == 1) return 1;
    if (second == -1) {
      if (i == 1) return -1;
      blocked = true;
    }
  }
  if (blocked) return -1;
  const auto px = static_cast<int32_t>(c.petX);
  const auto py = static_cast<int32_t>(c.petY);
  // Neither layer is blocked here, so the floor ends ahead. Without a cell at the pet, its own
  // pixel serves as the edge.
  const std::optional<FollowerCell> cell = GetFollowerCell(c.pet->layer, px, py);
  if (!cell) {
    c.edgeX = px;
    c.edgeY = py;
    return 0;
  }
  int32_t column = 0;
  int32_t height = 0;
  const bool right = c.pet->GetDirection() == 1;
  for (int32_t k = 0; k < 32; ++k) {
    // The search starts at the side of the cell behind the pet: column 0 when it faces right, 31
    // when it faces left. The first column with a floor height wins.
    const int32_t p = right ? k : 31 - k;
    if (cell->heights[static_cast<size_t>(p)] != -1) {
      column = p;
      height = cell->heights[static_cast<size_t>(p)];
      break;
    }
  }
  // Subtracting the remainder gives the cell's corner, to which the column and height are added. A
  // pet at x 100 with column 6 gives 100 + 6 - 4 = 102. With no floor column in the cell both stay
  // 0 and the corner itself is the edge.
  c.edgeX = static_cast<int32_t>(c.petX + column - (px % 32));
  c.edgeY = static_cast<int32_t>(c.petY + height - (py % 32));
  return 0;
}

bool PetTakeOwnerTarget() {
  jObject_PET* pet = GetPetContext().pet;
  if (pet == nullptr || pet->owner == nullptr || pet->attackCooldown > 0) return false;
  const int32_t motion = pet->GetMotion();
  if (motion == 5 || motion == 6 || motion == 7) return false;
  uint8_t kind = 0;
  int16_t id = -1;
  // A target the pet already has is kept, and the result is true with or without a new one, so the
  // caller must still check that a target exists.
  if (PetOwnerTarget(*pet->owner, &kind, &id) && pet->targetKind == 0) {
    pet->targetKind = kind;
    pet->targetIds[0] = id;
  }
  return true;
}

// The first item in pool order inside the pick-up box is returned at once. Otherwise the reachable
// item with the smallest horizontal distance wins. Without a record both ranges are 0 and nothing
// is found.
jObject_Item* PetB_FindItem() {
  const PetContext& c = GetPetContext();
  const double r = PetRecordColumn(4);
  const double s = PetRecordColumn(5);
  ObjectPoolPort& pools = GetObjectPoolPort();
  jObject_Item* best = nullptr;
  double best_dx = 999999.0;
  for (int32_t i = 0; i < ObjectPoolPort::kItemSlots; ++i) {
    jObject_Item* item = pools.GetItem(i);
    if (item == nullptr || item->inUse == 0 || item->active == 0 || item->isMine == 0 ||
        item->kindFlag != 0)
      continue;
    // The mark makes later searches skip the item at the kindFlag test above for as long as it
    // stays set.
    if (item->GetTimer() > 0) {
      item->kindFlag = 1;
      continue;
    }
    const double ix = item->GetX();
    const double iy = item->GetY();
    if (ix == 0.0 || iy == 0.0) continue;
    const double d = std::sqrt((ix - c.petX) * (ix - c.petX) + (iy - c.petY) * (iy - c.petY));
    const double dx = std::fabs(ix - c.petX);
    const double dy = std::fabs(iy - c.petY);
    // With r 100 and s 20 a coin is taken within 1000 pixels if it lies inside a box of 100 each
    // way. A coin outside that is never returned as something to walk to.
    if (IsCoinBand(item->GetTypeId())) {
      if (d < 10.0 * r && dx < 5.0 * s && dy < 5.0 * s) return item;
      continue;
    }
    if (d >= r) continue;
    if (dx < s && dy < s) return item;
    if (PetCanWalkTo(item->layer, ix, iy) && dx < best_dx) {
      best = item;
      best_dx = dx;
    }
  }
  return best;
}

}  // namespace vaelmoor
