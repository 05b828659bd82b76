/*
 * Exercises a registry emulation that keeps its keys and values in a text file,
 * UserData/registry.ini, relative to the working directory. Values go in through typed setters,
 * the raw setter or a hand-written file, and come back through typed and raw queries, which shows
 * that type, bytes and odd characters survive the text form. Tests that count log lines install a
 * sink first and clear it before their local list goes away.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using RegistryTest = test::ScratchDirTest;
constexpr auto kCU = RegistryRoot::CurrentUser;

TEST_F(RegistryTest, StringsAndDwordsLiveInUserDataRegistryIni) {
  EXPECT_EQ(RegistryFile(), std::filesystem::path("UserData/registry.ini"));
  ASSERT_TRUE(RegistrySetString(kCU, u"Software\\Vaelmoor", u"Path", u"C:\\Games\\\uD55C"));
  ASSERT_TRUE(RegistrySetDword(kCU, u"Software\\Vaelmoor", u"Count", 0xDEADBEEF));
  EXPECT_TRUE(std::filesystem::exists("UserData/registry.ini"));
  // Key and value names match without regard to case; the text comes back exactly, including the
  // non-ASCII character.
  EXPECT_EQ(RegistryGetString(kCU, u"software\\VAELMOOR", u"path"), u"C:\\Games\\\uD55C");
  EXPECT_EQ(RegistryGetDword(kCU, u"Software\\Vaelmoor", u"Count"), 0xDEADBEEFu);
  // Types are kept apart, and roots are separate trees.
  EXPECT_FALSE(RegistryGetDword(kCU, u"Software\\Vaelmoor", u"Path"));
  // A typed getter returns nothing for a value of another type instead of converting it.
  EXPECT_FALSE(RegistryGetString(kCU, u"Software\\Vaelmoor", u"Count"));
  EXPECT_FALSE(RegistryGetString(RegistryRoot::LocalMachine, u"Software\\Vaelmoor", u"Path"));
}

TEST_F(RegistryTest, NamesAndTextsThatLookLikeFileSyntaxSurvive) {
  // The name and text hold characters that delimit sections, assignments, comments and escapes in
  // the file, plus outer spaces that a trimming parser would drop.
  const std::u16string name = u"/opt/game=1;[x] @ %41";
  const std::u16string text = u"  a=b\r\n[Other]\r\nk=\"v\" 100%  ";
  ASSERT_TRUE(RegistrySetString(kCU, u"K", name, text));
  ASSERT_TRUE(RegistrySetString(kCU, u"K", u"", u"default value"));
  EXPECT_EQ(RegistryGetString(kCU, u"K", name), text);
  EXPECT_EQ(RegistryGetString(kCU, u"K", u""), u"default value");
  // The stored text contains a line reading [Other]; written unescaped, it would be read back as a
  // key of its own.
  EXPECT_FALSE(RegistryKeyExists(kCU, u"Other"));
}

TEST_F(RegistryTest, RawValuesKeepTypeAndBytes) {
  // Two UTF-16LE strings, "a" and "b", each with a two-byte terminator, then a further terminator
  // that ends the list: 10 bytes.
  const uint8_t multi[] = {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0};
  ASSERT_TRUE(RegistrySetValue(kCU, u"K", u"List", RegistryValueType::MultiString, multi));
  // A value with no bytes must still exist and keep its type, distinct from a missing value.
  ASSERT_TRUE(RegistrySetValue(kCU, u"K", u"Blob", RegistryValueType::Binary, {}));
  auto v = RegistryQueryValue(kCU, u"K", u"List");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->type, RegistryValueType::MultiString);
  EXPECT_EQ(v->data, std::vector<uint8_t>(std::begin(multi), std::end(multi)));
  v = RegistryQueryValue(kCU, u"K", u"Blob");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->type, RegistryValueType::Binary);
  EXPECT_TRUE(v->data.empty());
  // A string value hands out UTF-16LE bytes with the terminator, as the registry does.
  ASSERT_TRUE(RegistrySetString(kCU, u"K", u"S", u"hi"));
  // Two characters and the terminator at two bytes each give 6 bytes.
  EXPECT_EQ(RegistryQueryValue(kCU, u"K", u"S")->data,
            (std::vector<uint8_t>{'h', 0, 'i', 0, 0, 0}));
}

TEST_F(RegistryTest, KeysAndValuesCanBeDeleted) {
  ASSERT_TRUE(RegistryCreateKey(kCU, u"A\\B"));
  EXPECT_TRUE(RegistryKeyExists(kCU, u"a\\b"));
  ASSERT_TRUE(RegistrySetDword(kCU, u"A", u"v", 1));
  EXPECT_FALSE(RegistryDeleteKey(kCU, u"A")) << "a key with sub-keys";
  EXPECT_TRUE(RegistryDeleteValue(kCU, u"A", u"v"));
  EXPECT_FALSE(RegistryDeleteValue(kCU, u"A", u"v"));
  // The sub-key has to go first; only then can its parent be deleted.
  EXPECT_TRUE(RegistryDeleteKey(kCU, u"A\\B"));
  EXPECT_TRUE(RegistryDeleteKey(kCU, u"A"));
  EXPECT_FALSE(RegistryKeyExists(kCU, u"A"));
  EXPECT_FALSE(RegistryDeleteKey(kCU, u"A"));
}

TEST_F(RegistryTest, DamagedValueIsIgnoredAndLogged) {
  // The first value has non-hex digits and the second half a byte; the third is sound, 0x2a = 42,
  // and must stay readable beside them.
  ASSERT_TRUE(WriteFileAtomic("UserData/registry.ini",
                              std::string_view("[HKEY_CURRENT_USER\\K]\r\nbad=dword:xyz\r\n"
                                               "odd=hex(3):0\r\nok=dword:0000002a\r\n")));
  std::vector<std::string> lines;
  SetPlatformLogSink([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_FALSE(RegistryQueryValue(kCU, u"K", u"bad"));
  EXPECT_FALSE(RegistryQueryValue(kCU, u"K", u"odd"));
  EXPECT_EQ(RegistryGetDword(kCU, u"K", u"ok"), 42u);
  SetPlatformLogSink(nullptr);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(RegistryTest, TheFirewallCommandLogsAndSucceeds) {
  std::vector<std::string> lines;
  SetPlatformLogSink([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_TRUE(RunFirewallCommand(u"/opt/vaelmoor/vaelmoor", u"Vaelmoor"));
  SetPlatformLogSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Vaelmoor"), std::string::npos);
  // The command must leave no trace in the registry file.
  EXPECT_FALSE(std::filesystem::exists("UserData/registry.ini"));
}

}  // namespace
}  // namespace vaelmoor
