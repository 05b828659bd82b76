#pragma once

#include <cstdint>

namespace vaelmoor {

// The server the character selection chose. Character selection implements it; until then no
// server is chosen (-1). Main thread.
// Implemented by: charselect/
class ServerChoicePort {
 public:
  virtual ~ServerChoicePort() = default;
  // MyCharSelect::GetServerIndex.
  virtual int32_t SelectedServerIndex() = 0;
};

class NullServerChoicePort final : public ServerChoicePort {
 public:
  int32_t SelectedServerIndex() override { return -1; }
};

// The installed port (main thread); null restores NullServerChoicePort.
void SetServerChoicePort(ServerChoicePort* port);
ServerChoicePort& GetServerChoicePort();

}  // namespace vaelmoor
