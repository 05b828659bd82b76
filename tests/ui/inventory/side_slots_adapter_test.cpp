// Message 743 on the installed inventory: the side slots' position map and the shown page with
// each entry's enabled flag.
#include "ui/inventory/side_slots_adapter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "dialog_build_fixture.h"
#include "field/result_messages.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "net/wire_bytes.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

class SideSlotsAdapterTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
    InstallUi();
  }
  void TearDown() override {
    SetSideSlotsPort(nullptr);
    GameDialogBuildTest::TearDown();
  }
  // Entry i: item id, used flag, slot number, position and display value.
  static void Entry(size_t i, uint32_t id, uint8_t slot, uint8_t position, uint8_t value) {
    auto& bytes = ConvenientFunctionSlots[i].bytes;
    PutLe32(bytes.data() + 4, id);
    bytes[8] = 1;
    bytes[9] = slot;
    bytes[10] = position;
    bytes[11] = value;
  }
  static void Send(uint32_t code, std::initializer_list<int> marked_slots) {
    uint8_t m[36] = {};
    m[4] = sizeof m;  // the header's length
    PutLe32(m + 12, code);
    for (int s : marked_slots) m[16 + s] = 1;
    OnSideSlots743(m, sizeof m);
  }
};

TEST_F(SideSlotsAdapterTest, MarkedSlotsMapTheirPositionsAndEnableTheShownEntries) {
  EXPECT_EQ(GetUiState().ConvenientFunctionPositionMap[0], -1) << "no slot mapped at the start";
  Entry(0, 11301, 2, 0, 5);
  Entry(1, 11302, 0xFF, 1, 6);  // no slot number: never mapped
  Entry(2, 11303, 4, 2, 7);
  Send(1, {2, 0});
  const UiState& ui = GetUiState();
  EXPECT_EQ(ui.ConvenientFunctionPositionMap[0], 2);
  EXPECT_EQ(ui.ConvenientFunctionPositionMap[1], -1);
  EXPECT_EQ(ui.ConvenientFunctionPositionMap[2], -1) << "slot 4 was not marked";
  EXPECT_EQ(ui.ConvenientFunctionEnabled, (std::array<uint8_t, 4>{1, 0, 0, 0}));
  EXPECT_EQ(ui.ConvenientFunctionPage[2].bytes[11], 7) << "the page holds the shown entries";
  CGUIStatic* first = FindDialog(kInventoryDialogId)->GetStatic(kInventoryConvenienceFirstEntry);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->visible, 1);
  EXPECT_EQ(first->value, 5u);

  // Code 3 maps again without redrawing the page.
  Send(3, {4});
  EXPECT_EQ(ui.ConvenientFunctionPositionMap[0], -1);
  EXPECT_EQ(ui.ConvenientFunctionPositionMap[2], 4);
  EXPECT_EQ(ui.ConvenientFunctionEnabled, (std::array<uint8_t, 4>{1, 0, 0, 0}));
}

}  // namespace
}  // namespace vaelmoor
