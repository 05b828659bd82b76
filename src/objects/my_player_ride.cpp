/*
 * Seats the player on its own pet and keeps it there. StepRideBoarding ends a ride whose pet is
 * gone; once a boarding player is near enough, it stops the pet and gives the player a negative
 * speed for the leap. RidePet raises that speed on each call and, when it is above zero, places
 * the player from the pet's position, its art and a seat table. Both work on m_riding and
 * m_airState, and the bob counter advanced by the first is read by the second.
 */
#include <cmath>

#include "core/id_bands.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/pet_object.h"
#include "objects/shadow_own_state_port.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// The sign depends on the ride type: RidePet adds both offsets for type 1 and subtracts both for
// type 2, so a larger dy lifts a sitting rider but lowers a standing one.
struct Seat {
  int32_t dx = 0;
  int32_t dy = 0;
};

// Pets that stand on the saddle line give the seat by their own y (formula B).
bool StandsOnPetY(int32_t type) {
  return InBand(type, 9210041, 9210046);
}

Seat StandingSeat(int32_t type, int32_t motion, int32_t frame) {
  if (InBand(type, 9210031, 9210033)) {
    if (motion == 0) return {-8, -15};
    if (motion == 4 || motion == 9 || motion == 10) return {-23, -20};
    return {};
  }
  // Keep this band equal to the one in StandsOnPetY. These heights count from the pet's own y,
  // while the other standing seats also have the anchor and the image height taken off.
  if (InBand(type, 9210041, 9210046)) {
    static constexpr Seat kStride[] = {{19, -55}, {38, -67}, {42, -74},
                                       {22, -69}, {11, -60}, {14, -55}};
    static constexpr Seat kTurn[] = {{4, -55}, {21, -76}};
    if (motion == 0) return {0, -47};
    if (motion == 9 && InBand(frame, 0, 1)) return kTurn[frame];
    if ((motion == 4 || motion == 10) && InBand(frame, 0, 5)) return kStride[frame];
    return {};
  }
  if (InBand(type, 9210061, 9210064)) return {-19, -8};
  if (InBand(type, 9210081, 9210084)) return {0, 8};
  if (InBand(type, 9210111, 9210115)) return {-13, 10};
  if (type == 9210116) return {-13, 20};
  return {};
}

// The seats that follow the pet's stride frame by frame; 0 outside the listed frames.
int32_t FramedSeatHeight(int32_t type, int32_t motion, int32_t frame) {
  static constexpr int32_t kWalkA[] = {137, 138, 141, 141, 138};
  static constexpr int32_t kWalkB[] = {150, 151, 154, 154, 151};
  static constexpr int32_t kJump[] = {137, 138, 141, 142, 138};
  // This check guards the table index, as each table has five entries. Types 9210097 to 9210099
  // sit 13 higher in motion 10, for example 150 instead of 137 at frame 0.
  if (!InBand(frame, 0, 4)) return 0;
  if (motion == 10) return InBand(type, 9210097, 9210099) ? kWalkB[frame] : kWalkA[frame];
  if (motion == 4) return kJump[frame];
  return 0;
}

bool FramedSeat(int32_t type) {
  return InBand(type, 9210091, 9210099) || type == 9210911 || type == 9210912;
}

Seat SittingSeat(int32_t type, int32_t motion, int32_t frame, bool soul) {
  if (InBand(type, 9210021, 9210023)) return {19, soul ? -30 : 27};
  if (InBand(type, 9210051, 9210054)) return {9, 165};
  if (InBand(type, 9210071, 9210074)) return {26, soul ? 25 : 86};
  if (InBand(type, 9210075, 9210076)) return {soul ? 30 : 26, soul ? 25 : 95};
  if (FramedSeat(type)) return {5, FramedSeatHeight(type, motion, frame)};
  if (InBand(type, 9210101, 9210105)) return {5, 160};
  if (InBand(type, 9210106, 9210108)) return {5, 180};
  if (InBand(type, 9210121, 9210127)) return {soul ? 10 : 12, 170};
  if (InBand(type, 9210131, 9210136)) return {40, 200};
  return {};
}

// Sitting pets whose waiting rider has to sink three times as far.
bool DeepSeat(int32_t type) {
  return InBand(type, 9210051, 9210054) || InBand(type, 9210071, 9210076) || FramedSeat(type) ||
         InBand(type, 9210101, 9210108) || InBand(type, 9210121, 9210127) ||
         InBand(type, 9210131, 9210136);
}

bool MountMotionSeat(int32_t type) {
  return InBand(type, 9210051, 9210054) || FramedSeat(type) || InBand(type, 9210101, 9210108) ||
         InBand(type, 9210121, 9210127) || InBand(type, 9210131, 9210136);
}

// The distances of a boarding, each position to the nearest tenth.
double Tenth(double v) {
  return std::round(v * 10.0) / 10.0;
}

}  // namespace

