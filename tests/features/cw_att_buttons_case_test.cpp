// The CW_ATT window's NPC button and its ranking, donation and application tabs, each only while
// the window object exists.
#include "features/cw_att/cw_att_buttons_case.h"

#include <gtest/gtest.h>

#include <vector>

#include "../ui/ui_case_fixture.h"
#include "core/code_page_fonts.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/feature_dialog_row_build.h"
#include "features/feature_windows/window_cases_wiring.h"
#include "features/features_state.h"
#include "gui/gui_list_control.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/menu_ids.h"
#include "gui/npc_dialog_ids.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

// The list lives in a function-local static because the dialog callback is a plain function with
// no fixture to write to. It outlives each test, so SetUp empties it.
std::vector<uint32_t>& RaisedInfoClicks() {
  static std::vector<uint32_t> ids;
  return ids;
}

// Keeps the control id of click events only. Other event codes pass through unrecorded, so the
// list's length is the number of clicks raised on the dialog.
uint32_t RecordInfoClick(uint32_t code, uint32_t id, CGUIControl*) {
  if (code == kGuiEventClicked) RaisedInfoClicks().push_back(id);
  return 0;
}

// Buttons here sit on two plain dialogs: tabs_ carries the three tab buttons and box_ plays the
// message box. A click reaches the feature through the cases that InstallFeatureWindowCases
// registers, and the tests then read the window's controls, the message boxes or the sent
// messages.
class CwAttButtonsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ClientCodePage = 949;
    ResetFeaturesState();
    InstallFeatureWindowCases();
    // The window object has to exist before its row is built, because D() and Shown() read the
    // built controls out of that object.
    CreateCwAttRanking();
    test::BuildFeatureDialogRow(CwAttRanking::kDialogId);
    for (uint32_t id : {71988u, 71989u, 71990u}) tabs_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    RaisedInfoClicks().clear();
  }
  void TearDown() override {
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    test::UiCaseTest::TearDown();
  }
  // Dereferences the window object unchecked, so D() and Shown() may be used only before
  // ReleaseCwAttRanking, after which TheCwAttRanking() is null.
  static CGUIDialog& D() { return TheCwAttRanking()->dialog; }
  static bool Shown(uint32_t id) { return D().GetControlById(id)->visible != 0; }
  void Press(uint32_t id) { Click(tabs_.GetButton(id)); }
  // Reading uses the messages up: a second call returns just what was sent since the first. That
  // is why a later empty result means "nothing more" rather than "nothing at all".
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> types;
    for (const auto& m : Sent()) types.push_back(Type(m));
    return types;
  }

  // A button of the message box whose question the window asked, clicked.
  void Reply(uint32_t id) {
    box_.id = kSystemMessageDialogId;
    // Shown again on each reply, so a box found hidden afterwards was closed by the handler and
    // one still visible was left alone.
    box_.visible = 1;
    // The old button goes first, so replying twice with the same id does not leave two controls
    // sharing it.
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  static void PutPocket3(int32_t slot, int32_t item) {
    g_pMyInfoState->loaded = 1;
    // Pocket numbers start at 1 but the array at 0, so pocket 3 is index 2. The slot is zero-based
    // and must not be negative, as the cast would turn it into a huge index.
    ItemData& d = g_pMyInfoState->Pockets().pockets[2][static_cast<size_t>(slot)];
    d = {};
    d.itemId = item;
    d.Count = 1;
  }

  CGUIDialog tabs_;
  CGUIDialog box_;
  test::StringTableFixture strings_{{1046027, 1060083, 1060084, 1060085}};
};

