/*
 * Checks whole-file reads, atomic replacement and the line-end handling of TextFile against real
 * files. The tests use relative paths, and the entry counts hold only if the ScratchDirTest
 * fixture gives each test an empty working directory. Results are mostly compared through
 * RawBytes, which shows the bytes as stored, so a CR that was added or lost is visible.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {
namespace fs = std::filesystem;

// An unreadable file gives "<missing>", so it cannot be mistaken for an empty one in a comparison.
std::string RawBytes(const fs::path& p) {
  const auto bytes = ReadFileBytes(p);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

using FileIoTest = test::ScratchDirTest;

TEST_F(FileIoTest, ReadFileBytesReadsEverythingOrReportsWhy) {
  std::string content(200000, '\0');
  // 7 is odd, so i * 7 runs through all 256 byte values, with NUL, CR and LF among them; a read
  // that stops at or translates one of them fails.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  std::ofstream("big.bin", std::ios::binary) << content;
  EXPECT_EQ(RawBytes("big.bin"), content);

  std::string error;
  EXPECT_FALSE(ReadFileBytes("missing.bin", &error));
  EXPECT_NE(error.find("missing.bin"), std::string::npos) << error;
}

TEST_F(FileIoTest, WriteFileAtomicReplacesWholeAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(WriteFileAtomic("UserData/sub/file.txt", std::string_view("first version")));
  ASSERT_TRUE(WriteFileAtomic("UserData/sub/file.txt", std::string_view("second")));
  EXPECT_EQ(RawBytes("UserData/sub/file.txt"), "second");
  // The target must be the only entry: a temporary file left by either write would make the count
  // 2.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("UserData/sub")) ++entries;
  EXPECT_EQ(entries, 1u);
}

TEST_F(FileIoTest, WriteFileAtomicFailureKeepsTheOldFile) {
  ASSERT_TRUE(WriteFileAtomic("keep.txt", std::string_view("old")));
  fs::create_directory("adir");
  std::string error;
  // Renaming a file over a folder fails: the folder and the old file must both survive.
  EXPECT_FALSE(WriteFileAtomic("adir", std::string_view("new"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory("adir"));
  EXPECT_EQ(RawBytes("keep.txt"), "old");
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(".")) ++entries;
  // The two entries are keep.txt and adir.
  EXPECT_EQ(entries, 2u) << "temporary file left behind";
}

// Links planted at the temporary names this process would take: none is followed (the file
// they point at keeps its bytes) and the write goes to a name of its own.
TEST_F(FileIoTest, WriteFileAtomicNeverFollowsALinkAtItsTemporaryName) {
  std::ofstream("victim.txt") << "keep";
  // The names are "<path>.tmp<pid>-<n>" with a running n: plant the first thousands.
  constexpr int kPlanted = 20000;
  // The prefix must match the names WriteFileAtomic builds, otherwise it never meets a link and
  // the test proves nothing.
  const std::string prefix = "target.txt.tmp" + std::to_string(::getpid()) + "-";
  for (int n = 0; n < kPlanted; ++n) fs::create_symlink("victim.txt", prefix + std::to_string(n));
  const bool written = WriteFileAtomic("target.txt", std::string_view("new bytes"));
  EXPECT_EQ(RawBytes("victim.txt"), "keep");
  EXPECT_FALSE(fs::is_symlink("target.txt"));
  // Giving up because the names are taken is also accepted; only a reported success must have
  // produced the new bytes.
  if (written) {
    EXPECT_EQ(RawBytes("target.txt"), "new bytes");
  }
  for (int n = 0; n < kPlanted; ++n) fs::remove(prefix + std::to_string(n));
}

TEST_F(FileIoTest, TextModeWritesCrLfAndAppends) {
  {
    // The inner scopes end each TextFile before the file is opened again or read back.
    TextFile f;
    ASSERT_TRUE(f.Open("Vael.log", TextFile::Mode::Truncate, TextFile::LineEnds::CrLf));
    EXPECT_TRUE(f.Write("[00:00:01] one\n"));
    EXPECT_TRUE(f.Write("two\nthree"));
  }
  {
    TextFile f;
    ASSERT_TRUE(f.Open("Vael.log", TextFile::Mode::Append, TextFile::LineEnds::CrLf));
    // The first session ended in "three" without a line end, so this leading newline completes
    // that line instead of adding an empty one.
    EXPECT_TRUE(f.Write("\n[END]\n"));
  }
  EXPECT_EQ(RawBytes("Vael.log"), "[00:00:01] one\r\ntwo\r\nthree\r\n[END]\r\n");
  {
    TextFile f;
    ASSERT_TRUE(f.Open("Vael.log", TextFile::Mode::Truncate, TextFile::LineEnds::Binary));
    EXPECT_TRUE(f.Write("a\nb"));
  }
  EXPECT_EQ(RawBytes("Vael.log"), "a\nb");
}

TEST_F(FileIoTest, TextModeReadDropsTheCrOfCrLfOnly) {
  // Covers CR LF, a bare LF, a CR inside a line, an empty line and a last line without an end.
  std::ofstream("in.txt", std::ios::binary) << "one\r\ntwo\nthree\rx\r\n\r\nlast";
  TextFile f;
  ASSERT_TRUE(f.Open("in.txt", TextFile::Mode::Read, TextFile::LineEnds::CrLf));
  std::vector<std::string> lines;
  std::string line;
  while (f.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three\rx", "", "last"}));
  EXPECT_TRUE(f.AtEnd());

  TextFile all;
  ASSERT_TRUE(all.Open("in.txt", TextFile::Mode::Read, TextFile::LineEnds::CrLf));
  EXPECT_EQ(all.ReadAll(), "one\ntwo\nthree\rx\n\nlast");
  TextFile raw;
  ASSERT_TRUE(raw.Open("in.txt", TextFile::Mode::Read, TextFile::LineEnds::Binary));
  EXPECT_EQ(raw.ReadAll(), "one\r\ntwo\nthree\rx\r\n\r\nlast");
}

TEST_F(FileIoTest, MisuseFailsCleanly) {
  TextFile f;
  EXPECT_FALSE(f.Write("x")) << "not open";
  EXPECT_FALSE(f.Open("no/such/dir/f.txt", TextFile::Mode::Truncate, TextFile::LineEnds::CrLf));
  std::ofstream("r.txt") << "abc";
  // The same object opens normally after the failed Open above.
  ASSERT_TRUE(f.Open("r.txt", TextFile::Mode::Read, TextFile::LineEnds::CrLf));
  EXPECT_FALSE(f.Write("x")) << "open for reading";
  TextFile moved = std::move(f);
  EXPECT_FALSE(f.IsOpen());
  std::string line;
  // The refused Write did not move the read position, and the move carried the open file along:
  // the first line is still there.
  EXPECT_TRUE(moved.ReadLine(line));
  EXPECT_EQ(line, "abc");
  EXPECT_FALSE(moved.ReadLine(line));
}

}  // namespace
}  // namespace vaelmoor
