#pragma once

#include <cstdint>

namespace vaelmoor {

// The NPC dialog and the controls the NPC-script functions use: the NPC's text static and the
// name static its callers fill. Here rather than beside the builder because the field, gui's
// drawing and re-layout and the stage reach the dialog too.
enum NpcDialogControlId : uint32_t {
  kNpcDialogId = 40000,
  kNpcTextStaticId = 49500,
  kNpcNameStaticId = 49185,
  // A quest's button in the NPC dialog is this base plus the quest's id.
  kNpcQuestButtonBase = kNpcDialogId,
};

}  // namespace vaelmoor
