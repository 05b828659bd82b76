#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/item_data.h"
#include "objects/player_equip_look.h"
#include "state/skill_data.h"
#include "ui/static/event_window_figures.h"

namespace vaelmoor {

class jMotionSet;
class jObject;
class jObject_Player;
class jSprite;

// A trigger region of a special stage: the head-marker motion and its inclusive map bounds.
struct TutorialRegion {
  int32_t kind = 0;
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
};

// One practice quick slot: a skill or item id (-1 empty) and two values (65535 none).
struct TutorialQuickSlot {
  int32_t contentId = -1;
  uint16_t valueA = 65535;
  uint16_t valueB = 65535;
};

// The demonstration of one region: where the character comes out and how it moves. A run sets
// the run speed, a jump the jump state and gravity; the rest are set in every row.
struct TutorialDemo {
  int32_t dx = 0;
  int32_t y = 0;
  bool jumps = false;
  int32_t jumpState = 0;
  float gravity = 0.0f;
  bool runs = false;
  float runSpeed = 0.0f;
  int32_t action = 0;
  int8_t facing = 1;
  int32_t drift = 0;
};

inline constexpr int32_t kTutorialRegionCount = 15;
inline constexpr int32_t kTutorialTableRegions = 14;
inline constexpr int32_t kTutorialDemoRegions = 12;
inline constexpr int32_t kTutorialQuickSlots = 24;
inline constexpr int32_t kTutorialDemoServerId = 9898;
// The practice monster whose hit the monster handler reports.
inline constexpr int32_t kTutorialTargetServerId = -9;

// The tutorial costume of a gender byte (1: the boy's; any other: the girl's), in the argument
// order of the equipment look.
PlayerEquipIds TutorialCostume(int32_t gender);
// The local character's gender byte (0 without the own state).
int32_t OwnGenderByte();
// Rows 0..13 of the region table; the demonstration of rows 0..11 (a zero row past them).
const std::array<TutorialRegion, kTutorialTableRegions>& TutorialRegionTable();
TutorialDemo TutorialDemoRow(int32_t region);

// The guide of the special stages (theme 1 stages 91..96, theme 64 stage 91): the tutorial
// costume, the tutorial's sprites and objects, the practice data the special-stage windows show
// in place of the player's own, and the trigger regions with the head marker and the
// demonstration characters. At most one exists, and only on a special stage. Main thread.
class TutorialGuide {
 public:
  TutorialGuide();
  ~TutorialGuide();
  TutorialGuide(const TutorialGuide&) = delete;
  TutorialGuide& operator=(const TutorialGuide&) = delete;

  // A new preview character, Reset, the resources and the stage (every special-stage entry).
  void Start();
  // The player flags and the quick slots back to their start, the preview character reset.
  void Reset();
  void LoadSprites();
  // The local player in the costume and the 14 regions filled; nothing without the scene.
  void PrepareStage();
  // On theme 1 stage 96 and theme 64 stage 91: the character with that server id dressed.
  void DressPlayer(int32_t id);
  // Every resource, object, the preview character and the demonstration state released.
  void ReleaseSprites();
  // The in-world player with that server id passing the filter bits (1 in use, 2 active,
  // 4 not dead, 8 not busy), else null.
  jObject_Player* FindPlayer(int32_t id, uint8_t filter);

  // The per-frame step and draw (nothing while a Flash cut-scene plays).
  void Update();
  void Draw();
  void CheckRegions();
  void SpawnDemo(int32_t region);
  void UpdateDemo();
  jObject_Player* CreateTutorialPlayer(const std::u16string& name, int32_t serverId, int32_t gender,
                                       int32_t motion, int32_t x, int32_t y, int32_t facing);
  jObject_Player* SetupFreePlayer(jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                  int32_t motion, double x, double y, int32_t drawMode,
                                  int32_t facing, float scale, uint8_t alpha);

  int32_t cellMark = -1;
  uint8_t markedPocket = 255;
  int8_t markedCell = -1;
  std::unique_ptr<jMotionSet> arrowMotions;
  std::unique_ptr<jObject> arrowObject;
  std::unique_ptr<jObject> cursorObject;
  std::unique_ptr<jSprite> roundSprite;
  std::unique_ptr<jMotionSet> roundMotions;
  std::unique_ptr<jObject> roundObject;
  std::unique_ptr<jSprite> markerSprite;
  std::unique_ptr<jMotionSet> markerMotions;
  std::unique_ptr<jObject> markerObject;
  uint8_t playerLock = 0;
  uint8_t playerMirror = 0;
  uint8_t previewRunning = 0;
  std::array<ItemData, 25> practiceEquipment{};
  std::array<std::array<ItemData, 72>, 5> practicePockets{};
  std::array<SkillData, 10> practiceSkills{};
  std::array<TutorialRegion, kTutorialRegionCount> regions{};
  jObject_Player* demoCharacter = nullptr;  // a world pool slot, not owned
  uint8_t demoRunning = 0;
  int32_t demoRegion = -1;
  std::unique_ptr<jObject_Player> previewCharacter;
  std::array<TutorialQuickSlot, kTutorialQuickSlots> practiceQuickSlots{};
  uint8_t targetHit = 0;
  // What the special-stage inventory's statics draw: the practice equipment and the preview
  // character, handed over at the start and every frame, taken back with the preview.
  SpecialStageCharacterRecord shownCharacter;
  void PublishShownCharacter();

 private:
  // The guide's sprites, motion sets and their objects dropped.
  void DropGuideSprites();
  void EndDemo(jObject_Player& character);
};

// The stage's guide pointer: null outside a special stage.
TutorialGuide* GetTutorialGuide();
// The map-entry step for the local character: a special stage makes the guide if none exists
// and starts it; any other map resets and deletes it.
void OnTutorialMapEntry(int32_t theme, int32_t stage);
// Deletes the guide (the release of global objects, tests).
void DestroyTutorialGuide();

}  // namespace vaelmoor
