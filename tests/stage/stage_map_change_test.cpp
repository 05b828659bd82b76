// The map change's closing of the windows a map does not keep.
#include "stage/stage_map_change.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_minor_controls.h"
#include "stage/stage_state.h"
#include "stage_link_fixture.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_trade.h"

namespace vaelmoor {
namespace {

class StageMapChangeTest : public test::StageLinkTest {};

// The item-process window goes with its first three cells emptied and none of its modes left
// running, so no bag rule reads a mode of a closed window on the new map.
TEST_F(StageMapChangeTest, TheItemProcessWindowClosesWithItsCellsAndModes) {
  CGUIDialog& process = AddDialog(kCaptionsDialogId, true);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell4; ++id) {
    process.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
    process.GetSlot(id)->SetContent(8150000, 1, 3);
  }
  const std::vector<CaptionEntry> before = CaptionEntryList;
  CaptionEntryList.push_back(CaptionEntry{500013, 1});
  CaptionEntryList.push_back(CaptionEntry{500061, 1});
  StageMapChange change;
  change.CloseMapDialogs();
  EXPECT_EQ(process.visible, 0);
  for (const CaptionEntry& mode : CaptionEntryList) EXPECT_EQ(mode.active, 0) << mode.id;
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell3; ++id)
    EXPECT_LE(process.GetSlot(id)->ContentId, 0) << id;
  EXPECT_EQ(process.GetSlot(kCaptionsCell4)->ContentId, 8150000) << "the fourth cell stays";
  CaptionEntryList = before;
}

// The own state's item-service display goes with the windows: a busy service or a mode flag of
// the closed window does not outlive the map.
TEST_F(StageMapChangeTest, TheOwnItemServiceDisplayIsResetWithTheWindows) {
  OwnDisplay& display = g_pMyInfoState->Display();
  display.service.serviceBusy = 1;
  display.service.option465 = 7;
  display.displayState.modeFlags[3] = 1;
  StageMapChange change;
  change.CloseMapDialogs();
  EXPECT_EQ(display.service.serviceBusy, 0);
  EXPECT_EQ(display.service.option465, 7) << "the kept option";
  EXPECT_EQ(display.displayState.modeFlags[3], 0);
}

// A map change with the private shop open leaves no shop mode, owner, stall or pending visit
// behind; a visit state other than the request (2 = browsing) stays the feature's own.
TEST_F(StageMapChangeTest, ThePrivateShopGoesWithItsOwnerStallRequestAndHover) {
  struct Case {
    uint32_t visit_before;
    uint32_t visit_after;
  };
  CGUIDialog& shop = AddDialog(15000);
  CGUIDialog& price = AddDialog(14454);
  for (const Case c : {Case{1, 0}, Case{2, 2}, Case{3, 3}}) {
    shop.visible = 1;
    price.visible = 1;
    StageState& s = GetStageState();
    PrivateShopState = 2;
    s.VisitedShopOwnerId = 4711;
    s.VisitedShopNpcId = 12;
    uint32_t& stall = g_pMyInfoState->Trade().StallState;
    stall = c.visit_before;
    CGUIControl hovered(&shop);
    GUIHoverControl = &hovered;
    StageMapChange change;
    change.ClosePrivateShop();
    EXPECT_EQ(PrivateShopState, 0);
    EXPECT_EQ(s.VisitedShopOwnerId, -1);
    EXPECT_EQ(s.VisitedShopNpcId, -1);
    EXPECT_EQ(stall, c.visit_after) << c.visit_before;
    EXPECT_EQ(GUIHoverControl, nullptr);
    EXPECT_EQ(shop.visible, 0);
    EXPECT_EQ(price.visible, 0);
    stall = 0;
  }
}

}  // namespace
}  // namespace vaelmoor
