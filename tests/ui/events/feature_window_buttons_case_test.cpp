// The yes of the TraGr event's join question.
#include "ui/events/feature_window_buttons_case.h"

#include <gtest/gtest.h>

#include "support/feature_replies_port_fake.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks button 71913 in a hand-built box with id 31000 and checks that the fake port recorded
// exactly one call, "j", and that the box is hidden afterwards.
class FeatureWindowButtonsCaseTest : public test::UiCaseTest {
 protected:
  test::FeatureRepliesPortFake features_;
};

TEST_F(FeatureWindowButtonsCaseTest, TheTraGrJoinYesAsksTheEventAndClosesTheBox) {
  CGUIDialog box;
  box.id = 31000;
  CGUIButton* yes = nullptr;
  box.AddButton(71913, 0, 0, nullptr, 0, 0, &yes);
  box.visible = 1;
  Click(yes);
  EXPECT_EQ(features_.calls, "j");
  EXPECT_EQ(box.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
