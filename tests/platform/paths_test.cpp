/*
 * Creates real files under relative names and checks what ResolveDataPath makes of paths written
 * with other separators, letter case or encodings. An exact name wins; otherwise each element is
 * matched without regard to case. The path cache is cleared before each fixture test so that
 * lookups from an earlier one do not count. SafePathElement and IsPathInside are checked for
 * cutting down a single name and for containment.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/code_page.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {
namespace fs = std::filesystem;

void Touch(const fs::path& p) {
  fs::create_directories(p.parent_path());
  // The unnamed stream closes at the end of the statement, so the file is written when the
  // function returns.
  std::ofstream(p) << "x";
}

class PathsTest : public test::ScratchDirTest {
 protected:
  void SetUp() override { ClearPathCache(); }
};

TEST_F(PathsTest, BackslashesAndLeadingSeparatorsStayInTheWorkingDirectory) {
  struct Row {
    const char* in;
    const char* want;
  };
  const Row rows[] = {
      {"Data\\key.cfg", "Data/key.cfg"}, {"\\Data\\key.cfg", "Data/key.cfg"},
      {"/etc/passwd", "etc/passwd"},     {".\\DATA\\common.dat", "DATA/common.dat"},
      {"./a//b/./c", "a/b/c"},           {".", "."},
  };
  for (const Row& r : rows) {
    const auto got = ResolveDataPath(r.in);
    ASSERT_TRUE(got) << r.in;
    EXPECT_EQ(got->generic_string(), r.want) << r.in;
  }
}

TEST_F(PathsTest, ParentElementsAndDriveLettersAreRefused) {
  for (const char* bad : {"..\\secret", "Data/../../x", "a/..", "C:\\Windows", "c:file", ""})
    EXPECT_FALSE(ResolveDataPath(bad)) << bad;
  // The length is given because of the zero byte: as a plain literal only "a" would arrive.
  EXPECT_FALSE(ResolveDataPath(std::string_view("a\0b", 3)));
  // ".." inside a name is just a name.
  EXPECT_TRUE(ResolveDataPath("a..b/c"));
}

TEST_F(PathsTest, MissingExactNameIsMatchedCaseInsensitivelyPerElement) {
  Touch("Data/Ui/Main.spr");
  auto got = ResolveDataPath("\\DATA\\ui\\main.SPR");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->generic_string(), "Data/Ui/Main.spr");
  EXPECT_TRUE(fs::exists(*got));

  // A missing tail keeps the matched head and the rest as written (for new files).
  got = ResolveDataPath("data/UI/New.txt");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->generic_string(), "Data/Ui/New.txt");
  got = ResolveDataPath("data/Nowhere/File.txt");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->generic_string(), "Data/Nowhere/File.txt");
}

TEST_F(PathsTest, ExactNameWinsOverACaseInsensitiveMatch) {
  Touch("dir/File.txt");
  Touch("dir/file.txt");
  EXPECT_EQ(ResolveDataPath("dir/file.txt")->generic_string(), "dir/file.txt");
  EXPECT_EQ(ResolveDataPath("dir/File.txt")->generic_string(), "dir/File.txt");
  // No exact match: the same one of the two every time.
  EXPECT_EQ(ResolveDataPath("dir/FILE.TXT")->generic_string(), "dir/File.txt");
}

TEST_F(PathsTest, FileCreatedAfterAnEarlierLookupIsFound) {
  fs::create_directories("Save");
  EXPECT_EQ(ResolveDataPath("save/Slot.dat")->generic_string(), "Save/Slot.dat");
  Touch("Save/SLOT.dat");
  // The first lookup found no such file. What was remembered from it must not hide the file made
  // since.
  EXPECT_EQ(ResolveDataPath("save/slot.dat")->generic_string(), "Save/SLOT.dat");
}

TEST_F(PathsTest, NarrowPathsAreReadInTheServiceCodePage) {
  // In code page 932 the second byte of this character is 0x5C, the byte of '\'.
  SetServiceCodePage(932);
  Touch(fs::path(u8"\u8868/a.txt"));
  // The first 0x5C belongs to the character begun by 0x95, and only the next one separates
  // elements. Splitting before decoding would cut the character in two.
  const auto got = ResolveDataPath("\x95\x5C\\A.TXT");
  ASSERT_TRUE(got);
  EXPECT_TRUE(fs::exists(*got));
  EXPECT_EQ(ResolveDataPath(u"\u8868\\a.txt")->generic_string(), *got);
  SetServiceCodePage(949);
}

TEST(SafePathElement, KeepsOnlySafeCharacters) {
  struct Row {
    std::string in;
    std::string want;
  };
  // Dots are dropped along with separators, so "../../etc" becomes "etc". A name without any ASCII
  // letter or digit can end up empty, which callers must expect.
  const Row rows[] = {
      {"Guild_01-x", "Guild_01-x"},
      {"../../etc", "etc"},
      {"a/b\\c:d e", "abcde"},
      {"\xC7\xD1\xB1\xDB", ""},
      {"", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(SafePathElement(r.in), r.want) << r.in;
  EXPECT_EQ(SafePathElement(u"\uD55C\uAE00Ab.1"), "Ab1");
}

TEST_F(PathsTest, IsPathInsideChecksTheNormalisedPath) {
  fs::create_directories("UserData/Guild");
  EXPECT_TRUE(IsPathInside("UserData", "UserData/Guild/mark.bmp"));
  EXPECT_TRUE(IsPathInside("UserData", "UserData"));
  EXPECT_FALSE(IsPathInside("UserData", "UserData/../other"));
  // Comparing the text alone would accept this, as "UserDataX" begins with "UserData". Whole
  // elements have to match.
  EXPECT_FALSE(IsPathInside("UserData", "UserDataX/file"));
  // The path as written stays below UserData, but the link leads to /tmp, so links must be
  // followed to get the right answer.
  fs::create_symlink("/tmp", "UserData/escape");
  EXPECT_FALSE(IsPathInside("UserData", "UserData/escape/file"));
}

}  // namespace
}  // namespace vaelmoor
