#pragma once

#include <cstdint>

#include "tables/tbl_chart.h"

namespace vaelmoor {

#pragma pack(push, 1)
struct TB_NPC {
  int32_t nID;
  TblTextRef szName;
  uint8_t nameShown;  // non-zero: the scene draws the NPC's name
};
#pragma pack(pop)
static_assert(sizeof(TB_NPC) == 9);

// NPC names by NPC id, from "tb_npc.tbl". Created and loaded on the first map change; lookups
// load it when it is not loaded yet.
class NPCNameTbl : public CTblChart<TB_NPC> {
 public:
  NPCNameTbl();
  ~NPCNameTbl() override;

  bool Load() override;

  // The NPC's name, or "Nondata" (small d) when the table has no such NPC.
  const char16_t* GetName(int32_t npc_id);
  // The name-shown flag; true when the table has no such NPC.
  bool IsNameShown(int32_t npc_id);
  // Whether the table holds a name for the NPC.
  bool HasName(int32_t npc_id);
};

// Created by the first map change, deleted at shutdown; null before.
extern NPCNameTbl* g_pNPCNameTbl;

}  // namespace vaelmoor
