#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"
#include "resources/fixed_string.h"
#include "world/icon_quad_run.h"
#include "world/map_images.h"
#include "world/monster_label_text.h"
#include "world/name_plate_text.h"
#include "world/project_file.h"

namespace vaelmoor {

class jSprite;
class jMotionSet;
class jDib16;
class jTileData;
class jMapData;
class jMapView;
class jObject;
class jObject_Object;
class jObject_Other;
class jObject_Player;
class jObject_PlayerShadow;
class jObject_Effect;
class jObject_Item;
class jObject_Instantly_Item;
class jObject_PET;
class jObject_Seance;
class jObject_Monster;
class jObject_NPC;
class jObject_SHOPNPC;
class jObject_EquipNPC;
class jObject_MyPlayer;
class jFile;
template <class Resource>
class SceneResourceList;

// The interface file of the life and mana gauges (frame 0 life, 1 mana), bound to gaugeSprite.
inline constexpr const char* kGaugeSpriteFile = "gauge.spr";

// A fixed pool of objects. A slot is taken while its in-use byte is 1; nothing else records the
// state. Takes and owner searches start at `from` (slot 0 of some pools belongs to the own
// character's companions). The pool's memory is reserved whole when it is first used, but its
// slots are made (each reset) only as far as they are reached: a take makes the next slot when
// every made one is taken, an index makes the slots up to it. The slots from Made() on are free
// and fresh, so loops over a pool go to Made() (begin/end), and the pages of slots never reached
// are never touched: the pools hold about 10 MB at their full sizes, of which a map uses a few.
template <class T>
class ObjectPool {
 public:
  ObjectPool(int32_t size, int32_t from) : size_(size), from_(from) {}
  ~ObjectPool() {
    for (int32_t i = 0; i < made_; ++i) slots_.get()[i].~T();
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // The first free slot from `from`, reset; null when every slot is in use.
  T* Take() {
    for (int32_t i = from_; i < made_; ++i) {
      if (slots_.get()[i].inUse == 0) {
        slots_.get()[i].Reset();
        return &slots_.get()[i];
      }
    }
    const int32_t next = std::max(made_, from_);
    if (next >= size_) return nullptr;
    MakeThrough(next);
    return &slots_.get()[next];
  }
  // Slot `index` taken as unsigned: a negative index is past the end.
  T* At(int64_t index) const {
    if (static_cast<uint64_t>(index) >= static_cast<uint64_t>(size_)) return nullptr;
    MakeThrough(static_cast<int32_t>(index));
    return &slots_.get()[index];
  }
  T& operator[](int32_t index) { return *At(index); }
  const T& operator[](int32_t index) const { return *At(index); }
  void ResetAll() {
    for (int32_t i = 0; i < made_; ++i) slots_.get()[i].Reset();
  }
  void ResetFree() {
    for (int32_t i = 0; i < made_; ++i) {
      if (slots_.get()[i].inUse == 0) slots_.get()[i].Reset();
    }
  }
  int32_t Size() const { return size_; }
  int32_t From() const { return from_; }
  // The slots made so far: those from here on are free and fresh.
  int32_t Made() const { return made_; }
  // The index of `slot` when it is one of this pool's made slots, else -1; makes no slots.
  int32_t IndexOf(const T* slot) const {
    if (!slots_) return -1;
    const uintptr_t at = reinterpret_cast<uintptr_t>(slot);
    const uintptr_t first = reinterpret_cast<uintptr_t>(slots_.get());
    if (at < first || (at - first) % sizeof(T) != 0) return -1;
    const uintptr_t index = (at - first) / sizeof(T);
    return index < static_cast<uintptr_t>(made_) ? static_cast<int32_t>(index) : -1;
  }
  // The made slots.
  T* begin() { return slots_.get(); }
  T* end() { return slots_.get() + made_; }

 private:
  struct FreeMemory {
    void operator()(T* p) const { std::allocator<T>().deallocate(p, size); }
    size_t size = 0;
  };

  // Makes (and resets) every slot up to and including `index`, below size_.
  void MakeThrough(int32_t index) const {
    if (index < made_) return;
    if (!slots_) {
      const size_t count = static_cast<size_t>(size_);
      slots_ =
          std::unique_ptr<T, FreeMemory>(std::allocator<T>().allocate(count), FreeMemory{count});
    }
    for (; made_ <= index; ++made_) {
      T* slot = new (&slots_.get()[made_]) T();
      slot->Reset();
    }
  }

  mutable std::unique_ptr<T, FreeMemory> slots_;
  mutable int32_t made_ = 0;
  int32_t size_;
  int32_t from_;
};

// Pool sizes and first slots.
inline constexpr int32_t kFarMapObjectSlots = 100;  // kinds 1, 2, 3, 6, 8
inline constexpr int32_t kMapObjectSlots = 200;     // kinds 4, 5, 7
inline constexpr int32_t kPlayerSlots = 250;
inline constexpr int32_t kEffectSlots = 400;
inline constexpr int32_t kItemSlots = 200;
inline constexpr int32_t kInstantItemSlots = 50;
inline constexpr int32_t kPetSlots = 250;
inline constexpr int32_t kSeanceSlots = 250;
inline constexpr int32_t kMonsterSlots = 60;
inline constexpr int32_t kNpcSlots = 50;
inline constexpr int32_t kShopNpcSlots = 40;
inline constexpr int32_t kOtherSlots = 100;
inline constexpr int32_t kEquipNpcSlots = 50;

// The scene of the current map: project data, tiles and map data, the map view, the object
// resource lists and a fixed pool of every object kind. One instance for the whole run, reached
// through g_pProject; main thread only, no locks.
class jProject {
 public:
  jProject();
  ~jProject();
  jProject(const jProject&) = delete;
  jProject& operator=(const jProject&) = delete;

