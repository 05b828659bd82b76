/*
 * Reads and writes the quest-definition cache as one little-endian byte stream. LoadQtTab runs a
 * bounds-checked Reader over the file's bytes, one ReadEntry per definition, and hands the result
 * to the caller's map only once the last byte is accounted for. SaveQtTab builds the same layout
 * in memory with the Put helpers and writes it in one call. ReadEntry and the loop in SaveQtTab
 * must keep the same field order and widths, since the format carries no tags.
 */
#include "gamedata/quest_definitions.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "core/client_log.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tables/byte_order.h"

namespace vaelmoor {

namespace {

constexpr char kQtTabPath[] = "./qt.tab";
// The reader takes the 16-bit count as signed: more entries would never be read back.
constexpr size_t kMaxEntries = std::numeric_limits<int16_t>::max();

// Each fixed-width read checks the remaining length first and leaves position and output alone
// when it fails, so a cut file ends in false and not in a read past the span. The bytes are
// viewed, not owned, and must outlive the reader.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}
  bool U8(uint8_t& v) {
    if (!Has(1)) return false;
    v = data_[pos_++];
    return true;
  }
  bool U16(uint16_t& v) {
    if (!Has(2)) return false;
    v = LoadLe16(data_.data() + pos_);
    pos_ += 2;
    return true;
  }
  bool I32(int32_t& v) {
    if (!Has(4)) return false;
    v = static_cast<int32_t>(LoadLe32(data_.data() + pos_));
    pos_ += 4;
    return true;
  }
  // A count of records of `recordBytes` each that must fit in what remains.
  bool Count(uint32_t& count, size_t recordBytes) {
    int32_t raw = 0;
    if (!I32(raw)) return false;
    count = static_cast<uint32_t>(raw);
    // Dividing what is left avoids the overflow a multiplication could have. With 20 bytes left
    // and 12-byte records the quotient is 1, so a count of 2 is refused before any record is read.
    // A negative count becomes at least 2147483648 and fails likewise for a file within
    // kQtTabMaxBytes.
    return count <= (data_.size() - pos_) / recordBytes;
  }
  bool AtEnd() const { return pos_ >= data_.size(); }

 private:
  // pos_ never passes the size, so the unsigned subtraction cannot wrap.
  bool Has(size_t n) const { return data_.size() - pos_ >= n; }
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

bool ReadTriples(Reader& in, std::vector<QuestItemTriple>& out) {
  uint32_t count = 0;
  if (!in.Count(count, 12)) return false;
  out.clear();
  for (uint32_t i = 0; i < count; ++i) {
    QuestItemTriple t;
    if (!in.I32(t.meetcnt) || !in.I32(t.itemid) || !in.I32(t.itemcnt)) return false;
    out.push_back(t);
  }
  return true;
}
bool ReadPairs(Reader& in, std::map<int32_t, int32_t>& out) {
  uint32_t count = 0;
  if (!in.Count(count, 8)) return false;
  out.clear();
  for (uint32_t i = 0; i < count; ++i) {
    int32_t key = 0, value = 0;
    if (!in.I32(key) || !in.I32(value)) return false;
    // A repeated key keeps its last value.
    out[key] = value;
  }
  return true;
}
bool ReadIds(Reader& in, std::vector<int32_t>& out) {
  uint32_t count = 0;
  if (!in.Count(count, 4)) return false;
  out.clear();
  for (uint32_t i = 0; i < count; ++i) {
    int32_t id = 0;
    if (!in.I32(id)) return false;
    out.push_back(id);
  }
  return true;
}

bool ReadEntry(Reader& in, int32_t& key, QuestDefinition& q) {
  uint16_t rawKey = 0;
  uint8_t filler = 0;
  if (!in.U16(rawKey)) return false;
  // Keys come back in the range -32768..32767: a stored 0xFFFF becomes -1.
  key = static_cast<int16_t>(rawKey);
  if (!in.U16(q.id) || !in.U16(q.needLevel) || !in.I32(q.needItem)) return false;
  // needQuest, bQLoop and a filler byte, then bQLoop once more over the first.
  if (!in.U16(q.needQuest) || !in.U8(q.bQLoop) || !in.U8(filler) || !in.U8(q.bQLoop)) {
    return false;
  }
  // The && chain runs left to right, which fixes the file order, and the first failed read stops
  // the rest.
  return ReadTriples(in, q.requstItem) && ReadTriples(in, q.deleteItem) &&
         ReadPairs(in, q.killMonster) && ReadIds(in, q.meetNpc) && ReadPairs(in, q.getItem) &&
         ReadPairs(in, q.delivery) && in.I32(q.timeOut) && in.I32(q.money) && in.I32(q.exp) &&
         in.I32(q.fame) && ReadPairs(in, q.rewardItems) && ReadIds(in, q.rewardSkills);
}

// Low byte first, as LoadLe16 expects: 0x1234 becomes 0x34, 0x12. Higher bits are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutTriples(std::vector<uint8_t>& out, const std::vector<QuestItemTriple>& list) {
  Put32(out, static_cast<uint32_t>(list.size()));
  for (const auto& t : list) {
    Put32(out, static_cast<uint32_t>(t.meetcnt));
    Put32(out, static_cast<uint32_t>(t.itemid));
    Put32(out, static_cast<uint32_t>(t.itemcnt));
  }
}
void PutPairs(std::vector<uint8_t>& out, const std::map<int32_t, int32_t>& map) {
  Put32(out, static_cast<uint32_t>(map.size()));
  for (const auto& [key, value] : map) {
    Put32(out, static_cast<uint32_t>(key));
    Put32(out, static_cast<uint32_t>(value));
  }
}
void PutIds(std::vector<uint8_t>& out, const std::vector<int32_t>& ids) {
  Put32(out, static_cast<uint32_t>(ids.size()));
  for (int32_t id : ids) Put32(out, static_cast<uint32_t>(id));
}

}  // namespace

