#include "core/core_state.h"

#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"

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

}  // namespace
}  // namespace vaelmoor
