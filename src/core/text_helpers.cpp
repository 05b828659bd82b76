/*
 * Converts text between code pages and UTF-16, builds paths below the service area's folder,
 * copies text to the clipboard and puts quest alarms into their list. The converters and path
 * builders write into the caller's buffer, cut to its size. For an alarm, AddQuestAlarmText takes
 * the width limit from the list port and the measuring from the text width port, and
 * WrapQuestAlarmText splits the text into at most two lines.
 */
#include "core/text_helpers.h"

#include <cstring>
#include <utility>

#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "core/main_window_port.h"
#include "core/quest_alarm_list_port.h"
#include "core/text_width_port.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"

namespace vaelmoor {

namespace {

// Indexed by ServiceArea, so the order is fixed; the first entry also serves for an area out of
// range.
constexpr const char* kAreaFolders[] = {"zKorea",    "zZxq",    "zChina",
                                        "zThailand", "zTaiwan", "zVietnam"};
// Indexed by the `kind` that callers of BuildAreaPath pass, so new entries belong at the end.
constexpr const char* kKindFolders[] = {"Image/Ui/Main", "UserData", "table",
                                        "Chart",         "Script",   "Ui/Main"};

// Quest alarm list: line buffers of 128 units, the wrap margin and the second line's indent.
constexpr size_t kAlarmLineMax = 127;
constexpr int32_t kAlarmWidthMargin = 30;
constexpr size_t kAlarmTabsAfterBreak = 7;
constexpr size_t kAlarmTabsAfterWrap = 8;

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

// Matches a backslash followed by the letter n, two characters in the text, not a line feed.
bool IsLineBreakPair(std::u16string_view text, size_t i) {
  return i + 1 < text.size() && text[i] == u'\\' && text[i + 1] == u'n';
}

void AppendCapped(std::u16string& line, char16_t c) {
  // Units past the cap are dropped; the leading tabs count towards it.
  if (line.size() < kAlarmLineMax) line.push_back(c);
}

}  // namespace

char16_t* AnsiToWide(char16_t* wide, const char* narrow, uint32_t codePage, size_t bufferChars) {
  if (wide == nullptr || bufferChars == 0) return wide;
  const std::string_view source = narrow ? std::string_view(narrow) : std::string_view();
  std::u16string converted = MultiByteToWide(codePage, source);
  // One unit is kept back for the terminator.
  size_t n = std::min(converted.size(), bufferChars - 1);
  // Never leave half a surrogate pair at the cut.
  if (n < converted.size() && n > 0 && IsHighSurrogate(converted[n - 1])) --n;
  std::memcpy(wide, converted.data(), n * sizeof(char16_t));
  wide[n] = u'\0';
  return wide;
}

char* WideToAnsi(char* narrow, const char16_t* wide, uint32_t codePage, size_t bufferBytes) {
  if (narrow == nullptr || bufferBytes == 0) return narrow;
  const std::u16string_view source =
      wide ? std::u16string_view(wide, WcsLen(wide)) : std::u16string_view();
  const std::string converted = WideToMultiByte(codePage, source);
  const std::string_view cut = CutToByteLimit(codePage, converted, bufferBytes - 1);
  std::memcpy(narrow, cut.data(), cut.size());
  narrow[cut.size()] = '\0';
  return narrow;
}

const char* AreaFolderName(int area) {
  if (area < 0 || area >= static_cast<int>(std::size(kAreaFolders))) return nullptr;
  return kAreaFolders[area];
}

const char* BuildAreaPath(char* out, size_t outBytes, int kind, const char* name) {
  // A bad kind returns null and leaves `out` untouched, unlike a null name, which still yields a
  // text.
  if (kind < 0 || kind >= static_cast<int>(std::size(kKindFolders))) return nullptr;
  if (out == nullptr || outBytes == 0) return out;
  if (name == nullptr) {
    FormatToBufferA(out, outBytes, "NonFileName");
    return out;
  }
  const char* area = AreaFolderName(ServiceArea);
  if (area == nullptr) area = kAreaFolders[0];
  // An empty name gives the folder itself, without a slash at the end. With area 2 and kind 2 that
  // is "./zChina/table", and the name "a.txt" makes it "./zChina/table/a.txt".
  if (*name == '\0') {
    FormatToBufferA(out, outBytes, "./%s/%s", area, kKindFolders[kind]);
  } else {
    FormatToBufferA(out, outBytes, "./%s/%s/%s", area, kKindFolders[kind], name);
  }
  return out;
}

char* GetLocaleFilePath(char* out, size_t outBytes, const char* name) {
  if (out == nullptr || outBytes == 0) return out;
  const char* area = AreaFolderName(ServiceArea);
  if (area == nullptr) area = kAreaFolders[0];
  // Here a null or empty name leaves the slash at the end, as in "./zChina/".
  FormatToBufferA(out, outBytes, "./%s/%s", area, name ? name : "");
  return out;
}

int CopyToClipboard(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  if (!GetMainWindowPort().MainWindowExists()) return 0;
  return SetClipboardText(MultiByteToWide(ClientCodePage, text)) ? 1 : 0;
}

QuestAlarmLines WrapQuestAlarmText(std::u16string_view text, int32_t widthLimit,
                                   const std::function<int32_t(std::u16string_view)>& measure) {
  QuestAlarmLines lines;
  if (measure(text) <= widthLimit) {
    // Fits: the first "\n" ends the first line; the second keeps what follows the last pair.
    size_t cut = text.size();
    bool split = false;
    for (size_t i = 0; i < text.size();) {
      if (IsLineBreakPair(text, i)) {
        if (!split) cut = i;
        split = true;
        // Each further pair starts the second line afresh, so the text between two pairs is lost:
        // in `a\n b\n c` the first line is "a" and the second is seven tabs and "c".
        lines.second.assign(kAlarmTabsAfterBreak, u'\t');
        i += 3;  // the pair and the character after it
        continue;
      }
      if (split) AppendCapped(lines.second, text[i]);
      ++i;
    }
    lines.first.assign(text.substr(0, cut));
    // Nothing but tabs means no text followed the pair; clearing the line keeps AddQuestAlarmText
    // from adding a blank item.
    if (lines.second.size() <= kAlarmTabsAfterBreak) lines.second.clear();
    return lines;
  }
  // Too wide: break before the character that makes the first line reach the limit.
  lines.second.assign(kAlarmTabsAfterWrap, u'\t');
  bool broken = false;
  for (size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    // After the break the rest is copied unit by unit, so a later pair stays visible as a
    // backslash and an n. With eight tabs in front, 119 units of text fit.
    if (broken) {
      AppendCapped(lines.second, c);
      ++i;
      continue;
    }
    if (IsLineBreakPair(text, i)) {
      broken = true;
      i += 3;
      continue;
    }
    if (lines.first.size() >= kAlarmLineMax) {
      broken = true;
      // The index has not moved, so the next pass takes the same character through the broken
      // branch.
      continue;  // this character opens the second line
    }
    lines.first.push_back(c);
    // A closing bracket is not measured and so stays with the text before it, even past the limit.
    // For other characters reaching the limit is enough: at a limit of 100, a line that measures
    // exactly 100 gives its last character back.
    if (c != u']' && measure(lines.first) >= widthLimit) {
      lines.first.pop_back();
      AppendCapped(lines.second, c);
      broken = true;
    }
    ++i;
  }
  return lines;
}

int AddQuestAlarmText(char16_t* text, uint32_t colour) {
  QuestAlarmListPort& list = GetQuestAlarmListPort();
  if (text == nullptr || !list.ListExists()) return 0;
  const int32_t limit = list.DialogWidth() - kAlarmWidthMargin;
  TextWidthPort& widths = GetTextWidthPort();
  const auto measure = [&widths](std::u16string_view line) -> int32_t {
    return widths.TextWidth(line);
  };
  const std::u16string_view whole(text, WcsLen(text));
  // Measured here as well because the wrapped lines do not tell which of the two ways produced
  // them.
  const bool fits = measure(whole) <= limit;
  const QuestAlarmLines lines = WrapQuestAlarmText(whole, limit, measure);
  // Changes the caller's buffer, which must be writable: a text that fits but holds a pair ends at
  // that pair afterwards. A text broken for its width is left whole.
  if (fits && lines.first.size() < whole.size()) text[lines.first.size()] = u'\0';
  int result = list.AddItem(lines.first, colour);
  // With two lines, the result of the second AddItem replaces that of the first.
  if (!lines.second.empty()) result = list.AddItem(lines.second, colour);
  return result;
}

}  // namespace vaelmoor
