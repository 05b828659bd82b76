/*
 * Checks how ClientOptions reads its ini file, with each test writing a small file by relative
 * path where it needs one. LoadDebugSection fills the flags and the frame value that the accessors
 * return, and the two update periods follow from them. GetString needs no such load and looks up a
 * key of a named section directly.
 */
#include "app/options_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using OptionsFileTest = test::ScratchDirTest;

// Binary mode keeps each "\r\n" as written. The stream is a temporary, so it is flushed and closed
// at the end of the statement, before the options read the file.
void WriteIni(const std::string& text) {
  std::ofstream("Vael.ini", std::ios::binary) << text;
}

TEST_F(OptionsFileTest, MissingFileGivesTheDefaults) {
  ClientOptions options;
  EXPECT_EQ(options.FileName(), u"./Vael.ini");
  options.LoadDebugSection();
  EXPECT_FALSE(options.option());
  EXPECT_FALSE(options.log());
  EXPECT_FALSE(options.monitor_window());
  EXPECT_EQ(options.frame(), 0.0f);
  EXPECT_EQ(options.StartupUpdatePeriod(), 1.0f / 40.0f);
  EXPECT_EQ(options.ResetUpdatePeriod(), 1.0f / 40.0f);
}

TEST_F(OptionsFileTest, DebugSectionValuesReadAsNumbers) {
  struct Case {
    const char* ini;
    bool option, log, monitor;
    float frame;
  };
  // The rows fix the parsing rules: OPTION=2 counts as true, names match in either case, blanks
  // around '=' are ignored, "abc" reads as 0, and another section's keys have no effect.
  const Case cases[] = {
      {"[DEBUG]\r\nOPTION=1\r\nMONITOR_WINDOW=1\r\n", true, false, true, 0.0f},
      {"[DEBUG]\r\nOPTION=2\r\nLOG=1\r\n", true, true, false, 0.0f},
      {"[debug]\r\noption = 1\r\nframe = 10\r\n", true, false, false, 10.0f},
      {"[DEBUG]\r\nFRAME=abc\r\nOPTION=x\r\n", false, false, false, 0.0f},
      {"[DEBUG]\r\nFRAME=2.5\r\n", false, false, false, 2.5f},
      {"[OTHER]\r\nOPTION=1\r\nFRAME=10\r\n", false, false, false, 0.0f},
  };
  for (const Case& c : cases) {
    WriteIni(c.ini);
    ClientOptions options;
    options.LoadDebugSection();
    EXPECT_EQ(options.option(), c.option) << c.ini;
    EXPECT_EQ(options.log(), c.log) << c.ini;
    EXPECT_EQ(options.monitor_window(), c.monitor) << c.ini;
    EXPECT_EQ(options.frame(), c.frame) << c.ini;
  }
}

TEST_F(OptionsFileTest, FrameSetsTheUpdatePeriods) {
  WriteIni("[DEBUG]\nFRAME=10\n");
  ClientOptions options;
  options.LoadDebugSection();
  // With FRAME=10 the two periods differ, while without a FRAME value both are 1/40.
  EXPECT_EQ(options.StartupUpdatePeriod(), 1.0f / 60.0f);
  EXPECT_EQ(options.ResetUpdatePeriod(), 1.0f / 50.0f);
}

TEST_F(OptionsFileTest, ValuesAndNamesAreCutTo255Units) {
  WriteIni("[DEBUG]\nNOTE=" + std::string(400, 'n') + "\n");
  ClientOptions options;
  EXPECT_EQ(options.GetString(u"DEBUG", u"NOTE", u"0"), std::u16string(255, u'n'));
  EXPECT_EQ(options.GetString(u"DEBUG", u"ABSENT", u"dflt"), u"dflt");

  ClientOptions named(std::u16string(300, u'f'));
  EXPECT_EQ(named.FileName().size(), 255u);
}

TEST_F(OptionsFileTest, ReadsTheFileItIsGiven) {
  std::ofstream("other.ini", std::ios::binary) << "[S]\nK=v\n";
  ClientOptions options(u"./other.ini");
  EXPECT_EQ(options.GetString(u"S", u"K", u""), u"v");
  // No reload follows the rename, so the lookup must use the current file name.
  options.SetFileName(u"./Vael.ini");
  EXPECT_EQ(options.GetString(u"S", u"K", u"none"), u"none");
}

}  // namespace
}  // namespace vaelmoor
