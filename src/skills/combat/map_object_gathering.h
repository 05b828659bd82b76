#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_Object;

// The scripted gathering of kinds 3103019 to 3103025: four travellers fly to a meeting point and,
// when the first arrives, give way to a carrier with its followers; the carrier circles above
// monster 1000002 with the halo above it and the followers trail it as a flock. False for every
// other kind. Main thread.
bool PlayGatheringScene(MyStage& stage, jObject_Object& object);

}  // namespace vaelmoor
