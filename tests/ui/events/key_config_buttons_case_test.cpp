// The key configuration window's save, cancel, clear, base and close buttons.
#include "ui/events/key_config_buttons_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/key_config_ids.h"
#include "support/key_config_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the key configuration window's buttons by id through OnGUIEvent and checks them against
// a fake port that logs its calls in order. The table test holds an action before each press, so
// the log shows the sort ahead of the button's own work. Message boxes are read from the shared
// recent list, which has to be cleared between rows along with the log.
class KeyConfigButtonsCaseTest : public test::UiCaseTest {
 protected:
  static void Press(uint32_t id) { OnGUIEvent(kGuiEventClicked, id, nullptr); }

  test::KeyConfigPortFake keys_;
  test::StringTableFixture strings_{{160400}};
};

TEST_F(KeyConfigButtonsCaseTest, EachButtonSortsThePendingGroupOfItsPageFirst) {
  struct Case {
    uint32_t button;
    int32_t page;
    std::vector<std::string> calls;
    int32_t box;  // 0: none
  };
  // The page picks the form of the sort: pages 0 and 1 log "sort action 4", pages 2 and 3 log
  // "sort 4", where 4 is the held value set below.
  const Case cases[] = {
      {kKeyConfigSaveButton, 0, {"sort action 4"}, 37544},
      {kKeyConfigCancelButton, 1, {"sort action 4", "reload"}, 0},
      {kKeyConfigClearButton, 2, {"sort 4", "clear page"}, 0},
      {kKeyConfigDefaultsButton, 3, {"sort 4", "defaults"}, 0},
      {kKeyConfigCloseButton, 2, {"sort 4"}, 37545},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    keys_.calls.clear();
    ClearRecentSystemMessages();
    keys_.tab_mode = c.page;
    keys_.held = 4;
    keys_.mark = 0;
    Press(c.button);
    EXPECT_EQ(keys_.calls, c.calls);
    EXPECT_EQ(keys_.held, -1) << "the held action is put down";
    EXPECT_EQ(keys_.mark, 0xFFFF);
    if (c.box == 0) {
      EXPECT_TRUE(RecentSystemMessages().empty());
    } else {
      ASSERT_EQ(RecentSystemMessages().size(), 1u);
      EXPECT_EQ(RecentSystemMessages()[0].kind, c.box);
      EXPECT_EQ(RecentSystemMessages()[0].text, u"T160400");
    }
  }
}

TEST_F(KeyConfigButtonsCaseTest, WithNoPendingGroupNothingIsSorted) {
  Press(kKeyConfigDefaultsButton);
  EXPECT_EQ(keys_.calls, (std::vector<std::string>{"defaults"}));
}

}  // namespace
}  // namespace vaelmoor
