// Portal labels, the route guidance arrow and the skill caption over the world.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../resources/recording_sprite_image.h"
#include "area_link_file.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "stage/world_overlays.h"
#include "stage_link_fixture.h"
#include "stage_test_fixture.h"
#include "support/test_text_renderer.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// One axis at or beyond the threshold is enough for the turning arrow, so (200, 0) is far while
// (199, -199) is near. The expected frames change every 5 ticks and wrap after 8: tick 39 gives 7,
// tick 40 gives 0. The near marker uses the next eight frames, so tick 37 gives 8 + 7 = 15.
TEST(RouteArrowPickTest, TheArrowTurnsTowardsAFarPointAndBobsNearOne) {
  struct Case {
    double dx, dy, threshold;
    uint32_t tick;
    RouteArrowPick pick;
  };
  const Case cases[] = {
      {300, 0, 200, 0, {0, -90.0f, true}},     // right: the angle less 90
      {-300, 0, 200, 5, {1, 270.0f, true}},    // left: the angle plus 90
      {0, -300, 200, 39, {7, 0.0f, true}},     // straight up
      {300, 300, 200, 10, {2, -45.0f, true}},  // down to the right
      {200, 0, 200, 0, {0, -90.0f, true}},     // 200 on one axis is still far
      {199, -199, 200, 0, {8, 0.0f, false}},   // nearer on both axes: the marker
      {10, 10, 200, 37, {15, 0.0f, false}},    // the marker's frames follow the tick too
      {120, 0, 100, 40, {0, -90.0f, true}},    // the portal's threshold is 100
  };
  for (const Case& c : cases) {
    const RouteArrowPick p = PickRouteArrow(c.dx, c.dy, c.threshold, c.tick);
    EXPECT_EQ(p.frame, c.pick.frame) << c.dx << "," << c.dy;
    EXPECT_NEAR(p.angle, c.pick.angle, 1e-4) << c.dx << "," << c.dy;
    EXPECT_EQ(p.rotated, c.pick.rotated) << c.dx << "," << c.dy;
  }
}

// The alpha moves by 10 a frame and is clamped at both ends. Upwards, 25 steps reach 250 and the
// 26th stops at 255; downwards, 25 steps reach 5 and the 26th stops at 0. Unclamped, a uint8_t
// would wrap round instead.
TEST(PortalLabelTest, ALabelFadesInOverTwentySixFramesAndOutTheSameWay) {
  uint8_t alpha = 0;
  int frames = 0;
  while (alpha < 255) {
    alpha = StepPortalLabelAlpha(alpha, true);
    ++frames;
  }
  EXPECT_EQ(frames, 26);
  EXPECT_EQ(StepPortalLabelAlpha(255, true), 255);
  frames = 0;
  while (alpha > 0) {
    alpha = StepPortalLabelAlpha(alpha, false);
    ++frames;
  }
  EXPECT_EQ(frames, 26);
  EXPECT_EQ(StepPortalLabelAlpha(0, false), 0);
}

// Both limits are inclusive: x may run from 100 to 200 around the centre, and y from 100, the
// bottom less 200, to 300. Each failing point misses one limit by a single pixel.
TEST(PortalLabelTest, NearMeansWithinFiftyAcrossAndTwoHundredAboveTheBottom) {
  WarpRecord portal;
  portal.area = Rect{100, 100, 200, 300};  // centre x 150, bottom 300
  EXPECT_TRUE(PortalIsNear(150, 300, portal));
  EXPECT_TRUE(PortalIsNear(200, 100, portal));
  EXPECT_FALSE(PortalIsNear(201, 200, portal));
  EXPECT_FALSE(PortalIsNear(99, 200, portal));
  EXPECT_FALSE(PortalIsNear(150, 301, portal));
  EXPECT_FALSE(PortalIsNear(150, 99, portal));
}

// A sprite of `count` recording frames; the frame drawn is found by its image.
struct RecordedSprite {
  // `owned` is declared before `sprite`, so the reference binds to a sprite that already exists.
  // It stays valid after `owned` is moved into the stage, for as long as the stage keeps the
  // sprite.
  explicit RecordedSprite(int count) : owned(std::make_unique<jSprite>()), sprite(*owned) {
    sprite.frameCount = count;
    sprite.frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(count));
    for (int f = 0; f < count; ++f) {
      auto image = std::make_unique<RecordingSpriteImage>(&calls, &releases);
      image->width = image->displayWidth = 20;
      image->height = image->displayHeight = 10;
      images.push_back(image.get());
      sprite.frames[f].image = std::move(image);
    }
    sprite.imagesLoaded = 1;
  }
  // Compares addresses without following them. An image that is not from this sprite gives the
  // frame count, one past the last valid frame.
  int FrameOf(const ImageDrawCall& call) const {
    return static_cast<int>(std::find(images.begin(), images.end(), call.image) - images.begin());
  }
  // The calls outlive the sprite, which a stage may take over.
  std::vector<ImageDrawCall> calls;
  int releases = 0;
  std::unique_ptr<jSprite> owned;
  jSprite& sprite;
  std::vector<const SpriteImage*> images;
};

