#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The guild benefits window's benefit icons: a left press checks whether the guild's master may
// choose the benefit now (the next level step, the next member step, a greater benefit or a buff
// the guild lacks, within its level) and asks the purchase question with the benefit's name and
// price. Main thread.
class GuildBenefitChoices final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

// The purchase question of the benefit shown by control `id` of a kind whose row starts at
// `first`, as box `boxKind` (71231, 71233, 71235 or 71237); a buff of a pair the guild holds one
// of is refused with box 1051161.
void ShowGuildBenefitConfirm(int32_t kind, uint32_t id, uint32_t first, int32_t boxKind);

}  // namespace vaelmoor
