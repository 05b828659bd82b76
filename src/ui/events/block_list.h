#pragma once

#include <cstdint>

namespace vaelmoor {

// The messenger window's block page: lists 71416 (first column) and 71423 (second column) of
// dialog 71300, at most 10 names each, drawn grey. Each handler changes nothing while either
// list is missing. Main thread, inside a receive step.

// CMessengerServer::OnBlockList (3051: names of 20 bytes from offset 2; the first 20 are read):
// empties both lists, then puts names 0-9 into the first list and the rest into the second while
// it has room; empty names are skipped.
void OnBlockList(const uint8_t* message, int32_t length);
// CMessengerServer::OnBlockAdded (3053: the name at offset 8): into the first list while it has
// room, else into the second.
void OnBlockAdded(const uint8_t* message, int32_t length);
// CMessengerServer::OnBlockRemoved (3055): removes the selected rows of both lists; the name in
// the message is not read.
void OnBlockRemoved();

}  // namespace vaelmoor