// Puts the player at (400, 400) on map 1-1; the distances in the tests are measured from there.
// Portals live in the global project, so TearDown has to empty the list again.
class WorldOverlayTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadMap(1, 1);
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
    player_.SetPos(400, 400);
    stage_->LocalPlayer = &player_;
  }
  void TearDown() override {
    // The arrow sprite is a local of the test body and is already gone here, so the stage must
    // drop its pointer before the base class tears down.
    stage_->RoutesData().RouteArrowSprite = nullptr;
    stage_->LocalPlayer = nullptr;
    g_pProject->warps.clear();
    g_pProject->warpCount = 0;
    StageTest::TearDown();
  }
  static void Portals(std::initializer_list<WarpRecord> portals) {
    g_pProject->warps = portals;
    g_pProject->warpCount = static_cast<int32_t>(portals.size());
  }
  static WarpRecord Portal(Rect area, int32_t theme, int32_t stage) {
    WarpRecord w;
    w.area = area;
    w.targetTheme = theme;
    w.targetStage = stage;
    return w;
  }
  RecordedSprite labels_{6};
  jObject_MyPlayer player_;
};

// One near portal takes three draws, frames 0, 4 and 5, with the background first. The background
// follows the label's alpha up to 180: index 17 is the 18th step, 18 * 10 = 180, and it stays
// there while the label goes on to 255. The far portal has a list entry too but adds no draw.
TEST_F(WorldOverlayTest, TheLabelBackgroundStopsAt180WhileItsAlphaRisesTo255) {
  RecordedSprite& rec = labels_;
  stage_->WorldMap().WorldMapEtcSprite = std::move(rec.owned);
  // The player's label point is (450, 400): near the first portal, far from the second.
  Portals({Portal(Rect{420, 380, 480, 420}, 2, 1), Portal(Rect{900, 380, 960, 420}, 3, 1)});
  std::vector<uint32_t> alphas;
  for (int frame = 0; frame < 26; ++frame) {
    rec.calls.clear();
    DrawPortalLabels(*stage_);
    ASSERT_EQ(rec.calls.size(), 3u) << frame;
    std::vector<int> drawn;
    for (const ImageDrawCall& c : rec.calls) drawn.push_back(rec.FrameOf(c));
    EXPECT_EQ(drawn, (std::vector<int>{0, 4, 5}));
    alphas.push_back(rec.calls[0].colour >> 24);
  }
  EXPECT_EQ(alphas[0], 10u);
  EXPECT_EQ(alphas[17], 180u);
  EXPECT_EQ(alphas[25], 180u);
  ASSERT_EQ(stage_->RoutesData().PortalLabels.size(), 2u);
  EXPECT_EQ(stage_->RoutesData().PortalLabels[0].alpha, 255);
  EXPECT_EQ(stage_->RoutesData().PortalLabels[0].nearBy, 1);
  EXPECT_EQ(stage_->RoutesData().PortalLabels[1].alpha, 0);
  // Walking away fades it out again; at 0 it is no longer drawn.
  player_.SetPos(100, 400);
  // The label point is now 300 pixels from the portal's centre. The 25th step down from 255 leaves
  // 5, which is still drawn, and the 26th leaves 0, so 25 of the 30 frames draw.
  int drawnFrames = 0;
  for (int frame = 0; frame < 30; ++frame) {
    rec.calls.clear();
    DrawPortalLabels(*stage_);
    if (!rec.calls.empty()) ++drawnFrames;
  }
  EXPECT_EQ(drawnFrames, 25);
  EXPECT_EQ(stage_->RoutesData().PortalLabels[0].alpha, 0);
}

// Without a player no label entries are made at all. On the event map the entry is made but its
// alpha stays at 0; once the flag is cleared the next step brings it to 10, with the theme
// unchanged.
TEST_F(WorldOverlayTest, LabelsWaitForAPlayerAndTheEventMapHidesThem) {
  Portals({Portal(Rect{420, 380, 480, 420}, 2, 1)});
  stage_->LocalPlayer = nullptr;
  DrawPortalLabels(*stage_);
  EXPECT_TRUE(stage_->RoutesData().PortalLabels.empty());
  stage_->LocalPlayer = &player_;
  GetStageState().CurrentTheme = 1961;
  stage_->Map().SpecialMapFlag = 1;
  DrawPortalLabels(*stage_);
  ASSERT_EQ(stage_->RoutesData().PortalLabels.size(), 1u);
  EXPECT_EQ(stage_->RoutesData().PortalLabels[0].alpha, 0);
  stage_->Map().SpecialMapFlag = 0;
  DrawPortalLabels(*stage_);  // no label sprite: the fade still runs
  EXPECT_EQ(stage_->RoutesData().PortalLabels[0].alpha, 10);
}

