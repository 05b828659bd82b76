/*
 * Checks two yes-or-no rules that read shared game state: whether the current map is on a list,
 * and whether the pet in equipment slot 15 may eat a given food. The inputs come from a fake map
 * port and from a MyInfoState published in g_pMyInfoState, which the fixture clears after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gui/gui_state.h"
#include "gui/system_message.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/map_location_port_fake.h"

namespace vaelmoor {
namespace {

class ChecksTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The test's unique_ptr has already freed the state by now, so the global would otherwise
    // carry a dangling pointer into the next test.
    g_pMyInfoState = nullptr;
    ResetSystemMessageState();
    ResetGuiState();
  }
};

TEST_F(ChecksTest, ListedMapsAreWholeThemesOrTheirStageRanges) {
  test::MapLocationPortFake map;
  struct Case {
    int32_t theme, stage;
    bool listed;
  };
  // Theme 11 is probed on both sides of its edges, 30/31 and 49/50, and theme 100 has a gap: 33
  // and 40 are listed, 34 is not.
  for (Case c : {Case{1, 0, true}, Case{64, 99, true}, Case{11, 30, false}, Case{11, 31, true},
                 Case{11, 49, true}, Case{11, 50, false}, Case{26, 13, true}, Case{26, 15, false},
                 Case{100, 33, true}, Case{100, 34, false}, Case{100, 40, true}, Case{37, 0, true},
                 Case{37, 1, false}, Case{34, 6, true}, Case{67, 2, true}, Case{67, 3, false},
                 Case{52, 19, true}, Case{2, 1, false}, Case{0, 0, false}}) {
    map.theme = c.theme;
    map.stage = c.stage;
    EXPECT_EQ(IsListedMap(), c.listed) << c.theme << "/" << c.stage;
  }
}

TEST_F(ChecksTest, TheSlotFifteenPetEatsOnlyTheFoodOfItsBand) {
  EXPECT_FALSE(CanFeedEquippedPet(7841011));  // no state, no pet
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Pockets().equipment[15].itemId = 9231013;
  EXPECT_TRUE(CanFeedEquippedPet(7841011));
  EXPECT_FALSE(CanFeedEquippedPet(7841021));
  state->Pockets().equipment[15].itemId = 9232145;
  EXPECT_TRUE(CanFeedEquippedPet(7841091));
  state->Pockets().equipment[15].itemId = 9232121;
  EXPECT_TRUE(CanFeedEquippedPet(7842091));
  EXPECT_FALSE(CanFeedEquippedPet(7842121));
  state->Pockets().equipment[15].itemId = 9231015;
  EXPECT_FALSE(CanFeedEquippedPet(7841011));
}

}  // namespace
}  // namespace vaelmoor
