#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// One wedding gift: two texts in the client's code page (each read within its 20 bytes) and its
// amount.
struct WeddingGiftRecord {
  std::array<char, 20> text1{};
  std::array<char, 20> text2{};
  int64_t amount = 0;
};

// What the wedding dialogs' statics read of the wedding feature (WeddingSystem): the couple's
// names from the invitation (20 wide characters each, read within them), the gift total, the
// gift list's six page flags (1: chosen) and its 60 gift records, gift k on page k / 10.
struct WeddingSystemView {
  std::array<char16_t, 20> coupleName1{};
  std::array<char16_t, 20> coupleName2{};
  int64_t giftTotal = 0;
  std::array<uint8_t, 6> pageFlags{};
  std::array<WeddingGiftRecord, 60> gifts{};
};

// The wedding feature as its dialogs' statics draw it. Main thread, in the frame's drawing.
// Implemented by: features/
class WeddingSystemPort {
 public:
  virtual ~WeddingSystemPort() = default;
  // Null while the feature does not exist.
  virtual const WeddingSystemView* WeddingState() = 0;
};

// No wedding feature yet: its statics draw nothing.
class NullWeddingSystemPort final : public WeddingSystemPort {
 public:
  const WeddingSystemView* WeddingState() override { return nullptr; }
};

// Not owned; null restores the null port. Main thread.
void SetWeddingSystemPort(WeddingSystemPort* port);
WeddingSystemPort& GetWeddingSystemPort();

}  // namespace vaelmoor
