#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The caption window's (800000) six statics 800008-800013: which of them draw for the active
// caption record (500001-500087) and how, the process state text of 500002, the red warning
// label of 500015, the use count of 500069 and the hover help of 500044. 800008 draws its text
// whatever record is active. Reads only; main thread.
class CaptionWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
