#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace vaelmoor {

// Who the own character is: its names, profile bytes, experience, fame, PvP points and JQV
// level.
struct OwnCharacter {
  char16_t characterName[20] = {};
  // The name up to its NUL; a name of all 20 characters has none.
  std::u16string Name() const {
    return std::u16string(characterName, std::find(characterName, characterName + 20, u'\0'));
  }
  char16_t secondText[16] = {};
  char16_t accountNames[12][20] = {};
  int32_t guiValue = 0;
  uint8_t guiByte = 0;
  // The requirement code items' requirement values are matched against (0 none).
  int32_t OwnRequirementCode = 0;
  // The row (0..3) chosen in the second event window, and the interface mode the info window's
  // encyclopedia button asks for (4).
  uint8_t event2Choice = 0;
  int32_t requestedInterfaceMode = 0;
  uint8_t sex = 0;
  uint8_t level = 0;
  uint8_t job1 = 0;
  uint8_t faction = 0;
  uint8_t profileByte2 = 0;
  uint8_t job2 = 0;
  uint8_t profileByte3 = 0;
  uint8_t profileByte4 = 0;
  uint8_t transformer = 0;
  // Message 80 byte 59: the growth branch the job-growth text picks before any growth step (0
  // or 1), 255 for none.
  uint8_t growthByte = 255;
  // The own-state flag the level-band request weighs with the player's flag (0 or 1).
  uint8_t MyInfoFlagB = 0;
  // The attribute the two-item class check compares with byte 68 of the section-0 records of
  // equipment slots 16 and 17.
  uint8_t equipClassByte = 0;
  int32_t sharedValue = 0;
  int64_t expA = 0;
  int64_t expB = 0;
  int32_t fame = 0;
  int32_t pvpPoint = 0;
  int32_t pvpLPoint = 0;
  std::array<int32_t, 4> pvpValues{};
  int16_t jqvLevel = 0;
  std::array<int32_t, 3> jqvValues{};
  int32_t selectedTitle = 0;
  // Set while the character may ask others for a match; the PvP request is refused without it.
  uint8_t pvpRequestAllowed = 0;
  // The two special appearance values the own look carries in place of a headgear-kind hair
  // item (its hair and second places).
  std::array<int32_t, 2> specialLookValues{};
};

}  // namespace vaelmoor
