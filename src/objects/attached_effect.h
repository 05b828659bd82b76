#pragma once

#include <cstdint>
#include <memory>

namespace vaelmoor {

class jMotionSet;
class jObject;
class jObject_Effect;
class jSprite;

// The heap effect the stage's AttachEffect family hands to its holder: the sprite and motion
// set, the kind as type id, the motion taken, looping, facing right at scale 1.0, at the
// holder's position (raised by `rise` pixels) with the holder's draw mode, on layer 1. Null when
// the sprite or the motion set is missing; the holder owns the result.
std::unique_ptr<jObject_Effect> MakeAttachedEffect(const jObject& holder, jSprite* sprite,
                                                   jMotionSet* motions, int32_t kind,
                                                   int32_t motion, double rise = 0.0);

}  // namespace vaelmoor
