// The own state's effect objects: spawning, their per-frame moves and particles, the item mark
// frames, the last-item marker's frame step and the two cut-scene players.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "objects/game_object.h"
#include "objects/round_tenth.h"
#include "resources/resource_id_maps.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_pockets.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// A position in the same coordinates as the objects' own, since StepToward compares the two
// directly.
struct PathPoint {
  float x;
  float y;
};

// The flight path of kind 1: points 0-4 once, then 5-19 round and round.
constexpr std::array<PathPoint, 20> kPathA = {
    {{126, 175}, {128, 164}, {136, 155}, {147, 150}, {159, 151}, {169, 164}, {183, 185},
     {185, 206}, {180, 225}, {169, 245}, {149, 260}, {126, 264}, {102, 260}, {84, 248},
     {73, 229},  {68, 208},  {71, 184},  {84, 164},  {100, 148}, {154, 148}}};
// The flight path of kind 11.
constexpr std::array<PathPoint, 20> kPathB = {
    {{102, 165}, {105, 158}, {112, 154}, {120, 154}, {129, 158}, {141, 175}, {142, 192},
     {138, 214}, {130, 224}, {117, 234}, {105, 238}, {92, 239},  {67, 233},  {49, 214},
     {44, 198},  {45, 179},  {52, 159},  {68, 147},  {85, 141},  {106, 142}}};

constexpr uint32_t kInventoryDialog = kInventoryDialogId;
constexpr uint32_t kInventoryList = kInventoryGrid;
// With six columns this is four rows of the list.
constexpr int32_t kVisibleCells = 24;
// Counted in calls of UpdateItemCursor, which takes off one per call.
constexpr int16_t kCursorLife = 400;

// The display value a counting kind changes (6, 7, 8 and 12), or null.
int32_t* CountingValue(OwnEffects& effects, int32_t kind) {
  // UpdateEffectObjects uses the result without a null check, so its counting cases and these must
  // list the same kinds.
  switch (kind) {
    case 6:
      return &effects.effectDisplayValues[0];
    case 7:
      return &effects.effectDisplayValues[1];
    case 8:
      return &effects.effectDisplayValues[2];
    case 12:
      return &effects.effectDisplayValues[3];
    default:
      return nullptr;
  }
}

// Moves the object by its speed toward (tx, ty); true once it stands there.
bool StepToward(jObject& o, double tx, double ty) {
  const double dx = tx - o.GetX();
  const double dy = ty - o.GetY();
  const double d = std::sqrt(dx * dx + dy * dy);
  // Within one step of the target the object is put exactly on it, so it cannot overshoot and
  // circle. The test for 0 also guards the division below. From (0, 0) with speed 5 toward (30,
  // 40), the distance is 50 and the step is (3, 4).
  if (d <= o.speed || d == 0.0) {
    o.SetPos(tx, ty);
    return true;
  }
  o.SetPos(o.GetX() + dx / d * o.speed, o.GetY() + dy / d * o.speed);
  return false;
}

// One flight step along a path: toward point `workA`; on arrival faster and larger, and on to
// the next point (after 19 back to 5). Point 0 starts from a shifted place.
void FlyAlong(jObject& o, const std::array<PathPoint, 20>& path, bool shiftX, float maxScale) {
  // A reference, so the new point number stays in the object for the next frame.
  int32_t& step = o.workA;
  // A number outside the path joins the repeating part instead of reading past the array.
  if (step < 0 || step >= static_cast<int32_t>(path.size())) step = 5;
  const PathPoint p = path[static_cast<size_t>(step)];
  float tx = p.x;
  float ty = p.y;
  if (step == 0) {
    // Rolled again on each call while point 0 is the target, so the x aimed at wavers by 0 to 14
    // to the left until the object arrives.
    if (shiftX) tx += static_cast<float>(-(std::rand() % 15));
    ty -= 20.0f;
  }
  if (!StepToward(o, tx, ty)) return;
  // Speed and size grow only on arrival. SpawnEffectObject leaves the speed at 0, so a flight
  // needs a speed set after the spawn to leave its starting place.
  o.speed = std::min(o.speed + 0.5f, 20.0f);
  o.SetScale(std::min(o.GetScale() + 0.05f, maxScale));
  step = step >= 19 ? 5 : step + 1;
}

// The shrink of a finished flight; true once the object has gone.
bool Shrink(jObject& o, float step) {
  // The result is judged on the unclamped scale, while the object itself never gets a negative
  // one.
  const float scale = o.GetScale() - step;
  o.SetScale(std::max(scale, 0.0f));
  return scale <= 0.0f;
}

