/*
 * Turns field messages into monsters on the stage and later applies changes to them. For a list or
 * a single spawn the position is first fitted to the floor, then CreateMonster makes the object,
 * and the rest of the message is copied onto it before it fades in from alpha 0. The server id
 * stored then is the key by which FindInUseMonster finds the monster again for damage numbers and
 * new combat values. The handlers ask SceneMapView first, because the code after it uses
 * g_pProject without another null test.
 */
#include "skills/combat/monster_appearance.h"

#include <memory>

#include "charselect/my_char_select.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_numbers.h"
#include "gamedata/monster_kind_rules.h"
#include "objects/monster_object.h"
#include "objects/objects_state.h"
#include "skills/combat/mini_games_port.h"
#include "skills/combat/monster_action_steps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "stage/stage_state.h"
#include "world/map_view.h"
#include "world/project_file.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kListEntries = 50;
constexpr int32_t kMonsterTypeBlanks = 100;

struct Placement {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t layer = 1;
  bool found = false;
};

// The floor search: the monster stands one pixel above the first floor line among y - 7 to
// y + 1, on the layer that has it (layer 1 first); without one, or for an airborne monster, at
// (x, y) on layer 1 (layer 2 on the boss map of theme 23).
Placement PlaceOnFloor(const jProject& scene, jMapView& view, int32_t x, int32_t y,
                       uint8_t moveKind) {
  // Move kind 3 is the airborne one. It skips the search, so found stays false for it even with a
  // floor line close by.
  if (moveKind != 3) {
    // p keeps the value from before the step, while the test is made one pixel further down, at c.
    // With y = 100, c is tested from 93 to 101; a line at 98 gives p = 97, and the monster stands
    // at 97. The search ends at the first hit, so the topmost line in the range wins.
    for (float c = static_cast<float>(y - 8); c <= static_cast<float>(y);) {
      const float p = c;
      c += 1.0f;
      const bool first = view.IsOnFloorLine(1, x, c);
      const bool second = view.IsOnFloorLine(2, x, c);
      if (first || second)
        return {x, static_cast<int32_t>(p), static_cast<uint8_t>(first ? 1 : 2), true};
    }
  }
  const bool boss_map = scene.theme == 23 && (scene.stage == 16 || scene.stage == 17);
  return {x, y, static_cast<uint8_t>(boss_map ? 2 : 1), false};
}

// True for an airborne monster on these maps as well, since PlaceOnFloor reports no floor for it.
// OnMonsterSpawn then starts the monster with action 9.
bool IsBossMapFallback(const jProject& scene, const Placement& at) {
  return !at.found && scene.theme == 23 && (scene.stage == 16 || scene.stage == 17);
}

// Runs after the creation, so for these kinds it replaces the direction given to CreateMonster;
// other kinds keep theirs. 1 faces right and -1 left. Only the list path calls it.
void FaceByKind(jObject_Monster& monster) {
  const int32_t k = monster.typeId;
  if (InBand(k, 1006003, 1006012) || InBand(k, 1015010, 1015016) || InBand(k, 1015021, 1015026) ||
      InBand(k, 1018511, 1018523) || InBand(k, 1060005, 1060010) ||
      IsOneOf(k, {1007002, 1007801, 1013004, 1013501, 1015008, 1018505, 1060016, 1060017, 1060030,
                  1060038})) {
    monster.SetDirection(1);
  } else if (InBand(k, 1016004, 1016013) || InBand(k, 1060071, 1060073)) {
    monster.SetDirection(-1);
  }
}

struct ListAttackSound {
  int32_t kind;
  int32_t id;
  const char* path;
};

