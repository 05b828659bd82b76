/*
 * Loads the sprite and motion files of a scene by name and hands out pointers to shared copies.
 * The Get functions search a list first and load on a miss; the Find functions for sprites and
 * motions only search. Object and monster lists fill in order, while a united list takes its slot
 * from a look table. A slot counts as loaded once its path is stored, which happens only after a
 * successful load. ResolveTypeResources then fills the pointers of the type records through the
 * object lists.
 */
#include "world/object_resources.h"

#include "core/app_globals.h"
#include "core/debug_monitor.h"
#include "gamedata/sprite_path_lists.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "tables/string_tbl.h"
#include "world/scene_notice_port.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kLoadFailTextId = 1160133;

bool IsDiagnosticLevel() {
  const int32_t level = AccountLevel.load();
  return level == 1 || level == 2;
}

// Shown at account level 1 or 2 only; the monitor line from ScenePostMonitorCode does not depend
// on the level.
void GmWarning(std::u16string_view text) {
  if (IsDiagnosticLevel()) GetSceneNoticePort().AddCentreNotice(text, 255, 50, 50, 3000);
}

// The "%s[%s]" line of a resource that did not load, on both notice lines.
void LoadFailNotice(std::u16string_view path) {
  const char16_t* text = StringText(kLoadFailTextId);
  const std::u16string line = FormatW(u"%s[%s]", text, std::u16string(path));
  GetSceneNoticePort().AddMainNotice(line, 255, 255, 50, 1600);
  GetSceneNoticePort().AddCentreNotice(line, 255, 255, 50, 1600);
}

// A diagnostic code (13..23) with its text as a line of the debug monitor; nothing without one.
void ScenePostMonitorCode(int32_t code, std::u16string_view text) {
  if (g_pDebugMonitor != nullptr)
    DebugMonitor::LogW(g_pDebugMonitor, u"[%d] %s", code, std::u16string(text));
}

// What differs between the four filled-from-zero lists.
struct ListRules {
  int32_t fullCode;
  const char16_t* fullWarning;
  int32_t failCode;             // 0: the string-table line instead of a code
  const char16_t* failWarning;  // null with failCode 0
  const char16_t* countLine;
  bool motions;
};

// Indexed by ListIndex, so the rows must keep the order of its enumerators; a swapped row would
// give a list the codes of another one.
constexpr ListRules kListRules[4] = {
    {17, u"[GM]프로젝트상에 일반오브젝트 spr 갯수가 범주를 벗어났습니다. 코드에러 발생합니다.", 0,
     nullptr, u"ObjectSpriteDataListCount - %d", false},
    {19, u"[GM]프로젝트상에 일반오브젝트 mot 허용갯수가 초과되었습니다. 코드에러 발생합니다.", 20,
     u"[GM]프로젝트상에 일반오브젝트 mot 경로명이 의심됩니다. 코드에러 발생합니다.",
     u"ObjectMotionDataListCount - %d", true},
    {22, u"[GM]프로젝트상에 몬스터 spr 갯수가 범주를 벗어났습니다. 코드에러 발생합니다.", 22,
     u"[GM]프로젝트상에 몬스터 spr 경로명이 의심됩니다. 코드에러 발생합니다.",
     u"MonsterSpriteDataListCount - %d", false},
    {23, u"[GM]프로젝트상에 몬스터 mot 허용갯수가 초과되었습니다. 코드에러 발생합니다.", 23,
     u"[GM]프로젝트상에 몬스터 mot 경로명이 의심됩니다. 코드에러 발생합니다.",
     u"MonsterMotionDataListCount - %d", true},
};

// GetListedResource compares against kMonsterSprites to pick the capacity, so the order matters: 0
// and 1 get 300 slots, 2 and 3 get 450.
enum ListIndex : int32_t { kObjectSprites = 0, kObjectMotions, kMonsterSprites, kMonsterMotions };

