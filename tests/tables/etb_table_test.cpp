/*
 * Checks the .etb table reader against files built in memory. A builder collects column
 * descriptions and cell bytes, lays them out as a payload, and wraps that either plainly as
 * version 1 or compressed and enciphered as version 2. The tests then load the file or parse the
 * payload directly, and compare cells, or expect a refusal after damaging bytes or stating
 * impossible counts. Cells are appended in the order the builder is called, so calls must follow
 * row, sub-row and column order.
 */
#include "tables/etb_table.h"

#include <gtest/gtest.h>
#include <liblzf/lzf.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/client_log.h"
#include "core/packet_cipher.h"
#include "platform/paths.h"
#include "support/scratch_dir.h"
#include "tables/table_services.h"

namespace vaelmoor {
namespace {

using namespace std::string_literals;

// Builds .etb payloads and files in the client's format.
class EtbBuilder {
 public:
  // The counts are written as given and never checked against the cells added, which lets tests
  // state false ones.
  EtbBuilder(int32_t rows, int32_t subRows) : rows_(rows), subRows_(subRows) {}

  EtbBuilder& Column(const std::u16string& name, int32_t type) {
    columns_.push_back({name, type});
    return *this;
  }
  EtbBuilder& Int(int32_t v) {
    U32(cells_, static_cast<uint32_t>(v));
    return *this;
  }
  EtbBuilder& Float(float v) {
    // Copies the bit pattern; a cast to integer would turn 1.5 into 1.
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(cells_, bits);
    return *this;
  }
  // A text cell: the units as they stand in the file, ending included.
  EtbBuilder& Line(const std::u16string& units) {
    Units(cells_, units);
    return *this;
  }

  // Layout: row count, an extra word, sub-row count and column count, then the column
  // descriptions, then the cells. The first four words take 16 bytes.
  std::vector<uint8_t> Payload() const {
    std::vector<uint8_t> out;
    U32(out, static_cast<uint32_t>(rows_));
    // An arbitrary marker that ExpectSample reads back through UnusedWord, showing that the word
    // is kept and not mistaken for a count.
    U32(out, 77);
    U32(out, static_cast<uint32_t>(subRows_));
    U32(out, static_cast<uint32_t>(columns_.size()));
    for (const auto& [name, type] : columns_) {
      out.push_back(1);
      // The name ends in \r\n and the note below in \n alone, so both line endings are covered.
      Units(out, name + u"\r\n");
      U32(out, static_cast<uint32_t>(type));
      // The casts write -10 as its two's complement bits; the reader returns it as `minInt`.
      U32(out, static_cast<uint32_t>(-10));
      U32(out, 10);
      U32(out, 0);
      U32(out, 0x3F800000);  // 1.0f
      Units(out, u"note\n");
    }
    out.insert(out.end(), cells_.begin(), cells_.end());
    return out;
  }

  static std::vector<uint8_t> Plain(const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> file;
    U32(file, 1);
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
  }

  // A version-2 file: the payload packed with LZF, sealed with its CRC and enciphered.
  static std::vector<uint8_t> Sealed(const std::vector<uint8_t>& payload, uint32_t keyA0,
                                     uint32_t keyA1) {
    // LZF can make small or dense input longer, hence the slack on top of the payload size. The
    // last 4 bytes are reserved for the CRC.
    std::vector<uint8_t> packed(payload.size() + payload.size() / 16 + 64 + 4);
    const unsigned int n =
        lzf_compress(payload.data(), static_cast<unsigned int>(payload.size()), packed.data(),
                     static_cast<unsigned int>(packed.size() - 4));
    // lzf_compress returns 0 when the result does not fit its output limit.
    EXPECT_GT(n, 0u);
    // Trims to the n packed bytes plus the 4 for the CRC, so the sealed stream carries no unused
    // slack.
    packed.resize(n + 4);
    PacketCipher cipher;
    // Key B comes from the shared table settings and is not stored in the file; key A is written
    // into its header.
    cipher.SetKeyB(GetTableSettings().etb_key_b[0], GetTableSettings().etb_key_b[1]);
    cipher.SetKeyA(keyA0, keyA1);
    std::vector<uint8_t> sealed(packed.size());
    cipher.Seal(static_cast<int32_t>(packed.size()), packed.data(), sealed.data());

    std::vector<uint8_t> file;
    // The header is 16 bytes: version at 0, the two key A words at 4 and 8, unpacked length at 12.
    // The refusal tests patch these offsets, so they must change together.
    U32(file, 2);
    U32(file, keyA0);
    U32(file, keyA1);
    U32(file, static_cast<uint32_t>(payload.size()));
    file.insert(file.end(), sealed.begin(), sealed.end());
    return file;
  }

