/*
 * Turns a scrambled .tbl file into a table in memory: one block of packed records, an index of
 * pointers into it, and one pool of UTF-16 texts. LoadTbl reads the whole file, checks its header,
 * column types and record count, then walks the records once, copying fixed cells and replacing
 * text cells by references. The derived class supplies the container through virtual index calls,
 * so this code knows a record only by its size. The loaded flag is set last, after the pool has
 * its final place.
 */
#include "tables/tbl_chart.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "tables/byte_order.h"
#include "tables/table_services.h"

namespace vaelmoor {

namespace {

constexpr size_t kLangOffset = 8;
constexpr size_t kLangSize = 24;
constexpr size_t kColumnCountOffset = 32;
// Includes the closing zero byte that DescrambleTblString needs, so a column name has at most 63
// bytes.
constexpr size_t kColumnNameBuffer = 64;
constexpr size_t kMaxPathUnits = 255;
constexpr size_t kMaxCurDirUnits = 512;

void ErrorBox(const std::u16string& text, const char16_t* caption = u"ERROR") {
  ShowMessageBox(text, caption, MB_OK);
}

// Bounds-checked little-endian cursor over the file image.
class TblReader {
 public:
  TblReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Remaining() const { return size_ - pos_; }
  const uint8_t* Here() const { return data_ + pos_; }
  // Comparing with what is left, rather than adding to pos_ first, cannot overflow for a huge n.
  // pos_ never passes size_, so Remaining cannot wrap; a refused move leaves the position alone.
  bool Skip(size_t n) {
    if (n > Remaining()) return false;
    pos_ += n;
    return true;
  }
  bool ReadU16(uint16_t& value) {
    if (Remaining() < 2) return false;
    value = LoadLe16(data_ + pos_);
    pos_ += 2;
    return true;
  }
  bool ReadU32(uint32_t& value) {
    if (Remaining() < 4) return false;
    value = LoadLe32(data_ + pos_);
    pos_ += 4;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// A fixed cell of 0, 1, 2, 4 or 8 bytes, each width copied as one move.
void CopyCell(uint8_t* to, const uint8_t* from, size_t width) {
  switch (width) {
    case 1:
      std::memcpy(to, from, 1);
      return;
    case 2:
      std::memcpy(to, from, 2);
      return;
    case 4:
      std::memcpy(to, from, 4);
      return;
    case 8:
      std::memcpy(to, from, 8);
      return;
    default:
      std::memcpy(to, from, width);
  }
}

bool IsTextType(uint32_t type_code) {
  return type_code == 7 || type_code == 12;
}

struct Column {
  uint32_t type;
  int32_t width;  // in the record
};

std::u16string CurrentDirectory() {
  std::error_code ec;
  std::u16string dir = std::filesystem::current_path(ec).u16string();
  if (dir.size() > kMaxCurDirUnits) dir.resize(kMaxCurDirUnits);
  return dir;
}

}  // namespace

int32_t ColumnTypeWidth(uint32_t type_code) {
  switch (type_code) {
    case 0:
      return 0;
    case 1:
    case 2:
      return 1;
    case 3:
    case 4:
      return 2;
    case 5:
    case 6:
    case 8:
    // For the text types 7 and 12 this is the size of the reference kept in the record; in the
    // file the cell is a 2-byte length and that many bytes.
    case 7:
    case 12:
      return 4;
    case 9:
    case 10:
      return 8;
    default:
      return -1;
  }
}

bool DescrambleTblString(uint8_t* bytes, size_t length) {
  if (bytes == nullptr || length == 0 || bytes[0] == 0) return false;
  // With the default byte 0x6D, stored 2F 2C becomes 42 41 after the xor and 41 42, the text "AB",
  // after the reversal. The reversal stops at the first zero the xor yields, so whatever follows
  // it stays behind the end of the text.
  const uint8_t key = GetTableSettings().tbl_scramble_byte;
  for (size_t i = 0; i < length; ++i) bytes[i] ^= key;
  size_t end = 0;
  while (end < length && bytes[end] != 0) ++end;
  std::reverse(bytes, bytes + end);
  return true;
}

// A page is added even to a full one: 0 and 4095 give 4096, and 4096 gives 8192.
uint32_t TblPageRoundedSize(uint64_t bytes) {
  return static_cast<uint32_t>((bytes / 4096 + 1) * 4096);
}

TblChartBase::TblChartBase(const char16_t* file_name, const char16_t* key_column_name)
    : file_name_(file_name), key_column_name_(key_column_name) {}

TblChartBase::~TblChartBase() = default;

const char16_t* TblChartBase::TextOf(TblTextRef ref) const {
  if (ref == 0 || ref > texts_.size() || texts_[ref - 1] == kNoText) return nullptr;
  return text_pool_.get() + texts_[ref - 1];
}

TblTextRef TblChartBase::StoreText(std::string_view utf8) {
  const size_t at = text_pool_used_;
  // The most units the text can give (never more than its bytes) and its terminator.
  if (utf8.size() + 1 > text_pool_room_ - at || at >= kNoText) return 0;
  const size_t units = Utf8ToUtf16(utf8, text_pool_.get() + at);
  text_pool_[at + units] = 0;
  text_pool_used_ = at + units + 1;
  texts_.push_back(static_cast<uint32_t>(at));
  // The size after the push is the new index plus 1, which keeps 0 free for "no text".
  return static_cast<TblTextRef>(texts_.size());
}

void TblChartBase::MakeTextPool(size_t room) {
  text_pool_ = room > 0 ? std::make_unique_for_overwrite<char16_t[]>(room) : nullptr;
  text_pool_used_ = 0;
  text_pool_room_ = room;
}

// Copies the used units into an array of exactly that size. The offsets in texts_ stay right, but
// the addresses change, so this must run before any TextOf pointer is handed out.
void TblChartBase::CutTextPool() {
  if (text_pool_used_ == text_pool_room_) return;
  std::unique_ptr<char16_t[]> held;
  if (text_pool_used_ > 0) {
    held = std::make_unique_for_overwrite<char16_t[]>(text_pool_used_);
    std::copy_n(text_pool_.get(), text_pool_used_, held.get());
  }
  text_pool_ = std::move(held);
  text_pool_room_ = text_pool_used_;
}

void TblChartBase::ReleaseTextCells(std::initializer_list<size_t> offsets) {
  ReleaseTextCells(offsets.begin(), offsets.size());
}

// Reaches the cells through the index, so the unused tail of the record block is not touched. Each
// offset must be that of a text cell, since four bytes there are taken as a reference and
// overwritten with zero. A second release of the same cell does nothing.
void TblChartBase::ReleaseTextCells(const size_t* offsets, size_t count) {
  if (count == 0) return;
  std::vector<uint8_t*> records;
  AppendIndexedRecords(records);
  for (uint8_t* record : records) {
    for (size_t i = 0; i < count; ++i) {
      const size_t offset = offsets[i];
      TblTextRef ref = 0;
      std::memcpy(&ref, record + offset, sizeof ref);
      if (ref == 0) continue;
      if (ref <= texts_.size()) texts_[ref - 1] = kNoText;
      ref = 0;
      std::memcpy(record + offset, &ref, sizeof ref);
    }
  }
}

// Has to run from the derived destructor, as ~CTblChart does: ClearIndex is pure virtual here, and
// by the time the base destructor runs the container is gone.
void TblChartBase::Unload() {
  record_count_ = 0;
  record_block_.clear();
  record_block_.shrink_to_fit();
  string_heap_.reset();
  ClearIndex();
}

// A failed load leaves nothing behind, so the next attempt starts from an empty table instead
// of meeting its own keys again.
void TblChartBase::DiscardPartialLoad() {
  ClearIndex();
  key_list_.clear();
  texts_.clear();
  MakeTextPool(0);
  string_heap_.reset();
  record_block_.clear();
  record_block_.shrink_to_fit();
  record_block_size_ = 0;
  record_count_ = 0;
}

// The file's column widths must add up to record_size exactly. On a false return loaded_ is still
// false, so the lookups of CTblChart ask for a load again the next time.
bool TblChartBase::LoadTbl(size_t record_size) {
  if (loaded_) return true;

  // The chart folder already starts at "./" (it is "./<area>/Chart"), as every folder of the
  // resource configuration does; its readers only join the file name to it.
  std::u16string path = FormatW(u"%s/%s", TablesChartFolder(), std::u16string(file_name_));
  if (path.size() > kMaxPathUnits) path.resize(kMaxPathUnits);
  const std::u16string file_name(file_name_);

  std::optional<std::filesystem::path> resolved = ResolveDataPath(std::u16string_view(path));
  std::error_code ec;
  if (!resolved || !std::filesystem::exists(*resolved, ec)) {
    ErrorBox(FormatW(u"LinkFail - %s", path));
    ErrorBox(CurrentDirectory(), u"CurDir");
    TablesSetQuitFlag();
    return false;
  }

  std::optional<std::vector<uint8_t>> file;
  try {
    file = ReadFileBytes(*resolved);
  } catch (const std::bad_alloc&) {
    ErrorBox(FormatW(u"Stream Create Fail - %s", file_name));
    TablesSetQuitFlag();
    return false;
  }
  if (!file) {
    ErrorBox(FormatW(u"Handle Create Fail - %s", file_name));
    return false;
  }
  bytes_read_ = static_cast<uint32_t>(file->size());

  // Anything the file declares but does not hold is refused before a byte past it is read.
  auto format_error = [&](const std::u16string& reason) {
    ErrorBox(FormatW(u"Table Format Error [%s] - %s", file_name, reason));
    DiscardPartialLoad();
    TablesSetQuitFlag();
    return false;
  };
  auto truncated = [&]() { return format_error(u"the file ends before its data"); };

  TblReader reader(file->data(), file->size());
  // Covers the language field read next, which ends at byte 8 + 24 = 32, and lets the Skip to that
  // offset below succeed without a test.
  if (file->size() < kColumnCountOffset) return truncated();

  const uint8_t* lang = file->data() + kLangOffset;
  if (!(lang[0] == 'C' && lang[1] == 'N' && lang[2] == 0)) {
    size_t lang_length = 0;
    while (lang_length < kLangSize && lang[lang_length] != 0) ++lang_length;
    std::string lang_text(reinterpret_cast<const char*>(lang), lang_length);
    ErrorBox(FormatW(u"%s is invalid Game Lang[header.Lang=%s]", path,
                     MultiByteToWide(ServiceCodePage(), lang_text, nullptr)),
             u" Table load fail");
    return false;
  }

  reader.Skip(kColumnCountOffset);
  uint32_t raw_count = 0;
  if (!reader.ReadU32(raw_count)) return truncated();
  const int32_t column_count = static_cast<int32_t>(raw_count);

  std::vector<Column> columns;
  int32_t record_count = 0;
  if (column_count > 0) {
    // The extra word is the record count. Three columns need 16 bytes; with 15 left, 15 / 4 = 3 is
    // below 4 and the file is refused, so the reads in this block cannot fail.
    if (reader.Remaining() / 4 < static_cast<size_t>(column_count) + 1) return truncated();
    columns.reserve(static_cast<size_t>(column_count));
    for (int32_t c = 0; c < column_count; ++c) {
      uint32_t type = 0;
      reader.ReadU32(type);
      columns.push_back({type, ColumnTypeWidth(type)});
    }
    uint32_t raw_records = 0;
    reader.ReadU32(raw_records);
    record_count = static_cast<int32_t>(raw_records);
  }

  int64_t width_sum = 0;
  for (const Column& column : columns) width_sum += column.width;
  // Unknown types are refused before the sizes are compared, because their width of -1 could hide
  // in the sum: 4 + 1 - 1 equals a 4-byte record.
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].width < 0) {
      return format_error(
          FormatW(u"column %d has the unknown type %u", static_cast<int32_t>(c), columns[c].type));
    }
  }
  if (width_sum != static_cast<int64_t>(record_size)) {
    ErrorBox(FormatW(u"Table Size Mismatch [%s] -  Code Size = %d, Data Size = %d", file_name,
                     static_cast<int32_t>(record_size), static_cast<int32_t>(width_sum)));
    TablesSetQuitFlag();
    return false;
  }
  // A record has at least one byte, so matching sizes mean that columns is not empty here. The key
  // is read through a 4-byte buffer, which limits its width.
  if (columns[0].width > 4) {
    return format_error(FormatW(u"the key column is %d bytes wide", columns[0].width));
  }
  if (record_count < 0) return format_error(FormatW(u"record count %d", record_count));

