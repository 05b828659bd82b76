/*
 * Passes the window's and labels' calls on to the single object behind GetMonsterDictionary and
 * keeps no state itself, so calls here see and change the same selection and pages as direct calls
 * to that object. The map tests read the current theme and stage afresh on each call.
 */
#include "features/encyclopedia/monster_dictionary_adapter.h"

#include "core/id_bands.h"
#include "features/encyclopedia/monster_dictionary.h"
#include "gamedata/event_map_rules.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

bool MonsterDictionaryAdapter::HasPiece(int32_t itemId) {
  return GetMonsterDictionary().HasPiece(itemId);
}

int32_t MonsterDictionaryAdapter::CountPieces(int32_t pageKey) {
  return GetMonsterDictionary().CountPieces(pageKey);
}

void MonsterDictionaryAdapter::SelectCard(int32_t cardId) {
  GetMonsterDictionary().SelectByPieceItem(cardId);
}

void MonsterDictionaryAdapter::SelectPageTab(int32_t page) {
  GetMonsterDictionary().SelectTab(page);
}

void MonsterDictionaryAdapter::ShowPage(int32_t first, int32_t last) {
  GetMonsterDictionary().ShowPage(first, last);
}

void MonsterDictionaryAdapter::PrevPage() {
  GetMonsterDictionary().PrevPage();
}

void MonsterDictionaryAdapter::NextPage() {
  GetMonsterDictionary().NextPage();
}

void MonsterDictionaryAdapter::ClearSelection() {
  GetMonsterDictionary().ClearSelection();
}

void MonsterDictionaryAdapter::LoadImages() {
  GetMonsterDictionary().LoadImages();
}

void MonsterDictionaryAdapter::Reset() {
  GetMonsterDictionary().Reset();
}

void MonsterDictionaryAdapter::DrawOpenPages() {
  GetMonsterDictionary().DrawPages();
}

std::u16string MonsterDictionaryAdapter::EntryName(int32_t kind) {
  // Starts empty because GetEntryName leaves it untouched for an id without a name; such a kind
  // yields an empty string.
  std::u16string name;
  GetMonsterDictionary().GetEntryName(kind, name);
  return name;
}

int32_t MonsterDictionaryAdapter::LabelText(int32_t kind, std::u16string& label) {
  // On 0 the label still holds whatever the caller passed in, so the result decides whether it may
  // be used.
  return GetMonsterDictionary().GetMonsterName(kind, label) ? 1 : 0;
}

uint32_t MonsterDictionaryAdapter::NamesVersion() {
  return MonsterDictionary::NamesVersion();
}

bool MonsterDictionaryAdapter::IsInfinityDungeonMap() {
  // The qualifier selects the free function; the bare name would find this member and recurse
  // without end.
  return vaelmoor::IsInfinityDungeonMap();
}

bool MonsterDictionaryAdapter::IsMonsterLabelMap() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  // Theme 10 at stage 50 is refused here, while theme 12 at stage 50 reaches the last return and
  // passes.
  if ((theme == 10 || theme == 15) && InBand(stage, 21, 99)) return false;
  if (theme == 23 && InBand(stage, 16, 18)) return false;
  if (theme == 35 && InBand(stage, 1, 4)) return false;
  return theme <= 100;
}

bool MonsterDictionaryAdapter::IsRestrictedViewMonster(int32_t kind) {
  return InAnyBand(
      kind, {{1000021, 1000024}, {1000031, 1000037}, {1010002, 1010002}, {1060051, 1060055}});
}

}  // namespace vaelmoor
