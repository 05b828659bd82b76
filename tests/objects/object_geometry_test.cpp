#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include <cstring>

#include "device/jdib16.h"
#include "objects/game_object.h"
#include "objects/object_fixtures.h"
#include "support/minimap_scene_port_fake.h"

namespace vaelmoor {
namespace {

using test::DrawCall;
using test::Frame;

// One object on a one-frame motion whose layer 0 entry has offset (10, -20), drawn from a
// 40 x 30 image; layer 1 uses the same image and offset.
class ObjectGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MotionFrame f = Frame(1, 0, 10, -20);
    f.frame1 = 0;
    f.x1 = 10;
    f.y1 = -20;
    set = test::MakeMotionSet({{u"a", {f}}});
    sprite = test::MakeSprite({{40, 30}}, &calls);
    o.motionSet = set.get();
    o.sprite = sprite.get();
    o.SetPos(300.0, 200.0);
  }

  const Rect view{100, 50, 1124, 818};
  std::vector<DrawCall> calls;
  std::unique_ptr<jMotionSet> set;
  std::unique_ptr<jSprite> sprite;
  jObject o;
};

TEST_F(ObjectGeometryTest, WorldModeSubtractsTheViewOrigin) {
  int32_t a = 0, b = 0;
  ASSERT_TRUE(o.GetDrawPos(view, &a, &b));
  EXPECT_EQ(a, 210);
  EXPECT_EQ(b, 130);
  ASSERT_TRUE(o.GetScreenPos(view, &a, &b));
  EXPECT_EQ(a, 200);
  EXPECT_EQ(b, 150);
  ASSERT_TRUE(o.GetAnchorWorldPos(view, &a, &b));
  EXPECT_EQ(a, 310);
  EXPECT_EQ(b, 180);
  Rect box;
  ASSERT_TRUE(o.GetDrawBox(view, &box));
  EXPECT_EQ(box, (Rect{190, 115, 230, 145}));  // centred on the anchor point (210, 130)
}

TEST_F(ObjectGeometryTest, ScreenModeIgnoresTheViewOriginExceptForTheWorldAnchor) {
  o.drawMode = kDrawModeScreen;
  int32_t a = 0, b = 0;
  ASSERT_TRUE(o.GetDrawPos(view, &a, &b));
  EXPECT_EQ(a, 310);
  EXPECT_EQ(b, 180);
  ASSERT_TRUE(o.GetScreenPos(view, &a, &b));
  EXPECT_EQ(a, 300);
  EXPECT_EQ(b, 200);
  ASSERT_TRUE(o.GetAnchorWorldPos(view, &a, &b));
  EXPECT_EQ(a, 410);
  EXPECT_EQ(b, 230);
  Rect box;
  ASSERT_TRUE(o.GetDrawBox(view, &box));
  EXPECT_EQ(box, (Rect{290, 165, 330, 195}));
}

TEST_F(ObjectGeometryTest, FacingLeftMirrorsTheOffsetButKeepsTheBoxWidth) {
  o.SetDirection(-1);
  Rect box;
  ASSERT_TRUE(o.GetDrawBox(view, &box));
  EXPECT_EQ(box, (Rect{170, 115, 210, 145}));
  o.SetScale(2.0f);
  int32_t ox = 0, oy = 0;
  ASSERT_TRUE(o.GetFramePointOffset(&ox, &oy));
  EXPECT_EQ(ox, -20);
  EXPECT_EQ(oy, -40);
}

// Each step of the box truncates on its own: the scaled size, the integer half, the corner and
// the sum with the scaled offset (toward zero, also left of the view).
TEST_F(ObjectGeometryTest, ScaledAndMirroredBoxesTruncateStepByStep) {
  struct Case {
    float scale;
    int8_t facing;
    double x;
    Rect box;
  };
  for (const Case& c : std::vector<Case>{{1.5f, 1, 300.0, {185, 98, 245, 143}},
                                         {1.5f, -1, 300.0, {155, 98, 215, 143}},
                                         {0.55f, -1, 300.0, {183, 130, 205, 146}},
                                         {1.0f, 1, 50.5, {-59, 115, -19, 145}}}) {
    o.SetScale(c.scale);
    o.SetDirection(c.facing);
    o.x = c.x;
    Rect box;
    ASSERT_TRUE(o.GetDrawBox(view, &box));
    EXPECT_EQ(box, c.box) << c.scale << " facing " << int{c.facing} << " x " << c.x;
  }
}

