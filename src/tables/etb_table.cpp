#include "tables/etb_table.h"

#include <liblzf/lzf.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "core/client_log.h"
#include "core/packet_cipher.h"
#include "tables/byte_order.h"
#include "tables/j_file.h"
#include "tables/table_services.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kVersionPlain = 1;
constexpr uint32_t kVersionSealed = 2;
constexpr size_t kSealedHeader = 16;
constexpr size_t kCrcSize = 4;
// An LZF back reference of 3 bytes yields at most 264 bytes; a stated length beyond that ratio
// cannot come from the stream and is refused before anything is reserved for it.
constexpr uint64_t kMaxLzfExpansion = 88;
// The smallest descriptor: flag, two empty lines, five 4-byte words.
constexpr size_t kMinDescriptorBytes = 1 + 2 + 20 + 2;
// A table holding more cells than this is refused rather than reserved.
constexpr uint64_t kMaxCells = uint64_t{1} << 24;
// Rows (and cells) a table may state when its rows take no bytes of the file.
constexpr uint64_t kMaxRowsWithoutBytes = uint64_t{1} << 16;

// The cipher of the sealed .etb files; a process-wide object of its own, main thread only.
PacketCipher& EtbTableCipher() {
  static PacketCipher cipher;
  return cipher;
}

bool ReadI32(int32_t& value, const uint8_t* buffer, size_t size, size_t& cursor) {
  uint8_t bytes[4];
  if (!ReadStreamBytes(bytes, 4, buffer, size, cursor)) return false;
  value = static_cast<int32_t>(LoadLe32(bytes));
  return true;
}

// Bytes a cell of `type` takes at the least.
size_t MinCellBytes(int32_t type) {
  if (type == 0 || type == 1) return 4;
  if (type == 2) return 2;
  return 0;
}

}  // namespace

bool ReadStreamBytes(void* destination, size_t count, const uint8_t* buffer, size_t size,
                     size_t& cursor) {
  if (cursor > size || count > size - cursor) return false;
  std::memcpy(destination, buffer + cursor, count);
  cursor += count;
  return true;
}

bool ReadStreamLine(char16_t* destination, const uint8_t* buffer, size_t size, size_t& cursor) {
  char16_t work[CEtbTable::kLineUnits] = {};
  size_t length = 0;
  size_t at = cursor;
  for (;;) {
    if (at > size || size - at < 2) return false;
    const char16_t unit = static_cast<char16_t>(LoadLe16(buffer + at));
    at += 2;
    if (unit == 0x0000 || unit == 0x000A) break;
    if (unit == 0x000D) continue;
    if (length < CEtbTable::kLineUnits - 1) work[length++] = unit;
  }
  std::copy_n(work, length + 1, destination);
  cursor = at;
  return true;
}

