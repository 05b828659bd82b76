#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The monster dictionary behind window 50201: whether it already holds the piece an item stands
// for (the private-shop rows ask), and the window's page work (MonsterDictionary::ShowPage with
// a tab's entry range, PrevPage and NextPage, which play their turn sound when they turn,
// ClearSelection and Reset), and the drawing of its open pages into static 50214
// (MonsterDictionary::DrawOpenPages, in the frame's drawing); and the names and map tests the
// monster labels and quest lines ask. Main thread.
// Implemented by: features/
class MonsterDictionaryPort {
 public:
  virtual ~MonsterDictionaryPort() = default;
  virtual bool HasPiece(int32_t itemId) = 0;
  // The collected pieces (0 to 9) of the page with that key; -1 for none.
  virtual int32_t CountPieces(int32_t pageKey) = 0;
  // The page the card belongs to opens next; the tab that holds the page is chosen.
  virtual void SelectCard(int32_t cardId) = 0;
  virtual void SelectPageTab(int32_t page) = 0;
  virtual void ShowPage(int32_t first, int32_t last) = 0;
  virtual void PrevPage() = 0;
  virtual void NextPage() = 0;
  virtual void ClearSelection() = 0;
  // The page images load before the window first shows a page.
  virtual void LoadImages() = 0;
  virtual void Reset() = 0;
  virtual void DrawOpenPages() = 0;
  // The dictionary's name of a monster kind (empty when none).
  virtual std::u16string EntryName(int32_t kind) = 0;
  // Rewrites `label` (which holds the entry name) into the label's text; 0 means no label.
  virtual int32_t LabelText(int32_t kind, std::u16string& label) = 0;
  // Moves whenever EntryName or LabelText may answer otherwise for some kind (the names' table
  // loaded again); the string table's texts they take move StringTbl::TextsVersion instead.
  virtual uint32_t NamesVersion() = 0;
  virtual bool IsInfinityDungeonMap() = 0;
  // Whether the current map shows monster labels at all.
  virtual bool IsMonsterLabelMap() = 0;
  // Whether a restricted-view player still sees this monster kind.
  virtual bool IsRestrictedViewMonster(int32_t kind) = 0;
};

// No dictionary yet: it holds no piece, so no row is covered red, its pages show nothing, there
// is no label anywhere and every monster is seen.
class NullMonsterDictionaryPort final : public MonsterDictionaryPort {
 public:
  bool HasPiece(int32_t) override { return false; }
  int32_t CountPieces(int32_t) override { return -1; }
  void SelectCard(int32_t) override {}
  void SelectPageTab(int32_t) override {}
  void ShowPage(int32_t, int32_t) override {}
  void PrevPage() override {}
  void NextPage() override {}
  void ClearSelection() override {}
  void LoadImages() override {}
  void Reset() override {}
  void DrawOpenPages() override {}
  std::u16string EntryName(int32_t) override { return {}; }
  int32_t LabelText(int32_t, std::u16string&) override { return 0; }
  uint32_t NamesVersion() override { return 0; }
  bool IsInfinityDungeonMap() override { return false; }
  bool IsMonsterLabelMap() override { return false; }
  bool IsRestrictedViewMonster(int32_t) override { return true; }
};

// Not owned; null restores the null port. Main thread.
void SetMonsterDictionaryPort(MonsterDictionaryPort* port);
MonsterDictionaryPort& GetMonsterDictionaryPort();

}  // namespace vaelmoor
