#pragma once

#include "field/notice_box_port.h"

namespace vaelmoor {

// The field messages' notices on the run's NoticeBox.
class NoticeBoxAdapter final : public NoticeBoxPort {
 public:
  bool IsShown() override;
  bool Open(int32_t screen_width, int32_t mode) override;
  void SetText(const std::u16string& text) override;
  void SetTextColour(uint32_t argb) override;
  // The round notices' "offset" -236 is the box's text colour word (0xFFFFFF14, yellow).
  void SetTextOffset(int32_t offset) override;
};

}  // namespace vaelmoor
