/*
 * Copies the twelve received names into the own state's fixed-size, zero-terminated slots, cutting
 * names that are too long.
 */
#include "state/state_character_names.h"

#include <algorithm>
#include <iterator>

#include "state/my_info_state.h"
#include "state/own_character.h"

namespace vaelmoor {

void StateCharacterNames::StoreCharacterNames(const std::array<std::u16string, 12>& names) {
  if (g_pMyInfoState == nullptr) return;
  for (size_t i = 0; i < names.size(); ++i) {
    char16_t* slot = g_pMyInfoState->Character().accountNames[i];
    const size_t room = std::size(g_pMyInfoState->Character().accountNames[i]);
    // Clearing the whole slot first terminates the copy and removes the tail of a longer earlier
    // name.
    std::fill(slot, slot + room, u'\0');
    // The last unit stays the terminator.
    const size_t length = std::min(names[i].size(), room - 1);
    std::copy_n(names[i].begin(), length, slot);
  }
}

}  // namespace vaelmoor