  static void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Tests rewrite the same path, so cached path lookups are dropped after each write.
    ClearPathCache();
  }

 private:
  static void U32(std::vector<uint8_t>& out, uint32_t v) {
    // Lowest byte first: 0x1234 becomes 34 12 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  static void Units(std::vector<uint8_t>& out, const std::u16string& units) {
    // Two bytes per unit, low byte first, with no length and no added ending; the caller supplies
    // the terminator.
    for (char16_t u : units) {
      out.push_back(static_cast<uint8_t>(u & 0xFF));
      out.push_back(static_cast<uint8_t>(u >> 8));
    }
  }

  int32_t rows_;
  int32_t subRows_;
  std::vector<std::pair<std::u16string, int32_t>> columns_;
  std::vector<uint8_t> cells_;
};

// Two rows, columns "A" (integer), "B" (text), "C" (float), "D" (type 7: no bytes).
EtbBuilder SampleTable() {
  EtbBuilder b(2, 1);
  b.Column(u"A", 0).Column(u"B", 2).Column(u"C", 1).Column(u"D", 7);
  // Column D gets no cell here because type 7 takes no bytes; adding one would shift the next row.
  b.Int(11).Line(u"first\r\n").Float(1.5f);
  // Covers a carriage return inside the text, which the reader drops, and a NUL as the line
  // ending. The NUL is appended to a string object because a plain literal would be cut there.
  b.Int(-22).Line(u"sec\rond"s + u'\0').Float(-0.25f);
  return b;
}

// Shared by the version 1 and version 2 tests, so both routes must yield the same table.
void ExpectSample(const CEtbTable& table) {
  EXPECT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table.SubRowCount(), 1);
  EXPECT_EQ(table.ColumnCount(), 4);
  EXPECT_EQ(table.UnusedWord(), 77);
  EXPECT_EQ(table.GetInt(0, 0, u"A"), 11);
  EXPECT_EQ(table.GetInt(1, 0, u"A"), -22);
  EXPECT_EQ(std::u16string(table.GetString(0, 0, u"B")), u"first");
  EXPECT_EQ(std::u16string(table.GetString(1, 0, u"B")), u"second");
  EXPECT_EQ(table.GetFloat(0, 0, u"C"), 1.5f);
  EXPECT_EQ(table.GetFloat(1, 0, u"C"), -0.25f);
  EXPECT_EQ(table.GetInt(1, 0, u"D"), 0);
}

class EtbTableTest : public test::ScratchDirTest {};

TEST_F(EtbTableTest, VersionOneAnswersByRowAndColumnLetter) {
  // Written as "Sample.etb" but loaded as "./…/sample.etb", so the lookup has to cope with the
  // leading dot and the different letter case.
  EtbBuilder::Write("zKorea/table/Sample.etb", EtbBuilder::Plain(SampleTable().Payload()));
  CEtbTable table;
  ASSERT_TRUE(table.Load(u"./zKorea/table/sample.etb"));
  EXPECT_EQ(table.Version(), 1);
  ExpectSample(table);
  ASSERT_EQ(table.Columns().size(), 4u);
  EXPECT_EQ(table.Columns()[0].name, u"A");
  EXPECT_EQ(table.Columns()[0].flag, 1);
  EXPECT_EQ(table.Columns()[0].minInt, -10);
  EXPECT_EQ(table.Columns()[0].maxFloat, 1.0f);
  // The line ending written after the note is not part of the stored text.
  EXPECT_EQ(table.Columns()[0].text, u"note");
}

TEST_F(EtbTableTest, VersionTwoIsDecipheredAndUnpacked) {
  EtbBuilder::Write("sealed.etb", EtbBuilder::Sealed(SampleTable().Payload(), 0x1234, 0xABCDEF));
  CEtbTable table;
  ASSERT_TRUE(table.Load(u"sealed.etb"));
  EXPECT_EQ(table.Version(), 2);
  ExpectSample(table);
}