// The slot of a united look: the position of its id in the kind's look table.
int32_t UnitedSlot(int32_t kind, int32_t step, int32_t id, int32_t mode) {
  const auto uid = static_cast<uint32_t>(id);
  switch (kind) {
    case 0:
      return FindPetPathIndex(uid, step, mode == 2 ? 2 : 0);
    case 1:
      return FindDollPathIndex(uid, step);
    case 2:
      return FindSeancePathIndex(uid);
    default:
      return -1;
  }
}

// The two names can differ after a successful lookup, because SceneResourceList::Find also accepts
// a slot by its load path. Names that differ only in slash direction or ASCII case pass without a
// warning.
void WarnNameMismatch(const jString& loaded, const jString& typeName, bool exactToo, int32_t code,
                      const char16_t* warning) {
  if (SameResourceName(loaded.view(), typeName.view())) return;
  if (exactToo && loaded.view() == typeName.view()) return;
  ScenePostMonitorCode(code, FormatW(u"%s%s", loaded.c_str(), typeName.c_str()));
  GmWarning(warning);
}

// The record borrows both pointers from the object lists. Either one is null when its file did not
// load or found no free slot, so callers test before reading a name.
template <class Record>
void ResolveRecord(jProject& scene, Record& record) {
  record.sprite = scene.GetObjectSprite(record.spriteFile.view());
  record.motions = scene.GetObjectMotion(record.motionFile.view());
}

// The NPC check: the loaded name may equal the stored name exactly or after normalising.
template <class Record>
void CheckNpcRecord(const Record& record, const char16_t* spriteWarning,
                    const char16_t* motionWarning) {
  if (record.sprite != nullptr)
    WarnNameMismatch(record.sprite->name, record.spriteFile, true, 15, spriteWarning);
  if (record.motions != nullptr)
    WarnNameMismatch(record.motions->name, record.motionFile, true, 16, motionWarning);
}

}  // namespace

