// The party shortcuts of the key pass: keypad 1..5 pick the n-th other member of the party list,
// start the item's cool-down group and send the party item use (163).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "field/field_state.h"
#include "gamedata/keyed_tables.h"
#include "gui/party_window_ids.h"
#include "net/field_msg_header.h"
#include "platform/clock.h"
#include "platform/input_keys.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_frame.h"
#include "stage_link_fixture.h"
#include "state/party_state.h"
#include "state/state_state.h"

namespace vaelmoor::test {
namespace {

// Presses keypad keys through the stage's key pass and checks the cool-down state and the messages
// that result. A key picks a party row, the row names an inventory place, and the item found there
// decides whether a cool-down group starts and a 163 message goes out. The tests share one potion
// in all five places, so one use blocks every other member's key until the group's start is
// cleared or runs out.
constexpr int32_t kOwnId = 700;
constexpr int32_t kPotion = 8800100;  // group 2, 30 seconds

class PartyShortcutKeysTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetStateState();
    // A start time of 0 means that a group isn't running, so the clock begins at a value that can
    // be told apart from it.
    SetTestClock(10000, LocalTime{});
    savedId_ = MyCharacterId;
    MyCharacterId = kOwnId;
    LoadItems({{kPotion, 1}, {8840101, 1}, {8840102, 1}, {8800000, 1}, {8800200, 1}});
    // Every item has its own group, and the group number is also the index into the cool-down
    // arrays of the stage state. The potion's state is therefore found at index 2.
    ItemCooldownTable() = {Row(kPotion, 30, 2), Row(8840101, 10, 3), Row(8840102, 10, 4),
                           Row(8800000, 10, 5), Row(8800200, 10, 0)};
    AddDialog(kPartyMemberDialogId, true);  // the party window
    GetPartyState().PartyActive() = 1;
    // The own row sits second: keypad 2 is the member of the third row.
    GetPartyState().PartyRows = {PartyRow{101, 1, 0, 1}, PartyRow{kOwnId, 1, 1, 1},
                                 PartyRow{102, 1, 2, 1}, PartyRow{103, 1, 3, 1},
                                 PartyRow{104, 1, 4, 1}};
    // Matches the places named in the rows: pocket 1, with the index equal to the row's position.
    for (int32_t slot = 0; slot < 5; ++slot) Put(slot, kPotion);
  }
  void TearDown() override {
    ItemCooldownTable().clear();
    // The character id and the cool-down table are global, so they are put back for the tests that
    // follow.
    MyCharacterId = savedId_;
    ClearTestClock();
    StageLinkTest::TearDown();
  }
  static ItemCooldownRecord Row(int32_t id, int32_t seconds, int32_t group) {
    ItemCooldownRecord r;
    r.itemId = id;
    r.coolTime = seconds;
    r.coolGroup = group;
    return r;
  }
  void Put(int32_t slot, int32_t id) { info_->ItemAt(1, slot)->itemId = id; }
  // The 163 messages sent since the last call, as (character id, pocket, index).
  std::vector<std::vector<int32_t>> PartyUses() {
    std::vector<std::vector<int32_t>> out;
    for (const auto& m : Sent()) {
      if (GetLe16(m.data() + 2) != 163) continue;
      EXPECT_EQ(m.size(), 24u);
      // The size check above records a failure but doesn't stop the test, so a short message has
      // to be skipped before its fields are read. The full size is a 12 byte header and three 4
      // byte values.
      if (m.size() < 24) continue;
      out.push_back({static_cast<int32_t>(GetLe32(m.data() + 12)),
                     static_cast<int32_t>(GetLe32(m.data() + 16)),
                     static_cast<int32_t>(GetLe32(m.data() + 20))});
    }
    return out;
  }
  int32_t savedId_ = 0;
};

TEST_F(PartyShortcutKeysTest, EachKeyTakesTheNthRowThatIsNotTheOwn) {
  const struct {
    uint8_t key;
    int32_t member;
    int32_t slot;
  } cases[] = {
      {DIK_NUMPAD1, 101, 0}, {DIK_NUMPAD2, 102, 2}, {DIK_NUMPAD3, 103, 3}, {DIK_NUMPAD4, 104, 4}};
  for (const auto& c : cases) {
    // All members carry the same potion; without this the first key's cool-down would block the
    // other three.
    GetStageState().ItemCooldownStart.fill(0);
    Press({c.key});
    EXPECT_EQ(PartyUses(), (std::vector<std::vector<int32_t>>{{c.member, 1, c.slot}})) << c.member;
  }
  // Four other members only: the fifth key finds no row and sends nothing.
  GetStageState().ItemCooldownStart.fill(0);
  // The start staying 0 shows that the row is looked up before any cool-down begins.
  Press({DIK_NUMPAD5});
  EXPECT_TRUE(PartyUses().empty());
  EXPECT_EQ(GetStageState().ItemCooldownStart[2], 0);
}

