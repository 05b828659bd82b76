#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The link buffs' rates, recomputed from every character list (message 9 of the
// character-select link) after the list's own handling. Main thread, from the link's packets.
// Implemented by: features/
class LinkBuffRatesPort {
 public:
  virtual ~LinkBuffRatesPort() = default;
  // The whole message as received; `size` bytes are readable.
  virtual void ComputeBuffRates(const uint8_t* message, size_t size) = 0;
};

// No link buffs: the list changes no rate.
class NullLinkBuffRatesPort final : public LinkBuffRatesPort {
 public:
  void ComputeBuffRates(const uint8_t*, size_t) override {}
};

// The installed port (not owned); null restores the null one.
void SetLinkBuffRatesPort(LinkBuffRatesPort* port);
LinkBuffRatesPort& GetLinkBuffRatesPort();

}  // namespace vaelmoor