// The box takes the image and the offset of the layer the object shows; a layer without an image
// has no box.
TEST_F(ObjectGeometryTest, TheBoxFollowsTheLayerShown) {
  MotionFrame f = Frame(0, 0, 10, -20);
  f.frame1 = 1;
  f.x1 = -6;
  f.y1 = 4;
  f.frame2 = -1;
  set = test::MakeMotionSet({{u"a", {f}}});
  sprite = test::MakeSprite({{40, 30}, {20, 50}}, &calls);
  o.motionSet = set.get();
  o.sprite = sprite.get();
  o.SetScale(2.0f);
  o.SetDirection(-1);
  const struct {
    int32_t layer;
    bool has_box;
    Rect box;
  } cases[] = {
      {0, true, {140, 80, 220, 140}},   // 80 x 60 round (160, 120), offset (-20, -40)
      {1, true, {192, 108, 232, 208}},  // 40 x 100 round (180, 100), offset (12, 8)
      {2, false, {}},
  };
  for (const auto& c : cases) {
    o.frameLayer = c.layer;
    Rect box;
    ASSERT_EQ(o.GetDrawBox(view, &box), c.has_box) << c.layer;
    if (c.has_box) {
      EXPECT_EQ(box, c.box) << c.layer;
    }
  }
}

// The position and the offset asked together are those asked one by one, in either mode, scaled
// and mirrored, and fail alike without a frame record.
TEST_F(ObjectGeometryTest, PositionAndOffsetTogetherMatchTheirSeparateAnswers) {
  const struct {
    uint8_t mode;
    float scale;
    int8_t facing;
    bool record;
  } cases[] = {
      {0, 1.0f, 1, true},
      {0, 1.5f, -1, true},
      {kDrawModeScreen, 0.55f, -1, true},
      {kDrawModeScreen, 2.0f, 1, true},
      {0, 1.0f, 1, false},
  };
  for (const auto& c : cases) {
    o.drawMode = c.mode;
    o.SetScale(c.scale);
    o.SetDirection(c.facing);
    o.motionSet = c.record ? set.get() : nullptr;
    int32_t sx = 7, sy = 7, ox = 7, oy = 7;
    const bool both = o.GetDrawPosAndOffset(view, &sx, &sy, &ox, &oy);
    int32_t sx1 = 7, sy1 = 7, ox1 = 7, oy1 = 7;
    const bool pos = o.GetDrawPos(view, &sx1, &sy1);
    const bool off = o.GetFramePointOffset(&ox1, &oy1);
    EXPECT_EQ(both, c.record) << c.scale;
    EXPECT_EQ(pos, c.record) << c.scale;
    EXPECT_EQ(off, c.record) << c.scale;
    EXPECT_EQ((std::array<int32_t, 4>{sx, sy, ox, oy}),
              (std::array<int32_t, 4>{sx1, sy1, ox1, oy1}))
        << c.scale << " facing " << int{c.facing};
  }
}

