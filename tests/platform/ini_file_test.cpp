/*
 * Exercises reading and writing of INI settings, first by parsing a string in memory and then
 * through the profile functions on small files. The file tests put down exact bytes with WriteRaw,
 * so line ends, encodings and byte order marks are known, and check the outcome through the
 * getters or, where layout matters, through Raw. A write is proved by a later read that names the
 * same file again. The code page and the log sink are set through free functions rather than
 * passed to the calls they influence.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// An unreadable file yields a marker text, so a comparison fails with a readable message instead
// of dereferencing an empty result.
std::string Raw(const char* p) {
  const auto bytes = ReadFileBytes(p);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// Binary mode keeps \r\n as given on platforms where text mode would change it. The temporary
// stream closes at the end of the statement, so the next call sees the whole file.
void WriteRaw(const char* p, std::string_view text) {
  std::ofstream(p, std::ios::binary) << text;
}

constexpr std::string_view kSample =
    "; settings\r\n"
    "[DEBUG]\r\n"
    "  Window Mode = 1  \r\n"
    "Name=\"  quoted  \"\r\n"
    "single='x'\r\n"
    "half=\"open\r\n"
    "empty=\r\n"
    "novalue\r\n"
    ";Hidden=1\r\n"
    "dup=first\r\n"
    "dup=second\r\n"
    "\r\n"
    "[ Other ]\r\n"
    "k=v=w\r\n"
    "[debug]\r\n"
    "late=1\r\n";

TEST(IniFile, ReadRulesOfThePrivateProfile) {
  IniFile ini;
  ini.Parse(kSample);
  struct Row {
    const char* section;
    const char* key;
    // nullopt means the key is not found, while an empty string means it is there without a value,
    // as for "empty=" and the bare "novalue".
    std::optional<std::string> want;
  };
  // Blanks around names and values are dropped, then one matching pair of quotes, so the blanks
  // inside the quotes survive. A lone opening quote stays, and "k=v=w" splits at its first equals
  // sign.
  const Row rows[] = {
      {"DEBUG", "Window Mode", "1"},
      {"debug", "WINDOW MODE", "1"},  // names are case-insensitive
      {"DEBUG", "Name", "  quoted  "},
      {"DEBUG", "single", "x"},
      {"DEBUG", "half", "\"open"},
      {"DEBUG", "empty", ""},
      {"DEBUG", "novalue", ""},
      {"DEBUG", ";Hidden", std::nullopt},  // comment line
      {"DEBUG", "dup", "first"},
      {"DEBUG", "late", std::nullopt},  // only the first of duplicate sections counts
      {"Other", "k", "v=w"},
      {"Missing", "k", std::nullopt},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ini.Get(r.section, r.key), r.want) << r.section << "/" << r.key;
  // Get stops at the first section that matches, but the list holds both spellings of the
  // duplicate, in file order and with the blanks of "[ Other ]" trimmed.
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"DEBUG", "Other", "debug"}));
}

using ProfileTest = test::ScratchDirTest;

TEST_F(ProfileTest, GetProfileStringDefaultsAndCutsToTheBuffer) {
  WriteRaw("Vael.ini", kSample);
  EXPECT_EQ(GetProfileString("DEBUG", "dup", "d", "Vael.ini"), "first");
  // Trailing blanks are cut from the default too.
  EXPECT_EQ(GetProfileString("DEBUG", "absent", "dflt  ", "Vael.ini"), "dflt");
  EXPECT_EQ(GetProfileString("DEBUG", "x", "dflt", "nofile.ini"), "dflt");
  // The size counts a terminator: 4 leaves room for three bytes, 1 for none, and a default is cut
  // by the same rule.
  EXPECT_EQ(GetProfileString("DEBUG", "dup", "", "Vael.ini", 4), "fir");
  EXPECT_EQ(GetProfileString("DEBUG", "dup", "", "Vael.ini", 1), "");
  EXPECT_EQ(GetProfileString("DEBUG", "absent", "default", "Vael.ini", 3), "de");
}

TEST_F(ProfileTest, CutNeverSplitsADoubleByteCharacter) {
  SetServiceCodePage(949);
  WriteRaw("k.ini", "[A]\r\nname=a\xC7\xD1\xB1\xDB\r\n");
  // The value is five bytes, one for "a" and two for each Hangul character. Size 3 leaves two
  // bytes, which would end on the lead byte C7, so the cut falls back to "a"; size 4 fits the
  // whole character.
  EXPECT_EQ(GetProfileString("A", "name", "", "k.ini", 3), "a");
  EXPECT_EQ(GetProfileString("A", "name", "", "k.ini", 4), "a\xC7\xD1");
  EXPECT_EQ(GetProfileStringW(u"a", u"NAME", u"", "k.ini"), u"a\uD55C\uAE00");
  // The wide form counts UTF-16 units instead: size 3 leaves two, "a" and one character.
  EXPECT_EQ(GetProfileStringW(u"A", u"name", u"", "k.ini", 3), u"a\uD55C");
}

TEST_F(ProfileTest, GetProfileIntRules) {
  WriteRaw("n.ini",
           "[N]\r\nplain=42\r\nneg=-7\r\nhex=0x1F\r\ntail=12abc\r\nword=abc\r\nempty=\r\n"
           "big=4294967297\r\n");
  struct Row {
    const char* key;
    int32_t want;
  };
  // Text without digits gives 0, but an empty value gives the default 5 like an absent key.
  // 4294967297 is 2^32 + 1 and wraps to 1.
  const Row rows[] = {{"plain", 42}, {"neg", -7},  {"hex", 31},   {"tail", 12},
                      {"word", 0},   {"empty", 5}, {"absent", 5}, {"big", 1}};
  for (const Row& r : rows) EXPECT_EQ(GetProfileInt("n", r.key, 5, "n.ini"), r.want) << r.key;
}

TEST_F(ProfileTest, WriteKeepsOtherLinesAndPlacesNewKeysInTheirSection) {
  WriteRaw("w.ini", "; top comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  ASSERT_TRUE(WriteProfileString("a", "X", "10", "w.ini"));          // replace, keep name
  ASSERT_TRUE(WriteProfileString("A", "new", "3", "w.ini"));         // insert before blank line
  ASSERT_TRUE(WriteProfileString("C", "z", "  padded ", "w.ini"));   // new section at the end
  ASSERT_TRUE(WriteProfileString("B", "y", std::nullopt, "w.ini"));  // delete
  // The padding of z reaches the file as given and is trimmed only on reading.
  EXPECT_EQ(Raw("w.ini"),
            "; top comment\r\n[A]\r\nx=10\r\nnew=3\r\n\r\n[B]\r\n[C]\r\nz=  padded \r\n");
  EXPECT_EQ(GetProfileString("C", "z", "", "w.ini"), "padded");
  // Deleting from a file that does not exist succeeds and must not create it.
  EXPECT_TRUE(WriteProfileString("Q", "gone", std::nullopt, "absent.ini"));
  EXPECT_FALSE(std::filesystem::exists("absent.ini"));
}

TEST_F(ProfileTest, LineEndsInAValueCannotAddKeys) {
  ASSERT_TRUE(WriteProfileString("S", "name", "evil\r\n[S]\r\nadmin=1", "s.ini"));
  EXPECT_EQ(GetProfileString("S", "admin", "none", "s.ini"), "none");
  IniFile ini;
  ini.Load("s.ini");
  // The section count is the stricter check. Written as it stands, the value would add a second
  // [S] holding admin, which the lookup above would miss because only the first of duplicate
  // sections is read.
  EXPECT_EQ(ini.SectionNames().size(), 1u);
}

TEST_F(ProfileTest, Utf16FileIsReadAndWrittenBackAsUtf16) {
  const std::u16string text = u"[S]\r\nname=\uD55C\r\n";
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    // Low byte first, to match the FF FE mark.
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  WriteRaw("u.ini", bytes);
  EXPECT_EQ(GetProfileStringW(u"S", u"name", u"", "u.ini"), u"\uD55C");
  ASSERT_TRUE(WriteProfileStringW(u"S", u"other", u"\uAE00", "u.ini"));
  const std::string out = Raw("u.ini");
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(GetProfileStringW(u"S", u"other", u"", "u.ini"), u"\uAE00");
  EXPECT_EQ(GetProfileStringW(u"S", u"name", u"", "u.ini"), u"\uD55C");
}

TEST_F(ProfileTest, Utf8ByteOrderMarkIsSkipped) {
  WriteRaw("b.ini", "\xEF\xBB\xBF[S]\r\nk=v\r\n");
  EXPECT_EQ(GetProfileString("S", "k", "", "b.ini"), "v");
}

// A damaged settings file is refused with its reason: every key reads its default, and the next
// write replaces the file with one that reads back.
TEST_F(ProfileTest, ADamagedFileIsRefusedWithItsReasonAndItsDefaultsTaken) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // The first two files start with a good section and key, so a reader that merely stopped at the
  // damage would return "v" instead of the default. The explicit lengths keep the NULs in the
  // strings; 9 bytes leave half a UTF-16 unit at the end.
  const Case cases[] = {
      {"oversized", "[S]\r\nk=v\r\n" + std::string(kIniFileMaxBytes, ';'), "bytes"},
      {"NUL bytes", std::string("[S]\r\nk=v\0\0\0\r\n", 13), "NUL"},
      {"UTF-16 cut inside a character", std::string("\xFF\xFE[\0S\0]\0\r", 9), "UTF-16"},
  };
  std::vector<std::string> logged;
  SetPlatformLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw("d.ini", c.bytes);
    // Cleared just before the read, so the count below covers that one call.
    logged.clear();
    EXPECT_EQ(GetProfileString("S", "k", "default", "d.ini"), "default");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.reason), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("refused"), std::string::npos) << logged[0];
    ASSERT_TRUE(WriteProfileString("S", "k", "new", "d.ini"));
    EXPECT_EQ(GetProfileString("S", "k", "", "d.ini"), "new");
  }
  // The sink refers to the local vector, so it has to go before the vector does.
  SetPlatformLogSink(nullptr);
}

}  // namespace
}  // namespace vaelmoor
