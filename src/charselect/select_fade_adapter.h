#pragma once

#include "world/select_fade_port.h"

namespace vaelmoor {

// The one select chapter's panel, previews, page and list behind the scene draw pass's slot
// fade. Main thread.
class SelectFadeAdapter final : public SelectFadePort {
 public:
  int32_t SelectScreenState() override;
  bool OverlayFlag() override;
  float FadeValue() override;
  int32_t Page() override;
  int32_t SelectedSlot() override;
  bool SlotShown(int32_t slot) override;
  std::u16string SlotName(int32_t slot) override;
};

}  // namespace vaelmoor
