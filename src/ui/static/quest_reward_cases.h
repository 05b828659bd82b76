#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The offered quest's reward figures (16013), the quest time window's digit timer (16012) and the
// item quest window's texts and time line (16024). Main thread.
class QuestRewardCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
