#include "tables/table_classes.h"

#include <cstddef>

namespace vaelmoor {

std::unique_ptr<SkillTbl> g_pSkillTbl;

#define VM_DEFINE_TABLE_CLASS(Class, File, Record, Base, Keeper, ...)             \
  Class::Class() : Base(File, u"nID") {}                                          \
  Class::~Class() {                                                               \
    ReleaseTextCells(TextCells::kPositions.data(), TextCells::kPositions.size()); \
  }                                                                               \
  bool Class::Load() {                                                            \
    return LoadRecords();                                                         \
  }
#define VM_SKIP_CUSTOM_TABLE(Class, File, Record, ...)
VM_TABLE_CATALOGUE(VM_DEFINE_TABLE_CLASS, VM_SKIP_CUSTOM_TABLE)
#undef VM_DEFINE_TABLE_CLASS
#undef VM_SKIP_CUSTOM_TABLE

FilterTbl::FilterTbl(const char16_t* file_name) : CTblChart(file_name, u"nID") {}

FilterTbl::~FilterTbl() {
  ReleaseTextCells({offsetof(TB_CHATFILTER, szWord)});
}

bool FilterTbl::Load() {
  return LoadRecords();
}

SkillTbl::SkillTbl() : CTblChart(u"tb_Skill.tbl", u"nID") {}

SkillTbl::~SkillTbl() = default;

bool SkillTbl::Load() {
  return LoadRecords();
}

SkillLevelTbl::SkillLevelTbl() : CTblChart(u"tb_SkillLevel.tbl", u"nID") {}

SkillLevelTbl::~SkillLevelTbl() = default;

bool SkillLevelTbl::Load() {
  if (IsLoaded()) return true;
  if (!LoadRecords()) return false;
  if (!g_pSkillTbl) return true;

  auto& index = g_pSkillTbl->LevelIndex();
  for (const auto& [key, record] : Records()) {
    auto entry = std::make_unique<SkillLevelData>();
    entry->values = {record->value1, record->value2, record->value3, record->value4,
                     record->value5, record->value6, record->value7};
    for (const TB_SKILL_LEVEL_PAIR& pair : record->pairs) {
      if (pair.kind == 0) break;
      entry->pairs.push_back({pair.kind, pair.value});
    }
    index[key] = std::move(entry);
  }
  return true;
}

}  // namespace vaelmoor
