#include "core/launch_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "core/chapter_machine.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

class LaunchFormsTest : public ::testing::Test {
 protected:
  LaunchFormsTest() { Reset(); }
  ~LaunchFormsTest() override {
    Reset();
    SetLaunchSettings(LaunchSettings{});
  }
  static void Reset() {
    ResetLaunchGlobals();
    ChapterIndex = -1;
    ChapterPhase = -1;
  }

  // What start-up does with a line: area, split, parse.
  int Launch(const std::string& line) {
    const std::vector<std::string> words = ScanWords(line, 1, 128);
    area_accepted_ = SelectServiceArea(words.empty() ? "" : words[0]);
    StoreLaunchLine(line);
    SplitLaunchWords();
    return ParseLaunchParameters(LaunchLine);
  }

  RecordedMessageBoxes boxes_;
  bool area_accepted_ = false;
};

struct FormCase {
  const char* line;
  int area;
  int version;
  int chapter;
  uint8_t login_first;
  int test_mode;
  const char* address;
  const char* port;
  const char* kind;
  const char16_t* account;
  const char16_t* password;
  const char* partner;
};

TEST_F(LaunchFormsTest, EveryFormSetsTheGlobalsOfItsRow) {
  const FormCase cases[] = {
      {"KOREA 10.0.0.1 5000 v1 TEST", 0, 202606100, 1, 1, 1, "10.0.0.1", "5000", "v1", u"", u"",
       ""},
      {"ORBRIN 10.0.0.1 5000 v1 TEST", 0, 202606100, 1, 1, 1, "10.0.0.1", "5000", "v1", u"", u"",
       ""},
      {"CHINA 10.0.0.1 5000 v1 TEST", 2, 202606181, 1, 1, 0, "10.0.0.1", "5000", "v1", u"", u"",
       ""},
      {"THAILAND a 1 v1 TEST", 3, 202107073, 1, 1, 1, "a", "1", "v1", u"", u"", ""},
      {"TAIWAN a 1 v1", 4, 202606041, 1, 1, 0, "a", "1", "v1", u"", u"", ""},
      // The parse puts an area line back on the login chapter whatever the login kind.
      {"KOREA a 1 FBLOGIN", 0, 202606100, 1, 1, 0, "a", "1", "FBLOGIN", u"", u"", ""},
      {"ZXQ a 1 v1 TEST", 1, 202606173, 1, 1, 1, "a", "1", "v1", u"", u"", ""},
      {"ZXQ 127.0.0.3 1 v1", 1, 202606173, 1, 1, 1, "127.0.0.3", "1", "v1", u"", u"", ""},
      {"Steam_Login a 1 v1 TEST", 1, 202606173, 0, 0, 0, "a", "1", "v1", u"", u"", ""},
      {"VIETNAM a 1 v1 acct x pass", 5, 202606119, 0, 0, 0, "a", "1", "v1", u"acct", u"pass", ""},
      {"VIETNAM a 1 v1 TEST x pass", 5, 202606119, 0, 0, 0, "a", "1", "v1", u"TEST", u"pass", ""},
      {"INET w2 acct w4 pass w6 w7 w8 w9 w10 1009", 0, 202606100, 0, 0, 0, "", "", "", u"acct",
       u"pass", "1009"},
      {"INETOFF w2 acct w4 pass w6 w7 w8 w9 w10 1.2.3.4 6000", 0, 202606100, 0, 0, 0, "4.3.2.1",
       "6000", "", u"acct", u"pass", "INETOFF"},
      {"CPNET w2 acct w4 pass w6 w7 w8 w9 w10 1009 w12 w13 1.2.3.4 7000", 0, 202606100, 0, 0, 0, "",
       "", "", u"acct", u"pass", "1009"},
      {"CPNET w2 acct w4 pass w6 w7 w8 w9 w10 1012 w12 w13 1.2.3.4 7000", 0, 202606100, 0, 0, 0,
       "4.3.2.1", "7000", "", u"acct", u"pass", "1012"},
      {"CPNET w2 acct w4 pass w6 w7 w8 w9 w10 1021 w12 w13 9.8.7.6 7001", 0, 202606100, 0, 0, 0,
       "6.7.8.9", "7001", "", u"acct", u"pass", "1021"},
  };
  for (const FormCase& c : cases) {
    Reset();
    EXPECT_EQ(Launch(c.line), 0) << c.line;
    EXPECT_TRUE(area_accepted_) << c.line;
    EXPECT_EQ(ServiceArea, c.area) << c.line;
    EXPECT_EQ(ClientVersionNumber, c.version) << c.line;
    EXPECT_EQ(ChapterIndex.load(), c.chapter) << c.line;
    EXPECT_EQ(ChapterPhase.load(), 0) << c.line;
    EXPECT_EQ(LoginScreenFirst, c.login_first) << c.line;
    EXPECT_EQ(TestServerMode, c.test_mode) << c.line;
    EXPECT_EQ(LoginServerAddress, c.address) << c.line;
    EXPECT_EQ(LoginServerPort, c.port) << c.line;
    EXPECT_EQ(LoginKind, c.kind) << c.line;
    EXPECT_EQ(LoginAccountId, c.account) << c.line;
    EXPECT_EQ(LoginPassword, c.password) << c.line;
    EXPECT_EQ(PartnerCode, c.partner) << c.line;
  }
  EXPECT_EQ(boxes_.size(), 0u);
}

