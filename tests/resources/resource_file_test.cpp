#include "resources/resource_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace vaelmoor {
namespace {

std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  return bytes;
}

class ResourceFileTest : public test::ScratchDirTest {};

// A file on disk and the same bytes in memory read alike: the size stays the file's through
// reads, seeks and a read past the end, and the position follows each step.
TEST_F(ResourceFileTest, SizeAndPositionFollowReadsAndSeeksOnBothSources) {
  const std::vector<uint8_t> bytes = Counting(5000);
  test::WriteBytes("pack.bin", bytes);
  for (const bool from_disk : {true, false}) {
    SCOPED_TRACE(from_disk ? "file" : "bytes");
    ResourceFile file;
    ASSERT_TRUE(from_disk ? file.Open(u"pack.bin") : file.OpenBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(file.Size(), 5000u);
    EXPECT_EQ(file.Tell(), 0u);
    uint32_t word = 0;
    ASSERT_TRUE(ReadU32(file, word));
    EXPECT_EQ(word, 0x16'0F'08'01u);
    EXPECT_EQ(file.Size(), 5000u);
    EXPECT_EQ(file.Tell(), 4u);
    // Far past the stream's read buffer and back.
    ASSERT_TRUE(file.Seek(4500));
    std::vector<uint8_t> tail(400);
    ASSERT_TRUE(file.Read(tail.data(), tail.size()));
    EXPECT_EQ(tail.front(), bytes[4500]);
    EXPECT_EQ(tail.back(), bytes[4899]);
    EXPECT_EQ(file.Tell(), 4900u);
    ASSERT_TRUE(file.Seek(10));
    uint8_t one = 0;
    ASSERT_TRUE(ReadU8(file, one));
    EXPECT_EQ(one, bytes[10]);
    // A large read past the end fails, leaves the destination alone and ends at the end.
    ASSERT_TRUE(file.Seek(4900));
    std::vector<uint8_t> over(200, 0xEE);
    EXPECT_FALSE(file.Read(over.data(), over.size()));
    EXPECT_EQ(over, std::vector<uint8_t>(200, 0xEE));
    EXPECT_EQ(file.Tell(), 5000u);
    EXPECT_FALSE(file.Skip(1));
    EXPECT_EQ(file.Size(), 5000u);
  }
}

// One object opened on a second, shorter file takes that file's size, and a closed or failed
// open has none.
TEST_F(ResourceFileTest, ReopeningTakesTheNewFilesSize) {
  test::WriteBytes("long.bin", Counting(3000));
  test::WriteBytes("short.bin", Counting(12));
  ResourceFile file;
  ASSERT_TRUE(file.Open(u"long.bin"));
  ASSERT_TRUE(file.Seek(2000));
  ASSERT_TRUE(file.Open(u"short.bin"));
  EXPECT_EQ(file.Size(), 12u);
  EXPECT_EQ(file.Tell(), 0u);
  std::vector<uint8_t> all(100);
  EXPECT_FALSE(file.Read(all.data(), all.size()));
  const std::vector<uint8_t> memory = Counting(70);
  ASSERT_TRUE(file.OpenBytes(memory.data(), memory.size()));
  EXPECT_EQ(file.Size(), 70u);
  ASSERT_TRUE(file.Read(all.data(), 70));
  EXPECT_EQ(all[69], memory[69]);
  file.Close();
  EXPECT_EQ(file.Size(), 0u);
  EXPECT_FALSE(file.Open(u"missing.bin"));
  EXPECT_EQ(file.Size(), 0u);
}

}  // namespace
}  // namespace vaelmoor
