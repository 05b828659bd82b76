/*
 * Exercises the pool of effect objects in MyInfoState, from spawning through the per-frame update
 * to the frame in which an object goes inactive. Some kinds count down in workA and change a
 * shared display value, others move to a target or along a series of points. The remaining tests
 * cover the item mark frame, the inventory marker that waits for its slot to be visible, and cut
 * scenes that end at once. Frames are simulated by calling the update methods directly, so each
 * expected value depends on the exact number of calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/inventory_window_ids.h"
#include "objects/game_object.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_pockets.h"
#include "state/state_test_items.h"

namespace vaelmoor {
namespace {

class EffectObjectsTest : public ::testing::Test {
 protected:
  EffectObjectsTest() {
    ResetGuiState();
    state_->OnStageEnter();
  }
  void TearDown() override {
    // The manager's list points at dialogs that lived on a test's stack, so it must be empty
    // before another test searches it.
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
  }
  jObject* Spawn(int32_t kind, double x = 0.0, double y = 0.0) {
    return state_->SpawnEffectObject(&sprite_, &motions_, kind, 0, x, y, 0, 1, 1.0f);
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  jSprite sprite_;
  jMotionSet motions_;
};

TEST_F(EffectObjectsTest, ASpawnKeepsOneDecimalAndAFullPoolGivesNull) {
  jObject* o = Spawn(2, 95.04, 220.06);
  ASSERT_NE(o, nullptr);
  EXPECT_DOUBLE_EQ(o->GetX(), 95.0);
  EXPECT_DOUBLE_EQ(o->GetY(), 220.1);
  EXPECT_EQ(o->GetTypeId(), 2);
  EXPECT_EQ(o->active, 1);
  EXPECT_EQ(state_->SpawnEffectObject(nullptr, &motions_, 2, 0, 0, 0, 0, 1, 1.0f), nullptr);
  EXPECT_EQ(state_->SpawnEffectObject(&sprite_, nullptr, 2, 0, 0, 0, 0, 1, 1.0f), nullptr);
  // The count starts at 1 because the first spawn holds one entry. The two refused spawns must not
  // have used up any, or this loop would hit the null result early.
  for (int32_t i = 1; i < kStateEffectObjects; ++i) ASSERT_NE(Spawn(6), nullptr) << i;
  EXPECT_EQ(state_->GetFreeEffectObject(), nullptr);
  EXPECT_EQ(Spawn(7), nullptr);
  EXPECT_EQ(state_->Effects().effectObjects[0].GetTypeId(), 2) << "a full pool changes nothing";
}

TEST_F(EffectObjectsTest, CountingKindsRunDownTheirStepsAndChangeTheirDisplayValues) {
  jObject* fade = Spawn(6);
  jObject* glow = Spawn(12);
  ASSERT_NE(fade, nullptr);
  ASSERT_NE(glow, nullptr);
  // Three steps give three updates that change the values. The fourth update finds none left and
  // only then makes the object inactive.
  fade->workA = 3;
  glow->workA = 3;
  auto& values = state_->Effects().effectDisplayValues;
  // The step is 4 a frame, and limits apply to the value found, not to the result: 6 goes to 2, -2
  // and then 0, while 250 goes to 254, 258 and then 255. Both values therefore leave 0..255 for
  // one frame.
  values[0] = 6;
  values[3] = 250;
  state_->UpdateEffectObjects();
  EXPECT_EQ(values[0], 2);
  EXPECT_EQ(values[3], 254);
  state_->UpdateEffectObjects();
  EXPECT_EQ(values[0], -2);
  EXPECT_EQ(values[3], 258);
  state_->UpdateEffectObjects();
  EXPECT_EQ(values[0], 0) << "an already negative value is set to 0";
  EXPECT_EQ(values[3], 255);
  EXPECT_EQ(fade->active, 1);
  state_->UpdateEffectObjects();
  EXPECT_EQ(fade->active, 0);
  EXPECT_EQ(glow->active, 0);
}

TEST_F(EffectObjectsTest, TheDisplayResetFillsTheCountedValuesButKindEightsAgain) {
  for (const int32_t kind : {6, 7, 8, 12}) {
    jObject* o = Spawn(kind);
    ASSERT_NE(o, nullptr) << kind;
    o->workA = 5;
  }
  auto& values = state_->Effects().effectDisplayValues;
  // Kinds 6, 7, 8 and 12 own values 0 to 3 in that order. All start at 100, and one update lowers
  // those of kinds 6 and 8 to 96, so the reset has something to undo.
  values = {100, 100, 100, 100};
  state_->UpdateEffectObjects();
  ASSERT_EQ(values[0], 96);
  ASSERT_EQ(values[2], 96);
  state_->ResetDisplayState();
  EXPECT_EQ(values[0], 255) << "kind 6";
  EXPECT_EQ(values[1], 255) << "kind 7";
  EXPECT_EQ(values[2], 96) << "kind 8's lowered value is kept";
  EXPECT_EQ(values[3], 255) << "kind 12";
}

TEST_F(EffectObjectsTest, AMovingKindEndsWhereItsTargetIs) {
  jObject* o = Spawn(2, 0.0, 0.0);
  ASSERT_NE(o, nullptr);
  // The target is 50 units away (a 30-40-50 triangle), which takes at least 9 frames at the top
  // speed of 6. The limit of 100 frames keeps a stuck object from hanging the test.
  o->SetMoveTarget(30.0f, 40.0f);
  int32_t frames = 0;
  while (o->active != 0 && frames < 100) {
    state_->UpdateEffectObjects();
    ++frames;
  }
  EXPECT_EQ(o->active, 0);
  EXPECT_DOUBLE_EQ(o->GetX(), 30.0);
  EXPECT_DOUBLE_EQ(o->GetY(), 40.0);
  EXPECT_GT(frames, 5) << "it speeds up by 0.3 a frame, up to 6";
}

TEST_F(EffectObjectsTest, AFlightOfKindOneCyclesThroughTheLaterPoints) {
  jObject* o = Spawn(1, 126.0, 155.0);
  ASSERT_NE(o, nullptr);
  // The raised speed lets 400 frames cover the whole path and at least one wrap.
  o->speed = 20.0f;
  bool wrapped = false;
  int32_t last = 0;
  for (int32_t i = 0; i < 400; ++i) {
    state_->UpdateEffectObjects();
    // workA is the index of the current point. After point 19 it returns to 5, not 0, so once it
    // has reached 5 it may not fall below that again.
    if (last == 19 && o->workA == 5) wrapped = true;
    if (last >= 5) {
      EXPECT_GE(o->workA, 5) << "points 0-4 are flown once";
    }
    last = o->workA;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(o->active, 1);
  EXPECT_LE(o->GetScale(), 3.0f);
}

TEST_F(EffectObjectsTest, MarkFramesFollowTheRecordsValueFirst) {
  ItemData& item = state_->Pockets().pockets[2][4];
  item = test::StateItem(8810001);
  item.Restriction = 1;
  // The pocket argument counts from 1 while the array counts from 0, so pocket 3 here is
  // pockets[2].
  EXPECT_EQ(state_->GetItemMarkFrame(3, 4), 26u);
  item.Restriction = 2;
  EXPECT_EQ(state_->GetItemMarkFrame(3, 4), 29u);
  item.Restriction = 0;
  EXPECT_EQ(state_->GetItemMarkFrame(3, 4), 0u);
}

TEST_F(EffectObjectsTest, TheMarkerWaitsUntilItsSlotIsInViewThenGoes400FramesLater) {
  CGUIDialog dialog;
  CGUIDialog* inventory = &dialog;
  inventory->id = kInventoryDialogId;
  GUIManager.dialogList.Add(inventory);
  for (uint32_t tab = 1; tab <= 5; ++tab)
    ASSERT_TRUE(
        inventory->AddRadioButton(kInventoryDialogId + tab, 1, 0, 0, nullptr, 0, 0, 0, nullptr));
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(inventory->AddInvenListBox(kInventoryGrid, 0, 0, 37, 37, 6, 4, &list));
  list->columns = 6;
  // The marker needs the right tab as well as the right rows: pocket 2 has to be the one on show.
  inventory->GetRadioButton(kInventoryPocket2Tab)->checked = 1;
  state_->Pockets().pockets[1][30] = test::StateItem(8510001);
  ItemCursorState& cursor = state_->Display().displayState.itemCursorState;
  // Slot 30 lies in row 5 of a six-column grid. With four rows in view it is hidden at position 0
  // and visible at position 4.
  cursor = ItemCursorState{1, 0, 8510001, 2, 30};
  state_->UpdateItemCursor();
  EXPECT_EQ(cursor.mode, 1) << "slot 30 is not among slots 0-23";
  list->scrollBar.position = 4;  // rows 4 on: slots 24-47
  state_->UpdateItemCursor();
  EXPECT_EQ(cursor.mode, 2);
  // The update that switched to mode 2 is not counted: 399 more leave the mode alone and the 400th
  // clears it.
  for (int32_t i = 0; i < 399; ++i) state_->UpdateItemCursor();
  EXPECT_EQ(cursor.mode, 2);
  state_->UpdateItemCursor();
  EXPECT_EQ(cursor.mode, 0);
  // A vanished item clears the marker at once.
  cursor = ItemCursorState{2, 50, 8510001, 2, 30};
  state_->Pockets().pockets[1][30].itemId = 0;
  state_->UpdateItemCursor();
  EXPECT_EQ(cursor.mode, 0);
}

TEST_F(EffectObjectsTest, ACutSceneThatStartsEndsAtOnce) {
  state_->StartStageCartoon();
  EXPECT_FALSE(state_->IsCutScenePlaying(0));
  state_->StartOpening();
  EXPECT_FALSE(state_->IsCutScenePlaying(1));
  EXPECT_FALSE(state_->IsCutScenePlaying(2));
}

}  // namespace
}  // namespace vaelmoor
