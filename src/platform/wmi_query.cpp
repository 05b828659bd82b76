#include "platform/wmi_query.h"

#include "platform/log_sink.h"
#include "platform/platform_state.h"

namespace vaelmoor {
namespace {

void LogUnavailableOnce() {
  {
    LockedPlatformState state;
    if (state->wmi_unavailable_logged) return;
    state->wmi_unavailable_logged = true;
  }
  PlatformLog("WMI: not available on Linux; queries answer no result");
}

}  // namespace

bool WmiQuery::Connect(const char16_t*, const char16_t*, const char16_t*) {
  Release();
  LogUnavailableOnce();
  return false;
}

bool WmiQuery::Query(const std::u16string&, std::vector<Row>& rows) {
  rows.clear();
  LogUnavailableOnce();
  return false;
}

void WmiQuery::Release() {
  connected_ = 0;
}

}  // namespace vaelmoor
