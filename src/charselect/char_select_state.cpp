#include "charselect/char_select_state.h"

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"

namespace vaelmoor {

CharSelectState& GetCharSelectState() {
  static CharSelectState state;
  return state;
}

void ResetCharSelectState() {
  GetCharSelectState() = {};
  SelectedServerId = 0;
  CurrentServerName.clear();
  RenewMyCharSelect();
}

}  // namespace vaelmoor
