#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "tables/table_services.h"

namespace vaelmoor {

// Writes .tbl files in the client's format: header, column types, scrambled column names and
// records. Cells are appended in column order by the caller.
class TblFileWriter {
 public:
  TblFileWriter& Lang(std::string lang) {
    lang_ = std::move(lang);
    return *this;
  }
  TblFileWriter& Column(uint32_t type, std::string name) {
    columns_.push_back({type, std::move(name)});
    return *this;
  }
  // Declares a record count other than the number of records written.
  TblFileWriter& DeclareRecords(int32_t count) {
    declared_records_ = count;
    has_declared_ = true;
    return *this;
  }
  TblFileWriter& Record() {
    ++records_;
    return *this;
  }
  TblFileWriter& U8(uint8_t v) { return Int(v, 1); }
  TblFileWriter& U16(uint16_t v) { return Int(v, 2); }
  TblFileWriter& U32(uint32_t v) { return Int(v, 4); }
  TblFileWriter& U64(uint64_t v) { return Int(v, 8); }
  // A text cell holding `utf8`, scrambled as stored.
  TblFileWriter& Text(const std::string& utf8) {
    AppendScrambled(body_, utf8);
    return *this;
  }
  // A text cell whose stored bytes are given as they stand in the file.
  TblFileWriter& RawText(const std::vector<uint8_t>& stored) {
    AppendU16(body_, static_cast<uint16_t>(stored.size()));
    body_.insert(body_.end(), stored.begin(), stored.end());
    return *this;
  }

  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out(8, 0xEE);
    std::vector<uint8_t> lang(24, 0);
    std::copy_n(lang_.begin(), std::min<size_t>(lang_.size(), 24), lang.begin());
    out.insert(out.end(), lang.begin(), lang.end());
    AppendU32(out, static_cast<uint32_t>(columns_.size()));
    if (!columns_.empty()) {
      for (const auto& column : columns_) AppendU32(out, column.type);
      AppendU32(out, static_cast<uint32_t>(has_declared_ ? declared_records_ : records_));
    }
    for (const auto& column : columns_) AppendScrambled(out, column.name);
    out.insert(out.end(), body_.begin(), body_.end());
    return out;
  }

  // Writes the file into the default chart folder; returns its path.
  std::filesystem::path WriteChart(const std::string& file_name) const {
    return WriteTo(std::filesystem::path("zKorea/Chart") / file_name, Bytes());
  }

  static std::filesystem::path WriteTo(const std::filesystem::path& path,
                                       const std::vector<uint8_t>& bytes) {
    WriteFileAtomic(path, bytes);
    ClearPathCache();
    return path;
  }

  // The stored form of a text: reversed, then every byte xor-ed with the format's byte.
  static std::vector<uint8_t> Scramble(const std::string& plain) {
    std::vector<uint8_t> stored(plain.rbegin(), plain.rend());
    for (auto& b : stored) b ^= GetTableSettings().tbl_scramble_byte;
    return stored;
  }

 private:
  struct ColumnSpec {
    uint32_t type;
    std::string name;
  };

  TblFileWriter& Int(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) body_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  static void AppendU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  }
  static void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  static void AppendScrambled(std::vector<uint8_t>& out, const std::string& plain) {
    const auto stored = Scramble(plain);
    AppendU16(out, static_cast<uint16_t>(stored.size()));
    out.insert(out.end(), stored.begin(), stored.end());
  }

  std::string lang_ = "CN";
  std::vector<ColumnSpec> columns_;
  std::vector<uint8_t> body_;
  int32_t records_ = 0;
  int32_t declared_records_ = 0;
  bool has_declared_ = false;
};

}  // namespace vaelmoor
