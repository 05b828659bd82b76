#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// Builds and opens the NPC shop (dialog 27000) from the "getsell" table of the NPC's script:
// one list row of list box 27004 per entry in key order, the NPC id on button 27001, the shop
// at (300, 150) with the inventory beside it. Shows nothing when the script cannot run or its
// table is empty. Main thread.
void OpenNpcSellList(int32_t npcId);

// The script of an NPC: "<script folder>/npc_<npc id - 4000000>.luc" in the client's code page.
std::string NpcScriptPath(int32_t npcId);

}  // namespace vaelmoor
