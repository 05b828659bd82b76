/*
 * Checks how the map layers choose what to draw, in which colour and against which rectangle, and
 * which objects are released for lying outside their area. The first tests call the rule functions
 * directly; the others place objects in the scene's pools, set theme, stage, events or camera, and
 * run a layer's draw method. Drawing stores the chosen colour in the object, so the tests read
 * that field instead of pixels. A colour still at the value Place gave it means that the object
 * was left out or that its rule keeps its own colour.
 */
#include "world/map_layers.h"

#include <gtest/gtest.h>

#include "core/screen_size.h"
#include "map_test_support.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "scene_test_support.h"
#include "world/map_view.h"

namespace vaelmoor {
namespace {

TEST(ParallaxRect, LayerScrollsInProportionToTheWorld) {
  struct Case {
    const char* what;
    Rect extent, view, world;
    Rect want;
  };
  // The offset is (layer size - screen size) * camera / (world size - screen size), taken per
  // axis. In the first case the vertical part is 256 * 128 / 256 = 128. When world and screen are
  // equally wide the divisor would be 0, so the camera's -40 is kept.
  const Case cases[] = {
      // Layer 2048 wide over a 4096 world: camera 1536 of 3072 puts the layer at 512 of 1024.
      {"scrolls",
       {0, 0, 2048, 1024},
       {1536, 128, 2560, 896},
       {0, 0, 4096, 1024},
       {512, 128, 1536, 896}},
      {"layer as wide as the screen stays at 0",
       {0, 0, 1024, 768},
       {900, 0, 1924, 768},
       {0, 0, 4096, 768},
       {0, 0, 1024, 768}},
      {"world as wide as the screen keeps the camera's place",
       {0, 0, 2048, 768},
       {-40, 0, 984, 768},
       {0, 0, 1024, 768},
       {-40, 0, 984, 768}},
      {"a non-positive right edge becomes the screen width",
       {0, 0, 0, 768},
       {3072, 0, 4096, 768},
       {0, 0, 4096, 768},
       {-1024, 0, 1024, 768}},
  };
  // In the last case the layer is 0 wide, so its left edge is (0 - 1024) * 3072 / 3072 = -1024 and
  // its right edge 0. That right edge is then replaced by 1024, while the left one stays.
  for (const Case& c : cases) {
    EXPECT_EQ(ParallaxRect(c.extent, c.view, c.world, 1024, 768), c.want) << c.what;
  }
}

TEST(SeeThroughFade, OverlapAfterWideningSetsTheAlpha) {
  // The alpha is 255 less the smaller of the two overlaps. In the first case that is 60 across
  // against 200 down, which gives 195.
  const Rect own{100, 100, 200, 300};
  // Starts 40 pixels right of the own box: widened by 100 it overlaps 60.
  EXPECT_EQ(SeeThroughAlpha({240, 0, 400, 600}, own, true), 195);
  EXPECT_EQ(SeeThroughAlpha({400, 0, 600, 600}, own, true), 255);   // too far for any overlap
  EXPECT_EQ(SeeThroughAlpha({0, 0, 1000, 1000}, own, false), 155);  // never below 155
  // The top is widened only when asked: an object 50 below the own box.
  EXPECT_EQ(SeeThroughAlpha({0, 350, 1000, 1000}, own, false), 255);
  // Widened by 100, the top moves from 350 to 250, which is 50 above the own box's bottom at 300:
  // 255 - 50 = 205.
  EXPECT_EQ(SeeThroughAlpha({0, 350, 1000, 1000}, own, true), 205);
}

TEST(MapLayerLists, TypeListsAndListD) {
  EXPECT_TRUE(IsWhiteListType(3390012));
  EXPECT_FALSE(IsWhiteListType(3390016));
  EXPECT_TRUE(IsWhiteListType(3390101));
  EXPECT_TRUE(IsFadeExemptType(3109010));
  EXPECT_FALSE(IsFadeExemptType(3109008));
  EXPECT_TRUE(InFilterListA(3360417));
  EXPECT_FALSE(InFilterListA(3360212));
  EXPECT_TRUE(InFilterListB(3360212));
  const std::array<int8_t, 4> quiet{0, 0, 0, 0};
  // Bytes 0 and 2 are both set here, which lifts the list for the same theme and stage.
  const std::array<int8_t, 4> running{2, 0, 3, 0};
  EXPECT_TRUE(FilterListDApplies(42, 3, quiet));
  EXPECT_FALSE(FilterListDApplies(42, 3, running));
  EXPECT_FALSE(FilterListDApplies(42, 5, quiet));
  EXPECT_FALSE(FilterListDApplies(41, 3, quiet));
}

class MapLayerTest : public test::SceneTest {
 protected:
  // The draw methods do nothing without a map view, so the fixture supplies one before any test
  // runs.
  MapLayerTest() { scene().mapView = std::make_unique<jMapView>(); }

