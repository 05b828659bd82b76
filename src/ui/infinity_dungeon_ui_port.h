#pragma once

namespace vaelmoor {

// The single-player infinity dungeon's windows (InfinityDungeon1PUI on InfDunDisplay) as the
// NPC dialog's entry button, the entry ranking's enter button, the cash-use window's four option
// boxes and its OK ask them. Main thread.
// Implemented by: features/
class InfinityDungeonUiPort {
 public:
  virtual ~InfinityDungeonUiPort() = default;
  // 71700: message 844.
  virtual void RequestRankList() = 0;
  // 71711: the cash-use window with both options off.
  virtual void OpenUseCashDialog() = 0;
  // 913 to 916.
  virtual void SelectOptionA() = 0;
  virtual void DeselectOptionA() = 0;
  virtual void SelectOptionB() = 0;
  virtual void DeselectOptionB() = 0;
  // 71730: message 846 with the two options, after the inventory checks.
  virtual void ConfirmUseCash() = 0;
};

// Until features installs the windows: nothing happens.
class NullInfinityDungeonUiPort final : public InfinityDungeonUiPort {
 public:
  void RequestRankList() override {}
  void OpenUseCashDialog() override {}
  void SelectOptionA() override {}
  void DeselectOptionA() override {}
  void SelectOptionB() override {}
  void DeselectOptionB() override {}
  void ConfirmUseCash() override {}
};

// Not owned; null restores the null port. Main thread.
void SetInfinityDungeonUiPort(InfinityDungeonUiPort* port);
InfinityDungeonUiPort& GetInfinityDungeonUiPort();

}  // namespace vaelmoor
