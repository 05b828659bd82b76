/*
 * Writes small project files and their resources below the working folder, loads them with the
 * scene's LoadProject and checks what the scene then holds or draws. ProjectLoadTest works from
 * SmallProject, a set of types and placements that gives the pools known contents. DecorationTest
 * and BackgroundTest save a tile map and a background image first, because their mode 1 projects
 * take the world size from that map. Files have to be on disk before LoadProject runs, and a test
 * that loads again overwrites or reuses the file and relies on the load to clear the previous
 * objects.
 */
#include "world/project_loading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "device/device_sprite_image.h"
#include "device/device_sprite_image_texture.h"
#include "device/jdib16.h"
#include "device/sprite_image_texture_port.h"
#include "map_test_support.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/npc_object.h"
#include "objects/other_object.h"
#include "resources/sprite_image_port.h"
#include "scene_test_support.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/object_resources.h"

namespace vaelmoor {
namespace {

// The flag is turned into 0 or 1 before it is added, so a nonzero value other than 1 still counts
// as one object.
int32_t InUse(ObjectPool<jObject_Object>& pool) {
  int32_t n = 0;
  for (jObject_Object& o : pool) n += o.inUse != 0 ? 1 : 0;
  return n;
}

class ProjectLoadTest : public test::SceneTest {
 protected:
  // Runs before each test body, so the sprite and motion files that SmallProject names exist by
  // the time a project is loaded.
  ProjectLoadTest() {
    test::WriteTestResources("/Data/OBJ/tree");
    test::WriteTestResources("/Data/OBJ/npc");
  }