// Leaves one particle at the object's rounded position plus the offset, at the object's current
// scale, so the trail grows and shrinks with it. Without a manager nothing is drawn.
void Trail(ParticleManager* manager, const jObject& o, int32_t item, double dx, double dy) {
  if (manager == nullptr) return;
  manager->Emit(1001, GetItemIconSprite(item), GetEffectSpriteOfItem(item), 0,
                static_cast<float>(RoundTenth(o.GetX()) + dx),
                static_cast<float>(RoundTenth(o.GetY()) + dy), 1, 0.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f,
                o.GetScale(), 1, 1);
}

}  // namespace

// Returns the first inactive object of the pool after resetting it, or null when all are in use.
// The pool keeps ownership, and the object is not claimed here: SpawnEffectObject does that by
// setting `active`.
jObject* MyInfoState::GetFreeEffectObject() {
  for (jObject& o : Effects().effectObjects) {
    if (o.active != 0) continue;
    o.Reset();
    return &o;
  }
  return nullptr;
}

// Takes a pool object and sets its look, place and kind. The work and target fields are left to
// the caller, and UpdateEffectObjects depends on them: kinds 2 and 5 end at once without an active
// target, and kinds 6, 7, 8 and 12 end at once with a `workA` of 0.
jObject* MyInfoState::SpawnEffectObject(jSprite* sprite, jMotionSet* motionSet, int32_t kind,
                                        int32_t motion, double x, double y, int32_t drawMode,
                                        int32_t direction, float scale) {
  // Tested before a pool object is taken, so a failed spawn resets nothing.
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  jObject* o = GetFreeEffectObject();
  if (o == nullptr) return nullptr;
  o->sprite = sprite;
  o->motionSet = motionSet;
  o->typeId = kind;
  o->active = 1;
  o->SetDirection(static_cast<int8_t>(direction));
  o->SetScale(scale);
  o->SetVisible(1);
  o->SetMotion(motion);
  o->SetFrame(0);
  o->SetPos(x, y);
  o->speed = 0.0f;
  o->drawMode = drawMode;
  o->ResetTimestamps();
  return o;
}

// Runs one frame for each active object, with the kind choosing the movement. An object ends by
// clearing its own `active`, which frees its place for GetFreeEffectObject. Kinds not listed only
// get Process().
void MyInfoState::UpdateEffectObjects() {
  OwnEffects& effects = Effects();
  ParticleManager* trail = effects.particleManagers[0].get();
  for (jObject& o : effects.effectObjects) {
    if (o.active == 0) continue;
    o.Process();
    const int32_t kind = o.GetTypeId();
    switch (kind) {
      case 1:
      case 11: {
        const bool a = kind == 1;
        // The path has no end of its own, so a flight goes on until this flag is set. Then the
        // object stays in place and shrinks: from full size, kind 1 takes about 30 frames (3.0 by
        // 0.1) and kind 11 about 10 (2.0 by 0.2).
        if (o.workFlagB != 0) {
          if (Shrink(o, a ? 0.1f : 0.2f)) o.active = 0;
        } else {
          FlyAlong(o, a ? kPathA : kPathB, a, a ? 3.0f : 2.0f);
        }
        if (a)
          Trail(trail, o, 9900004, 0.0, 0.0);
        else
          Trail(trail, o, 9900004, 1.0, 3.0);
        break;
      }
      case 2:
      case 5:
        // Raised before the move, so an object spawned with speed 0 starts at once; it reaches the
        // limit of 6 after about 20 frames.
        o.speed = std::min(o.speed + 0.3f, 6.0f);
        o.SetScale(std::min(o.GetScale() + 0.2f, 1.0f));
        // The target flag is tested first, so an object without a target ends where it is, without
        // a step toward old coordinates.
        if (o.targetActive == 0 || StepToward(o, o.targetX, o.targetY)) {
          o.targetActive = 0;
          o.active = 0;
        }
        Trail(trail, o, kind == 5 ? 9900002 : 9900004, 0.0, 0.0);
        break;
      case 6:
      case 7:
      case 8:
      case 12: {
        // `workA` is the number of steps left. With 10, a kind 6 object lowers a value of 255 to
        // 215 and ends on the eleventh frame.
        if (o.workA == 0) {
          o.active = 0;
        } else {
          --o.workA;
          // The value belongs to the shared effects state, not to the object, so two live objects
          // of one kind change it twice per frame.
          int32_t& value = *CountingValue(effects, kind);
          if (kind == 12)
            value = value >= 255 ? 255 : value + 4;
          else
            value = value < 0 ? 0 : value - 4;
        }
        // About one frame in three leaves a particle, 10 to 20 to the right of the object and up
        // to 8 above or below the kind's own height offset.
        if (std::rand() % 3 == 0 && trail != nullptr) {
          const double up = kind == 6 || kind == 8 ? 26.0 : 3.0;
          trail->Emit(1029, LoadEffectSprite(2905), GetEffectSprite(2905), 0,
                      static_cast<float>(RoundTenth(o.GetX()) + 10 + std::rand() % 11),
                      static_cast<float>(RoundTenth(o.GetY()) + std::rand() % 17 - 8 + up), 1, 0.0f,
                      0, 0, 0, 0.0f, 0.0f, 0.0f, 1.0f, 1, 1);
        }
        break;
      }
      default:
        break;
    }
  }
}

