/*
 * Checks how a player figure is painted into a 256 x 256 composition image and how that image then
 * reaches the screen, with or without a trail of fading copies. The body is a red block and the
 * soul dress a larger green one, so pixel counts per colour tell which parts were painted, and the
 * recorded quads that use the composition's texture tell how many copies were shown. One setup
 * serves jObject_Player and, through a derived fixture, jObject_MyPlayer. Device, composition and
 * clip are globals, set before each test and put back after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "device/device_state.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/sprite_image_texture_port.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "platform/gl_recording_graphics.h"
#include "support/object_map_port_fake.h"

namespace vaelmoor {
namespace {

// A1R5G5B5 values: 0x8000 is the alpha bit, 0x7C00 full red and 0x03E0 full green.
constexpr uint16_t kRed = 0xFC00;
constexpr uint16_t kGreen = 0x83E0;

// The images behind the test's sprite frames.
class TextureTable final : public SpriteImageTexturePort {
 public:
  // The table registers itself for its own lifetime, so images can be looked up until the fixture
  // is destroyed.
  TextureTable() { SetSpriteImageTexturePort(this); }
  ~TextureTable() override { SetSpriteImageTexturePort(nullptr); }
  jDib16* TextureOf(SpriteImage* image) override {
    const auto it = map.find(image);
    return it == map.end() ? nullptr : it->second;
  }
  std::map<SpriteImage*, jDib16*> map;
};

class PlayerComposedDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto g = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
    // The device takes over the graphics object in CreateOn, so the raw pointer is fetched before
    // the move; the tests read the recorded calls through it.
    graphics_ = g.get();
    ASSERT_TRUE(device_.CreateOn(std::move(g), nullptr, GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    ASSERT_TRUE(composition_.CreateTexture(nullptr, 256, 256, D3DFMT_A1R5G5B5, nullptr, 0));
    // The sizes and the clip as the start-up sets them.
    composition_.textureWidth = composition_.textureHeight = 256;
    composition_.displayWidth = composition_.displayHeight = 256;
    savedClip_ = DrawClipRect;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
    CompositionImage = &composition_;

    // Motion 0 of one frame; the body and a piece drawn at depth code 6.
    MotionFrame f = test::Frame(4);
    f.pass0 = 6;
    motions_ = test::MakeMotionSet({{u"m", {f}}});
    // Body and dress share one motion set and hence one depth code. They cover 16 and 36 pixels
    // around the same point, so a painted dress hides the body completely.
    body_ = Sprite(kRed, 4, 4, &bodyDib_);
    piece_ = Sprite(kGreen, 6, 6, &pieceDib_);
    player_.motionSet = motions_.get();
    player_.sprite = body_.get();
    player_.SetPos(400.0, 300.0);
    CSpriteInstance& dress = player_.SoulPartLayer(jObject_Player::kSoulDress);
    dress.sprite = piece_.get();
    dress.motionSet = motions_.get();
    dress.b0 = 1;
    dress.SetMotion(0);
  }
  void TearDown() override {
    // The globals point at members of this fixture, so they are cleared before those members are
    // destroyed.
    CompositionImage = nullptr;
    composition_.Reset();
    bodyDib_.Reset();
    pieceDib_.Reset();
    g_pRenderDevice = nullptr;
    ResetObjectsState();
    DrawClipRect = savedClip_;
  }
  // A one-frame sprite whose image is a w x h block of one 16-bit colour.
  std::unique_ptr<jSprite> Sprite(uint16_t colour, uint16_t w, uint16_t h, jDib16* dib) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a sprite.
    EXPECT_TRUE(dib->CreateTexture(nullptr, w, h, D3DFMT_A1R5G5B5, nullptr, 0));
    dib->textureWidth = w;
    dib->textureHeight = h;
    uint32_t pitch = 0;
    auto* px = reinterpret_cast<uint16_t*>(dib->Lock(&pitch));
    std::fill(px, px + w * h, colour);
    dib->Unlock();
    auto sprite = test::MakeSprite({{w, h}}, &calls_);
    // The key is the image's address and the sprite owns the image, so an entry is good only as
    // long as the sprite lives.
    textures_.map[sprite->frames[0].image.get()] = dib;
    return sprite;
  }
  size_t Count(uint16_t colour) const {
    const auto* px = reinterpret_cast<const uint16_t*>(composition_.pixels.data());
    return static_cast<size_t>(std::count(px, px + 256 * 256, colour));
  }
  std::vector<RecordingGraphics::Call> CompositionCalls() const {
    std::vector<RecordingGraphics::Call> found;
    // Quads textured with the composition are those that show the finished figure or a trail copy;
    // other recorded calls are left out.
    for (const auto& call : graphics_->calls())
      if (call.kind == RecordingGraphics::CallKind::kQuadFan &&
          call.texture == composition_.texture)
        found.push_back(call);
    return found;
  }
  size_t CompositionDraws() const { return CompositionCalls().size(); }

  Rect savedClip_;
  CRenderDevice device_;
  RecordingGraphics* graphics_ = nullptr;
  jDib16 composition_;
  jDib16 bodyDib_;
  jDib16 pieceDib_;
  TextureTable textures_;
  test::ObjectMapPortFake map_;
  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jMotionSet> motions_;
  std::unique_ptr<jSprite> body_;
  std::unique_ptr<jSprite> piece_;
  // Declared last so that it is destroyed before the sprites and motions it points to.
  jObject_Player player_;
};

TEST_F(PlayerComposedDrawTest, HiddenSoulPartsLeaveOnlyTheBody) {
  player_.m_soulForm = 1;
  player_.m_soulPartsHidden = 1;
  player_.DrawAvatarComposed(map_.view, 0x80FFFFFFu, 0);
  EXPECT_EQ(Count(kRed), 16u);
  EXPECT_EQ(Count(kGreen), 0u);
  EXPECT_EQ(CompositionDraws(), 1u) << "without the trail only the player's image";

  player_.m_soulPartsHidden = 0;
  graphics_->ClearCalls();
  player_.DrawAvatarComposed(map_.view, 0x80FFFFFFu, 1);
  EXPECT_EQ(Count(kGreen), 36u) << "the soul dress lies over the body";
  EXPECT_EQ(Count(kRed), 0u);
  EXPECT_EQ(CompositionDraws(), 7u) << "six trail images, then the player";
}

TEST_F(PlayerComposedDrawTest, NothingIsComposedOffTheScreenOrWithoutTheImage) {
  // The trail flag is set in both draws, so the checks cover the copies as well as the figure.
  player_.SetPos(5000.0, 300.0);
  player_.DrawAvatarComposed(map_.view, 0xFFFFFFFFu, 1);
  EXPECT_EQ(CompositionDraws(), 0u);
  player_.SetPos(400.0, 300.0);
  CompositionImage = nullptr;
  player_.DrawAvatarComposed(map_.view, 0xFFFFFFFFu, 1);
  EXPECT_EQ(CompositionDraws(), 0u);
}

TEST_F(PlayerComposedDrawTest, TrailFadesWithAGrowingStepAndStopsAtTwenty) {
  player_.m_trail[2] = {1, 2, 220, 5};
  std::vector<int32_t> seen;
  for (int32_t i = 0; i < 20; ++i) {
    // The tick is held at 0 so that no update refills record 2 while it fades. The step grows by 1
    // each time: 220 - 5 = 215, 215 - 6 = 209, and so on to 40 - 20 = 20, where the alpha stays.
    player_.m_trailTick = 0;
    player_.UpdateAfterimage();
    seen.push_back(player_.m_trail[2].alpha);
  }
  const std::vector<int32_t> want = {215, 209, 202, 194, 185, 175, 164, 152, 139, 125,
                                     110, 94,  77,  59,  40,  20,  20,  20,  20,  20};
  EXPECT_EQ(seen, want);

  player_.SetPos(123.46, 77.94);
  // At tick 7 record 1 is refilled with the position cut to whole pixels, 77.94 to 77, and the
  // same update does not fade it.
  player_.m_trailTick = 7;
  player_.UpdateAfterimage();
  EXPECT_EQ(player_.m_trail[1].x, 123);
  EXPECT_EQ(player_.m_trail[1].y, 77);
  EXPECT_EQ(player_.m_trail[1].alpha, 220);
  EXPECT_EQ(player_.m_trail[1].fadeStep, 5);
  player_.m_trailTick = 24;
  player_.UpdateAfterimage();
  EXPECT_EQ(player_.m_trailTick, 0);
}

// The local player's composited draw over the same composite, body and piece.
class MyPlayerCompositedDrawTest : public PlayerComposedDrawTest {
 protected:
  void SetUp() override {
    // The base setup has to run first: it builds the motions and sprites that own_ borrows.
    PlayerComposedDrawTest::SetUp();
    own_.motionSet = motions_.get();
    own_.sprite = body_.get();
    own_.inUse = 1;
    own_.SetPos(400.0, 300.0);
    CSpriteInstance& dress = own_.SoulPartLayer(jObject_MyPlayer::kSoulDress);
    dress.sprite = piece_.get();
    dress.motionSet = motions_.get();
    dress.b0 = 1;
    dress.SetMotion(0);
  }

  jObject_MyPlayer own_;
};

TEST_F(MyPlayerCompositedDrawTest, TheSoulLookPaintsItsPartsUnlessTheyAreHidden) {
  own_.m_soulForm = 1;
  own_.m_soulPartsHidden = 1;
  own_.DrawComposited(map_.view, 0x80FFFFFFu, 0);
  EXPECT_EQ(Count(kRed), 16u);
  EXPECT_EQ(Count(kGreen), 0u) << "hidden soul parts leave only the body";
  ASSERT_EQ(CompositionDraws(), 1u);

  own_.m_soulPartsHidden = 0;
  graphics_->ClearCalls();
  own_.DrawComposited(map_.view, 0x80FFFFFFu, 0);
  EXPECT_EQ(Count(kGreen), 36u) << "the soul dress lies over the body";
  EXPECT_EQ(Count(kRed), 0u);
}

TEST_F(MyPlayerCompositedDrawTest, TheTrailDrawsSixCopiesOldestFirstThenTheFigureOnTop) {
  own_.color = static_cast<int32_t>(0x40123456u);
  // Position and alpha both grow with the index, so the calls reveal the order: record 5 has alpha
  // 25 (0x19) at x 450, record 0 has alpha 20 (0x14) at x 400. The object's own alpha 0x40 gives
  // way to the record's; only its tint 123456 is used.
  for (size_t i = 0; i < own_.m_trail.size(); ++i)
    own_.m_trail[i] = {400 + static_cast<int32_t>(i) * 10, 300, static_cast<uint8_t>(20 + i), 5};
  own_.DrawComposited(map_.view, 0x80FFFFFFu, 1);
  const auto calls = CompositionCalls();
  ASSERT_EQ(calls.size(), 7u);
  // Record 5 first, record 0 last among the copies, each in its own alpha and the object's tint.
  EXPECT_EQ(calls[0].state.texture_factor, 0x19123456u);
  EXPECT_EQ(calls[5].state.texture_factor, 0x14123456u);
  EXPECT_GT(calls[0].constants[0], calls[5].constants[0]) << "record 5 stands furthest right";
  EXPECT_EQ(calls[6].state.texture_factor, 0x80FFFFFFu)
      << "the figure itself in the caller's colour";

  // Through the scene's faded draw the trail flag decides.
  graphics_->ClearCalls();
  // The last argument of DrawAvatarFaded stays 0 in both draws, so it is not what brings the six
  // copies.
  own_.m_bTrailOn = 0;
  own_.DrawAvatarFaded(map_.view, 0x80FFFFFFu, 0);
  EXPECT_EQ(CompositionDraws(), 1u);
  graphics_->ClearCalls();
  own_.m_bTrailOn = 1;
  own_.DrawAvatarFaded(map_.view, 0xFFFFFFFFu, 0);
  EXPECT_EQ(CompositionDraws(), 7u);
}

TEST_F(MyPlayerCompositedDrawTest, NothingIsComposedOffTheScreenOrWithoutTheImage) {
  own_.SetPos(5000.0, 300.0);
  own_.DrawComposited(map_.view, 0xFFFFFFFFu, 1);
  EXPECT_EQ(CompositionDraws(), 0u);
  own_.SetPos(400.0, 300.0);
  CompositionImage = nullptr;
  own_.DrawComposited(map_.view, 0xFFFFFFFFu, 1);
  EXPECT_EQ(CompositionDraws(), 0u);
}

TEST_F(MyPlayerCompositedDrawTest, TheTrailIsRefilledEveryFourthUpdateOnlyWhileOnScreen) {
  own_.SetPos(123.46, 77.94);
  own_.m_trailTick = 7;
  own_.UpdateTrail();
  EXPECT_EQ(own_.m_trail[1].x, 123);
  EXPECT_EQ(own_.m_trail[1].y, 77);
  EXPECT_EQ(own_.m_trail[1].alpha, 220);
  EXPECT_EQ(own_.m_trailTick, 8);
  // The tick is now 8, so this update only fades: record 1 drops by its step of 5 and record 2
  // keeps its initial 0.
  own_.UpdateTrail();
  EXPECT_EQ(own_.m_trail[1].alpha, 215) << "the next update fades it";
  EXPECT_EQ(own_.m_trail[2].alpha, 0) << "tick 8 refills nothing";

  // Without a frame to place the body the trail stands still.
  own_.motionSet = nullptr;
  // Like 7, 11 is the last tick of a group of four, so a refill would be due; the missing motion
  // set stops the update before it touches the tick or a record.
  own_.m_trailTick = 11;
  own_.UpdateTrail();
  EXPECT_EQ(own_.m_trailTick, 11);
  EXPECT_EQ(own_.m_trail[1].alpha, 215);
}

}  // namespace
}  // namespace vaelmoor