TEST_F(PartyShortcutKeysTest, TheKeyStartsTheItemsGroupAndASecondPressWithinItEndsThePass) {
  // Armed this way, Enter opens the chat later in the same pass, which makes ChatInputActive a
  // probe for whether the pass went on after the shortcut.
  stage_->Chat().ChatEnterArmed = 1;
  Press({DIK_NUMPAD1, DIK_RETURN});
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1) << "a used shortcut lets the pass go on";
  // Clears the probe, and also keeps the open chat from silencing the next shortcut.
  stage_->Chat().ChatInputActive = 0;
  StageState& s = GetStageState();
  EXPECT_EQ(s.ItemCooldownStart[2], 10000);
  EXPECT_EQ(s.ItemCooldownSeconds[2], 30);
  EXPECT_EQ(s.ItemCooldownGroup[2], 2);
  EXPECT_EQ(PartyUses().size(), 1u);
  // Another member's item of the same group, 5 s later: nothing sent, the start stays and the
  // rest of the pass (here Enter opening the chat) does not run.
  AdvanceTestClock(5000);
  // The clock is at 15000, 5 of the group's 30 seconds in. Member 103's potion is a different item
  // place but the same group, so it is blocked too.
  Press({DIK_NUMPAD3, DIK_RETURN});
  EXPECT_TRUE(PartyUses().empty());
  EXPECT_EQ(s.ItemCooldownStart[2], 10000);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0) << "the pass ended at the shortcut";
  // Once the group has run out the key works again.
  AdvanceTestClock(25001);
  // The clock is now 40001, which is 30001 ms after the start and so just past the 30 seconds. The
  // update is called by hand to release the group before the next press.
  UpdateItemCooldowns(*stage_);
  Press({DIK_NUMPAD3});
  EXPECT_EQ(PartyUses(), (std::vector<std::vector<int32_t>>{{103, 1, 3}}));
}

TEST_F(PartyShortcutKeysTest, OnlyListedItemsOfTheShortcutRangeAreUsed) {
  const struct {
    const char* what;
    int32_t item;
    bool used;
  } cases[] = {{"the range's last id", 8840101, true}, {"above the range", 8840102, false},
               {"below the range", 8800000, false},    {"listed with group 0", 8800200, false},
               {"not listed at all", 8800300, false},  {"an empty place", 0, false}};
  for (const auto& c : cases) {
    GetStageState().ItemCooldownStart.fill(0);
    // Keypad 1 picks member 101, whose row points at this place.
    Put(0, c.item);
    Press({DIK_NUMPAD1});
    EXPECT_EQ(PartyUses().size(), c.used ? 1u : 0u) << c.what;
    int32_t running = 0;
    // Counts started groups over the whole array, so a cool-down begun under a wrong group is
    // noticed as well.
    for (int32_t start : GetStageState().ItemCooldownStart) running += start > 0 ? 1 : 0;
    EXPECT_EQ(running, c.used ? 1 : 0) << c.what;
  }
}

TEST_F(PartyShortcutKeysTest, TheMessageNeedsThePartyAndTheRowsUses) {
  StageState& s = GetStageState();
  // The use count is checked only for the message, after the cool-down has begun.
  GetPartyState().PartyRows[0].UseCount = 0;
  Press({DIK_NUMPAD1});
  EXPECT_TRUE(PartyUses().empty()) << "the row has no uses left";
  EXPECT_EQ(s.ItemCooldownStart[2], 10000) << "the cool-down starts all the same";
  // With the group still running, the next press would send nothing for that reason alone and
  // prove nothing about the party flag.
  s.ItemCooldownStart.fill(0);
  GetPartyState().PartyRows[0].UseCount = 2;
  GetPartyState().PartyActive() = 0;
  Press({DIK_NUMPAD1});
  EXPECT_TRUE(PartyUses().empty()) << "not in a party";
  // A row whose place is outside the inventory reads no item.
  s.ItemCooldownStart.fill(0);
  GetPartyState().PartyActive() = 1;
  GetPartyState().PartyRows[0].ItemPocket = -1;
  Press({DIK_NUMPAD1});
  EXPECT_TRUE(PartyUses().empty());
  EXPECT_EQ(s.ItemCooldownStart[2], 0);
}

TEST_F(PartyShortcutKeysTest, TheMessageCarriesTheSendSerialAndItsSize) {
  // The serial is global and is put back right after the press, before any check can fail. The
  // message must carry the value set here, not the one after it.
  const uint32_t saved = SendSerial.load();
  SendSerial = 4321;
  Press({DIK_NUMPAD1});
  SendSerial = saved;
  int32_t seen = 0;
  for (const auto& m : Sent()) {
    if (m.size() < 12 || GetLe16(m.data() + 2) != 163) continue;
    ++seen;
    EXPECT_EQ(GetLe16(m.data() + 4), 24u);
    EXPECT_EQ(GetLe32(m.data() + 8), 4321u);
  }
  // Without this count the test would pass even if no 163 message had been sent.
  EXPECT_EQ(seen, 1);
}

TEST_F(PartyShortcutKeysTest, NothingWhileThePartyWindowIsClosedOrTheChatTypes) {
  FindDialog(kPartyMemberDialogId)->visible = 0;
  Press({DIK_NUMPAD1});
  EXPECT_TRUE(PartyUses().empty());
  EXPECT_EQ(GetStageState().ItemCooldownStart[2], 0);
  FindDialog(kPartyMemberDialogId)->visible = 1;
  stage_->Chat().ChatInputActive = 1;
  Press({DIK_NUMPAD1});
  EXPECT_TRUE(PartyUses().empty());
  stage_->Chat().ChatInputActive = 0;
  // Shows that only the closed window and the typing held the key back. No reset is needed first,
  // since neither blocked press started the group.
  Press({DIK_NUMPAD1});
  EXPECT_EQ(PartyUses().size(), 1u);
}

}  // namespace
}  // namespace vaelmoor::test
