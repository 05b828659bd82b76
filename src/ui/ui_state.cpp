#include "ui/ui_state.h"

namespace vaelmoor {

// Holds the dialog layer's single state, built on the first call and shared by reference.
UiState& GetUiState() {
  static UiState state;
  return state;
}

}  // namespace vaelmoor
