// The inventory's side panels: the emblem panel of slot 16 while hovered and the premium panel.
#include "ui/static/inventory_side_panels.h"

#include <memory>
#include <set>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/inventory_window_ids.h"
#include "platform/clock.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/own_pockets.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// Draws the two side panels that belong to the inventory, one from the cell of slot 16 and one
// from the premium static. The panels take their contents from the emblem, premium and equipment
// data in the own pockets. Whether the emblem panel shows, and on which side, comes from the
// stage's window data, so a stage has to exist before anything is drawn. The clock is held at 0 to
// make the expiry texts predictable.
class InventorySidePanelsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    stage_ = std::make_unique<MyStage>();
    g_pMyStage = stage_.get();
    SetTestClock(0, LocalTime{}, 0);
    MakeSprite(GlobalSpriteTable()[200], {{10, 10}, {10, 10}, {200, 300}, {200, 330}}, &calls_,
               &releases_);
    MakeSprite(emblem_, {{20, 20}, {20, 20}, {20, 20}, {20, 20}, {20, 20}}, &calls_, &releases_);
    MakeSprite(ticks_, {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}}, &calls_, &releases_);
    Ui().sprites.emblem = &emblem_;
    Ui().sprites.premiumTick = &ticks_;
    // Texts past the screen's right edge are not drawn: the panels open right of x 783.
    inventory_ = &Dialog(kInventoryDialogId, 500, 100, 300, 420);
    slot_ = &Static(*inventory_, kInventorySlot16Cell, 146, 191, nullptr);
    premium_ = &Static(*inventory_, kInventoryPremiumPanel, 107, 191, nullptr);
  }
  void TearDown() override {
    ClearTestClock();
    // The global pointer is cleared before the stage it points at is destroyed.
    g_pMyStage = nullptr;
    stage_.reset();
    ResetGameDataState();
    StaticTest::TearDown();
  }
  MyStageWindowsData& Windows() { return stage_->WindowsData(); }
  EmblemState& Emblem() { return Own().Pockets().emblem; }
  // The texts queued by the emblem panel, hovered.
  std::vector<QueuedText> EmblemTexts() {
    // Sets the hover flag directly, without a mouse move, and clears the log first, so the sprite
    // draws read afterwards also belong to this one draw.
    Windows().SidePanelHover = 1;
    ClearDrawn();
    Draw(*slot_);
    return Texts();
  }
  // The result points into the vector passed in, so it may be used only while that vector lives
  // and is unchanged; null means no such text was queued.
  static const QueuedText* Find(const std::vector<QueuedText>& texts, const std::string& text) {
    for (const QueuedText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }

  // Ids in the first list answer with "T" and their number, as in "Grade T1072027"; the second
  // list gives the format texts.
  StringTableFixture texts_{{1072024, 1072027, 110006, 110007},
                            {{1015075, "B%d"},
                             {1015002, "H%d"},
                             {220036, "(+%d)"},
                             {1015162, "S3 %d"},
                             {1015166, "S7 %d"},
                             {1072028, "Grade %s"},
                             {1072029, "Bonus %d"},
                             {1074006, "%d/%d %d"}}};
  std::unique_ptr<MyStage> stage_;
  jSprite emblem_, ticks_;
  CGUIDialog* inventory_ = nullptr;
  CGUIStatic* slot_ = nullptr;
  CGUIStatic* premium_ = nullptr;
};

TEST_F(InventorySidePanelsTest, TheEmblemPanelShowsOnlyWhileSlotSixteenIsHovered) {
  Emblem().emblemItemId = 8863906;
  Windows().SidePanelHover = 0;
  ClearDrawn();
  Draw(*slot_);
  EXPECT_TRUE(DrawsOf(GlobalSpriteTable()[200]).empty());
  EXPECT_TRUE(Texts().empty());
  // The premium panel does not follow the hover.
  ClearDrawn();
  Draw(*premium_);
  ASSERT_EQ(DrawsOf(GlobalSpriteTable()[200]).size(), 1u);
  EXPECT_EQ(DrawsOf(GlobalSpriteTable()[200])[0].first, 3);
}