TEST_F(LaunchFormsTest, UnknownFormWordsAreRefusedWithTheVersionError) {
  for (const char* word : {"korea", "KOREA2", "ZXQ_GGX", ""}) {
    boxes_.clear();
    Reset();
    EXPECT_FALSE(SelectServiceArea(word)) << word;
    EXPECT_EQ(ServiceArea, 0);
    EXPECT_EQ(ClientVersionNumber, -1);
    ASSERT_EQ(boxes_.size(), 1u) << word;
    EXPECT_EQ(boxes_.boxes()[0].text, u"Game Service Version Error");
    EXPECT_EQ(boxes_.boxes()[0].caption, u"Error");
  }
}

TEST_F(LaunchFormsTest, DosIsAnAreaButNoLaunchForm) {
  EXPECT_EQ(Launch("DOS a b c"), -1);
  EXPECT_TRUE(area_accepted_);
  EXPECT_EQ(ServiceArea, 0);
  EXPECT_EQ(ClientVersionNumber, 202606100);
}

TEST_F(LaunchFormsTest, SplitLeavesEverythingAloneForAnEmptyLine) {
  LoginServerAddress = "kept";
  StoreLaunchLine("");
  SplitLaunchWords();
  EXPECT_EQ(LoginServerAddress, "kept");
  EXPECT_EQ(ChapterIndex.load(), -1);
  EXPECT_EQ(ParseLaunchParameters(""), -1);
}

TEST_F(LaunchFormsTest, SplitSendsFacebookAndPartnerLoginsToTheIntro) {
  for (const char* line : {"KOREA a 1 FBLOGIN", "TAIWAN a 1 GGLOGIN TEST", "INET", "DOS"}) {
    Reset();
    StoreLaunchLine(line);
    SplitLaunchWords();
    EXPECT_EQ(ChapterIndex.load(), 0) << line;
    EXPECT_EQ(TestServerMode, 0) << line;
    EXPECT_EQ(LoginScreenFirst, 0) << line;
  }
}

TEST_F(LaunchFormsTest, InetoffKeepsAnAddressItAlreadyHasOnAReparse) {
  const std::string line = "INETOFF w2 acct w4 pass w6 w7 w8 w9 w10 1.2.3.4 6000";
  ASSERT_EQ(Launch(line), 0);
  ASSERT_EQ(LoginServerAddress, "4.3.2.1");
  LoginServerAddress = "5.5.5.5";
  LoginServerPort = "5555";
  EXPECT_EQ(ParseLaunchParameters(LaunchLine), 0);
  EXPECT_EQ(LoginServerAddress, "5.5.5.5");
  EXPECT_EQ(LoginServerPort, "5555");
}

TEST_F(LaunchFormsTest, CpnetAddressRuleUsesTheOppositePortTest) {
  const std::string line = "CPNET w2 acct w4 pass w6 w7 w8 w9 w10 1012 w12 w13 1.2.3.4 7000";
  // An address without a port is kept ...
  LoginServerAddress = "5.5.5.5";
  EXPECT_EQ(ParseLaunchParameters(line), 0);
  EXPECT_EQ(LoginServerAddress, "5.5.5.5");
  EXPECT_EQ(LoginServerPort, "");
  // ... while an address with a port is replaced.
  LoginServerPort = "5555";
  EXPECT_EQ(ParseLaunchParameters(line), 0);
  EXPECT_EQ(LoginServerAddress, "4.3.2.1");
  EXPECT_EQ(LoginServerPort, "7000");
}