  // ---- lifetime and pools ----
  bool Clear();
  bool ResetPools();

  // Takes (no in-use flag is set; null when the pool is full). Kind 1..8, else null.
  jObject_Object* GetFreeObject(int32_t kind);
  jObject_Player* GetFreePlayer();
  jObject_PlayerShadow* GetFreePlayerShadow();
  jObject_Effect* GetFreeEffect();
  jObject_Item* GetFreeItem();
  jObject_Instantly_Item* GetFreeInstantItem();
  jObject_PET* GetFreePet();
  jObject_PET* GetFreePetB();
  jObject_Seance* GetFreeSeance();
  jObject_Monster* GetFreeMonster();
  jObject_NPC* GetFreeNPC();
  jObject_SHOPNPC* GetFreeShopNPC();
  jObject_Other* GetFreeOther();
  jObject_EquipNPC* GetFreeEquipNPC();

  // Slot access; an index past the last slot (or negative) gives null.
  jObject_Player* GetPlayer(int64_t index) const;
  jObject_Item* GetItem(int64_t index) const;
  jObject_Monster* GetMonster(int64_t index) const;
  jObject_PET* GetPet(int64_t index) const;
  jObject_Seance* GetSeance(int64_t index) const;
  jObject_Instantly_Item* GetInstantItem(int64_t index) const;
  // Map-object slot `index` of kind 1..8; null for another kind or index.
  jObject_Object* GetMapObject(int32_t kind, int64_t index) const;
  // The pool of map-object kind 1..8, or null.
  ObjectPool<jObject_Object>* MapObjectPool(int32_t kind);

  // Searches (first match).
  jObject_Monster* FindMonsterById(int32_t id);
  // The lowest slot in use with that server id; a free slot's stale id never matches.
  jObject_Player* FindPlayerById(int32_t id);
  // The minimap's area list (list 28018 of dialog 28017): one row per other player in use whose
  // level is known (above 0) and whose name holds no "GM": the level, the name, the job name.
  void FillPlayerList();
  jObject_Item* FindItemById(int32_t id);
  jObject_SHOPNPC* FindShopNPCById(int32_t id);
  // The in-use stall keeper of that owner (its server id is the owner's character index).
  jObject_SHOPNPC* FindShopNPCByOwner(int32_t owner);
  // Frees the lowest player-shadow slot in use with that server id; none: nothing.
  void ReleasePlayerShadowById(int32_t id);
  jObject_Seance* FindSeanceByOwnerId(int32_t ownerId);
  jObject_PET* FindPetByOwnerId(int32_t ownerId, uint8_t skipHidden);
  jObject_PET* FindPetBByOwnerId(int32_t ownerId, uint8_t skipHidden);
  // The first in-use map object of kind 1..8 with that type id (the select screen's buttons).
  jObject_Object* FindMapObjectByType(int32_t kind, int32_t typeId);

