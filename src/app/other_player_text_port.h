#pragma once

#include <array>

namespace vaelmoor {

// The configuration step hands over the other players' two texts. The texts are the string table's
// and stay valid while it lives. Installed by the interface part that shows them; main thread.
class OtherPlayerTextPort {
 public:
  virtual ~OtherPlayerTextPort() = default;
  virtual void TakeOtherPlayerTexts(const std::array<const char16_t*, 2>& texts) = 0;
};

// The part does not exist yet: the texts are not kept.
class NullOtherPlayerTextPort : public OtherPlayerTextPort {
 public:
  void TakeOtherPlayerTexts(const std::array<const char16_t*, 2>&) override {}
};

// Not owned; null puts the null port back.
void SetOtherPlayerTextPort(OtherPlayerTextPort* port);
OtherPlayerTextPort& GetOtherPlayerTextPort();

}  // namespace vaelmoor