  for (size_t c = 0; c < columns.size(); ++c) {
    uint16_t length = 0;
    if (!reader.ReadU16(length)) return truncated();
    if (length >= kColumnNameBuffer) {
      return format_error(
          FormatW(u"column name %d is %d bytes long", static_cast<int32_t>(c), int32_t{length}));
    }
    uint8_t name[kColumnNameBuffer] = {};
    if (length > reader.Remaining()) return truncated();
    std::memcpy(name, reader.Here(), length);
    reader.Skip(length);
    DescrambleTblString(name, length);
  }

  // Each record takes at least its fixed cells and the length words of its texts, so a count
  // the file cannot hold is refused before the block is reserved.
  uint64_t min_record_bytes = 0;
  // A record with a 4-byte number and one text needs at least 4 + 2 = 6 bytes, so 600 bytes left
  // allow at most 100 records.
  for (const Column& column : columns)
    min_record_bytes += IsTextType(column.type) ? 2 : column.width;
  if (min_record_bytes > 0 &&
      static_cast<uint64_t>(record_count) > reader.Remaining() / min_record_bytes) {
    return truncated();
  }

  record_count_ = record_count;
  record_block_size_ = TblPageRoundedSize(static_cast<uint64_t>(record_count) * record_size);
  // The block gets its full size here because the index keeps raw pointers into it; growing it
  // during the loop would leave them dangling.
  record_block_.assign(record_block_size_, 0);
  // Both lists grow by a known count (the file holds every record, checked above).
  size_t text_columns = 0;
  for (const Column& column : columns) text_columns += IsTextType(column.type) ? 1 : 0;
  key_list_.reserve(key_list_.size() + static_cast<size_t>(record_count));
  texts_.reserve(static_cast<size_t>(record_count) * text_columns);
  // The texts take at most a unit per byte the file has left, and a terminator each: the pool
  // is made once at that size and cut to what it holds at the end.
  texts_.clear();
  MakeTextPool(
      text_columns > 0 ? reader.Remaining() + static_cast<size_t>(record_count) * text_columns : 0);