  // Resets the free objects of map-object kind 1, 2, 4, 7 or 8; other kinds do nothing.
  int32_t ResetFreeObjects(int32_t kind);

  jObject_MyPlayer* CreateMyPlayer(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                   int32_t motion, double x, double y, int32_t drawMode,
                                   int8_t direction, float scale);
  jObject_MyPlayer* GetMyPlayer() const { return myPlayer_.get(); }

  bool AddBackgroundName(std::u16string_view name);
  void RemoveBackgroundName(std::u16string_view name);

  // ---- effect movement toward a target (targetKind: 0 none, 1 player, 2 monster, 4 whichever
  // is ahead) ----
  // Aims the effect `reach` pixels out toward a point `raise` above its target, or ahead of the
  // owner without a target; a missing target, or a target at the effect's own place, leaves the
  // aim point unchanged.
  void StepEffectHoming(float ownerX, float ownerY, float ahead, float raise, int8_t facing,
                        jObject_Effect* effect, float reach);
  // Puts the effect onto its target (kind 1727 chasing ahead stays 100 behind); false when no
  // target was found, the effect unchanged.
  bool UpdateEffectChase(float ownerX, float ownerY, jObject_Effect* effect);

  // ---- minimap view ----
  // Draws the window of the minimap picture around `focus` into (x, y, width, height) with its
  // icons, tinted by (alpha, red, green, blue); a mask index of 0 or more blacks out all but a
  // 70 x 50 opening around the focus. Nothing without the icon set, focus, picture or map view.
  void DrawMinimapView(jObject* focus, int32_t x, int32_t y, float width, float height,
                       uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue, int32_t maskIndex);
  // Deletes the minimap picture; true.
  bool ReleaseMinimap();
  // Paints the map into the minimap picture's pixels (pitch x H bytes cleared first): map-object
  // kind 4, tile layer 2, kind 5, tile layer 1, kind 7, leaving out the filtered types and
  // additive images. Nothing without the picture, its pixels or the map view.
  void PaintMinimapInMemory(int32_t width, int32_t height);
  // Paints the same through an off-screen target of the render device (at the export tool's
  // scales above 0.15 also kinds 1 to 3 and 8) and copies it into the picture; false on any
  // device failure, the picture then holding nothing usable.
  bool PaintMinimapWithRenderTarget(int32_t width, int32_t height);
  // The export tool: the minimap of every "Data/Project/*.prj" as "SaveMinimap/<name>.tga",
  // skipping those already written, at the export scale; the last map stays loaded.
  void ExportMinimaps();

  // ---- pool sweeps and data release ----
  // Once per stage update, in this order: every released slot (in-use 0) that still carries a
  // type id is reset; a released player's pets of both pools go with it.
  void ResetReleasedPlayers();
  void ResetReleasedPlayerShadows();
  void ResetReleasedEffects();
  void ResetReleasedItems();
  void ResetReleasedMapObjects6();
  void ResetReleasedMonsters();
  void ResetReleasedNpcs();
  void ResetReleasedOthers();
  void ResetReleasedObjects();
  // The project's five type lists, and the map's names, header, records, images, tiles, grid
  // and resource lists; both leave every count 0 and every pointer null, and answer true.
  bool FreeTypeLists();
  bool FreeMapResources();

  // ---- object resource lists ----
  jSprite* GetObjectSprite(std::u16string_view name);
  jMotionSet* GetObjectMotion(std::u16string_view name);
  jSprite* GetMonsterSprite(std::u16string_view name);
  jMotionSet* GetMonsterMotion(std::u16string_view name);
  jSprite* GetUnitedSprite(std::u16string_view name, int32_t kind, int32_t step, int32_t id,
                           int32_t mode);
  jMotionSet* GetUnitedMotion(std::u16string_view name, int32_t kind, int32_t step, int32_t id,
                              int32_t mode);
  jSprite* FindObjectSprite(std::u16string_view name);
  jMotionSet* FindObjectMotion(std::u16string_view name);
  jSprite* FindMonsterSprite(std::u16string_view name);
  jMotionSet* FindMonsterMotion(std::u16string_view name);
  jSprite* FindUnitedSprite(std::u16string_view name, int32_t kind);
  jMotionSet* FindUnitedMotion(std::u16string_view name, int32_t kind);
  MonsterTypeRecord* FindMonsterType(int32_t id);
  MonsterTypeRecord* AddMonsterType(int32_t id);
  bool ResolveTypeResources();
  bool AddSpriteName(std::u16string_view name);
  bool AddMotionName(std::u16string_view name);
  void ResetMonsterTypes();
  void ResetMonsterTypesKeepOne();

