#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The stage's party-end and private-shop handlers (MyStage::OnPrivateShopOpen and the rest),
// each given the dispatcher's local copy of its message. Main thread, inside a receive step.
// Implemented by: features/
class PartyShopPort {
 public:
  virtual ~PartyShopPort() = default;
  // The party ended (160) or was left (162): InParty = 0, the party holder's ChatEntrySet::Init,
  // and for a leave HidePartyRecruitControls.
  virtual void OnPartyEnded(bool left) = 0;
  virtual void OnPrivateShopOpen(const uint8_t* record) = 0;      // 206, 16 bytes
  virtual void OnPrivateShopState(const uint8_t* record) = 0;     // 208, 60 bytes
  virtual void OnPrivateShopClosed(const uint8_t* record) = 0;    // 209, 16 bytes
  virtual void OnPrivateShopItems(const uint8_t* record) = 0;     // 210, 324 bytes
  virtual void OnPrivateShopContents(const uint8_t* record) = 0;  // 212, 1856 bytes
};

// Installed until the owner installs its own: no window opens and no party state changes.
class NullPartyShopPort final : public PartyShopPort {
 public:
  void OnPartyEnded(bool) override {}
  void OnPrivateShopOpen(const uint8_t*) override {}
  void OnPrivateShopState(const uint8_t*) override {}
  void OnPrivateShopClosed(const uint8_t*) override {}
  void OnPrivateShopItems(const uint8_t*) override {}
  void OnPrivateShopContents(const uint8_t*) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetPartyShopPort(PartyShopPort* port);
PartyShopPort& GetPartyShopPort();

}  // namespace vaelmoor
