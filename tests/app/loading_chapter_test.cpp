#include "app/loading_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/loading_screen.h"
#include "core/core_state.h"
#include "gui/system_message.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "resources/resource_services.h"
#include "support/pack_file_builder.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "support/test_files.h"

namespace vaelmoor {
namespace {

TEST(LoadingBarTest, WidthFollowsTheFileCount) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},      {1, 0},      {6, 1},
                                               {1450, 243}, {2900, 487}, {5800, 974}};
  for (const auto& [count, width] : cases) EXPECT_EQ(LoadingBarWidth(count), width) << count;
}

class RecordingScreen : public LoadingScreenDrawing {
 public:
  void BeginFrame() override { threads.push_back(std::this_thread::get_id()); }
  void DrawPicture(int32_t) override {}
  void SelectFont(int32_t) override {}
  int32_t TextWidth(std::u16string_view) override { return 100; }
  void DrawText(int32_t x, int32_t y, std::u16string_view text, int32_t alpha) override {
    texts.push_back({x, y, std::u16string(text)});
  }
  void FlushText() override {}
  void DrawBarFrame(int32_t frame, int32_t x, int32_t y, int32_t width, int32_t) override {
    if (frame == 2) bar_widths.push_back(width);
    if (frame == 1) {
      EXPECT_EQ(width, 500);
    }
  }
  void EndFrameAndPresent() override { ++presents; }

  struct Text {
    int32_t x, y;
    std::u16string text;
  };
  std::vector<std::thread::id> threads;
  std::vector<Text> texts;
  std::vector<int32_t> bar_widths;
  int presents = 0;
};

// The loading chapter with its picture in the interface folder.
class LoadingChapterTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetCoreState();
    g_MyResource.ResetForTests();
    // The hooks start empty here and go back to what start-up installed, so no later test calls
    // a step that holds this fixture.
    saved_hooks_ = GetResourceChapterHooks();
    GetResourceChapterHooks() = {};
    ClearRecentSystemMessages();
    SetLoadingScreenDrawing(&screen);
    SetTestClock(1000, LocalTime{});
    ResetLoginState();
    // After the core reset: the picture goes where the service area's loader looks.
    test::WriteBytes(Utf16ToUtf8(ResourceUiPath(u"ResourceLoading.spr")),
                     test::PlainSpriteRecord("ResourceLoading", 3));
  }
  void TearDown() override {
    GetAppLoadingScreen().ReleasePicture();
    GetResourceChapterHooks() = saved_hooks_;
    ResetSystemMessageState();
    SetLoadingScreenDrawing(nullptr);
    ClearTestClock();
  }

  // Each step reads `files` files and takes 10 ms.
  void RunWith(std::function<bool(const PreloadEntry&)> step) {
    GetResourceChapterHooks().run_step = [this, step](const PreloadEntry& e) {
      steps.push_back(e.name);
      for (int i = 0; i < files_per_step; ++i) g_MyResource.CountLoadedFile();
      AdvanceTestClock(10);
      return step(e);
    };
    g_MyResource.Create();
    EXPECT_EQ(ChapterPhase.load(), 3);
    EXPECT_NE(GetAppLoadingScreen().Picture(), nullptr) << "the chapter loads its picture";
    g_MyResource.FadeIn();
  }

  RecordingScreen screen;
  std::vector<std::string> steps;
  ResourceChapterHooks saved_hooks_;
  test::ScopedResourcePathTable paths_{{"ResourceLoading.spr"}, "Main"};
  // The loading chapter's notices: popups of kind 31102.
  static std::vector<std::u16string> Notices() {
    std::vector<std::u16string> texts;
    for (const SystemMessageRecord& m : RecentSystemMessages()) {
      EXPECT_EQ(m.kind, 31102);
      texts.push_back(m.text);
    }
    return texts;
  }
  test::StringTableFixture strings_{{}, {{1150115, "Loading"}}};
  int files_per_step = 2;
};

