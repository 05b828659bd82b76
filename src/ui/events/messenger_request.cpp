#include "ui/events/messenger_request.h"

#include <string_view>

namespace vaelmoor {

bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  for (size_t k = 0; k < a.size(); ++k)
    if (fold(a[k]) != fold(b[k])) return false;
  return true;
}

}  // namespace vaelmoor
