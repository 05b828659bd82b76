#include "app/login_chapter.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/frame_loop.h"
#include "core/app_globals.h"
#include "core/client_log.h"
#include "core/command_line.h"
#include "core/hashes.h"
#include "core/launch_forms.h"
#include "gamedata/item_gates.h"
#include "gui/system_message_ids.h"
#include "net/channel_server.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "platform/crt_random.h"
#include "support/gate_notice_port_fake.h"
#include "support/loopback_server.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

class LoginChapterTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetLaunchGlobals();
    ResetLoginState();
    g_MyLogin.ResetForTests();
    GetChannelServer().Disconnect();
    ClientVersionNumber = 0x01020304;
    LoginServerAddress = "127.0.0.1";
    LoginServerPort = server_.port_text();
    screen_ = new PlainLoginScreen();
    g_MyLogin.SetView(std::unique_ptr<LoginScreenView>(screen_));
    g_MyLogin.Create();
  }
  void TearDown() override { GetChannelServer().Disconnect(); }

  test::GateNoticePortFake notice_port_;
  std::vector<test::GateNoticePortFake::Box>& notices_ = notice_port_.boxes;
  // The texts the login's notices read, as "T<id>".
  test::StringTableFixture strings_{{1150045}};
  test::LoopbackServer server_;
  PlainLoginScreen* screen_ = nullptr;
};

TEST_F(LoginChapterTest, RequestForAbcIsTheExactFrame) {
  ASSERT_TRUE(server_.ok());
  screen_->account = u"abc";
  screen_->password = u"secret";
  CrtSrand(5);
  g_FrameSkip.accumulator = 0.3f;
  g_FrameSkip.period = 1.0f;
  SecondPeriod = 1.0f;
  g_MyLogin.OnKey(nullptr, 0x0100, 13, 0);
  ASSERT_TRUE(server_.WaitReceived(80));
  // The request resets the update pacer to 1 / 40 s (no options: FRAME 0) with an empty
  // accumulator, and the second pacer to 0.025 s.
  EXPECT_EQ(g_FrameSkip.accumulator, 0.0f);
  EXPECT_FLOAT_EQ(g_FrameSkip.period, 1.0f / 40.0f);
  EXPECT_FLOAT_EQ(SecondPeriod, 0.025f);
  const std::vector<uint8_t> frame = server_.received();
  ASSERT_EQ(frame.size(), 80u);
  const uint8_t head[] = {0xAA, 0x55, 0x4A, 0x00, 0x30, 0x03, 0x00, 0x41, 0x42, 0x43, 0x20, 0x00};
  EXPECT_TRUE(std::equal(std::begin(head), std::end(head), frame.begin()));
  EXPECT_EQ(frame[78], 0x55);
  EXPECT_EQ(frame[79], 0xAA);

  // Payload offsets: digest 12..43, key 44, partner field 46, mask 48, version 55.
  auto u16 = [&](size_t at) { return uint16_t(frame[at] | frame[at + 1] << 8); };
  auto u32 = [&](size_t at) { return uint32_t(u16(at) | uint32_t(u16(at + 2)) << 16); };
  const std::string digest(frame.begin() + 12, frame.begin() + 44);
  EXPECT_EQ(u16(44), static_cast<uint16_t>(LoginKey));
  EXPECT_GE(LoginKey, 1000);
  EXPECT_LE(LoginKey, 9999);
  EXPECT_EQ(u16(46), 0);
  EXPECT_EQ(u32(48), SavedLoginMask.load());
  EXPECT_EQ(u32(55), 0x01020304u);
  for (size_t i = 59; i < 78; ++i) EXPECT_EQ(frame[i], 0) << i;  // zeros and empty texts

  // The digest is the check digest of the scrambled password under the key.
  CrtSrand(5);
  CrtRand();  // the key's draw
  CMD5 md5;
  std::string expected;
  uint32_t mask = 0;
  BuildLoginCheckDigest(md5, LoginKey,
                        EncodeLaunchText("secret", static_cast<uint32_t>(int32_t{LoginKey})),
                        expected, mask);
  EXPECT_EQ(digest, expected);
  EXPECT_EQ(SavedLoginDigest, expected);
  EXPECT_EQ(mask, SavedLoginMask.load());
  EXPECT_EQ(SavedLoginKey, static_cast<uint16_t>(LoginKey));

  EXPECT_EQ(LoginAccountId, u"ABC");
  EXPECT_TRUE(screen_->password.empty());
  EXPECT_TRUE(screen_->buttons_pressed);
  EXPECT_EQ(LoginRequestPending.load(), 1);
  EXPECT_TRUE(notices_.empty());
  EXPECT_TRUE(g_ClientLog.enabled());

  // A second Enter while the first waits sends nothing.
  screen_->password = u"again";
  g_MyLogin.OnKey(nullptr, 0x0100, 13, 0);
  g_MyLogin.SendLoginRequest();
  SleepMs(50);
  EXPECT_EQ(server_.received().size(), 80u);
}

