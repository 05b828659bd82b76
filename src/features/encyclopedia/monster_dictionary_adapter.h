#pragma once

#include "ui/monster_dictionary_port.h"

namespace vaelmoor {

// Window 50201's pages and the piece test of items, from the encyclopedia.
class MonsterDictionaryAdapter final : public MonsterDictionaryPort {
 public:
  bool HasPiece(int32_t itemId) override;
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
