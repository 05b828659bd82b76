#include "device/sprite_instance.h"
#include "device/device_state.h"
#include "device/enchant_particle_port.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "platform/gl_recording_graphics.h"
#include "support/sprite_image_texture_port_fake.h"

namespace vaelmoor {
namespace {

struct DrawCall {
  int id;
  int32_t x, y;
  int8_t mirror;
  float scale, angle;
  uint32_t colour;
  float pivotX, pivotY;
};

// A frame image that records its draws.
class RecordingImage : public SpriteImage {
 public:
  RecordingImage(int id, uint16_t w, uint16_t h, std::vector<DrawCall>* log) : id_(id), log_(log) {
    width = displayWidth = w;
    height = displayHeight = h;
  }
  bool Read(ResourceFile&, bool) override { return false; }
  bool HasTexture() const override { return false; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
              float px, float py) override {
    log_->push_back({id_, x, y, mirror, scale, angle, colour, px, py});
  }
  void DrawScaledXY(int32_t, int32_t, int8_t, float, float, float, uint32_t, float,
                    float) override {}
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, float, float) override {}

 private:
  int id_;
  std::vector<DrawCall>* log_;
};

MotionFrame Frame(int16_t delay, int16_t f0 = 0, int16_t pass0 = 0, int16_t x0 = 0,
                  int16_t y0 = 0) {
  MotionFrame f;
  f.delay = delay;
  f.frame0 = f0;
  f.pass0 = pass0;
  f.x0 = x0;
  f.y0 = y0;
  return f;
}

class SpriteInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDeviceState(); }
  void TearDown() override { ResetDeviceState(); }

  // Sprite frames of the given sizes; frame i records draws with id i.
  void MakeSprite(const std::vector<std::pair<uint16_t, uint16_t>>& sizes) {
    sprite_.frames = std::make_unique<jSpriteFrame[]>(sizes.size());
    sprite_.frameCount = static_cast<int32_t>(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
      sprite_.frames[i].image = std::make_unique<RecordingImage>(
          static_cast<int>(i), sizes[i].first, sizes[i].second, &draws_);
    }
  }

  // Motions of the given frame records; motion i is named "m<i>".
  void MakeMotions(const std::vector<std::vector<MotionFrame>>& motions) {
    motions_.motions = std::make_unique<jMotion[]>(motions.size());
    motions_.motionCount = static_cast<int32_t>(motions.size());
    for (size_t i = 0; i < motions.size(); ++i) {
      jMotion& m = motions_.motions[i];
      std::u16string name = u"m" + std::u16string(1, static_cast<char16_t>(u'0' + i));
      m.name.Assign(name);
      m.frameCount = static_cast<int32_t>(motions[i].size());
      m.frames = std::make_unique<MotionFrame[]>(motions[i].size());
      for (size_t f = 0; f < motions[i].size(); ++f) m.frames[f] = motions[i][f];
    }
  }

  void Attach() {
    inst_.Reset();
    inst_.sprite = &sprite_;
    inst_.motionSet = &motions_;
  }

  jSprite sprite_;
  jMotionSet motions_;
  std::vector<DrawCall> draws_;
  CSpriteInstance inst_;
};

TEST_F(SpriteInstanceTest, ConstructionAndResetValues) {
  CSpriteInstance fresh;
  EXPECT_EQ(fresh.colour, 0x64FFFFFFu);
  EXPECT_EQ(fresh.GetParticles(), nullptr);
  EXPECT_EQ(fresh.loop, 1);
  EXPECT_EQ(fresh.direction, 1);
  EXPECT_EQ(fresh.space, 1);
  EXPECT_EQ(fresh.scale(), 1.0f);

  fresh.setScale(2.5f);
  fresh.setAdditiveColour(true);
  fresh.SetPartValue(7);
  fresh.direction = -1;
  fresh.setPosition(4, 5);
  fresh.Reset();
  EXPECT_EQ(fresh.colour, 0xFFFFFFFFu);
  EXPECT_NE(fresh.GetParticles(), nullptr);
  EXPECT_EQ(fresh.direction, 1);
  EXPECT_EQ(fresh.x(), 0.0);
  EXPECT_EQ(fresh.scale(), 2.5f);  // kept
  EXPECT_TRUE(fresh.additiveColour());
  EXPECT_EQ(fresh.enchantLevel(), 7);
  fresh.ReleaseParticles();
  EXPECT_EQ(fresh.GetParticles(), nullptr);
}

