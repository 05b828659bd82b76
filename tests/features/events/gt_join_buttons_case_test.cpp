// The gt_ event's join and withdraw questions' OK buttons, registered beside the event.
#include "features/events/gt_join_buttons_case.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../ui/ui_case_fixture.h"
#include "features/events/gt_event.h"
#include "features/feature_windows/window_cases_wiring.h"
#include "gui/system_message.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {
namespace {

class GtJoinButtonsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetGtEvent();
    InstallFeatureWindowCases();
    ASSERT_NO_FATAL_FAILURE(ConnectField());
  }
  void TearDown() override {
    ResetGtEvent();
    test::UiCaseTest::TearDown();
  }
  // The question's box with its OK button, clicked.
  void Reply(uint32_t id) {
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  std::vector<int> JoinFlags() {
    std::vector<int> flags;
    for (const auto& m : Sent())
      if (Type(m) == 932) flags.push_back(m[12]);
    return flags;
  }

  CGUIDialog box_;
  test::StringTableFixture texts_{{1065227}};
};

// While the join can be answered (state 1) the join's OK sends flag 1 and the withdrawal's flag
// 0; at another time the join's OK says the entry is over and the withdrawal does nothing.
TEST_F(GtJoinButtonsCaseTest, TheOksSendTheAnswerOnlyWhileTheJoinCanBeAnswered) {
  GetGtEvent().State = 2;
  Reply(71099);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1065227));
  Reply(71101);
  EXPECT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_TRUE(JoinFlags().empty());

  ClearRecentSystemMessages();
  GetGtEvent().State = 1;
  Reply(71099);
  EXPECT_EQ(box_.visible, 0);
  Reply(71101);
  EXPECT_EQ(box_.visible, 0);
  EXPECT_EQ(JoinFlags(), (std::vector<int>{1, 0}));
  EXPECT_TRUE(RecentSystemMessages().empty());
}

}  // namespace
}  // namespace vaelmoor
