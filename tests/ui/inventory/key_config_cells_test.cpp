// The key configuration window's cells: palettes, keys, the paired keys and the unbinding.
#include "ui/inventory/key_config_cells.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/key_config_ids.h"
#include "support/key_config_port_fake.h"
#include "ui/inventory/inventory_test_support.h"
#include "ui/inventory/slot_control_adapter.h"

namespace vaelmoor {
namespace {

// Sends mouse messages to the slots of a key configuration window and checks their effect on a
// fake key configuration. The fixture installs the fake and a slot adapter after the base set-up,
// then builds the cells over one id range. The tests seed the fake's palette, bindings or held
// action, click cells by id and read the same fields back, with -1 standing for nothing.
class KeyConfigCellsTest : public test::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // The toolkit reset puts the null key configuration back; this test answers with its own.
    SetKeyConfigPort(&keys_);
    SetSlotControlPort(&slots_);
    window_ = &Dialog(kKeyConfigDialogId, 0, 0, 600, 400);
    for (uint32_t id = kKeyConfigGroup0FirstCell; id <= kKeyConfigGroup8LastCell; ++id)
      if (id != 60020 && id != 60068 && id != 60074)
        window_->AddSlot(id, 0, 0, 0, 10, 10, 0, nullptr);
  }
  void TearDown() override {
    SetSlotControlPort(nullptr);
    InventoryTest::TearDown();
  }
  // The slot pointer is used unchecked, so the id must be one that SetUp created; 60020, 60068 and
  // 60074 have no cell.
  void Click(uint32_t id, uint32_t message = WM_LBUTTONDOWN) {
    window_->GetSlot(id)->HandleMouse(message, 0, 0, 0, 0);
  }
  SlotControlAdapter slots_;
  test::KeyConfigPortFake keys_;
  CGUIDialog* window_ = nullptr;
};

TEST_F(KeyConfigCellsTest, AnActionOnAShiftKeyBindsBothAndTheRightClickReturnsItOnce) {
  keys_.actions[20] = 20;  // the palette cell of entry 20
  // Group 2 starts at entry 14, so its cell 6 is entry 14 + 6 = 20, the one filled above.
  Click(kKeyConfigGroup2FirstCell + 6);
  EXPECT_EQ(keys_.held, 20);
  EXPECT_EQ(keys_.actions[20], -1);
  Click(kKeyConfigFirstKeyCell + 45);  // key 45, the left SHIFT
  EXPECT_EQ(keys_.bindings[45], 20);
  EXPECT_EQ(keys_.bindings[56], 20);
  EXPECT_EQ(keys_.held, -1);
  EXPECT_EQ(keys_.mark, 0xFFFF);
  Click(kKeyConfigFirstKeyCell + 56, WM_RBUTTONDOWN);  // key 56, the right SHIFT
  EXPECT_EQ(keys_.bindings[45], -1);
  EXPECT_EQ(keys_.bindings[56], -1);
  // Two bindings were cleared, yet the action is handed back a single time.
  EXPECT_EQ(keys_.returned, (std::vector<int32_t>{20}));
  EXPECT_EQ(keys_.actions[14], 20) << "back in its group, ascending from the group's start";
}

TEST_F(KeyConfigCellsTest, TheFormActionStaysOffTheCtrlKeysAndAnotherKeyTakesIt) {
  keys_.held = 9;
  Click(kKeyConfigFirstKeyCell + 57);  // key 57, CTRL
  Click(kKeyConfigFirstKeyCell + 61);  // key 61, CTRL
  // A refusal keeps the action in hand, so both CTRL clicks and the SPACE click work on the same
  // 9.
  EXPECT_EQ(keys_.held, 9);
  EXPECT_EQ(keys_.bindings[57], -1);
  EXPECT_EQ(keys_.bindings[61], -1);
  Click(kKeyConfigSpaceKeyCell);  // key 59, SPACE
  EXPECT_EQ(keys_.bindings[59], 9);
  EXPECT_EQ(keys_.held, -1);
}

TEST_F(KeyConfigCellsTest, ADisplacedActionGoesBackAndEmptyCellsHoldNothing) {
  keys_.bindings[22] = 30;  // Q
  // 15 takes the group's first entry and is lower than 30, so the displaced 30 has to land behind
  // it.
  keys_.actions[14] = 15;
  keys_.held = 3;
  Click(kKeyConfigFirstKeyCell + 22);
  EXPECT_EQ(keys_.bindings[22], 3);
  EXPECT_EQ(keys_.actions[14], 15);
  EXPECT_EQ(keys_.actions[15], 30) << "the old action in ascending order";
  Click(kKeyConfigFirstKeyCell + 23);  // W, unbound, nothing held
  EXPECT_EQ(keys_.held, -1);
  EXPECT_EQ(keys_.bindings[23], -1);
  Click(kKeyConfigGroup0FirstCell + 4);  // an empty palette entry
  EXPECT_EQ(keys_.held, -1);
  keys_.held = 4;
  Click(kKeyConfigFirstKeyCell + 22, WM_RBUTTONDOWN);
  EXPECT_EQ(keys_.bindings[22], 3) << "with an action held the right button does nothing";
}

TEST_F(KeyConfigCellsTest, JoystickButtonsReturnToTheShortcutPalette) {
  keys_.bindings[80] = 14;
  // This second gamepad cell stands for binding 80, so the first one stands for 79.
  Click(kKeyConfigFirstGamepadCell + 1, WM_RBUTTONDOWN);
  EXPECT_EQ(keys_.bindings[80], -1);
  EXPECT_EQ(keys_.actions[72], 14);
}

}  // namespace
}  // namespace vaelmoor
