/*
 * Carries the card album's traffic with the field server. The Send methods pack 32-bit values
 * behind a 12-byte header, and the On methods unpack records into the slots, equipment, catalogue
 * and mix result. Pages count from one on the wire and from zero in the album, so both directions
 * convert. A handler checks the record's size first, then updates state, then refreshes whatever
 * shows it: buttons, hover, quick list, tooltip.
 */
#include <cstddef>
#include <cstdint>

#include "core/screen_size.h"
#include "features/minigame/seance/seance_card_album.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_manager.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/musa_window.h"
#include "platform/clock.h"
#include "resources/ui_sprite_loaders.h"
#include "state/my_info_state.h"
#include "ui/dialogs/hud_dialogs.h"

namespace vaelmoor {
namespace {

constexpr const char* kCancelSound = "sound/Ui_Effect/TR_UI_Select_Cancel.wav";
// The card item's required character level.
constexpr int kCardLevelField = 3;
// The card item's type (0 or 1).

int32_t SeanceI32(const uint8_t* record, size_t size, size_t at) {
  // A read past the end gives 0 instead of touching foreign memory, so a missing field looks the
  // same as a zero one.
  return at + 4 <= size ? static_cast<int32_t>(GetLe32(record + at)) : 0;
}

template <size_t N>
void SeanceSend(uint16_t type, const int32_t (&fields)[N]) {
  // The size follows from the number of fields: three make 12 + 12 = 24 bytes. The values start
  // right behind the header, at offset 12.
  uint8_t m[12 + 4 * N] = {};
  WriteFieldMsgHeader(m, type, static_cast<uint16_t>(sizeof(m)), 0);
  for (size_t i = 0; i < N; ++i) PutLe32(m + 12 + 4 * i, static_cast<uint32_t>(fields[i]));
  GetFieldServer().SendPacket(m, static_cast<int32_t>(sizeof(m)));
}

}  // namespace

void SeanceCardAlbum::SendCardMove(int32_t sourcePage, int32_t sourceTab, int32_t sourceSlot,
                                   int32_t targetPage, int32_t targetTab, int32_t targetSlot) {
  SeanceSend(575, {sourcePage + 1, sourceTab, sourceSlot, targetPage + 1, targetTab, targetSlot});
}

void SeanceCardAlbum::SendExchange(int32_t pocket, int32_t slot, int32_t kind) {
  SeanceSend(573, {pocket, slot, kind});
}

void SeanceCardAlbum::SendDiscard() {
  // A discard is a move message with 99 as its target page. The source is the hovered slot, so
  // HoverControl must still name the card when this is called.
  SeanceSend(575,
             {Page + 1, Tab, HoverControl - static_cast<int32_t>(kSeanceFirstSlot), 99, Tab, 0});
}

void SeanceCardAlbum::SendMix(int32_t slotA, int32_t slotB) {
  SeanceSend(576, {Page + 1, slotA, slotB});
}

void SeanceCardAlbum::OnPageCount(const uint8_t* record, size_t size) {
  if (size < 16) return;
  const int32_t count = SeanceI32(record, size, 12);
  for (uint32_t id = kSeanceFirstPageButton; id <= kSeanceLastPageButton; ++id)
    ShowControl(&albumWindow, id, 0);
  // Needs the old PageCount, so it must run before the new one is stored. When the count drops to
  // 2 the open page may no longer exist, and the album goes back to the first.
  if (PageCount > 2 && count == 2) {
    CheckButton(albumWindow, kSeanceFirstPageButton);
    SelectPage(0);
  }
  if (count < 1 || count > kPages) return;
  PageCount = count;
  for (int32_t i = 0; i < PageCount; ++i)
    ShowControl(&albumWindow, kSeanceFirstPageButton + static_cast<uint32_t>(i), 1);
  albumWindow.Refresh();
}

void SeanceCardAlbum::OnPage(const uint8_t* record, size_t size) {
  // 148 is 20 bytes of head plus four blocks of eight 32-bit values.
  if (size < 148) return;
  const int32_t page = SeanceI32(record, size, 12);
  const int32_t tab = SeanceI32(record, size, 16);
  if (page < 1 || page > kPages || tab < 0 || tab >= kTabs) return;
  for (int32_t i = 0; i < kSlotsPerPage; ++i) {
    SeanceCardRecord& slot = Slots[tab][page - 1][i];
    // The four blocks are 32 bytes apart. Slot 2 has its id at 28 and its other values at 60, 92
    // and 124.
    const size_t at = 20 + 4 * static_cast<size_t>(i);
    const int32_t id = SeanceI32(record, size, at);
    // Must be tested before the slot is overwritten: a card is new only when the slot was empty
    // until now.
    if (AnimateNewCards != 0 && slot.CardId == 0 && id != 0)
      StartNewCardAnimation(tab, page - 1, i);
    slot = SeanceCardRecord{tab, id, SeanceI32(record, size, at + 32),
                            SeanceI32(record, size, at + 64), SeanceI32(record, size, at + 96)};
  }
  // The slots have just been replaced, so a card held from one of them may no longer be there; the
  // hold is given up.
  if (Held.CardId != 0) {
    DropHold();
    PlayUiSound(530, kCancelSound);
  }
  if (HoverControl != 0) EnterHover(HoverControl);
  if (page == 1) RebuildQuickList();
  // Only a page that was asked for opens the album, and an album already open keeps its tab and
  // page.
  if (OpenOnArrival == 0 || IsShown()) return;
  SetAlbumLayout(true);
  Mode = 0;
  Tab = tab;
  CheckButton(albumWindow, tab == 1 ? kSeanceTabButton1 : kSeanceTabButton0);
  CheckButton(albumWindow, kSeanceFirstPageButton + static_cast<uint32_t>(page - 1));
  SelectPage(page - 1);
  PlayUiSound(534, "sound/Ui_Effect/TR_UI_ETC.wav");
  DropdownOpen = 0;
  ShowAlbum();
}

// An unknown card or absent character state counts as not below, so the caller does not refuse on
// missing data.
bool SeanceCardAlbum::PlayerBelowCardLevel(int32_t cardId) const {
  const ItemRecord<19>* card = GetItemDatabase().FindSection19(cardId);
  if (card == nullptr || g_pMyInfoState == nullptr) return false;
  return g_pMyInfoState->Character().level < ReadItemField(19, card->bytes, kCardLevelField);
}

void SeanceCardAlbum::OnEquipped(const uint8_t* record, size_t size) {
  if (size < 44) return;
  auto field = [&](int32_t index) {
    return SeanceI32(record, size, 12 + 4 * static_cast<size_t>(index));
  };
  // Compared before the new card is stored, or the change could not be seen. Only a changed card
  // restarts the countdown.
  const bool changed = Equipped[1].CardId != field(1);
  Equipped[0] = SeanceCardRecord{0, field(0), field(2), field(4), field(6)};
  Equipped[1] = SeanceCardRecord{1, field(1), field(3), field(5), field(7)};
  if (Equipped[1].CardId == 0) {
    CountdownTimer = 0;
  } else {
    const ItemRecord<19>* card = GetItemDatabase().FindSection19(Equipped[1].CardId);
    if (changed && g_pMyInfoState != nullptr && card != nullptr) {
      // The step is in tenths of a second: 10 takes one unit of time per second, 3 takes one every
      // 0.3 seconds, so a card above the player's level runs down faster.
      CountdownStep = 10;
      if (PlayerBelowCardLevel(Equipped[1].CardId)) {
        Refuse(1034023);
        CountdownStep = 3;
      }
      CountdownTimer = TickCount();
    }
    // Keeps the cap from falling below the level.
    if (Equipped[1].LevelCap < Equipped[1].Level) Equipped[1].LevelCap = Equipped[1].Level;
    if (CGUIDialog* hud = FindDialog(kCharacterInfoDialogId)) {
      const CGUIControl* slot = hud->GetControlById(kSeanceHudCardSlot);
      const CGUIControl* list = hud->GetControlById(kSeanceHudQuickList);
      // The tooltip follows the new card.
      if (slot != nullptr && slot->mouseOver != 0) TooltipCardId = GetEquippedCard(1);
      if (list != nullptr && list->mouseOver != 0 && QuickSelected != 0)
        TooltipCardId = GetSlotCardId(1, 0, QuickSelected);
    }
  }
  RefillSelectedSoulSlot();
}

void SeanceCardAlbum::CatalogueLevels(uint8_t flags, int32_t* level, int32_t* cap) {
  int32_t first = -1;
  int32_t second = -1;
  // The lowest two set bits among bits 0 to 5 become level and cap: 0x0A gives 1 and 3. Bit 6
  // makes both equal, so 0x44 gives 2 and 2. One bit without bit 6 leaves the cap at -1, and
  // further bits are ignored.
  for (int32_t bit = 0; bit < 6; ++bit) {
    if ((flags & (1u << bit)) == 0) continue;
    if (first < 0) {
      first = bit;
    } else {
      second = bit;
      break;
    }
  }
  if ((flags & 0x40) != 0) second = first;
  *level = first;
  *cap = second;
}

void SeanceCardAlbum::OnCatalogue(const uint8_t* record, size_t size) {
  if (size < 36) return;
  int32_t group = SeanceI32(record, size, 12);
  if (group >= 1000) group = 0;
  if (group < 0 || group >= kGroups) return;
  for (int32_t entry = 0; entry < kGroupEntries; ++entry) {
    const uint8_t flags = record[16 + entry];
    // A zero byte leaves the entry as it was; it does not clear it.
    if (flags == 0) continue;
    SeanceCardRecord& r = Catalogue[group][entry];
    r.CardId = Trade[group][entry].CardId;
    if (const ItemRecord<19>* card = GetItemDatabase().FindSection19(r.CardId))
      r.Type = static_cast<int32_t>(ReadItemField(19, card->bytes, kCardTypeField));
    CatalogueLevels(flags, &r.Level, &r.LevelCap);
  }
}

void SeanceCardAlbum::OnMixResult(const uint8_t* record, size_t size) {
  if (size < 16) return;
  const bool success = SeanceI32(record, size, 12) != 0;
  const std::u16string name = success ? u"Seance_Card_Mix_Success" : u"Seance_Card_Mix_Failure";
  // The old animation was built on raw pointers to the sprite and motion, so it has to go before
  // the load replaces them.
  mixResultAnimation.reset();
  LoadUISpriteFolder(mixResultSprite, name + u".spr", mixResultMotion, name + u".mot");
  mixResultAnimation = NewAnimation(mixResultSprite.get(), mixResultMotion.get(), 0);
  mixResultAnimation->SetPos(GetScreenWidth() / 2, GetScreenHeight() / 2);
  // Played once: a looping object would rewind before the draw could see its last frame.
  mixResultAnimation->SetLoop(0);
  PlayUiSound(532, "sound/Ui_Effect/TR_UI_Composition_Cancel.wav");
  // Closing also resets the mix state; the result animation is separate and plays on over the
  // album.
  CloseWindow(kSeanceMixWindow);
}

}  // namespace vaelmoor
