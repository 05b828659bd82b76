/*
 * Keeps a login's emoticon shortcuts in memory and moves them to and from a small binary file.
 * Lookups walk the tabs in order and the first hit wins, so list order decides between entries
 * that both fit. Save and Load share one little-endian layout: seven hot-key ids, then for each
 * tab a count and that many fixed 66-byte entries. Load checks the whole file before it fills the
 * table, so its parsing loop can read without bounds tests.
 */
#include "state/emoticon_cheat_table.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "net/wire_bytes.h"
#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "state/state_state.h"

namespace vaelmoor {
namespace {

// 4 bytes of id plus the 62-byte text field; a change here makes files already saved unreadable.
constexpr size_t kEntryBytes = 66;
// Room for 31 UTF-16 units, though an entry in memory holds 11 and a terminator; Save leaves the
// rest zero.
constexpr size_t kTextFieldBytes = 62;
constexpr size_t kHeaderBytes = 7 * 4;

// Folds ASCII letters only; accented letters still differ by case.
char16_t Lower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameText(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool ValidTab(int32_t tab) {
  return tab >= 0 && tab < EmoticonCheatTable::kTabs;
}

bool SafeChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c == u'-';
}

}  // namespace

EmoticonCheat::EmoticonCheat(int32_t emoticon, std::u16string_view shortcut) : id(emoticon) {
  // Stops one unit short of the array, whose zeroed last unit then ends the text: 15 characters
  // are stored as 11.
  const size_t n = std::min(shortcut.size(), kTextUnits - 1);
  std::copy_n(shortcut.begin(), n, text.begin());
}

std::u16string_view EmoticonCheat::Text() const {
  // Without a terminator the view spans all 12 units instead of running past the array.
  const auto end = std::find(text.begin(), text.end(), u'\0');
  return std::u16string_view(text.data(), static_cast<size_t>(end - text.begin()));
}

int32_t EmoticonCheatTable::Add(int32_t tab, const EmoticonCheat& entry) {
  if (ValidTab(tab)) lists[static_cast<size_t>(tab)].push_back(entry);
  return 1;
}

int32_t EmoticonCheatTable::ClearList(int32_t tab) {
  if (ValidTab(tab)) lists[static_cast<size_t>(tab)].clear();
  return 1;
}

int32_t EmoticonCheatTable::ClearAll() {
  for (auto& list : lists) list.clear();
  return 1;
}

int32_t EmoticonCheatTable::IsTextFree(std::u16string_view text) const {
  if (text.empty()) return 1;
  for (const auto& list : lists)
    for (const EmoticonCheat& e : list)
      if (!e.Text().empty() && SameText(e.Text(), text)) return 0;
  return 1;
}

EmoticonCheat EmoticonCheatTable::FindById(int32_t id) const {
  for (const auto& list : lists)
    for (const EmoticonCheat& e : list)
      if (e.id == id) return e;
  return {};
}

EmoticonCheat EmoticonCheatTable::FindInLine(std::u16string_view line) const {
  if (line.empty()) return {};
  // Order in the lists beats position in the line: with "cd" in tab 0 and "ab" in tab 1, the line
  // "ab cd" gives the "cd" entry.
  for (const auto& list : lists) {
    for (const EmoticonCheat& e : list) {
      const std::u16string_view t = e.Text();
      if (t.empty() || t.size() > line.size()) continue;
      for (size_t p = 0; p + t.size() <= line.size(); ++p)
        if (SameText(line.substr(p, t.size()), t)) return e;
    }
  }
  return {};
}

int32_t EmoticonCheatTable::Lookup(std::u16string_view text) const {
  // Empty text has to leave here, since it would equal an entry with an empty text and return that
  // entry's id.
  if (text.empty()) return 0;
  for (const auto& list : lists)
    for (const EmoticonCheat& e : list)
      if (SameText(text, e.Text())) return e.id;
  return 0;
}

int32_t EmoticonCheatTable::Save(std::u16string_view loginId) const {
  const auto path = EmoticonFilePath(loginId);
  if (!path) return 0;
  std::vector<uint8_t> bytes(kHeaderBytes, 0);
  for (size_t i = 0; i < hotKeyEmoticon.size(); ++i)
    PutLe32(bytes.data() + 4 * i, static_cast<uint32_t>(hotKeyEmoticon[i]));
  for (const auto& list : lists) {
    uint8_t count[4];
    PutLe32(count, static_cast<uint32_t>(list.size()));
    bytes.insert(bytes.end(), count, count + 4);
    for (const EmoticonCheat& e : list) {
      // Zeroed first, so the bytes after a short text are the terminator at which Load stops.
      uint8_t entry[kEntryBytes] = {};
      PutLe32(entry, static_cast<uint32_t>(e.id));
      const std::u16string_view t = e.Text();
      for (size_t i = 0; i < t.size(); ++i) PutLe16(entry + 4 + 2 * i, t[i]);
      bytes.insert(bytes.end(), entry, entry + kEntryBytes);
    }
  }
  return WriteFileAtomic(*path, bytes) ? 1 : 0;
}

namespace {

// Why the file's bytes do not make a whole table (the header, then per tab a count and that many
// entries, nothing after); empty when they do.
std::string DamageOf(const std::vector<uint8_t>& b) {
  if (b.size() > kEmoticonFileMaxBytes) return std::to_string(b.size()) + " bytes, too long";
  if (b.size() < kHeaderBytes) return "shorter than its hot keys";
  size_t at = kHeaderBytes;
  // Four empty tabs make the shortest whole file: 28 + 4 * 4 = 44 bytes.
  for (int32_t tab = 0; tab < EmoticonCheatTable::kTabs; ++tab) {
    // `at` never passes the end, so the unsigned subtraction cannot wrap.
    if (b.size() - at < 4) return "cut before the count of tab " + std::to_string(tab);
    const uint32_t count = GetLe32(b.data() + at);
    at += 4;
    // Dividing the bytes left, rather than multiplying the count, cannot overflow: 132 bytes left
    // admit 2 entries, and a count of 0xFFFFFFFF is refused.
    if (count > (b.size() - at) / kEntryBytes)
      return "tab " + std::to_string(tab) + " promises " + std::to_string(count) +
             " entries the file does not hold";
    at += count * kEntryBytes;
  }
  if (at != b.size()) return std::to_string(b.size() - at) + " bytes after the last tab";
  return {};
}

}  // namespace

int32_t EmoticonCheatTable::Load(std::u16string_view loginId) {
  const auto path = EmoticonFilePath(loginId);
  if (!path) return 0;
  std::error_code error;
  if (!std::filesystem::exists(*path, error)) return 0;
  const uintmax_t size = std::filesystem::file_size(*path, error);
  // The size is tested before the read, so an oversized file is not pulled into memory; DamageOf
  // then tests the bytes really read.
  const auto file = !error && size <= kEmoticonFileMaxBytes ? ReadFileBytes(*path) : std::nullopt;
  const std::string damage = file ? DamageOf(*file) : "unreadable or too long";
  if (!damage.empty()) {
    // A damaged file is refused whole: the shortcuts start empty, as for a new login.
    PlatformLog("emoticon shortcuts " + path->string() + ": " + damage + "; refused");
    ClearAll();
    hotKeyEmoticon.fill(0);
    return 0;
  }
  const std::vector<uint8_t>& b = *file;
  for (size_t i = 0; i < hotKeyEmoticon.size(); ++i)
    hotKeyEmoticon[i] = static_cast<int32_t>(GetLe32(b.data() + 4 * i));
  // The option data is read again on every character selection: a reload replaces the lists.
  ClearAll();
  size_t at = kHeaderBytes;
  for (auto& list : lists) {
    const uint32_t count = GetLe32(b.data() + at);
    at += 4;
    for (uint32_t n = 0; n < count; ++n, at += kEntryBytes) {
      EmoticonCheat e;
      e.id = static_cast<int32_t>(GetLe32(b.data() + at));
      for (size_t i = 0; i < EmoticonCheat::kTextUnits - 1 && 2 * i < kTextFieldBytes; ++i) {
        const char16_t c = GetLe16(b.data() + at + 4 + 2 * i);
        if (c == u'\0') break;
        e.text[i] = c;
      }
      list.push_back(e);
    }
  }
  loaded = 1;
  return 1;
}

std::optional<std::filesystem::path> EmoticonFilePath(std::u16string_view loginId) {
  std::string safe;
  for (char16_t c : loginId)
    if (SafeChar(c)) safe.push_back(static_cast<char>(c));
  // "a.b/7" becomes key_ab7.emo; with nothing left there is no path, and Save and Load return 0.
  if (safe.empty()) return std::nullopt;
  return std::filesystem::path("UserData") / ("key_" + safe + ".emo");
}

EmoticonCheatTable& GetEmoticonCheatTable() {
  return g_StateState.emoticonCheats;
}

}  // namespace vaelmoor