  // Types 10 (tree), 20 (NPC, index value 0), 30 (other) and one placement of each kind.
  static test::TestProject SmallProject() {
    test::TestProject p;
    p.theme = 3;
    p.stage = 4;
    p.spriteNames = {"/Data/OBJ/tree.spr"};
    p.motionNames = {"/Data/OBJ/tree.mot"};
    test::TestType tree;
    tree.typeId = 10;
    tree.stem = "/Data/OBJ/tree";
    p.objectTypes = {tree};
    test::TestType npc;
    npc.typeId = 4000020;
    npc.stem = "/Data/OBJ/npc";
    p.npcTypes = {npc};
    // The copy shares the tree's stem, so three types need only two sprites.
    // LoadingTwiceLeavesOneSetOfObjects counts on that.
    test::TestType other = tree;
    other.typeId = 30;
    p.otherTypes = {other};
    // These are the lists behind the eight map object pools. The x position carries the list
    // number, so a pool filled from the wrong list shows up: list 10 gives x = 110.
    for (int32_t list : {0, 1, 2, 3, 4, 5, 10, 11})
      p.placements[list] = {{10, 1, 1.0f, 100 + list, 200}};
    // It goes in front of the valid placement. The pool's slot 0 must still hold type 10
    // afterwards, which shows that a skipped placement uses up no slot.
    p.placements[3].insert(p.placements[3].begin(), {0, 1, 1.0f, 5, 5});  // type 0 exists not
    p.placements[6] = {{1000101, 1, 1.0f, 50, 60}};                       // a monster spawn
    p.placements[7] = {{4000020, 255, 1.0f, 300, 310}};
    p.placements[8] = {{30, 1, 1.0f, 400, 410}};
    p.extents[0] = {2048, 768};
    p.extents[3] = {1500, 900};
    return p;
  }
};

TEST_F(ProjectLoadTest, LoadsTheFixedObjectsOfEveryPlacementList) {
  SmallProject().Save("./Data/Project/t3_s4.prj");
  jProject& s = scene();
  ASSERT_TRUE(s.LoadProject(u"./Data/Project/t3_s4.prj"));
  EXPECT_EQ(s.loaded, 1u);
  EXPECT_EQ(s.mapName.view(), u"test map");
  EXPECT_EQ(s.theme, 3);
  EXPECT_EQ(s.stage, 4);
  EXPECT_EQ(s.prevTheme, 0);  // the numbers before this load
  ASSERT_NE(s.GetMapView(), nullptr);
  EXPECT_EQ(s.GetMapView()->mode, 2);

  for (int32_t kind = 1; kind <= 8; ++kind) {
    ObjectPool<jObject_Object>& pool = *s.MapObjectPool(kind);
    // Kinds 1 to 6 come from lists 0 to 5, kinds 7 and 8 from lists 10 and 11 (7 + 3 = 10). Lists
    // 6 to 8 between them hold the monster spawn, the NPC and the other object.
    const int32_t list = kind <= 6 ? kind - 1 : kind + 3;
    EXPECT_EQ(InUse(pool), 1) << "kind " << kind;
    EXPECT_EQ(pool[0].GetTypeId(), 10) << "kind " << kind;
    EXPECT_EQ(pool[0].x, 100.0 + list) << "kind " << kind;
    EXPECT_EQ(pool[0].drawMode, 1) << "kind " << kind;
  }
  // The spawn list is emptied by the load: no monsters.
  for (jObject_Monster& m : s.monsters) EXPECT_EQ(m.inUse, 0);
  // The NPC faces left (byte 255) and is indexed; the other object is placed.
  EXPECT_EQ(s.npcs[0].inUse, 1);
  // Read as a signed byte, 255 is -1.
  EXPECT_EQ(s.npcs[0].GetDirection(), -1);
  EXPECT_EQ(s.npcs[0].drawMode, 6);
  // Addresses are compared: the index has to lead to the pool's own slot, not to a copy of the
  // NPC.
  EXPECT_EQ(NpcIndex.at(4000020), &s.npcs[0]);
  EXPECT_EQ(s.others[0].inUse, 1);
  EXPECT_EQ(s.others[0].y, 410.0);
  // Layer extents of kinds 1 and 8; the placement lists are gone, the types stay.
  EXPECT_EQ(s.layerExtents[0], (Rect{0, 0, 2048, 768}));
  EXPECT_EQ(s.layerExtents[3], (Rect{0, 0, 1500, 900}));
  EXPECT_EQ(s.placementCounts[kPlacementKind4], 0);
  EXPECT_FALSE(s.LinkPlacements());  // no placement lists left to link
  EXPECT_NE(s.FindObjectType(10), nullptr);
  // Type 0 is in no type table, which fits the placement in list 3 that made no object.
  EXPECT_EQ(s.FindObjectType(0), nullptr);
}

// A placement's scale is the file's: a huge, infinite or NaN one draws its object as a quad
// no wider than the device's drawing extent (2^24 pixels), and no conversion overflows on the
// way (the sanitized build stops on one).
TEST_F(ProjectLoadTest, AnObjectOfAnyScaleDrawsWithinTheDrawingExtent) {
  test::RecordingDevice device;
  ASSERT_TRUE(device.created);
  // Sprite frames get their textures on the device, as the device's wiring sets up.
  DeviceSpriteImages images;
  SetSpriteImagePort(&images);
  DeviceSpriteImageTexture textures;
  SetSpriteImageTexturePort(&textures);
  // The tree with a 64 x 32 image, so its draws reach the device.
  test::ByteWriter w;
  // Replaces the tree.spr that the fixture's constructor wrote, so it has to be saved before the
  // first load in the loop.
  test::WriteSpriteHeader(w, "/Data/OBJ/tree.spr", "second", 1);
  test::WriteSpriteFrame(w, 0, {}, {}, 3, 64, 32);
  w.Save("./Data/OBJ/tree.spr");
  const float huge = std::numeric_limits<float>::max();
  const float inf = std::numeric_limits<float>::infinity();
  // 3.0e9 is already beyond the int32_t maximum of 2147483647, and NaN has no integer value at
  // all, so a plain cast of either to int32_t would be undefined behaviour.
  for (const float scale :
       {1.0f, 3.0e9f, -3.0e9f, huge, -huge, inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(scale);
    test::TestProject p = SmallProject();
    for (auto& list : p.placements)
      for (test::TestPlacement& place : list) place.scale = scale;
    // The facing byte 255 gives direction -1, so the mirrored way of drawing meets each scale too.
    p.placements[0].push_back({10, 255, scale, 120, 200});  // one mirrored
    p.Save("./Data/Project/t3_s4.prj");
    ASSERT_TRUE(scene().LoadProject(u"./Data/Project/t3_s4.prj"));
    // Cleared after the load, so the calls checked below belong to this scale's draw passes alone.
    device.graphics->ClearCalls();
    jProject& s = scene();
    s.DrawLayerObjects1(255, 255, 255, 255);
    s.DrawLayerObjects2(255, 255, 255, 255);
    s.DrawLayerObjects3(255, 255, 255, 255);
    s.DrawLayerObjects4(255, 255, 255, 255);
    s.DrawLayerObjects5(255, 255, 255, 255);
    s.DrawLayerObjects7(255, 255, 255, 255);
    s.DrawLayerObjects8(255, 255, 255, 255);
    size_t quads = 0;
    for (const auto& call : device.graphics->calls()) {
      // Constants 0 to 3 are read below, so a call that carries fewer is skipped along with the
      // other kinds of call.
      if (call.kind != RecordingGraphics::CallKind::kQuadFan || call.constants.size() < 4) continue;
      ++quads;
      // The quad's centre and its size: finite, and no side beyond the extent.
      for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(call.constants[i])) << i;
      // fabs applies the limit to a size of either sign. A NaN size fails here as well, since it
      // compares false.
      EXPECT_LE(std::fabs(call.constants[2]), 16777216.0f);
      EXPECT_LE(std::fabs(call.constants[3]), 16777216.0f);
    }
    // Only the normal scale must produce quads; for the extreme ones drawing nothing is also
    // accepted. Without this check the test would pass even if no quad ever reached the device.
    if (scale == 1.0f) {
      EXPECT_GT(quads, 0u) << "the objects draw at all";
    }
  }
  // Both ports point at locals of this test, so they are cleared before those objects are
  // destroyed.
  SetSpriteImageTexturePort(nullptr);
  SetSpriteImagePort(nullptr);
}

TEST_F(ProjectLoadTest, LoadingTwiceLeavesOneSetOfObjects) {
  SmallProject().Save("./Data/Project/login.prj");
  jProject& s = scene();
  ASSERT_TRUE(s.LoadProject(u"./Data/Project/login.prj"));
  ASSERT_TRUE(s.LoadProject(u"./Data/Project/login.prj"));
  EXPECT_EQ(InUse(s.mapObjects5), 1);
  EXPECT_EQ(InUse(s.mapObjects7), 1);
  // A second NPC in slot 1 would mean that the second load added to the pool instead of starting
  // from an empty one.
  EXPECT_EQ(s.npcs[1].inUse, 0);
  // The second load finds theme 3 from the first one and keeps it as the previous theme. After a
  // single load the value is 0.
  EXPECT_EQ(s.prevTheme, 3);
  EXPECT_EQ(s.objectSprites->count, 2);  // tree and NPC, loaded again after the clear, once
}

TEST_F(ProjectLoadTest, MissingFileKeepsWhatTheSceneHeld) {
  SmallProject().Save("./Data/Project/a.prj");
  jProject& s = scene();
  ASSERT_TRUE(s.LoadProject(u"./Data/Project/a.prj"));
  EXPECT_FALSE(s.LoadProject(u"./Data/Project/missing.prj"));
  // The flag drops to 0 although objects and map view stay, so loaded == 0 does not mean that the
  // scene is empty.
  EXPECT_EQ(s.loaded, 0u);
  EXPECT_EQ(InUse(s.mapObjects1), 1);
  EXPECT_NE(s.GetMapView(), nullptr);
}

TEST_F(ProjectLoadTest, TruncatedFileIsRefusedAndLeavesAnEmptyScene) {
  std::vector<uint8_t> bytes = SmallProject().Bytes();
  // Only the end is cut off, so the file opens and its beginning still reads. This is a different
  // failure from a missing file: the load has to notice it part of the way through.
  bytes.resize(bytes.size() - 10);
  test::ByteWriter w;
  w.Bytes(bytes);
  std::filesystem::create_directories("./Data/Project");
  w.Save("./Data/Project/cut.prj");
  jProject& s = scene();
  EXPECT_FALSE(s.LoadProject(u"./Data/Project/cut.prj"));
  EXPECT_EQ(s.loaded, 0u);
  // Nothing read before the cut may remain: neither a placed object nor a map view.
  EXPECT_EQ(InUse(s.mapObjects1), 0);
  EXPECT_EQ(s.GetMapView(), nullptr);
}

// A tile map 160 x 32 cells (5120 x 1024 pixels) with a background image.
class DecorationTest : public test::SceneTest {
 protected:
  DecorationTest() {
    test::WriteTestResources("/Data/OBJ/sky");
    std::filesystem::create_directories("./Data/Map");
    jMapData grid;
    grid.Create(160, 32);
    grid.Save(u"./Data/Map/t.map");
    test::ByteWriter tiles;
    tiles.I32(0).U8(0);
    tiles.Save("./Data/Map/t.tile");
  }

