// The reward choice window's kinds, the recipe window's refresh after message 763, the player
// removal of message 31 and the stage's move-input test.
#include "stage/my_stage_reward_choice.h"
#include "gui/cash_buy_ids.h"
#include "gui/item_work_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "device/input_layer.h"
#include "field/field_state.h"
#include "field/stage_messages_port.h"
#include "gui/gui_button.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/stage_move_input.h"
#include "stage_test_fixture.h"
#include "support/own_state_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Checks four separate pieces of the stage, each with its own fixture. The reward choice functions
// fill or clear the slots, texts and button of a window by kind. Message 763 recounts the selected
// entry of the recipe list, and message 31 removes a player with its shadow and effects; both
// arrive through the stage messages port. The last part asks whether the input held at the moment
// counts as move input. The fixtures start from recognisable leftovers, so a field that was not
// touched differs from one that was cleared.
class RewardChoiceTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    CGUIDialog& window = dialogs_.Add(kRecommendCashDialogId);
    for (uint32_t id = kRecommendCashFirstCell; id <= kRecommendCashThirdCell; ++id) {
      window.AddSlot(id, 0, 0, 0, 32, 32, 0, &slots_[id - kRecommendCashFirstCell]);
      // Slots start with content 5, texts with "old" and the button visible, so an expected -1,
      // empty text or hidden button has to be written by the code under test.
      slots_[id - kRecommendCashFirstCell]->SetContent(5, 5, 5);
    }
    for (uint32_t id = kRecommendCashFirstName; id <= kRecommendCashThirdPrice; ++id) {
      CGUIStatic* text = nullptr;
      window.AddStatic(id, 0, 0, nullptr, 0, 0, &text);
      text->SetTextNoResize(u"old");
    }
    window.AddButton(kRecommendCashThirdBuyButton, 0, 0, nullptr, 0, 0, &take_);
    take_->visible = 1;
    window_ = &window;
  }
  // Works for ids added in SetUp, since the control found is dereferenced directly.
  std::u16string Text(uint32_t id) { return window_->GetStatic(id)->text; }

  StringTableFixture texts_{{1133001, 1133002, 1133003, 1133004, 1133005, 1133006}};
  TestDialogs dialogs_;
  CGUIDialog* window_ = nullptr;
  CGUISlot* slots_[3] = {};
  CGUIButton* take_ = nullptr;
};

TEST_F(RewardChoiceTest, EachKindFillsItsSlotsAndTextsAndOnlyKindOneOffersTheButton) {
  struct Case {
    int32_t kind;
    int32_t items[3];
    const char16_t* texts[3];
    uint8_t button;
  } cases[] = {
      {1, {8844028, 8844029, 8844101}, {u"T1133001", u"T1133002", u"T1133003"}, 1},
      // Kind 2's first slot shows 8844031, the item its first buy button sells.
      {2, {8844031, 8844102, -1}, {u"T1133004", u"T1133005", u""}, 0},
      {3, {8844030, 8844101, -1}, {u"T1133006", u"T1133003", u""}, 0},
  };
  for (const Case& c : cases) {
    SetRewardChoiceSlots(*stage_, c.kind);
    SetRewardChoiceTexts(*stage_, c.kind);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(slots_[i]->ContentId, c.items[i]) << c.kind << " slot " << i;
      if (c.items[i] > 0) {
        EXPECT_EQ(slots_[i]->Amount, 9999) << c.kind << " slot " << i;
      }
      // The statics that get these texts are two ids apart: slot 0 uses the first price id, slot 2
      // that id plus 4.
      EXPECT_EQ(Text(kRecommendCashFirstPrice + 2 * static_cast<uint32_t>(i)), c.texts[i])
          << c.kind << " " << i;
    }
    EXPECT_EQ(take_->visible, c.button) << c.kind;
  }
}

