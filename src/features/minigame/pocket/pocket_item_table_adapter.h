#pragma once

#include <cstdint>
#include <optional>

#include "gui/gift_pocket_port.h"
#include "ui/pocket_item_table_port.h"

namespace vaelmoor {

// The pocket cells read the entries of the pocket the table shows now: the lock flag, the
// count (the signed byte at 10) and the mark kind (the signed byte at 17).
class PocketItemTableAdapter final : public PocketItemTablePort {
 public:
  std::optional<PocketTableEntry> Find(int32_t index) override;
  bool ShowPocketOf(int32_t itemId) override;
};

// The pocket window is the gift pocket's content dialog.
class GiftPocketAdapter final : public GiftPocketPort {
 public:
  CGUIDialog* GiftPocketDialog() override;
};

}  // namespace vaelmoor
