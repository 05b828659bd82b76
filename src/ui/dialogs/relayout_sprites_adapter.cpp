/*
 * Answers the dialog re-layout's port with the running game's own sprite slots, settings file and
 * stage; both buff bar calls do nothing while no stage exists.
 */
#include "ui/dialogs/relayout_sprites_adapter.h"

#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/game_ui_settings.h"

namespace vaelmoor {

jSprite* RelayoutSpritesAdapter::UiSprite(std::u16string_view file) {
  return GuiSprite(file);
}

GameUISettings RelayoutSpritesAdapter::LoadGameUISettings(int32_t screen_height) {
  // The leading :: reaches the free function of the same name; without it the method would call
  // itself without end.
  return ::vaelmoor::LoadGameUISettings(screen_height);
}

void RelayoutSpritesAdapter::RelayoutBuffIcons() {
  if (g_pMyStage != nullptr) RelayoutBuffBar(*g_pMyStage);
}

void RelayoutSpritesAdapter::SetBuffRowRight(uint16_t right) {
  if (g_pMyStage != nullptr) g_pMyStage->BuffBarsData().BuffRowRight = right;
}

}  // namespace vaelmoor
