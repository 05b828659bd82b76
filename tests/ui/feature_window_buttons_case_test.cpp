// The AD raid window's radios and the CW_ATT window's tabs, each only while its window exists,
// and the yes of the TraGr event's join question.
#include "ui/events/feature_window_buttons_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/item_drag_state.h"
#include "support/ad_raid_window_port_fake.h"
#include "support/feature_replies_port_fake.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the AD raid and CW_ATT buttons, and the NPC and box buttons that go with them, against
// two fakes that log what the handlers ask for. The fakes' exists flags stand for the windows
// being there, so a press with the flag off shows what happens without one. The raid log is a list
// of words, while the feature log is a string that gains one letter per call. Clicks raised on the
// info window land in a static vector that outlives a test, so it must be cleared before use.
std::vector<uint32_t>& RaisedInfoClicks() {
  static std::vector<uint32_t> ids;
  return ids;
}

// Serves as the info window's callback. Being a plain function it has no fixture to write to,
// hence the shared vector; event codes other than a click are dropped.
uint32_t RecordInfoClick(uint32_t code, uint32_t id, CGUIControl*) {
  if (code == kGuiEventClicked) RaisedInfoClicks().push_back(id);
  return 0;
}

class FeatureWindowButtonsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    window_.id = 71965;
    // 71985 and 71986 are left out because they sit in an NPC dialog, which their tests build
    // themselves to see whether it hides.
    for (uint32_t id : FeatureWindowButtonsCase::kIds)
      if (id != 71985 && id != 71986) window_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
  }
  void Press(uint32_t id) { Click(window_.GetButton(id)); }

  CGUIDialog window_;
  test::AdRaidWindowPortFake raid_;
  test::FeatureRepliesPortFake features_;
};

TEST_F(FeatureWindowButtonsCaseTest, TheAdRaidRadiosAskAndSwitchTheirViewOnlyWhileTheWindowExists) {
  const std::vector<uint32_t> radios = {71966, 71967, 71968, 71969, 71970, 71971, 71972};
  for (uint32_t id : radios) Press(id);
  EXPECT_TRUE(raid_.calls.empty());
  raid_.exists = true;
  for (uint32_t id : radios) Press(id);
  // Seven presses log ten entries: three of them are requests, the first one sent ahead of the
  // result view.
  EXPECT_EQ(raid_.calls,
            (std::vector<std::string>{"request 1", "result", "reward", "help", "request 1", "top",
                                      "request 2", "cut line", "rank rewards", "point rewards"}));
}

TEST_F(FeatureWindowButtonsCaseTest, TheNpcEntryButtonOpensTheAdRaidWindowOnlyWhenItExists) {
  CGUIDialog npc;
  npc.id = 40000;
  CGUIButton* entry = nullptr;
  npc.AddButton(71985, 140, 80, nullptr, 0, 0, &entry);
  npc.visible = 1;
  Click(entry);
  EXPECT_TRUE(raid_.calls.empty());
  // A press that opens nothing must leave the NPC dialog up.
  EXPECT_EQ(npc.visible, 1);
  raid_.exists = true;
  Click(entry);
  EXPECT_EQ(raid_.calls, (std::vector<std::string>{"request 1", "open"}));
  EXPECT_EQ(npc.visible, 0);
}

TEST_F(FeatureWindowButtonsCaseTest, TheCwAttNpcButtonClosesTheNpcDialogAndOpensTheWindow) {
  // Unlike the raid entry, this button hides the NPC dialog in both cases; only the "O" depends on
  // the window.
  for (bool exists : {false, true}) {
    SCOPED_TRACE(exists);
    features_.cwAttExists = exists;
    features_.calls.clear();
    CGUIDialog npc;
    npc.id = 40000;
    CGUIButton* button = nullptr;
    npc.AddButton(71986, 140, 80, nullptr, 0, 0, &button);
    npc.visible = 1;
    // Set so that the 0 below proves the handler clears it; the hidden dialog would otherwise keep
    // a button marked as hovered.
    button->mouseOver = 1;
    Click(button);
    EXPECT_EQ(npc.visible, 0);
    EXPECT_EQ(button->mouseOver, 0);
    EXPECT_EQ(features_.calls, exists ? "O" : "");
  }
}

TEST_F(FeatureWindowButtonsCaseTest, TheDonationPageOpensTheBagThroughTheInfoWindowWhenHidden) {
  CGUIDialog info;
  info.id = 29100;
  info.callback = &RecordInfoClick;
  info.AddButton(29102, 0, 0, nullptr, 0, 1, nullptr);
  CGUIDialog bag;
  bag.id = 11000;
  // The list holds the addresses of two locals, so the RemoveAll at the end has to run before they
  // go out of scope.
  GUIManager.dialogList.Add(&info);
  GUIManager.dialogList.Add(&bag);
  RaisedInfoClicks().clear();
  Press(71989);
  EXPECT_EQ(features_.calls, "");
  EXPECT_TRUE(RaisedInfoClicks().empty());
  features_.cwAttExists = true;
  // Any slot but -1 would do: opening the bag has to drop the hovered item.
  HoverItemPos.index = 4;
  Press(71989);
  EXPECT_EQ(features_.calls, "D");
  EXPECT_EQ(GetUiState().inventory.InventoryOpenRequest, 1);
  EXPECT_EQ(RaisedInfoClicks(), std::vector<uint32_t>{29102});
  EXPECT_EQ(HoverItemPos.index, -1);
  // with the bag shown only the page changes
  GetUiState().inventory.InventoryOpenRequest = 0;
  // With the bag shown a press logs a second "D" but raises no new click, so the recorded ids stay
  // at one.
  bag.visible = 1;
  Press(71989);
  EXPECT_EQ(features_.calls, "DD");
  EXPECT_EQ(GetUiState().inventory.InventoryOpenRequest, 0);
  EXPECT_EQ(RaisedInfoClicks().size(), 1u);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(FeatureWindowButtonsCaseTest, TheCwAttTabsActOnlyWhileItsWindowExists) {
  Press(71988);
  Press(71990);
  EXPECT_EQ(features_.calls, "");
  features_.cwAttExists = true;
  Press(71988);
  Press(71990);
  // "R" comes from 71988 and "A" from 71990; the two earlier presses were dropped, not kept for
  // later.
  EXPECT_EQ(features_.calls, "RA");
}

TEST_F(FeatureWindowButtonsCaseTest, TheTraGrJoinYesAsksTheEventAndClosesTheBox) {
  CGUIDialog box;
  box.id = 31000;
  CGUIButton* yes = nullptr;
  box.AddButton(71913, 0, 0, nullptr, 0, 0, &yes);
  box.visible = 1;
  // No exists flag is set here: the yes reaches the event without either window.
  Click(yes);
  EXPECT_EQ(features_.calls, "j");
  EXPECT_EQ(box.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
