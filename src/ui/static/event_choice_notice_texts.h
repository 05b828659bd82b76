#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The fixed notices of the event choice window (24100) in their line and block forms, the chain
// effect guide's texts, the battle dialogs' notices, the guild relation and following dialogs'
// texts and the hell dungeon dialog's five lines. Main thread.
class EventChoiceNoticeTexts final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