TEST_F(InventorySidePanelsTest, AnActiveEmblemShowsItsGradePercentAndNameOnEitherSide) {
  ItemRecord<13> name{};
  const int32_t id = 8990159;
  // The record starts with its id, lowest byte first. The name follows from byte 4 with two bytes
  // a letter, and the zeroed record supplies the high bytes and the end.
  for (int i = 0; i < 4; ++i) name.bytes[i] = static_cast<uint8_t>(id >> (8 * i));
  for (int i = 0; const char c : std::string("Crest")) name.bytes[4 + 2 * i++] = c;
  name.UpdateName();
  ASSERT_TRUE(GetItemDatabase().Section<13>().Append(name));
  Emblem().emblemItemId = 8863906;
  auto texts = EmblemTexts();
  const auto frames = DrawsOf(emblem_);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].first, 4);
  // The right-hand panel starts 17 px inside the dialog's right edge, at 783.
  const int32_t x0 = 500 + 300 - 17;
  EXPECT_EQ(frames[0].second.x, x0 + 12);
  const QueuedText* percent = Find(texts, "120 %");
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->x, x0 + 152);
  const QueuedText* grade = Find(texts, "Grade Crest");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->x, 500 + 300 + 3);

  Windows().BagHintLeft = 1;
  // Opened to the left, the panel starts 260 px before the dialog, at 440. Its grade then comes
  // from the string table and not from the item record's name.
  inventory_->SetLocation(700, 100);
  texts = EmblemTexts();
  const auto panel = DrawsOf(GlobalSpriteTable()[200]);
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ(panel[0].first, 2);
  EXPECT_EQ(panel[0].second.x, 440);
  grade = Find(texts, "Grade T1072027");
  ASSERT_NE(grade, nullptr) << "the left panel names the grade";
  EXPECT_EQ(grade->x, 460);
  EXPECT_EQ(grade->y, 300);
}

TEST_F(InventorySidePanelsTest, BonusLinesArePackedAndSlotStatsKeepTheirLines) {
  Emblem().emblemItemId = 8863902;
  // An entry with a zero in valueA gets no line, whatever valueB holds. Entries 1 and 7 therefore
  // take the first two lines, at y 165 and 180. The line shows valueB, and valueA follows in red
  // as "(+5)".
  Emblem().valueA = {0, 5, 0, 0, 0, 0, 0, 3};
  Emblem().valueB = {9, 7, 9, 9, 9, 9, 9, 4};
  auto texts = EmblemTexts();
  const QueuedText* first = Find(texts, "B7");
  const QueuedText* second = Find(texts, "H4");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->y, 100 + 65);
  EXPECT_EQ(second->y, 100 + 80);
  const QueuedText* red = Find(texts, "(+5)");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->colour, 0xFFFF0000u);
  EXPECT_GT(red->x, first->x);

  Emblem() = {};
  ItemData& item = Own().Pockets().equipment[16];
  item.itemId = 8100004;
  // Slot stats keep the line of their index, 15 px apart from y 165: stat 3 is at 165 + 45 = 210
  // and stat 7 at 165 + 105 = 270. The values are multiplied for this item, 2 x 4 = 8 and 1 x 20 =
  // 20.
  item.HeadValues[3] = 2;
  item.HeadValues[7] = 1;
  texts = EmblemTexts();
  const QueuedText* three = Find(texts, "S3 8");
  const QueuedText* seven = Find(texts, "S7 20");
  ASSERT_NE(three, nullptr);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(three->y, 100 + 110);
  EXPECT_EQ(seven->y, 100 + 170);
  EXPECT_NE(Find(texts, "0 %"), nullptr);
  EXPECT_NE(Find(texts, "0/0 0"), nullptr) << "no expiry shows zeros";
}

