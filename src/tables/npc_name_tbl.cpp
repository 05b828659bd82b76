/*
 * Answers name questions about an NPC by finding its record by id and turning the record's text
 * reference into a pointer through the base chart.
 */
#include "tables/npc_name_tbl.h"

#include <cstddef>

namespace vaelmoor {

NPCNameTbl* g_pNPCNameTbl = nullptr;

namespace {
constexpr const char16_t* kNondata = u"Nondata";
}  // namespace

NPCNameTbl::NPCNameTbl() : CTblChart(u"tb_npc.tbl", u"nID") {}

NPCNameTbl::~NPCNameTbl() {
  ReleaseTextCells({offsetof(TB_NPC, szName)});
}

bool NPCNameTbl::Load() {
  return LoadRecords();
}

const char16_t* NPCNameTbl::GetName(int32_t npc_id) {
  const TB_NPC* record = Find(npc_id);
  if (record == nullptr) return kNondata;
  const char16_t* name = TextOf(record->szName);
  return name != nullptr ? name : kNondata;
}

bool NPCNameTbl::IsNameShown(int32_t npc_id) {
  const TB_NPC* record = Find(npc_id);
  // An NPC without a record counts as shown; only a record with a zero flag hides the name.
  return record == nullptr || record->nameShown != 0;
}

bool NPCNameTbl::HasName(int32_t npc_id) {
  return Find(npc_id) != nullptr;
}

}  // namespace vaelmoor
