#include "app/intro_chapter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/login_screen.h"
#include "app/process_objects.h"
#include "core/launch_forms.h"
#include "gui/gui_state.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/login_state.h"
#include "platform/message_queue.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "resources/resource_services.h"
#include "resources/resource_test_files.h"
#include "support/loopback_server.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "support/sized_sprite.h"

namespace vaelmoor {
namespace {

// "intro.spr" with two 8 x 4 white frames, where the interface loader looks.
void WriteLogo() {
  const std::filesystem::path path = Utf16ToUtf8(ResourceUiPath(u"intro.spr"));
  std::filesystem::create_directories(path.parent_path());
  test::ByteWriter out;
  test::WriteSpriteHeader(out, "intro.spr", "", 2);
  for (int frame = 0; frame < 2; ++frame) {
    out.U32(0).I32(0).I32(0).U8(1);
    out.U32(4).U32(0).U32(2).U8(255).U8(0).U8(255);
    out.U32(8).U32(4).U32(32);
    for (int i = 0; i < 32; ++i) out.U8(255).U8(255).U8(255).U8(255);
  }
  out.Save(path.string());
}

// The intro with its two-frame logo in the interface folder; the logo's frames record their draws.
class IntroChapterTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetLaunchGlobals();
    ResetLoginState();
    ResetMessageQueue();
    // The test's thread is the main thread: a worker's first call must not bind the queue.
    BindMessageQueueToThisThread();
    g_MyIntro.ResetForTests();
    WriteLogo();
    ClearPathCache();
    ChapterPhase = 4;
    ScreenFadeAlpha = 0;
    ForgetPopup();
  }
  void TearDown() override {
    // A failed check must not leave the server-list test's link open for the next test.
    GetChannelServer().Disconnect();
    g_MyIntro.ResetForTests();
    ReleaseIntroLogo();
    ForgetPopup();
    ResetGuiState();
    ResetMessageQueue();
  }
  // A popup an earlier test left shown is not rebuilt, so it would keep that test's answers.
  static void ForgetPopup() {
    CloseSystemMessage();
    SystemMessageDialog.RemoveAllControls();
    SystemMessageDialog.callback = nullptr;
    ResetSystemMessageState();
  }

  // The logo frame of the last logo draw and its alpha; -1 while none was drawn.
  int32_t LastLogoFrame() const {
    if (images_.calls.empty() || IntroLogo() == nullptr) return -1;
    return test::FrameOfCall(*IntroLogo(), images_.calls.back());
  }
  int32_t LastLogoAlpha() const {
    return images_.calls.empty() ? -1 : static_cast<int32_t>(images_.calls.back().colour >> 24);
  }

  test::ScopedResourcePathTable paths_{{"intro.spr"}, "Main"};
  test::RecordingImages images_;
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
  EXPECT_EQ(IntroLogo(), nullptr) << "the logo was released";
  EXPECT_FALSE(g_MyIntro.has_logo());
  g_MyIntro.Stop();
  // The thread handed the message popup's building to the main thread's next peek.
  WindowMessage message;
  PeekWindowMessage(message, false);
  EXPECT_EQ(SystemMessageDialog.id, 31000u);
  EXPECT_EQ(SystemMessageDialog.callback, &OnLoginGUIEvent);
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
  images_.calls.clear();
  EXPECT_EQ(g_MyIntro.Draw(), 1);
  EXPECT_TRUE(images_.calls.empty()) << "no logo drawn";
}

TEST_F(IntroChapterTest, PartnerCode1012ShowsTheSecondLogoFrame) {
  for (const auto& [code, frame] : {std::pair<std::string, int>{"1012", 1}, {"1013", 0}, {"", 0}}) {
    PartnerCode = code;
    g_MyIntro.Create();
    g_MyIntro.Update();
    images_.calls.clear();
    ASSERT_EQ(g_MyIntro.Draw(), 1);
    ASSERT_EQ(images_.calls.size(), 1u) << code;
    EXPECT_EQ(LastLogoFrame(), frame) << code;
    EXPECT_EQ(LastLogoAlpha(), g_MyIntro.logo_alpha());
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