TEST_F(LoadingChapterTest, PreloadDrawsTheScreenOnTheMainThreadWithAGrowingBar) {
  RunWith([](const PreloadEntry&) { return true; });
  EXPECT_EQ(ResourceLoadState.load(), 1);
  EXPECT_EQ(steps.size(), PreloadList().size());
  EXPECT_EQ(g_MyResource.progress_count(), 2 * static_cast<int32_t>(PreloadList().size()));
  ASSERT_GT(screen.presents, 10);
  EXPECT_TRUE(std::all_of(screen.threads.begin(), screen.threads.end(),
                          [](auto id) { return id == std::this_thread::get_id(); }));
  EXPECT_TRUE(std::is_sorted(screen.bar_widths.begin(), screen.bar_widths.end()));
  EXPECT_EQ(screen.bar_widths.back(),
            LoadingBarWidth(g_MyResource.progress_count() - 2 * 3));  // last draw a few steps ago
  // About one frame per 40 ms of loading.
  EXPECT_NEAR(screen.presents, static_cast<int>(PreloadList().size()) * 10 / 40, 2);
  // The text sits 80 right of the centre, 70 above the bottom; dots follow it.
  EXPECT_EQ(screen.texts[0].x, 1024 / 2 - 50 + 80);
  EXPECT_EQ(screen.texts[0].y, 768 - 70);
  EXPECT_EQ(screen.texts[1].text, u".");
  EXPECT_TRUE(Notices().empty());

  // Counting stops with the fade-out; the chapter moves on to the stage.
  g_MyResource.Update();
  EXPECT_EQ(ChapterPhase.load(), 6);
  ChapterIndex = kChapterResource;
  ScreenFadeAlpha = 250;
  g_MyResource.FadeOut();
  g_MyResource.FadeOut();
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(ChapterPhase.load(), 0);
  EXPECT_EQ(WaitOverlayAlpha.load(), 1);
  EXPECT_EQ(GetAppLoadingScreen().Picture(), nullptr) << "the fade-out releases the picture";
  const int32_t count = g_MyResource.progress_count();
  g_MyResource.CountLoadedFile();
  EXPECT_EQ(g_MyResource.progress_count(), count);
}

TEST_F(LoadingChapterTest, FailedCheckedLoadEndsThePreloadThere) {
  for (const int32_t level : {0, 2}) {
    g_MyResource.ResetForTests();
    steps.clear();
    ClearRecentSystemMessages();
    AccountLevel = level;
    RunWith([](const PreloadEntry& e) { return e.name != "SystemHelpMessage.spr"; });
    EXPECT_EQ(ResourceLoadState.load(), 2);
    EXPECT_EQ(steps.back(), "SystemHelpMessage.spr");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "SystemHelpMessageTitle.spr"), 0);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "build game dialogs"), 0);
    EXPECT_EQ(Notices().size(), level == 0 ? 0u : 1u);
    g_MyResource.Update();
    EXPECT_EQ(ChapterPhase.load(), 6);  // the stage still starts
  }
}

TEST_F(LoadingChapterTest, UncheckedFailuresDoNotStopIt) {
  RunWith([](const PreloadEntry& e) { return e.kind != PreloadEntry::Kind::kSprite || e.checked; });
  EXPECT_EQ(ResourceLoadState.load(), 1);
  EXPECT_EQ(steps.size(), PreloadList().size());
}

TEST(PreloadListTest, CheckedLoadsAreThePartsTheStageCannotDoWithout) {
  std::vector<std::string> checked;
  for (const PreloadEntry& e : PreloadList())
    if (e.checked) checked.push_back(e.name);
  // The number and sunshine packs, nine soul-warrior packs, two transformation effects, the
  // help-message sprite and the soul-warrior body: twenty files with their motions.
  ASSERT_EQ(checked.size(), 15u);
  EXPECT_EQ(checked.front(), "./data/OBJ/effect/number");
  EXPECT_EQ(checked[13], "SystemHelpMessage.spr");
  EXPECT_EQ(checked.back(), "./data/OBJ/JQV_body.spr");
}

}  // namespace
}  // namespace vaelmoor
