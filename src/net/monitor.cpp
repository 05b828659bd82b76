/*
 * Fills the exception's fixed message buffer without allocating.
 */
#include "net/monitor.h"

namespace vaelmoor {

NetError::NetError(const char16_t* text) {
  const char16_t* source = text != nullptr ? text : u"Unspecified.";
  size_t i = 0;
  // Stops at index 999 at the latest, which keeps room for the terminator.
  for (; i + 1 < message_.size() && source[i] != u'\0'; ++i) message_[i] = source[i];
  message_[i] = u'\0';
}

}  // namespace vaelmoor
