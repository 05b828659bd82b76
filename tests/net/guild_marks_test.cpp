/*
 * Checks how a guild's mark is keyed, stored and looked up: a prefix and a shortened name form a
 * key, the key and a version form a bitmap path, and the raw guild list yields name, version and
 * prefix for an id. The list test writes into the shared messenger records, so it resets the net
 * state first.
 */
#include "net/guild_marks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "net/messenger_server.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/paths.h"

namespace vaelmoor {
namespace {

TEST(GuildMarksTest, MarkFilesGetSafeDistinctNamesInsideTheirFolder) {
  struct Case {
    std::u16string key;
    const char* file;
  };
  for (const Case& c :
       {Case{u"03_Wolves", "UserData/GuildMark/03_Wolves_2.bmp"},
        Case{u"01_a-b", "UserData/GuildMark/01_a-002Db_2.bmp"},
        Case{u"01_a.b", "UserData/GuildMark/01_a-002Eb_2.bmp"},
        Case{u"00_../../etc", "UserData/GuildMark/00_-002E-002E-002F-002E-002E-002Fetc_2.bmp"},
        Case{u"02_\uAC00\uB098", "UserData/GuildMark/02_-AC00-B098_2.bmp"},
        Case{u"02_a b\\c", "UserData/GuildMark/02_a-0020b-005Cc_2.bmp"}}) {
    // Characters other than ASCII letters, digits and the underscore become a dash and four hex
    // digits, so the dot in a.b gives a-002Eb and no slash can lead out of the folder.
    const auto path = GuildMarkFilePath(c.key, 2);
    ASSERT_TRUE(path) << c.file;
    EXPECT_EQ(path->generic_string(), c.file);
    EXPECT_TRUE(IsPathInside("UserData/GuildMark", *path));
  }
  EXPECT_FALSE(GuildMarkFilePath(u"", 2));
  EXPECT_NE(*GuildMarkFilePath(u"01_a-002Eb", 2), *GuildMarkFilePath(u"01_a.b", 2))
      << "the escape character is escaped itself";
}

TEST(GuildMarksTest, TheKeyIsThePrefixAndTheNameCutTo19Characters) {
  EXPECT_EQ(MakeGuildMarkKey(3, u"Wolves"), u"03_Wolves");
  EXPECT_EQ(MakeGuildMarkKey(12, u"Wolves"), u"12_Wolves");
  EXPECT_EQ(MakeGuildMarkKey(1, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"), u"01_ABCDEFGHIJKLMNOP");
}

TEST(GuildMarksTest, TheListIsReadWithinItsRecords) {
  ResetNetState();
  std::vector<uint8_t>& list = GetMessengerServer().Records().guildDirectory;
  list.assign(3 * kGuildListRecordSize + 10, 0);  // a partial fourth record is not read
  PutLe32(list.data(), 1);
  PutLe32(list.data() + kGuildListRecordSize, 7);
  uint8_t* r = list.data() + kGuildListRecordSize;
  // The name fills bytes 4 to 43, so the reader has to stop by width where the version starts at
  // byte 44.
  for (int i = 0; i < 40; ++i) r[4 + i] = 'x';  // no terminator: 40 characters
  PutLe32(r + 44, 5);
  r[48] = 0xFE;
  // Id 9 lies in the ten spare bytes, where a reader that ignored record bounds would find it.
  PutLe32(list.data() + 3 * kGuildListRecordSize, 9);
  const auto entry = FindGuildListEntry(7);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->name, std::string(40, 'x'));
  EXPECT_EQ(entry->markVersion, 5);
  EXPECT_EQ(entry->markPrefix, -2);
  EXPECT_FALSE(FindGuildListEntry(9));
  EXPECT_FALSE(FindGuildListEntry(-1));
  EXPECT_TRUE(FindGuildListEntry(0)) << "the zeroed third record is guild 0";
  list.clear();
  EXPECT_FALSE(FindGuildListEntry(1));
}

}  // namespace
}  // namespace vaelmoor
