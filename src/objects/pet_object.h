#pragma once

#include <cstdint>

#include "objects/game_object.h"

namespace vaelmoor {

// A pet, one slot of the scene's two pet pools. For now it carries the fields the scene's pass
// and the owner searches read; its behaviour comes later.
class jObject_PET : public jObject {
 public:
  jObject_PET();
  ~jObject_PET() override;

  void Reset() override;

  jObject* owner = nullptr;  // the owning player; not owned
  int32_t bodyHidden = 0;    // non-zero: the body is not drawn and owner searches skip it
  uint8_t ridden = 0;        // the owner rides the pet
  uint8_t hidden = 0;
  uint8_t ridingOrder = 0;  // 1: drawn behind its rider; 2: in front
  uint8_t petClass = 0;     // the pet record's kind byte
  uint8_t level = 1;        // grade 1..10
  int32_t sayTopic = -1;
  int32_t sayLine = 0;
  int32_t sayTime = 0;       // the balloon shows while above 0
  int32_t kindIndex = 0;     // say-table index; kept by Reset
  int32_t frameHeight = 80;  // height of the first frame's image once set up
  int32_t delayCounter = 0;  // mark countdown over the pet
  int32_t maxHp = 0;
  int32_t hp = 0;
  int32_t equipItemId = 0;  // kept by Reset
  // What a rider reads: the pet's state (2: not ridden), its ride type from the item record (1:
  // the rider stands on it, 2: sits in it), and the state flag that makes a rider wait above
  // the saddle. A placed rider stops the pet.
  int32_t m_petState = 0;
  uint8_t m_rideType = 0;
  uint8_t m_stateFlag = 0;
  uint8_t m_stopped = 0;
  uint8_t GetStateFlag() const { return m_stateFlag; }
  void SetStopped(uint8_t on) { m_stopped = on; }
};

}  // namespace vaelmoor
