// The battle match's state as the stage's messenger side reads it through the installed ports.
#include "features/minigame/event_features_adapter.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "../../stage/stage_link_fixture.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "features/minigame/battlematch/battle_match.h"
#include "net/messenger_stage_port.h"

namespace vaelmoor::test {
namespace {

class EventFeaturesAdapterTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetFeaturesState();
    InstallFeatures();
  }
  void TearDown() override {
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
};

// Either PvP byte of the match holds the chat invitations back (and the windows that ask).
TEST_F(EventFeaturesAdapterTest, TheBattleMatchIsActiveWhileEitherOfItsPvpBytesIsSet) {
  struct Case {
    uint8_t fight, rules;
    bool active;
  };
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
  for (const Case& c : cases) {
    GetBattleMatch().PvpFightOn = c.fight;
    GetBattleMatch().PvpRulesOn = c.rules;
    EXPECT_EQ(GetMessengerStagePort().BattleMatchActive(), c.active)
        << int{c.fight} << "," << int{c.rules};
  }
}

}  // namespace
}  // namespace vaelmoor::test
