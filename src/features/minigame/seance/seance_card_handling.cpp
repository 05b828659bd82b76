/*
 * Carries a seance card between the album's page slots and its equip slots, and runs what can
 * follow a drop: a move request, a mix or a refusal. PickUp copies the card into Held and notes
 * its origin in HeldControl and HeldPage; PutDown and ClickEquipSlot read those to choose the
 * outcome. Moves go out through SendCardMove, and the slot records are not written here. DropHold
 * ends the carry without a request.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "device/sound_front_ends.h"
#include "features/minigame/seance/seance_card_album.h"
#include "gamedata/item_database.h"
#include "gui/gui_control.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/game_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// The card item's 16-bit kind; 1 and 2 name their own refusal for an expired card.
constexpr int kCardKindField = 12;

int32_t SeanceSlotIndex(int32_t control) {
  return control - static_cast<int32_t>(kSeanceFirstSlot);
}

bool SeanceIsPageSlot(int32_t control) {
  return control >= static_cast<int32_t>(kSeanceFirstSlot) &&
         control <= static_cast<int32_t>(kSeanceLastSlot);
}

// The refusal of an expired tab-1 card for the equip slot.
int32_t SeanceExpiredText(int32_t cardId) {
  // A card missing from the database counts as kind 0 and gets the general text 1034028.
  const ItemRecord<19>* card = GetItemDatabase().FindSection19(cardId);
  const int64_t kind = card != nullptr ? ReadItemField(19, card->bytes, kCardKindField) : 0;
  return kind == 1 || kind == 2 ? 1034029 : 1034028;
}

}  // namespace

// Builds an animation standing on motion 0, frame 0. The caller owns the returned object, but
// sprite and motions are borrowed pointers, so both must outlive it.
std::unique_ptr<jObject> SeanceCardAlbum::NewAnimation(jSprite* sprite, jMotionSet* motions,
                                                       uint8_t shown) {
  auto object = std::make_unique<jObject>();
  object->sprite = sprite;
  object->motionSet = motions;
  object->SetMotion(0);
  object->SetFrame(0);
  object->active = shown;
  return object;
}

void SeanceCardAlbum::Refuse(int32_t textId) {
  ShowSystemMessage(StringText(textId), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void SeanceCardAlbum::PlayUiSound(int32_t id, const char* path) {
  PlaySound2D(id, path, 0, 0);
}

// Makes control the hovered one, with 0 for none. The timer starts over a filled slot while
// nothing is held and is 0 otherwise, so Held must be settled before this call.
void SeanceCardAlbum::EnterHover(int32_t control) {
  HoverControl = control;
  const SeanceCardRecord* r = SlotRecord(Tab, Page, SeanceSlotIndex(control));
  const bool timed = control != 0 && control < static_cast<int32_t>(kSeanceEquipSlot1) &&
                     Held.CardId == 0 && r != nullptr && r->CardId > 0;
  HoverTimer = timed ? TickCount() : 0;
  ShowControl(&albumWindow, kSeanceDelete, 0);
}

// ClearHeld comes before EnterHover, which reads Held.CardId to decide whether the hover timer may
// run. The other way round, the timer would stay off for the slot still under the mouse.
void SeanceCardAlbum::DropHold() {
  ClearHeld();
  HeldControl = 0;
  HeldPage = -1;
  EnterHover(HoverControl);
  PlayUiSound(530, "sound/Ui_Effect/TR_UI_Select_Cancel.wav");
}

// Judges a drop of one card on another: 0 refuses, 1 asks for a plain move, 2 allows a mix. With
// showMessages false the answer is the same but silent. A null card gives 0 without a message in
// either case.
int32_t SeanceCardAlbum::CheckMix(const SeanceCardRecord* a, const SeanceCardRecord* b,
                                  bool showMessages) {
  auto refuse = [&](int32_t text) {
    if (showMessages) Refuse(text);
    return 0;
  };
  if (a == nullptr || b == nullptr) return 0;
  // Tested before the cards are compared, so a drop across pages is a move even when the two cards
  // would match.
  if (HeldPage != Page) return 1;
  if (a->CardId != b->CardId) return refuse(1034025);
  if (a->Level != b->Level) return refuse(1034015);
  // The levels are equal by now. With unequal caps a alone is tested, which is why PutDown passes
  // the card with the higher cap as a: at level 3 with caps 5 and 3 there is room, but in reverse
  // order 3 < 3 would refuse.
  const bool room = a->LevelCap == b->LevelCap ? a->Level < a->LevelCap || b->Level < b->LevelCap
                                               : a->Level < a->LevelCap;
  if (!room || a->Level >= 5) return refuse(1034021);
  return 2;
}

void SeanceCardAlbum::OpenMixWindow(const SeanceCardRecord& a, const SeanceCardRecord& b) {
  TooltipCardId = -1;
  TooltipKind = -1;
  MixCards[0] = a;
  MixCards[1] = b;
  // AskDiscard prints a level as Level + 1. In that numbering a stored 3 reads as 4, and the 5 set
  // here is one step above it.
  MixResultLevel = a.Level + 2;
  mixWindow.SetVisible(1);
  ShowControl(&mixWindow, kSeanceMixOk, 1);
  ShowControl(&mixWindow, kSeanceMixCancel, 1);
}

// Hides the window and puts its progress back to the start. The fade alpha restarts at 255, not 0,
// and both cards become empty records with CardId 0.
void SeanceCardAlbum::CloseMixWindow() {
  mixWindow.SetVisible(0);
  MixStarted = MixRequestSent = 0;
  MixGauge = 0.0f;
  MixFadeAlpha = 255;
  MixGaugeTimer = MixFadeTimer = 0;
  const SeanceCardRecord zero{0, 0, 0, 0, 0};
  MixCards.fill(zero);
}

void SeanceCardAlbum::StartNewCardAnimation(int32_t tab, int32_t page, int32_t slot) {
  NewCardPage = page;
  NewCardTab = tab;
  NewCardSlot = slot;
  // The object goes before the pictures it draws from are replaced.
  newCardAnimation.reset();
  LoadUISpriteFolder(newCardSprite, u"Seance_Card_NewCard.spr", newCardMotion,
                     u"Seance_Card_NewCard.mot");
  // slot counts from 0 within the page. If its control is not found, the three position fields
  // stay set but there is no animation object.
  const CGUIControl* c = albumWindow.GetControlById(static_cast<uint32_t>(kSeanceFirstSlot + slot));
  if (c == nullptr) return;
  newCardAnimation = NewAnimation(newCardSprite.get(), newCardMotion.get(), 1);
  // Centres the animation on the slot. The control's place is relative to the album, so album x
  // 100, control x 20 and width 34 give 100 + 20 + 17 = 137.
  newCardAnimation->SetPos(albumWindow.x + c->x + c->width / 2,
                           albumWindow.y + c->y + c->height / 2);
}

// -1 in the three fields means that no card is marked as new. The sprite and motion set stay
// loaded; the object that draws from them goes.
void SeanceCardAlbum::StopNewCardAnimation() {
  AnimateNewCards = 0;
  NewCardPage = NewCardTab = NewCardSlot = -1;
  newCardAnimation.reset();
}

// Asks about the card under the mouse; nothing is discarded here. GetSlotRecord takes a control
// id, while SlotRecord takes a slot index.
void SeanceCardAlbum::AskDiscard() {
  const SeanceCardRecord* r = GetSlotRecord(Tab, Page, HoverControl);
  if (r == nullptr || r->CardId == 0) return;
  const ItemRecord<19>* card = GetItemDatabase().FindSection19(r->CardId);
  if (card == nullptr) return;
  // A type 0 card is asked about by name alone. Other types add level and cap, which are stored
  // from 0 and shown from 1: 2 and 4 read as 3 and 5.
  const std::u16string question =
      ReadItemField(19, card->bytes, kCardTypeField) == 0
          ? FormatW(StringText(1034002), card->name)
          : FormatW(StringText(1034001), card->name, r->Level + 1, r->LevelCap + 1);
  PlayUiSound(534, "sound/Ui_Effect/TR_UI_ETC.wav");
  TooltipCardId = TooltipKind = -1;
  ShowSystemMessage(question.c_str(), kDiscardQuestionKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                    0xFFFFFFFFu);
}

// Starts carrying a card, or does nothing on an empty slot. Held is a copy, so the slot keeps its
// record meanwhile. HeldPage is the page for a page slot and -1 for an equip slot.
void SeanceCardAlbum::PickUp(int32_t control, int32_t mouseX, int32_t mouseY) {
  const bool pageSlot = SeanceIsPageSlot(control);
  const SeanceCardRecord* r = pageSlot ? SlotRecord(Tab, Page, SeanceSlotIndex(control))
                                       : GetEquippedRecord(control == kSeanceEquipSlot1 ? 1 : 0);
  if (r == nullptr || r->CardId < 1) return;
  Held = *r;
  if (pageSlot) {
    HeldControl = control;
    HeldPage = Page;
    // Held is already filled, so this call leaves the hover timer at 0.
    EnterHover(control);
    MixEffectTimer = TickCount();
  } else {
    HeldControl = control;
    HeldPage = -1;
  }
  PlayUiSound(528, "sound/Ui_Effect/TR_UI_Select.wav");
  StopNewCardAnimation();
  if (const CGUIControl* c = albumWindow.GetControlById(static_cast<uint32_t>(control))) {
    // Keeps the point where the mouse grabbed the control: mouse x 210 over a left edge of 200
    // gives an offset of 10.
    HeldOffsetX = mouseX - c->rcScreen.left;
    HeldOffsetY = mouseY - c->rcScreen.top;
  }
}

void SeanceCardAlbum::PutDown(int32_t control) {
  if (!SeanceIsPageSlot(control)) return;
  // The page is compared as well, because the same control on another page is a different slot.
  if (HeldPage == Page && HeldControl == control) return DropHold();
  const int32_t target = SeanceSlotIndex(control);
  SeanceCardRecord* c = SlotRecord(Tab, Page, target);
  if (c == nullptr) return;
  if (SeanceIsPageSlot(HeldControl)) {
    const int32_t source = SeanceSlotIndex(HeldControl);
    // An empty target needs no checks on the card. Held.Type serves as the source tab in the
    // request.
    if (c->CardId < 1) {
      SendCardMove(HeldPage, Held.Type, source, Page, Tab, target);
      TooltipCardId = GetSlotCardId(Held.Type, HeldPage, HeldControl);
      TooltipKind = 2;
      return;
    }
    if (Tab == 0) {
      QuickSelected = 0;
      if (Held.CardId == c->CardId) return Refuse(1034014);
      SendCardMove(HeldPage, 0, source, Page, 0, target);
      TooltipCardId = GetSlotCardId(0, Page, HeldControl);
      return;
    }
    // The higher cap goes first, as CheckMix expects. On equal caps the target card becomes a and
    // the held card b.
    const bool heldFirst = c->LevelCap < Held.LevelCap;
    const SeanceCardRecord a = heldFirst ? Held : *c;
    const SeanceCardRecord b = heldFirst ? *c : Held;
    MixControlA = heldFirst ? HeldControl : control;
    MixControlB = heldFirst ? control : HeldControl;
    switch (CheckMix(&a, &b, true)) {
      case 1:
        QuickSelected = 0;
        SendCardMove(HeldPage, 1, source, Page, 1, target);
        TooltipCardId = GetSlotCardId(1, HeldPage, HeldControl);
        return;
      case 2:
        return OpenMixWindow(a, b);
      default:
        return;
    }
  }
  // From here on the held card comes from an equip slot. A run-out tab-1 card in the target slot
  // blocks the drop.
  if (Tab == 1 && c->CardId > 0 && c->Time == 0) return Refuse(SeanceExpiredText(c->CardId));
  QuickSelected = 0;
  TooltipKind = 2;
  TooltipCardId = GetEquippedCard(HeldControl == kSeanceEquipSlot1 ? 1 : 0);
  // Page -1 with slot 0 names the equip slot as the source; ClickEquipSlot passes the same pair as
  // the target.
  SendCardMove(-1, Tab, 0, Page, Tab, target);
}

// The tab test comes before the busy test, so a click with empty hands can still change tabs while
// card use is busy.
void SeanceCardAlbum::ClickEquipSlot(int32_t control, int32_t mouseX, int32_t mouseY) {
  const int32_t tab = control == kSeanceEquipSlot1 ? 1 : 0;
  if (Tab != tab) {
    if (Held.CardId == 0) {
      CheckButton(albumWindow, tab == 1 ? kSeanceTabButton1 : kSeanceTabButton0);
      PlayUiSound(534, "sound/Ui_Effect/TR_UI_ETC.wav");
      Tab = tab;
      return;
    }
    DropHold();
    return Refuse(tab == 1 ? 1034013 : 1034019);
  }
  if (QuickReady == 0 || CardUseBusy != 0) return Refuse(1034024);
  if (Held.CardId == 0) return PickUp(control, mouseX, mouseY);
  if (HeldControl == control) return DropHold();
  if (!SeanceIsPageSlot(HeldControl)) return;
  const int32_t source = SeanceSlotIndex(HeldControl);
  if (tab == 1 && Held.Type == 1 && Held.Time == 0) return Refuse(SeanceExpiredText(Held.CardId));
  PlayUiSound(529, "sound/Ui_Effect/TR_UI_Add.wav");
  QuickSelected = 0;
  SendCardMove(HeldPage, tab, source, -1, tab, 0);
  TooltipCardId = GetSlotCardId(tab, HeldPage, HeldControl);
  TooltipKind = 3;
}

}  // namespace vaelmoor
