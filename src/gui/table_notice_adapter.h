#pragma once

#include "tables/table_notice_port.h"

namespace vaelmoor {

// The table lookups' notice as a plain message popup (kPlainNoticeKind, one button, at 8.0 / 53.0).
class TableNoticeAdapter final : public TableNoticePort {
 public:
  void ShowNotice(const char16_t* text) override;
};

}  // namespace vaelmoor
