// The NPC dialog's warp and dungeon question buttons.
#include "ui/events/npc_warp_question_case.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support/string_table_fixture.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Hands button events straight to the handler and looks at the box that comes up. One text is 200
// characters long, to reach the cut.
class NpcWarpQuestionTest : public test::UiCaseTest {
 protected:
  test::StringTableFixture strings_{{1100178, 1064006, 1100099},
                                    {{1100129, std::string(200, 'w')}}};
};

TEST_F(NpcWarpQuestionTest, EachButtonAsksItsKindAndLongTextsAreCut) {
  const std::tuple<uint32_t, int32_t, std::u16string> rows[] = {
      {37972, 37715, u"T1100178"}, {37733, 37734, u"T1064006"}, {37859, 37861, u"T1100099"}};
  for (const auto& [button, kind, text] : rows) {
    // Cleared for each row, so that a count of one proves that the button asked exactly once.
    ClearRecentSystemMessages();
    // No control is passed, so the question must follow from the button's id alone.
    OnGUIEvent(kGuiEventClicked, button, nullptr);
    ASSERT_EQ(RecentSystemMessages().size(), 1u) << button;
    EXPECT_EQ(RecentSystemMessages()[0].kind, kind) << button;
    EXPECT_EQ(RecentSystemMessages()[0].text, text) << button;
  }
  ClearRecentSystemMessages();
  OnGUIEvent(kGuiEventClicked, 37732, nullptr);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  // The text of 200 characters is cut to 127, the same length as for the questions of the NPC
  // dialog.
  EXPECT_EQ(RecentSystemMessages()[0].text.size(), 127u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 37733);
}

}  // namespace
}  // namespace vaelmoor
