#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The couple windows' texts and the couple information window's picture (70509), the OX quiz's
// question text, question number and seconds left in digit frames and its windows' texts, the
// gamble window's text (70485) and the card album's sort picture (70525). Main thread.
class CoupleOxGambleAlbumStatics final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
