#include "platform/secret_wipe.h"

#include <string.h>

namespace vaelmoor {

namespace {

template <typename Text>
void WipeText(Text& text) {
  // Growing to the capacity reaches every unit an earlier, longer text may have left.
  text.resize(text.capacity());
  WipeSecret(text.data(), text.size() * sizeof(typename Text::value_type));
  text.clear();
}

}  // namespace

void WipeSecret(void* data, size_t bytes) {
  if (data != nullptr && bytes > 0) explicit_bzero(data, bytes);
}

void WipeSecret(std::u16string& text) {
  WipeText(text);
}

void WipeSecret(std::string& text) {
  WipeText(text);
}

}  // namespace vaelmoor