// Sounds for monsters that are in the middle of an attack when the list arrives;
// PlayMonsterAttackSound has a table of its own. Kinds may share a sound, as 1000028 and 1003001
// do with 212. Give a kind one row only, because the search stops at the first match.
constexpr ListAttackSound kListAttackSounds[] = {
    {1000028, 212, "sound/Mob_Effect/30_Attack.wav"},
    {1003001, 212, "sound/Mob_Effect/30_Attack.wav"},
    {1000301, 200, "sound/Mob_Effect/03_Attack.wav"},
    {1000501, 201, "sound/Mob_Effect/05_Attack.wav"},
    {1000701, 202, "sound/Mob_Effect/07_Attack.wav"},
    {1000801, 203, "sound/Mob_Effect/08_Attack.wav"},
    {1001001, 204, "sound/Mob_Effect/10_Attack.wav"},
    {1014603, 204, "sound/Mob_Effect/10_Attack.wav"},
    {1001201, 205, "sound/Mob_Effect/12_Attack.wav"},
    {1001401, 206, "sound/Mob_Effect/14_Attack.wav"},
    {1001801, 207, "sound/Mob_Effect/18_Attack.wav"},
    {1002201, 208, "sound/Mob_Effect/22_Attack.wav"},
    {1002401, 209, "sound/Mob_Effect/24_Attack.wav"},
    {1002601, 210, "sound/Mob_Effect/26_Attack.wav"},
    {1002801, 211, "sound/Mob_Effect/28_Attack.wav"},
    {1003201, 213, "sound/Mob_Effect/32_Attack.wav"},
    {1003401, 214, "sound/Mob_Effect/34_Attack.wav"},
    {1003501, 215, "sound/Mob_Effect/35_Attack.wav"},
    {1003601, 216, "sound/Mob_Effect/36_Attack.wav"},
    {1003701, 217, "sound/Mob_Effect/37_Attack.wav"},
    {1003801, 218, "sound/Mob_Effect/38_Attack.wav"},
    {1003901, 219, "sound/Mob_Effect/39_Attack.wav"},
    {1004001, 220, "sound/Mob_Effect/40_Attack.wav"},
    {1004201, 221, "sound/Mob_Effect/42_Attack.wav"},
    {1004301, 222, "sound/Mob_Effect/43_Attack.wav"},
    {1004401, 223, "sound/Mob_Effect/44_Attack.wav"},
    {1004501, 226, "sound/Mob_Effect/45_Attack.wav"},
    {1004601, 224, "sound/Mob_Effect/46_Attack.wav"},
    {1004801, 225, "sound/Mob_Effect/48_Attack.wav"},
    {1014804, 225, "sound/Mob_Effect/48_Attack.wav"},
    {1004901, 227, "sound/Mob_Effect/49_Attack.wav"},
    {1005001, 228, "sound/Mob_Effect/50_Attack.wav"},
    {1099001, 228, "sound/Mob_Effect/50_Attack.wav"},
    {1005101, 229, "sound/Mob_Effect/51_Attack.wav"},
    {1005201, 230, "sound/Mob_Effect/52_Attack.wav"},
    {1005401, 231, "sound/Mob_Effect/54_Attack.wav"},
    {1005501, 232, "sound/Mob_Effect/55_Attack.wav"},
    {1005601, 233, "sound/Mob_Effect/56_Attack.wav"},
    {1005701, 234, "sound/Mob_Effect/57_Attack.wav"},
    {1005901, 235, "sound/Mob_Effect/59_Attack.wav"},
    {1006001, 236, "sound/Mob_Effect/60_Attack.wav"},
};

void PlayListAttackSound(const MyStage& stage, const jObject_Monster& monster) {
  if (!InSceneView(monster)) return;
  for (const ListAttackSound& s : kListAttackSounds) {
    if (s.kind != monster.typeId) continue;
    const ListenerPoint ear = MonsterListener(stage, monster);
    PlaySound3D(s.id, s.path, static_cast<float>(ear.x), static_cast<float>(ear.y),
                static_cast<float>(monster.GetX()), static_cast<float>(monster.GetY()), 0);
    return;
  }
}

