/*
 * Checks the program cache at two levels: first its byte format in memory, through Serialize,
 * Parse and Hash, then its behaviour on disk, through Load, Store, Find and Forget. Both levels
 * draw on the same two sample entries and the same key. The damage cases edit a serialized image
 * at fixed offsets, so they depend on the record layout and on the sample entries' sizes. The disk
 * tests use relative paths and create the UserData folder themselves when they need it, because
 * whether that folder exists is part of what they check.
 */
#include "platform/program_binary_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/file_io.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using Entry = ProgramBinaryCache::Entry;

constexpr uint64_t kKey = 0x1122334455667788ull;
// Offsets of the file's records: a 24-byte header (magic, version, key, count, reserved), then per
// program a 24-byte header (variant, format, size, reserved, checksum) and its bytes.
constexpr size_t kHeader = 24;
constexpr size_t kEntryHeader = 24;

// Variant 17 comes before variant 1, so a cache that sorted its entries would fail the order
// check. The damage cases count on the first blob being five bytes long.
std::vector<Entry> TwoEntries() {
  return {Entry{17, 0x8741, {1, 2, 3, 4, 5}}, Entry{1, 0x8741, {9, 8, 7}}};
}

// Overwrites four bytes in place, lowest byte first. The vector must already reach at + 3, since
// indexing neither grows it nor checks the range.
void PutLe32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(ProgramBinaryCacheFormat, RoundTripsItsEntriesInOrder) {
  const std::vector<Entry> entries = TwoEntries();
  const std::vector<uint8_t> bytes = ProgramBinaryCache::Serialize(kKey, entries);
  // 24 + 2 * 24 + 5 + 3 = 80 bytes, so blobs follow each other without padding.
  EXPECT_EQ(bytes.size(), kHeader + 2 * kEntryHeader + 5 + 3);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "VMPB");
  std::string why;
  const std::optional<std::vector<Entry>> parsed = ProgramBinaryCache::Parse(bytes, kKey, &why);
  ASSERT_TRUE(parsed) << why;
  EXPECT_EQ(*parsed, entries);
  // No entries still makes a valid file: Parse returns an engaged optional holding an empty
  // vector, which differs from the empty optional of a refusal. The reason pointer may be null.
  const std::vector<uint8_t> empty = ProgramBinaryCache::Serialize(kKey, {});
  ASSERT_TRUE(ProgramBinaryCache::Parse(empty, kKey, nullptr));
  EXPECT_TRUE(ProgramBinaryCache::Parse(empty, kKey, nullptr)->empty());
}

TEST(ProgramBinaryCacheFormat, HashIsFnv1aAndChains) {
  EXPECT_EQ(ProgramBinaryCache::Hash(""), 0xCBF29CE484222325ull);
  EXPECT_EQ(ProgramBinaryCache::Hash("a"), 0xAF63DC4C8601EC8Cull);
  EXPECT_EQ(ProgramBinaryCache::Hash("foobar"), 0x85944171F73967E8ull);
  // The second argument is the hash so far, so text hashed in pieces gives the same result as the
  // whole.
  EXPECT_EQ(ProgramBinaryCache::Hash("bar", ProgramBinaryCache::Hash("foo")),
            ProgramBinaryCache::Hash("foobar"));
}

// One edit to a valid image, and a part of the message Parse must then give.
struct Damage {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> apply;
  const char* reason;
};

