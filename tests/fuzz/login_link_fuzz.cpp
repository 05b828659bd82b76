// The login link's receive path: the frame cutter (AA 55 frames and the raw channel table)
// over bytes arriving in reads of any size, and the packet reader of every answer it hands on.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "net/channel_server.h"
#include "net/net_ciphers.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  fuzz::BindMainThread();
  static const bool ciphers = (SetUpLinkCiphers(), true);
  (void)ciphers;
  RecordedMessageBoxes boxes;
  // The first byte sets the read size, so frames arrive whole and cut at every place.
  const fuzz::Choice choice = fuzz::TakeChoice(data, size);
  const size_t step = choice.selector == 0 ? choice.rest.size() + 1 : choice.selector;
  CChannelServer link;
  for (size_t at = 0; at < choice.rest.size(); at += step) {
    const size_t n = choice.rest.size() - at < step ? choice.rest.size() - at : step;
    link.OnData(choice.rest.data() + at, static_cast<int32_t>(n));
  }
  return 0;
}
