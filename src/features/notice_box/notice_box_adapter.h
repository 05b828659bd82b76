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
};

}  // namespace vaelmoor
