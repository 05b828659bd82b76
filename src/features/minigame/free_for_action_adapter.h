#pragma once

#include <cstdint>

#include "objects/free_for_action_port.h"

namespace vaelmoor {

// The game and war states the own character's free-for-action test reads: the Yut board's
// state and dialog, the field's war against the war list and the stage's war of two guilds.
class FreeForActionAdapter final : public FreeForActionPort {
 public:
  int32_t YutGameState() override;
  bool YutDialogShown() override;
  int32_t WarListState() override;
  int32_t SideWarState() override;
};

}  // namespace vaelmoor
