// The HUD's information window button.
#include "ui/events/main_menu_case.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/menu_ids.h"
#include "gui/system_message.h"
#include "support/event_map_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks one HUD button on a war map and checks whether the information window opens or a refusal
// text appears. The window is a fixture member listed under its real id so that the button's case
// can find it, and the map and the war flag come from fakes. Both clicks happen on the same map,
// so only the flag can change the result.
class MainMenuCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    info_.id = kInformationWindowDialogId;
    GUIManager.dialogList.Add(&info_);
    hud_.AddButton(29004, 0, 0, nullptr, 0, 1, &button_);
  }
  void TearDown() override {
    // Goes backwards so that a removal does not shift the entries still to be visited.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &info_) GUIManager.dialogList.Remove(i);
    hud_.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  CGUIDialog info_;
  CGUIDialog hud_;
  CGUIButton* button_ = nullptr;
  test::EventMapPortFake maps_;
  test::MapLocationPortFake map_;
  test::StringTableFixture strings_{{1065207}};
};

// On a chaos server war map the button is refused only while that war runs.
TEST_F(MainMenuCaseTest, TheChaosServerWarRefusesTheInformationWindowOnlyWhileItRuns) {
  map_.theme = 301;
  map_.stage = 2;
  maps_.chaos_server_war = 0;
  Click(button_);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(info_.visible) << "no war: the window opens";
  maps_.chaos_server_war = 1;
  Click(button_);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1065207");
  // The window was opened by the first click, so a refusal that also toggled it would show up
  // here.
  EXPECT_TRUE(info_.visible) << "the refusal leaves the window as it was";
}

}  // namespace
}  // namespace vaelmoor
