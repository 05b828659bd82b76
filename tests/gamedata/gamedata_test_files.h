/*
 * Builds game-data files as byte vectors, with numbers written low byte first, so that tests can
 * describe a file by its rows, records or words. The writer classes collect values through chained
 * calls and produce the bytes when asked, filling whatever was not set with zeros or empty text.
 * The skill and word helpers append fixed-size scrambled fields one after another, so there the
 * order of calls is the file format. LoadOneSkill goes furthest: it writes a whole file and loads
 * it into the global skill table.
 */
#pragma once

// Builders for the game-data files the tests generate, in the client's formats.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "gamedata/item_records.h"
#include "gamedata/skill_tables.h"
#include "gamedata/word_filter.h"
#include "platform/paths.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace vaelmoor::test {

// Appends the low n bytes of v, lowest first: 0x3F800000 gives 00 00 80 3F. n must not exceed 4,
// since shifting a 32-bit value by 32 or more is undefined.
inline void PutLe(std::vector<uint8_t>& out, uint32_t v, int n = 4) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A version-1 .etb table: columns by letter, integer or text, every cell defaulting to 0 / "".
class EtbWriter {
 public:
  EtbWriter(int32_t rows, int32_t subRows) : rows_(rows), subRows_(subRows) {}
  EtbWriter& IntColumn(const std::u16string& name) { return Add(name, 0); }
  EtbWriter& TextColumn(const std::u16string& name) { return Add(name, 2); }
  // Setting the same cell again replaces its value. File() looks cells up by declared column and
  // type, so a value for an undeclared column, or an integer for a text column, is dropped without
  // an error.
  EtbWriter& Set(int32_t row, int32_t sub, const std::u16string& column, int32_t v) {
    ints_[{row, sub, column}] = v;
    return *this;
  }
  EtbWriter& Set(int32_t row, int32_t sub, const std::u16string& column,
                 const std::u16string& text) {
    texts_[{row, sub, column}] = text;
    return *this;
  }
  // Five 32-bit values come first (1, rows, 0, sub-rows, columns), then the column descriptions,
  // then the cells by row, sub-row and column.
  std::vector<uint8_t> File() const {
    std::vector<uint8_t> out;
    PutLe(out, 1);
    PutLe(out, static_cast<uint32_t>(rows_));
    PutLe(out, 0);
    PutLe(out, static_cast<uint32_t>(subRows_));
    PutLe(out, static_cast<uint32_t>(columns_.size()));
    for (const auto& [name, type] : columns_) {
      out.push_back(1);
      Units(out, name + u"\n");
      PutLe(out, static_cast<uint32_t>(type));
      PutLe(out, 0x80000000u);
      PutLe(out, 0x7FFFFFFFu);
      PutLe(out, 0);
      PutLe(out, 0x3F800000u);
      Units(out, u"\n");
    }
    for (int32_t r = 0; r < rows_; ++r) {
      for (int32_t s = 0; s < subRows_; ++s) {
        for (const auto& [name, type] : columns_) {
          const Key key{r, s, name};
          if (type == 0) {
            auto it = ints_.find(key);
            // Cells carry no tag and are known by position alone, so an unset one must still be
            // written or all later cells would shift. An unset text becomes a lone newline.
            PutLe(out, static_cast<uint32_t>(it == ints_.end() ? 0 : it->second));
          } else {
            auto it = texts_.find(key);
            Units(out, (it == texts_.end() ? u"" : it->second) + u"\n");
          }
        }
      }
    }
    return out;
  }
  void Save(const std::filesystem::path& path) const { WriteBytes(path, File()); }

 private:
  using Key = std::tuple<int32_t, int32_t, std::u16string>;
  // The order of these calls is the column order in the file, both for the descriptions and for
  // the cells.
  EtbWriter& Add(const std::u16string& name, int32_t type) {
    columns_.push_back({name, type});
    return *this;
  }
  static void Units(std::vector<uint8_t>& out, const std::u16string& units) {
    for (char16_t u : units) PutLe(out, u, 2);
  }
  int32_t rows_;
  int32_t subRows_;
  std::vector<std::pair<std::u16string, int32_t>> columns_;
  std::map<Key, int32_t> ints_;
  std::map<Key, std::u16string> texts_;
};

