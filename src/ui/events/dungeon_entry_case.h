#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The ticket use the question of kind 49120 asks about: the dungeon entry and the ticket's
// place; -1 each until a ticket question fills it.
struct TicketUse {
  int32_t entry = -1;
  int32_t pocket = -1;
  int32_t slot = -1;
};

// The dungeon entries' values between a question and its reply. Main thread.
struct DungeonEntryState {
  TicketUse PendingItemUse;
  // The entry button of the dungeon dialog's list last pressed.
  int32_t SelectedDungeonEntry = 0;
};

DungeonEntryState& GetDungeonEntryState();

// Message 679 with a dungeon value (0xFFFFFFFF: the entry given up).
void SendDungeonValue(uint32_t value);
// The first slot of pocket 4 that holds `item`; -1 when none.
int32_t FindPocket4Item(int32_t item);
// With the ticket found, the question of kind 49120 about it (and true); else notice box
// 1074358. `entry` becomes the pending use's entry id either way.
bool AskTicketUse(int32_t entry, int32_t item);
// The NPC script's NPC id ("getNPCid", one result).
int32_t ScriptNpcId();
// Closes the NPC dialog and the asking box, then sends the entry code as message 679 unless
// the own player's mode refuses it (box 1010181).
void SendNpcEntryCode(GuiEvent& event, int32_t code);

// The dungeon-entry replies (message 679), the ticket replies and the ticket use (message 484),
// the dungeon dialog's entry list and the instance dungeon buttons. Main thread.
class DungeonEntryCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37814, 37817, 37820, 37823, 37826, 37867, 37876, 37735,
                                      37738, 37741, 37870, 37873, 37879, 37885, 37898, 49121,
                                      49152, 49122, 49170, 49171, 49173, 49174};
  static constexpr uint32_t kListFirst = 38100;
  static constexpr uint32_t kListLast = 38131;
  static constexpr uint32_t kListGap = 38124;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
