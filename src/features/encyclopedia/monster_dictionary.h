#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

// One monster of the encyclopedia, a row of "Mon_Data.etb"; its picture is cut into nine pieces.
struct MonsterEntry {
  int32_t Id = -1;
  std::u16string Name;         // at most 23 characters
  int32_t Page = -1;           // 1 to 200 and 700 to 999 are the window's tab ranges
  std::u16string Detail;       // at most 23 characters
  std::u16string Pair;         // "%s / %s", at most 23 characters
  std::u16string Description;  // at most 511 characters
  int32_t ImageFrame = -1;     // frame of "Mon_Dic_Image.spr"
  int32_t Extra = -1;
  std::array<uint8_t, 9> Pieces{};  // 1 = piece collected
  uint8_t Complete = 0;             // 1 once the completion effect has been shown
  std::unique_ptr<jSprite> PieceSprite;

  int32_t PieceCount() const;
  void Release();
};

// The monster encyclopedia: its entries, the pieces the server counts, and the page browsing of
// window 50201. One object (GetMonsterDictionary); main thread.
class MonsterDictionary {
 public:
  static constexpr size_t kSlotCount = 80;
  static constexpr size_t kPieceWords = 600;
  static constexpr size_t kPieceMessageSize = 1212;
  static constexpr size_t kPieceUpdateSize = 20;

  MonsterDictionary();

  // The table "Mon_Data.etb"; a file that does not read leaves no entries (with a message box).
  bool LoadTable(const std::u16string& path);
  // 0: no piece collected; 1: at least one; 2: all nine.
  static bool PageState(const MonsterEntry& entry, int32_t mode);
  bool HasPiece(int32_t itemId) const;
  uint8_t IsComplete(int32_t monsterId) const;
  int32_t CountPieces(int32_t monsterId) const;
  void SelectByPieceItem(int32_t itemId);
  // Writes the display name of a monster or piece item id into `out`; leaves it as it is when
  // the id has no name.
  void GetEntryName(int32_t id, std::u16string& out) const;
  // The name shown over a monster in the world; false (nothing written) when none.
  bool GetMonsterName(int32_t id, std::u16string& out) const;
  // Moves whenever a table is loaded, so that what was kept of the names is worked out again.
  static uint32_t NamesVersion();
  static bool IsListedMonster(int32_t id);
  // Message 365 (1212 bytes, rewritten in place as the piece words are read) with the path of
  // "mob.mdd"; message 366 (20 bytes).
  void ApplyPieceMessage(const std::u16string& path, uint8_t* message);
  void ApplyPieceUpdate(const uint8_t* message);
  bool LoadImages();
  void ReleaseImages();
  void Reset();
  void ClearPieces();

  // The window's browsing.
  void ClearSelection();
  void ShowPage(int32_t first, int32_t last);
  void SelectTab(int32_t page);
  void PrevPage();
  void NextPage();
  void LoadPageImages(bool twoPages);
  // The grey copy of an entry's picture for side 0 (left) or 1 (right); the entry's nine pieces
  // cut from its picture through the mask frames. False when a sprite or texture is missing.
  bool MakeGrayImage(int32_t entryIndex, int32_t side);
  bool CutPieces(int32_t entryIndex);
  // The open pages into static 50214: grey pictures with the held pieces, names and texts.
  void DrawPages();
  // A 1-5-5-5 picture pixel as its grey copy holds it.
  static uint16_t GrayPixel(uint16_t pixel);
  // The animation over the page of a monster whose ninth piece arrived while the window shows.
  void PlayCompleteEffect(int32_t monsterId);
  // The stage's per-frame hook: the completion animation, released when it ends or the window
  // hides.
  void DrawEffect();
  void ReleaseEffect();

  std::unique_ptr<jSprite> ImageSprite;
  std::unique_ptr<jSprite> GrayLeft;
  std::unique_ptr<jSprite> GrayRight;
  std::unique_ptr<jSprite> MaskSprite;
  int32_t RangeFrom = -1;
  int32_t RangeTo = -1;
  int32_t Cursor = -1;
  int32_t PrevCursor = -1;
  int32_t TabFrom = -1;
  int32_t TabTo = -1;
  std::array<int32_t, kSlotCount> Slots{};
  int32_t Selected = -1;
  // 0 no page buttons, 1 both shown, 2 only the previous-page button.
  int32_t PageButtons = 0;
  std::unique_ptr<jSprite> EffectSprite;
  std::unique_ptr<jMotionSet> EffectMotion;
  std::unique_ptr<jObject> Effect;
  std::vector<MonsterEntry> Entries;
  int32_t EntryCount = 0;

 private:
  MonsterEntry* FindById(int32_t id);
  const MonsterEntry* FindById(int32_t id) const;
  // The entry of a page and a last id digit, as piece items and names name them.
  const MonsterEntry* FindByPageDigit(int32_t n) const;
  const MonsterEntry* FindByPieceItem(int32_t itemId, int32_t* piece) const;
  void ReleasePieceSpriteAt(int32_t slotIndex);
  int32_t SlotAt(int32_t index) const;
};

MonsterDictionary& GetMonsterDictionary();
// Empties the dictionary (entries, pieces, browsing, images). Main thread; tests call it.
void ResetMonsterDictionary();

}  // namespace vaelmoor
