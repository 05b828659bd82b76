#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace vaelmoor {

struct EtbColumn {
  uint8_t flag = 0;
  std::u16string name;
  int32_t type = 0;  // 0 integer, 1 float, 2 text; any other type has no bytes in the file
  int32_t minInt = std::numeric_limits<int32_t>::min();
  int32_t maxInt = std::numeric_limits<int32_t>::max();
  float minFloat = 1.17549435e-38f;
  float maxFloat = 3.40282347e+38f;
  std::u16string text;
};

struct EtbCell {
  uint8_t type = 0;     // low byte of its column's type
  uint32_t value = 0;   // the i32 or the f32 bits; 0 for text and for types without bytes
  std::u16string text;  // type 2
};

// A generic .etb table: a grid of rows x sub-rows x columns read by column name ("A", "B", ...
// "AA"). Built on the stack by a loader, read once and destroyed; main thread.
class CEtbTable {
 public:
  static constexpr size_t kLineUnits = 512;  // a line holds at most 511 characters

  CEtbTable() = default;
  ~CEtbTable() { Clear(); }
  CEtbTable(const CEtbTable&) = delete;
  CEtbTable& operator=(const CEtbTable&) = delete;

  // Reads a version-1 (plain) or version-2 (sealed and packed) file. False when the file does
  // not open, has another version, fails its seal or unpacking, or ends before its counts say.
  bool Load(const char16_t* path);
  // Fills the table from a payload; false when the payload is shorter than its counts or a
  // count is negative (the table is then cleared).
  bool Parse(const uint8_t* buffer, size_t size);

  // Cell (sub-row count x row + subRow) x column count + index of `column`; a name the table
  // lacks is column 0. A number cell answers its 32 bits as either type; a text cell answers 0.
  // Outside the table: 0, 0.0f and ""; GetString of a cell that is not text: "".
  int32_t GetInt(int32_t row, int32_t subRow, const char16_t* column) const;
  float GetFloat(int32_t row, int32_t subRow, const char16_t* column) const;
  const char16_t* GetString(int32_t row, int32_t subRow, const char16_t* column) const;

  // Frees cells, descriptors and the column map; the header words keep their values.
  void Clear();

  int32_t Version() const { return version_; }
  int32_t RowCount() const { return rowCount_; }
  int32_t SubRowCount() const { return subRowCount_; }
  int32_t ColumnCount() const { return columnCount_; }
  int32_t UnusedWord() const { return unused_; }
  const std::vector<EtbColumn>& Columns() const { return columns_; }

 private:
  const EtbCell* CellAt(int32_t row, int32_t subRow, const char16_t* column) const;

  int32_t unused_ = 0;
  int32_t subRowCount_ = 1;
  std::vector<EtbColumn> columns_;
  int32_t version_ = 0;
  int32_t rowCount_ = 0;
  int32_t columnCount_ = 0;
  std::vector<EtbCell> cells_;
  std::map<std::u16string, int32_t> columnMap_;
};

// Memory stream readers over a payload of `size` bytes; false (cursor unchanged) when the
// payload ends first. A line ends at U+0000 or U+000A (consumed), drops U+000D, and keeps at
// most 511 characters (the rest of a longer line is skipped); `destination` holds 512 units.
bool ReadStreamBytes(void* destination, size_t count, const uint8_t* buffer, size_t size,
                     size_t& cursor);
bool ReadStreamLine(char16_t* destination, const uint8_t* buffer, size_t size, size_t& cursor);

}  // namespace vaelmoor
