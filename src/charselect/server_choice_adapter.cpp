/*
 * Asks the character selection object afresh on every call and keeps no copy.
 */
#include "charselect/server_choice_adapter.h"

#include "charselect/my_char_select.h"

namespace vaelmoor {

int32_t ServerChoiceAdapter::SelectedServerIndex() {
  return GetMyCharSelect().GetServerIndex();
}

}  // namespace vaelmoor
