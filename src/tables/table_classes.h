#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "tables/npc_name_tbl.h"
#include "tables/resource_path_tbl.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue_list.h"
#include "tables/table_records.h"
#include "tables/typed_lookups.h"

// Every table class of the client. The classes that differ only in file, record, container and
// lookups are generated from the catalogue list; StringTbl, NPCNameTbl and ResourcePathTbl have
// headers of their own, FilterTbl, SkillTbl and SkillLevelTbl are below.

namespace vaelmoor {

// The record positions of a class's text cells, checked against its record at compile time.
template <size_t... Positions>
struct TblTextCells {
  static constexpr std::array<size_t, sizeof...(Positions)> kPositions{Positions...};
  static constexpr bool FitIn(size_t record_size) {
    for (size_t position : kPositions) {
      if (position + sizeof(TblTextRef) > record_size) return false;
    }
    return true;
  }
};

// Created unloaded and without reading a file; Load (by the creator or the first lookup) reads
// it. Deleting a table frees the texts of its cells, then its records. The members are defined
// in table_classes.cpp, so that the chart's virtual functions and its container's code are
// compiled there once, not in every file that makes a table.
#define VM_DECLARE_TABLE_CLASS(Class, File, Record, Base, Keeper, ...)                    \
  class Class final : public Base {                                                       \
   public:                                                                                \
    using TextCells = TblTextCells<__VA_ARGS__>;                                          \
    static_assert(std::is_same_v<RecordType, Record>, "the row's record and base agree"); \
    static_assert(TextCells::FitIn(sizeof(Record)), "text cells lie inside the record");  \
    Class();                                                                              \
    ~Class() override;                                                                    \
    bool Load() override;                                                                 \
  };
#define VM_SKIP_CUSTOM_TABLE(Class, File, Record, ...)
VM_TABLE_CATALOGUE(VM_DECLARE_TABLE_CLASS, VM_SKIP_CUSTOM_TABLE)
#undef VM_DECLARE_TABLE_CLASS
#undef VM_SKIP_CUSTOM_TABLE

// The chat or name word filter's table; its creator names the file, which must outlive it.
class FilterTbl final : public UniqueKeyChart<TB_CHATFILTER> {
 public:
  explicit FilterTbl(const char16_t* file_name);
  ~FilterTbl() override;
  bool Load() override;
};

#pragma pack(push, 1)
struct SkillLevelPair {
  uint8_t kind;
  int32_t value;
};
#pragma pack(pop)
static_assert(sizeof(SkillLevelPair) == 5);

// One skill level as SkillLevelTbl builds it from its row.
struct SkillLevelData {
  std::array<int32_t, 7> values{};  // the second widened with its sign
  std::vector<SkillLevelPair> pairs;
};

class SkillTbl final : public UniqueKeyChart<TB_SKILL> {
 public:
  SkillTbl();
  ~SkillTbl() override;
  bool Load() override;

  // The skill levels by the key of their "tb_SkillLevel.tbl" row; filled by SkillLevelTbl.
  std::map<int32_t, std::unique_ptr<SkillLevelData>>& LevelIndex() { return level_index_; }

 private:
  std::map<int32_t, std::unique_ptr<SkillLevelData>> level_index_;
};

class SkillLevelTbl final : public UniqueKeyChart<TB_SKILL_LEVEL_ORG> {
 public:
  SkillLevelTbl();
  ~SkillLevelTbl() override;
  // Loads the file, then builds one level entry per row into g_pSkillTbl's level index. Without
  // a SkillTbl instance the file still loads and no entry is built.
  bool Load() override;
};

// The one SkillTbl instance whose level index SkillLevelTbl fills; nothing in the client
// creates it.
extern std::unique_ptr<SkillTbl> g_pSkillTbl;

}  // namespace vaelmoor
