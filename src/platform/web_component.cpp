/*
 * Writes each call into one global record that tests read and preset through
 * GetWebComponentRecord. The listener is stored but not called.
 */
#include "platform/web_component.h"

namespace vaelmoor {
namespace {

WebComponentRecord g_record;

}  // namespace

int32_t WebComponentStart(void*, const WebAccountBuffer& account, uint32_t window_message,
                          WebComponentListener* listener) {
  ++g_record.starts;
  g_record.start_account = account;
  g_record.window_message = window_message;
  g_record.listener = listener;
  // The call is counted and recorded even when the preset result is a refusal.
  return g_record.start_result;
}

void WebComponentKeepCookieFresh(const char*, uint32_t period_ms, const WebAccountBuffer& account,
                                 WebComponentListener* listener, uint32_t) {
  ++g_record.refreshes;
  g_record.period_ms = period_ms;
  g_record.refresh_account = account;
  g_record.listener = listener;
}

void WebComponentShutdown() {
  ++g_record.shutdowns;
  // Only the listener is dropped; counts and accounts stay until ResetWebComponentRecord.
  g_record.listener = nullptr;
}

WebComponentRecord& GetWebComponentRecord() {
  return g_record;
}

void ResetWebComponentRecord() {
  g_record = {};
}

}  // namespace vaelmoor
