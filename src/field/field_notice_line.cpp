#include "field/field_notice_line.h"

#include <cstdint>

#include "gui/gui_services.h"

namespace vaelmoor {

void FieldNoticeLine(const std::u16string& text, int r, int g, int b, int life_ms) {
  GetGuiServices().addNoticeLine(text, static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                 static_cast<uint8_t>(b), life_ms);
}

}  // namespace vaelmoor
