#include "features/encyclopedia/monster_dictionary_adapter.h"

#include "features/encyclopedia/monster_dictionary.h"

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

}  // namespace vaelmoor
