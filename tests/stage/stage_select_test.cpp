// What the character selection hands the stage: the shared bytes of its fades.
#include <gtest/gtest.h>

#include "charselect/my_char_select.h"
#include "core/chapter_machine.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

class StageSelectTest : public StageTest {};

// The server list's fade-in clears the first shared byte.
TEST_F(StageSelectTest, TheServerListsFadeInClearsTheFirstSharedByte) {
  GetStageState().StageFlagA = 1;
  ChapterIndex = kChapterServerList;
  ScreenFadeAlpha = 100;
  GetMyCharSelect().FadeIn();
  EXPECT_EQ(GetStageState().StageFlagA, 0);
  EXPECT_EQ(ScreenFadeAlpha.load(), 80);
}

// The in-stage channel move is the chapter machine's server-move byte.
TEST_F(StageSelectTest, TheChannelMoveIsTheServerMoveByte) {
  SelectStagePort& port = GetSelectStagePort();
  EXPECT_FALSE(port.ChannelMoveActive());
  ServerMoveRequested = 1;
  EXPECT_TRUE(port.ChannelMoveActive());
  port.ClearChannelMove();
  EXPECT_EQ(ServerMoveRequested.load(), 0);
}

}  // namespace
}  // namespace vaelmoor::test
