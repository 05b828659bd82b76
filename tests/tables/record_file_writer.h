#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tbl_file_builder.h"

namespace vaelmoor::test {

// Writes a .tbl file from record images of `record_size` bytes: a key column `key_width` bytes
// wide (0: a text column, for a record that starts with a text), a text column at every text
// position, and fixed columns of 8, 4, 2 and 1 bytes over the rest. Text columns alternate
// between the two text type codes; an empty column follows the key. Untyped, so that a test
// over many record types compiles it once.
class RecordBytesWriter {
 public:
  RecordBytesWriter(size_t record_size, size_t key_width, std::vector<size_t> text_positions)
      : record_size_(record_size), texts_(std::move(text_positions)) {
    PlanColumns(key_width);
  }

  // One record: its fixed bytes from `bytes` (record_size of them), its texts by position
  // (missing ones are empty).
  RecordBytesWriter& AddBytes(const uint8_t* bytes,
                              const std::map<size_t, std::string>& texts = {}) {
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

  void PlanColumns(size_t key_width) {
    size_t position = 0;
    if (key_width != 0) {
      Fixed(0, key_width);
      position = key_width;
    }
    bool second_code = false;
    while (position < record_size_) {
      // An empty column, which takes no bytes anywhere, right after the first column.
      if (columns_.size() == 1) columns_.push_back({0, position, 0, false});
      if (IsText(position)) {
        columns_.push_back({second_code ? 12u : 7u, position, 4, true});
        second_code = !second_code;
        position += 4;
        continue;
      }
      size_t gap = 1;
      while (position + gap < record_size_ && !IsText(position + gap)) ++gap;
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

  size_t record_size_;
  std::vector<size_t> texts_;
  std::vector<Column> columns_;
  TblFileBuilder builder_;
};

// The writer for a packed record type: the key column as wide as the record's nID, or a text
// column where the record starts with a text.
template <typename Record>
class RecordFileWriter : public RecordBytesWriter {
 public:
  static constexpr bool kStartsWithText = !requires { sizeof(Record::nID); };

  template <size_t N>
  explicit RecordFileWriter(const std::array<size_t, N>& text_positions)
      : RecordBytesWriter(sizeof(Record), KeyWidth(),
                          std::vector<size_t>(text_positions.begin(), text_positions.end())) {}
  explicit RecordFileWriter(std::vector<size_t> text_positions)
      : RecordBytesWriter(sizeof(Record), KeyWidth(), std::move(text_positions)) {}

  RecordFileWriter& Add(const Record& image, const std::map<size_t, std::string>& texts = {}) {
    AddBytes(reinterpret_cast<const uint8_t*>(&image), texts);
    return *this;
  }

 private:
  static constexpr size_t KeyWidth() {
    if constexpr (kStartsWithText) {
      return 0;
    } else {
      return sizeof(Record::nID);
    }
  }
};

}  // namespace vaelmoor::test
