#include "ui/ui_state.h"

namespace vaelmoor {

uint32_t ConvenientFunctionRecord::ControlId() const {
  return static_cast<uint32_t>(bytes[4]) | static_cast<uint32_t>(bytes[5]) << 8 |
         static_cast<uint32_t>(bytes[6]) << 16 | static_cast<uint32_t>(bytes[7]) << 24;
}

uint32_t ConvenientFunctionRecord::Amount() const {
  return static_cast<uint32_t>(bytes[12]) | static_cast<uint32_t>(bytes[13]) << 8 |
         static_cast<uint32_t>(bytes[14]) << 16 | static_cast<uint32_t>(bytes[15]) << 24;
}

UiState& GetUiState() {
  static UiState state;
  return state;
}

}  // namespace vaelmoor
