#pragma once

#include <cstdint>

#include "gui/messenger_window_ids.h"

namespace vaelmoor {

// The wedding dialogs' controls.
// Here rather than beside the wedding because ui's statics reach them too.
enum WeddingControl : uint32_t {
  kWeddingGiftListClose = 1,
  kWeddingCardDialog = 29528,
  kWeddingCardFirstName = 29531,
  kWeddingCardOk = 29536,
  kWeddingCardCancel = 29537,
  kWeddingReceivedCardDialog = 29538,
  kWeddingReceivedFirstStatic = 29539,
  kWeddingReceivedOk = 29543,
  kWeddingReceivedCancel = 29544,
  kWeddingGiftListDialog = 29545,
  kWeddingGiftTotalStatic = 29546,
  kWeddingCollectGifts = 29547,
  kWeddingFirstGiftRowStatic = 29548,
  kWeddingFirstPageButton = 29578,
  // The messenger's letter window and its send button, which the wedding date fills.
  kLetterWindow = kMessengerDialogId,
  kLetterSendButton = kMessengerLetterSendButton,
};

}  // namespace vaelmoor
