/*
 * Checks StateFieldOwnState, which lets the field code read and update the own player state
 * without holding it. It reaches the state through the global g_pMyInfoState, so most tests create
 * one, publish it there and then send messages or ask questions. Messages are dispatched by the id
 * passed along, stored in the state and, for some ids, followed by a call to a port, which the
 * fakes record. Without a state, and for some questions before it is loaded, the answers are zero
 * or false.
 */
#include "state/state_field_own_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "objects/musa_window.h"
#include "objects/objects_state.h"
#include "platform/clock.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "state/state_message_builder.h"
#include "support/card_album_port_fake.h"
#include "support/musa_state_port_fake.h"
#include "support/own_quest_script_port_fake.h"

namespace vaelmoor {
namespace {

// The tests own their state in a local variable, so the global pointer is cleared here before
// another test could read it. The item request timer lives in own_ itself and needs no state.
class StateFieldOwnStateTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ClearTestClock();
    g_pMyInfoState = nullptr;
  }
  StateFieldOwnState own_;
};

TEST_F(StateFieldOwnStateTest, TheItemRequestStaysPendingUntilItsAnswerOrItsTime) {
  SetTestClock(1000, LocalTime{});
  EXPECT_FALSE(own_.ItemRequestPending());
  // The length is given in seconds and measured on the millisecond clock: 60 is still pending
  // after 59999 ms and over at 60000.
  own_.StartItemRequest(60);
  EXPECT_TRUE(own_.ItemRequestPending());
  EXPECT_EQ(own_.ItemRequestTimer(), 60);
  own_.FinishItemRequest();
  EXPECT_FALSE(own_.ItemRequestPending());
  // A finished request can be started again, and the full 60 seconds count from this call.
  own_.StartItemRequest(60);
  AdvanceTestClock(59999);
  EXPECT_TRUE(own_.ItemRequestPending());
  AdvanceTestClock(1);
  EXPECT_FALSE(own_.ItemRequestPending());
}

TEST_F(StateFieldOwnStateTest, QuestStatesAndTheItemQuestWindowGoThroughTheQuestScripts) {
  EXPECT_EQ(own_.QuestState(1901), 0) << "no own state";
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Quests().m_QuestData[1901].state = 1;
  EXPECT_EQ(own_.QuestState(1901), 1);
  EXPECT_EQ(own_.QuestState(1902), 0);
  // The lookup must not insert: indexing the map would create an empty record for each quest asked
  // about.
  EXPECT_EQ(state->Quests().m_QuestData.count(1902), 0u) << "asking makes no record";
  test::OwnQuestScriptPortFake script;
  own_.UpdateUseItemQuestData();
  own_.UpdateUseItemQuestButtons();
  EXPECT_EQ(script.calls,
            (std::vector<std::string>{"UpdateUseItemQuestData", "UpdateUseItemQuestButtons"}));
  // The quest messages reach the quest scripts once the state is loaded.
  script.calls.clear();
  // Both buffers are all zero, without even a type, so the id argument alone selects the handler.
  const std::vector<uint8_t> list(2252), progress(28);
  own_.OnStateMessage(121, list.data(), list.size());
  EXPECT_TRUE(script.calls.empty()) << "not loaded";
  state->loaded = 1;
  own_.OnStateMessage(121, list.data(), list.size());
  own_.OnStateMessage(128, progress.data(), progress.size());
  own_.RefreshQuestProgress();
  // The list brings two calls in a fixed order, since the rewards are filled after the list is
  // applied. The first attempt, made before loading, is not made up for later.
  EXPECT_EQ(script.calls,
            (std::vector<std::string>{"ApplyQuestList(2252)", "FillQuestRewards(0)",
                                      "ApplyQuestProgress(28)", "RefreshQuestProgress"}));
}

TEST_F(StateFieldOwnStateTest, TheCharacterInformationRecountsTheNewQuestsAfterStoringIt) {
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->OnStageEnter();
  test::OwnQuestScriptPortFake script;
  std::vector<uint8_t> info(216);
  info[0] = 80;
  // The level is a single byte at offset 53.
  info[53] = 17;  // the level
  own_.OnStateMessage(80, info.data(), info.size());
  EXPECT_EQ(state->Character().level, 17);
  EXPECT_EQ(script.calls, std::vector<std::string>{"CountNewQuests"});
}

