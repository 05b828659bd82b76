// The talk panel the frame paints: its panel frames by mode and season, the fate-war offset, the
// shop item's class mark and the speaker's lines.
#include "stage/my_stage_talk_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "../resources/text_test_support.h"
#include "core/screen_size.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "platform/clock.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage_test_fixture.h"
#include "support/realm_war_port_fake.h"
#include "support/sized_sprite.h"
#include "support/talk_panel_port_fake.h"

namespace vaelmoor::test {
namespace {

// Draws the talk panel against fakes and reads back which sprite frames and text colours came out.
// Its inputs are the view in talk_, the war state in war_, the test clock and the stage's window
// flags. Sprite draws collect in calls_ and text quads in text_device_ until PanelFrames or
// TextColours reads and empties them, so each check covers all draws since the last read of its
// kind.
class TalkPanelTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
    // Seven equal frames: 0 to 3 are the seasons, 4 the shop panel, and 5 and 6 are drawn over it
    // in mode 3.
    panel_sprite_ = FramesOfSize(
        {{300, 100}, {300, 100}, {300, 100}, {300, 100}, {300, 100}, {300, 100}, {300, 100}},
        &calls_);
    stage_->OverlaysData().TalkPanelSprite = panel_sprite_.get();
    talk_.view.text = u"Fine wares";
    talk_.view.name = u"Moss";
  }
  void TearDown() override {
    // The stage holds a bare pointer to a sprite this fixture owns, so it is cleared before the
    // fixture's members go.
    stage_->OverlaysData().TalkPanelSprite = nullptr;
    GetGuiServices().textRenderer = nullptr;
    ClearTestClock();
    ResetGuiState();
    StageTest::TearDown();
  }
  // The panel frames drawn, in order, with the y of the first one's centre.
  std::vector<int> PanelFrames(int32_t* centre_y = nullptr) {
    std::vector<int> frames;
    for (const ImageDrawCall& c : calls_) {
      const int f = FrameOfCall(*panel_sprite_, c);
      // A negative frame marks a draw of some other image.
      if (f < 0) continue;
      // A draw's y is its top edge; half the frame height of 100 gives the centre.
      if (frames.empty() && centre_y != nullptr) *centre_y = c.y + 50;
      frames.push_back(f);
    }
    calls_.clear();
    return frames;
  }
  std::set<uint32_t> TextColours() {
    // Text waits in the renderer until flushed; without this the device would have no quads to
    // read.
    renderer_->Flush();
    std::set<uint32_t> out;
    for (const QuadCall& q : text_device_.quads) out.insert(q.colour);
    text_device_.quads.clear();
    return out;
  }
  void AtMonth(int32_t month) {
    LocalTime t;
    t.year = 2026;
    t.month = month;
    SetTestClock(0, t);
  }

  StringTableFixture texts_{{1044053}};
  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  std::vector<ImageDrawCall> calls_;
  std::unique_ptr<jSprite> panel_sprite_;
  TalkPanelPortFake talk_;
  RealmWarPortFake war_;
};

TEST_F(TalkPanelTest, TheSeasonFrameFollowsTheMonthsQuarter) {
  // The seasons start in March, so December, January and February share frame 3 across the turn of
  // the year.
  const struct {
    int32_t month;
    int frame;
  } cases[] = {{1, 3}, {2, 3}, {3, 0}, {5, 0}, {6, 1}, {9, 2}, {11, 2}, {12, 3}};
  for (const auto& c : cases) {
    AtMonth(c.month);
    DrawTalkPanel(*stage_);
    EXPECT_EQ(PanelFrames(), std::vector<int>{c.frame}) << "month " << c.month;
  }
}

TEST_F(TalkPanelTest, ShopModesDrawTheirFramesAndTheFateWarMovesThePanelDown) {
  talk_.view.mode = 2;
  int32_t y = 0;
  DrawTalkPanel(*stage_);
  EXPECT_EQ(PanelFrames(&y), std::vector<int>{4});
  EXPECT_EQ(y, 100);
  talk_.view.mode = 3;
  // State 3 moves the centre from 100 to 150, and state 2 below puts it back. The second frame is
  // 6 at counter 7 and 5 at counter 12.
  war_.fate_state = 3;
  UpdateFrameCounter = 7;
  DrawTalkPanel(*stage_);
  EXPECT_EQ(PanelFrames(&y), (std::vector<int>{4, 6}));
  EXPECT_EQ(y, 150);
  UpdateFrameCounter = 12;
  war_.fate_state = 2;
  DrawTalkPanel(*stage_);
  EXPECT_EQ(PanelFrames(&y), (std::vector<int>{4, 5}));
  EXPECT_EQ(y, 100);
  // The counter is global and would carry into later tests.
  UpdateFrameCounter = 0;
}

TEST_F(TalkPanelTest, NothingIsPaintedWhileClosedOrUnderTheCashShopOrTheFlashFrame) {
  talk_.open = false;
  DrawTalkPanel(*stage_);
  EXPECT_TRUE(PanelFrames().empty());
  talk_.open = true;
  stage_->WindowsData().CashShopOpen = 1;
  DrawTalkPanel(*stage_);
  EXPECT_TRUE(PanelFrames().empty());
  stage_->WindowsData().CashShopOpen = 0;
  stage_->OverlaysData().FlashFrameOn = 1;
  DrawTalkPanel(*stage_);
  EXPECT_TRUE(PanelFrames().empty());
  // The quads were not read in between, so this one check covers all three blocked draws.
  EXPECT_TRUE(TextColours().empty());
  stage_->OverlaysData().FlashFrameOn = 0;
}

TEST_F(TalkPanelTest, TheSpeakersLinesTakeTheColoursOfTheirKind) {
  DrawTalkPanel(*stage_);
  EXPECT_EQ(TextColours(), (std::set<uint32_t>{0xFFFF4632u, 0xFFFFC800u}));
  talk_.view.kind = 1;
  talk_.view.level = -1;  // no level: no name line
  DrawTalkPanel(*stage_);
  // Without the name line only this colour is left, so the 0xFFC5EAB5 that joins it at level 12 is
  // the name's.
  EXPECT_EQ(TextColours(), (std::set<uint32_t>{0xFFC6DBF7u}));
  talk_.view.level = 12;
  DrawTalkPanel(*stage_);
  EXPECT_EQ(TextColours(), (std::set<uint32_t>{0xFFC6DBF7u, 0xFFC5EAB5u}));
}

TEST(TalkItemClassTest, TheKindValueMarksComeBeforeAndAfterTheItemRules) {
  // An item the item data does not know meets none of its rules.
  EXPECT_EQ(TalkItemClassFrame(123, 1), 26);
  EXPECT_EQ(TalkItemClassFrame(123, 2), 29);
  // Kind 0 has no mark of its own, and with no item rule met the result is -1, no frame.
  EXPECT_EQ(TalkItemClassFrame(123, 0), -1);
}

}  // namespace
}  // namespace vaelmoor::test
