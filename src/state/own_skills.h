#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>

#include "state/rar_oda_table.h"
#include "state/skill_data.h"

namespace vaelmoor {

// The own skill lists and what the skill window and skill use keep beside them.
struct OwnSkills {
  // Set when a charge was gained; the per-frame update plays its sparkle and clears it.
  uint8_t chargeGainedFlag = 0;
  // The gauge pulse pairs (value 0..255, its direction); the third breathes at three charges.
  std::array<std::array<int32_t, 2>, 3> gaugePulses{};
  // The usable soul slots of the soul-warrior window: 4 and one per JQV level step reached.
  int32_t soulSlotCount = 4;
  RarOdaTable rarOdaTable;
  std::array<uint8_t, 3> skillBarFlags{};
  // Skill lists, in memory (search) order.
  std::array<SkillData, 10> skillTab0{};
  std::array<SkillData, 20> skillTab1{};
  std::array<SkillData, 10> skillTab2{};
  std::array<SkillData, 20> skillTab3{};
  std::array<SkillData, 10> skillTab4{};
  std::array<SkillData, 10> skillTab11{};
  std::array<SkillData, 10> skillTab12{};
  std::array<SkillData, 10> skillTab5{};
  std::array<SkillData, 10> skillTab6{};
  std::array<SkillData, 8> skillTab7{};
  std::array<SkillData, 10> skillTab8{};
  std::array<SkillData, 8> skillTab10{};
  std::array<int32_t, 5> selectionValues{};  // the last is selectedSkillId
  uint8_t altSkillLayout = 0;
  uint8_t msg578Index = 255;
  int32_t msg578Value = 0;
  std::map<int32_t, int32_t> skillValueMap;
};

// The own records of a tab code (0 to 6, 11, 12); empty for another code.
inline std::span<const SkillData> SkillTabRecords(const OwnSkills& skills, int32_t tab) {
  switch (tab) {
    case 0:
      return skills.skillTab0;
    case 1:
      return skills.skillTab1;
    case 2:
      return skills.skillTab2;
    case 3:
      return skills.skillTab3;
    case 4:
      return skills.skillTab4;
    case 5:
      return skills.skillTab5;
    case 6:
      return skills.skillTab6;
    case 11:
      return skills.skillTab11;
    case 12:
      return skills.skillTab12;
    default:
      return {};
  }
}

}  // namespace vaelmoor
