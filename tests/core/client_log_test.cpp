/*
 * Writes through the client log into a scratch directory and compares the file's exact bytes. A
 * log stays silent until Reset empties the file and enables it; each later line is appended with a
 * time stamp and CR LF. The fixture fixes the clock so that stamps are predictable, and puts back
 * the process-wide clock, platform sink and code page afterwards.
 */
#include "core/client_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/log_sink.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

std::string ReadBytes(const char* path) {
  // Binary mode keeps CR and LF as they are on disk. A file that cannot be opened reads as an
  // empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ClientLogTest : public test::ScratchDirTest {
 protected:
  ClientLogTest() {
    LocalTime start;
    start.year = 2024;
    start.month = 3;
    start.day = 7;
    start.hour = 9;
    start.minute = 5;
    start.second = 3;
    SetTestClock(1000, start, 1709802303);
  }
  ~ClientLogTest() override {
    ClearTestClock();
    SetPlatformLogSink(nullptr);
    SetServiceCodePage(949);
  }
};

TEST_F(ClientLogTest, WritesNothingUntilReset) {
  std::ofstream("Vael.log", std::ios::binary) << "previous run\r\n";
  ClientLog log;
  EXPECT_FALSE(log.enabled());
  EXPECT_FALSE(log.WriteLine("early %d", 1));
  EXPECT_FALSE(log.WriteLineW(u"early"));
  EXPECT_EQ(ReadBytes("Vael.log"), "previous run\r\n");
}

TEST_F(ClientLogTest, ResetEmptiesTheFileAndEachResetStartsAgain) {
  std::ofstream("Vael.log", std::ios::binary) << "previous run\r\n";
  ClientLog log;
  EXPECT_TRUE(log.Reset());
  EXPECT_TRUE(log.enabled());
  EXPECT_EQ(ReadBytes("Vael.log"), "");
  EXPECT_TRUE(log.WriteLine("first login"));
  EXPECT_TRUE(log.Reset());
  EXPECT_TRUE(log.WriteLine("second login"));
  EXPECT_EQ(ReadBytes("Vael.log"), "[09:05:03] second login\r\n");
}

// A link planted at the log's name is not followed, at the login's reset nor at a line's
// append: what it points to is neither created nor written.
TEST_F(ClientLogTest, ALinkAtTheLogsNameIsNotFollowed) {
  // Both kinds of link are tried: a dangling one, where following it would create the target, and
  // one to an existing file, where following it would change the contents.
  for (const bool target_exists : {false, true}) {
    std::filesystem::remove("victim");
    if (target_exists) std::ofstream("victim", std::ios::binary) << "keep";
    std::filesystem::create_symlink("victim", "Vael.log");
    ClientLog log;
    EXPECT_FALSE(log.Reset()) << target_exists;
    log.WriteLine("a login");
    EXPECT_EQ(std::filesystem::exists("victim"), target_exists);
    if (target_exists) {
      EXPECT_EQ(ReadBytes("victim"), "keep");
    }
    std::filesystem::remove("Vael.log");
    // A link planted after the reset is not followed by the next line either.
    ASSERT_TRUE(log.Reset());
    std::filesystem::remove("Vael.log");
    std::filesystem::create_symlink("victim", "Vael.log");
    EXPECT_FALSE(log.WriteLine("a line"));
    EXPECT_EQ(std::filesystem::exists("victim"), target_exists);
    if (target_exists) {
      EXPECT_EQ(ReadBytes("victim"), "keep");
    }
    std::filesystem::remove("Vael.log");
  }
  std::filesystem::remove("victim");
}

