/*
 * Replaces a notice that equals or begins with a known key by a string-table text, filled with the
 * fields sent after the key. ServerNoticeKeyText tries the rows of kKeys in order and takes the
 * first that Matches. It splits the rest of the text with Fields and formats the result as the
 * row's KeyArgs asks. A text without a known key comes back unchanged.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "field/notice_messages.h"
#include "net/net_services.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

// How a key's fields become the text's arguments.
enum class KeyArgs : uint8_t {
  kNone,        // the text as it stands
  kEmptyA,      // one empty argument
  kAB,          // the first two fields
  kNoComma,     // everything after the key without its commas
  kMobKing,     // string-table text 140004
  kBA,          // the second field, then the first
  kFiveFields,  // A to E
};

// Both counts are in UTF-16 units and must be kept in step with the key: "!@MaxLevel1@!," is 14
// long, so 14 are compared and the fields begin at 14.
struct NoticeKey {
  std::u16string_view key;
  size_t compared;  // 0: the whole text must equal the key
  int32_t text;
  KeyArgs args;
  size_t fieldsAt;  // where the fields begin
};

// Limits the joined text of kNoComma as well as single fields; what goes beyond it is dropped.
constexpr size_t kFieldChars = 63;

// The first DuelTournament row compares 18 of its key's 19 characters, and its fields begin at 20,
// which skips the separator after the key.
constexpr NoticeKey kKeys[] = {
    {u"!@MaxLevel1@!,", 14, 1022203, KeyArgs::kAB, 14},
    {u"!@MaxLevel2@!,", 14, 1022204, KeyArgs::kNoComma, 14},
    {u"!@MobKing1@!", 0, 1140388, KeyArgs::kEmptyA, 0},
    {u"!@MobKing2@!", 0, 1140389, KeyArgs::kMobKing, 0},
    {u"!@GuildLeague1@!", 0, 1065235, KeyArgs::kEmptyA, 0},
    {u"!@GuildLeague2@!", 0, 1065227, KeyArgs::kEmptyA, 0},
    {u"!@GuildLeague3@!", 0, 1065227, KeyArgs::kEmptyA, 0},
    {u"!@GuildLeague4@!", 0, 1065237, KeyArgs::kEmptyA, 0},
    {u"!@GuildLeague5@!,", 17, 1022204, KeyArgs::kNoComma, 17},
    {u"!@DuelTournament1@!", 18, 1065136, KeyArgs::kBA, 20},
    {u"!@DuelTournament2@!", 0, 1065137, KeyArgs::kNone, 0},
    {u"!@DuelTournament3@!", 0, 1065138, KeyArgs::kNone, 0},
    {u"!@DuelTournament4@!", 0, 1065139, KeyArgs::kNone, 0},
    {u"!@TRAININGTIME@!", 0, 1065240, KeyArgs::kNone, 0},
    {u"!@Thankgiving1@!", 0, 1140034, KeyArgs::kNone, 0},
    {u"!@Thankgiving2@!", 0, 1140035, KeyArgs::kNone, 0},
    {u"!@Thankgiving3@!", 0, 1140062, KeyArgs::kNone, 0},
    {u"!@Thankgiving4@!", 0, 1140063, KeyArgs::kNone, 0},
    {u"!@Thankgiving5@!", 0, 1140175, KeyArgs::kNone, 0},
    {u"!@Thankgiving6@!", 0, 1140176, KeyArgs::kNone, 0},
    {u"!@Thankgiving7@!", 0, 1140137, KeyArgs::kNone, 0},
    {u"!@Thankgiving8@!", 0, 1140138, KeyArgs::kNone, 0},
    {u"!@Thankgiving9@!", 0, 1140048, KeyArgs::kNone, 0},
    {u"!@Thankyoubox1@!", 0, 1140492, KeyArgs::kNone, 0},
    {u"!@Thankyoubox2@!", 0, 1140493, KeyArgs::kNone, 0},
    {u"!@Thankyoubox3@!", 0, 1140494, KeyArgs::kNone, 0},
    {u"!@Thankyoubox4@!", 0, 1140495, KeyArgs::kNone, 0},
    {u"!@Thankyoubox5@!", 0, 1140498, KeyArgs::kNone, 0},
    {u"!@Thankyoubox6@!", 0, 1140499, KeyArgs::kNone, 0},
    {u"!@Thankyoubox7@!", 0, 1140496, KeyArgs::kNone, 0},
    {u"!@Thankyoubox8@!", 0, 1140497, KeyArgs::kNone, 0},
    {u"!@DeputyBuff1@!", 0, 1140403, KeyArgs::kNone, 0},
    {u"!@DeputyBuff2@!", 0, 1140404, KeyArgs::kNone, 0},
    {u"!@DeputyBuff3@!", 0, 1140405, KeyArgs::kNone, 0},
    {u"!@DeputyBuff4@!", 0, 1140406, KeyArgs::kNone, 0},
    {u"!@ExpEvent1@!,", 14, 1146347, KeyArgs::kFiveFields, 14},
    {u"!@ExpEvent2@!,", 14, 1146348, KeyArgs::kNone, 14},
};

bool Matches(const NoticeKey& k, std::u16string_view text) {
  if (k.compared == 0) return text == k.key;
  // Whatever follows the prefix is accepted here, while a whole-text row fails on one extra
  // character.
  return text.size() >= k.compared && text.substr(0, k.compared) == k.key.substr(0, k.compared);
}

// The characters after the key split at commas, each cut to its first 63; always five.
std::array<std::u16string, 5> Fields(std::u16string_view rest) {
  std::array<std::u16string, 5> fields;
  size_t n = 0;
  for (const char16_t c : rest) {
    if (c == u',') {
      // The fifth comma ends the split before the index can leave the array: "a,b,c,d,e,f" loses
      // f. Fields that were not sent stay empty.
      if (++n == fields.size()) break;
      continue;
    }
    if (fields[n].size() < kFieldChars) fields[n].push_back(c);
  }
  return fields;
}

}  // namespace

std::u16string ServerNoticeKeyText(const std::u16string& text) {
  for (const NoticeKey& k : kKeys) {
    if (!Matches(k, text)) continue;
    // The test avoids a substr past the end, which would throw, when nothing follows the key. For
    // whole-text rows the rest is the key itself, which their KeyArgs do not use.
    const std::u16string_view rest =
        k.fieldsAt < text.size() ? std::u16string_view(text).substr(k.fieldsAt) : u"";
    const std::u16string format = NetString(k.text);
    const auto f = Fields(rest);
    switch (k.args) {
      case KeyArgs::kNone:
        return FormatW(format);
      case KeyArgs::kEmptyA:
        return FormatW(format, u"");
      case KeyArgs::kAB:
        return FormatW(format, f[0], f[1]);
      // "1,234,567" becomes "1234567", so a number with separators arrives as one argument.
      case KeyArgs::kNoComma: {
        std::u16string joined;
        for (const char16_t c : rest)
          if (c != u',' && joined.size() < kFieldChars) joined.push_back(c);
        return FormatW(format, joined);
      }
      case KeyArgs::kMobKing:
        return FormatW(format, NetString(140004));
      // "!@DuelTournament1@!,X,Y" passes Y first, then X.
      case KeyArgs::kBA:
        return FormatW(format, f[1], f[0]);
      case KeyArgs::kFiveFields:
        return FormatW(format, f[0], f[1], f[2], f[3], f[4]);
    }
  }
  return text;
}

}  // namespace vaelmoor
