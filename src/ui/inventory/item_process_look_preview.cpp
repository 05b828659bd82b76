// The look preview of the look-change mode: its option cells dress the character view.
#include "ui/inventory/item_process_look_preview.h"

#include <iterator>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gui/gui_minor_controls.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_window.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// The own character's value that items' made-for value is matched with.
int32_t AvatarKind() {
  const MyInfoState* s = OwnState();
  // Without an own state the value is 0, and LookPreviewIds then lets through only items whose own
  // value is 0.
  return s != nullptr ? static_cast<int8_t>(s->Character().sex) : 0;
}

void Dress(const PlayerEquipIds& look) {
  // With no figure yet this does nothing, so callers need not test for one.
  if (jObject_Player* player = CharacterViewPlayer()) ApplyPlayerEquipLook(player, look);
}

}  // namespace

jObject_Player* CharacterViewPlayer() {
  return GetStaticContentState().avatars.PreviewAvatar.get();
}

PlayerEquipIds OwnLookIds() {
  // The window's opening stores the look as eleven ids in the look's position order.
  return LookOf(GetCaptionsState().ItemRecord48);
}

void FillLookPreviewRecord() {
  ItemRecord48Words& r = GetCaptionsState().ItemRecord48;
  // Cleared before the state test, so a missing own state leaves eleven zeros and not an earlier
  // look.
  r = {};
  const MyInfoState* state = OwnState();
  if (state == nullptr) return;
  const auto& eq = state->Pockets().equipment;
  auto shown = [&](size_t slot) {
    return eq[slot].LookItemId > 0 ? eq[slot].LookItemId : eq[slot].itemId;
  };
  r.words[0] = shown(0);
  r.words[1] = shown(1);
  // This is the record's position order, not slot order: words[2] takes slot 11 and words[10]
  // takes slot 20. These nine positions take the worn item itself, even when a look item is set on
  // it.
  constexpr size_t kRest[] = {11, 4, 7, 6, 8, 9, 12, 14, 20};
  for (size_t k = 0; k < std::size(kRest); ++k) r.words[2 + k] = eq[kRest[k]].itemId;
}

PlayerEquipIds LookPreviewIds(int32_t itemId) {
  PlayerEquipIds look = OwnLookIds();
  const int32_t ticket = GetStageState().PendingItemId;
  const int32_t value = GetItemDatabase().GetItemValueD(itemId);
  const int32_t kind = AvatarKind();
  // An item value of 0 fits either kind. The dress ticket 8849019 does not use this and needs an
  // exact match.
  const bool fits = value == kind || value == 0;
  if (ticket == 8849019 && value == kind) {
    look.dress2 = itemId;
  } else if (ticket == 8849020 && fits && InBand(itemId, 8610000, 8689999)) {
    look.hat = itemId;
  } else if (ticket == 8849021 && fits && InBand(itemId, 8410000, 8509999)) {
    look.mantle = itemId;
  } else if (itemId > 0) {
    // An id of 0 or less, as from an empty cell, gets the unchanged look without a notice.
    ProcessNotice(ticket == 8849019 ? 1130060 : 1074159, kProcessWhite);
  }
  return look;
}

void RestoreLookPreview() {
  LookPreviewState& preview = GetLookPreviewState();
  preview.count = 0;
  preview.picked = 0;
  Dress(OwnLookIds());
}

bool ItemProcessLookPreviewClick(CGUISlot& cell, int32_t mode, int32_t n) {
  if (mode != 500040 || n < 2) return false;
  LookPreviewState& preview = GetLookPreviewState();
  if (n == 7) {
    // Going back to the own look needs no lock test.
    Dress(OwnLookIds());
  } else {
    // A locked click counts as handled but changes neither the figure nor the stored pick.
    if (Inventory().LookPreviewLock == 1) return true;
    Dress(LookPreviewIds(cell.ContentId));
  }
  // Cell 2 stores 1 and cell 7 stores 6; RestoreLookPreview puts back 0.
  preview.count = static_cast<int8_t>(n - 1);
  preview.picked = static_cast<uint32_t>(cell.ContentId);
  return true;
}

}  // namespace vaelmoor