TEST_F(ClientLogTest, LinesAreStampedWithPaddedLocalTimeAndEndInCrLf) {
  ClientLog log;
  log.Reset();
  EXPECT_TRUE(log.WriteLine("narrow %d", 5));
  // Advances by 3661 seconds, one hour, one minute and one second, so every field of the stamp
  // changes.
  AdvanceTestClock(3600 * 1000 + 61 * 1000);  // 10:06:04
  EXPECT_TRUE(log.WriteLineW(u"wide %s", u"text"));
  EXPECT_EQ(ReadBytes("Vael.log"), "[09:05:03] narrow 5\r\n[10:06:04] wide text\r\n");
}

TEST_F(ClientLogTest, CleanExitEndsWithTheEndMarker) {
  ClientLog log;
  log.Reset();
  log.WriteLineW(u"End at MENU");
  log.WriteLineW(u"[END]");
  const std::string bytes = ReadBytes("Vael.log");
  ASSERT_GE(bytes.size(), 7u);
  EXPECT_EQ(bytes.substr(bytes.size() - 7), "[END]\r\n");
}

TEST_F(ClientLogTest, TextsFromOutsideAreWrittenUnchanged) {
  ClientLog log;
  log.Reset();
  // The percent signs arrive as an argument, so they must come out as text and not be read as a
  // second format. The date line below writes month and day without padding, unlike the stamp.
  log.WriteLine("%s", "100% %s %n %d");
  log.WriteAccountDateLine(LocalTime{2024, 3, 7}, u"acc%s%d");
  EXPECT_EQ(ReadBytes("Vael.log"), "[09:05:03] 100% %s %n %d\r\n[09:05:03] 2024/3/7 acc%s%d\r\n");
}

TEST_F(ClientLogTest, WideTextIsWrittenInTheClientCodePage) {
  SetServiceCodePage(949);
  ClientLog log;
  log.Reset();
  log.WriteLineW(u"%s", u"\uD55C");  // one Hangul syllable, two bytes in code page 949
  EXPECT_EQ(ReadBytes("Vael.log"), "[09:05:03] \xC7\xD1\r\n");
}

TEST_F(ClientLogTest, OverlongMessagesAreCutAndTheLineStillEnds) {
  SetServiceCodePage(949);
  ClientLog log;
  log.Reset();
  log.WriteLine("%s", std::string(2000, 'x'));
  // Two-byte characters: the cut must not leave half of one.
  std::u16string hangul(300, u'\uD55C');
  // 300 syllables need 600 bytes in code page 949, well past the limit, so this line must be cut
  // too.
  log.WriteLineW(u"a%s", hangul);
  const std::string bytes = ReadBytes("Vael.log");
  const size_t first_end = bytes.find("\r\n");
  ASSERT_NE(first_end, std::string::npos);
  const std::string first = bytes.substr(0, first_end + 2);
  const std::string second = bytes.substr(first_end + 2);
  // The stamp with its space takes 11 bytes, the text 243 and the LF one, which makes 255; the CR
  // brings the file's line to 256.
  EXPECT_EQ(first.size(), 255u + 1u);  // 255 bytes of line with its LF, the CR added on disk
  EXPECT_EQ(first, "[09:05:03] " + std::string(243, 'x') + "\r\n");
  ASSERT_GE(second.size(), 13u);
  EXPECT_EQ(second.substr(second.size() - 2), "\r\n");
  // An odd remainder would mean that a lead byte was written without its trail byte.
  const size_t body = second.size() - 2 - 11 - 1;  // after the stamp and the 'a'
  EXPECT_EQ(body % 2, 0u) << "half a character was written";
  EXPECT_LE(second.size(), 256u);
}

TEST_F(ClientLogTest, PlatformLinesReachTheClientLog) {
  // The platform sink is installed without naming a log, so this test uses the global one.
  // Disabling it must also stop lines that arrive through the sink.
  g_ClientLog.Reset();
  InstallPlatformLogSink();
  PlatformLog("from the platform 50%");
  g_ClientLog.Disable();
  PlatformLog("after disabling");
  EXPECT_EQ(ReadBytes("Vael.log"), "[09:05:03] from the platform 50%\r\n");
}

}  // namespace
}  // namespace vaelmoor