TEST_F(CwAttButtonsCaseTest, TheNpcButtonClosesTheNpcDialogAndOpensTheWindowWhenItExists) {
  for (bool exists : {true, false}) {
    SCOPED_TRACE(exists);
    // Releasing on the second pass makes that click run without a window, so D() is touched only
    // while `exists` is true.
    if (!exists) ReleaseCwAttRanking();
    CGUIDialog npc;
    npc.id = kNpcDialogId;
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
  info.id = kInformationWindowDialogId;
  info.callback = &RecordInfoClick;
  info.AddButton(kInfoInventoryButton, 0, 0, nullptr, 0, 1, nullptr);
  CGUIDialog bag;
  bag.id = kInventoryDialogId;
  GUIManager.dialogList.Add(&info);
  GUIManager.dialogList.Add(&bag);
  // Any value other than -1 would do; it lets the check below see that opening the bag clears the
  // hovered position.
  HoverItemPos.index = 4;
  Press(71989);
  EXPECT_TRUE(Shown(72002));
  EXPECT_EQ(Inventory().InventoryOpenRequest, 1);
  EXPECT_EQ(RaisedInfoClicks(), std::vector<uint32_t>{kInfoInventoryButton});
  EXPECT_EQ(HoverItemPos.index, -1);
  // with the bag shown only the page changes
  Inventory().InventoryOpenRequest = 0;
  bag.visible = 1;
  // Leaving for the application page first makes the next press a real page change, which must not
  // click the information window's button again.
  Press(71990);
  Press(71989);
  EXPECT_TRUE(Shown(72002));
  EXPECT_EQ(Inventory().InventoryOpenRequest, 0);
  EXPECT_EQ(RaisedInfoClicks().size(), 1u);
  // without the window the page is not opened and the bag is left alone
  bag.visible = 0;
  ReleaseCwAttRanking();
  Press(71989);
  EXPECT_EQ(Inventory().InventoryOpenRequest, 0);
  EXPECT_EQ(RaisedInfoClicks().size(), 1u);
  // The list holds the addresses of two local dialogs, so it is emptied before they go out of
  // scope; TearDown would run too late for that.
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
  // The ranking list stays hidden because no answer to the request has been delivered.
  EXPECT_FALSE(Shown(71991));
  ReleaseCwAttRanking();
  Press(71990);
  Press(71988);
  EXPECT_TRUE(SentTypes().empty()) << "one request until the answer, none without the window";
}

TEST_F(CwAttButtonsCaseTest, TheDonateAndApplyButtonsAskTheirQuestions) {
  struct Row {
    uint32_t button;
    int32_t kind;
    std::u16string text;
  };
  // Without the application item the apply button only says so.
  for (const Row& r : {Row{72002, 72003, u"T1060085"}, Row{72005, 31102, u"T1060083"}}) {
    ClearRecentSystemMessages();
    Reply(r.button);
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), 1u) << r.button;
    EXPECT_EQ(boxes[0].kind, r.kind) << r.button;
    EXPECT_EQ(boxes[0].text, r.text) << r.button;
  }
  ClearRecentSystemMessages();
  // Slots count from 0, so the last one is the slot count minus 1. A search that stopped one short
  // would give kind 31102 here instead of 72006.
  PutPocket3(GetPocketSlotCount(3) - 1, 8860121);
  Reply(72005);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 72006) << "an item in the last slot still counts";
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1060084");
  EXPECT_TRUE(Sent().empty()) << "nothing before the yes";
}

TEST_F(CwAttButtonsCaseTest, TheDonationsYesHidesTheButtonOnlyWhenSomethingWasGiven) {
  Press(71989);
  ASSERT_TRUE(Shown(72002));
  ClearRecentSystemMessages();
  // No item in the slots: nothing is sent and the box says so.
  Reply(72004);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1046027"});
  EXPECT_TRUE(Shown(72002));
  // Fills the third donation slot (the first is 71992) with an item from pocket 4, position 7,
  // which is enough for the yes to send.
  D().GetSlot(71994)->SetContent(8860001, 4, 7);
  ClearRecentSystemMessages();
  Reply(72004);
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{858});
  EXPECT_FALSE(box_.visible);
  EXPECT_FALSE(Shown(72002));
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(CwAttButtonsCaseTest, TheApplicationsYesSendsItAndWithoutTheWindowOnlyTheBoxCloses) {
  Press(71990);
  Reply(72007);
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{856});
  EXPECT_FALSE(box_.visible);
  EXPECT_FALSE(Shown(72005)) << "it waits hidden for the answer";
  ReleaseCwAttRanking();
  Reply(72007);
  EXPECT_FALSE(box_.visible) << "the application's box closes either way";
  Reply(72004);
  EXPECT_TRUE(box_.visible) << "without the window the donation's yes does nothing";
  EXPECT_TRUE(SentTypes().empty());
}

}  // namespace
}  // namespace vaelmoor
