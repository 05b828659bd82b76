// The limited-edition window: the sale end against the clock, the package counts, the package
// chosen in its box, and the dialog it builds.
#include "features/cash_shop/limited_edition.h"

#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "resources/resource_test_files.h"
#include "stage/stage_state.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {
namespace {

// Runs the limited-edition window through its global objects: tests put packages into the shared
// item slots, call Build or Update, and then read the shared dialog and its controls. Because the
// window, dialog, slots and clock outlive a test, the constructor resets the GUI and stage state
// and the destructor does so again. The destructor releases the sprites first, while the dialog
// they belong to is still as the test left it. Tests of the sale end set a test clock, which the
// destructor also clears.
class LimitedEditionTest : public testing::Test {
 protected:
  LimitedEditionTest() {
    ResetGuiState();
    ResetStageState();
  }
  ~LimitedEditionTest() override {
    GetLimitedEdition().ReleaseSprites();
    ClearTestClock();
    ResetStageState();
    ResetGuiState();
  }
  // Sets the local time only; the year is fixed because the sale end the tests use, such as "3-15
  // 18:30", carries none.
  static void At(int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
    LocalTime t;
    t.year = 2026;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    SetTestClock(1000, t);
  }
  // Writes the item id as four little-endian bytes at offset 12 of the item block. It returns the
  // slot itself, not a copy, so a test can compare its address with what the window finds.
  static ItemSlotRecord& Package(size_t n, int32_t item, int32_t stock) {
    ItemSlotRecord& r = GetLimitedItemData().LimitedItemSlots[n];
    PutLe32(r.itemBlock.data() + 12, static_cast<uint32_t>(item));
    r.stock = stock;
    return r;
  }
};

// The sale is still open at second 0 of its last minute and over one second later. The rows also
// check the order of comparison: 3-14 23:59 is open although its hour is past 18, and 12-1 is over
// although its day is below 15.
TEST_F(LimitedEditionTest, TheSaleEndsAfterItsMinuteOnItsDay) {
  const struct {
    int32_t month, day, hour, minute, second;
    bool over;
  } kRows[] = {{3, 15, 18, 29, 59, false}, {3, 15, 18, 30, 0, false}, {3, 15, 18, 30, 1, true},
               {3, 14, 23, 59, 59, false}, {3, 16, 0, 0, 0, true},    {12, 1, 0, 0, 0, true}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message() << row.month << "-" << row.day << " " << row.hour << ":"
                                    << row.minute << ":" << row.second);
    At(row.month, row.day, row.hour, row.minute, row.second);
    EXPECT_EQ(CLimitedEdition::IsSaleOver(u"3-15 18:30"), row.over);
  }
  // The first moment of the year comes before the end used above, so a clock that is merely late
  // cannot explain the result.
  At(1, 1, 0, 0, 0);
  EXPECT_TRUE(CLimitedEdition::IsSaleOver(u"soon")) << "an end that does not parse is over";
}

// The count goes by item id and ignores stock, while HasNoLimitedItem asks whether a limited id
// has stock left. Slot 2 has stock 5 but another kind of id, so it changes neither answer.
TEST_F(LimitedEditionTest, SoldOutPackagesStillCountAsLimited) {
  const CLimitedEdition& window = GetLimitedEdition();
  EXPECT_EQ(window.CountLimitedItems(), 0);
  EXPECT_TRUE(window.HasNoLimitedItem());
  Package(0, 9650071, 0);
  Package(1, 9650161, 0);
  Package(2, 8010001, 5);  // not a limited id
  EXPECT_EQ(window.CountLimitedItems(), 2);
  EXPECT_TRUE(window.HasNoLimitedItem());
  Package(1, 9650161, 1);
  EXPECT_FALSE(window.HasNoLimitedItem());
}

// A build without stock still creates the controls and lists the dialog, but leaves it hidden; the
// build after a package arrives shows it.
TEST_F(LimitedEditionTest, TheBuildMakesTheWindowAndShowsItWhileAPackageIsLeft) {
  CLimitedEdition& window = GetLimitedEdition();
  window.Build();
  CGUIDialog& d = GetCashBuyDialogs().LimitedEditionDialog;
  EXPECT_TRUE(window.Built());
  EXPECT_EQ(d.id, 70138u);
  EXPECT_EQ(d.x, 272);
  EXPECT_EQ(d.y, 154);
  for (uint32_t id : {1u, 70139u, 70140u, 70141u, 70143u, 70144u, 70145u, 70142u})
    EXPECT_NE(d.GetControlById(id), nullptr) << id;
  EXPECT_EQ(FindDialog(70138), &d);
  EXPECT_EQ(d.visible, 0) << "no package yet";
  // The release empties the control list, so the next build has to create the controls again,
  // though the dialog may still be listed.
  window.ReleaseSprites();
  EXPECT_EQ(d.controls.GetSize(), 0);

  Package(0, 9650071, 1);
  window.Build();
  EXPECT_EQ(d.visible, 1);
  int32_t listed = 0;
  // Counts by address, since the same dialog object is used by both builds.
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
    if (GUIManager.dialogList.GetAt(i) == &d) ++listed;
  EXPECT_EQ(listed, 1) << "a second build does not list the window twice";
}