// A frame looked up once gives the box, the view test, the points and the draw that the forms
// looking it up themselves give, on every layer entry, mode, scale and facing, and off the view.
TEST_F(ObjectGeometryTest, ALookedUpFrameAnswersAsTheFormsThatLookItUp) {
  MotionFrame f = Frame(0, 0, 10, -20);
  f.frame1 = 1;
  f.x1 = -6;
  f.y1 = 4;
  f.frame2 = 5;  // past the sprite's frames: a record without a sprite frame
  set = test::MakeMotionSet({{u"a", {f}}});
  sprite = test::MakeSprite({{40, 30}, {20, 50}}, &calls);
  o.motionSet = set.get();
  o.sprite = sprite.get();
  const struct {
    int32_t layer;
    int32_t mode;
    float scale;
    int8_t facing;
    double x;
    bool record;
  } cases[] = {
      {0, kDrawModeWorld, 1.0f, 1, 300.0, true},   {1, kDrawModeWorld, 2.0f, -1, 300.0, true},
      {2, kDrawModeWorld, 1.0f, 1, 300.0, true},   {0, kDrawModeScreen, 0.55f, -1, 40.0, true},
      {1, kDrawModeScreen, 1.5f, 1, 1130.0, true}, {0, kDrawModeWorld, 1.0f, 1, -5000.0, true},
      {0, kDrawModeWorld, 1.0f, 1, 300.0, false},  {0, kDrawModeWorld, 1.0f, 1, 3e9, true},
      {1, kDrawModeScreen, 3e4f, -1, -3e9, true},
  };
  size_t drawn_total = 0;
  for (const auto& c : cases) {
    o.frameLayer = c.layer;
    o.drawMode = c.mode;
    o.SetScale(c.scale);
    o.SetDirection(c.facing);
    o.SetPos(c.x, 200.0);
    o.motionSet = c.record ? set.get() : nullptr;
    const jObject::CurrentFrame current = o.LookUpCurrentFrame();
    EXPECT_EQ(current.rec, o.GetCurrentFrameRec()) << c.layer;
    EXPECT_EQ(current.spriteFrame, o.GetCurrentSpriteFrame()) << c.layer;
    Rect box{7, 7, 7, 7}, looked_up_box{7, 7, 7, 7};
    EXPECT_EQ(o.GetDrawBox(view, current, &looked_up_box), o.GetDrawBox(view, &box)) << c.layer;
    EXPECT_EQ(looked_up_box, box) << c.layer << " x " << c.x;
    EXPECT_EQ(o.IsInView(view, current), o.IsInView(view)) << c.layer << " x " << c.x;
    // The forms given the facing and scale, or the offset worked out once, answer the same.
    EXPECT_EQ(o.IsInView(view, current, c.facing, c.scale), o.IsInView(view)) << c.layer;
    if (current.rec != nullptr) {
      const jObject::FrameOffset off = o.ScaledOffsetOf(current.rec, c.facing, c.scale);
      Rect given_box{7, 7, 7, 7};
      EXPECT_EQ(o.GetDrawBox(view, current, c.scale, off, &given_box), o.GetDrawBox(view, &box));
      EXPECT_EQ(given_box, box) << c.layer << " x " << c.x;
      EXPECT_EQ(o.IsInView(view, current, c.scale, off), o.IsInView(view)) << c.layer;
      std::array<int32_t, 4> g{7, 7, 7, 7}, h{7, 7, 7, 7};
      o.GetDrawPosAndOffset(view, off, &g[0], &g[1], &g[2], &g[3]);
      EXPECT_TRUE(o.GetDrawPosAndOffset(view, &h[0], &h[1], &h[2], &h[3]));
      EXPECT_EQ(g, h) << c.layer << " x " << c.x;
    }
    std::array<int32_t, 4> p{7, 7, 7, 7}, q{7, 7, 7, 7};
    EXPECT_EQ(o.GetScreenPos(view, current, &p[0], &p[1]), o.GetScreenPos(view, &q[0], &q[1]));
    EXPECT_EQ(o.GetDrawPosAndOffset(view, current.rec, &p[0], &p[1], &p[2], &p[3]),
              o.GetDrawPosAndOffset(view, &q[0], &q[1], &q[2], &q[3]));
    EXPECT_EQ(p, q) << c.layer << " x " << c.x;
    std::vector<DrawCall> drawn;
    o.Draw(view, -1);
    drawn.swap(calls);
    o.frameLayer = c.layer;
    o.DrawCurrentFrame(view, current);
    ASSERT_EQ(calls.size(), drawn.size()) << c.layer << " x " << c.x;
    for (size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].x, drawn[i].x);
      EXPECT_EQ(calls[i].y, drawn[i].y);
      EXPECT_EQ(calls[i].mirror, drawn[i].mirror);
      EXPECT_FLOAT_EQ(calls[i].pivotX, drawn[i].pivotX);
      EXPECT_FLOAT_EQ(calls[i].pivotY, drawn[i].pivotY);
    }
    drawn_total += calls.size();
    calls.clear();
  }
  EXPECT_EQ(drawn_total, 3u);  // layers 0 and 1 at x 300, and the screen-mode anchor at x 40
}

