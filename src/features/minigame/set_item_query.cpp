/*
 * Answers item-set questions by turning an item id into a set index through the set table; -1
 * stands for no set or no loaded table.
 */
#include "features/minigame/set_item_query.h"

#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

int32_t SetOfItem(int32_t itemId) {
  if (g_pSetequipitemTbl == nullptr) return -1;
  return g_pSetequipitemTbl->FindSetOfItem(static_cast<uint32_t>(itemId));
}

}  // namespace

bool SetItemQuery::IsSetItem(int32_t itemId) {
  return SetOfItem(itemId) >= 0;
}

const char16_t* SetItemQuery::GetSetName(int32_t itemId) {
  const int32_t set = SetOfItem(itemId);
  if (set == -1 || g_pSetequipitemTblValue == nullptr) return u"NonData";
  return g_pSetequipitemTblValue->GetText(set);
}

uint32_t SetItemQuery::CountSetPieces(int32_t itemId) {
  const int32_t set = SetOfItem(itemId);
  if (set == -1) return 0;
  // A set other than -1 proves that the table pointer was not null, so it needs no second test.
  return static_cast<uint32_t>(g_pSetequipitemTbl->CountSetItems(set));
}

}  // namespace vaelmoor
