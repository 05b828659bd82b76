/*
 * Compares the full, ordered list of sprite frames that the caption window draws for the active
 * entry of CaptionEntryList, and checks two further windows that take their place from it. The
 * fixture fills three slots of the global sprite table with recording images; Draw renders a
 * dialog once and turns each recorded call into a Placed. At, Title and Close build the expected
 * values, in the order the window uses: illustration frames, then the title, then the button.
 * Activate has to come before Draw, because the entry is looked up while drawing.
 */
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/dialog_overlays.h"
#include "gui/gui_button.h"
#include "gui/gui_test_support.h"
#include "gui/item_drag_state.h"
#include "gui/item_work_ids.h"
#include "support/own_state_port_fake.h"

namespace vaelmoor {
namespace {

using test::FrameIn;
using test::ImageDrawCall;

// The four values all differ, so a mix-up of x with y or width with height changes a result.
constexpr int32_t kDialogX = 100;
constexpr int32_t kDialogY = 50;
constexpr int32_t kDialogW = 300;
constexpr int32_t kDialogH = 400;

// A drawn frame: which sprite slot (511 titles, 512 illustration, 884 item rows, -1 other), the
// frame and where.
struct Placed {
  int slot;
  int frame;
  int32_t x, y;
  bool operator==(const Placed&) const = default;
};

// Frame g of the illustration is (20 + 2g) x (10 + 4g), so every centre differs.
int32_t W(int g) {
  return 20 + 2 * g;
}
int32_t H(int g) {
  return 10 + 4 * g;
}
// C(g) + (dx, dy) in the 300 x 400 caption window at (100, 50).
Placed At(int frame, int g, int32_t dx, int32_t dy) {
  // g is the frame whose size does the centring, which need not be the frame drawn. At(1, 1, 0,
  // 35) has size 22 x 14, so x = 100 + 150 - 11 = 239 and y = 50 + 200 - 7 + 35 = 278.
  return {512, frame, kDialogX + kDialogW / 2 - (W(g) >> 1) + dx,
          kDialogY + kDialogH / 2 - (H(g) >> 1) + dy};
}

class CaptionWindowTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetOwnStatePort(&own_);
    jSprite& illustration = GlobalSpriteTable()[512];
    illustration.Clear();
    illustration.imagesLoaded = 1;
    illustration.frameCount = 18;
    illustration.frames = std::make_unique<jSpriteFrame[]>(18);
    for (int g = 0; g < 18; ++g) {
      auto image = std::make_unique<test::RecordingSpriteImage>(&calls_, &releases_);
      image->width = image->displayWidth = static_cast<uint16_t>(W(g));
      image->height = image->displayHeight = static_cast<uint16_t>(H(g));
      illustration.frames[g].image = std::move(image);
    }
    jSprite& titles = GlobalSpriteTable()[511];
    titles.frameCount = 45;
    titles.frames = std::make_unique<jSpriteFrame[]>(45);
    // The titles get no sizes of their own, since they are expected at the window's corner and not
    // centred.
    for (int f = 0; f < 45; ++f)
      titles.frames[f].image = std::make_unique<test::RecordingSpriteImage>(&calls_, &releases_);
    titles.imagesLoaded = 1;
    test::MakeSprite(GlobalSpriteTable()[884], {{50, 30}}, &calls_, &releases_);
    caption_ = &Dialog(kCaptionsDialogId, kDialogX, kDialogY, kDialogW, kDialogH);
    test::MakeSprite(button_, {{10, 10}}, &calls_, &releases_);
    // This button has id 1, the control the title is tied to: the title is drawn just before it,
    // and not at all when it is absent.
    caption_->AddButton(1, 5, 5, &button_, 0, 1, &close_);
  }
  void TearDown() override {
    // The list is global, so an entry left active here would still be there for the next test.
    CaptionEntryList.clear();
    GuiTest::TearDown();
  }
  // Inactive entries stand on both sides, so the active one must be found by its flag and not by
  // its position.
  void Activate(uint32_t id) { CaptionEntryList = {{500001, 0}, {id, 1}, {500002, 0}}; }

