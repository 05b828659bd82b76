#pragma once

#include "gui/relayout_hud_port.h"

namespace vaelmoor {

// The dialog re-layout's sprites by file, from the shared sprite slots. The settings file and
// the buff icons still come from the stage's side: those answers stay the null port's.
class RelayoutSpritesAdapter final : public NullRelayoutHudPort {
 public:
  jSprite* UiSprite(std::u16string_view file) override;
};

}  // namespace vaelmoor
