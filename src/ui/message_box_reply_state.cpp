/*
 * Builds a take request before its question is answered and leaves the bytes in one shared static
 * state, with the item id as the only entry of its list.
 */
#include "ui/message_box_reply_state.h"

#include <algorithm>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

void PrepareStorageTake(int32_t slot, int32_t itemId) {
  MessageBoxReplyState& st = GetMessageBoxReplyState();
  FieldMsg239 m;
  m.Init().SetStorageSlot(slot);
  // The message's kSize must not exceed the 16 bytes of the array.
  std::copy(m.data(), m.data() + FieldMsg239::kSize, st.PreparedMessage16A.begin());
  st.ConfirmItemListA = {itemId};
  st.ConfirmItemIndexA = 0;
}

void PrepareGiftTake(int32_t entry, int32_t itemId) {
  MessageBoxReplyState& st = GetMessageBoxReplyState();
  FieldMsg461 m;
  m.Init().SetGiftEntry(entry);
  std::copy(m.data(), m.data() + FieldMsg461::kSize, st.PreparedMessage16B.begin());
  st.ConfirmItemListB = {itemId};
  st.ConfirmItemIndexB = 0;
}

MessageBoxReplyState& GetMessageBoxReplyState() {
  static MessageBoxReplyState state;
  return state;
}

}  // namespace vaelmoor
