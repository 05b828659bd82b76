#pragma once

#include "core/packet_cipher.h"

namespace vaelmoor {

// The field link's and the messenger link's ciphers, one process-wide instance each. The field
// cipher is used under the field link's lock, the messenger cipher on the main thread.
PacketCipher& FieldCipher();
PacketCipher& MessengerCipher();

// Start-up (before any link opens): derives both working keys and sets key B of each from the
// network settings.
void SetUpLinkCiphers();

}  // namespace vaelmoor
