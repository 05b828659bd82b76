#pragma once

#include "world/scene_notice_port.h"

namespace vaelmoor {

// The scene loaders' warnings on the notice lines: the main lines and the centre lines near the
// top of the screen (the server notice lines). Main thread.
class SceneNoticeAdapter final : public SceneNoticePort {
 public:
  void AddCentreNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                       int32_t ms) override;
  void AddMainNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                     int32_t ms) override;
};

}  // namespace vaelmoor
