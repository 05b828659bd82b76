// The mix result texts, the pocket table title and the login messages.
#include "ui/static/mix_result_texts.h"
#include "gui/item_processing_ids.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/pocket_table_ids.h"
#include "static_test_fixture.h"
#include "support/gift_pocket_port_fake.h"

namespace vaelmoor::test {
namespace {

// Checks the texts that several statics draw from state kept outside themselves: the mix result
// cells, the pocket table title and the login message. The tests fill that state or the static's
// own text, draw one static, and read the queued texts back for content, colour, place and line
// step. The fixture supplies the mix result dialog, while the other tests add dialogs of their
// own.
class MixResultTextsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    mix_ = &Dialog(kHighMixResultDialogId, 200, 100, 250, 170);
  }
  // Clears the slot before copying, so no tail of an earlier, longer text remains. The copy stops
  // at the slot's size, and a text that fills the slot leaves no terminator behind it.
  static void Put(size_t k, std::u16string_view text) {
    auto& slot = GetStaticContentState().MixResultTexts[k];
    slot.fill(u'\0');
    std::copy_n(text.begin(), std::min(text.size(), slot.size()), slot.begin());
  }
  CGUIStatic& Cell(uint32_t id, int32_t x, int32_t y) {
    CGUIStatic& s = Static(*mix_, id, x, y, nullptr);
    s.SetSize(37, 37);
    return s;
  }
  CGUIDialog* mix_ = nullptr;
};

TEST_F(MixResultTextsTest, EachCellShowsItsOwnTextInItsColumnsColour) {
  const struct {
    uint32_t id;
    size_t text;
    uint32_t colour;
  } cells[] = {{kHighMixResultRow0Left, 0, 0xFFFFFFFFu}, {kHighMixResultRow0Right, 1, 0xFFFF0000u},
               {kHighMixResultRow1Left, 2, 0xFFFFFFFFu}, {kHighMixResultRow1Right, 3, 0xFFFF0000u},
               {kHighMixResultRow2Left, 4, 0xFFFFFFFFu}, {kHighMixResultRow2Right, 5, 0xFFFF0000u},
               {kHighMixResultRow3Left, 6, 0xFFFFFFFFu}, {kHighMixResultRow3Right, 7, 0xFFFF0000u}};
  // Each slot gets its own letter, slot 0 "a" up to slot 7 "h", so a cell reading the wrong slot
  // shows up as a wrong letter.
  for (size_t k = 0; k < 8; ++k) Put(k, std::u16string(1, static_cast<char16_t>(u'a' + k)));
  for (const auto& c : cells) {
    // Emptying the record before each cell lets the check below demand exactly one text.
    ClearDrawn();
    Draw(Cell(c.id, 97, 42));
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u) << c.id;
    EXPECT_EQ(drawn[0].text, std::string(1, static_cast<char>('a' + c.text))) << c.id;
    EXPECT_EQ(drawn[0].colour, c.colour) << c.id;
  }
}

TEST_F(MixResultTextsTest, AnEmptyTextDrawsNothingAndALongOneWrapsInsideTheCell) {
  CGUIStatic& cell = Cell(kHighMixResultRow0Left, 97, 42);
  Draw(cell);
  EXPECT_TRUE(Texts().empty());
  // Twenty characters with no terminator: 8-pixel glyphs wrap in the 37-pixel cell.
  Put(0, u"aaaa bbbb cccc dddd eeee");
  Draw(cell);
  const auto drawn = Texts();
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].y - drawn[0].y, 15);
  // At 8 pixels a glyph a 37-pixel cell holds four, since 4 * 8 = 32 fits and 5 * 8 = 40 does not.
  for (const QueuedText& t : drawn) EXPECT_LE(static_cast<int32_t>(t.text.size()) * 8, 37);
}

TEST_F(MixResultTextsTest, ThePocketTableTitleNamesTheShownPocketAndIsEmptyWithoutAName) {
  CGUIStatic& title =
      Static(Dialog(kPocketTableDialog, 10, 10, 300, 300), kPocketTableTitle, 66, 6, nullptr);
  ItemRecord<13> pocket{};
  const int32_t id = 8990159;
  // The record is filled as raw bytes: the id takes bytes 0 to 3, lowest byte first.
  for (int i = 0; i < 4; ++i) pocket.bytes[i] = static_cast<uint8_t>(id >> (8 * i));
  // The name starts at byte 4 with two bytes a character. Only the low byte is written; the high
  // bytes and the terminator are the zeros the record began with.
  for (int i = 0; const char c : std::string("Red Pouch")) pocket.bytes[4 + 2 * i++] = c;
  pocket.UpdateName();
  ASSERT_TRUE(GetItemDatabase().Section<13>().Append(pocket));
  GiftPocketPortFake table;
  // The title learns which pocket is shown from this fake, so the id must equal the appended
  // record's for the name to be found.
  table.shownPocket = id;
  Draw(title);
  ASSERT_EQ(TextStrings(), (std::vector<std::string>{"Red Pouch"}));
  EXPECT_EQ(Texts()[0].colour, 0xFFFFFF32u);
  // The title sits two pixels above its static's corner, at 14.
  EXPECT_EQ(Texts()[0].y, 10 + 6 - 2);
  ClearDrawn();
  // No record with this id was appended, so there is no name to draw.
  table.shownPocket = 123;
  Draw(title);
  EXPECT_TRUE(Texts().empty());
  // The item database is global; without the reset the pouch would still be there for later tests.
  ResetGameDataState();
}

TEST_F(MixResultTextsTest, ALoginMessageWrapsAt280PixelsAtItsLargerScale) {
  CGUIStatic& message = Static(Dialog(18660, 50, 60, 320, 200), 18667, 20, 30, nullptr);
  message.SetTextNoResize(u"word word word word word word word word word word word word");
  Draw(message);
  const auto drawn = Texts();
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].x, 50 + 20);
  EXPECT_EQ(drawn[0].y, 60 + 30);
  // The larger scale leaves the line step alone: the second line still comes 15 pixels below the
  // first.
  EXPECT_FLOAT_EQ(drawn[0].scale, 1.1f);
  EXPECT_EQ(drawn[1].y - drawn[0].y, 15);
}

}  // namespace
}  // namespace vaelmoor::test