  std::vector<Placed> Draw(CGUIDialog& d) {
    calls_.clear();
    d.OnRender();
    std::vector<Placed> out;
    // One Placed per call in the same order, so an index into the result also fits calls_, which
    // still holds the colours.
    for (const ImageDrawCall& c : calls_) out.push_back({SlotOf(c), FrameOf(c), c.x, c.y});
    return out;
  }
  int SlotOf(const ImageDrawCall& c) const {
    for (int slot : {511, 512, 884})
      if (FrameIn(GlobalSpriteTable()[slot], c) >= 0) return slot;
    return -1;
  }
  int FrameOf(const ImageDrawCall& c) const {
    for (int slot : {511, 512, 884})
      if (int f = FrameIn(GlobalSpriteTable()[slot], c); f >= 0) return f;
    // The button's image gives 0 and an unknown one -1, so a stray draw cannot pass for Close.
    return c.image == button_.frames[0].image.get() ? 0 : -1;
  }
  Placed Title(int frame) const { return {511, frame, kDialogX, kDialogY}; }
  Placed Close() const { return {-1, 0, kDialogX + 5, kDialogY + 5}; }

  test::OwnStatePortFake own_;
  CGUIDialog* caption_ = nullptr;
  jSprite button_;
  CGUIButton* close_ = nullptr;
};

TEST_F(CaptionWindowTest, Caption12DrawsLikeFiveAndSixThenItsClosingMark) {
  Activate(500012);
  EXPECT_EQ(Draw(*caption_),
            (std::vector<Placed>{At(1, 1, 0, 35), At(7, 7, -65, 75), At(7, 7, 65, 75),
                                 At(8, 8, 0, 128), Title(11), Close()}));
}

TEST_F(CaptionWindowTest, Caption13DrawsThreeFramesSixAndItsMarkLower) {
  Activate(500013);
  EXPECT_EQ(Draw(*caption_),
            (std::vector<Placed>{At(2, 2, 0, 50), At(6, 6, -65, -13), At(6, 6, 65, -13),
                                 At(6, 6, 0, 50), At(8, 8, 0, 131), Title(12), Close()}));
}

TEST_F(CaptionWindowTest, FramesPlacedByAnotherFramesSize) {
  Activate(500015);
  // Frame 5 is centred with the size of frame 6. Its own size of 30 x 30 instead of 32 x 34 would
  // move it by 1 across and 2 down.
  EXPECT_EQ(Draw(*caption_),
            (std::vector<Placed>{At(3, 3, -3, 32), At(5, 6, -55, 2), At(5, 6, 4, -55),
                                 At(5, 6, 63, 2), Title(14), Close()}));
  Activate(500043);
  EXPECT_EQ(Draw(*caption_),
            (std::vector<Placed>{At(14, 13, -20, 19), At(6, 6, 0, -17), At(6, 6, -67, 49),
                                 At(6, 6, 67, 49), At(6, 6, 0, 113), At(8, 6, -60, 136), Title(34),
                                 Close()}));
}

TEST_F(CaptionWindowTest, Caption65FadesItsThirdFrame) {
  Activate(500065);
  const auto drawn = Draw(*caption_);
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[2], At(16, 16, 0, 0));
  // The third draw alone is checked for alpha 0x64; the one before it must stay opaque, so the
  // fade may not spread to its neighbour.
  EXPECT_EQ(calls_[2].colour, 0x64FFFFFFu);
  EXPECT_EQ(calls_[1].colour, 0xFFFFFFFFu);
  EXPECT_EQ(drawn[3], At(17, 17, 0, 90));
  EXPECT_EQ(drawn[4], Title(43));
}

TEST_F(CaptionWindowTest, WithoutAnActiveEntryOnlyTitleOneAndTheControls) {
  // The entry is in the list but its flag is 0, so it does not count and the title falls back to
  // frame 1.
  CaptionEntryList = {{500005, 0}};
  EXPECT_EQ(Draw(*caption_), (std::vector<Placed>{Title(1), Close()}));
  // The title comes before control 1 also while it is hidden.
  close_->visible = 0;
  EXPECT_EQ(Draw(*caption_), (std::vector<Placed>{Title(1)}));
  // Without control 1 there is no title.
  caption_->RemoveAllControls();
  EXPECT_TRUE(Draw(*caption_).empty());
}

TEST_F(CaptionWindowTest, TitleFramesByCaptionNumber) {
  const std::vector<std::pair<int, int>> cases = {
      {1, 1},   {3, 3},   {4, 19},  {5, 4},   {16, 15}, {17, 19}, {18, 20}, {19, 21}, {20, 19},
      {21, 22}, {23, 24}, {25, 25}, {30, 30}, {31, 17}, {32, 16}, {33, 31}, {34, 19}, {40, 32},
      {44, 33}, {51, 35}, {52, 36}, {56, 36}, {57, 33}, {59, 37}, {60, 38}, {61, 39}, {62, 40},
      {63, 41}, {64, 42}, {66, 38}, {69, 2},  {72, 19}, {87, 19}};
  for (auto [n, title] : cases) {
    Activate(500000 + n);
    bool found = false;
    // The illustration differs from caption to caption, so this looks for the title anywhere among
    // the draws and ignores the rest.
    for (const Placed& p : Draw(*caption_)) found |= p == Title(title);
    EXPECT_TRUE(found) << n;
  }
}