// The player is on 1-1 and the target is 5-5, so the arrow has to lead to the portal for the next
// hop, 2-1, and pass over the one to 3-1 that comes first in the list.
TEST_F(WorldOverlayTest, OnTheWayTheArrowPointsAtThePortalToTheNextHop) {
  RecordedSprite arrow(16);
  stage_->RoutesData().RouteArrowSprite = &arrow.sprite;
  std::vector<AreaLinkNode> nodes;
  ASSERT_TRUE(BuildAreaLinks(AreaLinkText({{1, 1, {{2, 1}}}, {2, 1, {}}}), nodes));
  stage_->RoutesData().AreaLinks = std::move(nodes);
  stage_->RoutesData().NpcTargetActive = 1;
  stage_->RoutesData().NpcTargetTheme = 5;
  stage_->RoutesData().NpcTargetStage = 5;
  // Points into the stage's own vector, so it is taken after the move; replacing AreaLinks later
  // would leave it dangling. Index 1 is the node for 2-1, the second in the link text.
  stage_->RoutesData().RouteNextHop = &stage_->RoutesData().AreaLinks[1];
  // A portal elsewhere first; the one to 2-1 is 300 to the left of the player.
  Portals({Portal(Rect{800, 380, 820, 420}, 3, 1), Portal(Rect{80, 380, 120, 420}, 2, 1)});
  DrawRouteArrow(*stage_);
  ASSERT_EQ(arrow.calls.size(), 1u);
  // No tick is passed in here, so the test checks just the group of the frame: 0 to 7 for the
  // arrow, 8 to 15 for the marker.
  EXPECT_LT(arrow.FrameOf(arrow.calls[0]), 8);
  EXPECT_NEAR(arrow.calls[0].angle, 270.0f, 1e-3);
  // Within 100 pixels the marker bobs over the player.
  player_.SetPos(150, 400);
  arrow.calls.clear();
  DrawRouteArrow(*stage_);
  ASSERT_EQ(arrow.calls.size(), 1u);
  EXPECT_GE(arrow.FrameOf(arrow.calls[0]), 8);
  EXPECT_EQ(arrow.calls[0].angle, 0.0f);
  // No portal to the hop, or no pending target: no arrow.
  arrow.calls.clear();
  g_pProject->warps.pop_back();
  g_pProject->warpCount = 1;
  DrawRouteArrow(*stage_);
  // The right portal returns in the next line, so the cleared flag alone has to stop the arrow.
  // The calls are not cleared in between, and the final check covers both draws.
  stage_->RoutesData().NpcTargetActive = 0;
  Portals({Portal(Rect{80, 380, 120, 420}, 2, 1)});
  DrawRouteArrow(*stage_);
  EXPECT_TRUE(arrow.calls.empty());
}

// The target map is the current one, so the goal is the NPC whose display name equals the target
// name. Sol stands 300 pixels away, far enough for an arrow, and must not get one.
TEST_F(WorldOverlayTest, OnTheTargetMapTheArrowLooksForTheNamedNpc) {
  RecordedSprite arrow(16);
  stage_->RoutesData().RouteArrowSprite = &arrow.sprite;
  stage_->RoutesData().NpcTargetActive = 1;
  stage_->RoutesData().NpcTargetTheme = 1;
  stage_->RoutesData().NpcTargetStage = 1;
  stage_->RoutesData().NpcTargetName = u"Mira";
  jObject_NPC* other = g_pProject->GetFreeNPC();
  ASSERT_NE(other, nullptr);
  other->inUse = 1;
  other->displayName.Assign(u"Sol");
  other->SetPos(400, 100);
  DrawRouteArrow(*stage_);
  EXPECT_TRUE(arrow.calls.empty());
  jObject_NPC* mira = g_pProject->GetFreeNPC();
  ASSERT_NE(mira, nullptr);
  mira->inUse = 1;
  mira->displayName.Assign(u"Mira");
  mira->SetPos(700, 400);
  DrawRouteArrow(*stage_);
  ASSERT_EQ(arrow.calls.size(), 1u);
  EXPECT_NEAR(arrow.calls[0].angle, -90.0f, 1e-3);
  // The bobbing marker from under 200 pixels on both axes.
  mira->SetPos(599, 400);
  arrow.calls.clear();
  DrawRouteArrow(*stage_);
  ASSERT_EQ(arrow.calls.size(), 1u);
  EXPECT_GE(arrow.FrameOf(arrow.calls[0]), 8);
  // Without a name only the map was the target: nothing to point at.
  stage_->RoutesData().NpcTargetName.clear();
  arrow.calls.clear();
  DrawRouteArrow(*stage_);
  EXPECT_TRUE(arrow.calls.empty());
  other->inUse = mira->inUse = 0;
}