// One item-file record in file order: fields set by number (name as text), the rest zero.
class ItemRecordWriter {
 public:
  // The id is field 1 and the name is field 2. The section picks the field layout here, while
  // ItemFileWriter::Add takes its own section for the placement, so the two must agree for a
  // well-formed file.
  ItemRecordWriter(int section, int32_t id, const std::u16string& name = u"") : section_(section) {
    Field(1, static_cast<uint32_t>(id));
    name_ = name;
  }
  // Field numbers start at 1. A value set for field 2, for a number beyond the layout or for a
  // field wider than four bytes never reaches the output; such wide fields stay zero.
  ItemRecordWriter& Field(int field, uint32_t value) {
    values_[field] = value;
    return *this;
  }
  std::vector<uint8_t> Bytes() const {
    const ItemSectionLayout& layout = GetItemSectionLayout(section_);
    std::vector<uint8_t> out;
    for (int f = 1; f <= layout.fieldCount; ++f) {
      const size_t width = layout.width[f - 1];
      std::vector<uint8_t> field(width, 0);
      if (f == 2) {
        // Copies two bytes per unit while both fit. With a width of 8, i runs from 0 to 3: a
        // longer name is cut to four units and has no terminator.
        for (size_t i = 0; i < name_.size() && 2 * i + 1 < width; ++i) {
          field[2 * i] = static_cast<uint8_t>(name_[i]);
          field[2 * i + 1] = static_cast<uint8_t>(name_[i] >> 8);
        }
      } else if (auto it = values_.find(f); it != values_.end() && width <= 4) {
        // Keeps the low bytes that fit: 500 is F4 01 in a two-byte field and F4 in a one-byte
        // field.
        for (size_t i = 0; i < width; ++i) field[i] = static_cast<uint8_t>(it->second >> (8 * i));
      }
      out.insert(out.end(), field.begin(), field.end());
    }
    return out;
  }

 private:
  int section_;
  std::u16string name_;
  std::map<int, uint32_t> values_;
};

// A plain item file: the header table, then 26 sections.
class ItemFileWriter {
 public:
  // Ten rows of five 32-bit values, 200 bytes in the file. Header(4, 2, v) sets element 4 * 5 + 2
  // = 22.
  ItemFileWriter() : header_(50, 0) {}
  ItemFileWriter& Header(int row, int column, int32_t v) {
    header_[static_cast<size_t>(row * 5 + column)] = v;
    return *this;
  }
  ItemFileWriter& Add(const ItemRecordWriter& record, int section) {
    // The record is turned into bytes now, so later changes to the writer passed in have no effect
    // on the file.
    sections_[section].push_back(record.Bytes());
    return *this;
  }
  // Overrides the count written for a section.
  ItemFileWriter& Count(int section, int32_t count) {
    counts_[section] = count;
    return *this;
  }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out;
    for (int32_t v : header_) PutLe(out, static_cast<uint32_t>(v));
    for (int s = 0; s < kItemSectionCount; ++s) {
      auto it = sections_.find(s);
      const int32_t natural = it == sections_.end() ? 0 : static_cast<int32_t>(it->second.size());
      auto c = counts_.find(s);
      // An overriding count is written as it is, even if negative, while the records added still
      // follow. This is how tests announce more or fewer records than the file holds. A section
      // without records still writes its count, which keeps the later sections in place.
      PutLe(out, static_cast<uint32_t>(c == counts_.end() ? natural : c->second));
      if (it == sections_.end()) continue;
      for (const auto& r : it->second) out.insert(out.end(), r.begin(), r.end());
    }
    return out;
  }

 private:
  std::vector<int32_t> header_;
  std::map<int, std::vector<std::vector<uint8_t>>> sections_;
  std::map<int, int32_t> counts_;
};

// 64-byte fields of the skill files and of the word lists.
inline void AddSkillField(std::vector<uint8_t>& out, const std::u16string& text) {
  uint8_t field[kScrambledFieldBytes];
  ScrambleTextField(text, field);
  out.insert(out.end(), field, field + sizeof(field));
}
// The skill file with one skill of this id, named "Skill", with its cool-down in seconds as
// the file writes it and the status its hits inflict.
inline void LoadOneSkill(int32_t skill_id, const char16_t* coolDown = u"1.0",
                         const char16_t* hitKind = u"0") {
  // Widening char by char is enough, as the digits and the minus sign are ASCII.
  const auto text = [](int32_t v) {
    const std::string t = std::to_string(v);
    return std::u16string(t.begin(), t.end());
  };
  std::vector<uint8_t> file;
  AddSkillField(file, u"1");
  for (const char16_t* v : {u"1", u"0", u"0", u"0"}) AddSkillField(file, v);
  AddSkillField(file, text(skill_id));
  AddSkillField(file, u"Skill");
  for (const char16_t* v : {u"0", u"0", coolDown, u"0", hitKind, u"1", u"0"})
    AddSkillField(file, v);
  for (int32_t level = 1; level <= 40; ++level) AddSkillField(file, u"0");
  // Raw zeros the size of four 64-byte fields, appended without scrambling.
  file.insert(file.end(), 256, 0);
  for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
  // Must stay alive until Load has read the file written under a relative name.
  ScratchDir scratch;
  WriteBytes("M000011.spr", file);
  // Cleared first so that the table holds this one skill and nothing from an earlier call.
  GetSkillTable().Clear();
  // A failed ASSERT returns from this helper only, and it is why the function returns void. The
  // calling test goes on with an empty or partial table unless it checks for fatal failures.
  ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
}

inline void AddWordField(std::vector<uint8_t>& out, const std::u16string& text) {
  uint8_t field[WordFilter::kFieldBytes];
  WordFilter::ScrambleField(text, field);
  out.insert(out.end(), field, field + sizeof(field));
}

}  // namespace vaelmoor::test
