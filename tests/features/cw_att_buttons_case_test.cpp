// The CW_ATT window's NPC button and its ranking, donation and application tabs, each only while
// the window object exists.
#include "features/cw_att/cw_att_buttons_case.h"

#include <gtest/gtest.h>

#include <vector>

#include "../ui/ui_case_fixture.h"
#include "core/code_page_fonts.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/feature_windows/feature_dialogs_adapter.h"
#include "features/feature_windows/window_cases_wiring.h"
#include "features/features_state.h"
#include "gui/gui_list_control.h"
#include "gui/item_drag_state.h"

namespace vaelmoor {
namespace {

std::vector<uint32_t>& RaisedInfoClicks() {
  static std::vector<uint32_t> ids;
  return ids;
}

uint32_t RecordInfoClick(uint32_t code, uint32_t id, CGUIControl*) {
  if (code == kGuiEventClicked) RaisedInfoClicks().push_back(id);
  return 0;
}

class CwAttButtonsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ClientCodePage = 949;
    ResetFeaturesState();
    InstallFeatureWindowCases();
    CreateCwAttRanking();
    dialogs_.BuildCwAttRankingDialog();
    for (uint32_t id : {71988u, 71989u, 71990u}) tabs_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    RaisedInfoClicks().clear();
  }
  void TearDown() override {
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& D() { return TheCwAttRanking()->dialog; }
  static bool Shown(uint32_t id) { return D().GetControlById(id)->visible != 0; }
  void Press(uint32_t id) { Click(tabs_.GetButton(id)); }
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> types;
    for (const auto& m : Sent()) types.push_back(Type(m));
    return types;
  }

  FeatureDialogsAdapter dialogs_;
  CGUIDialog tabs_;
};

TEST_F(CwAttButtonsCaseTest, TheNpcButtonClosesTheNpcDialogAndOpensTheWindowWhenItExists) {
  for (bool exists : {true, false}) {
    SCOPED_TRACE(exists);
    if (!exists) ReleaseCwAttRanking();
    CGUIDialog npc;
    npc.id = 40000;
    CGUIButton* button = nullptr;
    npc.AddButton(71986, 140, 80, nullptr, 0, 0, &button);
    npc.visible = 1;
    button->mouseOver = 1;
    Click(button);
    EXPECT_EQ(npc.visible, 0);
    EXPECT_EQ(button->mouseOver, 0);
    if (exists) {
      EXPECT_TRUE(D().visible);
      EXPECT_EQ(SentTypes(), std::vector<uint16_t>{860});
    }
  }
  EXPECT_EQ(TheCwAttRanking(), nullptr);
  EXPECT_TRUE(SentTypes().empty()) << "nothing more without the window";
}

TEST_F(CwAttButtonsCaseTest, TheDonationPageOpensTheBagThroughTheInfoWindowWhenHidden) {
  CGUIDialog info;
  info.id = 29100;
  info.callback = &RecordInfoClick;
  info.AddButton(29102, 0, 0, nullptr, 0, 1, nullptr);
  CGUIDialog bag;
  bag.id = 11000;
  GUIManager.dialogList.Add(&info);
  GUIManager.dialogList.Add(&bag);
  HoverItemPos.index = 4;
  Press(71989);
  EXPECT_TRUE(Shown(72002));
  EXPECT_EQ(GetUiState().inventory.InventoryOpenRequest, 1);
  EXPECT_EQ(RaisedInfoClicks(), std::vector<uint32_t>{29102});
  EXPECT_EQ(HoverItemPos.index, -1);
  // with the bag shown only the page changes
  GetUiState().inventory.InventoryOpenRequest = 0;
  bag.visible = 1;
  Press(71990);
  Press(71989);
  EXPECT_TRUE(Shown(72002));
  EXPECT_EQ(GetUiState().inventory.InventoryOpenRequest, 0);
  EXPECT_EQ(RaisedInfoClicks().size(), 1u);
  // without the window the page is not opened and the bag is left alone
  bag.visible = 0;
  ReleaseCwAttRanking();
  Press(71989);
  EXPECT_EQ(GetUiState().inventory.InventoryOpenRequest, 0);
  EXPECT_EQ(RaisedInfoClicks().size(), 1u);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(CwAttButtonsCaseTest, TheRankingAndApplicationTabsSwitchThePageWhileTheWindowExists) {
  TheCwAttRanking()->Open(1);
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{860});
  Press(71990);
  EXPECT_TRUE(Shown(72005));
  EXPECT_FALSE(Shown(72002));
  Press(71988);
  EXPECT_FALSE(Shown(72005));
  EXPECT_FALSE(Shown(71991));
  ReleaseCwAttRanking();
  Press(71990);
  Press(71988);
  EXPECT_TRUE(SentTypes().empty()) << "one request until the answer, none without the window";
}

}  // namespace
}  // namespace vaelmoor
