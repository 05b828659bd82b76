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

// The control ids of the NPC dialog beside those the NPC scripts use (above): the portrait, the
// time limit, the BYE button, and the reward figures and quest-complete button it shares with the
// quest reward panel (16010).
enum NpcSayControlId {
  kNpcSayRewards = 16013,
  kNpcSayCompleteButton = 16014,
  kNpcSayPortrait = 49186,
  kNpcSayTimeLimit = 49187,
  kNpcSayByeButton = 49188,
  // The trade shop's opening button, added by its script function.
  kTradeShopNpcButton = 49341,
};

}  // namespace vaelmoor
