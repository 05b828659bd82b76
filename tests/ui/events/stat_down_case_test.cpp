// The stat-lowering form's OK and the reset confirmation's answers.
#include "ui/events/stat_down_case.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_message.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "support/string_table_fixture.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Fills in the stat-lowering form, presses its OK and answers the reset confirmation. OK reads
// four boxes, stores the result in the own state's statAdds and asks with kind 24334; the answer
// 24335 sends the five statAdds words and hides the form and the box. The form is found through
// GUIManager's dialog list, so each test adds its local dialog there and empties the list before
// the dialog is gone.
class StatDownCaseTest : public test::UiCaseTest {
 protected:
  test::StringTableFixture strings_{{1010117, 1022026, 1050933}, {}};
};

TEST_F(StatDownCaseTest, TheStatResetAnswerSendsTheFiveWordsAndHidesTheDialog) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  state_->loaded = 1;
  CGUIDialog reset;
  reset.id = kAllStateDownDialogId;
  reset.gameValues[0] = 7;
  reset.visible = 1;
  GUIManager.dialogList.Add(&reset);
  state_->Stats().statAdds = {3, 4, 5, 6, 9};
  Click(BoxReply(24335));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The 12-byte header, the form's first game value at byte 12 and five 16-bit words from byte 14:
  // 14 + 2 * 5 = 24.
  ASSERT_EQ(sent[0].size(), 24u);
  EXPECT_EQ(Type(sent[0]), 692);
  EXPECT_EQ(sent[0][12], 7);
  for (size_t k = 0; k < 5; ++k)
    EXPECT_EQ(GetLe16(sent[0].data() + 14 + 2 * k), state_->Stats().statAdds[k]) << k;
  EXPECT_FALSE(reset.visible);
  EXPECT_FALSE(SystemMessageDialog.visible);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(StatDownCaseTest, TheStatDownOkTakesFourNumbersAndAsks) {
  state_->loaded = 1;
  state_->Stats().baseStats = {20, 20, 20, 20};
  state_->Stats().statAdds = {3, 3, 3, 3, 50};
  CGUIDialog down;
  down.id = kAllStateDownDialogId;
  down.visible = 1;
  CGUIButton* ok = nullptr;
  down.AddButton(kAllStateDownOkButton, 0, 0, nullptr, 0, 1, &ok);
  std::array<CGUIIMEEditBox*, 4> boxes{};
  for (uint32_t k = 0; k < 4; ++k)
    down.AddIMEEditBox(kAllStateDownFirstStatEntry + k, u"", 60, 0, 0, 0, 40, 16, 1, &boxes[k]);
  GUIManager.dialogList.Add(&down);
  // Replaces the box contents in order; a list may hold at most four texts.
  const auto type = [&](std::initializer_list<std::u16string> texts) {
    size_t k = 0;
    for (const std::u16string& t : texts) {
      boxes[k]->buffer.Clear();
      boxes[k]->buffer.SetText(t.c_str(), static_cast<int32_t>(t.size()));
      ++k;
    }
  };
  type({u"1", u"2", u"x3", u"4"});
  Click(ok);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1010117");
  // The first box held a valid 1, yet the old 3 stays: a bad third box stops the form before any
  // value is stored.
  EXPECT_EQ(state_->Stats().statAdds[0], 3) << "nothing taken";

  ClearRecentSystemMessages();
  type({u"1", u"2", u"3", u"4"});
  Click(ok);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 24334);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1022026");
  EXPECT_EQ(state_->Stats().statAdds[2], 3);
  // 1 + 2 + 3 + 4 = 10, and 50 - 10 = 40.
  EXPECT_EQ(state_->Stats().statAdds[4], 40) << "the total less the four values";

  // While a messenger window request waits, either flag refuses before the boxes are read.
  CMessengerServer& messenger = GetMessengerServer();
  for (uint8_t* flag : {&messenger.windowRequestDone, &messenger.windowSecondFlag}) {
    ClearRecentSystemMessages();
    *flag = 1;
    // Twos differ from the stored 3, so an accepted form would be noticed.
    type({u"2", u"2", u"2", u"2"});
    Click(ok);
    *flag = 0;
    ASSERT_EQ(RecentSystemMessages().size(), 1u);
    EXPECT_EQ(RecentSystemMessages()[0].text, u"T1050933");
    EXPECT_EQ(state_->Stats().statAdds[2], 3) << "nothing taken";
  }
  GUIManager.dialogList.RemoveAll();
}

}  // namespace
}  // namespace vaelmoor
