/*
 * Looks an item up in the see-through list and turns its flag into a tint that is white
 * throughout, so only the alpha differs.
 */
#include "objects/avatar_list_tint.h"

#include "tables/table_catalogue.h"

namespace vaelmoor {

int32_t AvatarListFlag(int64_t itemId) {
  if (g_pTgaAvatarlist == nullptr || itemId <= 0 || itemId > 0xFFFFFFFFll) return -1;
  const TB_TGAAVATARLIST* row = g_pTgaAvatarlist->FindByValue(static_cast<uint32_t>(itemId));
  return row == nullptr ? -1 : row->flag;
}

uint32_t AvatarLayerColour(int64_t itemId, bool hidden, int32_t blinkAlpha) {
  const int32_t flag = AvatarListFlag(itemId);
  if (flag == 0 && hidden) return kAvatarFaded;
  // The cast keeps the low 8 bits: blinkAlpha 128 gives 0x80FFFFFF, while 256 wraps to alpha 0.
  if (flag == 1) return (static_cast<uint32_t>(static_cast<uint8_t>(blinkAlpha)) << 24) | 0xFFFFFFu;
  return kAvatarOpaque;
}

}  // namespace vaelmoor
