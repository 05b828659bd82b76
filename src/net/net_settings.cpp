/*
 * Keeps one settings object; a replacement shows through references already handed out.
 */
#include "net/net_settings.h"

namespace vaelmoor {
namespace {
NetSettings g_net_settings;
}

const NetSettings& GetNetSettings() {
  return g_net_settings;
}
void SetNetSettings(const NetSettings& settings) {
  g_net_settings = settings;
}

}  // namespace vaelmoor
