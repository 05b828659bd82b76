#include "gui/gui_state.h"

#include <gtest/gtest.h>

#include "gui/gui_test_support.h"
#include "gui/key_config_port.h"
#include "support/key_config_port_fake.h"

namespace vaelmoor {
namespace {

using GuiStateTest = test::GuiTest;

// A key configuration left installed across a reset would keep answering the next user of the
// toolkit with an earlier stage's window, locks and held action.
TEST_F(GuiStateTest, AResetPutsTheNullKeyConfigPortBack) {
  test::KeyConfigPortFake keys;
  keys.open = true;
  keys.unusable.insert(3);
  keys.held = 7;
  ASSERT_EQ(&GetKeyConfigPort(), &keys);

  ResetGuiState();

  KeyConfigPort& port = GetKeyConfigPort();
  EXPECT_NE(&port, &keys);
  EXPECT_NE(dynamic_cast<NullKeyConfigPort*>(&port), nullptr);
  EXPECT_FALSE(port.KeyConfigWindowOpen());
  EXPECT_TRUE(port.QuickSlotCellUsable(3));
  EXPECT_EQ(port.HeldAction(), -1);
}

}  // namespace
}  // namespace vaelmoor
