#include "ui/dialogs/relayout_sprites_adapter.h"

#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

jSprite* RelayoutSpritesAdapter::UiSprite(std::u16string_view file) {
  return GuiSprite(file);
}

}  // namespace vaelmoor
