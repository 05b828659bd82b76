// The package box's change in the limited-edition window: the chosen package's contents, name,
// stock and number, the number's place by its digits, and the page strip following the box.
#include "features/cash_shop/limited_edition_selection_case.h"

#include <gtest/gtest.h>

#include "core/code_page_fonts.h"
#include "features/cash_shop/limited_edition.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "stage/stage_state.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {
namespace {

// The tests fill the limited-item records and the package box by hand, send the box's selection
// event to the case, and read the result from the window's list, statics and pager. The
// constructor clears the shared state before Build() makes the window, and only then looks up the
// box. The destructor releases the sprites first, then resets the same state and restores the code
// page.
class LimitedEditionSelectionCaseTest : public testing::Test {
 protected:
  LimitedEditionSelectionCaseTest() : savedCodePage_(ClientCodePage) {
    ClientCodePage = 949;
    ResetGuiState();
    ResetStageState();
    ResetLimitedItemData();
    GetLimitedEdition().Build();
    box_ = dynamic_cast<CGUIComboBox*>(Window().GetControl(70142, kGuiComboBox));
  }
  ~LimitedEditionSelectionCaseTest() override {
    GetLimitedEdition().ReleaseSprites();
    ResetLimitedItemData();
    ResetStageState();
    ResetGuiState();
    ClientCodePage = savedCodePage_;
  }
  static CGUIDialog& Window() { return GetCashBuyDialogs().LimitedEditionDialog; }
  // Writes the item id at byte 12 of the item block, and puts into price the number that the
  // window shows in static 70145. The record is returned so that a test can add a name and
  // contents.
  static ItemSlotRecord& Package(size_t n, int32_t item, int32_t stock, int32_t number) {
    ItemSlotRecord& r = GetLimitedItemData().LimitedItemSlots[n];
    PutLe32(r.itemBlock.data() + 12, static_cast<uint32_t>(item));
    r.stock = stock;
    r.price = number;
    return r;
  }
  static void AddContent(ItemSlotRecord& r, int32_t item) {
    LimitedItemBlock block{};
    PutLe32(block.data() + 12, static_cast<uint32_t>(item));
    r.contents.push_back(block);
  }
  static std::u16string Text(uint32_t id) { return Window().GetStatic(id)->text; }

  uint32_t savedCodePage_;
  // Members are made before the constructor's body runs, so the package name format is already in
  // place when Build() is called.
  test::StringTableFixture strings_{{}, {{1015560, "Package: %s"}}};
  CGUIComboBox* box_ = nullptr;
  LimitedEditionSelectionCase case_;
};

TEST_F(LimitedEditionSelectionCaseTest, TheChosenPackageFillsTheWindow) {
  ASSERT_NE(box_, nullptr);
  Package(0, 9650080, 4, 77);
  ItemSlotRecord& second = Package(1, 9650090, 0, 123456);
  std::snprintf(second.packageName.data(), second.packageName.size(), "Winter box");
  AddContent(second, 8010001);
  AddContent(second, 8010002);
  GetLimitedItemData().LimitedItemSlotCount = 2;
  // Each entry carries the item id of its package as data, in the same order as the records.
  box_->AddItemWithData(u"First", 9650080);
  box_->AddItemWithData(u"Second", 9650090);
  box_->SetSelectedByIndex(1);
  // The event is built by hand and passed to the case, and the same one serves for both selections
  // since it names the box and not the entry.
  GuiEvent event{kGuiEventComboSelection, 70142, box_};
  case_.OnGuiEvent(event);
  const auto* list = dynamic_cast<CGUIListBoxSCol*>(Window().GetControl(70141, kGuiListBoxSCol));
  ASSERT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(list->GetItem(1)->data, 8010002u);
  EXPECT_EQ(Text(70143), u"Package: Winter box");
  EXPECT_EQ(Text(70144), u"0");
  EXPECT_EQ(Text(70145), u"123456");
  // Six digits give 260 - 5 * 9 = 215. The two digits of 77 further down give 260 - 9 = 251.
  EXPECT_EQ(Window().GetStatic(70145)->GetX(), 215);
  // The pager counts from 1, so index 1 of the box is page 2.
  EXPECT_EQ(GetLimitedEdition().Pager().Selected(), 2) << "the strip follows the box";

  // The first package has no contents: the list empties and the short number moves right.
  box_->SetSelectedByIndex(0);
  case_.OnGuiEvent(event);
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(Text(70145), u"77");
  EXPECT_EQ(Window().GetStatic(70145)->GetX(), 251);
  EXPECT_EQ(GetLimitedEdition().Pager().Selected(), 1);
}

TEST_F(LimitedEditionSelectionCaseTest, TheNumberEndsAtOnePlaceWhateverItsDigits) {
  // Each digit after the first moves the start 9 to the left, which keeps the end in place. The
  // ends of the table are limits: 0 digits is placed like 1, at 260, and 7 digits like 6, at 215.
  const int32_t expected[] = {260, 260, 251, 242, 233, 224, 215, 215};
  for (int32_t digits = 0; digits < 8; ++digits)
    EXPECT_EQ(LimitedNumberX(digits), expected[digits]) << digits;
}

}  // namespace
}  // namespace vaelmoor
