/*
 * Holds the one settings object and checks host texts. SetStageSettings copies the whole object in
 * without checking it, so EventCentreAddress tests its host at each call. GetStageSettings returns
 * a reference, through which a later replacement is visible.
 */
#include "stage/stage_settings.h"

namespace vaelmoor {
namespace {

StageSettings g_settings;

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

// "host" or "host:port" with a host that neither starts nor ends with a separator.
bool IsPlainHost(std::string_view text) {
  const size_t colon = text.find(':');
  // Without a colon this takes the whole text, since substr accepts npos as its length. A second
  // colon ends up in the port and fails the digit test.
  const std::string_view host = text.substr(0, colon);
  if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.' ||
      host.back() == '-')
    return false;
  for (char c : host)
    if (!IsHostCharacter(c)) return false;
  if (colon == std::string_view::npos) return true;
  const std::string_view port = text.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

const StageSettings& GetStageSettings() {
  return g_settings;
}

void SetStageSettings(const StageSettings& settings) {
  g_settings = settings;
}

bool IsPlainHostSetting(std::string_view text) {
  return IsPlainHost(text);
}

std::string EventCentreAddress() {
  std::string_view host = g_settings.event_centre_host;
  for (std::string_view scheme : {"https://", "http://"}) {
    if (host.substr(0, scheme.size()) != scheme) continue;
    // Only a host and optional port may follow the scheme, so even a trailing slash gives an empty
    // result.
    if (!IsPlainHost(host.substr(scheme.size()))) return {};
    return std::string(host) + "/EventCenter.html";
  }
  return {};
}

}  // namespace vaelmoor