// The first row meets every condition and the timer drops from 5 to 4. Each other row breaks a
// single condition, and the timer has to stay at 5.
TEST_F(WorldOverlayTest, TheCaptionTimerCountsDownOnlyWhileACaptionMayShow) {
  struct Case {
    const char* what;
    int32_t flag, theme, tab, index;
    uint8_t namesHidden;
    int32_t timerAfter;
  };
  const Case cases[] = {
      {"shown", 1, 1, 0, 2, 0, 4},     {"flag 0", 0, 1, 0, 2, 0, 5},
      {"no theme", 1, 0, 0, 2, 0, 5},  {"tab 6", 1, 1, 6, 2, 0, 5},
      {"no skill", 1, 1, 0, -1, 0, 5}, {"names hidden", 1, 1, 0, 2, 1, 5},
  };
  for (const Case& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    stage_->WorldData().SkillCaptionTab = c.tab;
    stage_->WorldData().SkillCaptionIndex = c.index;
    stage_->WorldData().NamesHidden = c.namesHidden;
    stage_->WorldData().SkillCaptionShown = 1;
    stage_->WorldData().SkillCaptionTimer = 5;
    DrawSkillCaption(*stage_, c.flag);
    EXPECT_EQ(stage_->WorldData().SkillCaptionTimer, c.timerAfter) << c.what;
  }
  stage_->WorldData().SkillCaptionTab = 0;
  stage_->WorldData().SkillCaptionIndex = 0;
  stage_->WorldData().NamesHidden = 0;
  GetStageState().CurrentTheme = 1;
  // The first draw takes the timer from 1 to 0 and the second leaves it there, so it does not run
  // below zero.
  stage_->WorldData().SkillCaptionTimer = 1;
  DrawSkillCaption(*stage_, 1);
  DrawSkillCaption(*stage_, 1);
  EXPECT_EQ(stage_->WorldData().SkillCaptionTimer, 0);
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// The caption of the skill just used, over an own character with the skills of a loaded table.
class SkillCaptionTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    renderer_ = UseTestTextRenderer(device_);
    ASSERT_NE(renderer_, nullptr);
    LoadSkills({{31102, 1}});
    info_->Skills().skillTab0[2].id = 31102;
    stage_->WorldData().SkillCaptionTab = 0;
    stage_->WorldData().SkillCaptionIndex = 2;
  }
  void TearDown() override {
    // The global services must let go of the renderer before the fixture destroys it.
    GetGuiServices().textRenderer = nullptr;
    StageLinkTest::TearDown();
  }
  // The top of the caption's glyphs drawn by one frame; none: 0.
  float CaptionTop() {
    device_.quads.clear();
    stage_->WorldData().SkillCaptionShown = 1;
    // Armed again on each call, because drawing a caption uses up one count.
    stage_->WorldData().SkillCaptionTimer = 5;
    DrawSkillCaption(*stage_, 1);
    renderer_->Flush();  // the stage flushes its texts after the world's overlays
    float top = 0.0f;
    bool any = false;
    for (const QuadCall& q : device_.quads) {
      // The caption is told apart by its text colour. Of its quads the smallest y is the top,
      // since y grows downwards.
      if (q.colour != 0xFFFFC800u) continue;
      top = any ? std::min(top, q.v[0].y) : q.v[0].y;
      any = true;
    }
    return top;
  }
  RecordingTextDevice device_;
  // Declared after the device it draws to, so it is destroyed first.
  std::unique_ptr<CTextRenderer> renderer_;
};

// Class 0 gives the base height. Classes 1 and 2 lift the caption by 18 and 34 pixels, while -1
// and 3 leave it at the base height.
TEST_F(SkillCaptionTest, TheCaptionRisesWithTheTextBoardsSizeClass) {
  player_.m_marks.textBoardClass = 0;
  const float smallBoard = CaptionTop();
  ASSERT_NE(smallBoard, 0.0f) << "the caption is drawn";
  struct Case {
    int8_t boardClass;
    float higher;
  };
  const Case cases[] = {{1, 18.0f}, {2, 34.0f}, {-1, 0.0f}, {3, 0.0f}};
  for (const Case& c : cases) {
    player_.m_marks.textBoardClass = c.boardClass;
    EXPECT_EQ(smallBoard - CaptionTop(), c.higher) << int{c.boardClass};
  }
}

}  // namespace
}  // namespace vaelmoor::test
