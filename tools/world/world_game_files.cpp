/*
 * Builds the item, skill, word-list and skill-count files in memory and enciphers a file already
 * on disk. Skill and word data are rows of fixed-size scrambled fields in which numbers stand as
 * decimal text; each file type has its own scrambling helpers, which must not be mixed. Item
 * records are plain binary, laid out by the section's field widths. EncipherWorldFile is separate
 * from the builders: it works on a path and changes the current directory of the whole process
 * while it runs.
 */
#include "world/world_game_files.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "gamedata/file_cipher.h"
#include "gamedata/item_records.h"
#include "gamedata/skill_tables.h"
#include "gamedata/word_filter.h"
#include "platform/paths.h"

namespace vaelmoor::world {
namespace {

void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void SkillField(std::vector<uint8_t>& out, const std::u16string& text) {
  // The scrambled field has the same size whatever the text's length, and it is appended whole.
  uint8_t field[kScrambledFieldBytes];
  ScrambleTextField(text, field);
  out.insert(out.end(), field, field + sizeof(field));
}

void SkillNumber(std::vector<uint8_t>& out, int32_t value) {
  // The digits and the minus sign are ASCII, so widening each char to a UTF-16 unit is exact; -1
  // becomes the text "-1".
  const std::string digits = std::to_string(value);
  SkillField(out, std::u16string(digits.begin(), digits.end()));
}

void SkillFloat(std::vector<uint8_t>& out, float value) {
  char text[32];
  // Only two decimals survive: 1.5 is stored as "1.50" and 0.126 as "0.13".
  std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value));
  const std::string digits(text);
  SkillField(out, std::u16string(digits.begin(), digits.end()));
}

void WordField(std::vector<uint8_t>& out, const std::u16string& text) {
  uint8_t field[WordFilter::kFieldBytes];
  WordFilter::ScrambleField(text, field);
  out.insert(out.end(), field, field + sizeof(field));
}

void WordNumber(std::vector<uint8_t>& out, int32_t value) {
  const std::string digits = std::to_string(value);
  WordField(out, std::u16string(digits.begin(), digits.end()));
}

// The description's field of a section-6 record, and the text field of a section-15 (pet
// equipment) record, which the tooltip shows under its own label.
constexpr int kSection6DescriptionField = 19;
constexpr int kSection15TextField = 18;

// UTF-16LE into a zeroed field, keeping a terminator.
void PutFieldText(std::vector<uint8_t>& field, const std::u16string& text) {
  // The last two bytes stay zero as the terminator, so a 40-byte field takes 19 units and drops
  // the rest. The field must be at least two bytes long because size() - 2 is unsigned.
  for (size_t i = 0; i < text.size() && 2 * i + 1 < field.size() - 2; ++i) {
    field[2 * i] = static_cast<uint8_t>(text[i]);
    field[2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
  }
}

// One record of `section` in file order: the id and name in their fields, the rest zero.
std::vector<uint8_t> ItemRecordBytes(const WorldItem& item) {
  const ItemSectionLayout& layout = GetItemSectionLayout(item.section);
  const int id_field = layout.roleField[static_cast<size_t>(ItemRole::kId)];
  const int name_field = layout.roleField[static_cast<size_t>(ItemRole::kName)];
  const int stack_field = layout.roleField[static_cast<size_t>(ItemRole::kValueC)];
  const int level_field = layout.roleField[static_cast<size_t>(ItemRole::kByte5)];
  const int price_field = layout.roleField[static_cast<size_t>(ItemRole::kPrice)];
  const int kind2_field = layout.roleField[static_cast<size_t>(ItemRole::kKind2)];
  const int kind_field = layout.roleField[static_cast<size_t>(ItemRole::kKind)];
  // The usable byte the quick-bar item rules read.
  constexpr int kSection6UsableField = 12;
  // Field numbers start at 1, so 0 matches no field and switches this rule off outside section 6.
  const int usable_field = item.section == 6 ? kSection6UsableField : 0;
  std::vector<uint8_t> out;
  // Each field is written at its full width whether or not a value applies, so a section's records
  // all have the same length. A field takes at most one value: the first matching branch wins, and
  // a value of 0 falls through to the later branches.
  for (int f = 1; f <= layout.fieldCount; ++f) {
    std::vector<uint8_t> field(layout.width[static_cast<size_t>(f - 1)], 0);
    if (f == id_field && field.size() == 4) {
      for (size_t i = 0; i < 4; ++i)
        field[i] = static_cast<uint8_t>(static_cast<uint32_t>(item.id) >> (8 * i));
    } else if (f == stack_field && item.stack != 0 && field.size() >= 2) {
      // The number is cut to the field's width: in a two-byte field a stack of 300 is stored as 2C
      // 01.
      for (size_t i = 0; i < std::min<size_t>(field.size(), 4); ++i)
        field[i] = static_cast<uint8_t>(static_cast<uint32_t>(item.stack) >> (8 * i));
    } else if (f == level_field && item.level != 0 && field.size() == 1) {
      field[0] = static_cast<uint8_t>(item.level);
    } else if (f == price_field && item.price != 0 && field.size() == 4) {
      for (size_t i = 0; i < 4; ++i) field[i] = static_cast<uint8_t>(item.price >> (8 * i));
    } else if (f == kind2_field && item.sellable && !field.empty()) {
      field[0] = 1;
    } else if (f == kind_field && item.kind != 0 && !field.empty()) {
      field[0] = item.kind;
    } else if (f == usable_field && item.usable != 0 && field.size() == 1) {
      field[0] = item.usable;
    } else if (f == name_field) {
      PutFieldText(field, item.name);
    } else if (((item.section == 6 && f == kSection6DescriptionField) ||
                (item.section == 15 && f == kSection15TextField)) &&
               field.size() > 2) {
      PutFieldText(field, item.description);
    }
    out.insert(out.end(), field.begin(), field.end());
  }
  return out;
}

}  // namespace

