/*
 * Keeps the installed row-drawing port, with a null fallback that only advances the row rectangle.
 */
#include "gui/pshop_row_port.h"

#include "gui/gui_list_box_pshop.h"
#include "platform/rect.h"

namespace vaelmoor {

namespace {

NullPShopRowPort& NullPort() {
  static NullPShopRowPort port;
  return port;
}

PShopRowPort* g_port = nullptr;

}  // namespace

void NullPShopRowPort::DrawPShopRow(CGUIListBoxPShop& list, int32_t, const PShopListItem&,
                                    Rect& row) {
  // A row at top 100 with height 20 moves to 120, ready for the next.
  OffsetRect(row, 0, list.rowHeight);
}

void SetPShopRowPort(PShopRowPort* port) {
  g_port = port;
}

PShopRowPort& GetPShopRowPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
