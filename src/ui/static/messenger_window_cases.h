#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

class CGUIStatic;

// The messenger window's statics (71300): the help of button 71328, the chosen letter, the
// couple page with both avatars and the relation and status labels. Main thread.
class MessengerWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
