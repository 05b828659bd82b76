/*
 * Each handler forwards to Add with its own label and a fixed record size, and Add appends a copy
 * to calls, giving one ordered log across all message kinds. The records arrive as bare pointers,
 * so the sizes written in the handlers alone decide how much is kept.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/shop_parcel_port.h"

namespace vaelmoor::test {

// Records every hand-off by name with its record. Installs itself while it lives.
class ShopParcelPortFake final : public ShopParcelPort {
 public:
  struct Call {
    std::string name;
    std::vector<uint8_t> record;
  };

  ShopParcelPortFake() { SetShopParcelPort(this); }
  ~ShopParcelPortFake() override { SetShopParcelPort(nullptr); }
  ShopParcelPortFake(const ShopParcelPortFake&) = delete;
  ShopParcelPortFake& operator=(const ShopParcelPortFake&) = delete;

  // The number is how many bytes are read from r, so a test must pass a buffer at least that long,
  // here 20 bytes.
  void OnFieldMsg426(const uint8_t* r) override { Add("426", r, 20); }
  void OnFieldMsg428(const uint8_t* r) override { Add("428", r, 92); }
  void OnFieldMsg429(const uint8_t* r) override { Add("429", r, 20); }
  void OnFieldMsg430(const uint8_t* r) override { Add("430", r, 1960); }
  void OnFieldMsg432(const uint8_t* r) override { Add("432", r, 1976); }
  void OnFieldMsg434(const uint8_t* r) override { Add("434", r, 16); }
  void CreateCashShopAvatar(const uint8_t* r) override { Add("CreateCashShopAvatar", r, 52); }

  std::vector<Call> calls;

 private:
  void Add(const char* name, const uint8_t* r, size_t size) {
    // Copied, so the caller may reuse or free its buffer after the call.
    calls.push_back({name, std::vector<uint8_t>(r, r + size)});
  }
};

}  // namespace vaelmoor::test