TEST_F(StateFieldOwnStateTest, TheStateIsReadOnlyWhileLoaded) {
  EXPECT_FALSE(own_.IsInIdList(8000100));
  EXPECT_FALSE(own_.HoldsStatusItem());
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  // The data is in place while loaded is still 0, so the false answers below come from that flag
  // and not from missing items.
  state->Pockets().idList[3] = 8000100;
  state->Pockets().pockets[2][40].itemId = 9411001;
  EXPECT_FALSE(own_.IsInIdList(8000100));  // not loaded yet
  EXPECT_FALSE(own_.HoldsStatusItem());
  state->loaded = 1;
  EXPECT_TRUE(own_.IsInIdList(8000100));
  EXPECT_FALSE(own_.IsInIdList(8000101));
  EXPECT_TRUE(own_.HoldsStatusItem());
  // One id further is no status item, which shows that the id and not the occupied slot decides.
  state->Pockets().pockets[2][40].itemId = 9411002;
  EXPECT_FALSE(own_.HoldsStatusItem());
}

TEST_F(StateFieldOwnStateTest, ExperienceAndPvpPointsAnswerWhatTheirMessagesStored) {
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->OnStageEnter();
  // The experience is 64 bits wide and sent as two halves, the low one at 16 and the high one at
  // 20; dropping the high half would give 5.
  const test::StateMessage exp =
      test::StateMessage(91, 40).U8(12, 9).U32(16, 5).U32(20, 1);  // 2^32 + 5
  own_.OnStateMessage(91, exp.data(), exp.size());
  EXPECT_EQ(own_.Experience(), (int64_t{1} << 32) + 5);
  EXPECT_EQ(own_.Level(), 9);
  // A negative value checks that the sign survives storing and reading.
  const test::StateMessage pvp = test::StateMessage(723, 16).I32(12, -3);
  own_.OnStateMessage(723, pvp.data(), pvp.size());
  EXPECT_EQ(own_.Value723(), -3);
  // The stored value belongs to the state, so without one the answer falls back to 0.
  g_pMyInfoState = nullptr;
  EXPECT_EQ(own_.Experience(), 0);
}

// Each pocket's list tells the features that the inventory changed; other messages do not.
TEST_F(StateFieldOwnStateTest, APocketListTellsTheFeaturesTheInventoryChanged) {
  test::CardAlbumPortFake album;
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->OnStageEnter();
  // Each list has its own fixed size, and the five together must give exactly five notifications.
  const std::pair<uint32_t, size_t> pockets[] = {
      {102, 6636}, {103, 6348}, {104, 1528}, {105, 1236}, {106, 5052}};
  for (const auto& [id, size] : pockets) {
    const test::StateMessage m(id, size);
    own_.OnStateMessage(id, m.data(), m.size());
  }
  EXPECT_EQ(album.inventory_changes, 5);
  const test::StateMessage pvp = test::StateMessage(723, 16).I32(12, 1);
  own_.OnStateMessage(723, pvp.data(), pvp.size());
  EXPECT_EQ(album.inventory_changes, 5);
}

// The soul stats recount the soul slots the character may use.
TEST_F(StateFieldOwnStateTest, SoulStatsRecountTheUsableSoulSlots) {
  // The window is a global object, so it is reset before and after to keep a count from another
  // test out of the result.
  ResetObjectsState();
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->OnStageEnter();
  test::MusaStatePortFake soul;
  // The soul level is given both by the port and in the message, and 110 opens 9 slots.
  soul.soulLevel = 110;
  const test::StateMessage stats = test::StateMessage(611, 40).U16(22, 110);
  own_.OnStateMessage(611, stats.data(), stats.size());
  EXPECT_EQ(g_MusaWindow.m_nUsableSlots, 9);
  ResetObjectsState();
}

// Message 782's remaining cool-down goes to the counter a use waits for and the quick slot shades
// by; the length follows the table, or stays without a table entry.
TEST_F(StateFieldOwnStateTest, SkillCoolDownSetsTheCounterTheUseWaitsFor) {
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->loaded = 1;
  SkillData& slot = *state->GetSlot(3, 2);
  // The length starts at 33 so that the change to 80 shows; the later -1 must then keep the 80
  // while the remaining time still drops to 40.
  slot = SkillData{.id = 31101, .timerA2 = 33};
  own_.SetSkillCooldown(3, 2, 120, 80);
  EXPECT_EQ(slot.timerA, 120);
  EXPECT_EQ(slot.timerA2, 80);
  own_.SetSkillCooldown(3, 2, 40, -1);
  EXPECT_EQ(slot.timerA, 40);
  EXPECT_EQ(slot.timerA2, 80);
  EXPECT_EQ(slot.timerB2, 0);
  own_.SetSkillCooldown(3, 99, 40, 40);  // out of the list: nothing
}

}  // namespace
}  // namespace vaelmoor
