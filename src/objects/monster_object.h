#pragma once

#include <cstdint>
#include <memory>

#include "objects/game_object.h"

namespace vaelmoor {

class jObject_Effect;

// A monster, one slot of the scene's monster pool (its server id is the slot index). For now it
// carries the fields the scene and the creators use; its behaviour comes later.
class jObject_Monster : public jObject {
 public:
  jObject_Monster();
  ~jObject_Monster() override;

  void Reset() override;

  void SetModeByte(int8_t mark) { headMark = mark; }
  int8_t GetModeByte() const { return headMark; }
  uint16_t GetTechPower() const { return techPower; }
  // The alpha, at most 255.
  float GetAlpha() const { return alpha > 255.0f ? 255.0f : alpha; }
  float GetColorB() const { return GetAlpha(); }

  float alpha = 255.0f;  // opacity 0..255
  int32_t maxHp = 0;     // kept by Reset
  int32_t hp = 0;
  int8_t headMark = -1;      // overhead mark 0..4, -1 none
  uint8_t secondMark = 255;  // above 0: the scene draws the second mark
  uint16_t techPower = 0;    // the type record's 16-bit value
  uint8_t moveKind = 0;      // the type record's first type byte
  uint8_t attackKind = 0;    // the type record's second type byte
  uint16_t contactX = 0;     // centre of the last touch overlap; kept by Reset
  uint16_t contactY = 0;
  std::unique_ptr<jObject_Effect> effectA;  // owned attached effects
  std::unique_ptr<jObject_Effect> effectB;
};

}  // namespace vaelmoor
