// The character-select link's receive path: messages cut from the receive buffer and handed to
// their handlers (character list, creation, name check, deletion, pages).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "net/char_sel_server.h"
#include "net/my_tcp.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  fuzz::BindMainThread();
  RecordedMessageBoxes boxes;
  if (size == 0 || size > static_cast<size_t>(kTcpRecvCapacity)) return 0;
  // One link for the process (its buffers are large); each input starts from an empty buffer.
  static CCharSelServer* link = new CCharSelServer();
  link->ResetRecv();
  link->SetActive(1);  // as after a connect; nothing is read from or sent to a socket
  link->AppendRecv(data, static_cast<int32_t>(size));
  link->ProcessPackets();
  link->SetActive(0);
  return 0;
}
