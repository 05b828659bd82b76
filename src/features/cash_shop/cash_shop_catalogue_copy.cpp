/*
 * Holds the catalogue as one flat byte image and reads or writes single entries in it by
 * sub-category and index. The constructor fills the image with empty entries, and CopyFrom later
 * overwrites its pieces with the stored messages. ListOffset is the one place that turns a
 * sub-category into a position, and the entry and package accessors all build on it. The offsets
 * in the tables must therefore agree with those in CopyFrom.
 */
#include "features/cash_shop/cash_shop_catalogue_copy.h"

#include <cstring>
#include <memory>

#include "features/cash_shop/cash_shop_catalogue.h"
#include "net/field_msg_header.h"

namespace vaelmoor {

namespace {

constexpr size_t kHeader = 12;
constexpr size_t kPackageRecords = 300 * sizeof(CashShopPackage);

// Each piece starts where its neighbour ends: 38412 + 38412 = 76824, and 57612 more makes 134436.
// The gap from 198448 to 578872 holds the lists stored without their headers and the package
// pages.
struct WholePiece {
  size_t offset;
  uint16_t id;
  uint16_t size;
};
// The pieces stored with their message header.
constexpr WholePiece kWhole[] = {{0, 284, 38412},      {38412, 285, 38412},  {76824, 286, 57612},
                                 {134436, 287, 64012}, {578872, 297, 28812}, {607684, 298, 57612},
                                 {665296, 299, 28812}};

// A run of sub-categories whose lists lie one after another, kListBytes apart; both ends are
// included.
struct ListRun {
  int32_t first;
  int32_t last;
  size_t offset;  // of the first list
};
// Where each run of sub-categories has its lists (package lists handled apart).
constexpr ListRun kRuns[] = {
    {1111, 1114, 0 + kHeader},      {1115, 1118, 38412 + kHeader},  {1121, 1126, 76824 + kHeader},
    {1131, 1136, 134436 + kHeader}, {1141, 1148, 198448 + kHeader}, {1151, 1151, 275260 + kHeader},
    {1161, 1163, 578872 + kHeader}, {1171, 1176, 607684 + kHeader}, {1181, 1183, 665296 + kHeader},
};
// Works out to 275260 + 12 + 9600 = 284872, just behind the single list of sub-category 1151.
constexpr size_t kFirstPackagePage = 275260 + kHeader + CashShopCatalogueCopy::kListBytes;

bool InRange(int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(CashShopCatalogueCopy::kListEntries);
}

}  // namespace

void CashShopPackage::Init() {
  for (CashShopEntry& entry : aEntries) entry = CashShopEntry{};
}

CashShopPackagePage& CashShopPackagePage::Init() {
  for (CashShopEntry& entry : aList) entry = CashShopEntry{};
  for (CashShopPackage& record : aPackages) record.Init();
  return *this;
}

// Writes headers and default entries, so the image can be read before any catalogue has been
// copied in.
CashShopCatalogueCopy::CashShopCatalogueCopy() {
  for (const WholePiece& piece : kWhole)
    WriteFieldMsgHeader(&bytes_[piece.offset], piece.id, piece.size, 0);
  const CashShopEntry empty{};
  for (const ListRun& run : kRuns)
    for (int32_t sub = run.first; sub <= run.last; ++sub)
      for (int32_t i = 0; i < static_cast<int32_t>(kListEntries); ++i) WriteEntry(sub, i, empty);
  // The seventh list of message 287 (200 entries) feeds no sub-category but is empty all the same.
  for (size_t i = 0; i < 200; ++i)
    std::memcpy(&bytes_[134436 + kHeader + 6 * kListBytes + i * sizeof(CashShopEntry)], &empty,
                sizeof(empty));
  // The package pages, one per sub-category 1152..1156, built on the heap (58800 bytes each).
  auto page = std::make_unique<CashShopPackagePage>();
  page->Init();
  for (size_t n = 0; n < 5; ++n)
    std::memcpy(&bytes_[kFirstPackagePage + n * sizeof(CashShopPackagePage)], page.get(),
                sizeof(CashShopPackagePage));
}

// Replaces all lists and packages. Blocks stored whole bring their own first 12 bytes, so the
// headers written by the constructor are overwritten as well.
void CashShopCatalogueCopy::CopyFrom(const CashShopCatalogue& r) {
  std::memcpy(&bytes_[0], r.block1.data(), r.block1.size());
  std::memcpy(&bytes_[38412], r.block2.data(), r.block2.size());
  std::memcpy(&bytes_[76824], r.block3.data(), r.block3.size());
  std::memcpy(&bytes_[134436], r.block4.data(), r.block4.size());
  for (size_t i = 0; i < 4; ++i) {
    // The two sets of four join into the eight lists of 1141 to 1148: lists5 gives the first four
    // and lists6 the last four, so lists6[1] belongs to 1146.
    std::memcpy(&bytes_[198448 + kHeader + i * kListBytes], r.lists5[i].data(), kListBytes);
    std::memcpy(&bytes_[198448 + kHeader + (4 + i) * kListBytes], r.lists6[i].data(), kListBytes);
  }
  std::memcpy(&bytes_[275260 + kHeader], r.list7.data(), kListBytes);
  for (size_t i = 0; i < 5; ++i)
    std::memcpy(&bytes_[kFirstPackagePage + i * sizeof(CashShopPackagePage)],
                r.tables8to12[i].data(), sizeof(CashShopPackagePage));
  std::memcpy(&bytes_[578872], r.block13.data(), r.block13.size());
  std::memcpy(&bytes_[607684], r.block14.data(), r.block14.size());
  std::memcpy(&bytes_[665296], r.block15.data(), r.block15.size());
}

// Gives the byte position of a sub-category's list, or -1 when it has none, as for 1185. 1133 is
// the third list of its run: 134436 + 12 + 2 * 9600 = 153648.
int64_t CashShopCatalogueCopy::ListOffset(int32_t sub) {
  // Handled apart because these lists lie a whole page apart, each followed by its package
  // records. 1153 starts at 284872 + 58800 = 343672.
  if (sub >= 1152 && sub <= 1156)
    return static_cast<int64_t>(kFirstPackagePage +
                                static_cast<size_t>(sub - 1152) * sizeof(CashShopPackagePage));
  for (const ListRun& run : kRuns)
    if (sub >= run.first && sub <= run.last)
      return static_cast<int64_t>(run.offset + static_cast<size_t>(sub - run.first) * kListBytes);
  return -1;
}

// Copies the entry out, so later changes to the image do not reach it. For an unknown sub-category
// or an index out of range it returns false and leaves out as it was.
bool CashShopCatalogueCopy::ReadEntry(int32_t sub, int32_t index, CashShopEntry& out) const {
  const int64_t list = ListOffset(sub);
  if (list < 0 || !InRange(index)) return false;
  std::memcpy(&out, &bytes_[static_cast<size_t>(list) + static_cast<size_t>(index) * sizeof(out)],
              sizeof(out));
  return true;
}

bool CashShopCatalogueCopy::WriteEntry(int32_t sub, int32_t index, const CashShopEntry& entry) {
  const int64_t list = ListOffset(sub);
  if (list < 0 || !InRange(index)) return false;
  std::memcpy(&bytes_[static_cast<size_t>(list) + static_cast<size_t>(index) * sizeof(entry)],
              &entry, sizeof(entry));
  return true;
}

bool CashShopCatalogueCopy::ReadPackage(int32_t sub, int32_t index, CashShopPackage& out) const {
  if (sub < 1152 || sub > 1156 || !InRange(index)) return false;
  // The records start behind the page's entry list and use the same index as the entries, so entry
  // n and package n belong together. The range test above comes first, which keeps ListOffset from
  // returning -1 here.
  const size_t at = static_cast<size_t>(ListOffset(sub)) + kListBytes +
                    static_cast<size_t>(index) * sizeof(CashShopPackage);
  std::memcpy(&out, &bytes_[at], sizeof(out));
  return true;
}

bool CashShopCatalogueCopy::WritePackage(int32_t sub, int32_t index,
                                         const CashShopPackage& record) {
  if (sub < 1152 || sub > 1156 || !InRange(index)) return false;
  const size_t at = static_cast<size_t>(ListOffset(sub)) + kListBytes +
                    static_cast<size_t>(index) * sizeof(CashShopPackage);
  std::memcpy(&bytes_[at], &record, sizeof(record));
  return true;
}

// Fixes the page layout that ReadPackage and WritePackage count on: the entry list, then 300
// records, with no padding.
static_assert(kPackageRecords + CashShopCatalogueCopy::kListBytes == sizeof(CashShopPackagePage));
// The five pages must end exactly where the piece of message 297 begins; a change in a record's
// size would otherwise make them overlap it or leave a gap.
static_assert(kFirstPackagePage + 5 * sizeof(CashShopPackagePage) == 578872);

}  // namespace vaelmoor