TEST(ProgramBinaryCacheFormat, RefusesDamagedOrForeignFiles) {
  // 24 + 24 = 48, where the first program's bytes start. They are five long, so the second
  // program's header starts at 53, and writing 17 there repeats the first one's variant. The size
  // field edited at kHeader + 8 is the first program's.
  const size_t first_blob = kHeader + kEntryHeader;
  const Damage cases[] = {
      {"shorter than the header", [](std::vector<uint8_t>& b) { b.resize(kHeader - 1); },
       "shorter than its header"},
      {"other magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "not a program cache"},
      {"other version", [](std::vector<uint8_t>& b) { PutLe32(b, 4, 2); }, "another version"},
      {"other key", [](std::vector<uint8_t>& b) { b[8] ^= 1; }, "another driver"},
      {"too many programs", [](std::vector<uint8_t>& b) { PutLe32(b, 16, 65); },
       "too many programs"},
      {"a count past the programs", [](std::vector<uint8_t>& b) { PutLe32(b, 16, 3); },
       "cut short"},
      {"an empty program", [](std::vector<uint8_t>& b) { PutLe32(b, kHeader + 8, 0); },
       "out of range"},
      {"a size past the file",
       [](std::vector<uint8_t>& b) { PutLe32(b, kHeader + 8, 0xFFFFFFF0u); }, "out of range"},
      {"a changed byte", [=](std::vector<uint8_t>& b) { b[first_blob + 2] ^= 0x40; }, "damaged"},
      {"a program twice", [=](std::vector<uint8_t>& b) { PutLe32(b, first_blob + 5, 17); },
       "listed twice"},
      {"bytes after the last program", [](std::vector<uint8_t>& b) { b.push_back(0); },
       "bytes after"},
  };
  for (const Damage& c : cases) {
    // Serialized anew for each case, so that edits don't add up.
    std::vector<uint8_t> bytes = ProgramBinaryCache::Serialize(kKey, TwoEntries());
    c.apply(bytes);
    std::string why;
    EXPECT_FALSE(ProgramBinaryCache::Parse(bytes, kKey, &why)) << c.name;
    // Matching the reason shows that the intended check refused the file, not another one that
    // happened to fail first.
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
  }
}

class ProgramBinaryCacheFile : public test::ScratchDirTest {};

TEST_F(ProgramBinaryCacheFile, WritesOnlyWhereItsFolderExists) {
  ProgramBinaryCache without_folder("UserData/gl_programs.bin", kKey);
  // Without the folder Store still succeeds and the entry can be found in memory; the folder is
  // not created.
  EXPECT_TRUE(without_folder.Store(TwoEntries()[0]));
  EXPECT_NE(without_folder.Find(17), nullptr);
  EXPECT_FALSE(std::filesystem::exists("UserData"));

  std::filesystem::create_directory("UserData");
  ProgramBinaryCache cache("UserData/gl_programs.bin", kKey);
  std::string why;
  EXPECT_TRUE(cache.Load(&why)) << "a missing file is an empty cache";
  EXPECT_TRUE(cache.entries().empty());
  for (const Entry& e : TwoEntries()) EXPECT_TRUE(cache.Store(e));
  // A program built again replaces its entry.
  EXPECT_TRUE(cache.Store(Entry{17, 0x8741, {6, 6}}));

  // A second cache on the same path sees just what reached the disk, which shows that Store writes
  // the file without a separate save. Three stores leave two entries, because variant 17 was
  // stored twice.
  ProgramBinaryCache again("UserData/gl_programs.bin", kKey);
  ASSERT_TRUE(again.Load(&why)) << why;
  ASSERT_EQ(again.entries().size(), 2u);
  ASSERT_NE(again.Find(17), nullptr);
  EXPECT_EQ(again.Find(17)->blob, (std::vector<uint8_t>{6, 6}));
  EXPECT_EQ(again.Find(1)->blob, (std::vector<uint8_t>{9, 8, 7}));
  again.Forget(17);
  EXPECT_EQ(again.Find(17), nullptr);
  EXPECT_NE(again.Find(1), nullptr);
}

TEST_F(ProgramBinaryCacheFile, AFileOfAnotherKeyIsIgnoredAndReplaced) {
  std::filesystem::create_directory("UserData");
  ASSERT_TRUE(WriteFileAtomic("UserData/gl_programs.bin",
                              ProgramBinaryCache::Serialize(kKey + 1, TwoEntries())));
  ProgramBinaryCache cache("UserData/gl_programs.bin", kKey);
  std::string why;
  // A refused file leaves the cache empty but usable: the next Store replaces the file with one
  // under this cache's key, holding the new entry alone.
  EXPECT_FALSE(cache.Load(&why));
  EXPECT_TRUE(cache.entries().empty());
  EXPECT_TRUE(cache.Store(Entry{3, 1, {42}}));
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes("UserData/gl_programs.bin");
  ASSERT_TRUE(bytes);
  const std::optional<std::vector<Entry>> parsed = ProgramBinaryCache::Parse(*bytes, kKey, &why);
  ASSERT_TRUE(parsed) << why;
  EXPECT_EQ(*parsed, (std::vector<Entry>{Entry{3, 1, {42}}}));
}

TEST_F(ProgramBinaryCacheFile, AnOversizedFileIsRefusedUnread) {
  std::filesystem::create_directory("UserData");
  ASSERT_TRUE(WriteFileAtomic("UserData/gl_programs.bin", std::string_view("VMPB")));
  // Growing the file by resizing keeps its valid magic at the front. The exact reason checked
  // below shows that the size is tested before the contents.
  std::filesystem::resize_file("UserData/gl_programs.bin", ProgramBinaryCache::kMaxFileBytes + 1);
  ProgramBinaryCache cache("UserData/gl_programs.bin", kKey);
  std::string why;
  EXPECT_FALSE(cache.Load(&why));
  EXPECT_EQ(why, "too large");
}

TEST_F(ProgramBinaryCacheFile, RefusesProgramsItCouldNotWriteBack) {
  ProgramBinaryCache cache("", kKey);
  EXPECT_FALSE(cache.Store(Entry{1, 1, {}}));
  EXPECT_FALSE(
      cache.Store(Entry{1, 1, std::vector<uint8_t>(ProgramBinaryCache::kMaxBlobBytes + 1)}));
  // Fills variants 0 to kMaxEntries - 1. Variant kMaxEntries is then one too many, while storing
  // variant 0 again adds no entry.
  for (uint32_t v = 0; v < ProgramBinaryCache::kMaxEntries; ++v)
    EXPECT_TRUE(cache.Store(Entry{v, 1, {1}}));
  EXPECT_FALSE(cache.Store(Entry{ProgramBinaryCache::kMaxEntries, 1, {1}}));
  EXPECT_TRUE(cache.Store(Entry{0, 1, {2}})) << "replacing one stays within the limit";
}

}  // namespace
}  // namespace vaelmoor
