#include "ui/inventory/card_album_cell.h"

#include <cstdint>

#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/card_album_port.h"
#include "gui/gui_minor_controls.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "state/skill_data.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

void RenderCardAlbumCell(CGUISlot& slot) {
  CardAlbumPort& album = GetCardAlbumPort();
  const SlotPlace p = PlaceOf(slot);
  const int32_t card = album.GetEquippedCard(1);
  if (card > 0) {
    const ItemRecord<19>* record = GetItemDatabase().FindSection19(card);
    if (record == nullptr) return;
    // The card is drawn by its record's icon id; the card's own item id has no icon frame.
    const auto iconId = static_cast<int32_t>(ReadItemField(19, record->bytes, kSection19IconField));
    // The table hands out its frames read-only; drawing does not change them.
    if (auto* icon = const_cast<jSpriteFrame*>(GetBuiltinIdTable().GetLinkedEntry(iconId)))
      icon->DrawEx(p.left, p.top, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  }
  if (!album.DrawHotkeyLabel()) {
    if (jSprite* closed = GetInventorySprites().slotClose.get())
      closed->DrawFrame(0, p.left, p.top);
    return;
  }
  // The card's skill sits in tab 0 at the place the card message filled.
  MyInfoState* state = OwnState();
  const SkillData* skill =
      state != nullptr ? state->GetSlot(0, state->Skills().msg578Index) : nullptr;
  if (skill != nullptr && GetInventorySprites().coolTime)
    album.DrawCooldown(skill->on != 0, skill->timerA2, skill->timerA);
}

}  // namespace vaelmoor
