/*
 * Checks the geometry and sprite loading of a kite held on a wire. Place and SetAnchor derive the
 * two end points from a screen position, Drag pulls one end away within limits, and Relax brings
 * the drag back a little per call. SetAnchor also turns the current drag into stretch factors for
 * the wire sprite, so that sprite must be loaded before it is called here. The loading tests write
 * real sprite files into a scratch folder and show that kite and wire are kept or dropped
 * together.
 */
#include "objects/player_effect_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../resources/resource_test_files.h"
#include "core/screen_size.h"
#include "objects/object_fixtures.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class PlayerEffectRecordTest : public ::testing::Test {
 protected:
  // The index is a global, so it is put back after each test as well.
  void SetUp() override { ResolutionIndex = 0; }  // a 1024-pixel screen
  void TearDown() override { ResolutionIndex = 0; }
};

TEST_F(PlayerEffectRecordTest, PlaceChoosesTheSideFromTheScreenPosition) {
  struct Case {
    int32_t x, dir;
    uint8_t mirrored;
    int32_t pointBX;
  };
  // Unmirrored, point B is x + 24; mirrored, it is x - 220. Near a screen edge the side is forced
  // whatever the direction: 100 facing left stays unmirrored, 900 facing right is mirrored. At 220
  // the mirrored point would be 0, and that still counts as too close to the edge.
  const Case cases[] = {
      {100, -1, 0, 124}, {900, 1, 1, 680}, {500, -1, 1, 280}, {500, 1, 0, 524}, {220, -1, 0, 244}};
  for (const Case& c : cases) {
    PlayerEffectRecord kite;
    kite.Place(c.x, 400, c.dir);
    EXPECT_EQ(kite.mirrored, c.mirrored) << c.x << " " << c.dir;
    EXPECT_EQ(kite.pointBX, c.pointBX) << c.x << " " << c.dir;
    EXPECT_EQ(kite.pointBY, 93);
  }
}

TEST_F(PlayerEffectRecordTest, DragStopsGrowingPastItsLimits) {
  PlayerEffectRecord kite;
  kite.mirrored = 1;
  kite.pointAX = 300;
  kite.pointAY = 50;
  kite.dragX = 90;
  // From 90 the drag may grow to 120, and B follows as A plus drag: 300 + 120 = 420 and 50 + 5 =
  // 55. The next 30 is refused outright rather than cut to fit.
  kite.Drag(30, 5);
  EXPECT_EQ(kite.dragX, 120);
  EXPECT_EQ(kite.dragY, 5);
  EXPECT_EQ(kite.pointBX, 420);
  EXPECT_EQ(kite.pointBY, 55);
  kite.Drag(30, 0);
  EXPECT_EQ(kite.dragX, 120);
  // Beyond the screen edge nothing changes.
  kite.pointAX = 1000;
  kite.Drag(-50, 7);
  EXPECT_EQ(kite.dragY, 5);
}

TEST_F(PlayerEffectRecordTest, RelaxWalksTheDragBackTwoAtATime) {
  PlayerEffectRecord kite;
  kite.dragX = 5;
  kite.dragY = -4;
  kite.Relax();
  EXPECT_EQ(kite.dragX, 3);
  EXPECT_EQ(kite.dragY, -2);
  kite.Relax();
  EXPECT_EQ(kite.dragX, 1);
  EXPECT_EQ(kite.dragY, 0);
  // An odd drag never reaches 0: 5 goes 3, 1 and then stays at 1, while -1 steps up by two and
  // lands on 1 as well.
  kite.Relax();
  EXPECT_EQ(kite.dragX, 1);
  kite.dragX = -1;
  kite.Relax();
  EXPECT_EQ(kite.dragX, 1);
}

TEST_F(PlayerEffectRecordTest, AnchorStretchesTheWireByTheDrag) {
  std::vector<test::DrawCall> calls;  // outlives the wire's images
  PlayerEffectRecord kite;
  kite.wireSprite = test::MakeSprite({{200, 100}}, &calls);
  struct Case {
    uint8_t mirrored;
    int32_t dragX, dragY;
    float stretchX, stretchY;
  };
  // The wire is 200 x 100, so a drag of 50 is a quarter of its width. Mirrored it shortens the
  // wire to 1 - 0.25 = 0.75, unmirrored it lengthens it to 1.25. Vertically the base is 0.9, and a
  // drag of 20 takes off 20 / 100.
  const Case cases[] = {{1, 50, 20, 0.75f, 0.9f - 0.2f},
                        {1, -50, -20, 1.25f, 0.2f + 0.9f},
                        {0, 50, 0, 1.25f, 0.9f},
                        {0, -50, 0, 0.75f, 0.9f},
                        {0, 0, 0, 1.0f, 0.9f}};
  for (const Case& c : cases) {
    kite.mirrored = c.mirrored;
    kite.dragX = c.dragX;
    kite.dragY = c.dragY;
    kite.SetAnchor(600, 400);
    EXPECT_FLOAT_EQ(kite.stretchX, c.stretchX) << int{c.mirrored} << " " << c.dragX;
    EXPECT_FLOAT_EQ(kite.stretchY, c.stretchY) << c.dragY;
    EXPECT_EQ(kite.pointAX, c.mirrored ? 380 : 820);
    EXPECT_EQ(kite.pointBX, c.mirrored ? 380 + c.dragX : 624);
    EXPECT_EQ(kite.pointBY, 93 + c.dragY);
  }
}

class KiteLoadTest : public PlayerEffectRecordTest {
 protected:
  void WriteUiSprite(const std::u16string& name) {
    std::u16string path;
    g_pResourcePathTbl->MakeUiPath(path, name);
    const std::string narrow(path.begin(), path.end());
    test::WriteTestSprite(narrow, "/kite.spr");
  }

  // Declared first, so the folder exists before the two scoped states and outlives them.
  test::ScratchDir dir_;
  test::ScopedResourcesState resources_;
  test::ScopedResourcePathTable paths_{
      {"kite_wire.spr", "Shield_kite_1.spr", "Shield_kite_2.spr", "Shield_kite_3.spr"}, "Kite"};
};

TEST_F(KiteLoadTest, UnknownKindLoadsTheFirstKite) {
  WriteUiSprite(u"kite_wire.spr");
  WriteUiSprite(u"Shield_kite_1.spr");
  PlayerEffectRecord kite;
  EXPECT_TRUE(kite.Init(500, 400, 1, 7));
  ASSERT_NE(kite.kiteSprite, nullptr);
  EXPECT_NE(kite.wireSprite, nullptr);
  EXPECT_EQ(kite.pointBX, 524);
  // Kind 2 has no file: both sprites go.
  EXPECT_FALSE(kite.LoadKite(2));
  EXPECT_EQ(kite.kiteSprite, nullptr);
  EXPECT_EQ(kite.wireSprite, nullptr);
}

TEST_F(KiteLoadTest, MissingWireLoadsNoKite) {
  WriteUiSprite(u"Shield_kite_1.spr");
  PlayerEffectRecord kite;
  EXPECT_FALSE(kite.LoadKite(1));
  EXPECT_EQ(kite.kiteSprite, nullptr);
  EXPECT_EQ(kite.wireSprite, nullptr);
}

}  // namespace
}  // namespace vaelmoor
