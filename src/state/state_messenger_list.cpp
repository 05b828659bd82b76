/*
 * Hands the messenger list to the own state, refusing negative lengths before the cast to size_t.
 */
#include "state/state_messenger_list.h"

#include "state/my_info_state.h"

namespace vaelmoor {

void StateMessengerList::OnMessengerList(const uint8_t* record, int32_t length) {
  if (g_pMyInfoState == nullptr || record == nullptr || length < 0) return;
  g_pMyInfoState->OnMessengerList(record, static_cast<size_t>(length));
}

}  // namespace vaelmoor
