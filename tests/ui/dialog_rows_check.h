#pragma once

// Checks a built dialog's controls against a table of rows: place, fixed and visible flags and
// the picture with the size taken from it.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor::test {

struct ControlRow {
  uint32_t id, type;
  int32_t x, y;
  const char16_t* file;  // none: no picture
  uint8_t fixed = 1;
  uint8_t visible = 1;
};

inline void ExpectControls(const CGUIDialog& d, std::initializer_list<ControlRow> rows) {
  for (const ControlRow& r : rows) {
    SCOPED_TRACE(r.id);
    const CGUIControl* c = d.GetControl(r.id, r.type);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, r.x);
    EXPECT_EQ(c->y, r.y);
    EXPECT_EQ(c->fixed, r.fixed);
    EXPECT_EQ(c->visible, r.visible);
    if (r.file != nullptr) {
      EXPECT_EQ(c->sprite, GuiSprite(r.file));
      EXPECT_NE(GuiFileWidth(r.file), 0) << "the picture is loaded";
    }
  }
}

}  // namespace vaelmoor::test
