#pragma once

#include "world/monster_dictionary_port.h"

namespace vaelmoor {

// Window 50201's pages and the piece test of items, from the encyclopedia; the monster labels'
// names, and the map and kind tests the labels ask.
class MonsterDictionaryAdapter final : public MonsterDictionaryPort {
 public:
  bool HasPiece(int32_t itemId) override;
  int32_t CountPieces(int32_t pageKey) override;
  void SelectCard(int32_t cardId) override;
  void SelectPageTab(int32_t page) override;
  void ShowPage(int32_t first, int32_t last) override;
  void PrevPage() override;
  void NextPage() override;
  void ClearSelection() override;
  void LoadImages() override;
  void Reset() override;
  // The open pages into static 50214, in the frame's drawing.
  void DrawOpenPages() override;
  std::u16string EntryName(int32_t kind) override;
  int32_t LabelText(int32_t kind, std::u16string& label) override;
  uint32_t NamesVersion() override;
  bool IsInfinityDungeonMap() override;
  // Every map but the war, raid and event maps, and none of the themes above 100.
  bool IsMonsterLabelMap() override;
  // The kinds a restricted-view player still sees.
  bool IsRestrictedViewMonster(int32_t kind) override;
};

}  // namespace vaelmoor