TEST_F(SpriteInstanceTest, StepAnimationRunsFramesByTheirDurations) {
  MakeSprite({{8, 8}});
  // Durations 2, 1, 0 (one step) and -3 (one step).
  MakeMotions({{Frame(2), Frame(1), Frame(0), Frame(-3)}});
  struct Step {
    int32_t frame, counter;
    bool changed;
  };
  for (uint8_t loop : {0, 1}) {
    Attach();
    inst_.loop = loop;
    ASSERT_TRUE(inst_.LoadFrameDuration());
    std::vector<Step> expected = {
        {0, 1, false},
        {1, 1, true},
        {2, 0, true},
        {3, -3, true},
    };
    if (loop == 0) {
      // A motion that does not loop rests on its last frame, reporting a change every step.
      expected.insert(expected.end(), {{3, 0, true}, {3, 0, true}, {3, 0, true}});
    } else {
      expected.insert(expected.end(), {{0, 2, true}, {0, 1, false}, {1, 1, true}});
    }
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_TRUE(inst_.StepAnimation());
      EXPECT_EQ(inst_.frame(), expected[i].frame) << "loop " << int(loop) << " step " << i;
      EXPECT_EQ(inst_.frameCounter(), expected[i].counter) << "loop " << int(loop) << " step " << i;
      EXPECT_EQ(inst_.frameChanged(), expected[i].changed) << "loop " << int(loop) << " step " << i;
    }
  }
}

TEST_F(SpriteInstanceTest, FrameAndMotionSelectionRefusesBadIndices) {
  MakeSprite({{8, 8}});
  MakeMotions({{Frame(1), Frame(1), Frame(1)}, {}, {Frame(5)}});
  Attach();
  EXPECT_FALSE(inst_.PrevFrame());
  EXPECT_EQ(inst_.frame(), 0);
  EXPECT_TRUE(inst_.LastFrame());
  EXPECT_TRUE(inst_.IsLastFrame());
  EXPECT_FALSE(inst_.NextFrame());
  EXPECT_EQ(inst_.frame(), 2);
  EXPECT_FALSE(inst_.SetFrame(3));
  EXPECT_FALSE(inst_.SetFrame(-1));
  EXPECT_TRUE(inst_.SetFrame(1));
  EXPECT_FALSE(inst_.SetMotion(3));
  EXPECT_FALSE(inst_.SetMotion(-1));
  EXPECT_EQ(inst_.motion(), 0);
  EXPECT_TRUE(inst_.SetMotionByName(u"m2"));
  EXPECT_EQ(inst_.motion(), 2);
  EXPECT_FALSE(inst_.SetMotionByName(u"M2"));

  // A motion without frames refuses every frame operation.
  ASSERT_TRUE(inst_.SetMotion(1));
  EXPECT_FALSE(inst_.FirstFrame());
  EXPECT_FALSE(inst_.StepAnimation());
  EXPECT_EQ(inst_.GetCurrentFrame(), nullptr);
  EXPECT_EQ(inst_.GetSpriteFrameIndex(), -1);
  inst_.SetFrameCounter(9);
  EXPECT_FALSE(inst_.LoadFrameDuration());
  EXPECT_EQ(inst_.frameCounter(), 0);

  inst_.motionSet = nullptr;
  EXPECT_FALSE(inst_.SetMotion(0));
  EXPECT_FALSE(inst_.NextFrame());
}