bool CEtbTable::Load(const char16_t* path) {
  jFile file;
  if (!file.OpenChecked(path, jFile::kBinaryRead, false)) return false;
  const int64_t length = file.Length();
  uint8_t header[kSealedHeader] = {};
  uint32_t got = 0;
  if (length < 4 || !file.Read(header, 4, &got) || got != 4) {
    file.Close();
    return false;
  }
  const uint32_t version = LoadLe32(header);
  version_ = static_cast<int32_t>(version);

  std::vector<uint8_t> payload;
  try {
    if (version == kVersionPlain) {
      payload.resize(static_cast<size_t>(length - 4));
      if (!payload.empty() &&
          (!file.Read(payload.data(), static_cast<uint32_t>(payload.size()), &got) ||
           got != payload.size())) {
        file.Close();
        return false;
      }
    } else if (version == kVersionSealed) {
      if (length < static_cast<int64_t>(kSealedHeader + kCrcSize) ||
          !file.Read(header + 4, kSealedHeader - 4, &got) || got != kSealedHeader - 4) {
        file.Close();
        return false;
      }
      const uint32_t unpacked = LoadLe32(header + 12);
      const size_t sealed_size = static_cast<size_t>(length) - kSealedHeader;
      const size_t stream_size = sealed_size - kCrcSize;
      std::vector<uint8_t> sealed(sealed_size);
      if (!file.Read(sealed.data(), static_cast<uint32_t>(sealed_size), &got) ||
          got != sealed_size || unpacked == 0 ||
          unpacked > static_cast<uint64_t>(stream_size) * kMaxLzfExpansion) {
        file.Close();
        return false;
      }
      PacketCipher& cipher = EtbTableCipher();
      const auto& key_b = GetTableSettings().etb_key_b;
      cipher.SetKeyB(key_b[0], key_b[1]);
      cipher.SetKeyA(LoadLe32(header + 4), LoadLe32(header + 8));
      std::vector<uint8_t> plain(sealed_size);
      // Unlike the first clients, a seal or stream that does not check out is refused instead of
      // being parsed from whatever the buffers hold.
      if (cipher.Open(static_cast<int32_t>(sealed_size), sealed.data(), plain.data()) < 0) {
        file.Close();
        return false;
      }
      payload.resize(unpacked);
      const unsigned int out =
          lzf_decompress(plain.data(), static_cast<unsigned int>(stream_size), payload.data(),
                         static_cast<unsigned int>(payload.size()));
      if (out != unpacked) {
        file.Close();
        return false;
      }
    } else {
      file.Close();
      return false;
    }
  } catch (const std::bad_alloc&) {
    file.Close();
    return false;
  }
  file.Close();
  return Parse(payload.data(), payload.size());
}

bool CEtbTable::Parse(const uint8_t* buffer, size_t size) {
  // A table parsed twice starts from nothing rather than keeping the first file's names.
  Clear();
  size_t cursor = 0;
  int32_t rows = 0, unused = 0, subRows = 0, columns = 0;
  if (!ReadI32(rows, buffer, size, cursor) || !ReadI32(unused, buffer, size, cursor) ||
      !ReadI32(subRows, buffer, size, cursor) || !ReadI32(columns, buffer, size, cursor)) {
    return false;
  }
  if (rows < 0 || subRows < 0 || columns < 0 ||
      static_cast<uint64_t>(columns) > (size - cursor) / kMinDescriptorBytes) {
    return false;
  }
  rowCount_ = rows;
  unused_ = unused;
  subRowCount_ = subRows;
  columnCount_ = columns;

  auto fail = [this] {
    Clear();
    return false;
  };

  columns_.assign(static_cast<size_t>(columns), EtbColumn{});
  char16_t line[kLineUnits];
  for (int32_t i = 0; i < columns; ++i) {
    EtbColumn& column = columns_[static_cast<size_t>(i)];
    int32_t floats[2] = {};
    if (!ReadStreamBytes(&column.flag, 1, buffer, size, cursor) ||
        !ReadStreamLine(line, buffer, size, cursor)) {
      return fail();
    }
    column.name = line;
    columnMap_[column.name] = i;
    if (!ReadI32(column.type, buffer, size, cursor) ||
        !ReadI32(column.minInt, buffer, size, cursor) ||
        !ReadI32(column.maxInt, buffer, size, cursor) ||
        !ReadStreamBytes(floats, 8, buffer, size, cursor) ||
        !ReadStreamLine(line, buffer, size, cursor)) {
      return fail();
    }
    std::memcpy(&column.minFloat, &floats[0], 4);
    std::memcpy(&column.maxFloat, &floats[1], 4);
    column.text = line;
  }

  // The cells must fit the rest of the payload before they are reserved. Rows, sub-rows and
  // columns are each below 2^31, so rows x sub-rows fits 64 bits; the products with the column
  // count and the row size are compared by division so that they cannot wrap.
  const uint64_t remaining = size - cursor;
  const uint64_t row_sets = static_cast<uint64_t>(rows) * static_cast<uint64_t>(subRows);
  uint64_t min_row_bytes = 0;
  for (const EtbColumn& column : columns_) min_row_bytes += MinCellBytes(column.type);
  const uint64_t bytes_per_row = static_cast<uint64_t>(subRows) * min_row_bytes;
  if (min_row_bytes != 0 && row_sets > remaining / min_row_bytes) {
    g_ClientLog.WriteLine("etb: %d x %d rows need more than the %lld bytes left; refused", rows,
                          subRows, static_cast<int64_t>(remaining));
    return fail();
  }
  if (columns != 0 && row_sets > kMaxCells / static_cast<uint64_t>(columns)) {
    g_ClientLog.WriteLine("etb: %d x %d x %d cells are too many; refused", rows, subRows, columns);
    return fail();
  }
  const uint64_t cell_count = row_sets * static_cast<uint64_t>(columns);
  // Rows whose cells take no bytes at all are not backed by the file; a few are an empty table,
  // more are damage that the loaders would walk row by row.
  if (bytes_per_row == 0 &&
      (static_cast<uint64_t>(rows) > kMaxRowsWithoutBytes || row_sets > kMaxRowsWithoutBytes ||
       cell_count > kMaxRowsWithoutBytes)) {
    g_ClientLog.WriteLine("etb: %d rows of %d x %d cells without bytes; refused", rows, subRows,
                          columns);
    return fail();
  }

  cells_.assign(static_cast<size_t>(cell_count), EtbCell{});
  // One walk over the cells: a table without columns has nothing to read, whatever its rows.
  const size_t column_count = columns_.size();
  for (size_t n = 0; n < cells_.size(); ++n) {
    const EtbColumn& column = columns_[n % column_count];
    EtbCell& cell = cells_[n];
    cell.type = static_cast<uint8_t>(column.type & 0xFF);
    if (column.type == 0 || column.type == 1) {
      uint8_t bytes[4];
      if (!ReadStreamBytes(bytes, 4, buffer, size, cursor)) return fail();
      cell.value = LoadLe32(bytes);
    } else if (column.type == 2) {
      if (!ReadStreamLine(line, buffer, size, cursor)) return fail();
      cell.text = line;
    }
  }
  return true;
}