// The order of the tests is the priority, since one item can meet several. Restriction 2 gives 29
// over a use result of 1, but 28 wins when the use result is 2. Frame 0 means that no test
// matched.
uint32_t MyInfoState::GetItemMarkFrame(int32_t pocket, int32_t slot) const {
  ItemData record{};
  GetItemRecord(record, pocket, slot);
  const uint16_t u = record.Restriction;
  const int32_t k = GetItemDatabase().CheckItemUse(record.itemId);
  if (u == 1) return 26;
  if (k == 2) return 28;
  if (u == 2) return 29;
  if (k == 1) return 14;
  return 0;
}

// Mode 1 waits until the marked slot can be seen in the inventory; mode 2 then counts down and
// clears the marker.
void MyInfoState::UpdateItemCursor() {
  ItemCursorState& cursor = Display().displayState.itemCursorState;
  // Only the low byte counts, read as signed, so 0 and 0x80 to 0xFF both mean that there is
  // nothing to do.
  if (static_cast<int8_t>(cursor.mode & 0xFF) <= 0) return;
  // A marker whose item has gone is dropped in either mode. A slot outside the pocket skips this
  // test.
  if (cursor.slot >= 0 && cursor.slot < kPocketSlots) {
    const ItemData* record = ItemAt(cursor.pocketTab, cursor.slot);
    if (record == nullptr || record->itemId <= 0) {
      ResetPendingState();
      return;
    }
  }
  if (cursor.mode == 1) {
    const CGUIDialog* inventory = FindDialog(kInventoryDialog);
    if (inventory == nullptr || cursor.pocketTab < 1 || cursor.pocketTab > 5) return;
    // The tab buttons are numbered right after the dialog id, so pocket tab 3 is the dialog id
    // plus 3. The tab must be the checked one.
    const CGUIRadioButton* tab =
        inventory->GetRadioButton(kInventoryDialog + static_cast<uint32_t>(cursor.pocketTab));
    if (tab == nullptr || tab->checked == 0) return;
    // If the list control is missing or of another type, the scroll test is skipped and the marker
    // still moves on to mode 2.
    if (const auto* list =
            dynamic_cast<const CGUIInvenListBox*>(inventory->GetControlById(kInventoryList))) {
      // Scroll position counts rows. At position 2 with 6 columns the first slot is 12, so slots
      // 12 to 35 are visible. A column count of 0 or less falls back to 6.
      const int32_t first = list->scrollBar.position * (list->columns > 0 ? list->columns : 6);
      const int32_t offset = cursor.slot - first;
      if (offset < 0 || offset >= kVisibleCells) return;
    }
    cursor.mode = 2;
    cursor.countdown = kCursorLife;
    return;
  }
  // A countdown of 0 is left alone, so in mode 2 it means a marker that does not expire here.
  if (cursor.mode == 2 && cursor.countdown != 0) {
    if (--cursor.countdown == 0) ResetPendingState();
  }
}

// The Flash player is not available on this platform: a cut-scene that starts ends at once.
void MyInfoState::StartStageCartoon() {
  StartCutScene(0);
}

void MyInfoState::StartOpening() {
  StartCutScene(1);
}

void MyInfoState::StopStageCartoon() {
  Display().flashPlaying[0] = 0;
}

void MyInfoState::StopOpening() {
  Display().flashPlaying[1] = 0;
}

// Checks the range itself, so any number may be asked about; entry 0 is the stage cartoon and
// entry 1 the opening.
bool MyInfoState::IsCutScenePlaying(int32_t which) const {
  return which >= 0 && which < 2 && Display().flashPlaying[static_cast<size_t>(which)] != 0;
}

// `which` indexes the array unchecked and must be 0 or 1, as both callers pass. The flag is back
// at 0 before the return, so code that asks IsCutScenePlaying afterwards does not wait for a
// movie.
void MyInfoState::StartCutScene(int32_t which) {
  uint32_t& playing = Display().flashPlaying[static_cast<size_t>(which)];
  if (playing != 0) return;
  playing = 1;
  // No player could be created: the movie has ended.
  playing = 0;
}

}  // namespace vaelmoor
