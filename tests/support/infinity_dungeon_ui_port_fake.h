/*
 * Each call becomes a short fixed text in a single list, so a test compares the whole sequence at
 * once. No option state is kept: selecting A twice records "A on" twice, and confirming neither
 * checks nor clears a selection. A test that wants the chosen options must read them from the
 * sequence.
 */
#pragma once

// Installed while it lives; records the infinity dungeon windows' calls in order.

#include <string>
#include <vector>

#include "ui/infinity_dungeon_ui_port.h"

namespace vaelmoor::test {

class InfinityDungeonUiPortFake final : public InfinityDungeonUiPort {
 public:
  InfinityDungeonUiPortFake() { SetInfinityDungeonUiPort(this); }
  ~InfinityDungeonUiPortFake() override { SetInfinityDungeonUiPort(nullptr); }
  InfinityDungeonUiPortFake(const InfinityDungeonUiPortFake&) = delete;
  InfinityDungeonUiPortFake& operator=(const InfinityDungeonUiPortFake&) = delete;

  void RequestRankList() override { calls.push_back("rank list"); }
  void OpenUseCashDialog() override { calls.push_back("open"); }
  void SelectOptionA() override { calls.push_back("A on"); }
  void DeselectOptionA() override { calls.push_back("A off"); }
  void SelectOptionB() override { calls.push_back("B on"); }
  void DeselectOptionB() override { calls.push_back("B off"); }
  void ConfirmUseCash() override { calls.push_back("confirm"); }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
