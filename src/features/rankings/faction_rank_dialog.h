#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/field_msg_layouts.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

class jMotionSet;
class jObject;
class jObject_Player;
class jSprite;

#pragma pack(push, 1)
// One ranked player as the server lays it out.
struct FactionRankEntry {
  char name[20];
  char secondText[12];
  uint8_t unread32;
  uint8_t job;
  int8_t growth1;
  uint8_t gender;
  int8_t growth2;
  int8_t growth3;
  uint8_t unread38[6];
  char thirdText[20];
  uint32_t EquipIds[11];
};
static_assert(sizeof(FactionRankEntry) == 108);

// Honest places 1 to 108, then dehonest places 1 to 108.
struct FactionRankList {
  static constexpr size_t kEntries = 216;
  static constexpr size_t kPerFaction = 108;
  uint16_t first;
  uint16_t second;
  FactionRankEntry entries[kEntries];
};
static_assert(sizeof(FactionRankList) == 23332);

#pragma pack(pop)

// The faction ranking: two factions of 108 places, the leaders and the player as dressed
// figures, three tabs of ten-row pages, and a search box. Drawn by its own code over a darkened
// screen with animated button objects; only the search box is a dialog. One object for the run
// (TheFactionRankDialog); main thread.
class FactionRankDialog {
 public:
  static constexpr uint32_t kSearchDialogId = 10050;
  static constexpr uint32_t kSearchEdit = 10051;
  static constexpr int32_t kMaxButtons = 50;

  FactionRankDialog();
  ~FactionRankDialog();
  FactionRankDialog(const FactionRankDialog&) = delete;
  FactionRankDialog& operator=(const FactionRankDialog&) = delete;

  bool LoadSprites();
  void ReleaseSprites();
  bool Open();
  void AddButtonObject(jSprite* sprite, jMotionSet* motions, int32_t typeId, int32_t motion,
                       int32_t x, int32_t y, uint8_t shown);
  void Close();
  void SetRankData(const FactionRankList& list);
  void SetMyRecord(const FieldMsg464& record);
  void SetupFigure(jObject_Player& figure, const uint32_t* equipIds, int32_t index);
  // Message 463 with the edit box's name.
  void Search();
  bool IsOpen() const { return open[0] != 0 && open[1] != 0; }

  // The window while it is open.
  void Update();
  void OnMouseDown(uint32_t message, uint64_t wParam, int64_t lParam, int32_t fourth);
  void OnMouseUp(uint32_t message, uint64_t wParam, int64_t lParam, int32_t fourth);
  void Draw();
  // The entry index of a row of the current page (0 to 9), -1 when none.
  int32_t EntryOfRow(int32_t row) const;
  // The row (0 to 9) of the current page that shows `entry`, -1 when it is not on the page.
  int32_t RowOfEntry(int32_t entry) const;
  // The job text of an entry (empty when it has none).
  static std::u16string JobText(const FactionRankEntry& entry);

  std::array<uint8_t, 2> open{};
  uint8_t spritesLoaded = 0;
  int32_t tab = 0;
  int32_t page = 0;
  int32_t hoverPageButton = -1;
  int32_t pageGroup = 0;
  int32_t hoverEntry = -1;
  // The gender byte of the entry the mouse figure shows (the box frame picks by it).
  uint8_t mouseFigureGender = 0;
  std::array<std::unique_ptr<jObject_Player>, 4> figures;
  // FactionRank1, 2, 4, PageBTN, PageBTN1..3, All, honest, dehonest, close, Search.
  std::array<std::unique_ptr<jSprite>, 12> sprites;
  std::array<std::unique_ptr<jMotionSet>, 2> motionSets;
  std::vector<std::unique_ptr<jObject>> buttons;
  int32_t buttonCount = 0;
  std::unique_ptr<FactionRankList> ranking;
  std::unique_ptr<FactionRankList> rankingAll;
  // The player's own standing (field message 464).
  FieldMsg464 myRecord{};
  CGUIDialog searchDialog;

 private:
  void PlaceButtons();
  bool EntryHasName(int32_t entry) const;
};

// Clears a list: all zero but its first word, 3652.
void ClearFactionRankList(FactionRankList& list);
// Resets the figure's layers and dresses it from the eleven ids; false for a null figure.
bool DressFigure(jObject_Player* figure, const uint32_t* equipIds);

FactionRankDialog& TheFactionRankDialog();
void ReleaseFactionRankDialog();

}  // namespace vaelmoor
