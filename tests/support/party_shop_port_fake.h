/*
 * Collects party and private shop notifications in one list, so their relative order can be
 * checked across both kinds. Shop handlers pass through Add, which copies a fixed number of bytes
 * for that message, while the party ending is stored with an empty record.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/party_shop_port.h"

namespace vaelmoor::test {

// Records every hand-off by name with the first i32 of its record (at byte 12) and the bytes
// it was given. Installs itself while it lives.
class PartyShopPortFake final : public PartyShopPort {
 public:
  struct Call {
    std::string name;
    std::vector<uint8_t> record;
  };

  PartyShopPortFake() { SetPartyShopPort(this); }
  ~PartyShopPortFake() override { SetPartyShopPort(nullptr); }
  PartyShopPortFake(const PartyShopPortFake&) = delete;
  PartyShopPortFake& operator=(const PartyShopPortFake&) = delete;

  void OnPartyEnded(bool left) override {
    calls.push_back({left ? "PartyLeft" : "PartyEnded", {}});
  }
  void OnPrivateShopOpen(const uint8_t* r) override { Add("OnPrivateShopOpen", r, 16); }
  void OnPrivateShopState(const uint8_t* r) override { Add("OnPrivateShopState", r, 60); }
  void OnPrivateShopClosed(const uint8_t* r) override { Add("OnPrivateShopClosed", r, 16); }
  void OnPrivateShopItems(const uint8_t* r) override { Add("OnPrivateShopItems", r, 324); }
  void OnPrivateShopContents(const uint8_t* r) override { Add("OnPrivateShopContents", r, 1856); }

  // Builds a fresh list of names in call order, handy for comparing a whole sequence without
  // looking at the bytes.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.name);
    return names;
  }

  std::vector<Call> calls;

 private:
  // The size comes from the handler and not from the data, so the pointer must cover it: a test
  // calling OnPrivateShopContents has to supply 1856 bytes, even if it only checks the first few.
  void Add(const char* name, const uint8_t* r, size_t size) {
    calls.push_back({name, std::vector<uint8_t>(r, r + size)});
  }
};

}  // namespace vaelmoor::test