  // ---- type finders ----
  ObjectTypeRecord* FindObjectType(int32_t id);
  NpcTypeRecord* FindNpcType(int32_t id);
  OtherTypeRecord* FindOtherType(int32_t id);
  EquipNpcTypeRecord* FindEquipNpcType(int32_t id);

  // ---- object creation ----
  jObject_Player* CreatePlayer(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                               int32_t motion, double x, double y, int32_t drawMode,
                               int8_t direction, float scale);
  jObject_PlayerShadow* CreatePlayerShadow(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                           int32_t motion, double x, double y, int32_t drawMode,
                                           int8_t direction, float scale, uint8_t own);
  jObject_PET* CreatePet(jSprite* sprite, jMotionSet* motionSet, int32_t typeId, int32_t motion,
                         int32_t drawMode, int8_t direction, float scale, uint8_t own);
  jObject_PET* CreatePetB(jSprite* sprite, jMotionSet* motionSet, int32_t typeId, int32_t motion,
                          int32_t drawMode, int8_t direction, float scale, uint8_t own);
  jObject_Effect* CreateEffect(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                               int32_t motion, double x, double y, int32_t drawMode,
                               int8_t direction, float scale, uint8_t option);
  jObject_Item* CreateItem(jSprite* sprite, jMotionSet* motionSet, int32_t typeId, int32_t motion,
                           double x, double y, int32_t drawMode, int8_t direction, float scale);
  jObject_Instantly_Item* CreateInstantItem(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                            int32_t motion, double x, double y, int32_t drawMode,
                                            int8_t direction, float scale);
  jObject_Object* CreateMapObjectEx(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                    int32_t motion, double x, double y, int32_t kind,
                                    int32_t drawMode, int8_t direction, float scale);
  jObject_Other* CreateOtherEx(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                               int32_t motion, double x, double y, int32_t drawMode,
                               int8_t direction, float scale);
  jObject_Object* CreateMapObject(ObjectTypeRecord* type, double x, double y, int32_t drawMode,
                                  int32_t kind, int8_t direction, float scale);
  jObject_Monster* CreateMonster(MonsterTypeRecord* type, double x, double y, int32_t drawMode,
                                 uint8_t drawLayer, int8_t direction);
  jObject_Object* CreatePlacedObject(ObjectPlacement* placement, int32_t kind, int32_t drawMode);
  jObject_Monster* CreatePlacedMonster(MonsterSpawn* spawn, int32_t drawMode);
  jObject_Other* CreatePlacedOther(ObjectPlacement* placement, int32_t drawMode);
  // NPCs: the object, its script paths and its NpcIndex entry; the script itself runs through
  // the scene hooks.
  jObject_NPC* CreatePlacedNPC(ObjectPlacement* placement, int32_t drawMode);
  jObject_EquipNPC* CreatePlacedEquipNPC(ObjectPlacement* placement, int32_t drawMode);
  // A summoned spirit; with own set it takes spirit slot 0 (reset first), else a free slot from
  // slot 1 on. The caller positions and summons it. Null without sprite or motion set, or when
  // the pool is full.
  jObject_Seance* CreateSeance(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                               int32_t motion, int32_t drawMode, int8_t direction, float scale,
                               uint8_t own);

  // ---- project and map loading ----
  bool LoadProject(const std::u16string& path);
  int32_t LoadResources();
  bool LinkPlacements();
  bool SetupMapView();
  bool CreateFixedObjects();
  void BuildMinimapImage();
  void AddSkyDecoration(int32_t x, int32_t y, int32_t motion, float step);
  jTileData* LoadTileData(std::u16string_view name);
  jMapData* LoadMapData(std::u16string_view name);
  jDib16* FindImage(std::u16string_view name);
  jDib16* LoadImage(std::u16string_view name);
  void UnloadImage(std::u16string_view name);
  jMapView* GetMapView() const { return mapView.get(); }

