#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The main menu bar's soul-shop button face 29005: the scene's animated shop button object,
// placed at the control and drawn with the dialog camera; not while a full-screen mode of the
// second event window owns the screen. Main thread.
class MenuShopButtonCase final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
