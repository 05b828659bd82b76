/*
 * Compares the printf-style formatters with known answers: FormatA for narrow text, FormatW for
 * UTF-16, and the two FormatToBuffer forms for fixed buffers. Conversions check the type of their
 * argument, and one that does not fit is written out as its own text instead of being read
 * wrongly. Text that changes width goes through the code page set by SetServiceCodePage, which is
 * state outside the call, so tests whose result depends on it set it first.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/code_page.h"

namespace vaelmoor {
namespace {

// The formatting has already run when the table is built; the loop only compares, and name tells
// which row failed.
struct Case {
  const char* name;
  std::string got;
  const char* want;
};

// What the MSVC runtime prints for each of these.
TEST(FormatA, KnownAnswersOfIntegerConversions) {
  // The h sizes keep the low bits: 70000 - 65536 = 4464, and 65535 read as a signed 16-bit value
  // is -1. A long is 32 bits here, as on Windows, whatever the host uses. A negative star width
  // means left-justified, while a negative star precision counts as none given.
  const Case cases[] = {
      {"plain", FormatA("%d", 42), "42"},
      {"width", FormatA("[%5d]", 42), "[   42]"},
      {"left", FormatA("[%-5d]", 42), "[42   ]"},
      {"zero pad negative", FormatA("%05d", -42), "-0042"},
      {"plus", FormatA("%+d %+d", 5, -5), "+5 -5"},
      {"space", FormatA("% d", 5), " 5"},
      {"precision", FormatA("%.3d", 7), "007"},
      {"zero precision of zero", FormatA("[%.0d]", 0), "[]"},
      {"i", FormatA("%i", -17), "-17"},
      {"unsigned of negative", FormatA("%u", -1), "4294967295"},
      {"hex", FormatA("%x %X", 255, 255), "ff FF"},
      {"alt hex", FormatA("%#x %#X %#x", 255, 255, 0), "0xff 0XFF 0"},
      {"octal", FormatA("%o %#o", 8, 8), "10 010"},
      {"int min", FormatA("%d", std::numeric_limits<int32_t>::min()), "-2147483648"},
      {"l is 32-bit", FormatA("%ld %lu", -3, 3u), "-3 3"},
      {"I32", FormatA("%I32d", 12), "12"},
      {"I64 min", FormatA("%I64d", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {"I64u max", FormatA("%I64u", std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
      {"ll", FormatA("%lld %llx", int64_t{-1}, uint64_t{0xABCDEF0123}), "-1 abcdef0123"},
      {"h cuts to 16 bits", FormatA("%hd %hu", 65535, 70000), "-1 4464"},
      {"hh cuts to 8 bits", FormatA("%hhd %hhu", 255, 257), "-1 1"},
      {"I takes either width", FormatA("%Iu %Iu", size_t{7}, 7u), "7 7"},
      {"bool and char promote", FormatA("%d %d", true, 'A'), "1 65"},
      {"star width", FormatA("[%*d]", 5, 42), "[   42]"},
      {"negative star width", FormatA("[%*d]", -5, 42), "[42   ]"},
      {"star precision", FormatA("%.*d", 4, 3), "0003"},
      {"negative star precision", FormatA("%.*d", -1, 3), "3"},
      {"percent", FormatA("100%% %d", 1), "100% 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(FormatA, KnownAnswersOfRealConversions) {
  const double inf = std::numeric_limits<double>::infinity();
  // 0.05 is stored slightly above its decimal value, so one decimal gives 0.1. %a without a
  // precision prints all 13 hex digits of the fraction, and a negated quiet NaN has its own
  // spelling, "-nan(ind)".
  const Case cases[] = {
      {"default f", FormatA("%f", 3.5), "3.500000"},
      {"width precision", FormatA("[%8.2f]", 3.14159), "[    3.14]"},
      {"zero pad", FormatA("%08.3f", -1.5), "-001.500"},
      {"float promotes", FormatA("%.2f", 0.5f), "0.50"},
      {"tenths", FormatA("%.1f", 0.05), "0.1"},
      {"e", FormatA("%e", 12345.678), "1.234568e+04"},
      {"E", FormatA("%.2E", 0.000123), "1.23E-04"},
      {"g small", FormatA("%g", 0.0001), "0.0001"},
      {"g exponent", FormatA("%g %g", 1e-5, 123456789.0), "1e-05 1.23457e+08"},
      {"g alt keeps zeros", FormatA("%#g", 1.0), "1.00000"},
      {"a prints all digits", FormatA("%a", 1.0), "0x1.0000000000000p+0"},
      {"a with precision", FormatA("%.1a", 1.5), "0x1.8p+0"},
      {"plus", FormatA("%+.1f", 2.0), "+2.0"},
      {"star precision", FormatA("%.*f", 2, 3.14159), "3.14"},
      {"inf", FormatA("%f %f", inf, -inf), "inf -inf"},
      {"upper inf", FormatA("%F %E", inf, inf), "INF INF"},
      {"padded inf", FormatA("[%6f]", inf), "[   inf]"},
      {"nan", FormatA("%f", std::nan("")), "nan"},
      {"indefinite nan", FormatA("%f", -std::numeric_limits<double>::quiet_NaN()), "-nan(ind)"},
      {"l and L accepted", FormatA("%lf %Lf", 1.0, 2.0), "1.000000 2.000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(FormatA, KnownAnswersOfTextCharAndPointer) {
  // The variable gives the null a text type, so %s accepts it and prints "(null)"; a bare nullptr
  // is used for %p below.
  const char* null = nullptr;
  // Widths pad text as they do numbers, and the zero flag pads it with zeros. Pointers print as 16
  // upper-case digits without a prefix.
  const Case cases[] = {
      {"s", FormatA("<%s>", "abc"), "<abc>"},
      {"std::string", FormatA("%s", std::string("xyz")), "xyz"},
      {"width", FormatA("[%5s]", "ab"), "[   ab]"},
      {"left", FormatA("[%-5s]", "ab"), "[ab   ]"},
      {"precision", FormatA("%.2s", "abcdef"), "ab"},
      {"zero flag pads text with zeros", FormatA("%05s", "ab"), "000ab"},
      {"null text", FormatA("%s", null), "(null)"},
      {"S takes UTF-16", FormatA("%S", u"wide"), "wide"},
      {"ls and ws take UTF-16", FormatA("%ls%ws", u"a", u"b"), "ab"},
      {"hs takes narrow", FormatA("%hs", "n"), "n"},
      {"c", FormatA("%c%c", 'o', 'k'), "ok"},
      {"c width", FormatA("[%3c]", 'x'), "[  x]"},
      {"C takes a UTF-16 unit", FormatA("%C", u'Z'), "Z"},
      {"pointer", FormatA("%p", reinterpret_cast<const void*>(uintptr_t{0xABCD})),
       "000000000000ABCD"},
      {"null pointer", FormatA("%p", nullptr), "0000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// A format from a table or a server must never read an argument as the wrong type.
TEST(FormatA, MismatchedOrMissingArgumentsWriteTheConversionText) {
  // The refused conversion comes back complete, with its flags, width and stars, and the text
  // around it is kept. An unknown conversion takes no argument: in "%y %d" the 3 is still there
  // for %d.
  const Case cases[] = {
      {"number given text", FormatA("%d", "abc"), "%d"},
      {"text given number", FormatA("[%s]", 5), "[%s]"},
      {"missing", FormatA("a %d b"), "a %d b"},
      {"second missing", FormatA("%d %d", 1), "1 %d"},
      {"64-bit conversion given 32 bits", FormatA("%lld", 5), "%lld"},
      {"32-bit conversion given 64 bits", FormatA("%d", int64_t{5}), "%d"},
      {"real given integer", FormatA("%f", 1), "%f"},
      {"integer given real", FormatA("%x", 1.0), "%x"},
      {"wide text to narrow s", FormatA("%s", u"w"), "%s"},
      {"narrow text to S", FormatA("%S", "n"), "%S"},
      {"pointer given integer", FormatA("%p", 5), "%p"},
      {"text width from star", FormatA("%*d", "5", 1), "%*d"},
      {"n refused", FormatA("%n", 0), "%n"},
      {"unknown conversion", FormatA("%y %d", 3), "%y 3"},
      {"huge width refused", FormatA("%99999d", 1), "%99999d"},
      {"huge star width refused", FormatA("%*d", 100000, 1), "%*d"},
      {"format ends inside", FormatA("abc%-0"), "abc%-0"},
      {"lone percent at end", FormatA("50%"), "50%"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(FormatA, MismatchedArgumentIsPassedOverSoLaterOnesKeepTheirPlaces) {
  // The %d uses up "x" although it cannot print it, so %s gets "y". If a mismatch left its
  // argument in place, every later conversion would be shifted by one.
  EXPECT_EQ(FormatA("%d %s", "x", "y"), "%d y");
  EXPECT_EQ(FormatA("%s=%d", 1, 2), "%s=2");
}

TEST(FormatA, ExtraArgumentsAreIgnored) {
  EXPECT_EQ(FormatA("%d", 1, 2, "three"), "1");
}

TEST(FormatA, WideTextIsConvertedThroughTheServiceCodePage) {
  SetServiceCodePage(949);
  // In code page 949 each of these two characters takes two bytes.
  EXPECT_EQ(FormatA("%S", u"\uD55C\uAE00"), "\xC7\xD1\xB1\xDB");
  // A precision on converted text never splits a double-byte character.
  EXPECT_EQ(FormatA("[%.3S]", u"\uD55C\uAE00"), "[\xC7\xD1]");
  SetServiceCodePage(932);
  // The second byte, 5C, is also the code of the backslash, yet it must come out unchanged as part
  // of the character.
  EXPECT_EQ(FormatA("%S", u"\u8868"), "\x95\x5C");
}

TEST(FormatW, SwapsTheMeaningOfSAndS) {
  SetServiceCodePage(949);
  // In the wide form %s takes UTF-16 and %S narrow text, the reverse of FormatA; %hs and %ls mean
  // the same in both.
  EXPECT_EQ(FormatW(u"%s|%S|%hs|%ls", u"wide", "narrow", "h", u"l"), u"wide|narrow|h|l");
  EXPECT_EQ(FormatW(u"%S", "\xC7\xD1\xB1\xDB"), u"\uD55C\uAE00");
  EXPECT_EQ(FormatW(u"%s", "narrow"), u"%s");
  EXPECT_EQ(FormatW(u"%S", u"wide"), u"%S");
}

TEST(FormatW, NumbersCharsAndPadding) {
  // 2.25 is an exact tie and goes to the even digit, 2.2; the zeros then fill it to width 5.
  EXPECT_EQ(FormatW(u"%d/%05.1f/%I64d", -7, 2.25, int64_t{1} << 40), u"-7/002.2/1099511627776");
  EXPECT_EQ(FormatW(u"%c%C", u'\uAC00', 'a'), u"\uAC00a");
  // The width counts UTF-16 units, so one unit is followed by three spaces.
  EXPECT_EQ(FormatW(u"[%-4s]", u"\uAC00"), u"[\uAC00   ]");
  // The precision also cuts the "(null)" that stands for a null text.
  EXPECT_EQ(FormatW(u"%.1s", static_cast<const char16_t*>(nullptr)), u"(");
  EXPECT_EQ(FormatW(u"\uAC00 %d%%", 5), u"\uAC00 5%");
  EXPECT_EQ(FormatW(u"%n"), u"%n");
}

TEST(FormatW, PrecisionNeverSplitsASurrogatePair) {
  // The emoji is a pair of two units. A precision of 1 would keep half of it, so nothing is
  // written; 2 keeps the pair and drops the x.
  EXPECT_EQ(FormatW(u"[%.1s]", u"\U0001F600x"), u"[]");
  EXPECT_EQ(FormatW(u"[%.2s]", u"\U0001F600x"), u"[\U0001F600]");
}

TEST(FormatToBuffer, CutsAtTheBufferAndAlwaysTerminates) {
  char buf[8];
  std::memset(buf, 'X', sizeof buf);
  // Size 6 holds the five characters and the terminator exactly; the result is the length without
  // the terminator.
  EXPECT_EQ(FormatToBufferA(buf, 6, "%s", "hello"), 5);
  EXPECT_STREQ(buf, "hello");

  std::memset(buf, 'X', sizeof buf);
  // "hello!" needs seven bytes. With 5, four characters and the terminator are written and -1
  // reports the cut.
  EXPECT_EQ(FormatToBufferA(buf, 5, "%s!", "hello"), -1);
  EXPECT_STREQ(buf, "hell");
  EXPECT_EQ(buf[5], 'X') << "wrote past the given size";

  // With size 0 there is no room even for a terminator, so the "hell" from before must stay.
  EXPECT_EQ(FormatToBufferA(buf, 0, "%d", 1), -1);
  EXPECT_EQ(buf[0], 'h') << "a zero size must write nothing";
}

TEST(FormatToBuffer, WideFormKeepsSurrogatePairsWhole) {
  char16_t buf[4] = {u'X', u'X', u'X', u'X'};
  // After the a and the terminator one unit is free, too little for the pair, so the whole pair is
  // dropped.
  EXPECT_EQ(FormatToBufferW(buf, 3, u"a%s", u"\U0001F600"), -1);
  EXPECT_EQ(std::u16string(buf), u"a");
  EXPECT_EQ(buf[3], u'X');
  EXPECT_EQ(FormatToBufferW(buf, 4, u"%d", 123), 3);
  EXPECT_EQ(std::u16string(buf), u"123");
}

}  // namespace
}  // namespace vaelmoor
