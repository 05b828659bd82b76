/*
 * Answers name lookups from the monster dictionary port and the stage's title rows, and resets the
 * community panel through the item count window.
 */
#include "ui/server_text_adapter.h"

#include <algorithm>
#include <iterator>

#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "ui/events/item_count_window.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {

std::u16string ServerTextAdapter::MonsterDictionaryName(int32_t id) {
  return GetMonsterDictionaryPort().EntryName(id);
}

// The first row with this id wins; nullopt means no such row, unlike a found row whose name is
// empty.
std::optional<std::u16string> ServerTextAdapter::NamedRecordName(int32_t id) {
  for (const TitleRow& row : GetStageState().TitleRows) {
    if (row.key != id) continue;
    // A name of all 64 characters has no terminator.
    return std::u16string(row.name, std::find(std::begin(row.name), std::end(row.name), u'\0'));
  }
  return std::nullopt;
}

void ServerTextAdapter::ResetCommunityPanel() {
  ResetItemCountWindow();
}

}  // namespace vaelmoor
