/*
 * Finds and masks listed words in player text, through two independent mechanisms. WordFilter
 * reads lists from a scrambled file and looks entries up by id, as part of a text or as the whole
 * text. The chat and name lists are newline-separated byte texts built from word vectors, so the
 * setters have to run before the first build. Their finders and the masker strip separators and
 * then walk the list with ForEachWord; the char16_t versions convert to the service code page
 * first.
 */
#include "gamedata/word_filter.h"

#include <algorithm>
#include <cstring>

#include "core/client_log.h"
#include "gamedata/gamedata_settings.h"
#include "gamedata/gamedata_state.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "tables/byte_order.h"

namespace vaelmoor {

// --- word lists ------------------------------------------------------------------------------

void WordFilter::UnscrambleField(uint8_t field[kFieldBytes]) {
  const uint16_t key = GetGameDataSettings().word_list_scramble_key;
  char16_t units[32] = {};
  size_t n = 0;
  // Stops at a stored zero before the key is applied; otherwise the zero padding would decode to
  // key-valued characters. At most 31 units are taken.
  for (; n < 31; ++n) {
    units[n] = static_cast<char16_t>(LoadLe16(field + 2 * n));
    if (units[n] == 0) break;
  }
  // The units were copied out first because the field is now cleared and rewritten, which leaves
  // zeros behind the text.
  std::memset(field, 0, kFieldBytes);
  for (size_t i = 0; i < n; ++i) {
    const uint16_t u = static_cast<uint16_t>(units[i] ^ key);
    field[2 * i] = static_cast<uint8_t>(u);
    field[2 * i + 1] = static_cast<uint8_t>(u >> 8);
  }
}

void WordFilter::ScrambleField(std::u16string_view text, uint8_t field[kFieldBytes]) {
  const uint16_t key = GetGameDataSettings().word_list_scramble_key;
  std::memset(field, 0, kFieldBytes);
  for (size_t i = 0; i < text.size() && i < 31; ++i) {
    const uint16_t u = static_cast<uint16_t>(text[i] ^ key);
    field[2 * i] = static_cast<uint8_t>(u);
    field[2 * i + 1] = static_cast<uint8_t>(u >> 8);
  }
}

int WordFilter::Load(const char16_t* path) {
  if (path == nullptr) return 0;
  const auto resolved = ResolveDataPath(std::u16string_view(path));
  auto bytes = resolved ? ReadFileBytes(*resolved) : std::nullopt;
  if (!bytes) return 0;
  // Cleared only after the file was read, so a failed read keeps the lists of an earlier load.
  for (auto& list : lists_) list.clear();
  const std::vector<uint8_t>& data = *bytes;
  size_t cursor = 0;
  auto field = [&](std::u16string& text) {
    uint8_t f[kFieldBytes] = {};
    // The cursor never passes the end of the data: a short last field is filled up with zeros, and
    // later ones come out empty.
    const size_t take = std::min(kFieldBytes, data.size() - cursor);
    if (take > 0) std::memcpy(f, data.data() + cursor, take);
    cursor += take;
    UnscrambleField(f);
    text.clear();
    for (size_t i = 0; i < 31; ++i) {
      const char16_t u = static_cast<char16_t>(LoadLe16(f + 2 * i));
      if (u == 0) break;
      text.push_back(u);
    }
  };
  std::u16string text;
  // Each list is one count field followed by four fields per word: id, text and two values. A
  // count of 3 is thus followed by 12 fields.
  for (int l = 0; l < kListCount; ++l) {
    if (cursor >= data.size()) break;
    field(text);
    const int32_t count = WToI(text);
    // Such a list takes up its count field alone, and the next field is read as the following
    // list's count.
    if (count <= 0) continue;
    // Checks the whole list before reading it, in 64 bits so that a huge count cannot wrap. On
    // refusal the lists already read stay, the later ones remain empty, and the load still returns
    // 1.
    if (static_cast<uint64_t>(count) * 4 * kFieldBytes > data.size() - cursor) {
      g_ClientLog.WriteLine("M000012.spr: list %d announces %d words that do not fit; refused", l,
                            count);
      break;
    }
    for (int32_t n = 0; n < count; ++n) {
      WordFilterEntry e;
      field(text);
      e.id = WToI(text);
      field(text);
      // Copies no terminator, so it relies on e.text starting out zeroed; the finders measure the
      // word with WcsLen.
      std::copy_n(text.begin(), std::min<size_t>(text.size(), 31), e.text);
      field(text);
      e.valueA = WToI(text);
      field(text);
      e.valueB = WToI(text);
      lists_[static_cast<size_t>(l)].push_back(e);
    }
  }
  loaded_ = true;
  return 1;
}

const WordFilterEntry* WordFilter::FindById(int32_t id) const {
  // Ids start at 1, so an entry whose id field was read as 0 cannot be found here.
  if (id < 1) return nullptr;
  for (const auto& list : lists_) {
    for (const auto& e : list) {
      if (e.id == id) return &e;
    }
  }
  return nullptr;
}

const WordFilterEntry* WordFilter::FindInText(std::u16string_view text) const {
  if (text.empty()) return nullptr;
  for (const auto& list : lists_) {
    for (const auto& e : list) {
      const std::u16string_view word(e.text, WcsLen(e.text));
      if (word.size() > text.size()) continue;
      // Tries the word at each position where it still fits: 3 characters in a text of 5 are tried
      // at 0, 1 and 2, ignoring case.
      for (size_t p = 0; p + word.size() <= text.size(); ++p) {
        if (WcsICmp(text.substr(p, word.size()), word) == 0) return &e;
      }
    }
  }
  return nullptr;
}

// Compares whole texts, unlike FindInText: with "abc" listed, "xabc" is unlisted here although
// FindInText finds the entry. Empty text counts as unlisted.
int WordFilter::IsUnlisted(std::u16string_view text) const {
  if (text.empty()) return 1;
  for (const auto& list : lists_) {
    for (const auto& e : list) {
      if (e.text[0] != 0 && WcsICmp(std::u16string_view(e.text, WcsLen(e.text)), text) == 0) {
        return 0;
      }
    }
  }
  return 1;
}

WordFilter& GetWordFilter() {
  return GetGameDataState().word_filter;
}

// --- chat and name filter lists --------------------------------------------------------------

namespace {

FilterListText& ChatList() {
  return GetGameDataState().chat_list;
}
FilterListText& NameList() {
  return GetGameDataState().name_list;
}

void BuildList(FilterListText& list, const std::vector<std::string>& entries) {
  list.text.clear();
  // Set even when no entry is kept, so an empty list also counts as built.
  list.built = true;
  for (const std::string& raw : entries) {
    // An entry is a 64-byte text: up to its terminator.
    const std::string entry(raw.c_str(), std::min(std::strlen(raw.c_str()), size_t{63}));
    // Entries starting with '$', ';' or a newline are left out, and so are empty ones, which would
    // put blank lines into the text.
    if (entry.empty() || entry[0] == '$' || entry[0] == ';' || entry[0] == '\n') continue;
    // Whatever no longer fits below the limit is dropped whole.
    if (list.text.size() + entry.size() + 1 > kFilterListBytes - 1) break;
    list.text += entry;
    list.text += '\n';
    if (list.text.size() >= 39990) break;
  }
}

// The walk over the lines: each line's first tab-separated field; empty lines end the walk.
template <typename F>
void ForEachWord(const std::string& list, F&& visit) {
  // The visitor returns true to stop the walk. The line "\tbad\tx" hands it "bad"; a line of tabs
  // alone hands it an empty word, which the visitors skip.
  size_t pos = 0;
  while (pos < list.size()) {
    while (pos < list.size() && list[pos] == '\n') ++pos;
    const size_t end = list.find('\n', pos);
    const std::string_view line(list.data() + pos,
                                (end == std::string::npos ? list.size() : end) - pos);
    // Runs of newlines were skipped above, so an empty line here means the end of the text.
    if (line.empty()) return;
    size_t start = 0;
    while (start < line.size() && line[start] == '\t') ++start;
    const size_t tab = line.find('\t', start);
    const std::string_view word =
        line.substr(start, tab == std::string_view::npos ? line.npos : tab - start);
    if (visit(word)) return;
    if (end == std::string::npos) return;
    pos = end + 1;
  }
}

// Tells whether a byte that looks like a separator is really the second half of a two-byte
// character. The ranges follow Shift-JIS: 0x5C after 0x83 belongs to a character and is kept,
// while 0x5C after a space is a plain backslash.
bool KeepsTrailByte(uint8_t previous, uint8_t byte) {
  if (previous == 0x82 && byte >= 0x9F && byte <= 0xF1) return true;
  if (previous == 0x83 && byte >= 0x40 && byte <= 0x96) return true;
  if (((previous >= 0x88 && previous <= 0x9F) || (previous >= 0xE0 && previous <= 0xFC)) &&
      byte >= 0x40 && byte <= 0xFC) {
    return true;
  }
  return false;
}

int FindIn(const std::string& list, const char* text, std::string_view separators) {
  if (text == nullptr) return 0;
  const std::string stripped = StripSeparators(text, separators);
  int found = 0;
  ForEachWord(list, [&](std::string_view word) {
    if (word.empty()) return false;
    size_t i = 0;
    while (i < stripped.size() && i + 1 < stripped.size()) {
      if (stripped.compare(i, word.size(), word) == 0 && i + word.size() <= stripped.size()) {
        found = 1;
        return true;
      }
      // A byte of 0x80 or more is stepped over together with the next one, so a match cannot start
      // on the second half of a character.
      i += static_cast<uint8_t>(stripped[i]) >= 0x80 ? 2 : 1;
    }
    return false;
  });
  return found;
}

// _mbsstr: the first occurrence of `word` at or after `from` that starts on a character.
size_t FindOnCharacter(const std::string& text, std::string_view word, size_t from) {
  const uint32_t codePage = ServiceCodePage();
  size_t i = 0;
  // Walks from the start of the text even when `from` is larger, because character boundaries are
  // known only by counting from the beginning.
  while (i < text.size()) {
    if (i >= from && text.compare(i, word.size(), word) == 0) return i;
    i += IsDbcsLeadByte(codePage, static_cast<uint8_t>(text[i])) && i + 1 < text.size() ? 2 : 1;
  }
  return std::string::npos;
}

}  // namespace

void BuildChatFilterList() {
  // Once built, the list ignores words set later; BuildChatFilterListFrom rebuilds it regardless
  // of the flag.
  if (ChatList().built) return;
  BuildList(ChatList(), GetGameDataState().chat_words);
}
void BuildNameFilterList() {
  if (NameList().built) return;
  BuildList(NameList(), GetGameDataState().name_words);
}
void SetChatFilterWords(std::vector<std::string> words) {
  GetGameDataState().chat_words = std::move(words);
}
void SetNameFilterWords(std::vector<std::string> words) {
  GetGameDataState().name_words = std::move(words);
}
void BuildChatFilterListFrom(const std::vector<std::string>& entries) {
  BuildList(ChatList(), entries);
}
void BuildNameFilterListFrom(const std::vector<std::string>& entries) {
  BuildList(NameList(), entries);
}
const std::string& ChatFilterList() {
  return ChatList().text;
}
const std::string& NameFilterList() {
  return NameList().text;
}

std::string StripSeparators(std::string_view text, std::string_view separators) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t byte = static_cast<uint8_t>(text[i]);
    if (byte == 0) break;
    const bool separator = separators.find(static_cast<char>(byte)) != std::string_view::npos;
    // Looks at the previous byte of the input, not of the output, since that one may have been
    // dropped. With '.' as a separator, "b.a.d" becomes "bad".
    if (separator && (i == 0 || !KeepsTrailByte(static_cast<uint8_t>(text[i - 1]), byte))) continue;
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

int FindFilteredWord(const char* text) {
  return FindIn(ChatList().text, text, kChatSeparators);
}
int FindFilteredName(const char* text) {
  return FindIn(NameList().text, text, kNameSeparators);
}

int ContainsFilteredWord(const char16_t* text) {
  if (text == nullptr) return 0;
  const std::string narrow(
      CutToByteLimit(ServiceCodePage(), WideToMultiByte(ServiceCodePage(), text), 511));
  return FindFilteredWord(narrow.c_str());
}

int ContainsFilteredName(const char16_t* text) {
  if (text == nullptr) return 0;
  const std::string narrow(
      CutToByteLimit(ServiceCodePage(), WideToMultiByte(ServiceCodePage(), text), 255));
  return FindFilteredName(narrow.c_str());
}

char* FilterChatTextA(char* text, int32_t capacity) {
  if (text == nullptr) return nullptr;
  if (capacity <= 0 || capacity >= static_cast<int32_t>(kFilterListBytes)) return text;
  // Text without a listed word returns untouched, separators included. After a hit the stripped
  // copy replaces the text, so its separators are lost everywhere.
  if (FindFilteredWord(text) == 0) return text;
  std::string working = StripSeparators(text, kChatSeparators);
  ForEachWord(ChatList().text, [&](std::string_view word) {
    if (word.empty()) return false;
    size_t from = 0;
    for (;;) {
      const size_t p = FindOnCharacter(working, word, from);
      if (p == std::string::npos) break;
      const size_t rest = working.size() - p - word.size();
      // Masks only if the result and its terminator fit. With "bad" listed, "xbadyy" needs 1 + 4 +
      // 2 = 7 bytes: capacity 12 gives "x****yy", while capacity 7 allows 6 and the word is
      // removed, leaving "xyy".
      if (p + 4 + rest <= static_cast<size_t>(capacity) - 1) {
        working = working.substr(0, p) + "****" + working.substr(p + word.size());
        // The search goes on behind the mask, so a word found inside "****" cannot loop.
        from = p + 4;
      } else {
        working = working.substr(0, p) + working.substr(p + word.size());
        // Removal can join the word anew, as "babadd" becomes "bad", so the search restarts at the
        // beginning.
        from = 0;
      }
    }
    return false;
  });
  const std::string_view cut =
      CutToByteLimit(ServiceCodePage(), working, static_cast<size_t>(capacity) - 1);
  std::memcpy(text, cut.data(), cut.size());
  text[cut.size()] = 0;
  return text;
}

char16_t* FilterChatText(char16_t* text, int32_t capacity) {
  if (text == nullptr) return nullptr;
  const uint32_t codePage = ServiceCodePage();
  char buffer[512] = {};
  const std::string narrow = WideToMultiByte(codePage, text);
  const std::string_view cut = CutToByteLimit(codePage, narrow, sizeof(buffer) - 1);
  std::memcpy(buffer, cut.data(), cut.size());
  const size_t before = std::strlen(buffer);
  // The capacity counts code page bytes here, not char16_t units.
  FilterChatTextA(buffer, capacity);
  // An unchanged buffer leaves the caller's text alone, including whatever lay past the 511 byte
  // cut or did not survive the conversion.
  if (std::strlen(buffer) == before && std::string_view(buffer) == cut) return text;
  std::u16string wide = MultiByteToWide(codePage, buffer);
  // The caller's buffer held the original text, so the result (never longer) fits into it.
  const size_t old = WcsLen(text);
  // A word shorter than four characters grows when masked: with "ab" listed, "abxy" turns into
  // "****xy" and is cut back to "****".
  if (wide.size() > old) wide.resize(old);
  if (wide.size() > 511) wide.resize(511);
  std::copy(wide.begin(), wide.end(), text);
  text[wide.size()] = 0;
  return text;
}

int MaskLongDigitText(char16_t* text) {
  if (text == nullptr || text[0] == 0) return 0;
  const size_t length = std::min<size_t>(WcsLen(text), 255);
  size_t digits = 0;
  for (size_t i = 0; i < length; ++i) digits += (text[i] >= u'0' && text[i] <= u'9') ? 1 : 0;
  // The digits need not be adjacent: "12-34-56-78" has eight and becomes "**-**-**-**", while
  // "1234567" stays. Counting and masking both cover the first 255 characters.
  if (digits < 8) return 0;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] >= u'0' && text[i] <= u'9') text[i] = u'*';
  }
  return 1;
}

int MaskLongDigitText(std::u16string& text) {
  if (text.empty()) return 0;
  // Works on a copy, so the caller's string is written only when something was masked.
  std::u16string copy = text;
  const int masked = MaskLongDigitText(copy.data());
  if (masked) text = copy;
  return masked;
}

}  // namespace vaelmoor
