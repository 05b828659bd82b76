/*
 * Runs jFile against real files named by relative paths. Each test lays down exact bytes with
 * WriteBytes, opens them in one of the modes, and checks return codes and buffers, or closes the
 * file and compares what ReadBytes finds on disk. The fixture records message boxes, so a failed
 * open can be checked both for its result and for whether it was reported.
 */
#include "tables/j_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/paths.h"
#include "support/scoped_resource_config.h"
#include "support/scratch_dir.h"
#include "tables/table_services.h"

namespace vaelmoor {
namespace {

using namespace std::string_literals;

// Replaces the whole file in binary mode, so the bytes on disk are the ones given. The stream is a
// temporary that ends with its statement, so the data is flushed and the file closed before the
// path cache is cleared and a test opens it.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  ClearPathCache();
}

// Binary mode keeps CR LF pairs visible to the comparisons. A file that cannot be opened gives an
// empty string, the same as an empty file.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// UTF-16 little-endian bytes of `text`.
std::string Utf16Bytes(const std::u16string& text) {
  // Splits each unit by shifting, low byte first, whatever the host's byte order: U+FEFF becomes
  // FF FE.
  std::string out;
  for (char16_t u : text) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  }
  return out;
}

class JFileTest : public test::ScratchDirTest {
 protected:
  void SetUp() override { ResetTablesState(); }
  RecordedMessageBoxes boxes_;
};

TEST_F(JFileTest, ReadLineWDropsMarksAndCarriageReturnsAndNeedsALineEnd) {
  // The s suffix keeps the U+0000 inside the text; a plain literal converted to a string would
  // stop at "c".
  WriteBytes("lines.cfg", Utf16Bytes(u"\uFEFFa\r\nb\rc\0d\n\nlast"s));
  jFile file;
  ASSERT_EQ(file.OpenChecked(u"lines.cfg", jFile::kBinaryRead, false), 1);
  char16_t line[jFile::kLineUnitsW];
  ASSERT_EQ(file.ReadLineW(line), 1);
  EXPECT_EQ(std::u16string(line), u"a");
  ASSERT_EQ(file.ReadLineW(line), 1);
  EXPECT_EQ(std::u16string(line), u"bc");  // a CR inside a line is dropped, U+0000 ends it
  ASSERT_EQ(file.ReadLineW(line), 1);
  EXPECT_EQ(std::u16string(line), u"d");
  // An empty line still returns 1, so only the return value tells the end of the data from an
  // empty line.
  ASSERT_EQ(file.ReadLineW(line), 1);
  EXPECT_EQ(std::u16string(line), u"");
  // The last line has no end: it is not delivered and the destination stays as it was.
  EXPECT_EQ(file.ReadLineW(line), 0);
  EXPECT_EQ(std::u16string(line), u"");
  EXPECT_EQ(file.Close(), 1);
}

TEST_F(JFileTest, LongLinesKeepTheirStartAndTheNextLineFollows) {
  // Of 300 units 255 are kept and the other 45 are skipped up to the line end; otherwise the next
  // read would return the rest of the x's instead of "next".
  WriteBytes("long.cfg", Utf16Bytes(std::u16string(300, u'x') + u"\nnext\n"));
  WriteBytes("long.txt", std::string(200, 'y') + "\nafter\n");
  jFile wide;
  ASSERT_EQ(wide.Open(u"long.cfg", jFile::kBinaryRead), 1);
  char16_t line[jFile::kLineUnitsW];
  ASSERT_EQ(wide.ReadLineW(line), 1);
  EXPECT_EQ(std::u16string(line), std::u16string(255, u'x'));
  ASSERT_EQ(wide.ReadLineW(line), 1);
  EXPECT_EQ(std::u16string(line), u"next");

  jFile narrow;
  ASSERT_EQ(narrow.Open(u"long.txt", jFile::kBinaryRead), 1);
  char text[jFile::kLineBytesA];
  ASSERT_EQ(narrow.ReadLineA(text), 1);
  // The byte reader has a smaller limit: 127 of the 200 bytes are kept and 73 skipped.
  EXPECT_EQ(std::string(text), std::string(127, 'y'));
  ASSERT_EQ(narrow.ReadLineA(text), 1);
  EXPECT_EQ(std::string(text), "after");
  EXPECT_EQ(narrow.ReadLineA(text), 0);
}

