#include "ui/inventory/card_album_cell.h"

#include <cstdint>

#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/card_album_port.h"
#include "gui/gui_minor_controls.h"
#include "resources/sprite.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/slot_drawing.h"

namespace vaelmoor {

void RenderCardAlbumCell(CGUISlot& slot) {
  CardAlbumPort& album = GetCardAlbumPort();
  const SlotPlace p = PlaceOf(slot);
  const int32_t card = album.GetEquippedCard(1);
  if (card > 0) {
    if (GetItemDatabase().FindSection19(card) == nullptr) return;
    // The table hands out its frames read-only; drawing does not change them.
    if (auto* icon = const_cast<jSpriteFrame*>(GetBuiltinIdTable().GetLinkedEntry(card)))
      icon->DrawEx(p.left, p.top, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  }
  if (!album.DrawHotkeyLabel())
    if (jSprite* closed = GetInventorySprites().slotClose.get())
      closed->DrawFrame(0, p.left, p.top);
}

}  // namespace vaelmoor