TEST_F(EtbTableTest, SealedFilesThatDoNotCheckOutAreRefused) {
  const auto good = EtbBuilder::Sealed(SampleTable().Payload(), 5, 6);
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  std::vector<Case> cases;
  auto flipped = good;
  // Offset 20 is the fifth byte of the sealed stream, which starts at 16.
  flipped[20] ^= 0x01;
  cases.push_back({"a flipped byte fails the CRC", flipped});
  auto other_key = good;
  // Changes the low byte of the first key word from 0x05 to 0x85, so the stream is deciphered with
  // the wrong key.
  other_key[4] ^= 0x80;
  cases.push_back({"another file key", other_key});
  auto longer = good;
  // The sample payload is 210 bytes, so its low length byte becomes 211 here and 209 below without
  // carrying into the next byte.
  longer[12] += 1;
  cases.push_back({"stated length longer than the stream", longer});
  auto shorter = good;
  shorter[12] -= 1;
  cases.push_back({"stated length shorter than the stream", shorter});
  auto zero = good;
  std::memset(&zero[12], 0, 4);
  cases.push_back({"stated length zero", zero});
  auto huge = good;
  std::memset(&huge[12], 0xFF, 4);
  cases.push_back({"stated length beyond any stream", huge});
  // Keeps the 16 header bytes and nothing of the stream.
  cases.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 16)});
  cases.push_back({"cut stream", std::vector<uint8_t>(good.begin(), good.end() - 3)});
  for (const auto& c : cases) {
    EtbBuilder::Write("bad.etb", c.file);
    CEtbTable table;
    EXPECT_FALSE(table.Load(u"bad.etb")) << c.what;
  }
  // The unchanged file still loads, so the refusals above are the changes' doing.
  EtbBuilder::Write("bad.etb", good);
  CEtbTable table;
  EXPECT_TRUE(table.Load(u"bad.etb"));
}

TEST_F(EtbTableTest, OtherVersionsAndMissingFilesAreRefused) {
  auto file = EtbBuilder::Plain(SampleTable().Payload());
  file[0] = 3;
  EtbBuilder::Write("v3.etb", file);
  CEtbTable v3;
  EXPECT_FALSE(v3.Load(u"v3.etb"));
  // The version stays readable after a refusal, while the table itself remains empty.
  EXPECT_EQ(v3.Version(), 3);
  EXPECT_EQ(v3.RowCount(), 0);

  CEtbTable missing;
  EXPECT_FALSE(missing.Load(u"missing.etb"));
  // Two bytes are too few for even the four-byte version word.
  EtbBuilder::Write("tiny.etb", {1, 0});
  CEtbTable tiny;
  EXPECT_FALSE(tiny.Load(u"tiny.etb"));
}

TEST_F(EtbTableTest, EveryTruncatedPayloadIsRefused) {
  const auto payload = SampleTable().Payload();
  // Tries lengths from 0 up to one byte short of the whole payload.
  for (size_t cut = 0; cut < payload.size(); ++cut) {
    CEtbTable table;
    EXPECT_FALSE(table.Parse(payload.data(), cut)) << "cut at " << cut;
    // A refused parse must not leave cells behind: the full payload would give 11 here.
    EXPECT_EQ(table.GetInt(0, 0, u"A"), 0) << "cut at " << cut;
  }
  CEtbTable whole;
  EXPECT_TRUE(whole.Parse(payload.data(), payload.size()));
}

