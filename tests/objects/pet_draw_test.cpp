/*
 * Draws a pet into recording sprites and compares the calls with hand-computed screen points.
 * DrawWithEquip subtracts the view's corner, adds the frame offset and brings the equipment layer
 * into step with the pet, while DrawDisplay takes the pet's position as a screen point. The pet
 * stands at (300, 200), so its reference point appears at (200, 150) in the view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "objects/pet_object.h"

namespace vaelmoor {
namespace {

// A pet whose frames are offset (5, -8) from its reference point, seen from a view at (100, 50).
class PetDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pet_.sprite = sprite_.get();
    pet_.motionSet = motions_.get();
    pet_.typeId = 9210011;
    pet_.active = 1;
    pet_.inUse = 1;
    pet_.SetAction(0);
    pet_.SetPos(300.0, 200.0);
  }

  // Declared before the sprite that is given its address, so the list is destroyed after the
  // sprite.
  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jSprite> sprite_ = test::MakeSprite({{40, 60}}, &calls_);
  std::unique_ptr<jMotionSet> motions_ =
      test::MakeMotionSet({{u"stand", {test::Frame(4, 0, 5, -8), test::Frame(4, 0, 5, -8)}}});
  std::vector<test::DrawCall> layer_calls_;
  std::unique_ptr<jSprite> layer_sprite_ = test::MakeSprite({{40, 60}}, &layer_calls_);
  std::unique_ptr<jMotionSet> layer_motions_ =
      test::MakeMotionSet({{u"stand", {test::Frame(4), test::Frame(4)}}});
  jObject_PET pet_;
  Rect view_{100, 50, 900, 650};
};

TEST_F(PetDrawTest, BodyIsDrawnAtItsScreenPointOrLiftedOrRotated) {
  struct Case {
    const char* what;
    int32_t type;
    uint8_t level;
    float angle;
    int32_t x;
    int32_t y;
  };
  // The plain point is 300 - 100 + 5 = 205 and 200 - 50 - 8 = 142. The lift takes 40 more off y
  // from level 6 on, giving 102. A rotated pet ignores both the offset and the lift and is drawn
  // at (200, 150).
  const Case cases[] = {
      {"plain", 9210011, 1, 0.0f, 205, 142},
      {"grown lifted kind", 9210121, 6, 0.0f, 205, 102},
      {"young lifted kind", 9210121, 5, 0.0f, 205, 142},
      {"rotated, no lift", 9210121, 6, 30.0f, 200, 150},
      {"rotated other kind", 9210011, 1, -45.0f, 200, 150},
  };
  for (const Case& c : cases) {
    calls_.clear();
    pet_.typeId = c.type;
    pet_.SetGradeLevel(c.level);
    pet_.SetAngle(c.angle);
    pet_.DrawWithEquip(view_, -1, 0);
    ASSERT_EQ(calls_.size(), 1u) << c.what;
    // The frame image (40 x 60) is centred on the point it is drawn at.
    EXPECT_EQ(calls_[0].x, c.x - 20) << c.what;
    EXPECT_EQ(calls_[0].y, c.y - 30) << c.what;
    EXPECT_FLOAT_EQ(calls_[0].angle, c.angle) << c.what;
  }
}

TEST_F(PetDrawTest, NamedKindFacesRightWhateverItsDirection) {
  pet_.SetDirection(-1);
  // The third argument equals the pet's typeId here, so the mirror is 1 despite direction -1; the
  // next call names another kind and the direction counts again.
  pet_.DrawWithEquip(view_, -1, 9210011);
  pet_.DrawWithEquip(view_, -1, 9212031);
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[0].mirror, 1);
  EXPECT_EQ(calls_[1].mirror, -1);
}

TEST_F(PetDrawTest, OffScreenPetIsNeitherDrawnNorSynced) {
  pet_.SetEquipLayer(layer_sprite_.get(), layer_motions_.get());
  ASSERT_EQ(pet_.equipSprite.b0, 1);
  EXPECT_DOUBLE_EQ(pet_.equipSprite.x(), 300.0);
  // Far beyond the view's right edge of 900, so the layer keeps the 300 it took over when it was
  // set.
  pet_.SetPos(9000.0, 200.0);
  pet_.DrawWithEquip(view_, -1, 0);
  EXPECT_TRUE(calls_.empty());
  EXPECT_DOUBLE_EQ(pet_.equipSprite.x(), 300.0);
  pet_.SetPos(400.0, 200.0);
  pet_.SetFrame(1);
  pet_.DrawWithEquip(view_, -1, 0);
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_DOUBLE_EQ(pet_.equipSprite.x(), 400.0);
  EXPECT_EQ(pet_.equipSprite.frame(), 1);
}

TEST_F(PetDrawTest, HiddenEquipmentLayerIsLeftAlone) {
  // Must precede SetEquipLayer: the layer is set up hidden from an inactive pet, and the sync then
  // leaves its scale and position at their defaults.
  pet_.active = 0;
  pet_.SetEquipLayer(layer_sprite_.get(), layer_motions_.get());
  EXPECT_EQ(pet_.equipSprite.b0, 0);
  pet_.SetScale(2.0f);
  pet_.SyncEquipSprite();
  EXPECT_FLOAT_EQ(pet_.equipSprite.scale(), 1.0f);
  EXPECT_DOUBLE_EQ(pet_.equipSprite.x(), 0.0);
}

TEST_F(PetDrawTest, DisplayPetDrawsAtItsScreenPosition) {
  pet_.SetPos(42.06, 17.0);
  pet_.color = 0x7FFFFFFF;
  pet_.DrawDisplay();
  ASSERT_EQ(calls_.size(), 1u);
  // The fraction of 42.06 is dropped and the frame offset is not applied, which would have given
  // 47.
  EXPECT_EQ(calls_[0].x, 42 - 20);
  EXPECT_EQ(calls_[0].y, 17 - 30);
  EXPECT_EQ(calls_[0].colour, 0x7FFFFFFFu);
  EXPECT_FLOAT_EQ(calls_[0].pivotX, 0.0f);
}

}  // namespace
}  // namespace vaelmoor