TEST_F(LoginChapterTest, EmptyIdOrPasswordShowsTheNoticeAndSendsNothing) {
  const std::pair<std::u16string, std::u16string> cases[] = {{u"", u"pw"}, {u"abc", u""}};
  for (const auto& [id, password] : cases) {
    notices_.clear();
    screen_->account = id;
    screen_->password = password;
    screen_->buttons_pressed = true;
    g_MyLogin.SendLoginRequest();
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].text, u"T1150045");
    EXPECT_EQ(notices_[0].kind, kPlainNoticeKind);
    EXPECT_FALSE(screen_->buttons_pressed);
    EXPECT_EQ(LoginRequestPending.load(), 0);
  }
  SleepMs(50);
  EXPECT_EQ(server_.accepted(), 0);
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(LoginChapterTest, UnreachableServerQuitsTheChapter) {
  LoginServerPort = std::to_string(test::UnusedLoopbackPort());
  screen_->account = u"abc";
  screen_->password = u"pw";
  ChapterPhase = 4;
  g_MyLogin.SendLoginRequest();
  EXPECT_EQ(ChapterPhase.load(), 7);
  EXPECT_EQ(LoginRequestPending.load(), 0);
  EXPECT_FALSE(screen_->buttons_pressed);
}

TEST_F(LoginChapterTest, FadeOutChoosesTheNextChapter) {
  struct Case {
    uint8_t login_first;
    int chapter;
    size_t request_bytes;
  };
  for (const Case& c : {Case{0, kChapterServerList, 0}, Case{1, kChapterIntro, 7}}) {
    LoginScreenFirst = c.login_first;
    ScreenFadeAlpha = 240;
    ChapterIndex = kChapterLogin;
    ChapterPhase = 6;
    if (c.request_bytes != 0) {
      ASSERT_EQ(GetChannelServer().Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
    }
    g_MyLogin.FadeOut();
    EXPECT_EQ(ScreenFadeAlpha.load(), 260);
    EXPECT_EQ(ChapterIndex.load(), kChapterLogin);
    g_MyLogin.FadeOut();
    EXPECT_EQ(ScreenFadeAlpha.load(), 255);
    EXPECT_EQ(ChapterIndex.load(), c.chapter);
    EXPECT_EQ(ChapterPhase.load(), 0);
    if (c.request_bytes != 0) {
      ASSERT_TRUE(server_.WaitReceived(c.request_bytes));
      const std::vector<uint8_t> expected = {0xAA, 0x55, 0x01, 0x00, 0x32, 0x55, 0xAA};
      EXPECT_EQ(server_.received(), expected);
    }
  }
}

TEST_F(LoginChapterTest, FadeInAndDrawFollowTheFade) {
  ScreenFadeAlpha = 30;
  g_MyLogin.FadeIn();
  EXPECT_EQ(ScreenFadeAlpha.load(), 10);
  g_MyLogin.FadeIn();
  g_MyLogin.FadeIn();
  EXPECT_EQ(ScreenFadeAlpha.load(), 0);
  EXPECT_EQ(ChapterPhase.load(), 4);
  EXPECT_EQ(g_MyLogin.Draw(), 1);
  ScreenFadeAlpha = 255;
  EXPECT_EQ(g_MyLogin.Draw(), 0);
}

}  // namespace
}  // namespace vaelmoor