const EtbCell* CEtbTable::CellAt(int32_t row, int32_t subRow, const char16_t* column) const {
  if (row < 0 || subRow < 0 || row >= rowCount_ || subRow >= subRowCount_) return nullptr;
  int32_t index = 0;
  if (column != nullptr) {
    auto it = columnMap_.find(column);
    if (it != columnMap_.end()) index = it->second;
  }
  if (index >= columnCount_) return nullptr;
  const uint64_t n = (static_cast<uint64_t>(subRowCount_) * static_cast<uint64_t>(row) +
                      static_cast<uint64_t>(subRow)) *
                         static_cast<uint64_t>(columnCount_) +
                     static_cast<uint64_t>(index);
  return n < cells_.size() ? &cells_[static_cast<size_t>(n)] : nullptr;
}

int32_t CEtbTable::GetInt(int32_t row, int32_t subRow, const char16_t* column) const {
  const EtbCell* cell = CellAt(row, subRow, column);
  if (cell == nullptr) return 0;
  return static_cast<int32_t>(cell->value);
}

float CEtbTable::GetFloat(int32_t row, int32_t subRow, const char16_t* column) const {
  const EtbCell* cell = CellAt(row, subRow, column);
  if (cell == nullptr) return 0.0f;
  float value = 0.0f;
  std::memcpy(&value, &cell->value, sizeof value);
  return value;
}

const char16_t* CEtbTable::GetString(int32_t row, int32_t subRow, const char16_t* column) const {
  const EtbCell* cell = CellAt(row, subRow, column);
  if (cell == nullptr || cell->type != 2) return u"";
  return cell->text.c_str();
}

void CEtbTable::Clear() {
  cells_.clear();
  columns_.clear();
  columnMap_.clear();
}

}  // namespace vaelmoor
