#include "core/core_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/display_modes.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "support/reset_cases.h"

namespace vaelmoor {
namespace {

// A test that leaves core's values behind must not change what the next one sees.
TEST(CoreStateTest, ResetPutsEveryGroupBackToItsStartState) {
  AccountLevel = 3;
  QuitFlag = true;
  LoginAccountId = u"abc";
  ServiceArea = 4;
  ChapterIndex = 5;
  ChapterPhase = 4;
  WaitOverlayAlpha = 100;
  ServerMoveRequested = 1;
  ResolutionIndex = 2;
  DesktopSizedFlag = 1;
  ClientCodePage = 949;
  FontSizes[0] = 12;

  ResetCoreState();

  EXPECT_EQ(AccountLevel.load(), 0);
  EXPECT_FALSE(QuitFlag.load());
  EXPECT_TRUE(LoginAccountId.empty());
  EXPECT_EQ(ServiceArea, 0);
  EXPECT_EQ(ChapterIndex.load(), 0);
  EXPECT_EQ(ChapterPhase.load(), 0);
  EXPECT_EQ(WaitOverlayAlpha.load(), 0);
  EXPECT_EQ(ServerMoveRequested.load(), 0);
  EXPECT_EQ(GetScreenWidth(), 1024);
  EXPECT_EQ(GetScreenHeight(), 768);
  EXPECT_EQ(ClientCodePage, 0u);
  EXPECT_EQ(FontSizes[0], 0);
}

// Which reset besides ResetCoreState puts a value back.
enum class ResetGroup { kAppGlobals, kLaunch, kCoreOnly };

using test::ResetCase;

// Values of every kind the state holds: atomics, texts, non-zero start values, floats, structs,
// arrays, a vector and the chapter table.
std::vector<ResetCase> ResetCases() {
  static CMyChapter chapter;
  using G = ResetGroup;
  return {
      {"QuitFlag", G::kAppGlobals, [] { QuitFlag = true; }, [] { return !QuitFlag.load(); }},
      {"WorkingDirectory", G::kAppGlobals, [] { WorkingDirectory = u"/tmp"; },
       [] { return WorkingDirectory.empty(); }},
      {"PresentOnMainThread", G::kAppGlobals, [] { PresentOnMainThread = false; },
       [] { return PresentOnMainThread; }},
      {"UpdatePeriod", G::kAppGlobals, [] { UpdatePeriod = 0.5f; },
       [] { return UpdatePeriod == 0.025f; }},
      {"EventItemSetting", G::kAppGlobals, [] { EventItemSetting.values[1] = 7; },
       [] { return EventItemSetting.enabled == 0 && EventItemSetting.values[1] == 0; }},
      {"FeatureScreenRect", G::kAppGlobals, [] { FeatureScreenRect.right = 640; },
       [] { return FeatureScreenRect == Rect{}; }},
      {"DisplayModes", G::kAppGlobals,
       [] {
         DisplayModes.push_back({800, 600, 16, 60});
       },
       [] { return DisplayModes.empty(); }},
      {"CurrentDisplayMode", G::kAppGlobals, [] { CurrentDisplayMode.bits_per_pixel = 16; },
       [] { return CurrentDisplayMode == DisplayMode{}; }},
      {"LaunchLine", G::kLaunch, [] { LaunchLine = "ZXQ 1 2"; }, [] { return LaunchLine.empty(); }},
      {"ClientVersionNumber", G::kLaunch, [] { ClientVersionNumber = 12; },
       [] { return ClientVersionNumber == -1; }},
      {"PartnerLaunchExtras", G::kLaunch, [] { PartnerLaunchExtras[1] = u"x"; },
       [] { return PartnerLaunchExtras[1].empty(); }},
      {"LoginScreenFirst", G::kLaunch, [] { LoginScreenFirst = 1; },
       [] { return LoginScreenFirst == 0; }},
      {"AccountLevel", G::kCoreOnly, [] { AccountLevel = 2; }, [] { return AccountLevel == 0; }},
      {"RenderFps", G::kCoreOnly, [] { RenderFps = 60; }, [] { return RenderFps == 0; }},
      {"MouseX", G::kCoreOnly, [] { MouseX = 17; }, [] { return MouseX.load() == 0; }},
      {"ResourceLoadState", G::kCoreOnly, [] { ResourceLoadState = 2; },
       [] { return ResourceLoadState.load() == 0; }},
      {"ChapterTable", G::kCoreOnly, [] { ChapterTable[kChapterLogin] = &chapter; },
       [] { return ChapterTable[kChapterLogin] == nullptr; }},
      {"ServerMoveStep", G::kCoreOnly, [] { ServerMoveStep = 3; },
       [] { return ServerMoveStep.load() == 0; }},
      {"DrawClipRect", G::kCoreOnly, [] { DrawClipRect.bottom = 720; },
       [] { return DrawClipRect == Rect{}; }},
      {"FontFiles", G::kCoreOnly, [] { FontFiles[2][0] = 'a'; },
       [] { return FontFiles[2][0] == '\0'; }},
      {"UseSystemFonts", G::kCoreOnly, [] { UseSystemFonts = 1; },
       [] { return UseSystemFonts == 0; }},
  };
}

// Each reset puts back its own group and leaves the others: start-up resets the app globals
// without the account level, and the launch tests reset the launch values alone.
TEST(CoreStateTest, EachResetPutsBackItsGroupToTheOneInitialValue) {
  struct Reset {
    const char* name;
    void (*reset)();
    ResetGroup only;  // kCoreOnly: every group
  };
  const Reset resets[] = {
      {"ResetCoreState", ResetCoreState, ResetGroup::kCoreOnly},
      {"ResetAppGlobals", ResetAppGlobals, ResetGroup::kAppGlobals},
      {"ResetLaunchGlobals", ResetLaunchGlobals, ResetGroup::kLaunch},
  };
  const std::vector<ResetCase> cases = ResetCases();
  for (const Reset& r : resets) {
    ResetCoreState();
    test::ExpectResetPutsBack(cases, r.name, r.reset, [&](const ResetCase& c) {
      return r.only == ResetGroup::kCoreOnly || c.group == static_cast<int>(r.only);
    });
  }
  ResetCoreState();
}

TEST(CoreStateTest, ResetDisplayModesPutsBackTheModesOnly) {
  ResetCoreState();
  DisplayModes.push_back({1920, 1080, 32, 60});
  CurrentDisplayMode = DisplayModes.front();
  UpdatePeriod = 0.5f;
  ResetDisplayModes();
  EXPECT_TRUE(DisplayModes.empty());
  EXPECT_EQ(CurrentDisplayMode, DisplayMode{});
  EXPECT_EQ(UpdatePeriod, 0.5f);
  ResetCoreState();
}

}  // namespace
}  // namespace vaelmoor
