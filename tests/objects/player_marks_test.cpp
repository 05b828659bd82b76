/*
 * Covers two marks shown with a player: the big-hit sprite, whose frame depends on a countdown
 * timer, and the title style, which is looked up by id in a group of the effect resources. The
 * big-hit test sets the timer by hand and records which frame is drawn. The style test builds its
 * own group in the global effect resources, which must exist before a lookup can succeed and are
 * released after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "resources/effect_resources.h"

namespace vaelmoor {
namespace {

class PlayerMarksTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ReleaseEffectResources();
    ResetObjectsState();
  }
  // A title style entry: colour index, style value and the ids it serves.
  static std::unique_ptr<SpritePackEntry> Style(uint16_t colour, int16_t value,
                                                std::vector<uint32_t> ids) {
    auto e = std::make_unique<SpritePackEntry>();
    e->kind = colour;
    // The entry's field is unsigned: -4 is stored as 65532 and has to come back from the lookup as
    // -4.
    e->subKind = static_cast<uint16_t>(value);
    e->ids = std::move(ids);
    return e;
  }

  jObject_Player player_;
};

TEST_F(PlayerMarksTest, BigHitShowsTheFirstFrameAtBothEnds) {
  std::vector<test::DrawCall> first;
  std::vector<test::DrawCall> second;
  jSprite sprite;
  sprite.frameCount = 2;
  sprite.frames = std::make_unique<jSpriteFrame[]>(2);
  sprite.frames[0].image = std::make_unique<test::RecordingImage>(&first);
  sprite.frames[1].image = std::make_unique<test::RecordingImage>(&second);
  player_.m_bigHitSprite = &sprite;
  player_.StartBigHit(1);
  EXPECT_EQ(player_.m_bigHitShown, 1);
  EXPECT_EQ(player_.m_bigHitTimer, 200);
  EXPECT_EQ(player_.m_bigHitSprite, &sprite) << "a loaded sprite is kept";
  // Timers 200 to 196 and 4 to 1 show frame 0; the 191 values from 195 to 5 show frame 1.
  for (int32_t timer = 200; timer >= 1; --timer) {
    first.clear();
    second.clear();
    player_.m_bigHitTimer = timer;
    player_.DrawBigHit(50, 60);
    const bool edge = timer >= 196 || timer <= 4;
    ASSERT_EQ(first.size(), edge ? 1u : 0u) << timer;
    ASSERT_EQ(second.size(), edge ? 0u : 1u) << timer;
  }
  // The lists are cleared on every pass, so this is the draw made at timer 1.
  EXPECT_EQ(first[0].x, 50);
  player_.m_bigHitSprite = nullptr;
  player_.StartBigHit(1);
  EXPECT_EQ(player_.m_bigHitSprite, nullptr) << "skipLoad loads nothing";
  player_.DrawBigHit(50, 60);  // draws nothing without a sprite
}

TEST_F(PlayerMarksTest, TitleStyleFromItsGroup) {
  player_.m_titleStyleId = 7;
  EXPECT_FALSE(player_.LookupTitleStyle()) << "without the effect resources";
  CreateEffectResources();
  EffectGroup group;
  group.spriteEntries.push_back(Style(0, 3, {1, 2}));
  // Id 7 is here and in the next entry too, so the result depends on the entry order.
  group.spriteEntries.push_back(Style(1, -4, {5, 7, 7}));
  group.spriteEntries.push_back(Style(0, 9, {7}));
  ASSERT_TRUE(g_pEffectResources->SetGroup(77, std::move(group)));

  EXPECT_EQ(player_.m_titleStyleSet, 255);
  EXPECT_FALSE(player_.LookupTitleStyle()) << "set 255 is false at once";
  player_.m_titleStyleSet = 0;
  EXPECT_FALSE(player_.LookupTitleStyle()) << "group 76 is empty";
  // The group number is 76 plus the set, so set 1 reaches the group 77 filled above.
  player_.m_titleStyleSet = 1;
  ASSERT_TRUE(player_.LookupTitleStyle());
  EXPECT_EQ(player_.m_titleColour, 0xFFFFFFFFu);
  EXPECT_EQ(player_.m_titleStyleValue, -4) << "the first match";
  player_.m_titleStyleId = 8;
  player_.m_titleColour = 0x12345678u;
  EXPECT_FALSE(player_.LookupTitleStyle());
  EXPECT_EQ(player_.m_titleColour, 0x12345678u) << "no match keeps the fields";
  EXPECT_EQ(player_.m_titleStyleValue, -4);
}

}  // namespace
}  // namespace vaelmoor
