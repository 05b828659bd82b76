// The menu bar's soul-shop button face is the scene's button object drawn at the control.
#include "ui/static/menu_shop_button_case.h"

#include <memory>

#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_control.h"
#include "gui/menu_ids.h"
#include "gui/parcel_search_ids.h"
#include "objects/game_object.h"
#include "objects/object_fixtures.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "static_test_fixture.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/events/gui_event_callback.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Each test draws one static control through Draw and then reads DrawsOf(face_) to see whether the
// button's sprite was used. SetUp builds a visible object around that sprite and points the
// project and stage globals at fixture members, but leaves ShopButtonObject for each test to set.
// The outcome depends on that pointer, on the object's visibility and on EventShotChoice, which
// the last test changes through the event dialog's OK button.
class MenuShopButtonCaseTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    MakeSprite(face_, {{20, 20}, {20, 20}}, &calls_, &releases_);
    button_.sprite = &face_;
    button_.motionSet = motions_.get();
    button_.inUse = 1;
    button_.SetVisible(1);
    g_pProject = &project_;
    g_pMyStage = &stage_;
    CGUIDialog& bar = Dialog(kMainMenuBarDialogId, 300, 500, 400, 43);
    face_control_ = &Static(bar, kMenuSoulShopEffect, 200, 20, nullptr);
  }
  // The globals point at members of this fixture, so they are cleared before those members are
  // destroyed.
  void TearDown() override {
    ResetStageState();
    g_pMyStage = nullptr;
    g_pProject = nullptr;
    StaticTest::TearDown();
  }

  jSprite face_;
  std::unique_ptr<jMotionSet> motions_ = MakeUniformMotionSet(1);
  jObject button_;
  jProject project_;
  MyStage stage_;
  CGUIStatic* face_control_ = nullptr;
};

TEST_F(MenuShopButtonCaseTest, TheButtonObjectIsPlacedAtTheControlAndDrawn) {
  Draw(*face_control_);
  EXPECT_TRUE(DrawsOf(face_).empty()) << "the scene has no button object yet";
  project_.ShopButtonObject = &button_;
  Draw(*face_control_);
  // The bar is at 300, 500 and the control at 200, 20 inside it, which gives 500, 520.
  EXPECT_EQ(button_.x, 500.0);
  EXPECT_EQ(button_.y, 520.0);
  EXPECT_EQ(DrawsOf(face_).size(), 1u);
}

TEST_F(MenuShopButtonCaseTest, AChosenScreenModeOrAHiddenObjectDrawsNothing) {
  project_.ShopButtonObject = &button_;
  GetStageState().EventShotChoice = 2;
  Draw(*face_control_);
  EXPECT_TRUE(DrawsOf(face_).empty());
  EXPECT_EQ(button_.x, 0.0) << "not even placed";
  // With the choice back at -1, the object's own visibility is the only thing left that can stop
  // the draw.
  GetStageState().EventShotChoice = -1;
  button_.SetVisible(0);
  Draw(*face_control_);
  EXPECT_TRUE(DrawsOf(face_).empty());
}

// The event list's OK keeps the chosen row as the screenshot's choice: the button stays off the
// picture until the screenshot is taken.
TEST_F(MenuShopButtonCaseTest, ARowChosenInTheEventListHidesTheButtonUntilTheScreenshot) {
  project_.ShopButtonObject = &button_;
  CGUIDialog& event = Dialog(kEvent2DialogId, 100, 100, 300, 200);
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(event.AddListControl(kEvent2ChoiceList, 0, 0, 200, 100, 1, nullptr, 0, 0, &list));
  for (int i = 0; i < 4; ++i) list->AddRow(u"row", 0xFFFFFFFFu, 0, 1);
  CGUIButton* ok = nullptr;
  ASSERT_TRUE(event.AddButton(kEvent2OkButton, 0, 0, nullptr, 0, 1, &ok));
  list->SelectRow(1);
  // The click goes through the real event handler, so the choice comes from the selected row and
  // is not set by hand.
  OnGUIEvent(kGuiEventClicked, kEvent2OkButton, ok);
  Draw(*face_control_);
  EXPECT_TRUE(DrawsOf(face_).empty());

  GetStageState().EventShotChoice = -1;  // what taking the screenshot leaves
  Draw(*face_control_);
  EXPECT_EQ(DrawsOf(face_).size(), 1u);
}

}  // namespace
}  // namespace vaelmoor::test