  const size_t key_width = static_cast<size_t>(columns[0].width);
  for (int32_t i = 0; i < record_count; ++i) {
    // The key is only peeked at: the reader does not move, and the column loop reads the same
    // bytes again as the first cell. Narrow keys are filled up with zeros, so a 1-byte FF becomes
    // 255, not -1.
    if (key_width > reader.Remaining()) return truncated();
    uint8_t key_bytes[4] = {};
    std::memcpy(key_bytes, reader.Here(), key_width);
    const int32_t key = static_cast<int32_t>(LoadLe32(key_bytes));

    // Tested before AddToIndex, since emplace into a map silently drops a second record with the
    // same key. Multimap tables skip the test and keep both.
    if (UniqueKeys() && HasKey(key)) {
      ErrorBox(FormatW(u"%s Table Duplication Error[ID: %d]", file_name, key));
      DiscardPartialLoad();
      TablesSetQuitFlag();
      return false;
    }
    uint8_t* record = record_block_.data() + static_cast<size_t>(i) * record_size;
    AddToIndex(key, record);
    key_list_.push_back(key);

    size_t offset = 0;
    for (const Column& column : columns) {
      if (IsTextType(column.type)) {
        uint16_t length = 0;
        if (!reader.ReadU16(length) || length > reader.Remaining()) return truncated();
        TblTextRef ref = 0;
        try {
          if (!string_heap_) string_heap_ = std::make_unique<std::deque<std::string>>();
          std::string& narrow =
              string_heap_->emplace_back(reinterpret_cast<const char*>(reader.Here()), length);
          DescrambleTblString(reinterpret_cast<uint8_t*>(narrow.data()), length);
          // c_str ends the text at its first zero byte. An empty cell still gets a reference, to
          // an empty string, so TextOf returns "" for it rather than null.
          ref = StoreText(std::string_view(narrow.c_str()));
        } catch (const std::bad_alloc&) {
          // The cell keeps reference 0 and the load goes on; the Skip below still passes the
          // cell's bytes, so the next column starts in the right place.
          ErrorBox(FormatW(u"LoadTbl() fail HeapAlloc file = %s), record = %d", file_name, i));
        }
        std::memcpy(record + offset, &ref, sizeof ref);
        reader.Skip(length);
      } else {
        const size_t width = static_cast<size_t>(column.width);
        if (width > reader.Remaining()) return truncated();
        CopyCell(record + offset, reader.Here(), width);
        reader.Skip(width);
      }
      // The offset moves by the width in the record, not by the bytes read: a 10-byte text takes
      // 12 bytes of the file and 4 of the record.
      offset += static_cast<size_t>(column.width);
    }
  }

  CutTextPool();
  loaded_ = true;
  return true;
}

}  // namespace vaelmoor