TEST_F(JFileTest, ReadLineAAndReadWordW) {
  // The length of 10 is given because the text holds a zero byte, which would otherwise end it
  // after "cd".
  WriteBytes("opt.tbl", std::string("ab\r\ncd\0ef\n", 10));
  jFile file;
  ASSERT_EQ(file.Open(u"opt.tbl", jFile::kBinaryRead), 1);
  char text[jFile::kLineBytesA];
  ASSERT_EQ(file.ReadLineA(text), 1);
  EXPECT_EQ(std::string(text), "ab");
  ASSERT_EQ(file.ReadLineA(text), 1);
  EXPECT_EQ(std::string(text), "cd");
  ASSERT_EQ(file.ReadLineA(text), 1);
  EXPECT_EQ(std::string(text), "ef");
  EXPECT_EQ(file.ReadLineA(text), 0);

  WriteBytes("words.cfg", Utf16Bytes(u"one two"));
  jFile words;
  ASSERT_EQ(words.Open(u"words.cfg", jFile::kBinaryRead), 1);
  char16_t word[jFile::kWordUnitsW];
  ASSERT_EQ(words.ReadWordW(word), 1);
  EXPECT_EQ(std::u16string(word), u"one");
  // "two" has no space after it, so like a line without its end it is not delivered.
  EXPECT_EQ(words.ReadWordW(word), 0);
}

TEST_F(JFileTest, BinaryWriteOverwritesFromTheStartWithoutTruncating) {
  WriteBytes("save.dat", "0123456789");
  jFile file;
  ASSERT_EQ(file.Open(u"save.dat", jFile::kBinaryWrite), 1);
  EXPECT_TRUE(file.Write("ab\n", 3));
  char buffer[4];
  // A file opened for writing refuses reads.
  EXPECT_FALSE(file.Read(buffer, 4));
  file.Close();
  // Three of the ten old bytes are replaced and seven stay. The LF is still one byte, as binary
  // mode does not translate it.
  EXPECT_EQ(ReadBytes("save.dat"), "ab\n3456789");

  // Missing files are created in mode 1 only.
  jFile created;
  EXPECT_EQ(created.Open(u"new.dat", jFile::kBinaryWrite), 1);
  created.Close();
  EXPECT_TRUE(std::filesystem::exists("new.dat"));
  jFile not_created;
  EXPECT_EQ(not_created.Open(u"other.txt", jFile::kTextWrite), 0);
  EXPECT_EQ(not_created.GetMode(), jFile::kClosed);
  EXPECT_FALSE(std::filesystem::exists("other.txt"));
}

TEST_F(JFileTest, TextModesTranslateLineEnds) {
  // The file has to exist first, since text writing does not create it.
  WriteBytes("report.txt", "");
  jFile out;
  ASSERT_EQ(out.Open(u"report.txt", jFile::kTextWrite), 1);
  // The count is in bytes before translation: 4 are passed and 6 reach the disk.
  EXPECT_TRUE(out.Write("x\ny\n", 4));
  out.Close();
  EXPECT_EQ(ReadBytes("report.txt"), "x\r\ny\r\n");

  // Only the CR LF pair shrinks to LF and the lone CR stays, so 6 bytes on disk arrive as 5. The
  // 16-byte request is larger than the file and still succeeds, with the real count in `got`.
  WriteBytes("in.txt", "a\r\nb\rc");
  jFile in;
  ASSERT_EQ(in.Open(u"in.txt", jFile::kTextRead), 1);
  char buffer[16] = {};
  uint32_t got = 0;
  EXPECT_TRUE(in.Read(buffer, sizeof buffer, &got));
  EXPECT_EQ(std::string(buffer, got), "a\nb\rc");
  EXPECT_FALSE(in.Write("z", 1));
}