TEST_F(SpriteInstanceTest, LayerAnchorsFollowScaleDirectionAndSpace) {
  MakeSprite({{20, 10}});
  MotionFrame f = Frame(1, 0, 0, 10, -4);
  f.frame1 = 0;
  f.x1 = -3;
  f.y1 = 5;
  MakeMotions({{f}});
  Attach();
  inst_.setPosition(100.7, 50.2);
  inst_.setScale(2.0f);
  const Rect view{30, 20, 330, 220};
  struct Case {
    int8_t direction;
    int32_t space;
    int32_t layer;
    int32_t offX, offY;        // GetFrameOffset
    int32_t anchorX, anchorY;  // GetAnchor
  };
  const Case cases[] = {
      {1, 1, 0, 120 - 30, 42 - 20, 120, 42},   // 100.7 + 20 -> 120
      {-1, 1, 0, 80 - 30, 42 - 20, 80, 42},    // mirrored: 20 to the left
      {1, 2, 0, 120, 42, 150, 62},             // screen space
      {-1, 1, 1, 106 - 30, 60 - 20, 106, 60},  // layer 1: -3 * 2 * -1
  };
  for (const Case& c : cases) {
    inst_.direction = c.direction;
    inst_.space = c.space;
    inst_.setLayer(c.layer);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(inst_.GetFrameOffset(view, &x, &y));
    EXPECT_EQ(x, c.offX) << int(c.direction) << c.space << c.layer;
    EXPECT_EQ(y, c.offY);
    ASSERT_TRUE(inst_.GetAnchor(view, &x, &y));
    EXPECT_EQ(x, c.anchorX) << int(c.direction) << c.space << c.layer;
    EXPECT_EQ(y, c.anchorY);
  }
  inst_.setLayer(0);
  int32_t x = 0, y = 0;
  EXPECT_FALSE(inst_.GetFrameOffset(view, nullptr, &y));
  ASSERT_TRUE(inst_.GetScaledLayerOffset(&x, &y));
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, -8);
  inst_.space = 1;
  ASSERT_TRUE(inst_.GetScreenPosition(view, &x, &y));
  EXPECT_EQ(x, 70);  // trunc(100.7 - 30)
  EXPECT_EQ(y, 30);

  // Negative positions truncate toward zero.
  inst_.setPosition(-3.7, -0.5);
  inst_.setScale(1.0f);
  inst_.direction = 1;
  ASSERT_TRUE(inst_.GetAnchor(view, &x, &y));
  EXPECT_EQ(x, 6);   // trunc(-3.7 + 10)
  EXPECT_EQ(y, -4);  // trunc(-0.5 - 4)
}

TEST_F(SpriteInstanceTest, ScreenRectangleHitTestAndVisibility) {
  MakeSprite({{20, 10}});
  MakeMotions({{Frame(1, 0, 0, 4, -2)}});
  Attach();
  inst_.setPosition(100, 50);
  const Rect view{10, 20, 210, 120};
  Rect r;
  ASSERT_TRUE(inst_.GetFrameScreenRect(view, r));
  EXPECT_EQ(r, (Rect{84, 23, 104, 33}));  // left0 = 100 - 10 - 10, top0 = 50 - 20 - 5

  struct Hit {
    int32_t x, y;
    bool inside;
  };
  for (Hit h : {Hit{84, 25, false}, Hit{85, 25, true}, Hit{103, 32, true}, Hit{104, 25, false},
                Hit{90, 23, false}, Hit{90, 33, false}}) {
    EXPECT_EQ(inst_.HitTest(view, h.x, h.y), h.inside) << h.x << "," << h.y;
  }

  struct Visible {
    Rect view;
    bool visible;
  };
  // The rectangle moves with the view's origin; visibility tests it against the view's size.
  for (Visible v : {Visible{Rect{10, 20, 210, 120}, true}, Visible{Rect{10, 20, 90, 120}, false},
                    Visible{Rect{10, 20, 94, 120}, true}, Visible{Rect{115, 20, 300, 120}, false},
                    Visible{Rect{10, 84, 210, 200}, false}}) {
    EXPECT_EQ(inst_.IsOnScreen(v.view), v.visible)
        << v.view.left << "," << v.view.top << "," << v.view.right;
  }

  // Screen space measures against the whole screen, whatever rectangle is given.
  inst_.space = 2;
  ASSERT_TRUE(inst_.GetFrameScreenRect(view, r));
  EXPECT_EQ(r, (Rect{94, 43, 114, 53}));

  // Without a sprite frame nothing is on screen, and ticks do nothing.
  inst_.sprite = nullptr;
  EXPECT_FALSE(inst_.GetFrameScreenRect(view, r));
  EXPECT_FALSE(inst_.IsOnScreen(view));
  EXPECT_FALSE(inst_.Tick(view));
}