// One entry of message 66 (entry i of each array).
struct ListEntry {
  // Held by reference, so an entry must not outlive its message. The index is not checked here;
  // OnMonsterList keeps it below 50.
  const FieldMsg66& m;
  int32_t i;
  size_t At() const { return static_cast<size_t>(i); }
  int8_t Msg() const { return m.Msg(At()); }
  uint8_t Level() const { return m.Level(At()); }
  uint8_t HitCond() const { return m.HitCond(At()); }
  uint8_t Dir() const { return m.Dir(At()); }
  uint8_t MoveKind() const { return m.MoveKind(At()); }
  uint8_t State() const { return m.State(At()); }
  int32_t Id() const { return m.Id(At()); }
  int32_t X() const { return m.PositionX(At()); }
  int32_t Y() const { return m.PositionY(At()); }
  int32_t MoveX() const { return m.MoveX(At()); }
  int32_t MoveY() const { return m.MoveY(At()); }
  uint16_t VelX() const { return m.VelX(At()); }
  uint16_t VelY() const { return m.VelY(At()); }
  uint16_t EffectParam() const { return m.EffectParam(At()); }
  uint16_t Attack2() const { return m.Attack2(At()); }
  uint16_t Attack() const { return m.Attack(At()); }
  int32_t CombatValue() const { return m.CombatValue(At()); }
  int32_t Kind() const { return m.Kind(At()); }
  float Speed() const { return m.Speed(At()); }
  uint16_t ReportValue() const { return m.ReportValue(At()); }
  int32_t Hp() const { return m.Hp(At()); }
  int32_t MaxHp() const { return m.MaxHp(At()); }
  uint8_t AuxFlag() const { return m.AuxFlag(At()); }
  uint8_t Side() const { return m.Side(At()); }
  int8_t Mode() const { return m.Mode(At()); }
};

void ClearListPushBack(jObject_Monster& monster) {
  monster.accel = 0.0f;
  monster.workFlagE = 0;
}

// Steps 6 of an entry: the action of its current action kind.
void ApplyListAction(const MyStage& stage, jObject_Monster& monster, const ListEntry& e) {
  // For this type the side byte itself is the action number, here and again at the end of
  // PlaceListEntry.
  const bool war_side_type = monster.typeId == 1000037;
  // Read from the entry and not from the monster, whose moveKind is assigned only after this step.
  const bool airborne = e.MoveKind() == 3;
  switch (e.Msg()) {
    case 0:
      if (war_side_type) {
        monster.SetAction(e.Side());
      } else {
        monster.SetAction(0);
        if (airborne) monster.targetActive = 0;
      }
      ClearListPushBack(monster);
      break;
    case 1:
      monster.SetAction(war_side_type ? e.Side() : 1);
      ClearListPushBack(monster);
      break;
    case 2:
      // A monster on the ground gets nothing here. If its speed is above 0, PlaceListEntry gives
      // it action 1 later.
      if (airborne) {
        monster.targetActive = 1;
        monster.SetMoveTarget(static_cast<float>(e.MoveX()), static_cast<float>(e.MoveY()), 0.0f);
        monster.SetAction(1);
      }
      break;
    case 3:
      monster.SetAction(2);
      PlayListAttackSound(stage, monster);
      break;
    case 6:
    case 7:
    case 8:
      if (war_side_type) monster.SetAction(e.Side());
      break;
    case 10:
      monster.SetAction(9);
      ClearListPushBack(monster);
      break;
    default:
      break;
  }
}

// False when the created monster is of another kind (the list ends there).
bool PlaceListEntry(MyStage& stage, const jProject& scene, jMapView& view, const ListEntry& e,
                    bool channel_five) {
  const Placement at = PlaceOnFloor(scene, view, e.X(), e.Y(), e.MoveKind());
  jObject_Monster* monster =
      CreateMonster(stage, e.Kind(), 0, at.x, at.y, at.layer, static_cast<int8_t>(e.Dir()));
  // A monster that could not be created costs only its own entry; true lets the list go on.
  if (monster == nullptr) return true;
  // The entries placed before this one stay on the stage.
  if (monster->typeId != e.Kind()) return false;
  FaceByKind(*monster);
  if (monster->typeId == 1007002 || monster->typeId == 1015008) MonsterDeathDelay = 100;
  const bool fate_war_map = (scene.theme == 10 || scene.theme == 15) && InBand(scene.stage, 21, 28);
  // Comes after FaceByKind so that it has the last word: under these conditions the monster faces
  // right whatever its kind or the message says.
  if (GetMiniGamesPort().FateWarState() == 1 && channel_five && fate_war_map)
    monster->SetDirection(1);
  // The message carries velocities as unsigned 16-bit words. The cast brings the sign back, so
  // 65526 becomes -10.
  monster->springVelX = static_cast<int16_t>(e.VelX());
  monster->springVelY = static_cast<int16_t>(e.VelY());
  monster->hp = e.Hp();
  monster->maxHp = e.MaxHp();
  monster->attackKind = e.State();
  monster->serverJudgesContact = e.AuxFlag();
  monster->restAction = static_cast<int8_t>(e.Side());
  monster->side = e.Side();
  monster->SetModeByte(HeadMarkFromListValue(e.Mode()));
  monster->MeasureImageHeight();
  if (e.MoveKind() == 3) monster->workFlagC = 0;
  // Needs the entry's side and head mark in no particular order, but must come before the choice
  // of action further down, which may replace the action set here.
  ApplyListAction(stage, *monster, e);
  monster->spawnNo = e.ReportValue();
  monster->serverId = e.Id();
  monster->moveSpeed = e.Speed();
  monster->level = e.Level();
  monster->techPower = e.EffectParam();
  monster->listWord = e.Attack2();
  monster->attack = e.Attack();
  monster->listValue = e.CombatValue();
  monster->attackAilment = e.HitCond();
  monster->moveKind = e.MoveKind();
  // This choice decides the action the monster ends up with. An entry of action kind 3 with speed
  // 0 gets action 2 and its sound in ApplyListAction, then action 0 here. Action 9 of kind 10
  // stays only when the speed is not above 0.
  if (monster->typeId == 1000037) {
    monster->SetAction(e.Side());
  } else if (e.Speed() > 0.0f) {
    monster->SetAction(1);
  } else if (e.Msg() != 10) {
    monster->SetAction(0);
  }
  // The fade starts from fully transparent, with a step twice as large as that of a single spawn.
  monster->fading = 1;
  monster->alpha = 0.0f;
  monster->fadeStep = 10.0f;
  return true;
}

