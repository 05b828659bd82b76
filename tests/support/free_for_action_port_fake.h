/*
 * Supplies the four states that FreeForActionPort is asked for from plain fields, read afresh on
 * each call, so a test can change one between two checks without reinstalling. Until set, the
 * numbers are 0 and the dialog counts as not shown.
 */
#pragma once

#include "objects/free_for_action_port.h"

namespace vaelmoor::test {

// Answers with the values set. Installs itself for its lifetime.
class FreeForActionPortFake final : public FreeForActionPort {
 public:
  FreeForActionPortFake() { SetFreeForActionPort(this); }
  ~FreeForActionPortFake() override { SetFreeForActionPort(nullptr); }
  FreeForActionPortFake(const FreeForActionPortFake&) = delete;
  FreeForActionPortFake& operator=(const FreeForActionPortFake&) = delete;

  int32_t YutGameState() override { return yut_state; }
  bool YutDialogShown() override { return yut_shown; }
  int32_t WarListState() override { return war_list_state; }
  int32_t SideWarState() override { return side_war_state; }

  int32_t yut_state = 0;
  bool yut_shown = false;
  int32_t war_list_state = 0;
  int32_t side_war_state = 0;
};

}  // namespace vaelmoor::test
