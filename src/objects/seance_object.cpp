#include "objects/seance_object.h"

#include "objects/effect_object.h"

namespace vaelmoor {

jObject_Seance::jObject_Seance() {
  jObject_Seance::Reset();
}

jObject_Seance::~jObject_Seance() = default;

void jObject_Seance::Reset() {
  jObject::Reset();
  owner = nullptr;
  trailEnabled = 0;
  alpha = 0.0f;
  questMark.reset();
}

}  // namespace vaelmoor
