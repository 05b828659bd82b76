#pragma once

#include <array>
#include <cstdint>
#include <string>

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

 private:
  // The scene pass asks for the page's names for every player it draws, each frame: a name is
  // converted again only when its bytes or the code page changed.
  struct ConvertedName {
    int32_t slot = -1;
    uint32_t code_page = 0;
    std::array<char, 20> bytes{};
    std::u16string name;
  };
  std::array<ConvertedName, 3> names_;
};

}  // namespace vaelmoor
