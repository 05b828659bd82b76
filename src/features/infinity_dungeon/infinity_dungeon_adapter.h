#pragma once

#include "ui/infinity_dungeon_ui_port.h"

namespace vaelmoor {

// The infinity dungeon's window buttons, answered by InfDunDisplay.
class InfinityDungeonAdapter final : public InfinityDungeonUiPort {
 public:
  void RequestRankList() override;
  void OpenUseCashDialog() override;
  void SelectOptionA() override;
  void DeselectOptionA() override;
  void SelectOptionB() override;
  void DeselectOptionB() override;
  void ConfirmUseCash() override;
};

}  // namespace vaelmoor