// A scene with a particle system that records what reaches it.
struct ParticleLog {
  int enabled = 0, cleared = 0, updates = 0, draws = 0;
  int32_t lastW = 0, lastH = 0, lastCamX = 0, lastCamY = 0, drawX = 0, drawY = 0;
  int emitted = 0;
};

class LoggedParticles : public SpriteParticles {
 public:
  explicit LoggedParticles(ParticleLog* log) : log_(log) {}
  void Clear() override { ++log_->cleared; }
  void Enable() override { ++log_->enabled; }
  void Update(int32_t w, int32_t h, int32_t cx, int32_t cy) override {
    ++log_->updates;
    log_->lastW = w, log_->lastH = h, log_->lastCamX = cx, log_->lastCamY = cy;
  }
  void DrawLayer(const Rect&, int32_t layer, uint8_t, uint8_t, uint8_t, int32_t x,
                 int32_t y) override {
    ++log_->draws;
    log_->drawX = x, log_->drawY = y;
  }

 private:
  ParticleLog* log_;
};

class FakeWorld : public SpriteInstanceWorld {
 public:
  std::unique_ptr<SpriteParticles> CreateParticles() override {
    return std::make_unique<LoggedParticles>(&log);
  }
  int32_t MapViewWidth() const override { return 800; }
  int32_t MapViewHeight() const override { return 600; }
  double CameraX() const override { return 12.9; }
  double CameraY() const override { return -3.5; }
  ParticleLog log;
};

// Counts the enchant emissions the instances ask for.
class CountingEnchantPort : public EnchantParticlePort {
 public:
  explicit CountingEnchantPort(ParticleLog* log) : log_(log) { SetEnchantParticlePort(this); }
  ~CountingEnchantPort() override { SetEnchantParticlePort(nullptr); }
  void EmitEnchantParticles(CSpriteInstance&, int32_t count) override { log_->emitted += count; }

 private:
  ParticleLog* log_;
};

TEST_F(SpriteInstanceTest, TickStepsOnScreenAndFeedsTheParticles) {
  FakeWorld world;
  SetSpriteInstanceWorld(&world);
  CountingEnchantPort enchant(&world.log);
  MakeSprite({{20, 10}});
  MakeMotions({{Frame(1), Frame(1)}});
  Attach();
  EXPECT_EQ(world.log.enabled, 1);
  inst_.setPosition(100, 50);

  EXPECT_FALSE(inst_.Tick(Rect{500, 0, 600, 100}));  // off screen: no step
  EXPECT_EQ(inst_.frame(), 0);
  EXPECT_EQ(world.log.updates, 0);

  EXPECT_TRUE(inst_.Tick(Rect{0, 0, 200, 100}));
  EXPECT_EQ(inst_.frame(), 1);
  EXPECT_EQ(world.log.emitted, 1);
  EXPECT_EQ(world.log.updates, 1);
  EXPECT_EQ(world.log.lastW, 800);
  EXPECT_EQ(world.log.lastCamX, 12);
  EXPECT_EQ(world.log.lastCamY, -3);

  // A reset replaces the particle system; without one a tick emits nothing.
  Attach();
  EXPECT_EQ(world.log.cleared, 1);
  EXPECT_EQ(world.log.enabled, 2);
  inst_.setPosition(100, 50);
  inst_.ReleaseParticles();
  EXPECT_TRUE(inst_.Tick(Rect{0, 0, 200, 100}));
  EXPECT_EQ(world.log.emitted, 1);
  EXPECT_EQ(world.log.updates, 1);
}