// jProject::ResetMonsterTypeCache and its one-record form: blank records in place of the
// cache, counted from 0 or 1.
void ResetMonsterTypeCache(jProject& scene, int32_t count) {
  // An empty cache is left alone, and so is its count.
  if (scene.monsterTypes.empty()) return;
  // Clearing destroys the old records, so no pointer to one of them may be kept across this call.
  scene.monsterTypes.clear();
  for (int32_t i = 0; i < kMonsterTypeBlanks; ++i)
    scene.monsterTypes.push_back(std::make_unique<MonsterTypeRecord>());
  scene.monsterTypeCount = count;
}

// Returns the first slot with the id, or null. The in-use test passes over a free slot that still
// carries the id. The project must exist, which the callers establish through SceneMapView.
jObject_Monster* FindInUseMonster(int32_t id) {
  for (int32_t slot = 0; slot < kMonsterSlots; ++slot) {
    jObject_Monster* monster = g_pProject->GetMonster(slot);
    if (monster != nullptr && monster->inUse != 0 && monster->serverId == id) return monster;
  }
  return nullptr;
}

}  // namespace

void OnMonsterList(MyStage& stage, const FieldMsg66& message) {
  jMapView* view = SceneMapView();
  if (view == nullptr) return;
  const jProject& scene = *g_pProject;
  const StageState& state = GetStageState();
  // The loaded scene must match the warp's theme and stage. While they differ the whole list is
  // dropped, so its monsters are not fitted to another map's floor.
  if (scene.theme != state.WarpTheme || scene.stage != state.WarpStage) return;
  const bool channel_five = GetMyCharSelect().GetChannelIndex() == 5;
  // The message holds 50 entries: a larger count is taken as 50.
  int32_t count = message.Count();
  // A negative count passes this cap, but then neither loop runs.
  if (count > kListEntries) count = kListEntries;
  // A speed out of range in any entry refuses the list before anything is placed.
  for (int32_t i = 0; i < count; ++i)
    if (!SpeedInRange(66, ListEntry{message, i}.Speed())) return;
  // Placing is a second pass of its own: a bad speed in entry 30 is found before entries 0 to 29
  // reach the stage.
  for (int32_t i = 0; i < count; ++i)
    if (!PlaceListEntry(stage, scene, *view, ListEntry{message, i}, channel_five)) return;
}