  // An in-use map object without sprite at a visible world position.
  jObject_Object& Place(ObjectPool<jObject_Object>& pool, int32_t slot, int32_t type,
                        double x = 100.0, double y = 100.0) {
    jObject_Object& o = pool[slot];
    o.inUse = 1;
    o.typeId = type;
    o.SetPos(x, y);
    // A marker colour that none of the rules tested here produces. The object has no sprite, yet
    // its colour is still set when its layer is drawn.
    o.color = 0x01020304;
    return o;
  }
};

TEST_F(MapLayerTest, KindFiveColoursByRule) {
  jProject& s = scene();
  jObject_Object& grey = Place(s.mapObjects5, 0, 3800013);
  jObject_Object& white = Place(s.mapObjects5, 1, 3390012);
  jObject_Object& tinted = Place(s.mapObjects5, 2, 3390016);
  jObject_Object& kept = Place(s.mapObjects5, 3, 3105031);
  jObject_Object& filtered = Place(s.mapObjects5, 4, 3360212);
  // It has the same type as the tinted object, so its position alone must account for the
  // unchanged colour.
  jObject_Object& away = Place(s.mapObjects5, 5, 3390016, 5000.0, 100.0);
  s.DrawLayerObjects5(200, 10, 20, 30);
  EXPECT_EQ(static_cast<uint32_t>(grey.color), 0xFF828282u);
  EXPECT_EQ(static_cast<uint32_t>(white.color), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<uint32_t>(tinted.color), LayerColour(200, 10, 20, 30));
  EXPECT_EQ(kept.color, 0x01020304);
  EXPECT_EQ(filtered.color, 0x01020304);  // list B is left out
  EXPECT_EQ(away.color, 0x01020304);      // outside the view

  // With event byte 1 set, list B no longer hides its types, and the same object takes the layer's
  // tint.
  events_.events = {0, 1, 0, 0};
  s.DrawLayerObjects5(200, 10, 20, 30);
  EXPECT_EQ(static_cast<uint32_t>(filtered.color), LayerColour(200, 10, 20, 30));
}

// The own character and a kind-5 object drawn from one 64 x 32 sprite at the same place.
class SeeThroughLayerTest : public MapLayerTest {
 protected:
  // Both files have to be saved before the scene is asked for them by name, and the sprite and
  // motions are needed to create the two objects.
  SeeThroughLayerTest() {
    test::ByteWriter w;
    test::WriteSpriteHeader(w, "/box.spr", "second", 1);
    test::WriteSpriteFrame(w, 0, {}, {}, 3, 64, 32);
    w.Save("./box.spr");
    test::WriteTestMotion("./box.mot", "/box.mot", 1);
    sprite = scene().GetObjectSprite(u"/box.spr");
    motions = scene().GetObjectMotion(u"/box.mot");
    own = scene().CreateMyPlayer(sprite, motions, 1, 0, 300.0, 300.0, 1, 1, 1.0f);
    object = scene().CreateMapObjectEx(sprite, motions, 3000001, 0, 300.0, 300.0, 5, 1, 1, 1.0f);
  }
  // As a member it is built before the constructor body, so a render device is installed when the
  // sprite is loaded. It is also destroyed before the base fixture, which clears the global device
  // pointer first.
  test::RecordingDevice device_;
  jSprite* sprite = nullptr;
  jMotionSet* motions = nullptr;
  jObject_MyPlayer* own = nullptr;
  jObject_Object* object = nullptr;
};

TEST_F(SeeThroughLayerTest, KindFiveFadesOverTheOwnCharacterOnItsLayer) {
  // The pointers are checked here because GoogleTest's fatal assertions cannot be used in a
  // constructor.
  ASSERT_NE(own, nullptr);
  ASSERT_NE(object, nullptr);
  Rect box;
  // The expected fade is worked out from the box the object really draws, so the test does not
  // depend on how the sprite is anchored.
  ASSERT_TRUE(object->GetDrawBox(*scene().GetMapView()->GetViewRect(), &box));
  const int32_t height = box.bottom - box.top;
  ASSERT_GT(height, 0);

  scene().DrawLayerObjects5(200, 1, 2, 3);  // own character on layer 1: the tint
  EXPECT_EQ(static_cast<uint32_t>(object->color), LayerColour(200, 1, 2, 3));

  own->layer = 2;
  scene().DrawLayerObjects5(200, 1, 2, 3);
  // Both boxes coincide, so the vertical overlap is the whole height: a height of 32 would give
  // 255 - 32 = 223. This alpha replaces the 200 passed in and does not scale it.
  const int32_t alpha = std::max(255 - height, 155);  // the vertical overlap is the least
  EXPECT_EQ(static_cast<uint32_t>(object->color),
            LayerColour(static_cast<uint8_t>(alpha), 1, 2, 3));

  object->typeId = 3109006;  // fade-exempt
  scene().DrawLayerObjects5(200, 1, 2, 3);
  EXPECT_EQ(static_cast<uint32_t>(object->color), LayerColour(200, 1, 2, 3));
  // The ordinary type is put back so that the theme is the one thing that can stop the fade in the
  // last draw.
  object->typeId = 3000001;
  scene().theme = 42;  // a theme without the fade
  scene().DrawLayerObjects5(200, 1, 2, 3);
  EXPECT_EQ(static_cast<uint32_t>(object->color), LayerColour(200, 1, 2, 3));
}

TEST_F(MapLayerTest, KindSevenKeepsUnlistedColoursAndHidesAllInSomeConditions) {
  jProject& s = scene();
  jObject_Object& plain = Place(s.mapObjects7, 0, 3000001);
  jObject_Object& dim = Place(s.mapObjects7, 1, 3560185);
  jObject_Object& alpha = Place(s.mapObjects7, 2, 3219109);
  // Without the limit, 300 cut to eight bits would become 44.
  alpha.alpha = 300.0f;  // counts as 255
  condition_.condition_value = 12;
  s.DrawLayerObjects7(255, 1, 2, 3);
  // This type is checked because it takes a fixed colour when drawn; the plain one keeps its
  // colour either way and would prove nothing.
  EXPECT_EQ(dim.color, 0x01020304);  // nothing drawn at all
  condition_.condition_value = 0;
  s.DrawLayerObjects7(255, 1, 2, 3);
  EXPECT_EQ(plain.color, 0x01020304);
  EXPECT_EQ(static_cast<uint32_t>(dim.color), 0xCCCCCCCCu);
  EXPECT_EQ(static_cast<uint32_t>(alpha.color), LayerColour(255, 1, 2, 3));
}

TEST_F(MapLayerTest, KindFourSwitchShowsOneOfTwoTypes) {
  jProject& s = scene();
  jObject_Object& on = Place(s.mapObjects4, 0, 3145002);
  jObject_Object& off = Place(s.mapObjects4, 1, 3111046);
  jObject_Object& hidden = Place(s.mapObjects4, 2, 3360201);  // list A
  s.DrawLayerObjects4(128, 9, 9, 9);
  // The switch sets the alpha to 255 or 0 and ignores the 128 passed in; the other three colour
  // arguments still apply.
  EXPECT_EQ(static_cast<uint32_t>(on.color), LayerColour(255, 9, 9, 9));
  EXPECT_EQ(static_cast<uint32_t>(off.color), LayerColour(0, 9, 9, 9));
  EXPECT_EQ(hidden.color, 0x01020304);
  // The value 1000 swaps which of the two types is visible.
  events_.mapSwitch = 1000;
  s.DrawLayerObjects4(128, 9, 9, 9);
  EXPECT_EQ(static_cast<uint32_t>(on.color), LayerColour(0, 9, 9, 9));
  EXPECT_EQ(static_cast<uint32_t>(off.color), LayerColour(255, 9, 9, 9));
}

TEST_F(MapLayerTest, FarLayersUseTheirParallaxRectangleAndObjectAlpha) {
  jProject& s = scene();
  s.layerExtents[0] = {0, 0, 2048, 768};
  // At x = 1500 it lies inside the layer's 1024..2048 but outside the camera's view, which starts
  // at 3072. It is coloured only if the test uses the parallax rectangle.
  jObject_Object& near = Place(s.mapObjects1, 0, 3000001, 1500.0, 100.0);  // inside the layer
  near.alpha = 99.9f;
  jObject_Object& server5 = Place(s.mapObjects1, 1, 3790500);
  s.mapView->worldRect = {0, 0, 4096, 768};
  // The camera is at the end of its range, 3072 of 4096 - 1024, so the layer is at its own end,
  // 2048 - 1024 = 1024.
  s.mapView->SetCameraPos(3072.0f, 0.0f);  // the layer shows 1024..2048
  Rect rect;
  ASSERT_EQ(s.GetLayerViewRect(&rect, 1), &rect);
  EXPECT_EQ(rect, (Rect{1024, 0, 2048, 768}));
  s.DrawLayerObjects1(255, 7, 7, 7);
  // The object's alpha of 99.9 is truncated to 99, and the 255 passed in does not raise it.
  EXPECT_EQ(static_cast<uint32_t>(near.color), LayerColour(99, 7, 7, 7));
  EXPECT_EQ(server5.color, 0x01020304);  // the server-5 objects need server 5
}

TEST_F(MapLayerTest, LeaveOutRulesByKind) {
  using Events = std::array<int8_t, 4>;
  struct Case {
    int32_t kind, type, theme, stage;
    Events events;
    int32_t traGr;
    bool drawn;
  };
  const Events quiet{0, 0, 0, 0};
  // Rows come in near pairs that change one input, such as the stage, an event byte or the kind,
  // so a failure points at one rule. For type 3380921, theme 42 hides it on kind 4 and theme 41
  // does not.
  const Case cases[] = {
      {1, 3109007, 42, 3, {2, 0, 0, 0}, 0, false},  // event running on theme 42
      {1, 3109007, 42, 1, {0, 1, 0, 0}, 0, false},
      {1, 3109007, 42, 3, quiet, 0, true},
      {1, 3109007, 42, 6, {2, 0, 0, 0}, 0, true},  // stage outside 1..5
      {1, 3380931, 42, 3, quiet, 0, false},        // list D
      {1, 3380931, 42, 3, {2, 0, 3, 0}, 0, true},  // list D shown while both bytes run
      {2, 3380931, 42, 2, quiet, 0, false},
      {3, 3380931, 42, 2, quiet, 0, true},  // kind 3 leaves out 3380921 only
      {3, 3380921, 42, 4, quiet, 0, false},
      {4, 3380921, 42, 4, quiet, 0, false},
      {4, 3380921, 41, 4, quiet, 0, true},
      {4, 3360201, 10, 1, {0, 0, 0, 1}, 0, true},  // list A shown by byte 3
      {8, 3109010, 10, 1, quiet, 0, false},
      {8, 3109010, 10, 1, quiet, 1, true},
      {8, 3360418, 10, 1, quiet, 0, false},  // list C
      {8, 3360418, 10, 1, {0, 1, 0, 0}, 0, true},
      {8, 3109010, 57, 1, quiet, 0, false},  // the bright maps leave them out too
  };
  jProject& s = scene();
  for (const Case& c : cases) {
    // The scene is shared by all rows, so every input is set again on each pass and nothing
    // carries over from the row before.
    s.theme = c.theme;
    s.stage = c.stage;
    events_.events = c.events;
    events_.traGr = c.traGr;
    // Placing the object also resets its colour to the marker, which the check below relies on.
    jObject_Object& o = Place(*s.MapObjectPool(c.kind), 0, c.type);
    switch (c.kind) {
      case 1:
        s.DrawLayerObjects1(255, 1, 2, 3);
        break;
      case 2:
        s.DrawLayerObjects2(255, 1, 2, 3);
        break;
      case 3:
        s.DrawLayerObjects3(255, 1, 2, 3);
        break;
      case 4:
        s.DrawLayerObjects4(255, 1, 2, 3);
        break;
      // Kind 8 is the one remaining kind in the table; a row with another kind needs its own case,
      // or it would be drawn through the wrong method.
      default:
        s.DrawLayerObjects8(255, 1, 2, 3);
        break;
    }
    EXPECT_EQ(o.color != 0x01020304, c.drawn)
        << "kind " << c.kind << " type " << c.type << " theme " << c.theme << " stage " << c.stage;
    // The slot is freed so that later draws of the same pool do not meet this row's object.
    o.inUse = 0;
  }
  // On the bright maps kind 8 is drawn white against the view.
  s.theme = 57;
  s.stage = 21;
  // The type is on none of the lists, so the white comes from the map and not from the type.
  jObject_Object& bright = Place(s.mapObjects8, 0, 3000001);
  s.DrawLayerObjects8(255, 1, 2, 3);
  EXPECT_EQ(static_cast<uint32_t>(bright.color), 0xFFFFFFFFu);
}

TEST_F(MapLayerTest, StrayMapObjectsAreReleased) {
  jProject& s = scene();
  s.mapView->worldRect = {0, 0, 2000, 1000};
  // Kind 1 is judged by its layer's extent and not by the world: the object at x = 800 is inside
  // the 2000-wide world but outside these 500 pixels, and is released.
  s.layerExtents[0] = {0, 0, 500, 500};
  jObject_Object& inLayer = Place(s.mapObjects1, 0, 1, 100.0, 100.0);
  jObject_Object& outLayer = Place(s.mapObjects1, 1, 1, 800.0, 100.0);
  jObject_Object& inWorld = Place(s.mapObjects4, 0, 1, 1500.0, 100.0);
  jObject_Object& outWorld = Place(s.mapObjects6, 0, 1, 2500.0, 100.0);
  // Type 3213001 stays although it lies beyond the world, while 3213003 at the same place is
  // released.
  jObject_Object& kept = Place(s.mapObjects7, 0, 3213001, 2500.0, 100.0);
  jObject_Object& gone = Place(s.mapObjects7, 1, 3213003, 2500.0, 100.0);
  s.ReleaseStrayMapObjects(0);
  EXPECT_EQ(inLayer.inUse, 1);
  EXPECT_EQ(outLayer.inUse, 0);
  EXPECT_EQ(inWorld.inUse, 1);
  EXPECT_EQ(outWorld.inUse, 0);
  EXPECT_EQ(kept.inUse, 1);
  EXPECT_EQ(gone.inUse, 0);
}

TEST_F(MapLayerTest, NothingIsDrawnWithoutAMapView) {
  jProject& s = scene();
  // This type would turn white if it were drawn, so an unchanged colour shows that the draw
  // returned early.
  jObject_Object& o = Place(s.mapObjects5, 0, 3390012);
  s.mapView.reset();
  s.DrawLayerObjects5(255, 1, 1, 1);
  s.DrawTileLayer(1, 255, 1, 1, 1);
  s.DrawBackground(255, 1, 1, 1);
  // With no view there is no world rectangle to judge by, so the object must stay in use.
  s.ReleaseStrayMapObjects(0);
  EXPECT_EQ(o.color, 0x01020304);
  EXPECT_EQ(o.inUse, 1);
}

}  // namespace
}  // namespace vaelmoor