TEST_F(SpriteInstanceTest, DrawsPickLayersByPass) {
  MakeSprite({{20, 10}, {8, 6}, {4, 4}});
  MotionFrame f = Frame(1, 0, 3, 10, 0);
  f.frame1 = 1;
  f.pass1 = 5;
  f.x1 = -2;
  f.y1 = 4;
  f.frame2 = 2;
  f.pass2 = 12;
  MakeMotions({{f}});
  Attach();
  inst_.setPosition(100, 50);
  inst_.colour = 0xFF112233;
  inst_.direction = -1;
  const Rect view{0, 0, 640, 480};

  // Pass 3: layer 0 alone, centred on its anchor (90, 50), with the given angle.
  inst_.DrawScaled(view, 3, 0xFFABCDEF, 0.5f);
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].id, 0);
  EXPECT_EQ(draws_[0].x, 90 - 10);
  EXPECT_EQ(draws_[0].y, 50 - 5);
  EXPECT_EQ(draws_[0].mirror, -1);
  EXPECT_EQ(draws_[0].angle, 0.5f);
  EXPECT_EQ(draws_[0].colour, 0xFF112233u);

  // Pass 12: the override colour, and no angle on other layers.
  draws_.clear();
  inst_.DrawScaled(view, 12, 0xFFABCDEF, 0.5f);
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].id, 2);
  EXPECT_EQ(draws_[0].colour, 0xFFABCDEFu);
  EXPECT_EQ(draws_[0].angle, 0.0f);

  // Pass 5: layer 1 at (100 + 2, 54).
  draws_.clear();
  inst_.DrawScaled(view, 5, 0, 0.5f);
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].id, 1);
  EXPECT_EQ(draws_[0].x, 102 - 4);
  EXPECT_EQ(draws_[0].y, 54 - 3);
  EXPECT_EQ(draws_[0].angle, 0.0f);
  EXPECT_EQ(inst_.layer(), 0);

  // DrawAt: layer 1 instead of layer 0 when asked and layer 0's pass matches.
  draws_.clear();
  inst_.DrawAt(view, 3, 1, 0);
  inst_.DrawAt(view, 3, 0, 0);
  inst_.DrawAt(view, 5, 1, 0);  // layer 0's pass decides
  ASSERT_EQ(draws_.size(), 2u);
  EXPECT_EQ(draws_[0].id, 1);
  EXPECT_EQ(draws_[1].id, 0);

  // The GUI's frame-0 draw: at the given point, unmirrored, at scale 1.
  draws_.clear();
  inst_.DrawSpriteFrame0(7, 9, 3, 0);
  inst_.DrawSpriteFrame0(7, 9, 4, 0);
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].x, 7);
  EXPECT_EQ(draws_[0].mirror, 1);

  // Rotated: angle 0 draws layer 2 with its pivot shift; other angles layer 1 turned by the
  // facing.
  draws_.clear();
  inst_.DrawRotated(view, 12, 0.0f);
  inst_.DrawRotated(view, 5, 1.0f);
  ASSERT_EQ(draws_.size(), 2u);
  EXPECT_EQ(draws_[0].id, 2);
  EXPECT_EQ(draws_[1].id, 1);
  EXPECT_EQ(draws_[1].x, 102 - 4 - 4);
  EXPECT_EQ(draws_[1].y, 54 - 3 - 3);
}

