#pragma once

// A skill file of one skill, for the skill steps that read per-level values.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamedata/gamedata_test_files.h"
#include "gamedata/skill_tables.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {

inline std::u16string SkillText(double v) {
  const std::string s = std::to_string(v);
  return std::u16string(s.begin(), s.end());
}

// The skill file with one skill whose rows hold row x rowStep + level x levelStep in column
// `level` (the leading whole number is column 0); `weaponKind` is the record's weapon kind (its
// byte 12), `effectByte` the byte the skill's effects take.
inline void LoadSkill(int32_t skillId, int32_t rows, double rowStep = 1000, int32_t weaponKind = 0,
                      double levelStep = 1.0, int32_t effectByte = 0) {
  using test::AddSkillField;
  std::vector<uint8_t> file;
  AddSkillField(file, u"1");
  for (const char16_t* v : {u"1", u"0", u"0"}) AddSkillField(file, v);
  AddSkillField(file, SkillText(weaponKind));
  AddSkillField(file, SkillText(skillId));
  AddSkillField(file, u"Skill");
  AddSkillField(file, SkillText(effectByte));
  for (const char16_t* v : {u"0", u"1.0", u"0", u"0"}) AddSkillField(file, v);
  AddSkillField(file, SkillText(rows));
  for (int32_t r = 0; r < rows; ++r) {
    AddSkillField(file, SkillText(r * rowStep));
    for (int32_t level = 1; level <= 40; ++level)
      AddSkillField(file, SkillText(r * rowStep + level * levelStep));
  }
  file.insert(file.end(), 256, 0);
  for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
  // The table keeps what it read, so the file lives only as long as the load.
  ScratchDir scratch;
  test::WriteBytes("M000011.spr", file);
  ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
}

}  // namespace vaelmoor::test
