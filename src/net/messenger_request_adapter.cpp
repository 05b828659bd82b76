#include "net/messenger_request_adapter.h"

#include <cstring>
#include <string>

#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"

namespace vaelmoor {

void MessengerRequestAdapter::RequestCharacterInfo(const std::u16string& name) {
  uint8_t message[22] = {};
  // Cut on a whole character so the field keeps its terminator.
  const std::string narrow = WideToMultiByte(ServiceCodePage(), name);
  const std::string_view cut = CutToByteLimit(ServiceCodePage(), narrow, 19);
  std::memcpy(message + 2, cut.data(), cut.size());
  CMessengerServer& link = GetMessengerServer();
  link.SendMsg<3114>(message);
  link.characterInfoPending = 1;
}

void MessengerRequestAdapter::OpenLetter(uint32_t key, uint32_t box) {
  // The u16 at +8 holds the flag (low byte) and the box (high byte).
  uint8_t message[12] = {};
  PutLe32(message + 4, key);
  PutLe16(message + 8, static_cast<uint16_t>(box));
  GetMessengerServer().SendMsg<3910>(message);
}

}  // namespace vaelmoor