TEST_F(RewardChoiceTest, AnUnknownKindClearsTheTextsAndClearingEmptiesTheSlots) {
  SetRewardChoiceSlots(*stage_, 1);
  SetRewardChoiceTexts(*stage_, 1);
  // Kind 4 treats the two halves differently: the texts become empty, while the slots keep what
  // kind 1 put there.
  SetRewardChoiceSlots(*stage_, 4);
  SetRewardChoiceTexts(*stage_, 4);
  for (uint32_t id = kRecommendCashFirstName; id <= kRecommendCashThirdPrice; ++id)
    EXPECT_EQ(Text(id), u"") << id;
  EXPECT_EQ(slots_[0]->ContentId, 8844028) << "an unknown kind leaves the slots";
  // The texts are filled again so that the clearing has something to remove; despite its name, the
  // call empties the texts along with the slots.
  SetRewardChoiceTexts(*stage_, 2);
  ClearRewardChoiceSlots(*stage_);
  for (CGUISlot* slot : slots_) EXPECT_EQ(slot->ContentId, -1);
  for (uint32_t id = kRecommendCashFirstName; id <= kRecommendCashThirdPrice; ++id)
    EXPECT_EQ(Text(id), u"") << id;
}

// Builds a recipe list with two entries in each of its two arrays, read by GetItemB and GetItemC.
// Message 763 then has a right entry to recount and three wrong ones to leave alone.
class TreeRefreshTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    CGUIDialog& window = dialogs_.Add(kRecycleDialogId);
    window.AddListBox(kRecycleRecipeList, 0, 0, 200, 200, nullptr, 0, 0, &list_);
    window.AddComboBox(kRecycleCategoryCombo, 0, 0, 100, 20, nullptr, 0, 0, &combo_);
    // The records are zeroed because the one requirement that matters is written into the entries
    // below.
    uint8_t record[75] = {};
    list_->AddMaterialList(record, 0xFFFFFFFFu, 0);
    list_->AddMaterialList(record, 0xFFFFFFFFu, 0);
    MaterialListItem filtered;
    list_->AddFilteredMaterialList(filtered, 0xFFFFFFFFu, 0);
    list_->AddFilteredMaterialList(filtered, 0xFFFFFFFFu, 0);
    // An entry needs 3 of item 100 and the own-state fake reports 5 held, so a recount sets
    // enough[0] to a nonzero value.
    for (MaterialListItem* e :
         {list_->GetItemB(0), list_->GetItemB(1), list_->GetItemC(0), list_->GetItemC(1)}) {
      e->itemIds[0] = 100;
      e->counts[0] = 3;
    }
    own_.heldCount = 5;
  }
  // Delivers message 763 with `result` and tells which entries were counted again.
  std::vector<bool> Deliver(int32_t result) {
    std::vector<MaterialListItem*> all = {list_->GetItemB(0), list_->GetItemB(1),
                                          list_->GetItemC(0), list_->GetItemC(1)};
    // The marks are cleared first, so a nonzero one afterwards was set by this delivery. The
    // result order is B0, B1, C0, C1.
    for (MaterialListItem* e : all) e->enough[0] = 0;
    std::vector<uint8_t> m(16, 0);
    PutLe16(m.data() + 4, 16);
    // The result is the payload at offset 12. The type is passed as an argument and left out of
    // the buffer.
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    GetStageMessagesPort().OnStageMessage(763, m.data(), m.size());
    std::vector<bool> counted;
    for (MaterialListItem* e : all) counted.push_back(e->enough[0] != 0);
    return counted;
  }

  OwnStatePortFake own_;
  TestDialogs dialogs_;
  CGUIListBox* list_ = nullptr;
  CGUIComboBox* combo_ = nullptr;
};

