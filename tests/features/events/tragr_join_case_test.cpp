// The yes of the TraGr event's join question, registered beside the event.
#include "features/events/tragr_join_case.h"

#include <gtest/gtest.h>

#include <array>

#include "../../ui/ui_case_fixture.h"
#include "features/events/tragr_event.h"
#include "features/feature_windows/window_cases_wiring.h"
#include "net/wire_bytes.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {
namespace {

class TraGrJoinCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetTraGrEvent();
    InstallFeatureWindowCases();
    ASSERT_NO_FATAL_FAILURE(ConnectField());
  }
  void TearDown() override {
    ResetTraGrEvent();
    test::UiCaseTest::TearDown();
  }
  // The question's box with its yes button, clicked.
  void Yes() {
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    box_.RemoveControl(71913);
    box_.AddButton(71913, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(71913));
  }
  size_t JoinsSent() {
    size_t n = 0;
    for (const auto& m : Sent()) n += Type(m) == 1832 ? 1 : 0;
    return n;
  }

  CGUIDialog box_;
};

// Without the event the yes only closes the box; with it in its join phase the join goes out.
TEST_F(TraGrJoinCaseTest, TheYesReachesTheEventWhileItExistsAndClosesTheBox) {
  Yes();
  EXPECT_EQ(box_.visible, 0);
  EXPECT_EQ(JoinsSent(), 0u);

  TraGrEvent& tragr = CreateTraGrEvent();
  std::array<uint8_t, 16> phase{};
  PutLe32(phase.data() + 12, 1);
  tragr.OnPhase(phase.data(), phase.size());
  Yes();
  EXPECT_EQ(box_.visible, 0);
  EXPECT_EQ(JoinsSent(), 1u);
  EXPECT_EQ(tragr.JoinPending, 1);
}

}  // namespace
}  // namespace vaelmoor
