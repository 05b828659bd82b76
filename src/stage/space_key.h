#pragma once

#include <cstdint>

namespace vaelmoor {

// What the Space key does with the item in equipment slot 0.
enum class SpaceKeyKind : uint8_t { kAttack, kStallA, kStallB, kEventItem };

// The item that decides the Space key, and the one event item it requests.
inline constexpr int32_t kSpaceEventItem = 9300021;

SpaceKeyKind SpaceKeyKindOf(int32_t weapon);

// Another open stall of the same family closer than this (exclusive) refuses a new one.
bool WithinStallDistance(double dx, double dy);
// Whether (x, y) lies in the reach of a portal with the rectangle (left, top, right, bottom).
bool InPortalReach(double x, double y, int32_t left, int32_t top, int32_t right, int32_t bottom);

// The stall and event-item tests of one Space press, already read from the world.
struct SpaceKeyInput {
  int32_t weapon = 0;          // equipment slot 0 (0 or less: empty)
  bool costumeWeapon = false;  // equipment slot 20 holds an item
  int32_t theme = 0;
  int32_t stage = 0;
  bool formFlag = false;
  bool battleMap = false;  // a Whisper-of-Monster battle map
  bool moveLock = false;
  int32_t modeCode = 0;
  bool moving = false;  // vertical speed not 0 or a motion other than 0 and 9
  bool actionKind = false;
  bool riding = false;
  int32_t matchState = 0;
  bool stallNearby = false;  // another player's stall of the weapon's family is near
  bool inPortalReach = false;
  bool ownStallFlag = false;  // this family's own stall flag
  int32_t cooldown = 0;       // this family's cooldown
  bool arrowHeld = false;
  bool listedMapPair = false;
  bool steering = false;
};

// The outcome: a refusal notice, a request, or the basic attack.
struct SpaceKeyPlan {
  bool attack = false;  // none of the families matched: the basic attack runs
  bool endsPass = false;
  bool switchOffChannelled = false;  // a channelled skill is switched off first
  int32_t notice = 0;                // text id of the refusal (0: none)
  int32_t lifetime = 1600;
  bool formatted = false;  // the notice text is a format taking the event item's name
  uint16_t request = 0;    // field message to send (0: none)
  int32_t requestBytes = 0;
  bool setCooldown = false;  // the family's cooldown becomes 200
};

inline constexpr int32_t kStallCooldownSteps = 200;

// `channelled`: the player's current skill is a channelled one.
SpaceKeyPlan PlanSpaceKey(const SpaceKeyInput& in, bool channelled);

// The skills that run while the key is held; an arrow or a stall switches them off.
bool IsChannelledSkill(int32_t skillId);

}  // namespace vaelmoor
