// The storage's money figure and page expiry, the stat points left and the result board.
#include "ui/static/storage_figures.h"
#include "gui/shop_window_ids.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "field/field_state.h"
#include "gui/gui_radio_button.h"
#include "gui/parcel_search_ids.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/war_result_panic_dialogs.h"

namespace vaelmoor::test {
namespace {

// Draws the figures of the storage, stat point and result board dialogs from state the tests write
// directly, then compares the text, colour and position that were queued. Storage money comes from
// the own pockets unless a server-sent view is open, in which case it is read out of that view's
// bytes. The page expiry fixture builds on the storage one and fixes the clock, since drawing an
// expiry compares it with the present and may rewrite it. The result board fixture stands apart
// with its own dialog and format text.
class StorageFiguresTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    storage_ = &Dialog(kStorageDialogId, 100, 50, 300, 400);
  }
  // Right-aligned figures are placed from the control's width, so it is set explicitly after the
  // control is made.
  CGUIStatic& Sized(CGUIDialog& d, uint32_t id, int32_t w) {
    CGUIStatic& s = Static(d, id, 20, 30, nullptr);
    s.width = w;
    return s;
  }
  CGUIDialog* storage_ = nullptr;
};

TEST_F(StorageFiguresTest, TheStoredMoneyTakesItsAmountColourAndEndsInsideTheRightEdge) {
  CGUIStatic& money = Sized(*storage_, kStorageMoney, 120);
  struct Case {
    int64_t amount;
    const char* text;
    // The first two amounts sit on either side of a colour change: 9,999 is still white and 10,000
    // is not. The third is too large for 32 bits, and a negative amount is white like the small
    // ones.
    uint32_t colour;
  } cases[] = {{9999, "9,999", 0xFFFFFFFFu},
               {10000, "10,000", 0xFF1EF6FFu},
               {10000000000LL, "10,000,000,000", 0xFFFF00FFu},
               {-5, "-5", 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    Own().Pockets().storedMoney = c.amount;
    ClearDrawn();
    Draw(money);
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u) << c.amount;
    EXPECT_EQ(drawn[0].text, c.text);
    EXPECT_EQ(drawn[0].colour, c.colour) << c.amount;
    // 8-pixel glyphs: the text ends 3 px inside the 120-pixel control.
    const auto w = static_cast<int32_t>(drawn[0].text.size()) * 8;
    // For "9,999" the width is 5 * 8 = 40, so the text starts at 100 + 20 + 120 - 40 - 3 = 197.
    EXPECT_EQ(drawn[0].x, 100 + 20 + 120 - w - 3);
    EXPECT_EQ(drawn[0].y, 50 + 30 + 3);
  }
}

TEST_F(StorageFiguresTest, TheStatPointsBecomeTheControlsText) {
  CGUIStatic& points =
      Static(Dialog(kAllStateDownDialogId, 0, 0, 200, 200), kAllStateDownTotal, 40, 40, nullptr);
  Own().Stats().statPoints = 17;
  Draw(points);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"17"}));
  // Drawing also writes the number into the control's own text; it is not only sent to the
  // renderer.
  EXPECT_EQ(std::u16string(points.text), u"17");
}

// Message 974's storage view: four pages of 40 items after its header, then its money.
TEST_F(StorageFiguresTest, WhileTheStorageViewIsOpenItsMoneyIsShown) {
  CGUIStatic& money = Sized(*storage_, kStorageMoney, 120);
  Own().Pockets().storedMoney = 5;
  std::vector<uint8_t> view(29460, 0);
  // The money is the last eight bytes of the view, low word first: 12,345,678 + 1 * 4,294,967,296
  // = 4,307,312,974.
  PutLe32(view.data() + 29452, 12345678);
  PutLe32(view.data() + 29456, 1);  // the high word: 4,307,312,974
  ServerTexts.gmDiagnostics = view;
  ServerTexts.gmDiagnosticsOpen = 1;
  Draw(money);
  // With 100 bytes left, offset 29452 is out of reach. The figure becomes 0 and does not fall back
  // to the 5 in the pockets while the view is still open.
  ServerTexts.gmDiagnostics.resize(100);  // a short view has no money
  Draw(money);
  ServerTexts.gmDiagnosticsOpen = 0;
  Draw(money);
  // Nothing is cleared between the three draws, so their texts gather here in order: full view,
  // short view, closed view.
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"4,307,312,974", "0", "5"}));
  ServerTexts = ServerTextState{};
}

class StoragePageExpiryTest : public StorageFiguresTest {
 protected:
  void SetUp() override {
    StorageFiguresTest::SetUp();
    for (uint32_t id = kStorageFirstTab; id <= 24004; ++id)
      storage_->AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
    expiry_line_ = &Static(*storage_, kStorageExpiry, 150, 20, nullptr);
    // Expiry is judged against the clock, so it is pinned to kNow for the test and released in
    // TearDown; otherwise the dates would age with the real time.
    SetTestClock(0, LocalTime{}, kNow);
  }
  void TearDown() override {
    ClearTestClock();
    StorageFiguresTest::TearDown();
  }
  // Clears before drawing, so the result holds this draw alone. Calling it twice matters in the
  // test, as a draw can change the stored expiry.
  std::vector<std::string> Line() {
    ClearDrawn();
    Draw(*expiry_line_);
    return TextStrings();
  }
  static constexpr int64_t kNow = 1767225600;  // 2026-01-01 00:00 UTC
  CGUIStatic* expiry_line_ = nullptr;
  // Ids in the first list read as "T" and their number, which is how the test recognises them; the
  // second list gives an id its own format.
  StringTableFixture texts_{{1017003, 1017004}, {{1074013, "%d-%d-%d %d h"}}};
};

