#pragma once

#include "ui/monster_dictionary_port.h"

namespace vaelmoor {

// Window 50201's pages and the piece test of items, from the encyclopedia.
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
};

}  // namespace vaelmoor