TEST_F(InventorySidePanelsTest, StatMultipliersFollowTheItemsLevel) {
  // Stat 3 gives 2 for both of the first two items, an unlisted item still gives 5 for stat 7, and
  // stat 8 gives 0.
  const struct {
    int32_t stat, item, multiplier;
  } cases[] = {{0, 8100001, 10}, {2, 8100006, 60}, {3, 8100001, 2}, {3, 8100002, 2},
               {6, 8100005, 5},  {7, 8100003, 15}, {7, 9999999, 5}, {8, 8100002, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(SidePanelStatMultiplier(c.stat, c.item), c.multiplier) << c.stat << " " << c.item;
}

TEST_F(InventorySidePanelsTest, ThePackageShowsAllThreeRowsWithItsTimeUnlessRowThreeHasOne) {
  PremiumState& premium = Own().Pockets().premium;
  premium.packageFlag = 1;
  premium.rates = {10, 20, 30};
  premium.packageTime = 7 * 3600;
  // The first row's own hour must not show while the package time applies; all rows read "1/1 7"
  // instead.
  premium.times = {3600, 0, 0};
  ClearDrawn();
  Draw(*premium_);
  std::vector<int> frames;
  for (const auto& [frame, call] : DrawsOf(ticks_)) frames.push_back(frame);
  // Each row draws two frames, its index and its index plus 3, before the next row starts.
  EXPECT_EQ(frames, (std::vector<int>{0, 3, 1, 4, 2, 5}));
  auto texts = Texts();
  // Bold texts are queued twice, one pixel apart: count the rows by their y.
  std::set<int32_t> rows;
  for (const QueuedText& t : texts)
    if (t.text == "1/1 7") rows.insert(t.y);
  EXPECT_EQ(rows, (std::set<int32_t>{100 + 36, 100 + 78, 100 + 120})) << "the package time";
  // One time in the third row turns the package time off for all rows, so they show their own
  // hours 1, 0 and 2.
  premium.times[2] = 2 * 3600;
  ClearDrawn();
  Draw(*premium_);
  texts = Texts();
  EXPECT_NE(Find(texts, "1/1 1"), nullptr);
  EXPECT_NE(Find(texts, "1/1 2"), nullptr);
  EXPECT_NE(Find(texts, "1/1 0"), nullptr) << "row two's own time of 0";
  premium = {};
  // With the package cleared, the value 2 ticks only the middle row, frames 1 and 4.
  premium.rowFlags = 2;
  premium.itemRowFlags[3] = 1;
  ClearDrawn();
  Draw(*premium_);
  frames.clear();
  for (const auto& [frame, call] : DrawsOf(ticks_)) frames.push_back(frame);
  EXPECT_EQ(frames, (std::vector<int>{1, 4}));
  EXPECT_NE(Find(Texts(), "100%"), nullptr);
}

TEST_F(InventorySidePanelsTest, TheMouseMoveSetsHoverAndSide) {
  // Slot 16's cell is at (846, 291): beyond 769 and 792, so the panels open to the left.
  inventory_->SetLocation(700, 100);
  SetSidePanelPlace(Windows(), 850, 300);
  EXPECT_EQ(Windows().SidePanelHover, 1);
  EXPECT_EQ(Windows().BagHintLeft, 1);
  // The cell starts at x 846, so 880 is 34 px in and already outside it.
  SetSidePanelPlace(Windows(), 880, 300);
  EXPECT_EQ(Windows().SidePanelHover, 0);
  inventory_->SetLocation(300, 100);
  // Here the cell is at (446, 291), left of the limit, so the panel opens to the right.
  SetSidePanelPlace(Windows(), 450, 300);
  EXPECT_EQ(Windows().SidePanelHover, 1);
  EXPECT_EQ(Windows().BagHintLeft, 0);
}

}  // namespace
}  // namespace vaelmoor::test