TEST_F(StoragePageExpiryTest, TheCheckedPagesMarkerOrDateIsShownAndAPastDateTurnsToExpired) {
  EXPECT_TRUE(Line().empty()) << "no page checked";
  storage_->GetRadioButton(24003)->checked = 1;
  auto& expiry = Ui().StoragePageExpiry;
  // Tab 24003 goes with entry 2. Values of zero and below are markers: -1 and 0 each have their
  // own text and -2 shows nothing. Positive values are Unix seconds.
  expiry[2] = -1;
  EXPECT_EQ(Line(), (std::vector<std::string>{"T1017003"}));
  expiry[2] = 0;
  EXPECT_EQ(Line(), (std::vector<std::string>{"T1017004"}));
  EXPECT_EQ(Texts()[0].colour, 0xFFFFFF00u);
  expiry[2] = -2;
  EXPECT_TRUE(Line().empty());
  // An hour ahead shows its date and stays.
  expiry[2] = static_cast<int32_t>(kNow + 3600);
  // The expected date goes through the local time conversion too, so the test holds in any time
  // zone.
  const LocalTime ahead = LocalTimeFromUnix(kNow + 3600);
  const std::string date = std::to_string(ahead.year) + "-" + std::to_string(ahead.month) + "-" +
                           std::to_string(ahead.day) + " " + std::to_string(ahead.hour) + " h";
  EXPECT_EQ(Line(), (std::vector<std::string>{date}));
  EXPECT_EQ(expiry[2], kNow + 3600);
  // A second ago shows its date once, then the expired text.
  expiry[2] = static_cast<int32_t>(kNow - 1);
  EXPECT_EQ(Line().size(), 1u);
  // The draw that finds the time passed still prints the date but stores 0, the expired marker, so
  // the next draw takes the other branch.
  EXPECT_EQ(expiry[2], 0);
  EXPECT_EQ(Line(), (std::vector<std::string>{"T1017004"}));
}

class ResultBoardTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    board_ = &Dialog(kFRResultDialogId, 100, 50, 300, 300);
  }
  // Clears the whole slot first so that no letters of an older name remain, then copies at most 20
  // units. A name of 20 or more fills the slot and leaves no terminator.
  static void Name(std::array<char16_t, 20>& slot, std::u16string_view text) {
    slot.fill(u'\0');
    std::copy_n(text.begin(), std::min<size_t>(text.size(), slot.size()), slot.begin());
  }
  CGUIDialog* board_ = nullptr;
  StringTableFixture texts_{{}, {{1064154, "%d of %d"}}};
};

TEST_F(ResultBoardTest, TheRankListPutsNamesAndValuesInRowsAndTheHighlightsInTheirColours) {
  ResultBoardRecord& data = Ui().ResultBoardData;
  Name(data.rankName[0], u"Alder");
  data.rankValue[0] = 90;
  // Twenty characters with no terminator stay twenty characters long.
  Name(data.rankName[6], u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  data.rankValue[6] = -3;
  Name(data.highlightName[0], u"Gold");
  Name(data.highlightName[1], u"Jade");
  Name(data.highlightName[2], u"Iris");
  Draw(Static(*board_, kFRResultRanking, 10, 20, nullptr));
  const auto drawn = Texts();
  // The five empty names draw nothing; their values still show.
  ASSERT_EQ(drawn.size(), 12u);
  EXPECT_EQ(drawn[0].text, "Alder");
  EXPECT_EQ(drawn[0].y, 50 + 20);
  // Names and values are centred on their columns: "Alder" is 40 pixels wide, so it starts 20 left
  // of the centre, at 100 + 10 + 152 - 20 = 242.
  EXPECT_EQ(drawn[0].x, 100 + 10 + 152 - 5 * 8 / 2);
  EXPECT_EQ(drawn[1].text, "90");
  EXPECT_EQ(drawn[1].x, 100 + 10 + 48 - 2 * 8 / 2);
  EXPECT_EQ(drawn[2].text, "0");
  EXPECT_EQ(drawn[2].y, 50 + 20 + 21);
  EXPECT_EQ(drawn[7].text, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(drawn[7].y, 50 + 20 + 126);
  EXPECT_EQ(drawn[8].text, "-3");
  const uint32_t colours[3] = {0xFFFFFF32u, 0xFF32FF32u, 0xFF8282FFu};
  const char* names[3] = {"Gold", "Jade", "Iris"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(drawn[static_cast<size_t>(9 + i)].text, names[i]);
    EXPECT_EQ(drawn[static_cast<size_t>(9 + i)].colour, colours[i]);
    // The highlights carry on the 21-pixel row spacing from 156 below the control's top, giving y
    // 226, 247 and 268.
    EXPECT_EQ(drawn[static_cast<size_t>(9 + i)].y, 50 + 20 + 156 + 21 * i);
  }
}

TEST_F(ResultBoardTest, TheExtraFigureChoosesTheTwoValueFormat) {
  ResultBoardRecord& data = Ui().ResultBoardData;
  data.mainValue = 12;
  data.secondValue = 7;
  CGUIStatic& figures = Static(*board_, kFRResultFigures, 10, 20, nullptr);
  Draw(figures);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"12", "7"}));
  ClearDrawn();
  data.extraValue = 3;
  Draw(figures);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 2u);
  // A non-zero extra value joins the main value in one formatted text. The second value keeps its
  // own line, 46 pixels below the control's top.
  EXPECT_EQ(drawn[0].text, "12 of 3");
  EXPECT_EQ(drawn[1].y, 50 + 20 + 46);
}

}  // namespace
}  // namespace vaelmoor::test
