#pragma once

#include <string>

namespace vaelmoor {

// The character selection's server and channel table, which the chapter machine loads when the
// login and server-list chapters start. Implemented by the character selection; main thread.
// Implemented by: charselect/
class ChannelTablePort {
 public:
  virtual ~ChannelTablePort() = default;
  // Loads the table from this path ("%s\\%s" of the table folder and "ChannelExp.etb").
  virtual void LoadChannelTable(const std::string& path) = 0;
};

// No character selection: nothing is loaded.
class NullChannelTablePort : public ChannelTablePort {
 public:
  void LoadChannelTable(const std::string&) override {}
};

// Not owned; null puts the null port back.
void SetChannelTablePort(ChannelTablePort* port);
ChannelTablePort& GetChannelTablePort();

}  // namespace vaelmoor
