/*
 * Answers the minimap's size questions from the dialog's live background frame and passes both
 * layout requests on to the minimap's own functions, holding no state itself.
 */
#include "ui/dialogs/minimap_layout_adapter.h"

#include "resources/sprite.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/dialogs/minimap_layout.h"

namespace vaelmoor {
namespace {

bool ValidMode(int32_t mode) {
  return mode >= 0 && mode <= 2;
}

}  // namespace

int32_t MinimapLayoutAdapter::SizeMode() {
  // A frame outside 0 to 2 is reported as mode 0, so a frame of 3 reads as the small size.
  const int32_t frame = GetMinimapDialogs().MinimapDialog.frameIndex;
  return ValidMode(frame) ? frame : 0;
}

bool MinimapLayoutAdapter::FrameSize(int32_t mode, int32_t& width, int32_t& height) {
  jSprite* background = GetMinimapDialogs().MinimapDialog.sprite;
  // Not built yet, or a background without that frame: the popups keep their places.
  if (!ValidMode(mode) || background == nullptr || mode >= background->frameCount) return false;
  width = GuiFrameWidth(background, mode);
  height = GuiFrameHeight(background, mode);
  return true;
}

void MinimapLayoutAdapter::TakeCompactLayout() {
  TakeMinimapCompactLayout();
}

void MinimapLayoutAdapter::TakeFullLayout() {
  TakeMinimapFullLayout();
}

}  // namespace vaelmoor