  // Loads a project that has a sky type but no placements, and returns how many objects are in use
  // in the first pool, so what is counted was put there by the load itself. Calls can follow one
  // another in a test: each rewrites d.prj, and the load clears the objects of the call before, so
  // counts do not add up.
  int32_t Decorations(int32_t layerWidth, const std::string& background) {
    const std::string image = test::ImageRecordBytes(64, 32, 0x1234);
    // The file as named, and with its backslashes as folders.
    std::string folders = "." + background;
    // "\bg\t8_1.bg" becomes "./bg/t8_1.bg". Where the backslash is no path separator, the second
    // write below makes one file whose name contains the backslashes.
    for (char& c : folders) c = c == '\\' ? '/' : c;
    // An ofstream creates no folders, so the parent folder must exist before the image is written.
    std::filesystem::create_directories(std::filesystem::path(folders).parent_path());
    std::ofstream(folders, std::ios::binary).write(image.data(), image.size());
    std::ofstream("." + background, std::ios::binary).write(image.data(), image.size());
    test::TestProject p;
    p.mode = 1;
    test::TestType sky;
    sky.typeId = kSkyDecorationType;
    sky.stem = "/Data/OBJ/sky";
    p.objectTypes = {sky};
    p.headerBackgroundCount = 1;
    p.headerBackground = background;
    p.extents[0] = {layerWidth, 768};
    p.Save("./Data/Project/d.prj");
    EXPECT_TRUE(scene().LoadProject(u"./Data/Project/d.prj"));
    // The world is 160 x 32 = 5120 pixels wide whatever layerWidth is, so the tests' differing
    // counts come from the layer extent or the background's name, not from the map.
    EXPECT_EQ(scene().GetMapView()->worldRect, (Rect{0, 0, 5120, 1024}));
    EXPECT_NE(scene().GetMapView()->backgroundImage, nullptr) << background;
    return InUse(scene().mapObjects1);
  }