TEST_F(LaunchFormsTest, PasswordOverrideRebuildsTheLauncherLine) {
  LaunchPasswordOverride = "fresh";
  StoreLaunchLine("INETOFF w2 acct w4 stale w6 w7 w8 w9 w10 1.2.3.4 6000");
  EXPECT_EQ(ParseLaunchParameters(LaunchLine), 0);
  EXPECT_EQ(LaunchLine, "INETOFF w2 acct w4 fresh w6 w7 w8 w9 w10 1.2.3.4 6000   ");
  EXPECT_EQ(LoginPassword, u"fresh");

  // INET keeps its line but takes the override as the password.
  StoreLaunchLine("INET w2 acct w4 stale");
  EXPECT_EQ(ParseLaunchParameters(LaunchLine), 0);
  EXPECT_EQ(LaunchLine, "INET w2 acct w4 stale");
  EXPECT_EQ(LoginPassword, u"fresh");
}

TEST_F(LaunchFormsTest, PartnerLineIsRewrittenToItsEndpoint) {
  LaunchSettings settings;
  settings.partner_primary_address = "10.1.1.1";
  settings.partner_secondary_address = "10.2.2.2";
  SetLaunchSettings(settings);

  const std::string primary = RewritePartnerLaunch("ZXQ_GG 10.1.1.1 w3 pass acct e6 e7");
  EXPECT_EQ(primary, "ZXQ 10.1.1.1 15001 GGLOGIN");
  EXPECT_EQ(PartnerLaunch, 1);
  EXPECT_EQ(LaunchLine, "ZXQ_GG 10.1.1.1 w3 pass acct e6 e7");
  EXPECT_EQ(LoginPassword, u"pass");
  EXPECT_EQ(LoginAccountId, u"acct");
  EXPECT_EQ(PartnerLaunchExtras[0], u"e6");
  EXPECT_EQ(PartnerLaunchExtras[1], u"e7");

  EXPECT_EQ(RewritePartnerLaunch("ZXQ_GG other w3 pass acct"), "ZXQ 10.2.2.2 15003 GGLOGIN");
  EXPECT_EQ(RewritePartnerLaunch("KOREA a b c"), "KOREA a b c");

  // The rewritten line starts at the intro and keeps the partner's account.
  Reset();
  const std::string rewritten = RewritePartnerLaunch("ZXQ_GG 10.1.1.1 w3 pass acct");
  EXPECT_EQ(Launch(rewritten), 0);
  EXPECT_EQ(ServiceArea, 1);
  EXPECT_EQ(ChapterIndex.load(), 0);
  EXPECT_EQ(LoginScreenFirst, 0);
  EXPECT_EQ(LoginKind, "GGLOGIN");
  EXPECT_EQ(LoginServerAddress, "10.1.1.1");
  EXPECT_EQ(LoginServerPort, "15001");
  EXPECT_EQ(LoginAccountId, u"acct");
}

TEST_F(LaunchFormsTest, OverlongWordsAreCutAtTheirBuffers) {
  const std::string long_account(40, 'a');
  const std::string long_password(127, 'p');
  const std::string long_code(30, '7');
  const std::string line =
      "INET w2 " + long_account + " w4 " + long_password + " w6 w7 w8 w9 w10 " + long_code;
  ASSERT_EQ(Launch(line), 0);
  EXPECT_EQ(LoginAccountId, std::u16string(19, u'a'));
  EXPECT_EQ(LoginPassword, std::u16string(127, u'p'));
  EXPECT_EQ(PartnerCode, std::string(9, '7'));

  // A launch word keeps 127 bytes; a line keeps 1023.
  Reset();
  const std::string huge_word(400, 'h');
  ASSERT_EQ(Launch("KOREA " + huge_word + " 1 v"), 0);
  EXPECT_EQ(LoginServerAddress, std::string(127, 'h'));
  StoreLaunchLine(std::string(5000, 'x'));
  EXPECT_EQ(LaunchLine.size(), 1023u);

  // A partner line's words may be longer, but its password still fits 255 units.
  Reset();
  RewritePartnerLaunch("ZXQ_GG x w3 " + std::string(400, 'q') + " " + long_account);
  EXPECT_EQ(LoginPassword, std::u16string(255, u'q'));
  EXPECT_EQ(LoginAccountId, std::u16string(19, u'a'));
}

}  // namespace
}  // namespace vaelmoor
