/*
 * Loads the help texts and the skill files and finds skill records by id. A skill file is read
 * whole, deciphered if its kind calls for it, and then consumed front to back by FieldReader,
 * which turns fixed 64-byte scrambled fields into text, integers or floats. Fields carry no names,
 * so the order of the reads is the file format. Loading appends to the tables in the game data
 * state, and the Find methods return the first match, so an earlier duplicate hides a later one.
 */
#include "gamedata/skill_tables.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "core/client_log.h"
#include "gamedata/file_cipher.h"
#include "gamedata/gamedata_settings.h"
#include "gamedata/gamedata_state.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "tables/byte_order.h"
#include "tables/etb_table.h"

namespace vaelmoor {

int LoadHelpSay(const char16_t* path) {
  if (path == nullptr) return 0;
  CEtbTable table;
  if (!table.Load(path)) return 0;
  static const char16_t* const kColumns[16] = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H",
                                               u"I", u"J", u"K", u"L", u"M", u"N", u"O", u"P"};
  // Rows beyond the 150 entries are ignored, and entries past the last row keep what they held
  // before.
  for (int32_t r = 0; r < table.RowCount() && r < kHelpSayEntries; ++r) {
    HelpSayEntry& entry = HelpSayTable[static_cast<size_t>(r)];
    for (int c = 0; c < 16; ++c) entry.values[c] = table.GetInt(r, 0, kColumns[c]);
    std::memset(entry.text, 0, sizeof(entry.text));
    const char16_t* text = table.GetString(r, 0, u"Q");
    for (size_t i = 0; text && text[i] && i < 1023; ++i) entry.text[i] = text[i];
  }
  return 1;
}

// Works in place, so the units are collected before the field is zeroed. The end marker is
// compared with the stored unit before the XOR, as it is written unscrambled.
void UnscrambleTextField(uint8_t field[kScrambledFieldBytes]) {
  const GameDataSettings& settings = GetGameDataSettings();
  char16_t units[32];
  size_t n = 0;
  for (; n < 32; ++n) {
    const char16_t u = static_cast<char16_t>(LoadLe16(field + 2 * n));
    if (u == settings.skill_end_marker) break;
    units[n] = u;
  }
  std::memset(field, 0, kScrambledFieldBytes);
  for (size_t i = 0; i < n; ++i) {
    const uint16_t plain = static_cast<uint16_t>(units[i] ^ settings.skill_scramble_key);
    field[2 * i] = static_cast<uint8_t>(plain);
    field[2 * i + 1] = static_cast<uint8_t>(plain >> 8);
  }
}

void ScrambleTextField(const std::u16string& text, uint8_t field[kScrambledFieldBytes]) {
  const GameDataSettings& settings = GetGameDataSettings();
  std::memset(field, 0, kScrambledFieldBytes);
  // Cutting at 31 units leaves room for the end marker in the 32-unit field. A two-letter text
  // fills units 0 and 1, puts the marker in unit 2 and leaves the rest zero.
  const size_t n = std::min<size_t>(text.size(), 31);
  for (size_t i = 0; i <= n; ++i) {
    const uint16_t unit = i < n ? static_cast<uint16_t>(text[i] ^ settings.skill_scramble_key)
                                : settings.skill_end_marker;
    field[2 * i] = static_cast<uint8_t>(unit);
    field[2 * i + 1] = static_cast<uint8_t>(unit >> 8);
  }
}

std::u16string TextFieldText(const uint8_t field[kScrambledFieldBytes]) {
  std::u16string text;
  for (size_t i = 0; i < 31; ++i) {
    const char16_t u = static_cast<char16_t>(LoadLe16(field + 2 * i));
    if (u == 0) break;
    text.push_back(u);
  }
  return text;
}

