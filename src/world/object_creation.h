#pragma once

#include <cstdint>

#include "objects/game_object.h"

namespace vaelmoor {

// Where the scene's creators keep the object values that the base class holds in work fields.
// One place, so a change of the object layout is made once.
inline void SetSecondStatus(jObject& object, uint8_t value) {
  object.active = value;
}
inline void SetDrawLayer(jObject& object, uint8_t value) {
  object.layer = value;
}
inline void SetWalkSpeed(jObject& object, float value) {
  object.speed = value;
}
// NPCs and monsters walk at the type record's speed; their `speed` is the vertical one.
inline void SetTypeWalkSpeed(jObject& object, float value) {
  object.baseSpeed = value;
}
inline void SetMoveStep(jObject& object, float value) {
  object.moveSpeed = value;
}
// The kinds read it as their floor-following (gravity) flag.
inline void SetMovementFlag(jObject& object, uint8_t value) {
  object.workFlagC = value;
}
inline float GetMoveStep(const jObject& object) {
  return object.moveSpeed;
}
inline uint8_t GetMovementFlag(const jObject& object) {
  return object.workFlagC;
}

// The common steps 3 and 4 of every creator: resources, type, in use, facing, scale, second
// status, shown, motion, frame 0, optional position, move step 0, draw mode, time stamps, draw
// layer, movement flag and opaque white.
struct CreationValues {
  jSprite* sprite = nullptr;
  jMotionSet* motionSet = nullptr;
  int32_t typeId = 0;
  int32_t motion = 0;
  bool hasPosition = true;
  double x = 0.0;
  double y = 0.0;
  int32_t drawMode = kDrawModeWorld;
  int8_t direction = 1;
  float scale = 1.0f;
  uint8_t secondStatus = 0;
  uint8_t drawLayer = 1;
  uint8_t movementFlag = 1;
};
void ApplyCreation(jObject& object, const CreationValues& values);
CreationValues MakeCreationValues(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                  int32_t motion, double x, double y, int32_t drawMode,
                                  int8_t direction, float scale, uint8_t movementFlag);

// A stand-alone figure that a window draws: reset, then the body and motions of the avatar part
// `bodyLook`, type id 1001, at (100, 100), in use, shown and active, in motion 0.
void MakeWindowFigure(jObject& figure, int32_t bodyLook);

}  // namespace vaelmoor