std::vector<uint8_t> ItemFileBytes(const std::vector<WorldItem>& items) {
  std::vector<uint8_t> out;
  // The file opens with 200 zero bytes, ahead of the first section's count.
  for (int i = 0; i < 50; ++i) PutLe32(out, 0);
  for (int s = 0; s < kItemSectionCount; ++s) {
    uint32_t count = 0;
    // The count must precede the records, so the items are gone through twice per section. A
    // section without items still writes a 0, and an item whose section is outside 0 to
    // kItemSectionCount - 1 appears nowhere.
    for (const WorldItem& item : items) count += item.section == s ? 1 : 0;
    PutLe32(out, count);
    for (const WorldItem& item : items) {
      if (item.section != s) continue;
      const auto record = ItemRecordBytes(item);
      out.insert(out.end(), record.begin(), record.end());
    }
  }
  return out;
}

std::vector<uint8_t> SkillFileBytes(const std::vector<WorldSkill>& skills) {
  std::vector<uint8_t> out;
  // Nothing in the file names a value; its position alone tells what it is, so the zeros below
  // hold places and can't be left out.
  SkillNumber(out, static_cast<int32_t>(skills.size()));
  for (const WorldSkill& skill : skills) {
    SkillNumber(out, skill.job);  // values 1 to 4
    SkillNumber(out, 0);
    SkillNumber(out, 0);
    SkillNumber(out, 0);
    SkillNumber(out, skill.id);
    SkillField(out, skill.name);
    SkillNumber(out, 0);  // values 7 and 8
    SkillNumber(out, skill.max_targets);
    SkillFloat(out, skill.cool_down);
    SkillNumber(out, 0);  // values 10 and 11
    SkillNumber(out, 0);
    // The level rows: each its kind and 40 numbers, one a level.
    SkillNumber(out, static_cast<int32_t>(skill.rows.size()));
    for (const WorldSkillRow& row : skill.rows) {
      SkillNumber(out, row.kind);
      // All 40 levels get the same value, so a row doesn't grow with the level; each row takes 41
      // fields.
      for (int k = 0; k < 40; ++k) SkillFloat(out, row.value);
    }
    // The description is the one part of a skill that isn't scrambled: a zeroed block of plain
    // UTF-16, where longer text is cut and the last unit stays zero.
    std::vector<uint8_t> description(kSkillDescriptionBytes, 0);
    for (size_t i = 0; i < skill.description.size() && 2 * i + 2 < description.size(); ++i) {
      description[2 * i] = static_cast<uint8_t>(skill.description[i]);
      description[2 * i + 1] = static_cast<uint8_t>(skill.description[i] >> 8);
    }
    out.insert(out.end(), description.begin(), description.end());
    SkillNumber(out, 0);   // switch 14
    SkillNumber(out, -1);  // values 15 and 16
    SkillNumber(out, -1);
    SkillNumber(out, 0);  // switch 17
    SkillNumber(out, 0);  // value 18
    SkillNumber(out, skill.raise_limit);
    SkillNumber(out, skill.max_level);
  }
  return out;
}

std::vector<uint8_t> WordListBytes(const std::array<std::vector<WorldWord>, 4>& lists) {
  // Ties the array's size in the signature to the filter's number of lists, so a change there
  // stops the build. An empty list still writes its count of 0.
  static_assert(WordFilter::kListCount == 4);
  std::vector<uint8_t> out;
  for (const std::vector<WorldWord>& list : lists) {
    WordNumber(out, static_cast<int32_t>(list.size()));
    for (const WorldWord& word : list) {
      WordNumber(out, word.id);
      WordField(out, word.text);
      WordNumber(out, 0);
      WordNumber(out, 0);
    }
  }
  return out;
}

std::vector<uint8_t> SkillCountBytes(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
  std::vector<uint8_t> out;
  // Uses the skill file's fields. The pairs are written in the order given, and duplicates are
  // kept.
  SkillNumber(out, static_cast<int32_t>(pairs.size()));
  for (const auto& [skill, count] : pairs) {
    SkillNumber(out, skill);
    SkillNumber(out, count);
  }
  return out;
}

bool EncipherWorldFile(const std::filesystem::path& root, const std::filesystem::path& relative,
                       int kind) {
  std::error_code error;
  const std::filesystem::path previous = std::filesystem::current_path(error);
  if (error) return false;
  // The cipher is given the relative path, so root has to be the current directory. This applies
  // to the whole process: no other thread may use relative paths meanwhile.
  std::filesystem::current_path(root, error);
  if (error) return false;
  // Cleared after each change of directory, as the same relative path then names a different file.
  ClearPathCache();
  FileCipher cipher;
  const bool ok = cipher.EncipherInPlace(relative.generic_u16string().c_str(), kind);
  // The old directory is restored even when the enciphering failed. If that restoring fails, the
  // result is false although the file may already be enciphered.
  std::filesystem::current_path(previous, error);
  ClearPathCache();
  return ok && !error;
}

}  // namespace vaelmoor::world
