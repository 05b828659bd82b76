/*
 * Runs the process log on files in a scratch directory and reads them back, so that stamp, level
 * and line ends are checked as they stand on disk. Some tests use a ProcessLog of their own; those
 * about mirroring need the global g_ProcessLog, because g_ClientLog and the platform sink write
 * into that one. A log is closed before its file is read, and the fixture quiets the shared logs
 * after each test.
 */
#include "core/process_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "core/client_log.h"
#include "platform/log_sink.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// Binary mode keeps a carriage return that a text-mode read could strip. A file that cannot be
// opened gives an empty vector, the same as an empty file, so a test that expects no lines must
// assert Open first.
std::vector<std::string> Lines(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ProcessLogTest : public test::ScratchDirTest {
 protected:
  // The globals outlive the fixture, so an open file, the stderr switch or the sink would carry
  // over into the next test. The destructor runs even when an ASSERT ends the test body early.
  ~ProcessLogTest() override {
    g_ProcessLog.Close();
    g_ProcessLog.SetErrorsToStandardError(false);
    g_ClientLog.Disable();
    SetPlatformLogSink(nullptr);
  }
};

TEST_F(ProcessLogTest, EachLineHasDateTimeWithMillisecondsAndALevel) {
  ProcessLog log;
  ASSERT_TRUE(log.Open("client.log"));
  log.Write(ProcessLog::Level::kInfo, "WinShell 3D Init");
  log.Write(ProcessLog::Level::kError, "Connect Fail to Character - 127.0.0.1[15110]\n");
  log.Close();
  const std::vector<std::string> lines = Lines("client.log");
  ASSERT_EQ(lines.size(), 2u);
  // Level names are padded to five characters, so INFO is followed by two blanks and ERROR by one.
  // regex_match must cover the whole line and the dot does not match a carriage return, so a stray
  // one fails here.
  const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (INFO |WARN |ERROR) .*)");
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, stamp)) << line;
  EXPECT_TRUE(lines[0].ends_with(" INFO  WinShell 3D Init")) << lines[0];
  // The message's own line end is dropped: no line without a stamp follows.
  EXPECT_TRUE(lines[1].ends_with(" ERROR Connect Fail to Character - 127.0.0.1[15110]"))
      << lines[1];
}

TEST_F(ProcessLogTest, OpeningEmptiesTheLogOfTheRunBefore) {
  {
    std::ofstream old("client.log");
    old << "a line of the last run\n";
  }
  ProcessLog log;
  ASSERT_TRUE(log.Open("client.log"));
  log.Write(ProcessLog::Level::kInfo, "client started");
  log.Close();
  const std::vector<std::string> lines = Lines("client.log");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].ends_with("client started"));
}

// A link planted at the log's name is not followed: the log does not open, and what the link
// points to is neither created nor emptied.
TEST_F(ProcessLogTest, ALinkAtTheLogsNameIsNotFollowed) {
  for (const bool target_exists : {false, true}) {
    std::filesystem::remove("victim");
    if (target_exists) std::ofstream("victim") << "keep";
    std::filesystem::create_symlink("victim", "client.log");
    ProcessLog log;
    EXPECT_FALSE(log.Open("client.log")) << target_exists;
    // A write after the failed Open must leave the target alone too; the checks below come after
    // it for that reason.
    log.Write(ProcessLog::Level::kInfo, "client started");
    EXPECT_EQ(std::filesystem::exists("victim"), target_exists);
    if (target_exists) {
      EXPECT_EQ(Lines("victim"), std::vector<std::string>{"keep"});
    }
    // remove deletes the link itself, not its target, and frees the name for the second round.
    std::filesystem::remove("client.log");
  }
  std::filesystem::remove("victim");
}

TEST_F(ProcessLogTest, LevelFollowsTheTextOfALineWithoutOne) {
  struct Case {
    const char* text;
    ProcessLog::Level level;
  };
  const Case cases[] = {
      {"Connect Fail to Character - 1.2.3.4[5]", ProcessLog::Level::kError},
      {"message box [ERROR] LinkFail - ./zKorea/Chart/tb_string.tbl", ProcessLog::Level::kError},
      {"Err_OUTOFMEMORY [x.dds]", ProcessLog::Level::kError},
      {" >> Msg CheckSum Error - 1 != 2 (   3)", ProcessLog::Level::kError},
      {"web page refused: not an http(s) address", ProcessLog::Level::kWarning},
      {"WinShell 3D Init", ProcessLog::Level::kInfo},
      {"[END]", ProcessLog::Level::kInfo},
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessLog::LevelOfLine(c.text), c.level) << c.text;
}

TEST_F(ProcessLogTest, TheClientLogsLinesHereAlsoBeforeTheLoginEnablesVaelLog) {
  ASSERT_TRUE(g_ProcessLog.Open("client.log"));
  InstallPlatformLogSink();
  g_ClientLog.Disable();
  // A disabled client log returns false and still hands the line to the process log; the three
  // lines counted below include this one.
  EXPECT_FALSE(g_ClientLog.WriteLine("Data Init Start"));
  PlatformLog("window: SDL video failed: no display");
  g_ClientLog.Reset();
  EXPECT_TRUE(g_ClientLog.WriteLineW(u"%s", u"Go to Character Select"));
  g_ProcessLog.Close();
  const std::vector<std::string> lines = Lines("client.log");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].ends_with(" INFO  Data Init Start")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(" ERROR window: SDL video failed: no display")) << lines[1];
  EXPECT_TRUE(lines[2].ends_with(" INFO  Go to Character Select")) << lines[2];
  // Vael.log keeps its own life: only what came after the login request.
  std::ifstream vael("Vael.log", std::ios::binary);
  std::stringstream text;
  text << vael.rdbuf();
  EXPECT_EQ(text.str().find("Data Init Start"), std::string::npos);
  EXPECT_NE(text.str().find("] Go to Character Select\r\n"), std::string::npos);
}

TEST_F(ProcessLogTest, AnotherClientLogObjectIsNotMirrored) {
  ASSERT_TRUE(g_ProcessLog.Open("client.log"));
  // Mirroring belongs to the g_ClientLog object, not to its class.
  ClientLog own("own.log");
  own.Reset();
  EXPECT_TRUE(own.WriteLine("only in own.log"));
  g_ProcessLog.Close();
  EXPECT_TRUE(Lines("client.log").empty());
}

TEST_F(ProcessLogTest, ErrorLinesAlsoGoToStandardError) {
  ProcessLog log;
  // No file is open here, so the copy to standard error does not depend on Open. The exact
  // comparison below also shows that the INFO line stays out and that the copy carries a prefix
  // but no time stamp.
  log.SetErrorsToStandardError(true);
  testing::internal::CaptureStderr();
  log.Write(ProcessLog::Level::kInfo, "WinShell 3D Init");
  log.WriteLine("Connect Fail to Character - 1.2.3.4[5]");
  // The platform layer prints a box's text itself.
  log.WriteLine("message box [ERROR] LinkFail - x.tbl");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "vaelmoor: Connect Fail to Character - 1.2.3.4[5]\n");
}

}  // namespace
}  // namespace vaelmoor
