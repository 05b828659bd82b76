#include "field/field_server_connector.h"

#include "field/field_server.h"

namespace vaelmoor {

int32_t FieldServerConnector::Connect(uint32_t code, uint32_t pause, const std::string& address,
                                      uint16_t port) {
  return static_cast<int32_t>(GetFieldServer().Connect(code, pause, address, port));
}

}  // namespace vaelmoor