// The lookup of a given motion and frame finds what the object finds standing on them, on
// every layer entry, and reads the motion and frame it is given rather than the object's own.
TEST_F(ObjectGeometryTest, AGivenMotionAndFrameLookUpAsTheObjectStandingOnThem) {
  MotionFrame first = Frame(1, 0);
  first.frame1 = 2;
  MotionFrame second = Frame(1, 1);
  second.frame1 = -1;  // layer 1 names no sprite frame
  second.frame2 = 9;   // past the sprite's frames
  set = test::MakeMotionSet({{u"a", {first, second}}, {u"b", {second, first}}});
  sprite = test::MakeSprite({{40, 30}, {20, 50}, {8, 8}}, &calls);
  o.motionSet = set.get();
  o.sprite = sprite.get();
  const struct {
    int32_t motion, frame, layer;
  } cases[] = {
      {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1},  {0, 0, 1}, {0, 1, 1},
      {0, 1, 2}, {1, 0, 2}, {2, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {1, -1, 1},
  };
  for (const auto& c : cases) {
    o.frameLayer = c.layer;
    o.motion = c.motion;
    o.frame = c.frame;
    const jObject::CurrentFrame standing = o.LookUpCurrentFrame();
    EXPECT_EQ(standing.rec != nullptr, c.motion >= 0 && c.motion < 2 && c.frame >= 0 && c.frame < 2)
        << c.motion << " " << c.frame;
    // Standing elsewhere: the answer must come from the motion and frame given.
    o.motion = c.motion == 1 ? 0 : 1;
    o.frame = c.frame == 1 ? 0 : 1;
    const jObject::CurrentFrame given = o.LookUpFrameOf(c.motion, c.frame);
    EXPECT_EQ(given.rec, standing.rec) << c.motion << " " << c.frame << " " << c.layer;
    EXPECT_EQ(given.spriteFrame, standing.spriteFrame)
        << c.motion << " " << c.frame << " " << c.layer;
  }
  EXPECT_NE(o.LookUpFrameOf(0, 1).rec, o.LookUpFrameOf(1, 1).rec);
}

TEST_F(ObjectGeometryTest, OperationsWithoutAFrameRecordFail) {
  o.motionSet = nullptr;
  int32_t a = 7, b = 7;
  Rect box;
  EXPECT_FALSE(o.GetDrawPos(view, &a, &b));
  EXPECT_FALSE(o.GetScreenPos(view, &a, &b));
  EXPECT_FALSE(o.GetFramePointOffset(&a, &b));
  EXPECT_FALSE(o.GetAnchorWorldPos(view, &a, &b));
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 7);
  EXPECT_FALSE(o.GetDrawBox(view, &box));
  EXPECT_EQ(o.GetFramePointScreenX(view), -1);
  EXPECT_EQ(o.GetFramePointScreenY(view), -1);
  EXPECT_EQ(o.GetAnchorWorldX(view), -1);
  EXPECT_EQ(o.GetAnchorWorldY(view), -1);
  EXPECT_FALSE(o.HitTest(view, 210, 130));
}