TEST_F(JFileTest, OpenCloseStateAndMessages) {
  WriteBytes("Data/Some File.DAT", "x");
  jFile file;
  EXPECT_EQ(file.GetMode(), jFile::kClosed);
  EXPECT_EQ(file.Close(), 0);
  // Data paths: backslashes, a leading separator and any case.
  ASSERT_EQ(file.Open(u"\\data\\some file.dat", jFile::kBinaryRead), 1);
  EXPECT_EQ(file.GetMode(), jFile::kBinaryRead);
  EXPECT_EQ(file.OpenCount(), 1);
  EXPECT_EQ(std::u16string(file.GetPath()), u"\\data\\some file.dat");
  EXPECT_EQ(file.Length(), 1);
  EXPECT_EQ(file.Tell(), 0);
  char first = 0;
  ASSERT_TRUE(file.Read(&first, 1));
  EXPECT_EQ(file.Tell(), 1) << "the position after a read";
  EXPECT_EQ(file.Length(), 1);
  EXPECT_EQ(file.Tell(), 1) << "the length leaves the position";
  EXPECT_EQ(file.Close(), 1);
  EXPECT_EQ(file.Tell(), -1);
  EXPECT_EQ(file.Close(), 0);
  EXPECT_EQ(file.OpenCount(), 0);
  char c;
  EXPECT_FALSE(file.Read(&c, 1));

  // The path exists, so the failure comes from the mode value 4.
  EXPECT_EQ(file.Open(u"Data/Some File.DAT", 4), 0);
  EXPECT_EQ(file.GetMode(), jFile::kClosed);
  // A path that climbs out with ".." is refused, and plain Open shows no box for it.
  EXPECT_EQ(file.Open(u"../outside.dat", jFile::kBinaryRead), 0);
  EXPECT_EQ(boxes_.size(), 0u);

  // The last argument asks for the box; the path appears in it as the caller wrote it.
  EXPECT_EQ(file.OpenChecked(u"missing.dat", jFile::kBinaryRead, true), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"Open Fail [missing.dat]");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Error");

  boxes_.clear();
  ASSERT_EQ(file.Open(u"Data/Some File.DAT", jFile::kBinaryRead), 1);
  // A null path is reported even by plain Open, and it is rejected before the file already open is
  // closed.
  EXPECT_EQ(file.Open(nullptr, jFile::kBinaryRead), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"OpenFail[fileName == NULL]");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"ERROR");
  EXPECT_TRUE(file.IsOpen());  // untouched by the null path
  EXPECT_EQ(file.GetMode(), jFile::kBinaryRead);
}

TEST_F(JFileTest, WritersCapTextsAndAddTheirEnds) {
  WriteBytes("out.bin", "");
  jFile file;
  ASSERT_EQ(file.Open(u"out.bin", jFile::kBinaryWrite), 1);
  EXPECT_TRUE(file.WriteLineW(u"ab"));
  EXPECT_TRUE(file.WriteWordW(u"c"));
  // WriteTextW keeps 127 of the 130 units and adds no end, while WriteLineW adds LF and WriteWordW
  // a space: 3 + 2 + 127 units in all.
  EXPECT_TRUE(file.WriteTextW(std::u16string(130, u'z').c_str()));
  file.Close();
  EXPECT_EQ(ReadBytes("out.bin"), Utf16Bytes(u"ab\nc " + std::u16string(127, u'z')));
}

TEST_F(JFileTest, GuiFolderAndExistence) {
  test::ScopedResourceConfig china(u"./zChina");
  WriteBytes("zChina/Image/Ui/Main/a.spr", "1");
  WriteBytes("zChina/Ui/Main/b.spr", "2");
  jFile file;
  // The third argument picks the folder under the resource root: false gives Image/Ui/Main, true
  // gives Ui/Main.
  EXPECT_EQ(file.OpenInGuiDir(u"a.spr", jFile::kBinaryRead, false, false), 1);
  file.Close();
  EXPECT_EQ(file.OpenInGuiDir(u"b.spr", jFile::kBinaryRead, true, false), 1);
  file.Close();
  // b.spr exists only in the other folder, so this also shows that one folder is not a fallback
  // for the other.
  EXPECT_EQ(file.OpenInGuiDir(u"b.spr", jFile::kBinaryRead, false, true), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"Open Fail [./zChina/Image/Ui/Main/b.spr]");

  EXPECT_TRUE(FileExists(u"ZCHINA\\UI\\MAIN\\B.SPR"));
  EXPECT_FALSE(FileExists(u"zChina/Ui/Main/c.spr"));
  // A folder does not count as an existing file.
  EXPECT_FALSE(FileExists(u"zChina/Ui/Main"));
  EXPECT_FALSE(FileExists(nullptr));
}

}  // namespace
}  // namespace vaelmoor