// Each draw reads the frame record current then: a changed frame or motion moves, swaps or
// hides the layers of the next draw; a layer whose image is missing passes alone.
TEST_F(SpriteInstanceTest, ScaledDrawsFollowTheCurrentFrameAndMotion) {
  MakeSprite({{20, 10}, {8, 6}, {4, 4}});
  MotionFrame first = Frame(1, 0, 3, 10, 0);
  first.frame1 = 7;  // no such image
  first.pass1 = 3;
  first.frame2 = 2;
  first.pass2 = 3;
  first.x2 = 6;
  first.y2 = -2;
  MotionFrame second = Frame(1, 1, 3, -4, 8);
  second.pass1 = 9;
  second.pass2 = 9;
  MakeMotions({{first, second}, {Frame(1, 2, 3, 0, 0)}});
  Attach();
  inst_.setPosition(100, 50);
  const Rect view{20, 10, 660, 490};
  struct Drawn {
    int id, x, y;
  };
  auto draw = [&] {
    draws_.clear();
    inst_.DrawScaled(view, 3, 0, 0.0f);
    std::vector<Drawn> out;
    for (const DrawCall& d : draws_) out.push_back({d.id, d.x, d.y});
    return out;
  };
  auto same = [](const std::vector<Drawn>& a, const std::vector<Drawn>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const Drawn& p, const Drawn& q) {
             return p.id == q.id && p.x == q.x && p.y == q.y;
           });
  };
  // World space: the anchors less the view's corner, each image centred on its anchor.
  EXPECT_TRUE(same(draw(), {{0, 110 - 20 - 10, 50 - 10 - 5}, {2, 106 - 20 - 2, 48 - 10 - 2}}));
  ASSERT_TRUE(inst_.SetFrame(1));
  EXPECT_TRUE(same(draw(), {{1, 96 - 20 - 4, 58 - 10 - 3}}));
  ASSERT_TRUE(inst_.SetMotion(1));
  ASSERT_TRUE(inst_.SetFrame(0));
  inst_.space = 2;  // screen space: the view does not move it
  EXPECT_TRUE(same(draw(), {{2, 100 - 2, 50 - 2}}));
  inst_.motionSet = nullptr;
  EXPECT_TRUE(draw().empty());
  EXPECT_EQ(inst_.layer(), 0);
}

TEST_F(SpriteInstanceTest, AdditiveColourLeavesTheStageAdding) {
  CRenderDevice device;
  auto g = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
  RecordingGraphics* rec = g.get();
  ASSERT_TRUE(device.CreateOn(std::move(g), nullptr, GetScreenWidth(), GetScreenHeight(), true));
  g_pRenderDevice = &device;
  FakeWorld world;
  // The instance outlives this test body; its particles point into `world` and go first.
  struct ReleaseOnExit {
    CSpriteInstance& instance;
    ~ReleaseOnExit() { instance.ReleaseParticles(); }
  } release{inst_};
  SetSpriteInstanceWorld(&world);
  MakeSprite({{20, 10}});
  MakeMotions({{Frame(1, 0, 0)}});
  Attach();
  inst_.setPosition(40.9, 30);
  rec->SetColorOp(TextureOp::kModulate);

  inst_.DrawScaled(Rect{0, 0, 640, 480}, 0, 0, 0);
  EXPECT_EQ(rec->state().color_op, TextureOp::kModulate);  // flag clear: untouched
  EXPECT_EQ(world.log.draws, 1);
  EXPECT_EQ(world.log.drawX, 40);

  inst_.setAdditiveColour(true);
  inst_.DrawScaled(Rect{0, 0, 640, 480}, 0, 0, 0);
  EXPECT_EQ(rec->state().color_op, TextureOp::kAdd);

  rec->SetColorOp(TextureOp::kModulate);
  inst_.DrawScaled(Rect{0, 0, 640, 480}, 12, 0, 0);  // pass 12 leaves the stage alone
  EXPECT_EQ(rec->state().color_op, TextureOp::kModulate);
  g_pRenderDevice = nullptr;
}