  // ---- map layers ----
  Rect* GetLayerViewRect(Rect* out, int32_t kind);
  void DrawBackground(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void DrawTileLayer(int32_t layer, uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void DrawLayerObjects1(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void DrawLayerObjects2(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void DrawLayerObjects3(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void DrawLayerObjects4(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void DrawLayerObjects5(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void DrawLayerObjects7(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void DrawLayerObjects8(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void ReleaseStrayMapObjects(int32_t kind);

  // ---- scene draw pass ----
  // Draws the pooled objects of one object layer (2 first, then 1), each culled against the
  // view; `localPlayer` may be null; `ownOnly` skips the other objects' pools.
  void Draw(int32_t layer, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue,
            jObject_MyPlayer* localPlayer, bool ownOnly);
  // Another player's spirit with its attached objects; whether it passed its visibility tests.
  bool DrawSeance(jObject_Seance* spirit, int32_t layer, jObject_MyPlayer* viewer);
  // The per-kind draws of the pass. The monster step (both loops, with labels, markers and
  // particles); the local player with its signs, gear, name plate and balloon; another player
  // with its signs, gear, effects and balloon; NPCs, shop NPCs and the pets of pool A.
  void DrawMonsters(int32_t layer, jObject_MyPlayer* localPlayer);
  void DrawMyPlayer(int32_t layer, jObject_MyPlayer* player);
  void DrawMyChatBalloon(jObject_MyPlayer* player, uint8_t alpha, uint8_t red, uint8_t green,
                         uint8_t blue);
  void DrawPlayer(jObject_Player* player, int32_t layer, uint8_t alpha, uint8_t red, uint8_t green,
                  uint8_t blue);
  // DrawPlayer's body for a player in use and shown, with the map view's rectangle as it stands:
  // the scene pass works it out once for all players.
  void DrawPlayerInView(jObject_Player& p, const Rect& view, int32_t layer, uint8_t red,
                        uint8_t green, uint8_t blue);
  void DrawChatBalloon(jObject_Player* player, uint8_t alpha, uint8_t red, uint8_t green,
                       uint8_t blue);
  void DrawNpc(jObject_NPC* npc, int32_t layer, uint8_t alpha, uint8_t red, uint8_t green,
               uint8_t blue);
  void DrawShopNpc(jObject_SHOPNPC* shopNpc, int32_t layer, uint8_t alpha, uint8_t red,
                   uint8_t green, uint8_t blue);
  void DrawPetA(jObject_PET* pet, int32_t layer, jObject_MyPlayer* viewer);
  void DrawOwnPetA(int32_t layer);
  void DrawPetBalloon(jObject_PET* pet, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
  // Equipped NPCs with their balloons, the NPC balloon, the pets of pool B, spirits (the
  // answer: whether the spirit passed its visibility tests), the own spirit and player shadows.
  void DrawEquipNpc(jObject_EquipNPC* npc, int32_t layer, uint8_t alpha, uint8_t red, uint8_t green,
                    uint8_t blue);
  void DrawEquipNpcBalloon(jObject_EquipNPC* npc, uint8_t alpha, uint8_t red, uint8_t green,
                           uint8_t blue);
  void DrawNpcBalloon(jObject_NPC* npc, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
  bool DrawPetB(jObject_PET* pet, int32_t layer, jObject_MyPlayer* viewer);
  void DrawOwnPetB(int32_t layer);
  void DrawOwnSeance(int32_t layer);
  void DrawPlayerShadow(jObject_PlayerShadow* shadow, int32_t layer);
  // Once per stage update: the pulse the minimap's icons follow, and the name-tag rolls and
  // display records re-anchored at their players.
  void StepOverlays();
  // While the client waits for the server: the whole screen black, when a map is loaded.
  void DrawBlackout();

  // ---- data (member order) ----
  uint32_t loaded = 0;
  jString mapName;
  int32_t headNumber = 0;
  int32_t theme = 0;
  int32_t stage = 0;
  int32_t prevHeadNumber = -1;
  int32_t prevTheme = -1;
  int32_t prevStage = -1;
  int32_t minimapState = 0;  // the pulse of the minimap's icons, 50..255
  uint8_t minimapFlag = 0;   // the pulse rises while set
  jString baseFolder;
  jString backgroundName;
  int32_t backgroundNameCount = 0;
  jString tileDataFileName;
  jString mapDataFileName;
  std::vector<jString> spriteNames;  // 300
  int32_t spriteNameCount = 0;
  std::vector<jString> motionNames;  // 300
  int32_t motionNameCount = 0;
  SceneImageList images;  // room for one: the background
  std::unique_ptr<jTileData> tileData;
  std::unique_ptr<jMapData> mapData;
  std::unique_ptr<SceneResourceList<jSprite>> objectSprites;
  std::unique_ptr<SceneResourceList<jMotionSet>> objectMotions;
  std::unique_ptr<SceneResourceList<jSprite>> monsterSprites;
  std::unique_ptr<SceneResourceList<jMotionSet>> monsterMotions;
  std::unique_ptr<SceneResourceList<jSprite>> unitedSprites[3];
  std::unique_ptr<SceneResourceList<jMotionSet>> unitedMotions[3];
  int32_t unitedSpriteCounts[3] = {0, 0, 0};
  int32_t unitedMotionCounts[3] = {0, 0, 0};
  std::unique_ptr<jDib16> minimapImage;
  // The other players' icons of the minimap view, kept by the device while they stand still.
  IconQuadRun minimapPlayerIcons;
  std::unique_ptr<ProjectHeader> header;
  std::vector<WarpRecord> warps;
  std::vector<AuxRecord> auxRecords;
  std::vector<ObjectTypeRecord> objectTypes;
  // Records keep their addresses when the list grows (created objects and callers hold them).
  std::vector<std::unique_ptr<MonsterTypeRecord>> monsterTypes;
  std::vector<NpcTypeRecord> npcTypes;
  std::vector<OtherTypeRecord> otherTypes;
  std::vector<EquipNpcTypeRecord> equipNpcTypes;
  bool typeListsExist = false;
  int32_t objectTypeCount = 0;
  int32_t monsterTypeCount = 0;
  int32_t npcTypeCount = 0;
  int32_t otherTypeCount = 0;
  int32_t equipNpcTypeCount = 0;
  int32_t warpCount = 0;
  int32_t auxCount = 0;
  // By PlacementListIndex; the spawn slot stays empty, spawns are kept apart.
  std::array<std::vector<ObjectPlacement>, kPlacementListCount> placements;
  std::vector<MonsterSpawn> monsterSpawns;
  std::array<int32_t, kPlacementListCount> placementCounts{};
  bool placementsExist = false;
  std::array<Rect, 4> layerExtents{};  // kinds 1, 2, 3, 8

  std::unique_ptr<jMapView> mapView;  // null while no map is loaded
  ObjectPool<jObject_Object> mapObjects1;
  ObjectPool<jObject_Object> mapObjects2;
  ObjectPool<jObject_Object> mapObjects3;
  ObjectPool<jObject_Object> mapObjects4;
  ObjectPool<jObject_Object> mapObjects5;

 private:
  std::unique_ptr<jObject_MyPlayer> myPlayer_;

 public:
  ObjectPool<jObject_Player> players;
  ObjectPool<jObject_PlayerShadow> playerShadows;
  ObjectPool<jObject_Effect> effects;
  ObjectPool<jObject_Item> items;
  ObjectPool<jObject_Instantly_Item> instantItems;
  ObjectPool<jObject_PET> pets;
  ObjectPool<jObject_PET> petsB;
  ObjectPool<jObject_Seance> seances;
  ObjectPool<jObject_Object> mapObjects6;
  ObjectPool<jObject_Monster> monsters;
  ObjectPool<jObject_NPC> npcs;
  ObjectPool<jObject_SHOPNPC> shopNpcs;
  ObjectPool<jObject_Other> others;
  ObjectPool<jObject_EquipNPC> equipNpcs;
  ObjectPool<jObject_Object> mapObjects7;
  ObjectPool<jObject_Object> mapObjects8;
  // An object the scene holds beside its pools, not owned, with its flag byte: while both are
  // set the storage stays shut.
  jObject* attachedObject = nullptr;
  uint8_t attachedObjectFlag = 0;

  // The select screen's slot brightness (three slots a page) and whether each has started.
  std::array<float, 3> slotFadeLevels{};
  std::array<int32_t, 3> slotFadeStarted{};
  // The gain number's digits (0..9), plus (10) and minus (11); not owned, null draws none.
  jSprite* gainNumberSprite = nullptr;
  // The timed event's minute digits (0..9), the solid box under labels ("white.spr") and the
  // cash shop preview's backdrop; not owned, null draws none.
  jSprite* timerDigitSprite = nullptr;
  jSprite* nameBoxSprite = nullptr;
  // Each other player's name plate texts, kept between frames by its slot in `players`, the last
  // one for a player from no slot (the texts are the key, so a reused slot finds them worked out
  // again); made with the first plate drawn.
  std::vector<NamePlateText> namePlateTexts;
  // The monsters' labels as worked out, by pool slot (one more for a monster outside the pool).
  std::vector<MonsterLabelText> monsterLabelTexts;
  // The minimap's icons ("miniicon.spr", start-up) and its darkness mask ("mask.spr", theme-9
  // maps); not owned, null draws none.
  jSprite* miniIconSprite = nullptr;
  jSprite* minimapMaskSprite = nullptr;
  jSprite* cashShopBackdropSprite = nullptr;
  // The per-kind draws' sprites, from the start-up sprite set; not owned, null draws none: the
  // gauges (0 life, 1 mana), "BloodGate_Mark.spr", "pshop.spr" (stall kind 1 and the fishing
  // gear), "cpshop.spr" (the other stall signs), "eballoon.spr", the omok sign and board, the
  // shared interface set (balloon pieces 5..34) and the name-plate emblems of size classes 0..3.
  jSprite* gaugeSprite = nullptr;
  jSprite* gateMarkSprite = nullptr;
  jSprite* shopSignSprite = nullptr;
  jSprite* stallSignSprite = nullptr;
  jSprite* effectBalloonSprite = nullptr;
  jSprite* omokSignSprite = nullptr;
  jSprite* omokBoardSprite = nullptr;
  jSprite* interfaceSprite = nullptr;
  std::array<jSprite*, 4> emblemSprites{};
  // The start-up work animation over a working character, the event marker and the click
  // hint; not owned, null draws none.
  jObject* workAnimation = nullptr;
  jObject* eventMarker = nullptr;
  jObject* clickHint = nullptr;
  // The menu bar's animated soul-shop button face; not owned, null draws none.
  jObject* ShopButtonObject = nullptr;
  // The letter bell ("BellLetter.spr"/"BellLetter.mot") and its sprite set, which each letter
  // notice gives it again; not owned, null means no bell.
  jObject* BellLetter = nullptr;
  jSprite* BellLetterSprite = nullptr;
  // The inventory's selection box ("img_RarodaSlot_Selectbox.spr"), in use and hidden from the
  // preload on; the inventory's drawing shows and places it. Not owned, null means none.
  jObject* SelectBoxObject = nullptr;

  int32_t fadeCounters[13] = {};
  float fadeLevels[13] = {255.0f, 255.0f, 255.0f, 255.0f, 255.0f, 255.0f, 255.0f,
                          255.0f, 255.0f, 255.0f, 255.0f, 255.0f, 255.0f};

 private:
  // Shared steps of the resource lists and the creators (object_resources.cpp,
  // object_creation.cpp, project_loading.cpp).
  template <class Resource>
  Resource* GetListedResource(std::unique_ptr<SceneResourceList<Resource>>& list, int32_t which,
                              std::u16string_view name);
  template <class Resource>
  Resource* GetUnitedResource(std::unique_ptr<SceneResourceList<Resource>>* lists, int32_t* counts,
                              bool motions, std::u16string_view name, int32_t kind, int32_t step,
                              int32_t id, int32_t mode);
  std::u16string ResourcePath(std::u16string_view name) const;
  // Resets every pooled object in the pool order; with `recreateOwn` a fresh own character is
  // made after the first five map-object pools.
  void ResetPoolObjects(bool recreateOwn);
  void TakeProjectContents(ProjectFileContents& contents);
  void PlaceDecorations(std::u16string_view fileName);
};

// The one scene, null before start-up and after shutdown.
extern jProject* g_pProject;

// NPC type id -> NPC (or equipment NPC) object; filled by NPC creation, emptied by Clear.
extern std::map<int32_t, jObject*> NpcIndex;

// Resets the spirit of that owner (frees its slot); no scene or no spirit: nothing.
void ResetOwnerSeance(int32_t ownerId);

// Start-up and shutdown of the scene: creates g_pProject with base folder "." / destroys it.
void CreateWorldScene();
void ReleaseWorldScene();

}  // namespace vaelmoor
