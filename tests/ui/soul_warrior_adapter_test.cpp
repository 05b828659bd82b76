/*
 * Checks that the adapter reads the soul from the window's equipped slot, and that a selection
 * alone or an emptied slot gives -1. The tests write to the shared g_MusaWindow directly, so the
 * fixture resets the objects state around each one.
 */
#include "ui/soul_warrior_adapter.h"

#include <gtest/gtest.h>

#include "objects/musa_window.h"
#include "objects/objects_state.h"
#include "support/musa_state_port_fake.h"

namespace vaelmoor {
namespace {

class SoulWarriorAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    SetMusaStatePort(&state_);
  }
  void TearDown() override { ResetObjectsState(); }
  test::MusaStatePortFake state_;
  SoulWarriorAdapter adapter_;
};

TEST_F(SoulWarriorAdapterTest, SkillUseSeesTheEquippedSoulOnly) {
  MusaWindow& w = g_MusaWindow;
  EXPECT_EQ(adapter_.SelectedSoul(), -1);
  w.m_aSlot[2] = {8843801, 1, 0};
  w.m_nSelectedSlot = 2;
  EXPECT_EQ(adapter_.SelectedSoul(), -1) << "a selection in the window is not an equipped soul";
  w.m_nEquippedSlot = 2;
  EXPECT_EQ(adapter_.SelectedSoul(), 2);
  w.m_aSlot[2] = {};
  EXPECT_EQ(adapter_.SelectedSoul(), -1) << "an emptied slot holds no soul";
}

TEST_F(SoulWarriorAdapterTest, TheLevelCheckReadsTheEquippedSlot) {
  MusaWindow& w = g_MusaWindow;
  w.m_aSlot[0] = {8843801, 1, 0};
  w.m_aSlot[1] = {8843801, 9, 0};
  w.m_nEquippedSlot = 0;
  w.m_nSelectedSlot = 1;
  // Step 3 needs soul level 5.
  EXPECT_EQ(adapter_.CheckSoulSkillLevel(1, 3), 0) << "the equipped soul is level 1";
  // A first argument of 1 reads the equipped slot and 0 the selected one. Levels 1 and 9 lie on
  // either side of 5, so mixing up the slots flips both results.
  EXPECT_EQ(adapter_.CheckSoulSkillLevel(0, 3), 1) << "the selected soul is level 9";
}

}  // namespace
}  // namespace vaelmoor