// 16-bit composition: images behind the sprite frames as textures with CPU pixels.
class Surface16Test : public SpriteInstanceTest {
 protected:
  void SetUp() override {
    SpriteInstanceTest::SetUp();
    SetSpriteImageTexturePort(&texturePort_);
    buffer_.assign(256 * 256, 0);
  }
  void TearDown() override {
    for (auto& [image, dib] : textures_) dib->texture = 0;  // no device owns these
    SpriteInstanceTest::TearDown();
  }

  // Gives sprite frame i a texture of w x h pixels (16-bit, or 32-bit words with format 4).
  jDib16& Texture(int i, int w, int h, const std::vector<uint32_t>& pixels, uint32_t format,
                  int32_t offsetX, int32_t offsetY) {
    auto dib = std::make_unique<jDib16>();
    dib->texture = 1;
    dib->textureWidth = static_cast<uint16_t>(w);
    dib->textureHeight = static_cast<uint16_t>(h);
    dib->formatCode = format;
    dib->offsetX = offsetX;
    dib->offsetY = offsetY;
    if (format == 4) {
      dib->textureFormat = D3DFMT_A8R8G8B8;
      dib->pixels.resize(pixels.size() * 4);
      std::memcpy(dib->pixels.data(), pixels.data(), dib->pixels.size());
    } else {
      dib->textureFormat = D3DFMT_A4R4G4B4;
      for (uint32_t p : pixels) {
        dib->pixels.push_back(static_cast<uint8_t>(p));
        dib->pixels.push_back(static_cast<uint8_t>(p >> 8));
      }
    }
    jDib16& ref = *dib;
    texturePort_.textures[sprite_.frames[i].image.get()] = dib.get();
    textures_[sprite_.frames[i].image.get()] = std::move(dib);
    return ref;
  }

  uint16_t At(int x, int y) const { return buffer_[y * 256 + x]; }

  std::map<SpriteImage*, std::unique_ptr<jDib16>> textures_;
  test::SpriteImageTexturePortFake texturePort_;
  std::vector<uint16_t> buffer_;
};

TEST_F(Surface16Test, LayersLandRelativeToTheFootPoint) {
  MakeSprite({{2, 2}, {2, 2}, {2, 2}});
  MotionFrame f = Frame(1, 0, 0, 4, 6);
  f.frame1 = 1;
  f.pass1 = 0;
  f.frame2 = 2;
  f.pass2 = 0;
  MakeMotions({{f}});
  Attach();
  Texture(0, 2, 2, {0x1111, 0x2222, 0x3333, 0x0000}, 1, 3, -4);
  Texture(1, 2, 2, {0x5555, 0x5555, 0x5555, 0x5555}, 1, 0, 0);
  Texture(2, 2, 2, {0x7777, 0x7777, 0x7777, 0x7777}, 1, 0, 0);

  // left = 3 - 2 - 1 + 4 + 128 = 132, top = -4 - 1 - 1 + 6 + 216 = 216.
  inst_.DrawToSurface16(nullptr, 0, 0, 0, buffer_.data(), 2, 1, 0);
  EXPECT_EQ(At(132, 216), 0x1111);
  EXPECT_EQ(At(133, 216), 0x2222);
  EXPECT_EQ(At(132, 217), 0x3333);
  EXPECT_EQ(At(133, 217), 0x0000);  // key 0 leaves the buffer

  // Mirrored: the adjustment turns with the facing, the layer offset does not.
  std::fill(buffer_.begin(), buffer_.end(), 0);
  inst_.direction = -1;
  inst_.DrawToSurface16(nullptr, 0, 0, 0, buffer_.data(), 2, 1, 0);
  EXPECT_EQ(At(136, 216), 0x1111);
  inst_.direction = 1;

  // Another pass copies nothing; layer 1 on request; the B form picks layer 2 or 1.
  std::fill(buffer_.begin(), buffer_.end(), 0);
  inst_.DrawToSurface16(nullptr, 4, 0, 0, buffer_.data(), 0, 0, 0);
  EXPECT_EQ(std::count(buffer_.begin(), buffer_.end(), 0), 256 * 256);
  inst_.DrawToSurface16(nullptr, 0, 1, 0, buffer_.data(), 0, 0, 0);
  EXPECT_EQ(At(127, 215), 0x5555);  // layer 1 at offset (0, 0): 0 - 1 + 128, 0 - 1 + 216
  inst_.DrawToSurface16B(nullptr, 0, 0.0f, 0, buffer_.data(), 0, 0, 0);
  EXPECT_EQ(At(127, 215), 0x7777);
  inst_.DrawToSurface16B(nullptr, 0, 1.0f, 0, buffer_.data(), 0, 0, 0);
  EXPECT_EQ(At(127, 215), 0x5555);
  EXPECT_EQ(inst_.layer(), 0);
}

