#pragma once

#include <string>

namespace vaelmoor {

// A notice line of the GUI toolkit (text, r, g, b, lifetime). Main thread.
void FieldNoticeLine(const std::u16string& text, int r, int g, int b, int life_ms);

}  // namespace vaelmoor
