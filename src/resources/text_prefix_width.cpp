#include "resources/text_prefix_width.h"

namespace vaelmoor {

void TextPrefixWidth::Clear() {
  text_.clear();
  settled_ = State{};
}

void TextPrefixWidth::Append(std::string_view bytes) {
  text_.append(bytes);
  if (font_ == nullptr) return;
  // A byte two or more before the end is read with everything it looks at already there.
  while (settled_.pos + 2 < text_.size()) Step(*font_, text_, settled_);
}

int32_t TextPrefixWidth::Width() const {
  if (font_ == nullptr) return 0;
  State s = settled_;
  while (s.pos < text_.size()) Step(*font_, text_, s);
  return s.width;
}

}  // namespace vaelmoor
