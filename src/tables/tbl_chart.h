#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vaelmoor {

// A text cell in a packed record: 4 bytes, as in the file's layout. It holds 1 + the index of
// the cell's UTF-16 text in its table's text store, or 0 for no text.
using TblTextRef = uint32_t;

// Width in the record of a .tbl column type code; -1 for a code without a width.
int32_t ColumnTypeWidth(uint32_t type_code);

// Unscrambles a column name or text cell in place (xor with the format's byte, then reverse up
// to the first zero byte). `bytes` must be followed by a zero byte. False, with the bytes left
// as they are, for null, a length of 0 or a first byte of zero.
bool DescrambleTblString(uint8_t* bytes, size_t length);

// Pages of the original's allocations: (n / 4096 + 1) x 4096.
uint32_t TblPageRoundedSize(uint64_t bytes);

// The record-type independent part of every table: file name, record block, text store and the
// one loader. Main thread only; a loaded table is only read, so its texts may be read anywhere.
class TblChartBase {
 public:
  virtual ~TblChartBase();
  TblChartBase(const TblChartBase&) = delete;
  TblChartBase& operator=(const TblChartBase&) = delete;

  // Loads the table's file when it is not loaded yet; true when loaded on return.
  virtual bool Load() = 0;

  bool IsLoaded() const { return loaded_; }
  const char16_t* FileName() const { return file_name_; }
  const char16_t* KeyColumnName() const { return key_column_name_; }
  int32_t RecordCount() const { return record_count_; }
  uint32_t RecordBlockSize() const { return record_block_size_; }
  uint32_t BytesRead() const { return bytes_read_; }
  bool HasStringHeap() const { return string_heap_ != nullptr; }
  // Every record's key in file order.
  const std::vector<int32_t>& KeyList() const { return key_list_; }

  // The text of a text cell: a zero-terminated UTF-16 string owned by the table, or null.
  const char16_t* TextOf(TblTextRef ref) const;

 protected:
  // Both names must outlive the table; they are stored, not copied.
  TblChartBase(const char16_t* file_name, const char16_t* key_column_name);

  // The load algorithm shared by every table; the container part is reached through the
  // virtual index operations below.
  bool LoadTbl(size_t record_size);

  // Release step of the destructor: record block, string heap and index.
  void Unload();

  // Lets go of the text of the cell at `offset` of every indexed record (TextOf finds it no more;
  // its units go with the table) and clears the cell.
  void ReleaseTextCells(std::initializer_list<size_t> offsets);
  void ReleaseTextCells(const size_t* offsets, size_t count);

  virtual bool UniqueKeys() const = 0;
  virtual bool HasKey(int32_t key) const = 0;
  virtual void AddToIndex(int32_t key, uint8_t* record) = 0;
  virtual void ClearIndex() = 0;
  // Appends every indexed record, in key order, to `records`.
  virtual void AppendIndexedRecords(std::vector<uint8_t*>& records) = 0;

 private:
  // Keeps the UTF-16 form of a text cell's UTF-8 at the end of the text pool; 0 when it has no
  // room for it (the load makes room for every text the file can hold).
  TblTextRef StoreText(std::string_view utf8);
  // A text pool of `room` units, nothing in it yet; then cut to what it holds.
  void MakeTextPool(size_t room);
  void CutTextPool();
  void DiscardPartialLoad();

  bool loaded_ = false;
  const char16_t* file_name_;
  const char16_t* key_column_name_;
  std::vector<int32_t> key_list_;
  std::vector<uint8_t> record_block_;
  // Narrow copies of the text cells; created on the first text cell of a load.
  std::unique_ptr<std::deque<std::string>> string_heap_;
  // The text cells' UTF-16 texts, each zero-terminated, one after another (made whole during a
  // load, never moved after it), and where each begins; kNoText once its cell was released.
  // The texts of released cells stay until the table is deleted (only deletion releases them).
  std::unique_ptr<char16_t[]> text_pool_;
  size_t text_pool_used_ = 0;
  size_t text_pool_room_ = 0;
  std::vector<uint32_t> texts_;
  static constexpr uint32_t kNoText = UINT32_MAX;
  int32_t record_count_ = 0;
  uint32_t record_block_size_ = 0;
  uint32_t bytes_read_ = 0;
};

