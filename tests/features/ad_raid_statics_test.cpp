// The AD raid window's statics: the own line only for a ranked player, the health text, and
// nothing without the window object.
#include "features/ad_raid/ad_raid_statics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../ui/static_test_fixture.h"
#include "features/ad_raid/ad_raid_rank_dialog.h"

namespace vaelmoor {
namespace {

// Creates the window object with two statics in it, draws them through the registered cases and
// compares the recorded texts and positions. The own line is composed from the window's fields,
// while the health line is the static's own text. Both statics are placed relative to the window's
// dialog, so positions add up from its origin at 100, 50.
class AdRaidStaticsTest : public test::StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    statics_.Register(GetStaticCaseTable());
    AdRaidRankDialog& w = CreateAdRaidRankWindow();
    w.dialog.x = 100;
    w.dialog.y = 50;
    own_ = &Static(w.dialog, 71975, 110, 180, nullptr);
    health_ = &Static(w.dialog, 71974, 400, 95, nullptr);
  }
  void TearDown() override {
    ReleaseAdRaidRankWindow();
    StaticTest::TearDown();
  }
  AdRaidStatics statics_;
  CGUIStatic* own_ = nullptr;
  CGUIStatic* health_ = nullptr;
};

TEST_F(AdRaidStaticsTest, TheOwnLineShowsOnlyForARankOfOneOrMore) {
  AdRaidRankDialog& w = *AdRaidRankWindow();
  std::strcpy(w.ownName, "Self");
  w.ownB = 3;
  w.ownC = 4;
  w.ownD = 5000000000LL;
  w.ownE = 6;
  w.ownRank = 0;
  ASSERT_TRUE(Draw(*own_));
  EXPECT_TRUE(Texts().empty());
  w.ownRank = 2;
  ASSERT_TRUE(Draw(*own_));
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 6u);
  const std::vector<std::string> shown = {"2", "Self", "3", "4", "5000000000", "6"};
  // Column centres relative to the static. "Self" has four letters, so it starts at 100 + 110 + 90
  // - 16 = 284.
  const std::vector<int32_t> xs = {5, 90, 170, 225, 325, 435};
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, shown[i]);
    // centred on its point, 8 pixels a letter
    EXPECT_EQ(texts[i].x, 100 + 110 + xs[i] - 4 * static_cast<int32_t>(shown[i].size()));
    EXPECT_EQ(texts[i].y, 50 + 180);
  }
}

TEST_F(AdRaidStaticsTest, TheHealthTextIsDrawnAtItsPlaceAndNothingWithoutTheWindow) {
  health_->SetTextNoResize(u"42%");
  ASSERT_TRUE(Draw(*health_));
  ASSERT_EQ(TextStrings(), std::vector<std::string>{"42%"});
  // The window's 100 plus the static's 400, less half of three letters of 8 pixels.
  EXPECT_EQ(Texts()[0].x, 500 - 12);
  EXPECT_EQ(Texts()[0].y, 145);
  ClearDrawn();
  CGUIDialog other;
  // Placed in a separate dialog so that it outlives the release of the window below and can still
  // be drawn.
  CGUIStatic& orphan = Static(other, 71974, 0, 0, nullptr);
  orphan.SetTextNoResize(u"1%");
  ReleaseAdRaidRankWindow();
  Draw(orphan);
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace vaelmoor
