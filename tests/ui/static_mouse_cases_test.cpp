// The small mouse cases: the page buttons' states and click, and the hovered slot by control.
#include "ui/static/static_mouse_cases.h"

#include "gui/tooltip_state.h"
#include "static_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Passes mouse messages directly to the installed content port and checks the state they leave
// behind. For page buttons that is mouseState and the queued click; for item slots it is the
// global ItemTooltipTarget and the inspect hover flag. Hovered packs the target's index pair and
// control id into one tuple so that a whole target compares at once.
class StaticMouseTest : public StaticTest {
 protected:
  static bool Mouse(CGUIStatic& control, uint32_t message) {
    return GetStaticContentPort().HandleMouse(control, message, 0, 0, 0, 0);
  }
  static std::tuple<int32_t, int32_t, int32_t> Hovered() {
    return {ItemTooltipTarget.index.first, ItemTooltipTarget.index.second,
            ItemTooltipTarget.controlId};
  }
};

TEST_F(StaticMouseTest, ADisabledPageButtonStaysAtStateZeroButItsReleaseStillClicks) {
  CGUIDialog& inventory = Dialog(11000, 0, 0, 300, 400);
  CGUIStatic& second = Static(inventory, 11063, 0, 0, nullptr);
  EXPECT_FALSE(Mouse(second, 0x200));
  EXPECT_EQ(second.mouseState, 0);
  EXPECT_FALSE(Mouse(second, 0x201));
  EXPECT_EQ(second.mouseState, 0) << "no press on a disabled page";
  // The release queues the click even though the page is disabled and no press was registered.
  Mouse(second, 0x202);
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].code, 0x0101u);
  EXPECT_EQ(Events()[0].id, 11063u);
  // Entry 1 belongs to this second page button; once it is set, a move gives state 2, a press 3
  // and a release 1.
  GetUiState().ConvenientFunctionEnabled[1] = 1;
  for (auto [message, state] : {std::pair{0x200u, 2}, std::pair{0x201u, 3}, std::pair{0x202u, 1}}) {
    Mouse(second, message);
    EXPECT_EQ(second.mouseState, state) << message;
  }
}

TEST_F(StaticMouseTest, MovesOverSlotsSetTheHoveredSlotAndTheInspectHoverOnlyWithItsDialog) {
  CGUIDialog& inventory = Dialog(11000, 0, 0, 300, 400);
  CGUIDialog& inspect = Dialog(36000, 0, 0, 300, 400);
  CGUIDialog& keeper = Dialog(29250, 0, 0, 300, 400);
  // Hidden for the table, so its own slot still becomes the hovered one while the inspect hover
  // stays 0.
  inspect.visible = 0;
  // For this slot the third part of the target is the item id stored here, 7300005, where the
  // other rows carry their dialog's id.
  Ui().Pocket13Items[1] = 7300005;
  struct Case {
    CGUIDialog* dialog;
    uint32_t id;
    std::tuple<int32_t, int32_t, int32_t> hovered;
  } cases[] = {{&inventory, 11009, {0, 3, 11000}},
               {&inventory, 11082, {0, 24, 11000}},
               {&inspect, 36041, {0, 3, 36000}},
               {&inventory, 11075, {13, 1, 7300005}},
               {&keeper, 29258, {0, 5, 29250}}};
  for (const Case& c : cases) {
    CGUIStatic& s = Static(*c.dialog, c.id, 0, 0, nullptr);
    EXPECT_FALSE(Mouse(s, 0x200)) << c.id;
    EXPECT_EQ(Hovered(), c.hovered) << c.id;
    EXPECT_EQ(Ui().InspectSlotHover, 0) << c.id;
  }
  inspect.visible = 1;
  // The loop has already added this static, so it is fetched rather than added again.
  Mouse(*inspect.GetStatic(36041), 0x200);
  EXPECT_EQ(Ui().InspectSlotHover, 1);
  CGUIStatic& plain = Static(inventory, 11200, 0, 0, nullptr);
  Mouse(plain, 0x200);
  EXPECT_EQ(Ui().InspectSlotHover, 0) << "any other move clears it";
}

}  // namespace
}  // namespace vaelmoor::test