// Two builds without a release between them must leave the dialog and its close button pointing at
// live sprites.
TEST_F(LimitedEditionTest, ASecondBuildKeepsTheSpritesTheWindowAndItsButtonsDraw) {
  test::ScratchDir scratch;
  const std::vector<std::string> files = {
      "CashShopLimitedItemMain.spr", "btn_buy_CashShopLimitedItem.spr",
      "btn_gift_CashShopLimitedItem.spr", "btn_close_CashShopLimitedItem.spr"};
  test::ScopedResourcePathTable paths(files, "Main");
  for (const std::string& name : files) test::WriteTestSprite("zKorea/Ui/Main/" + name, name);
  CLimitedEdition& window = GetLimitedEdition();
  window.Build();
  // Without this check missing sprites would go unnoticed: both pointers compared below would be
  // null and therefore equal.
  ASSERT_NE(window.WindowSprite(), nullptr) << "the test's sprite files did not load";
  CGUIDialog& d = GetCashBuyDialogs().LimitedEditionDialog;
  const auto* close = dynamic_cast<const CGUIButton*>(d.GetControlById(1));
  ASSERT_NE(close, nullptr);
  const jSprite* close_face = close->sprite;
  window.Build();
  EXPECT_EQ(d.sprite, window.WindowSprite()) << "the window would draw a freed sprite";
  EXPECT_EQ(close->sprite, close_face);
  window.ReleaseSprites();
  EXPECT_EQ(window.WindowSprite(), nullptr);
  window.Build();
  EXPECT_EQ(d.sprite, window.WindowSprite()) << "a build after the release loads them again";
}

// The window's background is the main picture, which the release frees: the window keeps no
// pointer to it, so the next release's hide does not reach freed memory.
TEST_F(LimitedEditionTest, TheReleaseLeavesTheWindowWithoutItsFreedBackground) {
  CLimitedEdition& window = GetLimitedEdition();
  window.Build();
  CGUIDialog& d = GetCashBuyDialogs().LimitedEditionDialog;
  // This sprite lives on the stack and is gone when the fixture's destructor releases again, so
  // the release here has to drop the pointer.
  jSprite background;
  d.sprite = &background;
  window.ReleaseSprites();
  EXPECT_EQ(d.sprite, nullptr);
}

// The lookup takes the data of the selected entry as an item id and searches the slots for it.
// Entry 1 carries 9650090, which is in slot 1; entry 2 carries 9650099, which no slot holds, so
// the result is null.
TEST_F(LimitedEditionTest, ThePackageChosenInTheBoxIsFoundByItsItemId) {
  CLimitedEdition& window = GetLimitedEdition();
  EXPECT_EQ(window.FindSelectedRecord(), nullptr) << "no window";
  window.Build();
  auto* box = dynamic_cast<CGUIComboBox*>(
      GetCashBuyDialogs().LimitedEditionDialog.GetControl(70142, kGuiComboBox));
  ASSERT_NE(box, nullptr);
  const ItemSlotRecord& second = Package(1, 9650090, 1);
  Package(0, 9650080, 1);
  box->AddItemWithData(u"First", 9650080);
  box->AddItemWithData(u"Second", 9650090);
  box->AddItemWithData(u"Gone", 9650099);
  box->SetSelectedByIndex(1);
  EXPECT_EQ(window.FindSelectedRecord(), &second);
  box->SetSelectedByIndex(2);
  EXPECT_EQ(window.FindSelectedRecord(), nullptr) << "no package with that id";
}

// The callback is a plain function and cannot capture anything, so the events go into a static
// list. It outlives the test, which is why the test clears it before use.
std::vector<std::pair<uint32_t, uint32_t>>& WindowEvents() {
  static std::vector<std::pair<uint32_t, uint32_t>> events;
  return events;
}

uint32_t RecordWindowEvent(uint32_t code, uint32_t id, CGUIControl*) {
  WindowEvents().emplace_back(code, id);
  return 1;
}

