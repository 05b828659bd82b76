#pragma once

#include <cstdint>

#include "gui/pshop_row_port.h"

namespace vaelmoor {

// The rows of the private-shop lists: 15004 (the shop being visited) and 15003 (the own shop,
// as the seller fills it or as its slots stand). Main thread.
class PShopListRows final : public PShopRowPort {
 public:
  void DrawPShopRow(CGUIListBoxPShop& list, int32_t index, const PShopListItem& item,
                    Rect& row) override;

 private:
  void DrawVisitedRow(CGUIListBoxPShop& list, int32_t index, const PShopListItem& item, Rect& row);
  void DrawOwnShopRow(CGUIListBoxPShop& list, int32_t index, const PShopListItem& item, Rect& row);
};

}  // namespace vaelmoor
