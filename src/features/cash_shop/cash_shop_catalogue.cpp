/*
 * Keeps the catalogue messages in one heap object for the whole program. Store picks the target by
 * message id and copies a fixed length, padding short messages with zeros, while
 * ResetCashShopCatalogue swaps in a new zeroed object.
 */
#include "features/cash_shop/cash_shop_catalogue.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace vaelmoor {

namespace {

// Returns the owning pointer by reference so that a reset can replace the object. References
// obtained earlier from GetCashShopCatalogue are dangling after that and must be fetched again.
std::unique_ptr<CashShopCatalogue>& Catalogue() {
  static std::unique_ptr<CashShopCatalogue> catalogue = std::make_unique<CashShopCatalogue>();
  return catalogue;
}

// Copies `bytes` from `from` of the message into `to`, zero where the message ends first.
void CopyPart(uint8_t* to, size_t bytes, const uint8_t* message, size_t available, size_t from) {
  std::memset(to, 0, bytes);
  // Without this test the subtraction below would wrap around for a message shorter than its
  // header. With 5000 bytes available from offset 12, 4988 are copied and the rest of the target
  // stays zero.
  if (from >= available) return;
  std::memcpy(to, message + from, std::min(bytes, available - from));
}

template <size_t N>
void Whole(std::array<uint8_t, N>& to, const uint8_t* m, size_t available) {
  CopyPart(to.data(), N, m, available, 0);
}

// The four lists follow one header, so they start at 12, 9612, 19212 and 28812.
void FourLists(std::array<std::array<uint8_t, CashShopCatalogue::kListBytes>, 4>& lists,
               const uint8_t* m, size_t available) {
  for (size_t i = 0; i < lists.size(); ++i)
    CopyPart(lists[i].data(), CashShopCatalogue::kListBytes, m, available,
             12 + i * CashShopCatalogue::kListBytes);
}

}  // namespace

void CashShopCatalogue::Store(uint32_t id, const uint8_t* m, size_t available) {
  if (m == nullptr) return;
  switch (id) {
    case 284:
      Whole(block1, m, available);
      break;
    case 285:
      Whole(block2, m, available);
      break;
    case 286:
      Whole(block3, m, available);
      break;
    case 287:
      Whole(block4, m, available);
      break;
    case 288:
      FourLists(lists5, m, available);
      break;
    case 289:
      FourLists(lists6, m, available);
      break;
    case 291:
      CopyPart(list7.data(), kListBytes, m, available, 12);
      break;
    case 292:
    case 293:
    case 294:
    case 295:
    case 296:
      // The five ids are consecutive, so the id gives the table: 294 fills index 2.
      CopyPart(tables8to12[id - 292].data(), kTableBytes, m, available, 12);
      break;
    case 297:
      Whole(block13, m, available);
      break;
    case 298:
      Whole(block14, m, available);
      break;
    case 299:
      Whole(block15, m, available);
      break;
    default:
      break;
  }
}

CashShopCatalogue& GetCashShopCatalogue() {
  return *Catalogue();
}

void ResetCashShopCatalogue() {
  // A fresh one on the heap: a temporary would not fit on the stack.
  Catalogue() = std::make_unique<CashShopCatalogue>();
}

}  // namespace vaelmoor
