#pragma once

#include <cstdint>

namespace vaelmoor {

// The current map's theme as the toolkit asks for it. Main thread.
class MapThemePort {
 public:
  virtual ~MapThemePort() = default;
  // The map's theme is 77: hovering sets no hover flag.
  virtual bool InTheme77Map() const = 0;
};

// Installed until the owner installs its own: another theme.
class NullMapThemePort final : public MapThemePort {
 public:
  bool InTheme77Map() const override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetMapThemePort(MapThemePort* port);
MapThemePort& GetMapThemePort();

}  // namespace vaelmoor