TEST_F(Surface16Test, ExFormHandles32BitImagesAndDeviceDraws) {
  MakeSprite({{2, 1}});
  MakeMotions({{Frame(1, 0, 0)}});
  Attach();

  // Attribute 4: converted with bit 15 for visible pixels, copied through the scaled
  // keep-destination blit (4 x 3 at (left - 1, top - 1)).
  jDib16& tex = Texture(0, 2, 1, {0xFF00FF00, 0x00FFFFFF}, 4, 0, 0);
  tex.attribute = 4;
  inst_.DrawToSurface16Ex(nullptr, 0, 0, buffer_.data(), 0, 0, 0);
  // left = 0 - 1 + 128 = 127, top = 0 - 0 + 216 = 216.
  EXPECT_EQ(At(126, 215), 0x87E0);
  EXPECT_EQ(At(127, 216), 0x87E0);
  EXPECT_EQ(At(128, 216), 0x0000);
  EXPECT_EQ(At(129, 216), 0x0000);  // the transparent pixel

  // Another attribute: alpha-blended into RGB565, black (the key) passed over.
  std::fill(buffer_.begin(), buffer_.end(), 0xFFFF);
  tex.attribute = 2;
  tex.pixels = {0xFF, 0, 0, 128, 0, 0, 0, 0xFF};  // half blue, opaque black
  inst_.DrawToSurface16Ex(nullptr, 0, 0, buffer_.data(), 0, 0, 0);
  EXPECT_EQ(At(127, 216), 0x7BFF);
  EXPECT_EQ(At(128, 216), 0xFFFF);
  EXPECT_EQ(At(126, 215), 0xFFFF);

  // Blend kind 1 is drawn on the device instead, at the scaled layer offset without a view.
  std::fill(buffer_.begin(), buffer_.end(), 0);
  tex.blendKind = 1;
  inst_.DrawToSurface16Ex(nullptr, 0, 0, buffer_.data(), 0, 0, 0);
  EXPECT_EQ(std::count(buffer_.begin(), buffer_.end(), 0), 256 * 256);
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].colour, 0x64646464u);
  EXPECT_EQ(draws_[0].x, -1);  // centred on (0, 0)

  // Without a texture behind the image nothing is copied.
  SetSpriteImageTexturePort(nullptr);
  tex.blendKind = 0;
  inst_.DrawToSurface16Ex(nullptr, 0, 0, buffer_.data(), 0, 0, 0);
  EXPECT_EQ(std::count(buffer_.begin(), buffer_.end(), 0), 256 * 256);
}

}  // namespace
}  // namespace vaelmoor
