// The field link's receive path: headers checked, messages cut from the buffer (also across
// reads), the server's LZF wrapper unpacked, and every message handed to the dispatcher and
// its handlers.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "field/field_server.h"
#include "fuzz/fuzz_support.h"
#include "net/net_ciphers.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  fuzz::BindMainThread();
  static const bool ciphers = (SetUpLinkCiphers(), true);
  (void)ciphers;
  RecordedMessageBoxes boxes;
  const fuzz::Choice choice = fuzz::TakeChoice(data, size);
  const size_t step = choice.selector == 0 ? choice.rest.size() + 1 : choice.selector * 16u;
  // One link for the process (its buffers are large); each input starts from an empty buffer.
  static CFieldServer* link = new CFieldServer();
  // Marked connected so the handlers run too; with no socket, what they send goes nowhere.
  link->SetActive(1);
  link->DropAll();
  for (size_t at = 0; at < choice.rest.size(); at += step) {
    const size_t n = choice.rest.size() - at < step ? choice.rest.size() - at : step;
    link->OnBytes(choice.rest.data() + at, static_cast<int32_t>(n));
  }
  return 0;
}
