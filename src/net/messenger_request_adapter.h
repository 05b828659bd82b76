#pragma once

#include "gui/messenger_request_port.h"

namespace vaelmoor {

// The toolkit's messenger requests on the process's messenger link: 3114 with the name in the
// client code page cut to its 20-byte field, 3910 for a letter row. Main thread.
class MessengerRequestAdapter final : public MessengerRequestPort {
 public:
  void RequestCharacterInfo(const std::u16string& name) override;
  void OpenLetter(uint32_t key, uint32_t box) override;
};

}  // namespace vaelmoor
