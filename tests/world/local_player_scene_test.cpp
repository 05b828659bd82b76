#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "field/field_own_player_port.h"
#include "field/field_state.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/objects_state.h"
#include "objects/particle_emit_port.h"
#include "resources/resource_test_files.h"
#include "resources/sprite_image.h"
#include "scene_test_support.h"
#include "support/skill_effect_spawn_port_fake.h"
#include "support/sprite_particles_fake.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/world_canvas.h"
#include "world/world_files.h"
#include "world/world_packs.h"
#include "world/world_wiring.h"

namespace vaelmoor {
namespace {

// The own character of the scene on a map 20 x 10 cells with a floor line at row 200 of layer 1,
// driven through the world's ports as the stage will drive it.
class LocalPlayerSceneTest : public test::SceneTest {
 protected:
  LocalPlayerSceneTest() {
    InstallWorld();
    EXPECT_TRUE(test::LoadFloorMapProject(scene()));
    // The sample world's character body: its figure frames and its 32 motions.
    WriteFile("./body.spr", world::SpriteFileBytes("/body.spr", world::CharacterFigure(kBody)));
    WriteFile("./body.mot", world::CharacterMotionBytes("/body.mot", false, true));
    jSprite* sprite = scene().GetObjectSprite(u"/body.spr");
    jMotionSet* motions = scene().GetObjectMotion(u"/body.mot");
    own_ = scene().CreateMyPlayer(sprite, motions, 1, 4, 300.0, 50.0, 1, 1, 1.0f);
  }
  ~LocalPlayerSceneTest() override {
    SetObjectMapPort(nullptr);
    SetObjectPoolPort(nullptr);
    SetParticleEmitPort(nullptr);
    SetFieldOwnPlayerPort(nullptr);
    ResetObjectsState();
    ResetFieldState();
  }
  static constexpr world::Canvas::Colour kBody{60, 90, 170, 255};
  static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // Frames until the character stands on a floor, at most `limit`.
  int FramesToLand(int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      own_->Process();
      if (own_->m_bAirborne == 0 && own_->speed == 0.0f && n > 1) return n;
    }
    return -1;
  }

  jObject_MyPlayer* own_ = nullptr;
};

TEST_F(LocalPlayerSceneTest, FallsLandsWalksAndJumps) {
  ASSERT_NE(own_, nullptr);
  ASSERT_EQ(GetObjectPoolPort().GetMyPlayer(), own_);
  EXPECT_GT(FramesToLand(), 1);
  EXPECT_GE(own_->y, 199.0);
  EXPECT_LT(own_->y, 200.0);
  EXPECT_EQ(own_->GetMotion(), 0);

  const double floorY = own_->y;
  own_->moveSpeed = 3.0f;
  own_->SetAction(1);
  for (int i = 0; i < 10; ++i) own_->Process();
  EXPECT_EQ(own_->x, 330.0);
  EXPECT_EQ(own_->y, floorY);
  EXPECT_EQ(own_->GetMotion(), 1);

  own_->moveSpeed = 0.0f;
  own_->Process();
  EXPECT_EQ(own_->GetMotion(), 0);  // the walk without speed stands

  // A jump as the stage starts it: upward speed, in the air, motion 3.
  own_->m_airState = 1;
  own_->m_bAirborne = 1;
  own_->speed = -12.0f;
  own_->SetAction(3);
  double top = own_->y;
  for (int i = 0; i < 60 && (own_->m_bAirborne != 0 || i == 0); ++i) {
    own_->Process();
    if (own_->y < top) top = own_->y;
  }
  EXPECT_LT(top, floorY - 40.0);
  EXPECT_EQ(own_->m_bAirborne, 0);
  EXPECT_GE(own_->y, 199.0);
  EXPECT_LT(own_->y, 200.0);
  EXPECT_EQ(own_->GetMotion(), 0);
  EXPECT_EQ(own_->x, 330.0);
}

// The world's skill (two-roll strike 4, effect A 1201, echoed as a spell) shows its launch
// effect at the body's launch event of the spell motion: once per cast, from the hand.
TEST_F(LocalPlayerSceneTest, TheSkillThrowsItsLaunchEffectAtTheSpellMotionsEvent) {
  ASSERT_NE(own_, nullptr);
  ASSERT_GT(FramesToLand(), 1);
  test::SkillEffectSpawnPortFake spawner;
  own_->SetPendingAction(4, 1);
  own_->SetPendingSkillA(static_cast<int16_t>(world::kLaunchEffect));
  own_->SetPendingSkillB(0);
  own_->m_wActionStep = 2;
  own_->SetSkillStateByte(1);
  own_->m_nSpellSerial = 1;
  own_->SetAction(world::kLaunchMotion);
  for (int i = 0; i < 40 && own_->GetMotion() == world::kLaunchMotion; ++i) own_->Process();
  const auto mine = spawner.Of(test::SkillEffectSpawnPortFake::Call::kMine);
  const auto launched =
      std::count_if(mine.begin(), mine.end(), [](const auto& r) { return r.kind == 1201; });
  EXPECT_EQ(launched, 1);
  ASSERT_FALSE(spawner.effects.empty());
  const jObject_Effect& e = *spawner.effects.front();
  EXPECT_EQ(e.typeId, world::kLaunchEffect);
  EXPECT_DOUBLE_EQ(e.GetX(), 330.0);
  EXPECT_FLOAT_EQ(e.moveSpeed, 20.0f);
  EXPECT_EQ(e.workA, 50);
}

// A picture of the screen that frame images paint their own pixels into (scale 1, no rotation).
struct ScreenPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<world::Canvas::Colour> pixels;
  ScreenPicture(int32_t w, int32_t h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
  bool Opaque(int32_t x, int32_t y) const {
    return pixels[static_cast<size_t>(y) * width + x].a != 0;
  }
};

class PaintingImage final : public SpriteImage {
 public:
  PaintingImage(const world::Canvas& art, ScreenPicture* picture) : art_(art), picture_(picture) {
    width = displayWidth = static_cast<uint16_t>(art.width());
    height = displayHeight = static_cast<uint16_t>(art.height());
  }
  bool Read(ResourceFile&, bool) override { return false; }
  bool HasTexture() const override { return true; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float, float, uint32_t, float, float) override {
    for (int32_t row = 0; row < art_.height(); ++row) {
      for (int32_t column = 0; column < art_.width(); ++column) {
        const world::Canvas::Colour c =
            art_.At(mirror < 0 ? art_.width() - 1 - column : column, row);
        const int32_t px = x + column;
        const int32_t py = y + row;
        if (c.a == 0 || px < 0 || py < 0 || px >= picture_->width || py >= picture_->height)
          continue;
        picture_->pixels[static_cast<size_t>(py) * picture_->width + px] = c;
      }
    }
    ++draws;
  }
  void DrawScaledXY(int32_t, int32_t, int8_t, float, float, float, uint32_t, float,
                    float) override {}
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, float, float) override {}
  int draws = 0;

