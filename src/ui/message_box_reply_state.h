#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vaelmoor {

// Values the message-box questions leave for their replies. Main thread.
struct MessageBoxReplyState {
  // The answer the open question's opener gave (AskMessageBox) and the reply button it is for.
  uint32_t answerReplyId = 0;
  std::function<void()> answer;
  // Filled by the askers of kinds 37526 and 37699; the replies send them as they are.
  std::array<uint8_t, 16> PreparedMessage16A{};
  std::array<uint8_t, 16> PreparedMessage16B{};
  // The item lists and indexes the askers of kinds 37570 and 37703 keep with those messages:
  // the replies test the room for the item at the index.
  std::vector<int32_t> ConfirmItemListA;
  std::vector<int32_t> ConfirmItemListB;
  uint32_t ConfirmItemIndexA = 0;
  uint32_t ConfirmItemIndexB = 0;
};

MessageBoxReplyState& GetMessageBoxReplyState();

// The take-to-inventory questions 37570 (a cash-storage slot) and 37703 (a gift entry), asked by
// the shop and the inventory's storage lists: the prepared request carries the slot, and the
// list keeps the item whose room the reply tests.
void PrepareStorageTake(int32_t slot, int32_t itemId);
void PrepareGiftTake(int32_t entry, int32_t itemId);

}  // namespace vaelmoor