void jObject_MyPlayer::StepRideBoarding() {
  jObject_PET* pet = GetObjectPoolPort().FindPetByOwnerId(serverId);
  auto endRide = [this] {
    SetRiding(0);
    m_rideBoarding = 0;
  };
  if (m_riding != 0) {
    // The counter runs from 0 to 29, so one bob lasts 30 calls.
    if (++m_rideBobCounter == 30) m_rideBobCounter = 0;
    if (pet == nullptr || pet->inUse == 0 || pet->ridden == 0) endRide();
  }
  if (m_rideBoarding == 0 || m_airState != 0) return;
  if (pet == nullptr || pet->inUse == 0 || pet->fadeState == 2) {
    endRide();
    return;
  }
  const double dx = Tenth(GetX()) - Tenth(pet->GetX());
  const double dy = Tenth(GetY()) - Tenth(pet->GetY());
  bool close = false;
  if (pet->m_rideType == 1) {
    close = std::fabs(dx) < 10.0 && std::fabs(dy) < 10.0;
  } else if (pet->m_rideType == 2) {
    // The player's y has to be about 100 greater than the pet's: 500 against 400 gives dy 100 and
    // fits, 485 gives 85 and does not. m_heldAtTop replaces the height test but not the one on dx.
    close = std::fabs(dx) < 10.0 && ((dy > 90.0 && dy < 110.0) || pet->m_heldAtTop != 0);
  } else {
    endRide();
    return;
  }
  // m_rideBoarding stays set here, so the distance is tested again on the next call.
  if (!close) return;
  m_rideBoarding = 0;
  SetSpeed(-GetShadowOwnStatePort().GetMoveSpeed());
  m_airState = 4;
  m_bAirborne = 1;
  pet->moveSpeed = 0.0f;
  pet->SetModeSpeed(0.0f);
  pet->SetMoveMode(0);
}

void jObject_MyPlayer::RidePet() {
  if (!GetObjectMapPort().HasMapView()) return;
  bool reverse = false;
  if (GetObjectStagePort().TutorialFreeze(&reverse)) return;
  if (m_riding == 0) {
    // StepRideBoarding leaves early while m_airState is not 0, so this reset lets a later boarding
    // start.
    m_airState = 0;
    return;
  }
  SetSpeed(speed + 1.4f);
  m_bAirborne = 1;
  // A leap begun at -5.0 goes through -3.6, -2.2 and -0.8 to 0.6, so the fourth call is the first
  // to get past this line.
  if (speed <= 0.0f) return;

  jObject_PET* pet = GetObjectPoolPort().FindPetByOwnerId(serverId);
  if (pet == nullptr || pet->inUse == 0 || pet->fadeState == 2 || pet->sprite == nullptr ||
      pet->motionSet == nullptr)
    return;
  // Anchor and height come from the first frame of motion 0, whatever the pet is playing, so
  // changes of its art do not shift the seat. The current motion and frame act through the seat
  // tables alone.
  const MotionFrame* first = GetFrameRecord(MotionTable::GetMotion(pet->motionSet, 0), 0);
  if (first == nullptr) return;
  jSpriteFrame* art = SpriteSet::GetFrame(pet->sprite, first->frame0);
  if (art == nullptr || !art->image) return;
  const double anchor = first->y0;
  const double h = art->image->height;
  const int32_t type = pet->GetTypeId();
  const int32_t motion = pet->GetMotion();
  const int32_t frame = pet->GetFrame();
  const int8_t facing = pet->GetDirection();
  const double petX = static_cast<double>(std::lround(pet->x));
  const double petY = static_cast<double>(std::lround(pet->y));
  const bool waiting = pet->GetStateFlag() != 0;
  const bool soul = m_soulForm != 0;

  int32_t rx = 0;
  int32_t ry = 0;
  if (pet->m_rideType == 1) {
    const Seat d = StandingSeat(type, motion, frame);
    // While the pet's state flag is set, the rider keeps falling until it is 7 above the base
    // line. Outside the StandsOnPetY band that is 3 above the final seat.
    if (waiting && y < petY + d.dy - anchor - h - 7.0) return;
    const double seatY = StandsOnPetY(type) ? petY + d.dy : petY + d.dy - anchor - h - 4.0;
    rx = static_cast<int32_t>(petX + facing * d.dx);
    ry = static_cast<int32_t>(seatY);
    // A lift that rises and falls in whole steps: counter 10 gives 2, 15 gives 3 and 25 gives 1.
    ry -= (m_rideBobCounter > 15 ? 30 - m_rideBobCounter : m_rideBobCounter) / 5;
  } else if (pet->m_rideType == 2) {
    const Seat d = SittingSeat(type, motion, frame, soul);
    if (waiting && (DeepSeat(type) ? 3.0 * y : y) < petY + h) return;
    const int32_t bob =
        FramedSeat(type) ? 0
                         : (m_rideBobCounter > 30 ? 60 - m_rideBobCounter : m_rideBobCounter) / 10;
    rx = static_cast<int32_t>(petX - facing * d.dx);
    ry = static_cast<int32_t>(petY + h - d.dy - bob);
  } else {
    return;
  }

  SetPos(rx, ry);
  pet->SetStopped(0);
  // A positive speed lets the next call pass the test for a finished leap and place the rider
  // again.
  SetSpeed(50.0f);
  moveSpeed = 0.0f;
  m_cSentDirection = facing;
  SetDirection(facing);
  if (pet->m_rideType == 1) {
    SetAction(InBand(type, 9210061, 9210064) || InBand(type, 9210111, 9210116) ? 9 : 8);
    layer = pet->layer;
  } else {
    SetAction(MountMotionSeat(type) ? 10 : (soul ? 24 : 28));
    layer = 1;
    pet->layer = 1;
  }
}

}  // namespace vaelmoor
