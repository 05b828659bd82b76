/*
 * Seats a player on the pet that the object pool finds under the player's server id. The pet's
 * ride type chooses between two ways of placing, and within each the type id, and for some pets
 * the motion and frame, choose an offset from the small tables. Position, direction, action and
 * layer are then copied or derived from the pet. A pet that is missing, fading in state 2, without
 * art or of another ride type leaves the rider as it was, so the checks must stay ahead of the
 * first SetPos.
 */
#include "core/id_bands.h"
#include "objects/object_pool_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// The sign depends on the ride type: type 1 adds dx and dy to the pet's position, type 2 subtracts
// them. A positive dy thus lowers a type 1 rider and raises a type 2 one.
struct Offset {
  int32_t dx = 0;
  int32_t dy = 0;
};

// Pets 9210041..9210046 by their motion and frame.
Offset StandingPetSaddle(int32_t motion, int32_t frame) {
  static constexpr Offset kStride[] = {{19, -55}, {38, -67}, {42, -74},
                                       {22, -69}, {11, -60}, {14, -55}};
  static constexpr Offset kTurn[] = {{4, -55}, {21, -76}};
  if (motion == 0) return {0, -47};
  // The band check guards the array index, so its upper end must match the table length. An
  // unlisted motion or frame gives a zero offset, which puts the rider at the pet's own position.
  if ((motion == 4 || motion == 10) && InBand(frame, 0, 5)) return kStride[frame];
  if (motion == 9 && InBand(frame, 0, 1)) return kTurn[frame];
  return {};
}

// The seat height of pets 9210091..9210099, 9210911 and 9210912 by their motion and frame.
int32_t SeatFromFrameTable(bool tableB, int32_t motion, int32_t frame) {
  static constexpr int32_t kWalkA[] = {137, 138, 141, 141, 138};
  static constexpr int32_t kWalkB[] = {150, 151, 154, 154, 151};
  static constexpr int32_t kJump[] = {137, 138, 141, 142, 138};
  if (!InBand(frame, 0, 4)) return 0;
  if (motion == 0 || motion == 1 || motion == 2 || motion == 10)
    return tableB ? kWalkB[frame] : kWalkA[frame];
  // Motion 4 uses the same table for both groups; tableB is not looked at. In frame 3 it gives
  // 142.
  if (motion == 4) return kJump[frame];
  return 0;
}

}  // namespace

