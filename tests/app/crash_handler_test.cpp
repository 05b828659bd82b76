/*
 * Follows a crash from the decision to write a dump, through its name and contents, to the
 * question at the next chance and the deletion of the file. The tests work on relative paths,
 * where a leftover dump or a log without its end mark counts as evidence. Account level, service
 * area, account id and random seed are globals that steer the result, so they are set before the
 * call. Cases that end the process run in a child through EXPECT_EXIT, so globals changed there do
 * not reach the parent, while files written there do.
 */
#include "app/crash_handler.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <regex>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& path, std::string_view text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> DumpNames() {
  std::vector<std::string> names;
  // Looks only at the current folder, not below it. The order of the names is unspecified, so the
  // callers check for none or exactly one.
  for (const auto& e : fs::directory_iterator("."))
    if (e.path().extension() == ".dmp") names.push_back(e.path().filename().string());
  return names;
}

// The first seed whose first rand() has the wanted remainder class.
uint32_t SeedWhoseFirstRand(bool divisible_by_ten) {
  // The search uses up the first number of the seed it returns, so a caller must seed again with
  // that value before the code under test draws.
  for (uint32_t seed = 1;; ++seed) {
    CrtSrand(seed);
    if ((CrtRand() % 10 == 0) == divisible_by_ten) return seed;
  }
}

TEST(CrashDumpNameTest, FollowsTheNamePattern) {
  LocalTime t;
  t.month = 3;
  t.day = 5;
  t.hour = 14;
  t.minute = 7;
  // Month, day, hour and minute take two digits each: 3, 5, 14 and 7 give 03051407.
  EXPECT_EQ(CrashDumpName(0, 4198400, "123", t, u"abc"), "KR_4198400_123_03051407_abc.dmp");
  // A negative address keeps its sign, and the line end of the version line is dropped.
  EXPECT_EQ(CrashDumpName(5, -2, "9\r\n", t, u"x"), "VN_-2_9_03051407_x.dmp");
  // An account id from the server never adds folders or odd characters.
  EXPECT_EQ(CrashDumpName(2, 1, "1", t, u"../a b/c\\d.e_f-g"), "CN_1_1_03051407_abcde_f-g.dmp");
  // An account id of 200 characters is cut to 127, which bounds the length of the file name.
  EXPECT_EQ(CrashDumpName(1, 1, "1", t, std::u16string(200, u'k')).size(),
            std::string("ZXQ_1_1_03051407_.dmp").size() + 127);
}

class CrashEvidenceTest : public test::ScratchDirTest {};

TEST_F(CrashEvidenceTest, LogEndAndDumpFiles) {
  EXPECT_FALSE(HasCrashEvidence());  // empty folder
  // The flag says whether the end mark is lacking. The mark with its line end is seven bytes;
  // without the line end the last seven begin two bytes too early, at "] ", so the second log
  // fails. A log that is nothing but the mark passes, an empty one does not.
  const std::pair<std::string, bool> logs[] = {
      {"[10:00:00] x\r\n[10:00:01] [END]\r\n", false},
      {"[10:00:00] x\r\n[10:00:01] [END]", true},  // the seven bytes must start at the mark
      {"[10:00:00] x\r\n[10:00:01] work\r\n", true},
      {"[END]", false},
      {"", true},
  };
  for (const auto& [text, lacks] : logs) {
    WriteText("Vael.log", text);
    EXPECT_EQ(LogLacksEndMark(), lacks) << text;
    EXPECT_EQ(HasCrashEvidence(), lacks) << text;
  }
  // With a proper log end, the dump file alone must count as evidence.
  WriteText("Vael.log", "[END]\r\n");
  WriteText("old.dmp", "x");
  EXPECT_TRUE(DumpFileExists());
  EXPECT_TRUE(HasCrashEvidence());
}

TEST_F(CrashEvidenceTest, PreviousDumpIsAskedAboutAndDeleted) {
  WriteText("KR_1_1_01010000_a.dmp", "dump");
  for (const int answer : {IDNO, IDYES}) {
    // Written anew in each pass, because either answer deletes it.
    WriteText("KR_1_1_01010000_a.dmp", "dump");
    RecordedMessageBoxes boxes(answer);
    {
      test::StringTableFixture strings({}, {{1010500, "send?"}, {1010501, "thanks"}});
      EXPECT_TRUE(AskAboutPreviousCrash());
    }
    EXPECT_FALSE(DumpFileExists());
    // Yes adds the thanks after the question, No shows the question only.
    ASSERT_EQ(boxes.boxes().size(), answer == IDYES ? 2u : 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"send?");
    EXPECT_EQ(boxes.boxes()[0].flags & MB_TYPEMASK, MB_YESNO);
  }
  // The dump is gone by now, so nothing is asked and the result is false.
  EXPECT_FALSE(AskAboutPreviousCrash());
}