// Page numbers start at 1 and box entries at 0, so a click on the third number selects entry 2.
TEST_F(LimitedEditionTest, APageClickMovesTheBoxToItsPackage) {
  CLimitedEdition& window = GetLimitedEdition();
  window.Build();
  CGUIDialog& d = GetCashBuyDialogs().LimitedEditionDialog;
  d.callback = &RecordWindowEvent;
  WindowEvents().clear();
  auto* box = dynamic_cast<CGUIComboBox*>(d.GetControl(70142, kGuiComboBox));
  ASSERT_NE(box, nullptr);
  for (uint32_t id : {9650080u, 9650081u, 9650082u}) box->AddItemWithData(u"Box", id);
  // Drops whatever filling the box raised, so that the list compared below holds only the events
  // of the click.
  WindowEvents().clear();
  GetLimitedItemData().LimitedItemSlotCount = 3;
  window.Update(0, 0);
  EXPECT_EQ(window.Pager().Count(), 3);
  const auto& at = window.Pager().NumberPositions();
  // The strip starts 108 to the right of the dialog and its first number 17 further on: 272 + 108
  // + 17 = 397.
  EXPECT_EQ(at[0].x, d.x + 108 + 17);
  EXPECT_EQ(at[0].y, d.y + 484);
  window.OnLButtonDown(at[2].x, at[2].y);
  EXPECT_EQ(box->selected, 2);
  // The box's own change, then the one the click raises.
  EXPECT_EQ(WindowEvents(),
            (std::vector<std::pair<uint32_t, uint32_t>>{{kGuiEventComboSelection, 70142},
                                                        {kGuiEventComboSelection, 70142}}));
  window.OnLButtonDown(0, 0);
  EXPECT_EQ(WindowEvents().size(), 2u) << "a click beside the strip does nothing";
  // The dialog is shared between tests and would otherwise keep calling this recorder.
  d.callback = nullptr;
}

// The pager has four pages but the box has one entry, so page 4 asks for entry 3, which does not
// exist. The selection stays at 0, and the error text appears for account levels 1 and 2 but not
// for 0 or 3.
TEST_F(LimitedEditionTest, APagePastTheBoxIsAnErrorOnlyGameMastersSee) {
  CLimitedEdition& window = GetLimitedEdition();
  window.Build();
  CGUIDialog& d = GetCashBuyDialogs().LimitedEditionDialog;
  auto* box = dynamic_cast<CGUIComboBox*>(d.GetControl(70142, kGuiComboBox));
  ASSERT_NE(box, nullptr);
  box->AddItemWithData(u"Box", 9650080);
  box->SetSelectedByIndex(0);
  GetLimitedItemData().LimitedItemSlotCount = 4;
  window.Update(0, 0);
  const auto at = window.Pager().NumberPositions();
  for (int32_t level : {0, 3, 1, 2}) {
    ClearRecentSystemMessages();
    AccountLevel = level;
    // Puts the pager back on page 1, so that in each round the click on the fourth number starts
    // from the same page.
    window.Pager().Select(1);
    window.OnLButtonDown(at[3].x, at[3].y);
    EXPECT_EQ(box->selected, 0) << level;
    const bool shown = !RecentSystemMessages().empty();
    EXPECT_EQ(shown, level == 1 || level == 2) << level;
    if (shown) {
      EXPECT_EQ(RecentSystemMessages().back().text, u"CLimitedEdition Error Code : 20000");
    }
  }
  AccountLevel = 0;
  ClearRecentSystemMessages();
}

// There are six rows, so two filled ones leave four placeholders. They start at y 360 and go up 54
// at a time: 360, 306, 252, 198. With six filled rows the list is empty.
TEST_F(LimitedEditionTest, EmptyContentRowsGetPlaceholdersFromTheBottomUp) {
  const auto places = CLimitedEdition::EmptyRowPlaces(2);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0].x, 60);
  EXPECT_EQ(places[0].y, 360);
  EXPECT_EQ(places[3].y, 360 - 54 * 3);
  EXPECT_TRUE(CLimitedEdition::EmptyRowPlaces(6).empty());
  EXPECT_EQ(CLimitedEdition::EmptyRowPlaces(0).size(), 6u);
}

TEST_F(LimitedEditionTest, TheContentsListHidesItsScrollBar) {
  GetLimitedEdition().Build();
  const auto* list = dynamic_cast<const CGUIListBoxSCol*>(
      GetCashBuyDialogs().LimitedEditionDialog.GetControl(70141, kGuiListBoxSCol));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->border, 1);
  EXPECT_EQ(list->margin, 3);
  EXPECT_EQ(list->scrollBar.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