TEST_F(EtbTableTest, BadCountsAreRefused) {
  struct Case {
    const char* what;
    EtbBuilder table;
  };
  std::vector<Case> cases = {
      {"negative rows", EtbBuilder(-1, 1)},
      {"negative sub-rows", EtbBuilder(1, -1)},
      {"more rows than bytes", EtbBuilder(0x7FFFFFFF, 1)},
      {"too many cells of no bytes", EtbBuilder(0x7FFFFFFF, 0x7FFFFFFF)},
  };
  // One four-byte cell stands against 0x7FFFFFFF stated rows.
  cases[2].table.Column(u"A", 0).Int(1);
  // This column adds no cell bytes, so comparing sizes with the payload cannot catch the count;
  // the cell total itself has to be limited.
  cases[3].table.Column(u"A", 9);
  for (auto& c : cases) {
    const auto payload = c.table.Payload();
    CEtbTable table;
    EXPECT_FALSE(table.Parse(payload.data(), payload.size())) << c.what;
  }
  // Zero rows, a zero word, one sub-row and 0x7FFFFFFF columns, with no column description behind
  // them.
  std::vector<uint8_t> columns_overflow = {0, 0, 0, 0, 0,    0,    0,    0,
                                           1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  CEtbTable table;
  EXPECT_FALSE(table.Parse(columns_overflow.data(), columns_overflow.size()));
}

// Counts whose cells cannot come from the bytes that follow are refused before anything is
// reserved, with a line in the client log: products that wrap 64 bits, rows beyond the file, and
// rows that take no bytes at all (which loaders would walk one by one).
TEST_F(EtbTableTest, HostileCountsAreRefusedWithALogLine) {
  struct Case {
    const char* what;
    EtbBuilder table;
    int columns;
    int32_t type;
  };
  // In the first case 2^30 * 2^30 * 16 is 2^64, which wraps to 0 in 64 bits; with 32 columns it is
  // 2^65, also 0. A size check done after such a multiplication would let both through.
  std::vector<Case> cases = {
      {"rows x sub-rows x 16 integer columns wraps to 0", EtbBuilder(1 << 30, 1 << 30), 16, 0},
      {"rows x sub-rows x 32 text columns wraps to 0", EtbBuilder(1 << 30, 1 << 30), 32, 2},
      {"sub-rows beyond the file", EtbBuilder(1, 1000), 1, 0},
      {"rows of text beyond the file", EtbBuilder(1000, 1), 2, 2},
      {"billions of rows without columns", EtbBuilder(0x7FFFFFFF, 1), 0, 0},
      {"billions of rows without sub-rows", EtbBuilder(0x7FFFFFFF, 0), 1, 0},
      {"billions of sub-rows without columns", EtbBuilder(3, 0x7FFFFFFF), 0, 0},
      {"rows of cells without bytes", EtbBuilder(1 << 20, 1), 1, 7},
  };
  for (auto& c : cases) {
    // Columns are named from "A" upward; cases with a column count of 0 get none.
    for (int i = 0; i < c.columns; ++i) c.table.Column(std::u16string(1, u'A' + i), c.type);
    c.table.Int(1).Int(2);  // a few cell bytes, far fewer than the counts promise
  }
  ASSERT_TRUE(g_ClientLog.Reset());
  for (auto& c : cases) {
    const auto payload = c.table.Payload();
    CEtbTable parsed;
    EXPECT_FALSE(parsed.Parse(payload.data(), payload.size())) << c.what;
    EXPECT_EQ(parsed.GetInt(0, 0, u"A"), 0) << c.what;
    // The same payload as a file on disk goes through the same refusal.
    EtbBuilder::Write("hostile.etb", EtbBuilder::Plain(payload));
    CEtbTable loaded;
    EXPECT_FALSE(loaded.Load(u"hostile.etb")) << c.what;
  }
  g_ClientLog.Disable();
  std::ifstream in(g_ClientLog.file(), std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t refusals = 0;
  for (size_t at = log.find("etb: "); at != std::string::npos; at = log.find("etb: ", at + 1)) {
    // Looks at the seven characters before the line's carriage return, so a line counts only if it
    // ends in "refused".
    if (log.compare(log.find('\r', at) - 7, 7, "refused") == 0) ++refusals;
  }
  // Two per case, one from Parse and one from Load: 8 cases give 16 lines.
  EXPECT_EQ(refusals, 2 * cases.size()) << log;
}

// The limits leave real tables alone: sub-rows of several columns exactly filling the payload,
// and a few rows of a column without bytes.
TEST_F(EtbTableTest, CountsThatTheBytesHoldAreRead) {
  EtbBuilder b(2, 3);
  b.Column(u"A", 0).Column(u"B", 2).Column(u"C", 7);
  // Six sets fill 2 rows of 3 sub-rows, so set = row * 3 + sub-row: row 1, sub-row 2 holds 5, and
  // row 1, sub-row 1 holds "t4".
  for (int set = 0; set < 6; ++set) b.Int(set).Line(u"t" + std::u16string(1, u'0' + set) + u"\n");
  const auto payload = b.Payload();
  CEtbTable table;
  ASSERT_TRUE(table.Parse(payload.data(), payload.size()));
  EXPECT_EQ(table.GetInt(1, 2, u"A"), 5);
  EXPECT_EQ(std::u16string(table.GetString(1, 1, u"B")), u"t4");
  EXPECT_EQ(table.GetInt(1, 2, u"C"), 0);

  // 100 rows without cell bytes are accepted, whereas 1 << 20 such rows are refused in the test
  // above.
  EtbBuilder empty(100, 1);
  empty.Column(u"A", 7);
  const auto no_bytes = empty.Payload();
  CEtbTable rows_only;
  ASSERT_TRUE(rows_only.Parse(no_bytes.data(), no_bytes.size()));
  EXPECT_EQ(rows_only.RowCount(), 100);
  EXPECT_EQ(rows_only.GetInt(99, 0, u"A"), 0);
}

TEST_F(EtbTableTest, ColumnNamesAndCellPlacement) {
  // Columns "A".."J": names are case-sensitive and an unknown name means column 0.
  EtbBuilder b(1, 2);
  for (char16_t c = u'A'; c <= u'J'; ++c) b.Column(std::u16string(1, c), 0);
  // Each value encodes its place: sub-row 1, column C (index 2) holds 102.
  for (int sub = 0; sub < 2; ++sub)
    for (int col = 0; col < 10; ++col) b.Int(sub * 100 + col);
  const auto payload = b.Payload();
  CEtbTable table;
  ASSERT_TRUE(table.Parse(payload.data(), payload.size()));
  EXPECT_EQ(table.GetInt(0, 0, u"J"), 9);
  EXPECT_EQ(table.GetInt(0, 1, u"C"), 102);
  // Lower-case "j" matches no column, so column 0 of sub-row 1 answers with 100, not 109.
  EXPECT_EQ(table.GetInt(0, 1, u"j"), 100);
  EXPECT_EQ(table.GetInt(0, 0, u"AK"), 0);
  // Outside the table nothing is read.
  EXPECT_EQ(table.GetInt(1, 0, u"A"), 0);
  EXPECT_EQ(table.GetInt(0, 2, u"A"), 0);
  EXPECT_EQ(table.GetInt(-1, 0, u"A"), 0);
  // Asking for text from an integer column gives an empty string.
  EXPECT_EQ(std::u16string(table.GetString(0, 0, u"A")), u"");
}

TEST_F(EtbTableTest, RepeatedNamesAddressTheLaterColumn) {
  EtbBuilder b(1, 1);
  // Both cells are stored, but the name leads to the second one, so 2 is read and not 1.
  b.Column(u"A", 0).Column(u"A", 0).Int(1).Int(2);
  const auto payload = b.Payload();
  CEtbTable table;
  ASSERT_TRUE(table.Parse(payload.data(), payload.size()));
  EXPECT_EQ(table.GetInt(0, 0, u"A"), 2);
}

// A small row count without columns is valid and kept; the refusal test covers billions of them.
TEST_F(EtbTableTest, NoColumnsGivesNoCells) {
  EtbBuilder b(3, 1);
  const auto payload = b.Payload();
  CEtbTable table;
  ASSERT_TRUE(table.Parse(payload.data(), payload.size()));
  EXPECT_EQ(table.RowCount(), 3);
  EXPECT_EQ(table.GetInt(0, 0, u"A"), 0);
}

TEST(ReadStreamLineTest, EndsCarriageReturnsAndLength) {
  auto bytes = [](const std::u16string& units) {
    std::vector<uint8_t> out;
    for (char16_t u : units) {
      out.push_back(static_cast<uint8_t>(u & 0xFF));
      out.push_back(static_cast<uint8_t>(u >> 8));
    }
    return out;
  };
  char16_t line[CEtbTable::kLineUnits];
  // Five pieces: a \r\n ending, an empty line, a NUL ending with an inner carriage return, an
  // overlong line, and a tail without an ending.
  const auto text = bytes(u"abc\r\n\nx\ry"s + u'\0' + std::u16string(600, u'L') + u"\nz");
  size_t cursor = 0;
  ASSERT_TRUE(ReadStreamLine(line, text.data(), text.size(), cursor));
  EXPECT_EQ(std::u16string(line), u"abc");
  ASSERT_TRUE(ReadStreamLine(line, text.data(), text.size(), cursor));
  EXPECT_EQ(std::u16string(line), u"");
  ASSERT_TRUE(ReadStreamLine(line, text.data(), text.size(), cursor));
  EXPECT_EQ(std::u16string(line), u"xy");
  ASSERT_TRUE(ReadStreamLine(line, text.data(), text.size(), cursor));
  // The 600 units are cut to 511, and the rest up to the newline is skipped, so the next read
  // starts at "z".
  EXPECT_EQ(std::u16string(line), std::u16string(511, u'L'));
  const size_t before = cursor;
  EXPECT_FALSE(ReadStreamLine(line, text.data(), text.size(), cursor));  // "z" has no end
  // A failed read leaves the cursor where it was.
  EXPECT_EQ(cursor, before);
}

}  // namespace
}  // namespace vaelmoor
