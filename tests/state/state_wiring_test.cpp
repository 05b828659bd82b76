#include "state/state_wiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/stage_entry_port.h"
#include "field/field_own_state_port.h"
#include "field/trade_port.h"
#include "gamedata/gate_own_state_port.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_gates.h"
#include "state/my_info_state.h"

namespace vaelmoor {
namespace {

class StateWiringTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetInventoryPort(nullptr);
    SetGateOwnStatePort(nullptr);
    SetStageEntryPort(nullptr);
    SetFieldOwnStatePort(nullptr);
    SetTradePort(nullptr);
    g_pMyInfoState = nullptr;
  }
};

TEST_F(StateWiringTest, InstallConnectsTheGameDataRulesToTheOneState) {
  InstallState();
  InstallState();  // again: the same answers
  EXPECT_EQ(InventoryItem(1, 0), nullptr);
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->OnStageEnter();
  state->pockets[0][0].itemId = 7910001;
  state->level = 195;
  ASSERT_NE(InventoryItem(1, 0), nullptr);
  EXPECT_EQ(InventoryItem(1, 0)->itemId, 7910001);
  EXPECT_TRUE(IsHighLevelPlayer());
  state->tradeIndex = 17;
  EXPECT_EQ(GetTradePort().TradePartnerIndex(), 17);
  GetFieldOwnStatePort().StartItemRequest(60);
  EXPECT_TRUE(GetFieldOwnStatePort().ItemRequestPending());
}

TEST_F(StateWiringTest, TheChapterMachinesStageEntryResetsTheStateItFinds) {
  InstallState();
  // No state made yet: the entry is refused quietly, nothing to reset.
  GetStageEntryPort().OnStageEnter();
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  ASSERT_EQ(state->loaded, 0);
  state->hp = 77;
  GetStageEntryPort().OnStageEnter();
  EXPECT_EQ(state->loaded, 1);
  EXPECT_EQ(state->hp, 0);
  EXPECT_EQ(state->pvpLPoint, 1000);
  // A second entry resets again.
  state->hp = 5;
  GetStageEntryPort().OnStageEnter();
  EXPECT_EQ(state->hp, 0);
}

}  // namespace
}  // namespace vaelmoor
