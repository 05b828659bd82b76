/*
 * Checks how a timestamp becomes date text through a format string kept in a string table. Each
 * test writes a one-record table, builds a StringTbl from it, publishes that through the global
 * pointer and then formats into a local buffer.
 */
#include "tables/date_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "core/launch_forms.h"
#include "support/scratch_dir.h"
#include "tables/string_tbl.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

class FormatDateTextTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    // The expected hours are local time, so the zone is pinned; tzset makes the C library take up
    // the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    ServiceArea = 0;
  }
  // The global points at a table local to the test body, so it must not outlive the test.
  void TearDown() override { g_pStringTbl = nullptr; }

  // Call it before constructing the StringTbl, as the tests make no separate load call.
  void WriteDateFormat(const std::string& format) {
    test::TblFileBuilder()
        .Column(5, "nID")
        .Column(1, "kind")
        .Column(7, "szText")
        .Column(7, "szName")
        .Record()
        .U32(1074013)
        .U8(0)
        .Text(format)
        .Text("date")
        .WriteChart("tb_string.tbl");
  }
};

TEST_F(FormatDateTextTest, HourIsTheLocalHourPlusOne) {
  WriteDateFormat("%d/%02d/%02d %d");
  StringTbl table;
  g_pStringTbl = &table;
  struct Case {
    int32_t time;
    std::u16string expected;
  };
  // 23:30 gives 23 + 1 = 24 with the date unchanged, and 00:10 gives 0 + 1 = 1.
  const Case cases[] = {
      {1718321400, u"2024/06/13 24"},  // 2024-06-13 23:30 UTC
      {1718237400, u"2024/06/13 1"},   // 2024-06-13 00:10 UTC
  };
  for (const Case& c : cases) {
    char16_t out[64];
    EXPECT_EQ(FormatDateText(c.time, out, 64), out);
    EXPECT_EQ(std::u16string(out), c.expected);
  }
}

// The %s stays in the output but still uses up the year, so %d prints the month, 6.
TEST_F(FormatDateTextTest, TableFormatThatAsksForTextReadsNoArgumentAsText) {
  WriteDateFormat("%s-%d");
  StringTbl table;
  g_pStringTbl = &table;
  char16_t out[64];
  FormatDateText(1718321400, out, 64);
  EXPECT_EQ(std::u16string(out), u"%s-6");
}

TEST_F(FormatDateTextTest, CutsToTheBuffer) {
  WriteDateFormat("%d/%02d/%02d %d");
  StringTbl table;
  g_pStringTbl = &table;
  // Six units hold five characters and the terminator, so "2024/06/13 24" is cut after the slash.
  char16_t out[6];
  FormatDateText(1718321400, out, 6);
  EXPECT_EQ(std::u16string(out), u"2024/");
}

}  // namespace
}  // namespace vaelmoor