  test::RecordingDevice device_;
};

TEST_F(DecorationTest, GroupAIsPlacedOnlyAboveTheLayerWidthLimit) {
  // The limit itself is excluded: 1024 places nothing, while one pixel more places the full set.
  EXPECT_EQ(Decorations(1024, "\\bg\\t8_1.bg"), 0);
  EXPECT_EQ(Decorations(1025, "\\bg\\t8_1.bg"), 26);
  jObject_Object& first = scene().mapObjects1[0];
  EXPECT_EQ(first.GetTypeId(), kSkyDecorationType);
  EXPECT_EQ(first.GetMotion(), 5);
  EXPECT_FLOAT_EQ(first.GetScale(), 2.0f);
  EXPECT_EQ(first.active, 1);
  // The height is not one fixed number; the accepted range is 512 up to, but not including, 562.
  EXPECT_GE(first.y, 512.0);
  EXPECT_LT(first.y, 562.0);
}

TEST_F(DecorationTest, GroupsNeedTheFolderPartAndTheirName) {
  // A width of 2000 is above the limit, so the name alone decides here. Counts cannot tell the
  // groups apart, since C and D both place 7 and A and B both place 26. The first object's motion
  // can: 5 for A, 23 for B, 11 for C and 17 for D.
  EXPECT_EQ(Decorations(2000, "\\bg\\t8_3.bg"), 7);
  EXPECT_EQ(scene().mapObjects1[0].GetMotion(), 11);
  EXPECT_EQ(Decorations(2000, "\\bg\\t8_4.bg"), 7);
  EXPECT_EQ(scene().mapObjects1[0].GetMotion(), 17);
  EXPECT_EQ(Decorations(2000, "/t8_3.bg"), 0);  // no backslash
  EXPECT_EQ(Decorations(2000, "\\bg\\t9_9.bg"), 0);
  EXPECT_EQ(Decorations(2000, "\\bg\\t1_1.bg"), 26);
  EXPECT_EQ(scene().mapObjects1[0].GetMotion(), 23);
}

// A tile map of the given cells with a 64 x 32 background image named "/bg.bg".
class BackgroundTest : public test::SceneTest {
 protected:
  // Returns void because the ASSERT macros leave the function with a plain return.
  void Load(int32_t columns, int32_t rows, int32_t headerWidth, int32_t headerHeight) {
    std::filesystem::create_directories("./Data/Map");
    jMapData grid;
    grid.Create(columns, rows);
    grid.Save(u"./Data/Map/t.map");
    test::ByteWriter tiles;
    tiles.I32(0).U8(0);
    tiles.Save("./Data/Map/t.tile");
    const std::string image = test::ImageRecordBytes(64, 32, 0x1234);
    std::ofstream("./bg.bg", std::ios::binary).write(image.data(), image.size());
    test::TestProject p;
    p.mode = 1;
    p.width = headerWidth;
    p.height = headerHeight;
    p.headerBackgroundCount = 1;
    p.headerBackground = "/bg.bg";
    p.Save("./Data/Project/b.prj");
    ASSERT_TRUE(scene().LoadProject(u"./Data/Project/b.prj"));
    ASSERT_NE(scene().GetMapView()->backgroundImage, nullptr);
  }
  // The size of the one quad the background draw makes.
  std::pair<int32_t, int32_t> DrawnSize() {
    // Drops the calls recorded so far, so the single quad expected below can only come from this
    // draw.
    device_.graphics->ClearCalls();
    scene().DrawBackground(255, 255, 255, 255);
    const auto quads = device_.Quads(64, 32);
    EXPECT_EQ(quads.size(), 1u);
    // EXPECT_EQ does not stop the function, so an empty list returns 0 x 0 here instead of being
    // indexed.
    return quads.empty() ? std::make_pair(0, 0) : std::make_pair(quads[0].w, quads[0].h);
  }
  test::RecordingDevice device_;
};

TEST_F(BackgroundTest, SmallBackgroundRaisesTheHeaderToTheScreen) {
  Load(10, 10, 800, 600);
  // Each side is raised on its own to at least 1024 x 768. With a header of 2000 x 600, as in the
  // next test, only the height changes.
  EXPECT_EQ(scene().header->width, 1024);
  EXPECT_EQ(scene().header->height, 768);
  EXPECT_EQ(scene().backgroundNameCount, 1);
  EXPECT_EQ(scene().backgroundName.view(), u"/bg.bg");
}

TEST_F(BackgroundTest, WideHeaderKeepsItsWidth) {
  Load(10, 10, 2000, 600);
  EXPECT_EQ(scene().header->width, 2000);
  EXPECT_EQ(scene().header->height, 768);
}

TEST_F(BackgroundTest, NarrowWorldDrawsTheBackgroundAtTheWorldSize) {
  Load(10, 12, 800, 600);  // 320 x 384
  EXPECT_EQ(DrawnSize(), std::make_pair(320, 384));
}

TEST_F(BackgroundTest, WideWorldDrawsTheBackgroundScreenWide) {
  // The world is 100 x 32 = 3200 pixels wide and 30 x 32 = 960 high, wider than the screen. The
  // drawn height of 1024 therefore follows neither the world nor the 64 x 32 image.
  Load(100, 30, 800, 600);
  EXPECT_EQ(DrawnSize(), std::make_pair(1024, 1024));  // resolution 0: as high as wide
}

// The comparison runs over the length of the name passed in. "t8_1" therefore matches the start of
// "t8_1.bg", while "t8_1.bgx" has one character more than the entry and gives 0, the result for no
// group.
TEST(SkyDecorationGroups, FileNamePartIsComparedOverItsOwnLength) {
  EXPECT_EQ(SkyDecorationGroup(u"t14_1.bg"), 'A');
  EXPECT_EQ(SkyDecorationGroup(u"t44_1.bg"), 'A');
  EXPECT_EQ(SkyDecorationGroup(u"t1_1.bg"), 'B');
  EXPECT_EQ(SkyDecorationGroup(u"t8_3.bg"), 'C');
  EXPECT_EQ(SkyDecorationGroup(u"t8_4.bg"), 'D');
  EXPECT_EQ(SkyDecorationGroup(u"t8_1"), 'A');  // a prefix of "t8_1.bg"
  EXPECT_EQ(SkyDecorationGroup(u"t8_1.bgx"), 0);
  EXPECT_EQ(SkyDecorationGroup(u""), 0);
}

TEST_F(DecorationTest, MinimapImageIsBuiltOncePerLoadWithEvenSizes) {
  Decorations(1024, "\\bg\\t0.bg");
  // A plain pointer, kept only for comparison; the scene still owns the image. If the second
  // BuildMinimapImage call made a new one, the addresses would differ.
  jDib16* image = scene().minimapImage.get();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->textureWidth, 480);  // 5120 x 0.09375
  // 1024 x 0.09375 = 96.
  EXPECT_EQ(image->textureHeight, 96);
  EXPECT_EQ(scene().minimapState, 200);
  scene().BuildMinimapImage();
  EXPECT_EQ(scene().minimapImage.get(), image);
}

}  // namespace
}  // namespace vaelmoor
