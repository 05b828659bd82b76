#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/skill_tables.h"
#include "state/my_info_state.h"

namespace vaelmoor::test {

// An item record with an id, a stack count and a lock byte.
inline ItemData StateItem(int32_t id, int16_t count = 1, uint8_t lock = 0) {
  ItemData item{};
  item.itemId = id;
  item.Locked = lock;
  SetItemStackCount(item, count);
  return item;
}

// Item-file records by section, loaded straight into the item database. A record is built by
// ItemRecordWriter and may then get raw bytes at the packed place of a wider field.
class StateItemFile {
 public:
  StateItemFile& Add(int section, const ItemRecordWriter& record) {
    sections_[section].push_back(record.Bytes());
    return *this;
  }
  // Writes a u32 at the start of field `field` of the last record added to `section`.
  StateItemFile& PatchLast(int section, int field, uint32_t value) {
    std::vector<uint8_t>& bytes = sections_[section].back();
    const ItemSectionLayout& layout = GetItemSectionLayout(section);
    size_t at = 0;
    for (int f = 1; f < field; ++f) at += layout.width[static_cast<size_t>(f - 1)];
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return *this;
  }
  void Load() const {
    std::vector<uint8_t> out(200, 0);
    for (int s = 0; s < kItemSectionCount; ++s) {
      const auto it = sections_.find(s);
      const uint32_t count = it == sections_.end() ? 0 : static_cast<uint32_t>(it->second.size());
      PutLe(out, count);
      if (it == sections_.end()) continue;
      for (const auto& record : it->second) out.insert(out.end(), record.begin(), record.end());
    }
    GetItemDatabase().ParseItemStream(out.data(), out.size());
  }

 private:
  std::map<int, std::vector<std::vector<uint8_t>>> sections_;
};

// One skill of a test skill file: the fields the own state reads, and level rows given as
// (kind, value at every level).
struct TestSkill {
  int32_t id = 0;
  uint8_t job = 0;
  int32_t group = 0;
  uint8_t weaponClass = 0;
  uint8_t sendByte = 0;
  float coolDown = 0.0f;
  std::vector<std::pair<int32_t, float>> rows;
  uint8_t displayByte = 0;  // the byte other players' effects take
};

// Writes `path` as a plain skill file of these skills and loads it into the emptied skill table.
inline bool LoadTestSkills(const std::string& path, const std::vector<TestSkill>& skills) {
  auto text = [](const std::string& s) { return std::u16string(s.begin(), s.end()); };
  auto num = [&](int64_t v) { return text(std::to_string(v)); };
  auto real = [&](float v) { return text(std::to_string(v)); };
  std::vector<uint8_t> file;
  AddSkillField(file, num(static_cast<int64_t>(skills.size())));
  for (const TestSkill& k : skills) {
    AddSkillField(file, num(k.job));
    AddSkillField(file, num(k.group));
    AddSkillField(file, u"0");
    AddSkillField(file, u"0");
    AddSkillField(file, num(k.id));
    AddSkillField(file, u"Skill");
    AddSkillField(file, num(k.displayByte));
    AddSkillField(file, num(k.sendByte));
    AddSkillField(file, real(k.coolDown));
    AddSkillField(file, u"0");
    AddSkillField(file, num(k.weaponClass));
    AddSkillField(file, num(static_cast<int64_t>(k.rows.size())));
    for (const auto& [kind, value] : k.rows) {
      AddSkillField(file, num(kind));
      for (int level = 0; level < 40; ++level) AddSkillField(file, real(value));
    }
    file.insert(file.end(), kSkillDescriptionBytes, 0);
    for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
  }
  WriteBytes(path, file);
  const std::u16string wide(path.begin(), path.end());
  GetSkillTable().Clear();
  return GetSkillTable().Load(wide.c_str());
}

}  // namespace vaelmoor::test
