#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;

// The roaming, floor and air movement that NPCs and shop stalls share. The object's base fields
// carry the NPC meanings: kindState the movement kind, workFlagC follows floors, workFlagD
// airborne, speed vertical, baseSpeed and moveSpeed walking, layer the floor layer. Main thread.
class NpcMovement {
 public:
  NpcMovement(jObject& npc, int32_t roamRange, int32_t& jumpRequest)
      : npc_(npc), roamRange_(roamRange), jumpRequest_(jumpRequest) {}

  // True when the motion set has motion n with at least one frame.
  static bool MotionHasFrames(const jObject& npc, int32_t n);
  // Select, rewind and load the delay of motion n, when it exists.
  static void TakeMotion(jObject& npc, int32_t n);

  // Motion 0: the loop by kind, walking off when moving, and now and then the idle action at the
  // end of the motion.
  void UpdateStand();
  // Motion 2: looping; stands when it stops and jumps when it decided to.
  void UpdateWalk();
  // One step along the floor in motions 0 and 2.
  void StepOnGround();
  // One step through the air while airborne.
  void StepInAir();
  // The update's steps after the chat: roaming, the air step, landing, walk and stand, the jump
  // decision and the map bounds.
  void MoveAfterChat();
  // Keeps the object inside the map's world rectangle; one that fell out of the bottom
  // reappears at the top. Needs the map view.
  void KeepInMap();

 private:
  bool WallAhead(double x, double y);
  // The first pixel 1..moveSpeed+1 ahead that blocks on `probeLayer`, or 0.
  int32_t BlockedPixelAhead(int32_t probeLayer, double x, double y, double rowY, double limit,
                            bool inclusive);
  void Roam();
  void Land(double x, double y);
  void WalkAndStand();
  void TurnAround();
  bool AtMotionEnd(int32_t lastDelay) const;

  jObject& npc_;
  int32_t roamRange_;
  int32_t& jumpRequest_;
};

}  // namespace vaelmoor
