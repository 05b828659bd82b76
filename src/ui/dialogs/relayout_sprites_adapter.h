#pragma once

#include "gui/relayout_hud_port.h"

namespace vaelmoor {

// The dialog re-layout's sprites by file, from the shared sprite slots, the game UI settings
// file read back, and the stage's buff bar laid out again. The buff row's right edge and the
// soul-shop button stay the null port's.
class RelayoutSpritesAdapter final : public NullRelayoutHudPort {
 public:
  jSprite* UiSprite(std::u16string_view file) override;
  GameUISettings LoadGameUISettings(int32_t screen_height) override;
  void RelayoutBuffIcons() override;
};

}  // namespace vaelmoor
