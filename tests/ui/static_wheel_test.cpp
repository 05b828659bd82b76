// The wheel over the inventory scrolls its list by the system's wheel lines.
#include "gui/gui_list_box_base.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "platform/system_info.h"
#include "static_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Turns the wheel over an inventory slot and checks how far the inventory's list scrolls, then
// does the same over another dialog, where the port reports the message as not handled. The number
// of lines per notch is a global setting, so TearDown puts it back to 3.
class StaticWheelTest : public StaticTest {
 protected:
  void TearDown() override {
    SetWheelScrollLines(3);
    StaticTest::TearDown();
  }
};

TEST_F(StaticWheelTest, TheInventoryListMovesAgainstTheWheelByItsLines) {
  CGUIDialog& inventory = Dialog(kInventoryDialogId, 0, 0, 300, 400);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(inventory.AddInvenListBox(kInventoryGrid, 10, 10, 37, 37, 6, 4, &list));
  list->scrollBar.SetTrackRange(0, 100);
  list->scrollBar.SetPageSize(4);
  // Far enough from both ends that no step below is cut off by the range.
  list->scrollBar.SetPosition(50);
  CGUIStatic& slot = Static(inventory, kInventorySlot6Cell, 0, 0, nullptr);
  SetWheelScrollLines(3);
  StaticContentPort& port = GetStaticContentPort();
  // The position carries over from row to row. One notch of 120 moves 3 lines up, 50 to 47; two
  // notches down move 6, 47 to 53; 60 is less than a notch and moves nothing, yet still counts as
  // handled.
  for (auto [wheel, position] : {std::pair{120, 47}, std::pair{-240, 53}, std::pair{60, 53}}) {
    // The wheel's distance travels in the upper half of a 32-bit word. The cast to 16 bits keeps a
    // negative value from spilling into the higher bits: -240 becomes 0xFF10.
    const uint64_t w = static_cast<uint64_t>(static_cast<uint16_t>(wheel)) << 16;
    EXPECT_TRUE(port.HandleMouse(slot, 0x20A, 0, 0, w, 0)) << wheel;
    EXPECT_EQ(list->scrollBar.position, position) << wheel;
  }
  CGUIDialog& other = Dialog(kSkillDialogId, 0, 0, 100, 100);
  CGUIStatic& elsewhere = Static(other, kSkillTab0Radio, 0, 0, nullptr);
  EXPECT_FALSE(port.HandleMouse(elsewhere, 0x20A, 0, 0, 120u << 16, 0));
}

}  // namespace
}  // namespace vaelmoor::test
