#pragma once

#include <cstdint>

#include "platform/rect.h"

namespace vaelmoor {

class CGUIListBoxPShop;
struct PShopListItem;

// The rows of the private-shop lists 15003 and 15004, which read the own character's items, the
// item data and the feature windows. The list calls it once per row it reaches; the row
// rectangle moves down as the row's layout says. Main thread.
// Implemented by: ui/
class PShopRowPort {
 public:
  virtual ~PShopRowPort() = default;
  virtual void DrawPShopRow(CGUIListBoxPShop& list, int32_t index, const PShopListItem& item,
                            Rect& row) = 0;
};

// Installed until the dialog layer installs its own: nothing drawn, every row keeps its height.
class NullPShopRowPort final : public PShopRowPort {
 public:
  void DrawPShopRow(CGUIListBoxPShop& list, int32_t index, const PShopListItem& item,
                    Rect& row) override;
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetPShopRowPort(PShopRowPort* port);
PShopRowPort& GetPShopRowPort();

}  // namespace vaelmoor
