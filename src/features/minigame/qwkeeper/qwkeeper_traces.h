#pragma once

#include <cstdint>

namespace vaelmoor {

// The game-master traces of the QWKeeper game under ./data/QWKeeper/: the 2P boards of each
// deletion result (level 1 or more) and the unified relay codes sent and taken (levels 1 and 2).
// Each write appends and closes; a missing folder skips it. Nothing reads them back.
// Game-master levels 1 and 2: the ones that see the traces and the "[GM]" lines.
bool KeeperStaff();
void LogBoards(const uint8_t* newCells, const uint8_t* mask, const uint8_t* board);
void TraceSentRelay(uint32_t code);
void TraceReceivedRelay(uint32_t code);
// The board log and the old traces of the working directory, each only if it exists.
void DeleteTraceFiles();

}  // namespace vaelmoor
