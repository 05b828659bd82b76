#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// One emoticon shortcut: the emoticon id (0 none) and its text, at most 11 characters.
class EmoticonCheat {
 public:
  static constexpr size_t kTextUnits = 12;  // with the terminator
  EmoticonCheat() = default;
  EmoticonCheat(int32_t emoticon, std::u16string_view shortcut);
  virtual ~EmoticonCheat() = default;
  EmoticonCheat(const EmoticonCheat&) = default;
  EmoticonCheat& operator=(const EmoticonCheat&) = default;

  std::u16string_view Text() const;

  int32_t id = 0;
  std::array<char16_t, kTextUnits> text{};
};

// An emoticon file longer than this is damaged (far more shortcuts than anyone keeps).
inline constexpr uintmax_t kEmoticonFileMaxBytes = 1u << 20;

// The emoticon shortcuts of one login: the seven hot-key emoticons and four lists of shortcut
// texts (tabs 0-3), stored in "./UserData/key_<login id>.emo". Main thread.
class EmoticonCheatTable {
 public:
  static constexpr int32_t kTabs = 4;
  static constexpr int32_t kHotKeys = 7;

  // 1; another tab does nothing.
  int32_t Add(int32_t tab, const EmoticonCheat& entry);
  int32_t ClearList(int32_t tab);
  // Every list emptied; the hot-key ids stay.
  int32_t ClearAll();
  // 1 for the empty text and for a text no list holds (case ignored), else 0.
  int32_t IsTextFree(std::u16string_view text) const;
  // The first entry with the id, tabs 0 to 3 in list order; a default entry when none.
  EmoticonCheat FindById(int32_t id) const;
  // The first entry, tabs 0 to 3 in list order, whose text occurs in the line (case ignored).
  // An entry with an empty text matches nothing.
  EmoticonCheat FindInLine(std::u16string_view line) const;
  // The id of the first entry whose text is the whole `text` (case ignored); 0 for none.
  int32_t Lookup(std::u16string_view text) const;
  // 1 written, 0 not.
  int32_t Save(std::u16string_view loginId) const;
  // 1 read, 0 not. The lists are replaced by the file's, and a text of 12 or more characters is
  // cut to 11. A damaged file (cut short, a count beyond what it holds, bytes after the last
  // tab, longer than kEmoticonFileMaxBytes) is refused with a logged reason and the table
  // emptied, hot keys included.
  int32_t Load(std::u16string_view loginId);

  const std::vector<EmoticonCheat>& List(int32_t tab) const {
    return lists[static_cast<size_t>(tab)];
  }

  uint8_t loaded = 0;
  std::array<int32_t, kHotKeys> hotKeyEmoticon{};
  std::array<std::vector<EmoticonCheat>, kTabs> lists;
};

// "./UserData/key_<id>.emo" for a login id: only ASCII letters, digits, '_' and '-' of the id
// are kept, so the file stays inside UserData/; none for an id with no such character.
std::optional<std::filesystem::path> EmoticonFilePath(std::u16string_view loginId);

// The one table of the process (in the state folder's globals).
EmoticonCheatTable& GetEmoticonCheatTable();

}  // namespace vaelmoor