void jObject_Player::PlaceRiderOnPet() {
  jObject_PET* pet = GetObjectPoolPort().FindPetByOwnerId(serverId);
  if (pet == nullptr || pet->inUse == 0 || pet->fadeState == 2 || pet->sprite == nullptr ||
      pet->motionSet == nullptr)
    return;
  // Image height and offset come from the first frame of motion 0 whatever the pet is playing, so
  // the seat does not jump with the size of the current frame.
  const MotionFrame* first = GetFrameRecord(MotionTable::GetMotion(pet->motionSet, 0), 0);
  if (first == nullptr) return;
  jSpriteFrame* art = SpriteSet::GetFrame(pet->sprite, first->frame0);
  if (art == nullptr || !art->image) return;
  const int32_t oy = first->y0;
  const int32_t h = art->image->height;
  const bool checkHeight = pet->GetStateFlag() != 0;
  const int32_t type = pet->GetTypeId();
  const int32_t petMotion = pet->GetMotion();
  const int32_t petFrame = pet->GetFrame();
  const int32_t petFacing = pet->GetDirection();
  const double petX = pet->x;
  const double petY = pet->y;
  const int32_t c = m_rideBobCounter;
  int32_t action = 0;

  if (pet->m_rideType == 1) {
    Offset d;
    bool facingApplies = true;
    bool onSaddle = true;  // false: the y is the pet's own plus dy
    if (InBand(type, 9210031, 9210033)) {
      if (petMotion == 0) {
        d = {-8, -15};
      } else if (petMotion == 4 || petMotion == 9 || petMotion == 10) {
        d = {-23, -20};
      }
    } else if (InBand(type, 9210041, 9210046)) {
      d = StandingPetSaddle(petMotion, petFrame);
      onSaddle = false;
    } else if (InBand(type, 9210061, 9210064)) {
      d = {-19, -8};
    } else if (InBand(type, 9210081, 9210084)) {
      d = {0, 8};
      facingApplies = false;
    } else if (InBand(type, 9210111, 9210115)) {
      d = {-13, 10};
    } else if (type == 9210116) {
      d = {-19, 20};
    }
    // With petY 500, dy -8, oy 10 and h 80 the saddle lies at 500 - 8 - 10 - 80 - 4 = 398.
    const double riderY = onSaddle ? petY + d.dy - oy - h - 4 : petY + d.dy;
    const double px = facingApplies ? petX + petFacing * d.dx : petX + d.dx;
    const int32_t rx = static_cast<int32_t>(px);
    const int32_t ry = static_cast<int32_t>(riderY);
    // For saddle pets this limit is 3 above the seat, 395 in that example: a rider still higher is
    // not seated yet, and nothing has been changed.
    if (checkHeight && GetY() < petY - oy + d.dy - h - 7) return;
    // Integer division turns the counter into steps from 0 to 3 and back: 15 gives 3, 20 gives 2,
    // 29 gives 0.
    const int32_t bob = (c > 15 ? 30 - c : c) / 5;
    SetPos(rx, ry - bob);
    action = InBand(type, 9210061, 9210064) || InBand(type, 9210111, 9210116) ? 9 : 8;
    layer = pet->layer;
  } else if (pet->m_rideType == 2) {
    const bool soul = m_soulForm != 0;
    Offset d;
    bool inTable = true;
    if (InBand(type, 9210021, 9210023)) {
      d = {19, soul ? -30 : 27};
    } else if (InBand(type, 9210051, 9210054)) {
      d = {9, 165};
    } else if (InBand(type, 9210071, 9210076)) {
      d = {26, soul ? 25 : 86};
    } else if (InBand(type, 9210091, 9210096) || type == 9210911 || type == 9210912) {
      d = {5, SeatFromFrameTable(false, petMotion, petFrame)};
    } else if (InBand(type, 9210097, 9210099)) {
      d = {5, SeatFromFrameTable(true, petMotion, petFrame)};
    } else if (InBand(type, 9210101, 9210105)) {
      d = {5, 160};
    } else if (InBand(type, 9210106, 9210108)) {
      d = {5, 180};
    } else if (InBand(type, 9210121, 9210127)) {
      d = {soul ? 10 : 12, 170};
    } else if (InBand(type, 9210131, 9210136)) {
      d = {40, 200};
    } else {
      inTable = false;
    }
    if (checkHeight) {
      const bool plainTest = !inTable || InBand(type, 9210021, 9210023);
      const double riderY = plainTest ? GetY() : 3.0 * GetY();
      if (riderY < petY + h) return;
    }
    const bool framedSeat = InBand(type, 9210091, 9210099) || type == 9210911 || type == 9210912;
    double y = petY + h - d.dy;
    // Pets with a frame table skip the counter's bob, as their seat height already varies by
    // frame.
    if (!framedSeat) y -= (c > 30 ? 60 - c : c) / 10;
    SetPos(petX - petFacing * d.dx, y);
    const bool mountMotion = InBand(type, 9210051, 9210054) || framedSeat ||
                             InBand(type, 9210101, 9210108) || InBand(type, 9210121, 9210127) ||
                             InBand(type, 9210131, 9210136);
    action = mountMotion ? 10 : (soul ? 24 : 28);
  } else {
    return;
  }

  pet->SetStopped(0);
  SetSpeed(50.0f);
  moveSpeed = 0.0f;
  m_lastDirection = static_cast<uint8_t>(petFacing);
  SetDirection(static_cast<int8_t>(petFacing));
  SetAction(action);
  if (pet->m_rideType == 2) {
    // Type 2 puts rider and pet on layer 1 together, while type 1 has taken over the pet's layer.
    layer = 1;
    pet->layer = 1;
  }
}

}  // namespace vaelmoor