 private:
  world::Canvas art_;
  ScreenPicture* picture_;
};

// The character's own particles are drawn with it at its world position, before the body; the
// soul part's particles, when it has them, after the body.
TEST_F(LocalPlayerSceneTest, ItsOwnParticlesAreDrawnAtItsPosition) {
  ASSERT_NE(own_, nullptr);
  ASSERT_GT(FramesToLand(), 1);
  own_->Layer(kLayerDress).loop = 1;  // a shown layer: the scene draws the character
  auto sparkles = std::make_unique<test::SpriteParticlesFake>();
  auto soul = std::make_unique<test::SpriteParticlesFake>();
  test::SpriteParticlesFake* sparkles_ = sparkles.get();
  test::SpriteParticlesFake* soul_ = soul.get();
  own_->m_particles = std::move(sparkles);
  scene().DrawMyPlayer(own_->layer, own_);
  ASSERT_EQ(sparkles_->draws.size(), 1u);
  EXPECT_EQ(sparkles_->draws[0].layer, 0);
  EXPECT_EQ(sparkles_->draws[0].x, static_cast<int32_t>(own_->x));
  EXPECT_EQ(sparkles_->draws[0].y, static_cast<int32_t>(own_->y));
  own_->m_soulParticles = std::move(soul);
  scene().DrawMyPlayer(own_->layer, own_);
  EXPECT_EQ(sparkles_->draws.size(), 2u);
  ASSERT_EQ(soul_->draws.size(), 1u);
  EXPECT_EQ(soul_->draws[0].x, static_cast<int32_t>(own_->x));
}

TEST_F(LocalPlayerSceneTest, ThePictureShowsItStandingOnTheFloor) {
  ASSERT_NE(own_, nullptr);
  EXPECT_GT(FramesToLand(), 1);
  ASSERT_EQ(own_->GetMotion(), 0);
  for (int i = 0; i < 30; ++i) own_->Process();  // it keeps standing
  ASSERT_EQ(own_->GetMotion(), 0);
  ASSERT_EQ(own_->GetFrame(), 0);

  // The body's frames paint the sample world's figure into the picture.
  const std::vector<world::Canvas> art = world::CharacterFigure(kBody);
  ASSERT_EQ(own_->sprite->frameCount, static_cast<int32_t>(art.size()));
  const Rect view = *scene().GetMapView()->GetViewRect();
  ScreenPicture picture(view.right - view.left, view.bottom - view.top);
  std::vector<PaintingImage*> images;
  for (int32_t f = 0; f < own_->sprite->frameCount; ++f) {
    auto image = std::make_unique<PaintingImage>(art[static_cast<size_t>(f)], &picture);
    images.push_back(image.get());
    own_->sprite->frames[f].image = std::move(image);
  }
  own_->Draw(view, -1);
  ASSERT_EQ(images[0]->draws, 1);  // the standing frame, and only it

  int32_t left = picture.width, right = -1, top = picture.height, bottom = -1;
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      if (!picture.Opaque(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, 0) << "nothing was drawn";
  // The feet rest on the floor line, the figure centred on the character's x, upright.
  const auto feet = static_cast<int32_t>(own_->GetY()) - view.top;
  const auto centre = static_cast<int32_t>(own_->GetX()) - view.left;
  EXPECT_LE(std::abs(bottom + 1 - feet), 2) << bottom;
  EXPECT_LE(std::abs((left + right + 1) / 2 - centre), 2) << left << ".." << right;
  EXPECT_EQ(bottom - top + 1, 74);  // head to feet of the figure: rows 4 .. 77
  const world::Canvas::Colour headPixel =
      picture.pixels[static_cast<size_t>(top + 10) * picture.width + centre];
  EXPECT_EQ(headPixel.r, 240);  // the head is on top
  const world::Canvas::Colour legPixel =
      picture.pixels[static_cast<size_t>(bottom - 2) * picture.width + centre - 3];
  EXPECT_EQ(legPixel.r, world::kInk.r);  // the legs at the bottom
}

}  // namespace
}  // namespace vaelmoor
