/*
 * Loads a map project into the scene and turns its records into a working map. LoadProject drives
 * it: it reads the file into a temporary ProjectFileContents, moves that into the scene's members,
 * then loads resources, links placements to their types, builds the map view and creates the
 * placed objects. Later steps rely on members filled by earlier ones, so the order matters. Some
 * backgrounds also bring randomly scattered decorations, chosen by file name while the map view is
 * set up. The minimap picture comes last, as its size is taken from the finished view's world
 * rectangle.
 */
#include "world/project_loading.h"

#include <algorithm>
#include <array>

#include "core/client_log.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "field/field_msg_numbers.h"
#include "objects/map_object.h"
#include "platform/crt_random.h"
#include "platform/wide_text.h"
#include "tables/j_file.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/object_creation.h"
#include "world/scene_project.h"
#include "world/tile_data.h"

namespace vaelmoor {

namespace {

constexpr std::array<std::u16string_view, 5> kGroupANames = {u"t14_1.bg", u"t8_1.bg", u"t42_1.bg",
                                                             u"t43_1.bg", u"t44_1.bg"};

// One row of decorations: the motion of each group, the move step, the y base (added to H for
// groups A and B) and the x bases; a negative x base stands for rand() % 300 alone.
struct DecorationRow {
  // Group A uses this number as it stands and group B adds 18, so the first row's 5 becomes 23 for
  // B.
  int32_t motion;
  float step;
  int32_t yBase;
  int32_t yRange;
  std::array<int32_t, 5> xBases;
  // Rows with four bases leave the fifth array slot at zero; this count stops the loop before that
  // slot, which would otherwise place an extra object from base 0.
  int32_t xCount;
  int32_t xRange;
};

// Groups A and B: y = H + yBase + rand() % 50, x = xBase + rand() % 500 (rand() % 300 for -1).
constexpr std::array<DecorationRow, 6> kSkyRows = {{
    {5, 0.1f, 0, 50, {0, 1300, 2300, 3000, 3600}, 5, 500},
    {4, 0.2f, -50, 50, {500, 1500, 3000, 4000}, 4, 500},
    {3, 0.35f, -130, 50, {0, 1000, 2000, 3000, 4000}, 5, 500},
    {2, 0.5f, -220, 50, {500, 1500, 3000, 4000}, 4, 500},
    {1, 0.7f, -400, 50, {-1, 1300, 2500, 3500}, 4, 500},
    {0, 0.8f, -500, 50, {500, 1500, 3000, 4500}, 4, 500},
}};

// Groups C and D: one object a row, y = yBase + rand() % yRange, x = xBase + rand() % xRange.
struct ValleyRow {
  // In each row the group D motion is the group C motion plus 6, so C covers 6 to 11 and D covers
  // 12 to 17.
  int32_t motionC;
  int32_t motionD;
  float step;
  int32_t yBase;
  int32_t yRange;
  int32_t xBase;
  int32_t xRange;
};
// Motions 9 and 15 have two rows at the same height: x bases 0 and 500 spread them over 0 to 999,
// one moving at 0.6 and the other at 0.3.
constexpr std::array<ValleyRow, 7> kValleyRows = {{
    {11, 17, 0.2f, 550, 50, 0, 500},
    {10, 16, 0.4f, 500, 50, 0, 500},
    {9, 15, 0.6f, 420, 50, 0, 500},
    {9, 15, 0.3f, 420, 50, 500, 500},
    {8, 14, 0.8f, 300, 50, 0, 500},
    {7, 13, 1.0f, 150, 100, 0, 300},
    {6, 12, 1.2f, 50, 100, 0, 500},
}};

// True when `part` is a case-sensitive prefix of `name`, not only when both are equal: "t4"
// matches "t42_1.bg", while "t42_1.bg.old" fails because it is longer than the name.
bool SameOverPart(std::u16string_view part, std::u16string_view name) {
  // A wide comparison over the length of the file-name part.
  return part.compare(0, part.size(), name.substr(0, std::min(part.size(), name.size()))) == 0 &&
         part.size() <= name.size();
}

}  // namespace

// Returns the group letter of a background file name, or 0 for none. Group A is tested first, so a
// short part that fits several groups goes to A: "t1" already matches "t14_1.bg". The full
// "t1_1.bg" differs there at its third character and reaches B.
char SkyDecorationGroup(std::u16string_view part) {
  // An empty part would match every name over its zero length: it names no group.
  if (part.empty()) return 0;
  for (std::u16string_view name : kGroupANames) {
    if (SameOverPart(part, name)) return 'A';
  }
  if (SameOverPart(part, u"t1_1.bg")) return 'B';
  if (SameOverPart(part, u"t8_3.bg")) return 'C';
  if (SameOverPart(part, u"t8_4.bg")) return 'D';
  return 0;
}

// Positions above the world's top or beyond its right edge are dropped without an error, so a row
// may yield fewer objects than it has bases. A negative x or a y below the world is not filtered
// here.
void jProject::AddSkyDecoration(int32_t x, int32_t y, int32_t motion, float step) {
  if (!mapView || y < 0 || x > mapView->worldRect.right) return;
  jObject_Object* object =
      CreateMapObject(FindObjectType(kSkyDecorationType), x, y, kDrawModeWorld, 1, 1, 2.0f);
  if (object == nullptr) return;
  SetMoveStep(*object, step);
  SetSecondStatus(*object, 1);
  object->SetMotion(motion);
}

// Takes the bare file name, without folders. Each position draws its y before its x, and both
// draws happen even if AddSkyDecoration then drops the position, so the random sequence does not
// depend on the map's width.
void jProject::PlaceDecorations(std::u16string_view part) {
  const char group = SkyDecorationGroup(part);
  if (group == 0 || !mapView) return;
  if (group == 'A' || group == 'B') {
    // Half the world's height is the reference line for groups A and B. In a world 2000 high, h is
    // 1000 and the row with y base -220 lands between 780 and 829; in a low world the upper rows
    // can turn negative and are skipped.
    const int32_t h = (mapView->worldRect.bottom - mapView->worldRect.top) / 2;
    for (const DecorationRow& row : kSkyRows) {
      const int32_t motion = group == 'A' ? row.motion : row.motion + 18;
      for (int32_t i = 0; i < row.xCount; ++i) {
        const int32_t y = h + row.yBase + CrtRand() % row.yRange;
        const int32_t xBase = row.xBases[i];
        const int32_t x = xBase < 0 ? CrtRand() % 300 : xBase + CrtRand() % row.xRange;
        AddSkyDecoration(x, y, motion, row.step);
      }
    }
    return;
  }
  // Groups C and D use fixed heights that ignore the world's size; only the motion column differs
  // between the two.
  for (const ValleyRow& row : kValleyRows) {
    const int32_t y = row.yBase + CrtRand() % row.yRange;
    const int32_t x = row.xBase + CrtRand() % row.xRange;
    AddSkyDecoration(x, y, group == 'C' ? row.motionC : row.motionD, row.step);
  }
}

// ---- tile set, map data and images ----

jTileData* jProject::LoadTileData(std::u16string_view name) {
  // A string view need not end in a NUL, so the name is copied into a string before its c_str() is
  // passed on. The other name-taking methods below do the same.
  const std::u16string text(name);
  return LoadSceneTileData(tileData, baseFolder, text.c_str(), tileDataFileName);
}

jMapData* jProject::LoadMapData(std::u16string_view name) {
  const std::u16string text(name);
  return LoadSceneMapData(mapData, baseFolder, text.c_str(), mapDataFileName);
}

jDib16* jProject::FindImage(std::u16string_view name) {
  const std::u16string text(name);
  return images.FindImage(text.c_str());
}

jDib16* jProject::LoadImage(std::u16string_view name) {
  const std::u16string text(name);
  jDib16* image = images.LoadImage(baseFolder, text.c_str());
  // Only an image that was obtained is listed, so a failed load leaves the background names
  // unchanged.
  if (image != nullptr) AddBackgroundName(name);
  return image;
}

void jProject::UnloadImage(std::u16string_view name) {
  const std::u16string text(name);
  images.UnloadImage(text.c_str());
}

// ---- the project load ----

void jProject::TakeProjectContents(ProjectFileContents& in) {
  // The scene has room for one background name, so just the first is taken. When the file has
  // none, the count of 0 marks the old text in backgroundName as not in use.
  backgroundNameCount = 0;
  if (in.backgroundNameCount > 0 && !in.backgroundNames.empty()) {
    backgroundName = in.backgroundNames[0];
    backgroundNameCount = 1;
  }
  tileDataFileName = in.tileDataFile;
  mapDataFileName = in.mapDataFile;
  spriteNames = std::move(in.spriteNames);
  spriteNameCount = in.spriteNameCount;
  motionNames = std::move(in.motionNames);
  motionNameCount = in.motionNameCount;
  // The name lists keep their full room, so names added while loading never move the others.
  spriteNames.resize(kResourceNameCapacity);
  // The counts, not the vector sizes, tell how many names are in use: after this both vectors hold
  // kResourceNameCapacity entries, the rest empty.
  motionNames.resize(kResourceNameCapacity);
  header = std::move(in.header);
  warps = std::move(in.warps);
  warpCount = in.warpCount;
  auxRecords = std::move(in.auxRecords);
  auxCount = in.auxCount;
  objectTypes = std::move(in.objectTypes);
  objectTypeCount = std::min<int32_t>(in.objectTypeCount, static_cast<int32_t>(objectTypes.size()));
  // Each monster type gets its own allocation, so a pointer to a record stays valid when the
  // vector grows. The list is therefore not one block of records that FindTypeRecord could walk.
  monsterTypes.clear();
  for (MonsterTypeRecord& record : in.monsterTypes)
    monsterTypes.push_back(std::make_unique<MonsterTypeRecord>(std::move(record)));
  monsterTypeCount =
      std::min<int32_t>(in.monsterTypeCount, static_cast<int32_t>(monsterTypes.size()));
  npcTypes = std::move(in.npcTypes);
  npcTypeCount = std::min<int32_t>(in.npcTypeCount, static_cast<int32_t>(npcTypes.size()));
  otherTypes = std::move(in.otherTypes);
  otherTypeCount = std::min<int32_t>(in.otherTypeCount, static_cast<int32_t>(otherTypes.size()));
  equipNpcTypes = std::move(in.equipNpcTypes);
  equipNpcTypeCount =
      std::min<int32_t>(in.equipNpcTypeCount, static_cast<int32_t>(equipNpcTypes.size()));
  typeListsExist = true;

  for (int32_t list = 0; list < kPlacementListCount; ++list) {
    placements[list] = std::move(in.placements[list]);
    // Clamping to the vector's size lets later loops index by count alone without passing the end.
    placementCounts[list] =
        std::min<int32_t>(in.placementCounts[list], static_cast<int32_t>(placements[list].size()));
  }
  monsterSpawns = std::move(in.monsterSpawns);
  // No monster is ever created from the file.
  placementCounts[kPlacementMonsterSpawns] = 0;
  placementsExist = true;
  layerExtents = in.layerExtents;
}

// Returns false in three states. If the file does not open or the prefix is too short, the old map
// name and numbers stay; if the body is refused, they are already those of the new file. In each
// case `loaded` is 0 and the prev values have been taken from the current ones.
bool jProject::LoadProject(const std::u16string& path) {
  prevHeadNumber = headNumber;
  prevTheme = theme;
  prevStage = stage;
  loaded = 0;

  jFile file;
  if (file.OpenChecked(path.c_str(), jFile::kBinaryRead, false) == 0) return false;
  ProjectFileReader reader(file);
  ProjectFileContents contents;
  if (!ReadProjectPrefix(reader, contents)) {
    // Too short to name a map: nothing is cleared.
    file.Close();
    return false;
  }
  mapName = contents.mapName;
  headNumber = contents.headNumber;
  theme = contents.theme;
  stage = contents.stage;

  Clear();
  if (!ReadProjectBody(reader, contents)) {
    // A truncated or oversized file is refused: the scene stays empty and not loaded.
    file.Close();
    return false;
  }
  // Runs only once the whole body has been read, so a half-read list never reaches the scene's
  // members.
  TakeProjectContents(contents);

  LoadResources();
  ResolveTypeResources();
  // Has to come after the type lists are in place and before CreateFixedObjects, which uses the
  // linked placements and then empties them.
  LinkPlacements();
  SetupMapView();
  CreateFixedObjects();
  if (mapView && theme >= 0 && stage >= 0) BuildMinimapImage();

  file.Close();
  loaded = 1;
  return true;
}

int32_t jProject::LoadResources() {
  if (!header) return 0;
  // Tile data is loaded only for a tile map (mode 1); map data is loaded for every mode.
  if (header->mode == 1) LoadTileData(tileDataFileName.view());
  LoadMapData(mapDataFileName.view());
  // Copies: loading adds names to these lists.
  for (int32_t i = 0; i < spriteNameCount; ++i) {
    const jString name = spriteNames[i];
    GetObjectSprite(name.view());
  }
  for (int32_t i = 0; i < motionNameCount; ++i) {
    const jString name = motionNames[i];
    GetObjectMotion(name.view());
  }
  return 1;
}

// Stores plain pointers into the type vectors, so those vectors must not be resized or replaced
// until the placements have been used. A type id without a record leaves a null pointer and does
// not make the method fail.
bool jProject::LinkPlacements() {
  if (!placementsExist) return false;
  // Kinds 7 and 8 sit at list indexes 10 and 11, after the spawn and NPC lists, so a plain range
  // of indexes would not do.
  static constexpr int32_t kMapObjectLists[] = {kPlacementKind1, kPlacementKind2, kPlacementKind3,
                                                kPlacementKind4, kPlacementKind5, kPlacementKind6,
                                                kPlacementKind7, kPlacementKind8};
  for (int32_t list : kMapObjectLists) {
    for (int32_t i = 0; i < placementCounts[list]; ++i)
      placements[list][i].objectType = FindObjectType(placements[list][i].typeId);
  }
  for (int32_t i = 0; i < placementCounts[kPlacementNpcs]; ++i)
    placements[kPlacementNpcs][i].npcType = FindNpcType(placements[kPlacementNpcs][i].typeId);
  for (int32_t i = 0; i < placementCounts[kPlacementOthers]; ++i)
    placements[kPlacementOthers][i].otherType =
        FindOtherType(placements[kPlacementOthers][i].typeId);
  for (int32_t i = 0; i < placementCounts[kPlacementEquipNpcs]; ++i)
    placements[kPlacementEquipNpcs][i].equipNpcType =
        FindEquipNpcType(placements[kPlacementEquipNpcs][i].typeId);
  for (int32_t i = 0; i < placementCounts[kPlacementMonsterSpawns]; ++i)
    monsterSpawns[i].monsterType = FindMonsterType(monsterSpawns[i].placement.typeId);
  return true;
}

// Needs the header and the object types in place, since the decorations placed at its end look up
// their type. A missing tile set, grid or image is passed over; only a missing header returns
// false.
bool jProject::SetupMapView() {
  if (!header) return false;
  mapView = std::make_unique<jMapView>();
  if (header->mode == 1) {
    // LoadResources normally has the tile set ready; the header's own file name is tried only when
    // there is none.
    if (!tileData) LoadTileData(header->tileDataFile.view());
    if (tileData) mapView->SetTileData(tileData.get());
  }
  if (jMapData* grid = LoadMapData(header->mapDataFile.view())) {
    mapView->SetMapData(grid);
    // Positions from messages are checked against the map they arrive on.
    SetFieldMapCells(grid->GetColumns(), grid->GetRows());
  }
  mapView->mode = header->mode;
  mapView->SetCameraPos(0.0f, 0.0f);
  // Follows the data and the mode, and precedes the backgrounds, because PlaceDecorations reads
  // the world rectangle below.
  mapView->UpdateWorldRect();

  for (int32_t i = 0; i < header->BackgroundNameCount(); ++i) {
    const jString name = header->backgroundName;
    jDib16* image = LoadImage(name.view());
    if (image == nullptr) continue;
    mapView->AddBackground(image);

    const int32_t sw = GetScreenWidth();
    const int32_t sh = GetScreenHeight();
    // The height grows only when both the header and the image fall short of the screen: header
    // 480, image 512 and screen 600 give 600, while an image 600 high leaves 480.
    if (header->height < sh && image->textureHeight < sh) header->height = sh;
    if (header->width < sw && image->textureWidth < sw) {
      header->width = sw;
      header->height = sh;
    }

    const std::u16string_view text = name.view();
    // Decorations need a backslash in the name: "bg\t8_3.bg" passes on "t8_3.bg" and gets group C,
    // whereas a bare "t8_3.bg" gets none. The first layer must also be wider than
    // kDecorationLayerWidth.
    const size_t slash = text.rfind(u'\\');
    if (layerExtents[0].right > kDecorationLayerWidth && slash != std::u16string_view::npos)
      PlaceDecorations(text.substr(slash + 1));
  }
  return true;
}

// Uses up the placement lists: objects of kinds 1 to 6 come first, then the NPC and other lists,
// then kinds 7 and 8. A second call without a new load finds zero counts and creates nothing.
bool jProject::CreateFixedObjects() {
  for (int32_t kind = 1; kind <= 6; ++kind) {
    const int32_t list = kind - 1;
    for (int32_t i = 0; i < placementCounts[list]; ++i)
      CreatePlacedObject(&placements[list][i], kind, 1);
  }
  for (int32_t i = 0; i < placementCounts[kPlacementMonsterSpawns]; ++i)
    CreatePlacedMonster(&monsterSpawns[i], 6);
  // Emptied before the NPCs are created, because those whose type has an index value of 0 or more
  // are entered here.
  NpcIndex.clear();
  for (int32_t i = 0; i < placementCounts[kPlacementNpcs]; ++i)
    CreatePlacedNPC(&placements[kPlacementNpcs][i], 6);
  for (int32_t i = 0; i < placementCounts[kPlacementOthers]; ++i)
    CreatePlacedOther(&placements[kPlacementOthers][i], 6);
  for (int32_t i = 0; i < placementCounts[kPlacementEquipNpcs]; ++i)
    CreatePlacedEquipNPC(&placements[kPlacementEquipNpcs][i], 6);
  for (int32_t i = 0; i < placementCounts[kPlacementKind7]; ++i)
    CreatePlacedObject(&placements[kPlacementKind7][i], 7, 1);
  for (int32_t i = 0; i < placementCounts[kPlacementKind8]; ++i)
    CreatePlacedObject(&placements[kPlacementKind8][i], 8, 1);

  // The lists are gone until the next load reads them.
  for (auto& list : placements) list.clear();
  monsterSpawns.clear();
  placementCounts.fill(0);
  // From here LinkPlacements returns false until TakeProjectContents sets the flag again. The type
  // lists are kept, so types can still be found by id.
  placementsExist = false;
  return true;
}

// Does nothing when a picture already exists, so a new one is built only after minimapImage has
// been reset. The state and flag are set before the size and texture checks and keep those values
// if these fail.
void jProject::BuildMinimapImage() {
  if (minimapImage || !mapView) return;
  minimapState = 200;
  minimapFlag = 0;
  const Rect& world = mapView->worldRect;
  auto scaled = [](int32_t extent) {
    // Truncates, then raises an odd size to the next even one: 101.7 becomes 101 and then 102,
    // while 100.9 becomes 100 and stays. A size of 0 stays 0 and is refused below.
    auto size = static_cast<int32_t>(static_cast<float>(extent) * MinimapScale);
    return size % 2 != 0 ? size + 1 : size;
  };
  const int32_t width = scaled(world.right - world.left);
  const int32_t height = scaled(world.bottom - world.top);
  auto image = std::make_unique<jDib16>();
  if (width <= 0 || height <= 0 ||
      !image->CreateTexture(nullptr, static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                            D3DFMT_A1R5G5B5, nullptr, 0)) {
    return;
  }
  image->textureWidth = static_cast<uint16_t>(width);
  image->textureHeight = static_cast<uint16_t>(height);
  image->displayWidth = static_cast<uint16_t>(width);
  image->displayHeight = static_cast<uint16_t>(height);
  // The paint calls are passed only the width and height, so the image is already in its member
  // when they run.
  minimapImage = std::move(image);
  // The picture may be larger than the screen: its draws are clipped to a far larger
  // rectangle, and drawn with the image's projection and the linear filter, all put back after.
  const Rect saved_clip = DrawClipRect;
  SetRect(DrawClipRect, 0, 0, 10000, 10000);
  CRenderDevice* device = g_pRenderDevice;
  // Without a device the filter value is just a placeholder, as the code that would put it back is
  // skipped too.
  const D3DTEXTUREFILTERTYPE saved_filter =
      device != nullptr ? device->MagnificationFilter() : D3DTEXF_LINEAR;
  if (device != nullptr) {
    device->Set2DProjection(width, height);
    device->SetTextureFilter(D3DTEXF_LINEAR);
  }
  // If the render target cannot be used, the picture is painted in memory instead, with the normal
  // clip rectangle back in place first.
  if (!PaintMinimapWithRenderTarget(width, height)) {
    DrawClipRect = saved_clip;
    PaintMinimapInMemory(width, height);
  }
  if (device != nullptr) {
    // The projection is rebuilt from the screen size rather than from a saved copy, unlike the
    // filter and the clip rectangle.
    device->Set2DProjection(GetScreenWidth(), GetScreenHeight());
    device->SetTextureFilter(saved_filter);
  }
  DrawClipRect = saved_clip;
}

// ---- type finders ----

ObjectTypeRecord* jProject::FindObjectType(int32_t id) {
  // The count was clamped to the vector's size when the project was taken over, so the search
  // stays inside it; an empty list has count 0 and gives null.
  return FindTypeRecord(objectTypes.data(), objectTypeCount, id);
}
NpcTypeRecord* jProject::FindNpcType(int32_t id) {
  return FindTypeRecord(npcTypes.data(), npcTypeCount, id);
}
OtherTypeRecord* jProject::FindOtherType(int32_t id) {
  return FindTypeRecord(otherTypes.data(), otherTypeCount, id);
}
EquipNpcTypeRecord* jProject::FindEquipNpcType(int32_t id) {
  // The result points into the vector's own storage and is valid only until the list is resized or
  // replaced, as the next load does.
  return FindTypeRecord(equipNpcTypes.data(), equipNpcTypeCount, id);
}

}  // namespace vaelmoor
