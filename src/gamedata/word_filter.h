#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

struct WordFilterEntry {
  int32_t id = 0;
  char16_t text[32] = {};
  int32_t valueA = 0;
  int32_t valueB = 0;
};

// The four word lists of M000012.spr. One process-wide instance; main thread.
class WordFilter {
 public:
  static constexpr int kListCount = 4;
  static constexpr size_t kFieldBytes = 64;

  // 1 when the file was read, 0 for a null path or a file that cannot be opened. A list whose
  // count does not fit in the rest of the file is refused, and reading stops there.
  int Load(const char16_t* path);
  const WordFilterEntry* FindById(int32_t id) const;
  const WordFilterEntry* FindInText(std::u16string_view text) const;
  // 0 when the text equals a listed text (ignoring ASCII case), else 1 (also for "").
  int IsUnlisted(std::u16string_view text) const;

  // The fields' per-unit scrambling; its own inverse.
  static void UnscrambleField(uint8_t field[kFieldBytes]);
  static void ScrambleField(std::u16string_view text, uint8_t field[kFieldBytes]);

  bool loaded() const { return loaded_; }
  const std::vector<WordFilterEntry>& list(int i) const { return lists_[static_cast<size_t>(i)]; }

 private:
  bool loaded_ = false;
  std::array<std::vector<WordFilterEntry>, kListCount> lists_;
};
WordFilter& GetWordFilter();

// The chat and name filter lists: one filter line per usable entry, each ended by '\n', at most
// 40000 bytes. Built once from the filter words the configuration step hands over (narrow, in
// the client code page, in table key order; main thread).
inline constexpr size_t kFilterListBytes = 40000;
struct FilterListText {
  std::string text;
  bool built = false;
};
void SetChatFilterWords(std::vector<std::string> words);
void SetNameFilterWords(std::vector<std::string> words);
void BuildChatFilterList();
void BuildNameFilterList();
// Rebuilds a list from the given entries (narrow, client code page), ignoring the done flag.
void BuildChatFilterListFrom(const std::vector<std::string>& entries);
void BuildNameFilterListFrom(const std::vector<std::string>& entries);
const std::string& ChatFilterList();
const std::string& NameFilterList();

// Copies `text` without the separator bytes, keeping a separator that is the trail byte of a
// double-byte character.
std::string StripSeparators(std::string_view text, std::string_view separators);
inline constexpr std::string_view kChatSeparators = "\t _-.:^[*]{}";
inline constexpr std::string_view kNameSeparators = "\t _-.:^";

int FindFilteredWord(const char* text);
int FindFilteredName(const char* text);
int ContainsFilteredWord(const char16_t* text);
int ContainsFilteredName(const char16_t* text);
// Replaces filtered words in place; `capacity` is the buffer's size in bytes. Returns `text`.
char* FilterChatTextA(char* text, int32_t capacity);
char16_t* FilterChatText(char16_t* text, int32_t capacity);
// Masks every digit when the text holds at least eight; 1 when it did.
int MaskLongDigitText(char16_t* text);
int MaskLongDigitText(std::u16string& text);

}  // namespace vaelmoor
