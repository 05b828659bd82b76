#include "objects/pet_object.h"

namespace vaelmoor {

jObject_PET::jObject_PET() {
  jObject_PET::Reset();
}

jObject_PET::~jObject_PET() = default;

void jObject_PET::Reset() {
  jObject::Reset();
  owner = nullptr;
  bodyHidden = 0;
  ridden = 0;
  hidden = 0;
  ridingOrder = 0;
  petClass = 0;
  level = 1;
  sayTopic = -1;
  sayLine = 0;
  sayTime = 0;
  frameHeight = 80;
  delayCounter = 0;
  m_petState = 0;
  m_rideType = 0;
  m_stateFlag = 0;
  m_stopped = 0;
  maxHp = 0;
  hp = 0;
}

}  // namespace vaelmoor
