/*
 * Holds the two link ciphers as function-local statics, built at their first call, so even code
 * running during static initialisation gets a finished object.
 */
#include "net/net_ciphers.h"

#include "net/net_settings.h"

namespace vaelmoor {

PacketCipher& FieldCipher() {
  static PacketCipher cipher;
  return cipher;
}

PacketCipher& MessengerCipher() {
  static PacketCipher cipher;
  return cipher;
}

void SetUpLinkCiphers() {
  const NetSettings& s = GetNetSettings();
  FieldCipher().DeriveKey();
  MessengerCipher().DeriveKey();
  FieldCipher().SetKeyB(s.field_key_b[0], s.field_key_b[1]);
  MessengerCipher().SetKeyB(s.messenger_key_b[0], s.messenger_key_b[1]);
}

}  // namespace vaelmoor
