/*
 * Passes guild marks to the stage's free functions; without a stage both calls return false, as &&
 * stops before the pointer is dereferenced.
 */
#include "stage/stage_guild_mark_store.h"

#include "stage/my_stage.h"
#include "stage/my_stage_guild_marks.h"

namespace vaelmoor {

bool StageGuildMarkStore::StoreGuildMark(const uint8_t* pixels, uint32_t guildId) {
  return g_pMyStage != nullptr && vaelmoor::StoreGuildMark(*g_pMyStage, pixels, guildId);
}

bool StageGuildMarkStore::LoadGuildMark(const std::u16string& key) {
  return g_pMyStage != nullptr && vaelmoor::LoadGuildMark(*g_pMyStage, key);
}

}  // namespace vaelmoor
