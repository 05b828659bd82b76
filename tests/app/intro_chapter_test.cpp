#include "app/intro_chapter.h"

#include <gtest/gtest.h>

#include <atomic>

#include "core/launch_forms.h"
#include "net/channel_server.h"
#include "net/login_state.h"
#include "support/loopback_server.h"

namespace vaelmoor {
namespace {

class IntroChapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLaunchGlobals();
    ResetLoginState();
    g_MyIntro.ResetForTests();
    GetIntroHooks() = {};
    GetIntroHooks().load_logo = [] { return true; };
    GetIntroHooks().release_logo = [this] { ++releases_; };
    GetIntroHooks().draw_logo = [this](int32_t frame, int32_t alpha) {
      frame_ = frame;
      alpha_ = alpha;
    };
    GetIntroHooks().build_system_dialogs = [this] { ++built_; };
    ChapterPhase = 4;
    ScreenFadeAlpha = 0;
  }
  void TearDown() override { g_MyIntro.ResetForTests(); }

  int releases_ = 0;
  std::atomic<int> built_{0};
  int32_t frame_ = -1;
  int32_t alpha_ = -1;
};

TEST_F(IntroChapterTest, LogoFadesInHoldsAndEndsOnThe130thUpdate) {
  int updates = 0;
  while (ChapterPhase.load() != 6 && updates < 1000) {
    g_MyIntro.Update();
    ++updates;
    if (updates == 51 || updates == 79) {
      EXPECT_EQ(g_MyIntro.logo_alpha(), 255);
    }
  }
  EXPECT_EQ(updates, 130);
  EXPECT_EQ(g_MyIntro.logo_alpha(), 0);
  EXPECT_EQ(releases_, 1);
  EXPECT_FALSE(g_MyIntro.has_logo());
  g_MyIntro.Stop();
  EXPECT_EQ(built_.load(), 1);  // the thread built the system dialogs once
}

TEST_F(IntroChapterTest, SecondVisitHasNoLogoAndEndsOnTheCounter) {
  while (ChapterPhase.load() != 6) g_MyIntro.Update();
  ChapterPhase = 4;
  int updates = 0;
  while (ChapterPhase.load() != 6 && updates < 1000) {
    g_MyIntro.Update();
    ++updates;
  }
  // The first pass left the counter at 200 with the second pass set; the fade-out rule ends
  // the chapter as soon as the counter drops below 81.
  EXPECT_EQ(updates, 120);
  EXPECT_EQ(g_MyIntro.Draw(), 1);
  EXPECT_EQ(frame_, -1);  // no logo drawn
}

TEST_F(IntroChapterTest, PartnerCode1012ShowsTheSecondLogoFrame) {
  for (const auto& [code, frame] : {std::pair<std::string, int>{"1012", 1}, {"1013", 0}, {"", 0}}) {
    PartnerCode = code;
    g_MyIntro.Create();
    g_MyIntro.Update();
    ASSERT_EQ(g_MyIntro.Draw(), 1);
    EXPECT_EQ(frame_, frame) << code;
    EXPECT_EQ(alpha_, g_MyIntro.logo_alpha());
  }
  ScreenFadeAlpha = 255;
  EXPECT_EQ(g_MyIntro.Draw(), 0);
}

TEST_F(IntroChapterTest, FadeOutAsksForTheServerListAndChoosesTheNextChapter) {
  test::LoopbackServer server;
  ASSERT_EQ(GetChannelServer().Connect(0, 100, "127.0.0.1", server.port_text()), 1);
  struct Case {
    uint8_t login_first;
    uint8_t refresh;
    int chapter;
    int phase;
  };
  const Case cases[] = {
      {0, 1, kChapterServerList, 0}, {0, 0, kChapterLogin, 0}, {1, 0, kChapterServerList, 2}};
  size_t expected_bytes = 0;
  for (const Case& c : cases) {
    LoginScreenFirst = c.login_first;
    LaunchLineRefresh = c.refresh;
    WaitOverlayAlpha = 0;
    ScreenFadeAlpha = 250;
    ChapterIndex = kChapterIntro;
    g_MyIntro.FadeOut();
    EXPECT_EQ(ChapterIndex.load(), kChapterIntro);
    g_MyIntro.FadeOut();
    EXPECT_EQ(ChapterIndex.load(), c.chapter);
    EXPECT_EQ(ChapterPhase.load(), c.phase);
    EXPECT_EQ(WaitOverlayAlpha.load(), c.login_first == 1 ? 1 : 0);
    expected_bytes += 7;
    ASSERT_TRUE(server.WaitReceived(expected_bytes));
  }
  GetChannelServer().Disconnect();
}

TEST_F(IntroChapterTest, FadeInRemovesTheFadeInStepsOf50) {
  ScreenFadeAlpha = 120;
  g_MyIntro.FadeIn();
  EXPECT_EQ(ScreenFadeAlpha.load(), 70);
  g_MyIntro.FadeIn();
  g_MyIntro.FadeIn();
  g_MyIntro.FadeIn();
  EXPECT_EQ(ScreenFadeAlpha.load(), 0);
  EXPECT_EQ(ChapterPhase.load(), 4);
}

}  // namespace
}  // namespace vaelmoor
