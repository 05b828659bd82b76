#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_Object;

// MyStage::ProcessMapObject: one frame of a decorative map object's behaviour by its kind (spin,
// swing, patrol, flights, drifts with wrap-around, layer scrolls, take-off, puffs, raid and war
// looks), after the object's own processing. `pool` is the map-object pool 1 to 8 that holds it;
// the pool gives the region the patrols, flights and wraps use (the layer rectangle of pools 1,
// 2, 3 and 8, the map bounds otherwise). Kinds without a behaviour are left alone. Nothing
// without a started stage, a scene or an in-use object. Main thread.
void ProcessMapObject(MyStage& stage, jObject_Object* object, int32_t pool);

// A map object of the random delayed start (3800117 to 3800119) waits, its own processing held
// back, until its start has fired.
bool IsMapObjectHeld(const jObject_Object& object);

}  // namespace vaelmoor
