// The static control's frame: cases by id, the default drawing, the ids that draw nothing, the
// one flush at the end, and one case per id across the installed cases.
#include "ui/static/static_content_adapter.h"

#include "state/own_character.h"
#include "static_test_fixture.h"
#include "ui/dialogs/hud_dialogs.h"

namespace vaelmoor::test {
namespace {

using StaticFrameTest = StaticTest;

TEST_F(StaticFrameTest, AnIdWithoutACaseDrawsItsFrameAtPAndNothingOutsideItsFrames) {
  jSprite sprite;
  MakeSprite(sprite, {{8, 8}, {8, 8}, {8, 8}}, &calls_, &releases_);
  CGUIDialog& d = Dialog(5000, 100, 200, 300, 300);
  CGUIStatic& s = Static(d, 5001, 7, 9, &sprite, 2);
  s.Render();
  auto drawn = DrawsOf(sprite);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 2);
  EXPECT_EQ(drawn[0].second.x, 107);
  EXPECT_EQ(drawn[0].second.y, 209);
  for (uint32_t frame : {static_cast<uint32_t>(-1), 3u}) {
    calls_.clear();
    s.frameIndex = frame;
    s.Render();
    EXPECT_TRUE(DrawsOf(sprite).empty()) << static_cast<int32_t>(frame);
  }
  calls_.clear();
  CGUIStatic& bare = Static(d, 5002, 0, 0, nullptr);
  bare.Render();
  EXPECT_TRUE(calls_.empty());
}

TEST_F(StaticFrameTest, TheTenEmptyIdsDrawNothingEvenWithASprite) {
  jSprite sprite;
  MakeSprite(sprite, {{8, 8}}, &calls_, &releases_);
  CGUIDialog& d = Dialog(5000, 0, 0, 300, 300);
  for (uint32_t id :
       {10046u, 11072u, 12119u, 14455u, 18650u, 36058u, 70033u, 70034u, 70411u, 70914u}) {
    Static(d, id, 0, 0, &sprite).Render();
    EXPECT_TRUE(calls_.empty()) << id;
  }
}

TEST_F(StaticFrameTest, EachRenderFlushesTheTextItsCaseQueued) {
  CGUIDialog& d = Dialog(kCharacterInfoDialogId, 0, 0, 300, 60);
  CGUIStatic& level = Static(d, kCharacterInfoLevel, 62, 25, nullptr);
  Own().Character().level = 42;
  ASSERT_TRUE(Draw(level));
  EXPECT_GT(renderer_->QueueCount(), 0);
  renderer_->Flush();
  textDevice_.quads.clear();
  level.Render();
  EXPECT_EQ(renderer_->QueueCount(), 0) << "the common end flushed";
  EXPECT_FALSE(textDevice_.quads.empty()) << "and the text was drawn";
}

TEST_F(StaticFrameTest, NoIdHasTwoCasesAcrossTheInstalledFiles) {
  InstallUi();  // a second run changes nothing
  StaticCaseTable& table = GetStaticCaseTable();
  EXPECT_FALSE(table.HasRefusals());
  EXPECT_TRUE(table.draws.Refused().empty());
  // A second case for an id already drawn is refused and remembered.
  class Other final : public StaticDrawCase {
   public:
    void Draw(CGUIStatic&) override {}
  } other;
  EXPECT_FALSE(table.draws.Register(kCharacterInfoHpGauge, other));
  EXPECT_TRUE(table.HasRefusals());
  EXPECT_EQ(table.draws.Refused(), (std::vector<uint32_t>{kCharacterInfoHpGauge}));
}

}  // namespace
}  // namespace vaelmoor::test