TEST_F(CaptionWindowTest, TooFewIllustrationFramesLeaveOutOnlyWhatNeedsTheMissingSize) {
  jSprite& illustration = GlobalSpriteTable()[512];
  illustration.frameCount = 7;  // frames 7 and 8 are missing
  // The size of frame 6 is still available here, but the picture of frame 7 is not, so that draw
  // is left out and the others remain.
  Activate(500028);             // frame 7 has the place C(6) but no picture
  EXPECT_EQ(Draw(*caption_), (std::vector<Placed>{At(0, 0, 0, 35), Title(28), Close()}));
  Activate(500012);  // the closing mark needs frame 8
  EXPECT_EQ(Draw(*caption_), (std::vector<Placed>{At(1, 1, 0, 35), Title(11), Close()}));
}

TEST_F(CaptionWindowTest, Caption70ClosesAfterOneDrawUnlessTheLastUsedItemIs8890327) {
  Activate(500070);
  // The window stays open as long as the slot named by LastUsedPocket3Index holds this item; the
  // next id up already closes it.
  own_.pockets[3][4].itemId = 8890327;
  LastUsedPocket3Index = 4;
  Draw(*caption_);
  EXPECT_EQ(caption_->visible, 1);
  own_.pockets[3][4].itemId = 8890328;
  const auto drawn = Draw(*caption_);
  EXPECT_EQ(caption_->visible, 0);
  // This frame still draws in full, closing mark included.
  EXPECT_EQ(drawn, (std::vector<Placed>{At(0, 0, 0, 35), At(6, 6, 0, 80), At(8, 8, 0, 128),
                                        Title(19), Close()}));
  // An index outside the pocket reads as no item, without reading past it.
  caption_->visible = 1;
  // The matching item goes back into slot 4, so a bad index that was quietly mapped to that slot
  // would keep the window open and fail the check.
  own_.pockets[3][4].itemId = 8890327;
  for (int32_t index : {-1, 72, 100000}) {
    LastUsedPocket3Index = index;
    caption_->visible = 1;
    Draw(*caption_);
    EXPECT_EQ(caption_->visible, 0) << index;
  }
  EXPECT_EQ(own_.outOfRangeReads, 0);
}

TEST_F(CaptionWindowTest, FollowersTakeTheirPlaceFromTheCaptionWindowEachDraw) {
  CGUIDialog& under = Dialog(kUnificationBarDialogId, 0, 0, 300, 60);
  CGUIDialog& items = Dialog(kRecommendCashDialogId, 0, 0, 120, 300);
  jSprite picture;
  test::MakeSprite(picture, {{4, 4}}, &calls_, &releases_);
  CGUIButton* b = nullptr;
  ASSERT_TRUE(under.AddButton(kUnificationBarEnchantButton, 7, 3, &picture, 0, 1, &b));
  Draw(under);
  EXPECT_EQ(under.x, kDialogX);
  // The bar sits 373 below the caption window's top. After the move by 10 further down, the same
  // 373 from y 60 gives the expected kDialogY + 383.
  EXPECT_EQ(under.y, kDialogY + 373);
  EXPECT_EQ(b->rcScreen.left, kDialogX + 7);  // the controls follow at once

  const auto rows = Draw(items);
  EXPECT_EQ(items.x, kDialogX + kDialogW);
  EXPECT_EQ(items.y, kDialogY);
  // Without an active entry there are two rows, 9 to the right of the window's edge. The 30 in the
  // second y is the height of the row picture.
  EXPECT_EQ(rows, (std::vector<Placed>{{884, 0, kDialogX + kDialogW + 9, kDialogY + 45},
                                       {884, 0, kDialogX + kDialogW + 9, kDialogY + 48 + 30}}));

  caption_->SetLocation(kDialogX + 10, kDialogY + 10);  // also while it is hidden
  caption_->visible = 0;
  // Entry 500009 adds a third row, at 155 + 30 below the caption window's new top.
  Activate(500009);
  Draw(under);
  EXPECT_EQ(under.x, kDialogX + 10);
  EXPECT_EQ(under.y, kDialogY + 383);
  const auto three = Draw(items);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[2], (Placed{884, 0, kDialogX + 10 + kDialogW + 9, kDialogY + 10 + 155 + 30}));
}

}  // namespace
}  // namespace vaelmoor
