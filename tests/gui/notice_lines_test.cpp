/*
 * Notice lines are added to the global sets MainNoticeLines and TopNoticeLines, and the tests
 * check how they are measured, stored, aged and coloured. A set holds six slots with parallel
 * text, colour and life arrays that shift together when a line drops out. The width of the notice
 * dialog, where one exists, decides whether a line also takes an empty second row, and that row
 * goes to the main set whichever set the line was added to.
 */
#include "gui/notice_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app_globals.h"
#include "gui/system_dialog_ids.h"
#include "gui_test_support.h"
#include "support/notice_lines_record.h"

namespace vaelmoor {
namespace {

// The test font is 8 pixels a glyph: 24 characters are 192 pixels wide, 23 are 184.
class NoticeLinesTest : public test::GuiTest {
 protected:
  // The renderer must exist before a line is added, because AddLine measures the text with its
  // font.
  void SetUp() override {
    GuiTest::SetUp();
    Renderer();
    AccountLevel = 0;
  }
  void TearDown() override {
    AccountLevel = 0;
    GuiTest::TearDown();
  }
};

// The dialog is 200 wide, so the limit is 190. 23 characters measure 184, stay one row and return
// that width; 24 measure 192, return 0 and add a blank row.
TEST_F(NoticeLinesTest, ALineAsWideAsTheNoticeDialogLessTenKeepsAnEmptySecondRow) {
  Dialog(kGameInfoTabDialogId, 0, 300, 200, 100);
  EXPECT_EQ(MainNoticeLines.AddLine(std::u16string(23, u'a'), 1, 2, 3, 1600), 184);
  EXPECT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(MainNoticeLines.AddLine(std::u16string(24, u'b'), 255, 50, 50, 900), 0);
  const auto lines = test::NoticeRecords();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text, std::u16string(24, u'b'));
  EXPECT_EQ(lines[1].life, 900);
  EXPECT_EQ(lines[2].text, u"");
  EXPECT_EQ((lines[2].r | lines[2].g | lines[2].b), 0);
  // The blank row gets its own life of 1600, not the 900 passed for the line above it.
  EXPECT_EQ(lines[2].life, 1600);

  // An announcement set's wide line keeps its second row in the main set.
  TopNoticeLines.AddLine(std::u16string(30, u'c'), 9, 9, 9, 1600);
  EXPECT_EQ(TopNoticeLines.count, 1);
  EXPECT_EQ(MainNoticeLines.count, 4);
  EXPECT_EQ(MainNoticeLines.GetLine(3)[0], 0);
}

// The dialog lies at y 5 and starts without focus; adding a line alone gives it the focus.
TEST_F(NoticeLinesTest, TheNoticeDialogHighUpIsBroughtToTheTop) {
  CGUIDialog& notice = Dialog(kGameInfoTabDialogId, 0, 5, 400, 100);
  notice.focus = 0;
  MainNoticeLines.AddLine(u"x", 0, 0, 0, 1600);
  EXPECT_EQ(notice.focus, 1);
}

// Lines "0" to "6" go into six slots, so "0" drops out and "1" moves to slot 0 with its life 101
// and its colour.
TEST_F(NoticeLinesTest, TheSeventhLineDropsTheFirstAndLongTextsAreCut) {
  for (int i = 0; i < 7; ++i)
    MainNoticeLines.AddLine(std::u16string(1, static_cast<char16_t>(u'0' + i)), i, 0, 0, 100 + i);
  EXPECT_EQ(MainNoticeLines.count, 6);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"1");
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(5)), u"6");
  EXPECT_EQ(MainNoticeLines.GetLineLife(0), 101);
  EXPECT_EQ(MainNoticeLines.red[5], 6);

  MainNoticeLines.AddLine(std::u16string(400, u'z'), 0, 0, 0, 1600);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(5)), std::u16string(255, u'z'));
}

// The first tick takes 33 off the life and the second 22. Colour parts keep their low byte only,
// so red 0x112 becomes 0x12.
TEST_F(NoticeLinesTest, LinesAgeQuicklyToFifteenHundredThenFadeOut) {
  MainNoticeLines.AddLine(u"x", 0x112, 0x34, 0x56, 1600);
  MainNoticeLines.Tick();
  EXPECT_EQ(MainNoticeLines.GetLineLife(0), 1567);
  MainNoticeLines.Tick();
  EXPECT_EQ(MainNoticeLines.GetLineLife(0), 1545);
  EXPECT_EQ(MainNoticeLines.GetLineColour(0), 0xFF123456u);

  struct Case {
    int32_t life;
    int32_t alpha;
  };
  // Alpha is a third of the life, rounded down and capped at 255: 764 gives 254 and 3 gives 1.
  for (const Case c :
       {Case{768, 255}, Case{767, 255}, Case{765, 255}, Case{764, 254}, Case{3, 1}, Case{0, 0}}) {
    MainNoticeLines.life[0] = c.life;
    EXPECT_EQ(MainNoticeLines.GetLineAlpha(0), c.alpha) << c.life;
  }
  // The second tick finds the life already at 0 and must not take it below.
  MainNoticeLines.life[0] = 1;
  MainNoticeLines.Tick();
  MainNoticeLines.Tick();
  EXPECT_EQ(MainNoticeLines.GetLineLife(0), 0);
}

// Bad slots on either side of the range are answered with null, 0 or white instead of reading past
// the arrays.
TEST_F(NoticeLinesTest, SlotsOutsideTheSixAnswerNothing) {
  MainNoticeLines.AddLine(u"x", 0, 0, 0, 1600);
  EXPECT_EQ(MainNoticeLines.GetLine(6), nullptr);
  EXPECT_EQ(MainNoticeLines.GetLineLife(6), 0);
  EXPECT_EQ(MainNoticeLines.GetLineColour(6), 0xFFFFFFFFu);
  EXPECT_EQ(MainNoticeLines.GetLine(-1), nullptr);
}

// At level 0 the notice is discarded; from level 1 the text is stored between its two tags and its
// slot is marked fresh.
TEST_F(NoticeLinesTest, GameMasterNoticesNeedAnAccountLevel) {
  AddGMNotice(u"hello", 1, 2, 3, 1600);
  EXPECT_EQ(MainNoticeLines.count, 0);
  AccountLevel = 1;
  AddGMNotice(u"hello", 1, 2, 3, 1600);
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"[GM]hello[개발자]");
  EXPECT_EQ(MainNoticeLines.fresh[0], 1);
}

}  // namespace
}  // namespace vaelmoor
