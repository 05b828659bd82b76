// The NPC scripts' guild and castle-war buttons through the installed features: the own guild
// from the messenger's guild state, the castle war's phase from the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scripting/npc_dialog_fixture.h"
#include "features/features_wiring.h"
#include "net/guild_war_port.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "stage/stage_state.h"

namespace vaelmoor::test {
namespace {

// Runs NPC script calls against the installed features and checks which buttons they add to the
// dialog. The alliance button depends on the shared guild record and the castle-war button on the
// shared war state, so a test sets that state first and then runs the call through Added. SetUp
// and TearDown both reset the shared records, and TearDown also takes out the guild war port.
class ScriptGuildAdapterTest : public NpcDialogTest {
 protected:
  void SetUp() override {
    ResetStageState();
    MyGuildInfo = {};
    InstallFeatures();
  }
  void TearDown() override {
    SetGuildWarPort(nullptr);
    MyGuildInfo = {};
    ResetStageState();
    NpcDialogTest::TearDown();
  }
  // The ids of the buttons the script call added.
  std::vector<uint32_t> Added(const std::string& call) {
    // New buttons go to the end of the list, so everything from the old count onwards came from
    // this call. Buttons left by earlier calls in the same test therefore do not disturb the
    // result.
    const size_t before = Buttons().size();
    // Run gives back the script's error text; an empty one means that the call itself went
    // through, even if it added no button.
    EXPECT_EQ(Run(call), "");
    std::vector<uint32_t> ids;
    const std::vector<CGUIButton*> now = Buttons();
    for (size_t i = before; i < now.size(); ++i) ids.push_back(now[i]->id);
    return ids;
  }
};

TEST_F(ScriptGuildAdapterTest, TheAllianceButtonFollowsTheOwnGuild) {
  struct Case {
    const char* what;
    MyGuildInfoRecord guild;
    bool shown;
  };
  // As the cases use them, the values are the guild (-1 for none), the rank (10 for the master),
  // two alliance values (-1 for none) and whether the guild leads its alliance. Only a master may
  // see the button, and only if the guild has no alliance or leads the one it has.
  const Case cases[] = {
      {"no guild", {-1, 10, -1, -1, 0}, false},
      {"a master without alliance", {7, 10, -1, -1, 0}, true},
      {"a member without alliance", {7, 9, -1, -1, 0}, false},
      {"a master in an alliance it does not lead", {7, 10, 3, 3, 0}, false},
      {"a master leading its alliance", {7, 10, 3, 3, 1}, true},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure inside the loop, since all cases fail on the same line.
    SCOPED_TRACE(c.what);
    MyGuildInfo = c.guild;
    EXPECT_EQ(Added("ALLI_CREATE(5)"),
              c.shown ? std::vector<uint32_t>{14904} : std::vector<uint32_t>{});
  }
}

TEST_F(ScriptGuildAdapterTest, TheCastleWarCountButtonShowsOnlyInPhaseFour) {
  // Phase 3 comes right before the one that shows the button, so a check for "3 or later" would
  // fail here.
  MessengerWarState.state = 3;
  EXPECT_TRUE(Added("CW_SHOW(5)").empty());
  MessengerWarState.state = 4;
  EXPECT_EQ(Added("CW_SHOW(5)"), std::vector<uint32_t>{14924});
  MessengerWarState.state = 0;
}

}  // namespace
}  // namespace vaelmoor::test