// A walk over a table's container in key order, filled by CTblChart::Begin. It stays valid
// while the table is neither loaded again nor deleted.
template <typename Container>
struct TblCursor {
  using Record = std::remove_pointer_t<typename Container::mapped_type>;
  typename Container::const_iterator first{};
  typename Container::const_iterator current{};
  typename Container::const_iterator end{};

  // The record at the current position, then moves to the next in key order; null once the
  // walk is past the last record.
  const Record* Next() {
    if (current == end) return nullptr;
    return (current++)->second;
  }
};

// A table of packed `Record`s keyed by their first column. `Container` is
// std::map<int32_t, Record*> (one record per key) or std::multimap<int32_t, Record*> (equal
// keys kept in file order). The record pointers point into the table's record block.
template <typename Record, typename Container = std::map<int32_t, Record*>>
class CTblChart : public TblChartBase {
  static_assert(std::is_trivially_copyable_v<Record> && alignof(Record) == 1,
                "table records are packed byte for byte like the file");

 public:
  using RecordType = Record;
  using ContainerType = Container;

  // The record with `key`, or null; loads the table first when needed.
  const Record* Find(int32_t key) {
    if (!IsLoaded() && !Load()) return nullptr;
    auto it = records_.find(key);
    return it == records_.end() ? nullptr : it->second;
  }

  // The record at `index` in key order, or null.
  const Record* GetByIndex(int32_t index) {
    if (!IsLoaded() && !Load()) return nullptr;
    if (index < 0 || static_cast<size_t>(index) >= records_.size()) return nullptr;
    auto it = records_.begin();
    std::advance(it, index);
    return it->second;
  }

  // Sets `cursor` to the first record; loads first when needed (a failed load walks nothing).
  void Begin(TblCursor<Container>& cursor) {
    if (!IsLoaded()) Load();
    cursor.first = cursor.current = records_.begin();
    cursor.end = records_.end();
  }

  // Appends every record's key in key order (a repeated key as often as it occurs) to `keys`,
  // which is not cleared first; loads first when needed.
  void AppendKeys(std::vector<int32_t>& keys) {
    if (!IsLoaded()) Load();
    for (const auto& entry : records_) keys.push_back(entry.first);
  }

  // The container, for walks in key order; loads first when needed (empty when that fails).
  const Container& Records() {
    if (!IsLoaded()) Load();
    return records_;
  }

 protected:
  CTblChart(const char16_t* file_name, const char16_t* key_column_name)
      : TblChartBase(file_name, key_column_name) {}
  ~CTblChart() override { Unload(); }

  bool LoadRecords() { return LoadTbl(sizeof(Record)); }

  bool UniqueKeys() const override { return !kMulti; }
  bool HasKey(int32_t key) const override { return records_.find(key) != records_.end(); }
  void AddToIndex(int32_t key, uint8_t* record) override {
    records_.emplace(key, reinterpret_cast<Record*>(record));
  }
  void ClearIndex() override { records_.clear(); }
  void AppendIndexedRecords(std::vector<uint8_t*>& records) override {
    for (auto& entry : records_) records.push_back(reinterpret_cast<uint8_t*>(entry.second));
  }

 private:
  static constexpr bool kMulti = std::is_same_v<Container, std::multimap<int32_t, Record*>>;
  static_assert(kMulti || std::is_same_v<Container, std::map<int32_t, Record*>>,
                "a table is a map or a multimap from int to record");

  Container records_;
};

}  // namespace vaelmoor