namespace {

// Reads the content of a skill file front to back; a read past the end fails instead of
// handing out endless zero fields.
class FieldReader {
 public:
  explicit FieldReader(std::vector<uint8_t> data) : data_(std::move(data)) {}
  size_t remaining() const { return data_.size() - cursor_; }
  // A failed read leaves both the cursor and the output untouched.
  bool Raw(uint8_t* out, size_t n) {
    if (remaining() < n) return false;
    std::memcpy(out, data_.data() + cursor_, n);
    cursor_ += n;
    return true;
  }
  bool Text(std::u16string& text) {
    uint8_t field[kScrambledFieldBytes];
    if (!Raw(field, sizeof(field))) return false;
    UnscrambleTextField(field);
    text = TextFieldText(field);
    return true;
  }
  bool Int(int32_t& value) {
    std::u16string text;
    if (!Text(text)) return false;
    value = WToI(text);
    return true;
  }
  bool Float(float& value) {
    std::u16string text;
    if (!Text(text)) return false;
    value = static_cast<float>(WToF(text));
    return true;
  }

 private:
  std::vector<uint8_t> data_;
  size_t cursor_ = 0;
};

// The content of a data file, deciphered when it is enciphered. False when it cannot be read or
// is enciphered but damaged.
bool ReadDataFile(const char16_t* path, int kind, std::vector<uint8_t>& content) {
  // A negative kind skips deciphering altogether. A file that turns out not to be enciphered falls
  // through to the plain read, but a damaged one is refused rather than parsed as plain data.
  if (kind >= 0) {
    FileCipher cipher;
    switch (cipher.Decipher(path, kind, content)) {
      case FileCipher::Result::kDeciphered:
        return true;
      case FileCipher::Result::kDamaged:
        return false;
      case FileCipher::Result::kNotEnciphered:
        break;
    }
  }
  const auto resolved = ResolveDataPath(std::u16string_view(path));
  auto bytes = resolved ? ReadFileBytes(*resolved) : std::nullopt;
  if (!bytes) return false;
  content = std::move(*bytes);
  return true;
}

// Bytes of the smallest skill entry: fields 1-12, the description and fields 14-20.
constexpr size_t kMinSkillEntryBytes = 19 * kScrambledFieldBytes + kSkillDescriptionBytes;
// One row is its leading value plus 40 floats, each in a 64-byte field: 41 * 64 = 2624 bytes.
constexpr size_t kLevelRowBytes = 41 * kScrambledFieldBytes;

}  // namespace

