#pragma once

namespace vaelmoor {

// The guild cafe window, which holds only its close button. Here rather than beside the builder
// because the stage's mouse passes reach it too.
enum GuildCafeControlId {
  kGuildCafeDialogId = 35400,
};

}  // namespace vaelmoor
