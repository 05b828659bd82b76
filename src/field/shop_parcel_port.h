#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's consignment-shop handlers and the cash shop's preview avatar (MyStage::
// OnFieldMsg426 and the rest), each given the dispatcher's local copy. Main thread, inside a
// receive step.
// Implemented by: features/
class ShopParcelPort {
 public:
  virtual ~ShopParcelPort() = default;
  virtual void OnFieldMsg426(const uint8_t* record) = 0;  // shop opened, 20 bytes
  virtual void OnFieldMsg428(const uint8_t* record) = 0;  // sell start, 92 bytes
  virtual void OnFieldMsg429(const uint8_t* record) = 0;  // sell end, 20 bytes
  virtual void OnFieldMsg430(const uint8_t* record) = 0;  // sell info, 1960 bytes
  virtual void OnFieldMsg432(const uint8_t* record) = 0;  // shop info, 1976 bytes
  virtual void OnFieldMsg434(const uint8_t* record) = 0;  // buy acknowledgement, 16 bytes
  // MyStage::CreateCashShopAvatar (544, 52 bytes).
  virtual void CreateCashShopAvatar(const uint8_t* record) = 0;
};

// Installed until the owner installs its own: no shop window changes, no avatar.
class NullShopParcelPort final : public ShopParcelPort {
 public:
  void OnFieldMsg426(const uint8_t*) override {}
  void OnFieldMsg428(const uint8_t*) override {}
  void OnFieldMsg429(const uint8_t*) override {}
  void OnFieldMsg430(const uint8_t*) override {}
  void OnFieldMsg432(const uint8_t*) override {}
  void OnFieldMsg434(const uint8_t*) override {}
  void CreateCashShopAvatar(const uint8_t*) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetShopParcelPort(ShopParcelPort* port);
ShopParcelPort& GetShopParcelPort();

}  // namespace vaelmoor
