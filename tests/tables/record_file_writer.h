#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tbl_file_builder.h"

namespace vaelmoor::test {

// Writes a .tbl file for a packed record type from record images: the key column as wide as
// the record's nID (or a text column where the record starts with a text), a text column at
// every text position, and fixed columns of 8, 4, 2 and 1 bytes over the rest. Text columns
// alternate between the two text type codes; an empty column follows the key.
template <typename Record>
class RecordFileWriter {
 public:
  template <size_t N>
  explicit RecordFileWriter(const std::array<size_t, N>& text_positions)
      : texts_(text_positions.begin(), text_positions.end()) {
    PlanColumns();
  }
  explicit RecordFileWriter(std::vector<size_t> text_positions)
      : texts_(std::move(text_positions)) {
    PlanColumns();
  }

  // One record: its fixed bytes from `image`, its texts by position (missing ones are empty).
  RecordFileWriter& Add(const Record& image, const std::map<size_t, std::string>& texts = {}) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&image);
    builder_.Record();
    for (const Column& column : columns_) {
      if (column.text) {
        auto it = texts.find(column.position);
        builder_.Text(it == texts.end() ? std::string() : it->second);
      } else {
        for (size_t i = 0; i < column.width; ++i) builder_.U8(bytes[column.position + i]);
      }
    }
    return *this;
  }

  void Write(const std::string& file_name) const { builder_.WriteChart(file_name); }

  // The same columns with one more 1-byte column, so the widths exceed the record by one.
  void WriteOversized(const std::string& file_name) const {
    TblFileBuilder builder;
    for (const Column& column : columns_) builder.Column(column.type, "c");
    builder.Column(1, "extra");
    builder.WriteChart(file_name);
  }

  static constexpr bool kStartsWithText = !requires { sizeof(Record::nID); };

 private:
  struct Column {
    uint32_t type;
    size_t position;
    size_t width;
    bool text;
  };

  bool IsText(size_t position) const {
    for (size_t t : texts_)
      if (t == position) return true;
    return false;
  }

  void Fixed(size_t position, size_t width) {
    static constexpr uint32_t kTypes[] = {0, 2, 4, 0, 6, 0, 0, 0, 10};
    columns_.push_back({kTypes[width], position, width, false});
  }

  void PlanColumns() {
    size_t position = 0;
    if constexpr (!kStartsWithText) {
      const size_t key = sizeof(Record::nID);
      Fixed(0, key);
      position = key;
    }
    bool second_code = false;
    while (position < sizeof(Record)) {
      // An empty column, which takes no bytes anywhere, right after the first column.
      if (columns_.size() == 1) columns_.push_back({0, position, 0, false});
      if (IsText(position)) {
        columns_.push_back({second_code ? 12u : 7u, position, 4, true});
        second_code = !second_code;
        position += 4;
        continue;
      }
      size_t gap = 1;
      while (position + gap < sizeof(Record) && !IsText(position + gap)) ++gap;
      for (size_t width : {8, 4, 2, 1}) {
        while (gap >= width) {
          Fixed(position, width);
          position += width;
          gap -= width;
        }
      }
    }
    for (const Column& column : columns_) builder_.Column(column.type, "col");
  }

  std::vector<size_t> texts_;
  std::vector<Column> columns_;
  TblFileBuilder builder_;
};

}  // namespace vaelmoor::test
