// The keyboard battle quiz's question entry and the sending of questions and answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../features_test_fixture.h"
#include "core/app_globals.h"
#include "features/features_wiring.h"
#include "features/quiz/kb_quiz_event.h"
#include "gamedata/word_filter.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/string_table_fixture.h"
#include "ui/events/gui_event_callback.h"
#include "ui/feature_replies_port.h"

namespace vaelmoor {
namespace {

class KbQuizEntryTest : public test::FeaturesTest {
 protected:
  // The button's click as the toolkit hands it to the installed cases; the answer window gains
  // its OK only when a question arrives, so a stand-in takes the click before that.
  static void Click(CGUIDialog& d, uint32_t id) {
    CGUIDialog stand_in;
    CGUIControl* button = d.GetControlById(id);
    if (button == nullptr) {
      stand_in.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
      button = stand_in.GetControlById(id);
    }
    OnGUIEvent(kGuiEventClicked, id, button);
  }
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    quiz_ = &CreateKbQuizEvent();
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
  }
  void TearDown() override {
    AccountLevel = 0;
    BuildChatFilterListFrom({});
    ResetKbQuizEvent();
    FeaturesTest::TearDown();
  }
  static CGUIIMEEditBox* Box(CGUIDialog& d, uint32_t id) {
    CGUIControl* c = d.GetControlById(id);
    return c != nullptr && c->type == kGuiIMEEditBox ? static_cast<CGUIIMEEditBox*>(c) : nullptr;
  }
  static void Type(CGUIIMEEditBox& box, std::u16string_view text) {
    box.buffer.SetText(text.data(), static_cast<int32_t>(text.size()));
  }
  // Everything sent so far; waits until `count` messages of 268 bytes are there.
  std::vector<std::vector<uint8_t>> Sent(size_t count = 1) {
    return test::ClientMessages(server_, 268 * count);
  }

  test::LoopbackServer server_;
  test::StringTableFixture strings_{{1010057, 1043030}};
  KbQuizEvent* quiz_ = nullptr;
};

// The leave question's OK asks the quiz: only with its leave permission, and leaving puts the
// state and the permission back to 0.
TEST_F(KbQuizEntryTest, TheLeaveNeedsThePermissionAndClearsItWithTheState) {
  FeatureRepliesPort& replies = GetFeatureRepliesPort();
  quiz_->SetState(3);
  EXPECT_FALSE(replies.KbQuizJoined());
  quiz_->mayLeave = 1;
  EXPECT_TRUE(replies.KbQuizJoined());
  replies.LeaveKbQuiz();
  EXPECT_EQ(quiz_->GetState(), 0);
  EXPECT_EQ(quiz_->mayLeave, 0);
  EXPECT_FALSE(replies.KbQuizJoined());
  ResetKbQuizEvent();
  quiz_ = nullptr;
  EXPECT_FALSE(replies.KbQuizJoined()) << "no quiz";
  replies.LeaveKbQuiz();
  quiz_ = &CreateKbQuizEvent();
}

TEST_F(KbQuizEntryTest, TheAnswerWindowIsBuiltWithItsFocusedEmptyBox) {
  CGUIIMEEditBox* box = Box(quiz_->answerDialog, 71120);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x, 34);
  EXPECT_EQ(box->y, 225);
  EXPECT_EQ(box->maxBytes, 200);
  EXPECT_EQ(box->maxWidth, 1800);
  EXPECT_TRUE(box->buffer.text.empty()) << "its first text is cleared once built";
  EXPECT_EQ(quiz_->answerDialog.GetControlById(71121), nullptr) << "added with the question";
}

