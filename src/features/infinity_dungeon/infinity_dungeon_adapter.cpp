/*
 * Passes each button action of the infinity dungeon's windows on to the matching method of the
 * object that InfDunDisplay returns; it keeps no state and makes no checks, so the outcome of a
 * press is decided there.
 */
#include "features/infinity_dungeon/infinity_dungeon_adapter.h"

#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"

namespace vaelmoor {

void InfinityDungeonAdapter::RequestRankList() {
  InfDunDisplay().RequestRankList();
}
void InfinityDungeonAdapter::OpenUseCashDialog() {
  InfDunDisplay().OpenUseCashDialog();
}
void InfinityDungeonAdapter::SelectOptionA() {
  InfDunDisplay().SelectOptionA();
}
void InfinityDungeonAdapter::DeselectOptionA() {
  InfDunDisplay().DeselectOptionA();
}
void InfinityDungeonAdapter::SelectOptionB() {
  InfDunDisplay().SelectOptionB();
}
void InfinityDungeonAdapter::DeselectOptionB() {
  InfDunDisplay().DeselectOptionB();
}
void InfinityDungeonAdapter::ConfirmUseCash() {
  InfDunDisplay().ConfirmUseCash();
}

}  // namespace vaelmoor