std::u16string NormalizeResourceName(std::u16string_view name) {
  std::u16string out(name);
  for (char16_t& c : out) {
    if (c == u'\\') c = u'/';
    // Only ASCII letters are folded, other characters keep their code: "Data\Wolf.SPR" becomes
    // "data/wolf.spr".
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return out;
}

bool SameResourceName(std::u16string_view a, std::u16string_view b) {
  return NormalizeResourceName(a) == NormalizeResourceName(b);
}

std::u16string jProject::ResourcePath(std::u16string_view name) const {
  // No separator is added, so a slash between folder and name has to come from one of the two
  // strings.
  std::u16string path(baseFolder.view());
  path.append(name);
  return path;
}

// The entries array is allocated once at full capacity, so a returned pointer keeps its address
// while later files load into the same list.
template <class Resource>
Resource* jProject::GetListedResource(std::unique_ptr<SceneResourceList<Resource>>& list,
                                      int32_t which, std::u16string_view name) {
  const ListRules& rules = kListRules[which];
  const int32_t capacity =
      which < kMonsterSprites ? kObjectResourceCapacity : kMonsterResourceCapacity;
  if (!list) list = std::make_unique<SceneResourceList<Resource>>(capacity);
  const std::u16string path = ResourcePath(name);
  // A file already loaded is found even in a full list.
  if (Resource* found = list->Find(name, path)) return found;
  if (list->count < 0 || list->count >= list->capacity) {
    ScenePostMonitorCode(rules.fullCode, path);
    GmWarning(rules.fullWarning);
    return nullptr;
  }

  // The count moves only after success. A failed load therefore leaves this slot to the next
  // request, and the same bad name is tried again each time it is asked for.
  Resource& slot = list->entries[list->count];
  if (!slot.Load(path)) {
    // Only the object sprite list has code 0: its failures reach the notice lines at any account
    // level, those of the other three go to the monitor and GmWarning.
    if (rules.failCode == 0) {
      LoadFailNotice(path);
    } else {
      ScenePostMonitorCode(rules.failCode, path);
      GmWarning(rules.failWarning);
    }
    return nullptr;
  }
  if (rules.motions) {
    AddMotionName(name);
  } else {
    AddSpriteName(name);
  }
  // Find skips slots with an empty path, so this makes the slot visible to later searches. It must
  // be the normalised form, because Find compares it with a normalised key.
  list->paths[list->count] = NormalizeResourceName(path);
  ++list->count;
  if (IsDiagnosticLevel()) DebugMonitor::LogW(g_pDebugMonitor, rules.countLine, list->count);
  return &slot;
}

jSprite* jProject::GetObjectSprite(std::u16string_view name) {
  return GetListedResource(objectSprites, kObjectSprites, name);
}
jMotionSet* jProject::GetObjectMotion(std::u16string_view name) {
  return GetListedResource(objectMotions, kObjectMotions, name);
}
jSprite* jProject::GetMonsterSprite(std::u16string_view name) {
  return GetListedResource(monsterSprites, kMonsterSprites, name);
}
jMotionSet* jProject::GetMonsterMotion(std::u16string_view name) {
  return GetListedResource(monsterMotions, kMonsterMotions, name);
}

// Differs from GetListedResource in that UnitedSlot picks the slot, so loaded slots can have gaps
// between them and the count is no index. The lists and counts arrays run in parallel, one element
// per kind.
template <class Resource>
Resource* jProject::GetUnitedResource(std::unique_ptr<SceneResourceList<Resource>>* lists,
                                      int32_t* counts, bool motions, std::u16string_view name,
                                      int32_t kind, int32_t step, int32_t id, int32_t mode) {
  if (kind < 0 || kind > 2) return nullptr;
  auto& list = lists[kind];
  if (!list) list = std::make_unique<SceneResourceList<Resource>>(kUnitedCapacity[kind]);
  int32_t& count = counts[kind];
  const std::u16string path = ResourcePath(name);
  // A file already loaded is found even in a full list.
  if (Resource* found = list->Find(name, path)) return found;
  if (count < 0 || count >= list->capacity) {
    if (motions) {
      ScenePostMonitorCode(19, name);
      GmWarning(
          u"[GM]프로젝트상에 일반오브젝트 mot 허용갯수가 초과되었습니다. 코드에러 발생합니다.");
    } else {
      ScenePostMonitorCode(17, name);
      GmWarning(
          u"프로젝트상에 OBJECT( 영물 또는 완호 또는 강령 ) spr 허용갯수가 초과되었습니다. "
          u"코드에러 발생합니다.");
    }
    return nullptr;
  }

  // A slot outside the list ends in null without a notice; for kind 2, with 30 slots, 29 is the
  // last one accepted.
  const int32_t slot = UnitedSlot(kind, step, id, mode);
  if (slot < 0 || slot >= list->capacity) return nullptr;
  Resource& entry = list->entries[slot];
  if (!entry.Load(path)) {
    LoadFailNotice(path);
    return nullptr;
  }
  list->paths[slot] = NormalizeResourceName(path);
  ++count;
  list->count = count;
  if (IsDiagnosticLevel()) {
    DebugMonitor::LogW(
        g_pDebugMonitor,
        motions ? u"ObjectMotUnitedCnt - %d type - %d" : u"ObjectSprUnitedList - %d type - %d",
        count, kind);
  }
  return &entry;
}

jSprite* jProject::GetUnitedSprite(std::u16string_view name, int32_t kind, int32_t step, int32_t id,
                                   int32_t mode) {
  return GetUnitedResource(unitedSprites, unitedSpriteCounts, false, name, kind, step, id, mode);
}

jMotionSet* jProject::GetUnitedMotion(std::u16string_view name, int32_t kind, int32_t step,
                                      int32_t id, int32_t mode) {
  return GetUnitedResource(unitedMotions, unitedMotionCounts, true, name, kind, step, id, mode);
}

namespace {

// A full list still finds what it holds: only a list with nothing loaded, or a count the list
// cannot hold, finds nothing.
template <class Resource>
Resource* FindFilled(SceneResourceList<Resource>* list, std::u16string_view name,
                     std::u16string_view path) {
  if (list == nullptr || list->count < 1 || list->count > list->capacity) return nullptr;
  return list->Find(name, path);
}

template <class Resource>
Resource* FindUnited(SceneResourceList<Resource>* list, int32_t count, std::u16string_view name,
                     std::u16string_view path) {
  if (list == nullptr || count < 0 || count > list->capacity) return nullptr;
  return list->Find(name, path);
}

}  // namespace

// Neither loads a file nor creates a list, so null does not tell whether the file exists. The
// temporary from ResourcePath lives until the call has ended, long enough for the string_view
// parameter.
jSprite* jProject::FindObjectSprite(std::u16string_view name) {
  return FindFilled(objectSprites.get(), name, ResourcePath(name));
}
jMotionSet* jProject::FindObjectMotion(std::u16string_view name) {
  return FindFilled(objectMotions.get(), name, ResourcePath(name));
}
jSprite* jProject::FindMonsterSprite(std::u16string_view name) {
  return FindFilled(monsterSprites.get(), name, ResourcePath(name));
}
jMotionSet* jProject::FindMonsterMotion(std::u16string_view name) {
  return FindFilled(monsterMotions.get(), name, ResourcePath(name));
}
jSprite* jProject::FindUnitedSprite(std::u16string_view name, int32_t kind) {
  if (kind < 0 || kind > 2) return nullptr;
  return FindUnited(unitedSprites[kind].get(), unitedSpriteCounts[kind], name, ResourcePath(name));
}
jMotionSet* jProject::FindUnitedMotion(std::u16string_view name, int32_t kind) {
  if (kind < 0 || kind > 2) return nullptr;
  return FindUnited(unitedMotions[kind].get(), unitedMotionCounts[kind], name, ResourcePath(name));
}

namespace {

// True only when the name was new and got stored. The vector goes to its full size on the first
// insert, so count, not size(), tells how many names are in use.
bool AddUniqueName(std::vector<jString>& names, int32_t& count, std::u16string_view name) {
  for (int32_t i = 0; i < count; ++i) {
    if (WcsICmp(names[i].view(), name) == 0) return false;
  }
  // A full list records no more names; the resource itself still loads.
  if (count < 0 || count >= kResourceNameCapacity) return false;
  if (names.size() < static_cast<size_t>(kResourceNameCapacity))
    names.resize(kResourceNameCapacity);
  names[count].Assign(name);
  ++count;
  return true;
}

}  // namespace

bool jProject::AddSpriteName(std::u16string_view name) {
  return AddUniqueName(spriteNames, spriteNameCount, name);
}

bool jProject::AddMotionName(std::u16string_view name) {
  return AddUniqueName(motionNames, motionNameCount, name);
}

// All five kinds of record, monsters included, draw on the same 300 sprite and 300 motion slots.
// When those run out, files not yet loaded give null pointers, so the order of the loops decides
// which kinds are served first. True means the type lists exist, not that each file loaded.
bool jProject::ResolveTypeResources() {
  if (!typeListsExist) return false;
  for (int32_t i = 0; i < objectTypeCount; ++i) ResolveRecord(*this, objectTypes[i]);

  // After a reset the vector is longer than the count; the blank records past the count are left
  // alone.
  for (int32_t i = 0; i < monsterTypeCount && i < static_cast<int32_t>(monsterTypes.size()); ++i) {
    MonsterTypeRecord& type = *monsterTypes[i];
    ResolveRecord(*this, type);
    if (type.sprite != nullptr) {
      WarnNameMismatch(type.sprite->name, type.spriteFile, false, 13,
                       u"[GM]몹 spr 경로명에 문제가 생겼습니다. 코드에러 발생합니다.");
    }
    if (type.motions != nullptr) {
      WarnNameMismatch(type.motions->name, type.motionFile, false, 14,
                       u"[GM]몹 mot 경로명에 문제가 생겼습니다. 코드에러 발생합니다.");
    }
  }
  for (int32_t i = 0; i < npcTypeCount; ++i) {
    ResolveRecord(*this, npcTypes[i]);
    CheckNpcRecord(npcTypes[i], u"[GM]NPC spr 경로명에 문제가 생겼습니다. 코드에러 발생합니다.",
                   u"[GM]NPC mot 경로명에 문제가 생겼습니다. 코드에러 발생합니다.");
  }
  for (int32_t i = 0; i < otherTypeCount; ++i) ResolveRecord(*this, otherTypes[i]);
  for (int32_t i = 0; i < equipNpcTypeCount; ++i) {
    ResolveRecord(*this, equipNpcTypes[i]);
    CheckNpcRecord(equipNpcTypes[i],
                   u"[GM]Equip NPC spr 경로명에 문제가 생겼습니다. 코드에러 발생합니다.",
                   u"[GM]Equip NPC mot 경로명에 문제가 생겼습니다. 코드에러 발생합니다.");
  }
  return true;
}

// A miss adds a record, so this lookup can change the list. Each record has its own allocation, so
// the pointer survives growth of the vector, but not a reset.
MonsterTypeRecord* jProject::FindMonsterType(int32_t id) {
  const int32_t count = monsterTypes.empty() ? 0 : monsterTypeCount;
  if (count < 0 || count >= kMonsterTypeCapacity) return nullptr;
  for (int32_t i = 0; i < count && i < static_cast<int32_t>(monsterTypes.size()); ++i) {
    if (monsterTypes[i]->typeId == id) return monsterTypes[i].get();
  }
  return AddMonsterType(id);
}

// Builds the record from the monster sprite table; an id without an entry gives null. Only the
// file names are set here, the sprite and motion pointers are filled by ResolveTypeResources.
MonsterTypeRecord* jProject::AddMonsterType(int32_t id) {
  const MonsterSpriteEntry* entry = FindMonsterSpriteEntry(static_cast<uint32_t>(id));
  if (entry == nullptr || monsterTypeCount > kMonsterTypeCapacity) return nullptr;
  // The resize below cuts off the blank records a reset leaves past the count, so that push_back
  // lands at index count. With count 1 the vector shrinks to one record, the new one gets index 1
  // and the count becomes 2.
  const int32_t count = monsterTypeCount < 0 ? 0 : monsterTypeCount;
  // The list grows by one record after the ones counted.
  monsterTypes.resize(static_cast<size_t>(count));
  auto record = std::make_unique<MonsterTypeRecord>();
  record->typeId = id;
  // Keeps everything from the first slash on, slash included: "mob/wolf" gives "/wolf.spr" and
  // "/wolf.mot". A folder without a slash is used whole.
  const size_t slash = entry->folder.find(u'/');
  const std::u16string stem =
      slash == std::u16string::npos ? entry->folder : entry->folder.substr(slash);
  record->spriteFile.Assign(stem + u".spr");
  record->motionFile.Assign(stem + u".mot");
  record->motionIndex = 0;
  record->movementFlag = 1;
  monsterTypes.push_back(std::move(record));
  monsterTypeCount = count + 1;
  return monsterTypes.back().get();
}

namespace {

// Clearing destroys the old records, so pointers handed out by FindMonsterType end here.
void FreshMonsterTypes(std::vector<std::unique_ptr<MonsterTypeRecord>>& list) {
  list.clear();
  for (int32_t i = 0; i < kMonsterTypeCapacity; ++i)
    list.push_back(std::make_unique<MonsterTypeRecord>());
}

}  // namespace

void jProject::ResetMonsterTypes() {
  if (monsterTypes.empty()) return;
  FreshMonsterTypes(monsterTypes);
  monsterTypeCount = 0;
}

// The one that stays counted is a blank record too, not an old one; it holds index 0, so the next
// added type goes to index 1.
void jProject::ResetMonsterTypesKeepOne() {
  if (monsterTypes.empty()) return;
  FreshMonsterTypes(monsterTypes);
  monsterTypeCount = 1;
}

}  // namespace vaelmoor