TEST_F(KbQuizEntryTest, OpeningTheQuestionEntryRebuildsItsBoxAndMovesItsButton) {
  quiz_->OpenQuestionEntry();
  CGUIDialog& d = quiz_->questionDialog;
  EXPECT_EQ(d.visible, 1);
  CGUIIMEEditBox* box = Box(d, 71117);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x, 34);
  EXPECT_EQ(box->y, 55);
  EXPECT_EQ(box->focus, 1);
  CGUIControl* ok = d.GetControlById(71116);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->x, 181);
  EXPECT_EQ(ok->y, 195);
  // A second opening replaces the box and the button rather than adding more.
  Type(*box, u"old");
  quiz_->OpenQuestionEntry();
  const int32_t controls = d.controls.GetSize();
  quiz_->OpenQuestionEntry();
  EXPECT_EQ(d.controls.GetSize(), controls);
  ASSERT_NE(Box(d, 71117), nullptr);
  EXPECT_TRUE(Box(d, 71117)->buffer.text.empty());
}

// 150 Korean syllables are 300 bytes in the client's code page: the message keeps 127 whole
// characters (254 bytes) and its field ends in a zero.
TEST_F(KbQuizEntryTest, TheQuestionGoesOutCutOnAWholeCharacter) {
  quiz_->OpenQuestionEntry();
  Type(*Box(quiz_->questionDialog, 71117), std::u16string(150, u'\xAC00'));
  Click(quiz_->questionDialog, 71116);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& m = sent[0];
  ASSERT_EQ(m.size(), 268u);
  EXPECT_EQ(GetLe16(m.data() + 2), 827);
  EXPECT_EQ(strnlen(reinterpret_cast<const char*>(m.data() + 12), 256), 254u);
  EXPECT_EQ(m[12 + 255], 0);
  EXPECT_EQ(quiz_->isQuestioner, 1);
  EXPECT_EQ(quiz_->questionDialog.visible, 0);
  EXPECT_TRUE(Box(quiz_->questionDialog, 71117)->buffer.text.empty());
}

TEST_F(KbQuizEntryTest, TheAnswerGoesOutAndHidesItsWindow) {
  quiz_->answerDialog.SetVisible(1);
  Type(*Box(quiz_->answerDialog, 71120), u"moor");
  Click(quiz_->answerDialog, 71121);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 829);
  EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 12), "moor");
  EXPECT_EQ(quiz_->answerDialog.visible, 0);
  EXPECT_EQ(quiz_->isQuestioner, 0) << "an answer never makes the questioner";
}

// Empty texts tell only staff (levels 1 to 3); filtered words stop a question from levels 1 and
// 2 and an answer from levels 1 to 3, and go out from anyone else.
TEST_F(KbQuizEntryTest, RefusalsFollowTheAccountLevel) {
  BuildChatFilterListFrom({"bad"});
  struct Case {
    bool question;
    int32_t level;
    std::u16string text;
    bool sent;
    size_t boxes;
    size_t notices;
  };
  const Case cases[] = {
      {true, 0, u"", false, 0, 0},        {true, 3, u"", false, 1, 0},
      {false, 2, u"", false, 1, 0},       {false, 4, u"", false, 0, 0},
      {true, 2, u"so bad", false, 0, 1},  {true, 3, u"so bad", true, 0, 0},
      {false, 3, u"so bad", false, 0, 1}, {false, 0, u"so bad", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.question ? "question" : "answer") << " level " << c.level
                                    << " '" << std::string(c.text.begin(), c.text.end()) << "'");
    AccountLevel = c.level;
    const size_t before = Sent(0).size();
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    if (c.question) {
      quiz_->OpenQuestionEntry();
      Type(*Box(quiz_->questionDialog, 71117), c.text);
      quiz_->SendQuestion();
    } else {
      Type(*Box(quiz_->answerDialog, 71120), c.text);
      quiz_->SendAnswer();
    }
    EXPECT_EQ(Sent(c.sent ? before + 1 : 0).size() - before, c.sent ? 1u : 0u);
    EXPECT_EQ(RecentSystemMessages().size(), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(RecentSystemMessages()[0].text, u"T1010057");
    }
    const auto notices = test::NoticeRecords();
    EXPECT_EQ(notices.size(), c.notices);
    if (c.notices > 0) {
      EXPECT_EQ(notices[0].text, u"T1043030");
    }
  }
}

}  // namespace
}  // namespace vaelmoor