TEST_F(ObjectGeometryTest, HitTestIsStrictlyInsideTheBox) {
  struct Case {
    int32_t px, py;
    bool hit;
  };
  for (const Case& c : std::vector<Case>{{190, 130, false},
                                         {191, 130, true},
                                         {229, 144, true},
                                         {230, 130, false},
                                         {200, 115, false},
                                         {200, 145, false}}) {
    EXPECT_EQ(o.HitTest(view, c.px, c.py), c.hit) << c.px << "," << c.py;
  }
}

TEST_F(ObjectGeometryTest, RectangleFormsForwardToTheViewForms) {
  const int32_t l = view.left, t = view.top, r = view.right, b = view.bottom;
  Rect box1, box2;
  ASSERT_TRUE(o.GetDrawBox(view, &box1));
  ASSERT_TRUE(o.GetDrawBoxRect(l, t, r, b, &box2));
  EXPECT_EQ(box1, box2);
  ASSERT_TRUE(o.GetDrawBoxInRect(l, t, r, b, &box2));
  EXPECT_EQ(box1, box2);
  EXPECT_TRUE(o.HitTestRect(l, t, r, b, 200, 130));
  EXPECT_TRUE(o.IsInViewRect(l, t, r, b));
  EXPECT_EQ(o.GetFramePointScreenXRect(l, t, r, b), 210);
  EXPECT_EQ(o.GetFramePointScreenYRect(l, t, r, b), 130);
  int32_t a = 0, c = 0;
  ASSERT_TRUE(o.GetDrawPosRect(l, t, r, b, &a, &c));
  EXPECT_EQ(a, 210);
  ASSERT_TRUE(o.GetAnchorWorldPosRect(l, t, r, b, &a, &c));
  EXPECT_EQ(a, 310);
  EXPECT_EQ(o.GetAnchorWorldXRect(l, t, r, b), 310);
  EXPECT_EQ(o.GetAnchorWorldYRect(l, t, r, b), 180);
}

TEST(ObjectInViewTest, WithoutAFrameATenPixelBoxAroundThePositionIsUsed) {
  const Rect view{100, 100, 1124, 868};
  struct Case {
    double x, y;
    bool inView;
  };
  for (const Case& c : std::vector<Case>{{95.0, 95.0, true},
                                         {94.9, 95.0, true},
                                         {94.0, 95.0, false},
                                         {95.0, 94.0, false},
                                         {1129.0, 500.0, true},
                                         {1130.0, 500.0, false},
                                         {500.0, 873.0, true},
                                         {500.0, 874.0, false}}) {
    jObject o;
    o.x = c.x;
    o.y = c.y;
    EXPECT_EQ(o.IsInView(view), c.inView) << c.x << "," << c.y;
  }
}

// Positions from messages can be anything: far ones are simply out of view and not drawn.
TEST_F(ObjectGeometryTest, FarPositionsAreOutOfViewAndNotDrawn) {
  for (double far : {1e12, -1e12}) {
    o.x = far;
    EXPECT_FALSE(o.IsInView(view)) << far;
    o.Draw(view, -1);
    EXPECT_TRUE(calls.empty()) << far;
    o.DrawToMinimap(0, 0);  // the minimap has no clip of its own: saturated, but drawn
    calls.clear();
    jObject bare;
    bare.x = far;
    EXPECT_FALSE(bare.IsInView(view)) << far;
  }
}

TEST_F(ObjectGeometryTest, IsInViewUsesTheDrawBox) {
  // The box reaches 20 pixels left of the anchor: in view until its right edge passes 0.
  o.SetPos(100.0 - 30.0, 200.0);  // anchor at screen x -20, box -40..0
  EXPECT_TRUE(o.IsInView(view));
  o.SetPos(100.0 - 31.0, 200.0);
  EXPECT_FALSE(o.IsInView(view));
}

TEST_F(ObjectGeometryTest, DrawCentresTheImageOnTheAnchorWithItsOwnColour) {
  o.color = 0x80FFFFFF;
  o.Draw(view, 0x12345678);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "ex");
  EXPECT_EQ(calls[0].x, 210 - 20);
  EXPECT_EQ(calls[0].y, 130 - 15);
  EXPECT_EQ(calls[0].mirror, 1);
  EXPECT_EQ(calls[0].colour, 0x80FFFFFFu);
  EXPECT_FLOAT_EQ(calls[0].pivotX, 0.0f);
  EXPECT_FLOAT_EQ(calls[0].pivotY, 0.0f);
}