TEST_F(CrashEvidenceTest, FilterClosesLinksAndDumpsOnlyWhenDue) {
  // A reference to the global, so assigning to level changes what CrashFilter reads.
  std::atomic<int32_t>& level = AccountLevel;
  level = 0;
  RecordedMessageBoxes boxes(IDNO);
  WriteText("DATA/common.dat", "123\r\n");

  // At level 0 a dump is due only when the first rand() is divisible by ten. This seed gives
  // another remainder, so the filter returns 0 and shows no box.
  CrtSrand(SeedWhoseFirstRand(false));
  EXPECT_EQ(CrashFilter(4198400), 0);
  EXPECT_TRUE(boxes.boxes().empty());

  // Game masters always get a dump; it is gone again after the question.
  level = 3;
  // The same losing seed as before, so the dump comes from the account level alone.
  CrtSrand(SeedWhoseFirstRand(false));
  EXPECT_EQ(CrashFilter(4198400), 1);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(DumpNames().empty());

  level = 0;
  CrtSrand(SeedWhoseFirstRand(true));
  EXPECT_EQ(CrashFilter(4198400), 1);
  AccountLevel = 0;
}

// A dump file that cannot be made (a folder holds its name): the question is still asked; No
// hands the crash back, Yes shows the thanks, then the reason, and ends the client with 0.
TEST_F(CrashEvidenceTest, ADumpThatCannotBeMadeIsStillAskedAboutAndYesEndsTheClient) {
  WriteText("DATA/common.dat", "123\r\n");
  test::StringTableFixture strings({}, {{1010500, "send?"}, {1010501, "thanks"}});
  // The name carries the current minute, so the folder is made right before each call of the
  // filter, with the same arguments the filter will use.
  const auto block_dump_name = [] {
    fs::create_directory(
        CrashDumpName(ServiceArea, 4198400, "123", GetLocalTime(), LoginAccountId));
  };
  ServiceArea = 0;
  // With an empty account id the name ends in "_.dmp", as the pattern below expects.
  LoginAccountId.clear();
  AccountLevel = 3;
  {
    RecordedMessageBoxes boxes(IDNO);
    block_dump_name();
    EXPECT_EQ(CrashFilter(4198400), 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"send?");
  }
  // The boxes are printed to stderr because EXPECT_EXIT matches that output of the child. If the
  // filter came back, the extra "[returned]" and exit code 3 would both fail the check. Error 21
  // is EISDIR, from the folder that holds the name.
  EXPECT_EXIT(
      {
        SetMessageBoxHook([](const MessageBoxRecord& box) {
          std::fprintf(stderr, "[box] %s\n", Utf16ToUtf8(box.text).c_str());
          return (box.flags & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
        });
        block_dump_name();
        CrashFilter(4198400);
        std::fprintf(stderr, "[returned]\n");
        std::exit(3);
      },
      ::testing::ExitedWithCode(0),
      "\\[box\\] send\\?\n\\[box\\] thanks\n\\[box\\] Failed to create dump file "
      "'KR_4198400_123_[0-9]{8}_\\.dmp' \\(error 21\\)\n$");
  AccountLevel = 0;
}

TEST_F(CrashEvidenceTest, WrittenDumpHoldsTheRecordAndABacktrace) {
  WriteText("DATA/common.dat", "123\r\n");
  ServiceArea = 3;
  LoginAccountId = u"abc";
  const std::string name = WriteCrashDump(77);
  // An empty name would mean that no dump was written.
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(TH_77_123_\d{8}_abc\.dmp)"))) << name;
  std::ifstream in(name);
  const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(body.find("address 77"), std::string::npos);
  EXPECT_GT(std::count(body.begin(), body.end(), '\n'), 3);  // frames follow the record
  ServiceArea = 0;  // the other tests find their files in the default area's folders
  LoginAccountId.clear();
}

// A real fatal signal: the handler writes the dump with the name's parts and the process ends.
TEST_F(CrashEvidenceTest, FatalSignalWritesANamedDump) {
  ASSERT_TRUE(MiniDumper::Installed());
  WriteText("DATA/common.dat", "123\r\n");
  // The child sets UTC and a fixed crash time, so the stamp is 03051407 on any machine. Refresh
  // comes after the globals, since the name must show their new values.
  EXPECT_EXIT(
      {
        setenv("TZ", "UTC", 1);
        tzset();
        ServiceArea = 0;
        LoginAccountId = u"a/b.c";
        AccountLevel = 2;
        MiniDumper::Refresh();
        MiniDumper::SetFixedCrashTime(1709647620);  // 2024-03-05 14:07 UTC
        raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  const auto names = DumpNames();
  ASSERT_EQ(names.size(), 1u);
  // Only the form of the address is checked, as raise() gives no predictable one. The account id
  // "a/b.c" is reduced to "abc" here too.
  EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(KR_-?\d+_123_03051407_abc\.dmp)")))
      << names[0];
  std::ifstream in(names[0]);
  const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(body.find("signal 11"), std::string::npos);
}

TEST_F(CrashEvidenceTest, FatalSignalOfAPlayerWritesNothingNineTimesInTen) {
  // Searched in the parent and applied in the child, where level and seed are set before Refresh.
  // The process still dies of the signal, but leaves no file.
  const uint32_t seed = SeedWhoseFirstRand(false);
  EXPECT_EXIT(
      {
        AccountLevel = 0;
        CrtSrand(seed);
        MiniDumper::Refresh();
        raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  EXPECT_TRUE(DumpNames().empty());
}

}  // namespace
}  // namespace vaelmoor
