/*
 * Tests the process-wide scene ports and the reset of the world globals. A fake port installs
 * itself when built, and the null port answers again once the fake is destroyed or null is set by
 * hand.
 */
#include <gtest/gtest.h>

#include "objects/game_object.h"
#include "support/scene_event_state_port_fake.h"
#include "support/scene_notice_port_fake.h"
#include "world/map_view.h"
#include "world/scene_event_state_port.h"
#include "world/scene_notice_port.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor {
namespace {

TEST(ScenePortsTest, AnInstalledPortAnswersUntilItLeavesAndTheNullOneIsBack) {
  {
    test::SceneEventStatePortFake events;
    events.mode = 1;
    events.side = 2;
    EXPECT_EQ(&GetSceneEventStatePort(), &events);
    EXPECT_EQ(GetSceneEventStatePort().MiniGameMode(), 1);
    EXPECT_EQ(GetSceneEventStatePort().MiniGameSide(), 2);
  }
  EXPECT_EQ(GetSceneEventStatePort().MiniGameMode(), 0);
  // With no port installed the side is -1, which keeps it apart from a real side 0.
  EXPECT_EQ(GetSceneEventStatePort().MiniGameSide(), -1);
  EXPECT_EQ(GetSceneEventStatePort().EventStateBytes(), (std::array<int8_t, 4>{0, 0, 0, 0}));

  test::SceneNoticePortFake notices;
  GetSceneNoticePort().AddCentreNotice(u"a", 1, 2, 3, 4);
  SetSceneNoticePort(nullptr);
  GetSceneNoticePort().AddCentreNotice(u"b", 1, 2, 3, 4);  // the null port shows nothing
  // The fake is still alive here, so a missing "b" shows that the second notice went to the null
  // port.
  EXPECT_EQ(notices.centreLines, std::vector<std::u16string>{u"a"});
}

TEST(WorldStateTest, ResetEmptiesTheNpcIndexAndRestoresTheMinimapScale) {
  jObject npc;
  NpcIndex[5] = &npc;
  MinimapScale = 0.5f;
  ResetWorldState();
  EXPECT_TRUE(NpcIndex.empty());
  EXPECT_EQ(MinimapScale, kDefaultMinimapScale);
}

}  // namespace
}  // namespace vaelmoor
