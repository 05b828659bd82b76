#include "objects/monster_object.h"

#include "objects/effect_object.h"

namespace vaelmoor {

jObject_Monster::jObject_Monster() {
  jObject_Monster::Reset();
}

jObject_Monster::~jObject_Monster() = default;

void jObject_Monster::Reset() {
  jObject::Reset();
  alpha = 255.0f;
  hp = 0;
  headMark = -1;
  secondMark = 255;
  techPower = 0;
  moveKind = 0;
  attackKind = 0;
  effectA.reset();
  effectB.reset();
}

}  // namespace vaelmoor
