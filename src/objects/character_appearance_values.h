#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// What a character's appearance record leaves on the character besides the class's own fields;
// the values' meaning lies with their readers. One value record in each player class, put back
// with `= {}` when the player is reset. Main thread.
struct CharacterAppearanceValues {
  uint32_t recordCode = 0;
  // Look byte 5 widened to a signed int, and the look bytes the classes keep no field for.
  int32_t lookValue = 0;
  uint8_t look6 = 255;
  uint8_t look7 = 255;
  uint8_t lookExtra = 0;
  uint8_t visibilityMode = 0;
  // The internet-cafe type and value (the grade is the stage record's, or the own layers').
  uint8_t pcBangType = 0;
  uint32_t pcBangValue = 0xFFFFFFFFu;
  int32_t valueK = 0;
  uint8_t valueL = 0;
  uint8_t flagM = 0;
  uint32_t valueQ = 0;
  uint32_t valueR = 0;
  uint32_t valueS = 0;  // the own character's only
  uint32_t valueT = 0;  // other characters' only
  uint8_t valueU = 0;
  // The four flags one non-zero byte of the record sets together.
  std::array<uint8_t, 4> flagN{};
  int32_t soulOwnerId = -1;
  uint32_t profileValue = 0xFFFFFFFFu;
  std::array<uint8_t, 5> propertyBytes{};
  // The mount (its byte and value) and the vehicle item.
  uint8_t mountByte = 0;
  uint16_t mountValue = 0;
  uint32_t vehicleItemId = 0;
};

}  // namespace vaelmoor