bool SkillTable::Load(const char16_t* path) {
  if (path == nullptr) return false;
  std::vector<uint8_t> content;
  if (!ReadDataFile(path, kFileKindSkill, content)) return false;
  FieldReader in(std::move(content));
  int32_t count = 0;
  in.Int(count);
  // The smallest entry takes 19 * 64 + 256 = 1472 bytes, so a count of 10 needs at least 14720
  // bytes after the count field. Multiplying in 64 bits keeps a huge count from wrapping past the
  // check.
  if (count > 0 && static_cast<uint64_t>(count) * kMinSkillEntryBytes > in.remaining()) {
    g_ClientLog.WriteLine("M000011.spr: %d skills do not fit in the file; refused", count);
    count = 0;
  }
  for (int32_t n = 0; n < count; ++n) {
    SkillEntry e;
    int32_t v = 0;
    std::u16string name;
    // The variable v is reused for each narrow field, so it must be stored before the next read
    // into it. Once ok is false, the chained reads stop and the half-filled entry is discarded
    // further down.
    bool ok = in.Int(v);
    e.value1 = static_cast<uint8_t>(v);
    ok = ok && in.Int(e.value2) && in.Int(e.value3) && in.Int(v);
    e.value4 = static_cast<uint8_t>(v);
    ok = ok && in.Int(e.skillId) && in.Text(name) && in.Int(v);
    std::copy_n(name.begin(), std::min<size_t>(name.size(), 31), e.name);
    e.value7 = static_cast<uint8_t>(v);
    ok = ok && in.Int(v);
    e.value8 = static_cast<uint8_t>(v);
    ok = ok && in.Float(e.coolDown) && in.Int(e.value10) && in.Int(v);
    e.value11 = static_cast<uint8_t>(v);
    ok = ok && in.Int(e.rowCount);
    if (!ok) break;
    // Checked before any row is stored, so a bad row count cannot grow the vector. Loading stops
    // here because the start of the next entry is unknown; entries already appended stay.
    if (e.rowCount > 0 && static_cast<uint64_t>(e.rowCount) * kLevelRowBytes > in.remaining()) {
      g_ClientLog.WriteLine("M000011.spr: skill %d has %d level rows that do not fit; refused",
                            e.skillId, e.rowCount);
      break;
    }
    for (int32_t r = 0; ok && r < e.rowCount; ++r) {
      SkillLevelRow row;
      ok = in.Int(v);
      row.value = static_cast<uint16_t>(v);
      for (int k = 0; ok && k < 40; ++k) ok = in.Float(row.values[k]);
      e.rows.push_back(row);
    }
    uint8_t description[kSkillDescriptionBytes] = {};
    ok = ok && in.Raw(description, sizeof(description));
    // The description is stored unscrambled, unlike the text fields. Copying 127 of its 128 units
    // leaves the last one zero as terminator.
    for (size_t i = 0; i < 127; ++i)
      e.description[i] = static_cast<char16_t>(LoadLe16(description + 2 * i));
    ok = ok && in.Int(v);
    e.switch14 = v != 0;
    ok = ok && in.Int(e.value15) && in.Int(e.value16) && in.Int(v);
    e.switch17 = v != 0;
    ok = ok && in.Int(v);
    e.value18 = static_cast<uint8_t>(v);
    ok = ok && in.Int(v);
    e.value19 = static_cast<uint8_t>(v);
    ok = ok && in.Int(v);
    e.value20 = static_cast<uint8_t>(v);
    if (!ok) break;  // a cut entry is dropped: the file ended inside it
    entries_.push_back(std::move(e));
  }
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(FileCipher::kTempName), ec);
  return true;
}

float SkillRowValue(const SkillLevelRow& row, int32_t level) {
  constexpr int32_t kLevels = static_cast<int32_t>(std::size(SkillLevelRow{}.values));
  return level >= 1 && level <= kLevels ? row.values[level - 1] : 0.0f;
}

// The pointer refers into the entry vector, so a later Load or Clear can leave it dangling.
const SkillEntry* SkillTable::Find(int32_t skillId) const {
  if (skillId < 1) return nullptr;
  for (const SkillEntry& e : entries_) {
    if (e.skillId == skillId) return &e;
  }
  return nullptr;
}

SkillTable& GetSkillTable() {
  return GetGameDataState().skills;
}

uint8_t SkillHitKind(const SkillEntry& record) {
  return record.value11;
}

const SkillCount* SkillCountTable::Find(int32_t skillId) const {
  if (skillId < 1) return nullptr;
  for (uint32_t i = 0; i < pairs.count(); ++i) {
    if (pairs[i].skillId == skillId) return &pairs[i];
  }
  return nullptr;
}

SkillCountTable& GetSkillCountTable() {
  return GetGameDataState().skill_counts;
}

bool LoadSkillCountFile(const char16_t* path) {
  if (path == nullptr) return false;
  std::vector<uint8_t> content;
  if (!ReadDataFile(path, -1, content)) return false;
  FieldReader in(std::move(content));
  int32_t count = 0;
  in.Int(count);
  // Each pair takes two fields, 128 bytes, so three pairs need 384 bytes after the count.
  if (count > 0 && static_cast<uint64_t>(count) * 2 * kScrambledFieldBytes > in.remaining()) {
    g_ClientLog.WriteLine("skillcnt.cnt: %d pairs do not fit in the file; refused", count);
    count = 0;
  }
  auto& table = GetSkillCountTable();
  for (int32_t n = 0; n < count; ++n) {
    SkillCount pair;
    if (!in.Int(pair.skillId) || !in.Int(pair.count)) break;
    // A refused append ends the loading, yet the pairs already stored remain and the function
    // still reports success.
    if (!table.pairs.Append(pair)) break;
  }
  return true;
}

}  // namespace vaelmoor
