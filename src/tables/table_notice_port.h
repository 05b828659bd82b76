#pragma once

#include <cstdint>

namespace vaelmoor {

// A plain centred notice that a lookup shows (message kind 31102, one button, placed at 8.0 /
// 53.0, default colour). Implemented by the interface; main thread. The null implementation shows
// nothing.
// Implemented by: gui/
class TableNoticePort {
 public:
  virtual ~TableNoticePort() = default;
  // The text is owned by the caller for the call only.
  virtual void ShowNotice(const char16_t* text) = 0;
};

class NullTableNoticePort final : public TableNoticePort {
 public:
  void ShowNotice(const char16_t*) override {}
};

// The installed port (the owner keeps it alive while installed); null restores the null one.
void SetTableNoticePort(TableNoticePort* port);
TableNoticePort& GetTableNoticePort();

}  // namespace vaelmoor