TEST_F(ObjectGeometryTest, RotatedDrawPassesThePointWithoutTheOffset) {
  o.SetAngle(30.0f);
  o.SetDirection(-1);
  o.Draw(view, -1);
  ASSERT_EQ(calls.size(), 1u);
  // Anchor (190, 130) with offset (-10, -20): drawn at (200, 150), centred by half the image.
  EXPECT_EQ(calls[0].x, 200 - 20);
  EXPECT_EQ(calls[0].y, 150 - 15);
  EXPECT_EQ(calls[0].mirror, -1);
  EXPECT_FLOAT_EQ(calls[0].angle, 30.0f);
}

TEST_F(ObjectGeometryTest, DrawSkipsAnchorsOffTheScreenAndResetsTheLayerOnlyWhenDrawn) {
  o.drawMode = kDrawModeScreen;
  o.frameLayer = 1;
  o.SetPos(-30.0, 300.0);  // anchor at sx = -20 = -hw
  o.Draw(view, -1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(o.frameLayer, 1);
  o.SetPos(-29.0, 300.0);  // sx = -19
  o.Draw(view, -1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].x, -19 - 20);
  EXPECT_EQ(o.frameLayer, 0);
}

TEST_F(ObjectGeometryTest, DrawWithoutSpriteDrawsNothing) {
  o.sprite = nullptr;
  o.frameLayer = 2;
  o.Draw(view, -1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(o.frameLayer, 2);
}

TEST(ObjectMinimapTest, DrawToMinimapStretchesTheFrameByTheSceneScale) {
  std::vector<DrawCall> calls;
  auto set = test::MakeMotionSet({{u"a", {Frame(1, 0, 32, -64)}}});
  auto sprite = test::MakeSprite({{64, 32}}, &calls);
  jObject o;
  o.motionSet = set.get();
  o.sprite = sprite.get();
  o.SetPos(320.0, 640.0);

  o.DrawToMinimap(0, 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "region");
  EXPECT_EQ(calls[0].x, 29);
  EXPECT_EQ(calls[0].y, 52);
  EXPECT_EQ(calls[0].width, 8);
  EXPECT_EQ(calls[0].height, 5);
  EXPECT_EQ(calls[0].colour, 0xFFFFFFFFu);
  EXPECT_EQ(calls[0].mirror, 1);

  // The stretch follows the texture's size, not the smaller size a blank image shows.
  calls.clear();
  sprite->frames[0].image->displayWidth = 32;
  sprite->frames[0].image->displayHeight = 16;
  o.DrawToMinimap(0, 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].x, 29);
  EXPECT_EQ(calls[0].width, 8);
  EXPECT_EQ(calls[0].height, 5);
  sprite->frames[0].image->displayWidth = 64;
  sprite->frames[0].image->displayHeight = 32;

  calls.clear();
  o.frameLayer = 0;
  {
    test::MinimapScenePortFake scene;
    scene.scale = 0.5f;
    o.DrawToMinimap(0, 0);
  }
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].x, 159);
  EXPECT_EQ(calls[0].y, 279);
  EXPECT_EQ(calls[0].width, 34);
  EXPECT_EQ(calls[0].height, 18);
}

