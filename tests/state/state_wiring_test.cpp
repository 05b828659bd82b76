/*
 * Checks that InstallState connects the game data, field, stage, messenger, trade and growth ports
 * to whichever MyInfoState g_pMyInfoState points to when a call arrives. The tests install first
 * and create the state afterwards, so the pointer has to be looked up at call time. Messages are
 * built as raw bytes, enter through a port or OnOwnStateMessage, and are then checked in the parts
 * of the state. Message 80 is ignored until OnStageEnter has run, while 1841 is taken without it.
 */
#include "state/state_wiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/stage_entry_port.h"
#include "field/field_own_state_port.h"
#include "field/own_state_messages.h"
#include "field/trade_port.h"
#include "gamedata/gate_own_state_port.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_gates.h"
#include "net/messenger_list_port.h"
#include "resources/own_growth_port.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/own_trade.h"
#include "state/state_message_builder.h"

namespace vaelmoor {
namespace {

class StateWiringTest : public ::testing::Test {
 protected:
  // The ports are global and would carry over into the next test. The states are locals of the
  // test bodies and already gone by now, so the pointer has to be cleared here as well.
  void TearDown() override {
    SetInventoryPort(nullptr);
    SetGateOwnStatePort(nullptr);
    SetStageEntryPort(nullptr);
    SetFieldOwnStatePort(nullptr);
    SetTradePort(nullptr);
    SetMessengerListPort(nullptr);
    SetOwnGrowthPort(nullptr);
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
  state->Pockets().pockets[0][0].itemId = 7910001;
  state->Character().level = 195;
  // Pocket numbers count from 1 and slots from 0, so pocket 1, slot 0 is pockets[0][0].
  ASSERT_NE(InventoryItem(1, 0), nullptr);
  EXPECT_EQ(+InventoryItem(1, 0)->itemId, 7910001);
  EXPECT_TRUE(IsHighLevelPlayer());
  state->Trade().tradeIndex = 17;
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
  state->Stats().hp = 77;
  GetStageEntryPort().OnStageEnter();
  EXPECT_EQ(state->loaded, 1);
  EXPECT_EQ(state->Stats().hp, 0);
  // The reset is not a plain zeroing: this field starts at 1000.
  EXPECT_EQ(state->Character().pvpLPoint, 1000);
  // A second entry resets again.
  state->Stats().hp = 5;
  GetStageEntryPort().OnStageEnter();
  EXPECT_EQ(state->Stats().hp, 0);
}

TEST_F(StateWiringTest, TheFieldSeesTheSummonedPetOnceTheStateIsLoaded) {
  InstallState();
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Pets().pet1State.summonedItemId = 8010042;
  EXPECT_EQ(GetFieldOwnStatePort().PetId(), 0);  // not before the stage entry
  state->OnStageEnter();
  // Written a second time because the stage entry resets the state, so the test does not rely on
  // the earlier id surviving it.
  state->Pets().pet1State.summonedItemId = 8010042;
  EXPECT_EQ(GetFieldOwnStatePort().PetId(), 8010042);
  state->Pets().pet1State.summonedItemId = 0;
  // The answer 0 covers two cases, no summoned pet and a state that is not loaded yet.
  EXPECT_EQ(GetFieldOwnStatePort().PetId(), 0);
}

TEST_F(StateWiringTest, TheFieldAndMessengerMessagesReachTheOneState) {
  InstallState();
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  // The builder takes the message number and the total size; each setter then takes a byte offset
  // and a value. The 33 at offset 53 becomes the level.
  const test::StateMessage info = test::StateMessage(80, 216).U8(53, 33).U8(109, 3);
  GetFieldOwnStatePort().OnStateMessage(80, info.data(), info.size());
  EXPECT_EQ(state->Character().level, 0);  // not before the stage entry
  state->OnStageEnter();
  GetFieldOwnStatePort().OnStateMessage(80, info.data(), info.size());
  EXPECT_EQ(state->Character().level, 33);
  EXPECT_FLOAT_EQ(state->GetMoveSpeed(), 20.0f);
  // Offset 1636 is where the id of the first slot of the first pocket lies.
  const test::StateMessage items = test::StateMessage(100, 23088).I32(1636, 7010001);
  GetFieldOwnStatePort().OnStateMessage(100, items.data(), items.size());
  EXPECT_EQ(+state->Pockets().pockets[0][0].itemId, 7010001);
  // The skill list fills its tabs (tab 3: four-byte ids from 172, levels from 252).
  const test::StateMessage skills = test::StateMessage(115, 708).I32(172, 21104).U8(252, 2);
  OnOwnStateMessage(115, skills.data(), skills.size());
  EXPECT_EQ(state->Skills().skillTab3[0].id, 21104);
  EXPECT_EQ(state->Skills().skillTab3[0].level, 2);
  // The field's own-state messages hand 1007 over as well.
  const test::StateMessage torch_time = test::StateMessage(1007, 36).I32(24, 30);
  OnOwnStateMessage(1007, torch_time.data(), torch_time.size());
  // The message carries 30 and the state keeps 30 * 40 = 1200. Message 1841 below scales the same
  // way, 2 to 80.
  EXPECT_EQ(state->Buffs().areaTimes[6], 1200);
  // The table follows a 12-byte header in rows of 128 bytes. Row 14, column 127 is offset 12 +
  // 1792 + 127 = 1931, the last byte of the 1932, so this checks the far end of the copy.
  const test::StateMessage shop = test::StateMessage(421, 1932).U8(12 + 128 * 14 + 127, 9);
  OnOwnStateMessage(421, shop.data(), shop.size());
  EXPECT_EQ(state->Trade().msg421Table[14][127], 9);
  // Message 1841 does not wait for the stage entry.
  MyInfoState fresh;
  g_pMyInfoState = &fresh;
  const test::StateMessage buff = test::StateMessage(1841, 20).I32(16, 2);
  GetFieldOwnStatePort().OnStateMessage(1841, buff.data(), buff.size());
  EXPECT_EQ(fresh.value1841(), 80);
  // Without a state the list is dropped quietly.
  g_pMyInfoState = nullptr;
  const std::vector<uint8_t> list(11204, 0);
  // Nothing is left to compare here; the test passes if the call returns without touching the null
  // pointer.
  GetMessengerListPort().OnMessengerList(list.data(), static_cast<int32_t>(list.size()));
}

TEST_F(StateWiringTest, TheJobGrowthTextReadsTheGrowthByteOfTheCharacterInformation) {
  InstallState();
  // No state: no growth branch.
  EXPECT_EQ(GetOwnGrowthPort().OwnGrowthByte(), 255);
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->OnStageEnter();
  EXPECT_EQ(GetOwnGrowthPort().OwnGrowthByte(), 255);
  // The byte passes through unchanged, 255 included, so a caller cannot tell a received 255 from a
  // state that has had no character information.
  for (const uint8_t growth : {uint8_t{0}, uint8_t{1}, uint8_t{255}}) {
    const test::StateMessage info = test::StateMessage(80, 216).U8(54, 3).U8(59, growth);
    GetFieldOwnStatePort().OnStateMessage(80, info.data(), info.size());
    EXPECT_EQ(GetOwnGrowthPort().OwnGrowthByte(), growth);
    EXPECT_EQ(state->Character().job1, 3);
  }
  // A new stage entry forgets it.
  const test::StateMessage info = test::StateMessage(80, 216).U8(59, 1);
  GetFieldOwnStatePort().OnStateMessage(80, info.data(), info.size());
  state->OnStageEnter();
  // Back to 255 and not to 0, since 0 is a value the message can carry.
  EXPECT_EQ(GetOwnGrowthPort().OwnGrowthByte(), 255);
}

}  // namespace
}  // namespace vaelmoor