TEST_F(TreeRefreshTest, ASuccessRecountsTheSelectedEntryOfTheArrayTheCategoryShows) {
  // With entry 1 selected, category 0 recounts B1, the second flag, and category 2 recounts C1,
  // the fourth. The selection is an index into whichever array is shown.
  list_->selected = 1;
  combo_->selected = 0;
  EXPECT_EQ(Deliver(1), (std::vector<bool>{false, true, false, false}));
  combo_->selected = 2;
  EXPECT_EQ(Deliver(1), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(Deliver(0), (std::vector<bool>{false, false, false, false})) << "only result 1";
  EXPECT_EQ(Deliver(-1), (std::vector<bool>{false, false, false, false}));
  // Here the category and the result would both allow a recount, so the selection of -1 is what
  // prevents it.
  list_->selected = -1;
  combo_->selected = 0;
  EXPECT_EQ(Deliver(1), (std::vector<bool>{false, false, false, false})) << "nothing selected";
}

class PlayerRemovalTest : public StageTest {};

TEST_F(PlayerRemovalTest, Message31TakesThePlayerItsShadowAndTheirEffectsButNeverTheOwn) {
  jProject& world = *g_pProject;
  MyCharacterId = 7;
  // Uses one number as both pool index and server id, which keeps the checks simple. The effect is
  // tied to its player through linkA, the link by which the removal has to find it.
  auto place = [&](int32_t id) {
    world.players[id].inUse = 1;
    world.players[id].serverId = id;
    world.playerShadows[id].inUse = 1;
    world.playerShadows[id].serverId = id;
    world.effects[id].inUse = 1;
    world.effects[id].linkA = id;
  };
  place(7);
  place(9);
  place(11);
  auto deliver = [](int32_t id) {
    std::vector<uint8_t> m(16, 0);
    PutLe16(m.data() + 4, 16);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    GetStageMessagesPort().OnStageMessage(31, m.data(), m.size());
  };
  deliver(9);
  EXPECT_EQ(world.players[9].inUse, 0);
  EXPECT_EQ(world.playerShadows[9].inUse, 0);
  EXPECT_EQ(world.effects[9].inUse, 0);
  EXPECT_EQ(world.players[11].inUse, 1) << "another player stays";
  EXPECT_EQ(world.effects[11].inUse, 1);
  // The own character is in the world like the others, so its surviving comes from the id matching
  // MyCharacterId and not from a missing entry.
  deliver(7);
  EXPECT_EQ(world.players[7].inUse, 1) << "the own character's id does nothing";
  EXPECT_EQ(world.effects[7].inUse, 1);
}

class MoveInputTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    std::filesystem::create_directories("Data");  // the default key map
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    input_->SetKeyMapping(66, DIK_F9);  // neither action has a default key
    input_->SetKeyMapping(21, DIK_F10);
  }
  // The input layer goes before the base fixture is taken down.
  void TearDown() override {
    input_.reset();
    StageTest::TearDown();
  }
  std::unique_ptr<cInputLayer> input_;
};

TEST_F(MoveInputTest, HeldGameActionsOwnTheKeysBeforeArrowsEnterAndAction66) {
  cInputLayer& in = *input_;
  EXPECT_FALSE(IsStageMoveInput(in, 1)) << "nothing held";
  in.PressAction(66);
  EXPECT_TRUE(IsStageMoveInput(in, 1));
  in.ReleaseAction(66);
  // The arrow stays held from here until it is released after the loop of actions. A false result
  // in between therefore means that a held action overruled an arrow that would count by itself.
  in.PressKey(DIK_LEFT);
  EXPECT_TRUE(IsStageMoveInput(in, 1));
  in.PressAction(2);
  EXPECT_FALSE(IsStageMoveInput(in, 1)) << "action 2 off the tutorial theme";
  // The second argument is 0 for the tutorial theme. With action 2 and the arrow both held, the
  // answer changes with this argument alone.
  EXPECT_TRUE(IsStageMoveInput(in, 0)) << "action 2 on the tutorial theme";
  in.ReleaseAction(2);
  // These actions block the arrow even with argument 0, where action 2 did not. Each is released
  // before the next, so the actions are tested singly.
  for (int action : {0, 5, 14, 21, 59}) {
    in.PressAction(action);
    EXPECT_FALSE(IsStageMoveInput(in, 0)) << action;
    in.ReleaseAction(action);
  }
  // With the arrow up, actions 43 and 9 have to count as move input by themselves.
  in.ReleaseKey(DIK_LEFT);
  for (int action : {43, 9}) {
    in.PressAction(action);
    EXPECT_TRUE(IsStageMoveInput(in, 1)) << action;
    in.ReleaseAction(action);
  }
}

}  // namespace
}  // namespace vaelmoor::test
