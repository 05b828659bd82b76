#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/char_select_messages.h"
#include "world/world_canvas.h"
#include "world/world_select_screen.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// The body colour of the pocket-5 pet's icon, which nothing else in the world draws.
inline constexpr Canvas::Colour kPetIconColour{91, 203, 211, 255};

// The items one character of the field role holds: the 25 equipment slots and the five bag
// pockets of 72 cells (item id and stack count), the HP the potions restore and the messages
// that tell the client: the character items (100) and the pocket contents (102-106). It answers
// the item move (108) and the item use (111) as the field server does: the move swaps the two
// places, the use takes one from the stack and heals, and only the changed pockets are sent
// back. One link owns one bag; not thread-safe.
class WorldBag {
 public:
  static constexpr int32_t kEquipmentSlots = 25;
  static constexpr int32_t kPockets = 5;
  static constexpr int32_t kCells = 72;
  struct Cell {
    int32_t id = 0;
    int16_t count = 0;
    // A pet item's level and values (pocket 5), which move with it.
    uint8_t petLevel = 0;
    int32_t petValue1 = 0;
    int32_t petValue2 = 0;
    // The expiry time the pockets report (-1: never).
    int32_t expiry = -1;
  };

  // Where the character wears its costume, hair and eyes: the bag's figure is dressed from them.
  static constexpr int32_t kWeaponSlot = 0;
  static constexpr int32_t kCostumeSlot = 1;
  static constexpr int32_t kHairSlot = 7;
  static constexpr int32_t kEyesSlot = 8;
  // The summoned pet's item: the pet windows find the pet's record (its maximum HP, SP and
  // experience) by the item worn here.
  static constexpr int32_t kPetSlot = 10;

  // With `character` the bag wears what its creation chose: its costume, hair and eyes (a
  // choice of 0 leaves the world's); the weapon stays the world's.
  explicit WorldBag(const WorldSettings& settings, const CharListEntry* character = nullptr);

  int32_t Equipment(int32_t slot) const;
  Cell At(int32_t pocket, int32_t cell) const;
  int32_t hp() const { return hp_; }
  // The level-up fills HP to the maximum, as the client does.
  void FillHp() { hp_ = max_hp_; }
  // The damage the client reports (70) taken off HP, never below 0.
  void TakeDamage(int32_t amount) { hp_ = amount >= hp_ ? 0 : hp_ - std::max(amount, 0); }
  // The money the character holds (message 100 carries it); the store spends it.
  int64_t money = 0;

  // `count` of an item put into pocket `pocket` (1-5): onto the first stack of the same item,
  // up to `stackLimit`, else into the first free cell. False when the pocket is full.
  bool AddToPocket(int32_t pocket, int32_t itemId, int32_t count, int32_t stackLimit);
  // `count` of an item put into the first free cell of pocket `pocket` (1-5), beside any stack
  // of it. False when the pocket is full.
  bool PutInFreeCell(int32_t pocket, int32_t itemId, int32_t count);
  // `count` of the item `itemId` taken from cell `cell` of pocket `pocket` (1-5), the cell
  // emptied when none is left. False, and nothing taken, when the cell holds another item or
  // fewer than `count`.
  bool TakeFromCell(int32_t pocket, int32_t cell, int32_t itemId, int32_t count);
  // `item` put into cell `cell` of pocket `pocket` (1-5) when that cell is free, else into the
  // pocket's first free cell. False when the pocket is full.
  bool PutInCellOrFree(int32_t pocket, int32_t cell, const Cell& item);

  // The character items (100): equipment, the five pockets, the money and no pet out.
  std::vector<uint8_t> ItemsMessage() const;
  // Pocket `pocket`'s contents (1-5 -> 102-106); empty for another pocket.
  std::vector<uint8_t> PocketMessage(int32_t pocket) const;
  // The gauges (81): HP and MP.
  std::vector<uint8_t> GaugesMessage() const;

  // The answers to a whole client message 108: nothing when the move names a place outside
  // the bag, two pockets or an empty source; else the changed pockets' contents, or the items
  // (100) when the equipment took part.
  std::vector<std::vector<uint8_t>> AnswerMove(const std::vector<uint8_t>& message);
  // The answers to a whole client message 111: nothing unless it names a pocket-3 cell that
  // holds something; else pocket 3's contents (104) and the gauges (81) with the healed HP.
  std::vector<std::vector<uint8_t>> AnswerUse(const std::vector<uint8_t>& message);

 private:
  std::array<int32_t, kEquipmentSlots> equipment_{};
  std::array<std::array<Cell, kCells>, kPockets> pockets_{};
  std::string pet_name_;
  int32_t hp_;
  int32_t max_hp_;
  int32_t mp_;
  int32_t heal_;
};

// The money message (107) with the money a character now holds.
std::vector<uint8_t> MoneyMessage(int64_t money);

// The item icon packs the client's item icons come from: the weapons', the consumables' and the
// creation's costumes', each icon drawn so that a picture tells the items apart.
std::vector<WorldFile> ItemIconFiles(const WorldSettings& settings);
// The names of the icon packs ItemIconFiles writes (the other icon packs leave them out).
bool IsWorldItemIconPack(const char* name);

}  // namespace vaelmoor::world
