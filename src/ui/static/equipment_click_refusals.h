#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

class MyInfoState;

// How a refused equipment click ends: the held item stays (keep), is dropped from the mouse
// (drop), is dropped and the press consumed (stop), or stays and the press is consumed
// (consume).
enum class EquipRefusal : uint8_t { kKeep, kDrop, kStop, kConsume };

// The refusals of the equipment clicks that read the stage, the event and feature states and
// the other windows; each tells the user with a notice line and gives the outcome, or nothing
// when the click goes on. Main thread.

// Before anything else (the stat window, the runtime quest, the stage, the own status, the
// caption window's uses, a full charge item).
std::optional<EquipRefusal> RefuseBeforePickUp(const MyInfoState& s);
// After the slot accepted the held item (pets, the move lock).
std::optional<EquipRefusal> RefuseAccepted(const MyInfoState& s, int32_t held);
// The own checks of slot 10 (control 11016) and slot 15 (control 11024).
std::optional<EquipRefusal> RefuseForSlot10(const MyInfoState& s, int32_t held);
std::optional<EquipRefusal> RefuseForSlot15();
// After the equip rules and the locks (a trade, the item shown in another window or slot).
std::optional<EquipRefusal> RefuseBeforeSend();

}  // namespace vaelmoor
