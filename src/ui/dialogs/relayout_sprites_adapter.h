#pragma once

#include "gui/relayout_hud_port.h"

namespace vaelmoor {

// The dialog re-layout's sprites by file, from the shared sprite slots, and the game UI
// settings file read back. The buff icons and the soul-shop button still come from the stage's
// side: those answers stay the null port's.
class RelayoutSpritesAdapter final : public NullRelayoutHudPort {
 public:
  jSprite* UiSprite(std::u16string_view file) override;
  GameUISettings LoadGameUISettings(int32_t screen_height) override;
};

}  // namespace vaelmoor