// A 2 x 2 texture behind the object's frame, copied at minimap scale 1.0 so that every source
// pixel stays visible (the scaled blit covers a block two pixels larger, from (x - 1, y - 1)).
class ObjectMinimapBufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set = test::MakeMotionSet({{u"a", {Frame(1)}}});
    sprite = test::MakeSprite({{2, 2}}, &calls);
    o.motionSet = set.get();
    o.sprite = sprite.get();
    o.SetPos(10.0, 10.0);
    dib.texture = 1;  // no device owns it: Unlock uploads nothing
    dib.textureWidth = dib.textureHeight = dib.displayWidth = dib.displayHeight = 2;
    scene.scale = 1.0f;
    scene.texture = &dib;
    buffer.assign(32 * 32, 0x1234);
  }
  void TearDown() override { dib.texture = 0; }
  void Fill32(const std::vector<uint32_t>& argb) {
    dib.formatCode = 4;
    dib.textureFormat = D3DFMT_A8R8G8B8;
    dib.pixels.resize(argb.size() * 4);
    std::memcpy(dib.pixels.data(), argb.data(), dib.pixels.size());
  }
  uint16_t At(int px, int py) const { return buffer[py * 32 + px]; }

  std::vector<DrawCall> calls;
  std::unique_ptr<jMotionSet> set;
  std::unique_ptr<jSprite> sprite;
  jDib16 dib;
  std::vector<uint16_t> buffer;
  jObject o;
  test::MinimapScenePortFake scene;
};

TEST_F(ObjectMinimapBufferTest, ThirtyTwoBitTexturesAreConvertedAndKeyedByAlpha) {
  Fill32({0xFFFF0000u, 0x00FFFFFFu, 0xFF00FF00u, 0x800000FFu});
  o.DrawToMinimapBuffer(0, buffer.data(), 32, 32);
  ASSERT_EQ(scene.asked_images.size(), 1u);
  EXPECT_EQ(scene.asked_images[0], o.GetCurrentSpriteFrame()->image.get());
  EXPECT_EQ(At(8, 8), 0xFC00);  // red, opaque bit set
  EXPECT_EQ(At(9, 9), 0xFC00);
  EXPECT_EQ(At(10, 8), 0x1234);   // alpha 0 is the key: the buffer shows through
  EXPECT_EQ(At(8, 10), 0x83E0);   // green
  EXPECT_EQ(At(11, 11), 0x801F);  // blue, any alpha but 0 is opaque
  EXPECT_EQ(At(7, 8), 0x1234);
  EXPECT_EQ(At(12, 8), 0x1234);
}

TEST_F(ObjectMinimapBufferTest, FacingLeftUsesTheMirroredBlit) {
  Fill32({0xFFFF0000u, 0x00FFFFFFu, 0xFF00FF00u, 0x800000FFu});
  o.SetDirection(-1);
  o.DrawToMinimapBuffer(0, buffer.data(), 32, 32);
  EXPECT_EQ(At(8, 8), 0x1234);
  EXPECT_EQ(At(11, 8), 0xFC00);
  EXPECT_EQ(At(8, 11), 0x801F);
}

TEST_F(ObjectMinimapBufferTest, SixteenBitTexturesAreCopiedWithKeyZero) {
  dib.formatCode = 1;
  dib.textureFormat = D3DFMT_A4R4G4B4;
  const uint16_t texels[4] = {0x1111, 0x0000, 0x3333, 0x4444};
  dib.pixels.resize(8);
  std::memcpy(dib.pixels.data(), texels, 8);
  o.DrawToMinimapBuffer(0, buffer.data(), 32, 32);
  EXPECT_EQ(At(8, 8), 0x1111);
  EXPECT_EQ(At(10, 8), 0x1234);
  EXPECT_EQ(At(8, 10), 0x3333);
  EXPECT_EQ(At(10, 10), 0x4444);
}

TEST_F(ObjectMinimapBufferTest, NothingIsCopiedWithoutTextureOrWithAShortLock) {
  Fill32({0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u});
  dib.pixels.resize(8);  // the lock holds less than two rows
  o.DrawToMinimapBuffer(0, buffer.data(), 32, 32);
  scene.texture = nullptr;
  Fill32({0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u});
  o.DrawToMinimapBuffer(0, buffer.data(), 32, 32);
  for (uint16_t p : buffer) ASSERT_EQ(p, 0x1234);
}

}  // namespace
}  // namespace vaelmoor
