#pragma once

#include <cstdint>

namespace vaelmoor {

// The hell-dungeon window's two enter buttons for the chosen entry button: the ticket question
// or the entry request of its table rows, and the paid map move of the warp rows. The rows'
// entry kind, ticket, dungeon value, map target and fee have no known place in the table's
// record yet. Main thread.
// Implemented by: none yet, waiting for what nothing defines: the hell dungeon's ticket item,
// the entries' codes for 679, the refusals' conditions, the warp fee and the target (ui/events
// would answer).
class HellDungeonEntryPort {
 public:
  virtual ~HellDungeonEntryPort() = default;
  virtual void EnterChosenDungeon(int32_t selection) = 0;
  virtual void WarpToChosenDungeon(int32_t selection) = 0;
};

// Nothing is asked or sent.
class NullHellDungeonEntryPort final : public HellDungeonEntryPort {
 public:
  // Waits for: the byte places of the rows' ticket pocket and item, dungeon value, map target,
  // fee and entry kind; the rows' fields are listed only in order, and the 30 bytes between the
  // texts and byte 65 also hold the two reward ids at 37 and 43, so the order fixes no place.
  void EnterChosenDungeon(int32_t) override {}
  void WarpToChosenDungeon(int32_t) override {}
};

void SetHellDungeonEntryPort(HellDungeonEntryPort* port);
HellDungeonEntryPort& GetHellDungeonEntryPort();

}  // namespace vaelmoor