void LoadQtTab(QuestDefinitionMap& map) {
  map.clear();
  const auto path = ResolveDataPath(std::string_view(kQtTabPath));
  if (!path) return;
  std::error_code error;
  if (!std::filesystem::exists(*path, error)) return;
  // The cache is refused whole when damaged: the map stays empty, as without the file, and the
  // quest scripts fill it again.
  const uintmax_t size = std::filesystem::file_size(*path, error);
  if (error || size > kQtTabMaxBytes) {
    g_ClientLog.WriteLine("qt.tab: unreadable or longer than any quest table; refused");
    return;
  }
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(*path);
  if (!bytes) return;
  Reader in(*bytes);
  uint16_t rawCount = 0;
  if (!in.U16(rawCount)) {
    // An empty file is passed over in silence; a single byte is a cut count and is logged.
    if (!bytes->empty()) g_ClientLog.WriteLine("qt.tab: cut inside its count; refused");
    return;
  }
  // A count with its top bit set is negative: the loop reads nothing, and any byte after the count
  // then gets the file refused.
  const auto count = static_cast<int16_t>(rawCount);
  // Entries gather here so that a failure midway leaves the caller's map empty, not half filled.
  QuestDefinitionMap read;
  for (int32_t i = 0; i < count; ++i) {
    int32_t key = 0;
    QuestDefinition entry;
    if (!ReadEntry(in, key, entry)) {
      g_ClientLog.WriteLine("qt.tab: entry %d of %d is cut or inconsistent; refused", i,
                            static_cast<int32_t>(count));
      return;
    }
    read[key] = std::move(entry);
  }
  if (!in.AtEnd()) {
    g_ClientLog.WriteLine("qt.tab: bytes after its %d entries; refused",
                          static_cast<int32_t>(count));
    return;
  }
  map = std::move(read);
}

void SaveQtTab(QuestDefinitionMap map) {
  std::vector<uint8_t> out;
  if (map.size() > kMaxEntries) {
    g_ClientLog.WriteLine("qt.tab: %u quest definitions; only the first %u are written",
                          static_cast<uint32_t>(map.size()), static_cast<uint32_t>(kMaxEntries));
  }
  const size_t written = std::min(map.size(), kMaxEntries);
  Put16(out, static_cast<uint32_t>(written));
  size_t n = 0;
  for (const auto& [key, q] : map) {
    // The map runs in ascending key order, so the lowest keys are the ones kept, and the entries
    // match the count already written.
    if (n++ == written) break;
    // Only the low 16 bits are stored: key 65537 would be read back as 1.
    Put16(out, static_cast<uint32_t>(key));
    Put16(out, q.id);
    Put16(out, q.needLevel);
    Put32(out, static_cast<uint32_t>(q.needItem));
    Put16(out, q.needQuest);
    // ReadEntry takes these three bytes as bQLoop, filler and bQLoop again.
    out.push_back(q.bQLoop);
    out.push_back(0);
    out.push_back(q.bQLoop);
    PutTriples(out, q.requstItem);
    PutTriples(out, q.deleteItem);
    PutPairs(out, q.killMonster);
    PutIds(out, q.meetNpc);
    PutPairs(out, q.getItem);
    PutPairs(out, q.delivery);
    Put32(out, static_cast<uint32_t>(q.timeOut));
    Put32(out, static_cast<uint32_t>(q.money));
    Put32(out, static_cast<uint32_t>(q.exp));
    Put32(out, static_cast<uint32_t>(q.fame));
    PutPairs(out, q.rewardItems);
    PutIds(out, q.rewardSkills);
  }
  const auto path = ResolveDataPath(std::string_view(kQtTabPath));
  std::string error;
  if (!path || !WriteFileAtomic(*path, std::span<const uint8_t>(out), &error)) {
    g_ClientLog.WriteLine("qt.tab could not be written: %s", error);
  }
}

}  // namespace vaelmoor
