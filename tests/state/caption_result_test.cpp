/*
 * Sends caption result messages to a MyInfoState and checks two separate outcomes: the notice line
 * chosen by the signed result code, and the clearing of used-up material slots in the captions
 * dialog. The second works through the global GUIManager list and the character's pockets, and
 * happens while that dialog is visible, whether or not the code has a text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_message_builder.h"
#include "state/state_test_items.h"
#include "support/notice_lines_record.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::StateMessage;

class CaptionResultTest : public ::testing::Test {
 protected:
  CaptionResultTest() {
    state_->OnStageEnter();
    MainNoticeLines = CNoticeLines{};
  }
  void TearDown() override {
    // The list was given addresses of dialogs that live on the test's stack and are gone by now,
    // so no entry may survive into the next test.
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
  }
  void Result(int8_t code, uint32_t first = 0, uint32_t second = 0) {
    StateMessage m(733, 32);
    // The code is signed but travels as one byte, so -1 is sent as 255.
    m.U8(12, static_cast<uint8_t>(code)).U32(24, first).U32(28, second);
    state_->OnCaptionResult(m.data(), m.size());
  }
  static std::vector<std::u16string> Notices() {
    std::vector<std::u16string> out;
    for (const auto& line : test::NoticeRecords()) out.push_back(line.text);
    return out;
  }

  test::StringTableFixture strings_{{1083018, 1083026, 1083030, 1083032, 1083035},
                                    {{1083017, "got %d"}, {1083021, "%d of %d"}}};
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(CaptionResultTest, EachCodeShowsItsText) {
  struct Case {
    int8_t code;
    std::u16string text;
  };
  // With 4 and 9 sent, code 1 prints the second number alone and code 5 prints both.
  for (const Case& c :
       {Case{1, u"got 9"}, Case{2, u"T1083018"}, Case{5, u"4 of 9"}, Case{-1, u"T1083026"},
        Case{-5, u"T1083030"}, Case{-7, u"T1083032"}, Case{-10, u"T1083035"}}) {
    MainNoticeLines = CNoticeLines{};
    Result(c.code, 4, 9);
    EXPECT_EQ(Notices(), (std::vector<std::u16string>{c.text})) << int(c.code);
  }
  // -11 lies just below the last negative code that has a text. Codes without a text must add no
  // line at all.
  for (int8_t code : {int8_t{0}, int8_t{10}, int8_t{-11}}) {
    MainNoticeLines = CNoticeLines{};
    Result(code);
    EXPECT_TRUE(Notices().empty()) << int(code);
  }
}

TEST_F(CaptionResultTest, UsedUpMaterialsLeaveTheirSlotsWhileTheDialogIsOpen) {
  CGUIDialog caption;
  caption.id = kCaptionsDialogId;
  CGUIDialog other;
  other.id = 500043;
  // Another dialog is open from the start, so an open dialog by itself must not lead to the
  // clearing.
  other.visible = 1;
  CGUISlot* kept = nullptr;
  CGUISlot* used = nullptr;
  caption.AddSlot(kCaptionsCell2, 0, 0, 1, 32, 32, 1, &kept);
  caption.AddSlot(kCaptionsCell3, 0, 0, 1, 32, 32, 1, &used);
  // Source list 3 refers to pockets[2], and the last argument is the slot there: 1 still holds
  // five items, 2 holds none.
  SetSlotContent(kept, 8843001, 3, 1);
  SetSlotContent(used, 8843002, 3, 2);
  state_->Pockets().pockets[2][1] = test::StateItem(8843001, 5);
  state_->Pockets().pockets[2][2] = test::StateItem(8843002, 0);
  GUIManager.dialogList.Add(&caption);
  GUIManager.dialogList.Add(&other);
  // Closed: the slots are left alone.
  Result(2);
  EXPECT_EQ(used->ContentId, 8843002);
  caption.visible = 1;
  // Code 0 shows no text, yet the slots are still gone through: the used-up one is emptied to -1
  // and the one with items left keeps its content.
  Result(0);
  EXPECT_EQ(kept->ContentId, 8843001);
  EXPECT_EQ(used->ContentId, -1);
  EXPECT_EQ(used->SourceList, -1);
}

}  // namespace
}  // namespace vaelmoor
