#pragma once

#include <cstdint>

namespace vaelmoor {

// The NPC scene window and its controls. Here rather than beside the window because ui's cases
// and the NPC script functions reach them too.
enum IEDialogControlId : uint32_t {
  kIEDialog = 49218,
  kIEOkButton = 49219,
  kIECloseButton = 49220,
  kIETalkButton = 37749,
};

}  // namespace vaelmoor