void OnMonsterSpawn(MyStage& stage, FieldMsg63& m) {
  jMapView* view = SceneMapView();
  if (view == nullptr) return;
  jProject& scene = *g_pProject;
  const int32_t id = m.Id();
  // Unlike FindInUseMonster this search does not ask for inUse, and it resets only the first
  // match. It runs before CreateMonster so that the old holder of the id is gone before the new
  // monster takes it.
  for (int32_t slot = 0; slot < kMonsterSlots; ++slot) {
    jObject_Monster* monster = scene.GetMonster(slot);
    if (monster != nullptr && monster->serverId == id) {
      monster->Reset();
      break;
    }
  }
  const int32_t kind = m.Kind();
  const uint8_t move_kind = m.MoveKind();
  const Placement at = PlaceOnFloor(scene, *view, m.PositionX(), m.PositionY(), move_kind);
  const StageState& state = GetStageState();
  // The message itself is changed, so the later read of its mode for the head mark sees 1 and no
  // longer 2.
  if (state.CurrentTheme == 1 && state.CurrentStage == 1 && m.Mode() == 2) {
    ResetMonsterTypeCache(scene, 0);
    m.SetMode(1);
  }
  if (InBand(state.CurrentTheme, 2001, 2010)) ResetMonsterTypeCache(scene, 1);
  // Action 9 is for the kinds with a spawn motion and for a monster left without a floor on the
  // boss maps; the others start with action 0.
  const int32_t first_action = IsSpawnMotionMonster(kind) || IsBossMapFallback(scene, at) ? 9 : 0;
  jObject_Monster* monster =
      CreateMonster(stage, kind, first_action, at.x, at.y, at.layer, static_cast<int8_t>(m.Dir()));
  // Without a monster of the requested kind nothing more is written. The old holder of the id has
  // been reset by then all the same.
  if (monster == nullptr || monster->typeId != kind) return;
  monster->springVelX = static_cast<int16_t>(m.VelX());
  monster->springVelY = static_cast<int16_t>(m.VelY());
  monster->spawnNo = m.ReportValue();
  monster->serverId = id;
  // A spawned monster starts at rest, with no speed and no move target, whereas a list entry may
  // already be on its way.
  monster->moveSpeed = 0.0f;
  monster->hp = m.Hp();
  monster->level = m.Level();
  monster->techPower = m.EffectParam();
  monster->listWord = m.Attack2();
  monster->attack = m.Attack();
  monster->listValue = m.CombatValue();
  monster->attackAilment = m.HitCond();
  monster->moveKind = move_kind;
  monster->attackKind = m.State();
  monster->targetActive = 0;
  monster->SetModeByte(HeadMarkFromListValue(m.Mode()));
  monster->MeasureImageHeight();
  if (kind == 1007002 || kind == 1015008) MonsterDeathDelay = 100;
  monster->serverJudgesContact = m.AuxFlag();
  if (move_kind == 3) monster->workFlagC = 0;
  monster->fading = 1;
  monster->alpha = 0.0f;
  monster->fadeStep = 5.0f;
  // The hp a monster spawns with counts as its full hp; list entries bring a separate maximum.
  monster->maxHp = monster->hp;
  const int32_t motion = monster->GetMotion();
  // The motion is read back from the monster and not taken from first_action. In these cases the
  // monster is opaque at once, which undoes the fade set above, so this test has to stay after it.
  if ((kind == 1014503 && motion == 9) || ((kind == 1009002 || kind == 1014003) && motion == 0)) {
    monster->fading = 0;
    monster->alpha = 255.0f;
  }
}

void OnMonsterDamageNumber(MyStage&, const FieldMsg67& message) {
  if (SceneMapView() == nullptr) return;
  jObject_Monster* monster = FindInUseMonster(message.I32(12));
  if (monster == nullptr) return;
  const auto x = static_cast<int32_t>(monster->GetX());
  const auto y = static_cast<int32_t>(monster->GetY());
  const bool right = monster->GetDirection() == 1;
  // The number starts behind the monster and flies further back. At x = 300, facing right, it
  // begins at 280 with speed -8; facing left, at 320 with speed 8.
  SpawnMonsterNumber(*monster, 0, message.I32(16), right ? x - 20 : x + 20, y - 90,
                     right ? -8.0f : 8.0f, -8.0f);
}

void OnMonsterStats(MyStage&, const FieldMsg405& message) {
  if (SceneMapView() == nullptr) return;
  jObject_Monster* monster = FindInUseMonster(message.I32(12));
  if (monster == nullptr) return;
  // These are four of the fields that the list and spawn messages fill; hp, level and ailment keep
  // their values.
  monster->techPower = message.U16(16);
  monster->listWord = message.U16(18);
  monster->attack = message.U16(20);
  monster->listValue = message.I32(24);
}

}  // namespace vaelmoor
