#include "ui/dialogs/quest_alarm_place_adapter.h"

#include "resources/sprite.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/minimap_dialogs.h"

namespace vaelmoor {

// Waits for: the "second global flag" that holds dialog 16053 hidden (nothing names it or a
// writer).
bool QuestAlarmPlaceAdapter::ViewFlagHold() {
  return false;
}

int32_t QuestAlarmPlaceAdapter::HudFrameHeight() {
  const CGUIDialog& minimap = GetMinimapDialogs().MinimapDialog;
  jSprite* background = minimap.sprite;
  if (background == nullptr || minimap.frameIndex < 0 ||
      minimap.frameIndex >= background->frameCount)
    return 0;
  return GuiFrameHeight(background, minimap.frameIndex);
}

}  // namespace vaelmoor
