/*
 * Paints the card album and its mix, help and tooltip layers from the state that the mouse,
 * message and timer code leaves behind. Draw is the entry: it dims the screen, paints the album or
 * catalogue page, then the mix window, the mix result and the help window on top, and the tooltip
 * last. Layers are painted back to front, so the order of calls decides what covers what. Drawing
 * is not free of side effects: it moves focus, releases the finished result animation, clamps a
 * level cap and sends the mix request once the cards have faded.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "features/minigame/seance/seance_card_album.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "objects/game_object.h"
#include "platform/format.h"
#include "resources/effect_resources.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/static/static_drawing.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {
namespace {

constexpr int32_t kDrawModeTabSprite = 458;
constexpr int32_t kDrawPegSprite = 468;
constexpr int32_t kDrawShadowSprite = 469;
constexpr int32_t kDrawGradeSprite = 470;
constexpr int32_t kDrawEquipSprite = 474;
constexpr int32_t kDrawMixEffectSprite = 475;
constexpr int32_t kDrawSortSprite = 476;
constexpr int32_t kDrawMixGaugeSprite = 481;
constexpr int16_t kDrawCardGroup = 79;
constexpr int32_t kDrawPlaceholderCard = 6800001;
constexpr uint32_t kDrawHelpTabs = 3;
// A card shows at most ten level pegs, whatever its level says.
constexpr int32_t kDrawMaxPegs = 10;
constexpr uint32_t kDrawLabelColour = 0xFFB1A7FFu;
constexpr uint32_t kDrawWhite = 0xFFFFFFFFu;

// The card record's fields by their number in the item file.
constexpr int kDrawCardLevelField = 3;
constexpr int kDrawCardGradeField = 10;

struct AlbumGradeText {
  int32_t text;
  uint32_t colour;
};
// Indexed by grade minus one: grade 1 takes text 101031 in red, grade 6 takes 101036 in green. A
// grade must be checked for 1 to 6 before the lookup.
constexpr AlbumGradeText kDrawGrades[6] = {{101031, 0xFFFF0000}, {101032, 0xFF00AAFF},
                                           {101033, 0xFFFFFF00}, {101034, 0xFFFFFFFF},
                                           {101035, 0xFFC832C8}, {101036, 0xFF00FF00}};

// The address of a table element is never null, so callers cannot use this pointer to learn
// whether the sprite was loaded.
jSprite* SeanceDrawSprite(int32_t slot) {
  return &GlobalSpriteTable()[static_cast<size_t>(slot)];
}

void AlbumDrawAt(int32_t slot, int32_t frame, int32_t x, int32_t y, uint32_t colour = kDrawWhite) {
  SeanceDrawSprite(slot)->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// The screen position of a control of `d`; false without the control.
bool AlbumSlotPoint(const CGUIDialog& d, uint32_t id, int32_t* x, int32_t* y) {
  const CGUIControl* c = d.GetControlById(id);
  if (c == nullptr) return false;
  *x = d.x + c->x;
  *y = d.y + c->y;
  return true;
}

void AlbumDrawShadow(const CGUIDialog& d, uint32_t id) {
  int32_t x = 0, y = 0;
  if (!AlbumSlotPoint(d, id, &x, &y)) return;
  // The x offset uses the width of frame 0 although frame 3 is drawn, so the placement depends on
  // both frames of the sprite.
  AlbumDrawAt(kDrawShadowSprite, 3,
              x + GuiFrameWidth(SeanceDrawSprite(kDrawShadowSprite), 0) / 2 - 5, y + 4);
}

void AlbumDrawBacking(const CGUIDialog& d, uint32_t id) {
  int32_t x = 0, y = 0;
  // The colour's top byte is its alpha: 0x66 is 102 of 255, about 40 percent.
  if (AlbumSlotPoint(d, id, &x, &y)) AlbumDrawAt(kDrawShadowSprite, 2, x + 3, y, 0x66FFFFFFu);
}

void AlbumDrawPeg(const CGUIDialog& d, uint32_t id) {
  int32_t x = 0, y = 0;
  if (AlbumSlotPoint(d, id, &x, &y)) AlbumDrawAt(kDrawPegSprite, 0, x + 49, y - 1);
}

void AlbumTakeFocus(CGUIDialog& d) {
  // This runs on each draw, so a window that already has the focus must leave at once; otherwise
  // the focus would be taken away and given back every frame.
  if (d.focus != 0) return;
  if (CGUIDialog* top = GUIManager.TopDialog()) {
    top->OnFocusOut();
    d.OnFocusIn();
  }
}

int32_t AlbumTextWidth(std::u16string_view text) {
  CTextRenderer* r = StaticTextRenderer();
  // Without a renderer the width is 0, which leaves text unshifted instead of failing.
  return r != nullptr ? r->GetTextWidth(text) : 0;
}

// A label line with the pen kept, then its value.
void AlbumLabelAndValue(CTextRenderer& r, int32_t label, std::u16string_view value,
                        uint32_t colour) {
  r.AddLineAlt(StringText(label), 0x10000, 1.0f, kDrawLabelColour);
  r.AddLine(value, 0x10000, 1.0f, colour, false);
}

}  // namespace

SeanceCardRecord* SeanceCardAlbum::GetSlotRecord(int32_t tab, int32_t page, int32_t control) {
  SeanceCardRecord* r = AccessedSlot(tab, page, control);
  // An empty slot and a position without a record both come back as null, so callers need one
  // check for a usable card.
  return r != nullptr && r->CardId >= 1 ? r : nullptr;
}

jSprite* SeanceCardAlbum::GetCardSprite(int32_t cardId) {
  if (g_pEffectResources == nullptr || cardId < kFirstCardId || cardId > kLastCardId)
    return nullptr;
  // The group is searched for the entry that carries the card id, and the entry's index is then
  // used to load the record. Null is returned for an id outside the card range, a group that is
  // absent or empty, and an id that no entry has.
  EffectGroup* group = g_pEffectResources->GetGroup(kDrawCardGroup);
  if (group == nullptr || group->spriteEntries.empty()) return nullptr;
  for (size_t i = 0; i < group->spriteEntries.size(); ++i) {
    const auto& entry = group->spriteEntries[i];
    if (!entry || !entry->HasId(static_cast<uint32_t>(cardId))) continue;
    // The same index must be valid in recordOffsets, which can be shorter than spriteEntries;
    // without this check the load could be asked for a record that has no offset.
    if (i >= group->recordOffsets.size()) return nullptr;
    return LoadPackRecordSprite(*group, static_cast<int32_t>(i), u"./data/OBJ/Seance/Cards.csp");
  }
  return nullptr;
}

void SeanceCardAlbum::DrawCard(int32_t control, const SeanceCardRecord& record, int32_t alpha) {
  // With no catalogue group chosen the picture is dropped on purpose, so the placeholder below is
  // drawn for the card.
  jSprite* picture = Mode == 1 && CatalogueGroup < 0 ? nullptr : GetCardSprite(record.CardId);
  int32_t x = 0, y = 0;
  // Control 0 stands for the card held at the mouse, which belongs to no window. Subtracting the
  // held offsets keeps the card under the cursor at the point given by those offsets instead of
  // jumping to its corner. Other ids are looked up in the window that owns them.
  if (control == 0) {
    x = MouseX.load() - HeldOffsetX;
    y = MouseY.load() - HeldOffsetY;
  } else {
    const auto id = static_cast<uint32_t>(control);
    const CGUIDialog& owner =
        id == kSeanceMixSlotA || id == kSeanceMixSlotB ? mixWindow : albumWindow;
    if (!AlbumSlotPoint(owner, id, &x, &y)) return;
  }
  if (picture == nullptr) {
    // Only the catalogue shows a placeholder. In album mode a card without a picture, such as an
    // empty equipment slot, draws nothing.
    if (Mode == 1)
      if (jSprite* placeholder = GetCardSprite(kDrawPlaceholderCard))
        placeholder->DrawFrame(0, x, y);
    return;
  }
  const int32_t cw = GuiFrameWidth(picture, 0);
  const int32_t ch = GuiFrameHeight(picture, 0);
  // Multiplying by 0x1000000 moves alpha into the top byte: 150 gives 0x96FFFFFF. Alpha has to
  // stay within 0 to 255, as larger values would be cut off by the 32-bit colour.
  const uint32_t c = static_cast<uint32_t>(alpha) * 0x1000000u + 0xFFFFFFu;
  const uint32_t textColour = static_cast<uint32_t>(alpha) * 0x1000000u + 0xFFFF00u;
  jSprite* grade = SeanceDrawSprite(kDrawGradeSprite);
  // LevelCap counts from zero, so a stored 4 picks grade frame 5. Frame 0 of the same sprite is
  // the level peg, and 10 is the highest frame used.
  const int32_t cap = std::min(record.LevelCap + 1, 10);
  int32_t off = SpriteSet::GetFrame(grade, cap) != nullptr ? GuiFrameWidth(grade, cap) : 0;
  // An odd frame width is reduced by 5, which moves the grade 5 pixels to the right: 21 becomes
  // 16.
  if (off % 2 != 0) off -= 5;
  picture->DrawFrameEx(0, x, y, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
  if (const ItemRecord<19>* card = GetItemDatabase().FindSection19(record.CardId)) {
    SelectStaticFont(1);
    DrawStaticText(
        x + 20, y + ch - 21,
        FormatW(u"%d", static_cast<int32_t>(ReadItemField(19, card->bytes, kDrawCardLevelField))),
        0x1001, textColour, 0.66f);
  }
  // Cards of any other type end here with picture and required level only; grade, pegs and clock
  // belong to type 1.
  if (record.Type != 1) return;
  grade->DrawFrameEx(cap, x + cw - off - 10, y + ch - 26, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
  const int32_t pegWidth = GuiFrameWidth(grade, 0) + 1;
  // Pegs are laid from right to left, each one peg width further left. For odd caps from 3 up the
  // row starts one pixel further left.
  int32_t pegX = x + cw - 18 - (cap >= 3 && cap % 2 == 1 ? 1 : 0);
  // Level counts from zero too, so 3 gives four pegs. The lower bound turns a level of -1 or less
  // into no pegs.
  const int32_t pegs = std::clamp(record.Level + 1, 0, kDrawMaxPegs);
  for (int32_t k = 0; k < pegs; ++k, pegX -= pegWidth)
    grade->DrawFrameEx(0, pegX, y + ch - 25, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
  // The catalogue lists kinds of cards and not owned ones, so its clock stays at 0:00. In the
  // album 125 reads 2:05.
  const int32_t time = Mode == 1 ? 0 : record.Time;
  const std::u16string clock = FormatW(u"%d:%02d", time / 60, time % 60);
  SelectStaticFont(1);
  // The text is measured at full size but drawn at scale 0.5, so half the width is what it really
  // takes up.
  const int32_t w = AlbumTextWidth(clock) / 2;
  DrawStaticText(x + cw - w - 34, y + ch - 40, clock, 1, textColour, 0.5f);
}

void SeanceCardAlbum::DrawAlbumMode() {
  AlbumTakeFocus(albumWindow);
  CGUIDialog& a = albumWindow;
  // The loop counts on consecutive ids: the page's slots, then equipment slot 1, then equipment
  // slot 0. Renumbering one of them breaks these ranges and the ones in HandleMouse.
  for (uint32_t id = kSeanceFirstSlot; id <= kSeanceEquipSlot0; ++id) AlbumDrawShadow(a, id);
  for (uint32_t id = kSeanceFirstSlot; id <= kSeanceLastSlot; ++id) AlbumDrawBacking(a, id);
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (int32_t k = 0; k < 2; ++k) {
      int32_t x = 0, y = 0;
      if (!AlbumSlotPoint(a, 70537 + static_cast<uint32_t>(k), &x, &y)) continue;
      AlbumDrawAt(kDrawShadowSprite, 1, x + 3, y, 0x59FFFFFFu);
      AlbumDrawAt(kDrawEquipSprite, k, x, y);
    }
  }
  // Mix hints appear only on tab 1, while a card from a page slot is held and neither the mix nor
  // the help window covers the album.
  const bool marking = mixWindow.visible == 0 && helpWindow.visible == 0 && Tab == 1 &&
                       HeldControl >= static_cast<int32_t>(kSeanceFirstSlot) &&
                       HeldControl <= static_cast<int32_t>(kSeanceLastSlot);
  jSprite* shadow = SeanceDrawSprite(kDrawShadowSprite);
  for (uint32_t id = kSeanceFirstSlot; id <= kSeanceLastSlot; ++id) {
    const auto c = static_cast<int32_t>(id);
    SeanceCardRecord* record = GetSlotRecord(Tab, Page, c);
    if (record == nullptr || record->CardId < 1) continue;
    // The held card's own slot is left empty because the card is painted at the mouse. Page and
    // control are compared as well as the id, so another copy of the same card still shows.
    const bool heldHere = Held.CardId == record->CardId && HeldPage == Page && HeldControl == c;
    if (heldHere) continue;
    DrawCard(c, *record, 255);
    if (!marking) continue;
    // CheckMix gets the card with the higher LevelCap first; on equal caps the held card goes
    // first.
    const bool heldBelow = Held.LevelCap < record->LevelCap;
    const SeanceCardRecord* first = heldBelow ? record : &Held;
    const SeanceCardRecord* second = heldBelow ? &Held : record;
    int32_t x = 0, y = 0;
    AlbumSlotPoint(a, id, &x, &y);
    // Only a result of 2 marks a partner, with the effect frame that Update advances. Other
    // results get the translucent overlay.
    if (CheckMix(first, second, false) == 2)
      AlbumDrawAt(kDrawMixEffectSprite, MixEffectFrame, x + 102, y + 49);
    else
      AlbumDrawAt(kDrawShadowSprite, 0, x + GuiFrameWidth(shadow, 0) / 2,
                  y + GuiFrameHeight(shadow, 0) / 2, 0x66FFFFFFu);
  }
  for (int32_t slot : {1, 0}) {
    const uint32_t id = slot == 1 ? kSeanceEquipSlot1 : kSeanceEquipSlot0;
    // An equipment slot whose card is being held is skipped for the same reason as a held page
    // slot.
    if (HeldControl == static_cast<int32_t>(id)) continue;
    DrawCard(static_cast<int32_t>(id), Equipped[static_cast<size_t>(slot)], 255);
  }
  // These two sprite frames go over the equipped cards, so this loop has to follow the one that
  // draws them.
  for (uint32_t id : {70537u, 70538u}) {
    int32_t x = 0, y = 0;
    if (!AlbumSlotPoint(a, id, &x, &y)) continue;
    AlbumDrawAt(kDrawEquipSprite, 2, x, y + 27);
    AlbumDrawAt(kDrawEquipSprite, 3, x + 108, y + 27);
  }
  for (uint32_t id = kSeanceFirstSlot; id <= kSeanceEquipSlot0; ++id) AlbumDrawPeg(a, id);
  // The animation plays at the place of one new card, so it is drawn only while that card's tab
  // and page are open.
  if (newCardAnimation && NewCardTab == Tab && NewCardPage == Page)
    newCardAnimation->Draw(ScreenRect, -1);
  // The held card comes last to lie above the page, at alpha 150 so that the slots below show
  // through. With the mix window open it is not drawn here.
  if (mixWindow.visible == 0) DrawCard(0, Held, 150);
}

void SeanceCardAlbum::DrawMixResult() {
  if (!mixResultAnimation) return;
  // The last frame alone is not the end: its delay must have run out too, or the final picture
  // would be cut short. Releasing the animation here stops Update from processing it further.
  if (mixResultAnimation->IsLastFrame() && mixResultAnimation->GetDelay() < 1) {
    mixResultAnimation.reset();
    return;
  }
  mixResultAnimation->Draw(ScreenRect, -1);
}

void SeanceCardAlbum::DrawCatalogueMode() {
  CGUIDialog& a = albumWindow;
  for (uint32_t id = kSeanceFirstSlot; id <= kSeanceEquipSlot0; ++id) {
    AlbumDrawShadow(a, id);
    AlbumDrawBacking(a, id);
  }
  // A negative group means none is chosen. Group 0 then supplies the records, and DrawCard
  // replaces their pictures with the placeholder.
  const int32_t group = std::max(CatalogueGroup, 0);
  for (int32_t k = 0; k < 10; ++k) {
    // Ten entries make a page: page 0 shows entries 0 to 9, page 1 shows 10 to 19. The tenth lands
    // on the last equipment slot's id, since the ids run on from the page slots.
    const SeanceCardRecord* r = CatalogueRecord(group, CataloguePage * 10 + k);
    if (r != nullptr) DrawCard(static_cast<int32_t>(kSeanceFirstSlot) + k, *r, 255);
  }
  for (uint32_t id = kSeanceFirstSlot; id <= kSeanceEquipSlot0; ++id) AlbumDrawPeg(a, id);
  int32_t lx = 0, ly = 0;
  if (!AlbumSlotPoint(a, kSeanceGroupList, &lx, &ly)) return;
  SelectStaticFont(2);
  const std::u16string header =
      CatalogueGroup < 0 ? StringText(1034043) : GroupName[static_cast<size_t>(group)];
  DrawStaticText(a.x + 123, ly + 3, header, 0x1001, 0xFFFFFF00u, 0.7f);
  // The open list is painted after cards and pegs so that it covers them.
  if (DropdownOpen == 0) return;
  for (int32_t k = 0; k < kGroups; ++k) {
    // Rows are 21 pixels apart, starting 20 below the control: row 0 at ly + 20, row 2 at ly + 62.
    AlbumDrawAt(kDrawSortSprite, 1, lx, ly + 20 + 21 * k, 0x80FFFFFFu);
    DrawStaticText(a.x + 123, ly + 23 + 21 * k, GroupName[static_cast<size_t>(k)], 0x1001,
                   k == DropdownHover ? 0xFF00FFFFu : 0xFFFFFF00u, 0.7f);
  }
}

void SeanceCardAlbum::DrawMixWindow() {
  CGUIDialog& m = mixWindow;
  // Taking the focus on every draw keeps the mix window in front of the album, whose own draw has
  // just claimed it.
  AlbumTakeFocus(m);
  m.OnRender();
  for (uint32_t id : {kSeanceMixSlotA, kSeanceMixSlotB}) {
    AlbumDrawShadow(m, id);
    AlbumDrawBacking(m, id);
  }
  // Both cards share one alpha, which Update lowers after the gauge has filled, so they fade
  // together.
  DrawCard(static_cast<int32_t>(kSeanceMixSlotA), MixCards[0], MixFadeAlpha);
  DrawCard(static_cast<int32_t>(kSeanceMixSlotB), MixCards[1], MixFadeAlpha);
  for (uint32_t id : {kSeanceMixSlotA, kSeanceMixSlotB}) AlbumDrawPeg(m, id);
  SelectStaticFont(3);
  const std::u16string level = FormatW(u"%d", MixResultLevel);
  // Subtracting the text width makes the number end at x + 95, whatever its count of digits.
  DrawStaticText(m.x - AlbumTextWidth(level) + 95, m.y + 270, level, 0x11, 0xFFFF0000u);
  if (MixStarted != 0)
    if (jSpriteFrame* gauge = SpriteSet::GetFrame(SeanceDrawSprite(kDrawMixGaugeSprite), 0);
        gauge != nullptr && gauge->image)
      gauge->image->DrawClipped(m.x + 28, m.y + 230, 0, 0, static_cast<int32_t>(MixGauge), 100,
                                kDrawWhite);
  // The cards' fade-out ends the wait: the mix goes out once.
  if (MixStarted != 0 && MixFadeAlpha < 11 && MixRequestSent == 0) {
    // The server wants slot numbers from zero, so the first slot's id is taken off: first slot + 3
    // becomes 3. This runs from drawing, so the request leaves only while the mix window is
    // painted. MixFadeAlpha must be at least 11 when MixStarted is set, or the request would go
    // out at once.
    SendMix(MixControlA - static_cast<int32_t>(kSeanceFirstSlot),
            MixControlB - static_cast<int32_t>(kSeanceFirstSlot));
    // Alpha 0 lets the next Update stop the fade timer, and MixRequestSent keeps later frames from
    // sending the same mix again.
    MixFadeAlpha = 0;
    MixRequestSent = 1;
  }
}

void SeanceCardAlbum::Draw() {
  if (IsShown()) {
    // The white sprite tinted 0x7F000000 becomes a black layer at about half strength over the
    // whole screen.
    if (jSprite* white = WhiteSprite())
      white->DrawFrameStretched(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, 0x7F000000u);
    albumWindow.OnRender();
    AlbumDrawAt(kDrawModeTabSprite, Mode, albumWindow.x + 41, albumWindow.y + 65);
    if (Mode == 0)
      DrawAlbumMode();
    else
      DrawCatalogueMode();
    if (mixWindow.visible != 0) DrawMixWindow();
    DrawMixResult();
    if (helpWindow.visible != 0) {
      AlbumTakeFocus(helpWindow);
      // The checked tab's index is used as the window's background frame, so the help page follows
      // the radio buttons without a state of its own.
      for (uint32_t k = 0; k < kDrawHelpTabs; ++k)
        if (CGUIRadioButton* tab = helpWindow.GetRadioButton(kSeanceHelpTab + k);
            tab != nullptr && tab->checked != 0)
          helpWindow.frameIndex = static_cast<int32_t>(k);
      helpWindow.OnRender();
    }
  }
  // Outside the shown check, because the tooltips for the closed album need it as well.
  DrawTooltip();
}

bool SeanceCardAlbum::QueueTooltip() {
  // Kind -1 is no tooltip, and the catalogue never shows one. Kinds 0 and 1 are hints for the
  // closed album only; higher kinds describe a card.
  if (TooltipKind == -1 || (IsShown() && Mode == 1)) return false;
  CTextRenderer* r = GetGuiServices().textRenderer;
  if (r == nullptr) return false;
  r->SetTooltipWidth(-1);
  return TooltipKind <= 1 ? !IsShown() && QueueHintTooltip(*r) : QueueCardTooltip(*r);
}

void SeanceCardAlbum::DrawTooltip() {
  // Nothing is flushed unless text was queued, which also guarantees that the renderer used below
  // is not null.
  if (!QueueTooltip()) return;
  GetGuiServices().textRenderer->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false,
                                                false);
  SelectStaticFont(0);
}

bool SeanceCardAlbum::QueueHintTooltip(CTextRenderer& r) {
  const bool keyHint = TooltipKind == 0;
  SelectStaticFont(5);
  r.AddParagraph(StringText(keyHint ? 1015249 : 151003), 0x11000, 0.8f,
                 keyHint ? 0xFFFFF200u : 0xFF54B1FFu);
  SelectStaticFont(6);
  r.AddLine(StringText(keyHint ? 1015080 : 151004), 0x10000, 1.0f,
            keyHint ? 0xFF438CCAu : 0xFF64FF64u, false);
  return true;
}

bool SeanceCardAlbum::QueueCardTooltip(CTextRenderer& r) {
  if (TooltipCardId < kFirstCardId || TooltipCardId > kLastCardId) return false;
  const ItemRecord<19>* card = GetItemDatabase().FindSection19(TooltipCardId);
  if (card == nullptr) return false;
  // The item data alone is enough for name and level; the record adds time and steps. Kind 2 reads
  // the hovered page slot, kind 3 the equipped type 1 card, kind 4 the quick list's choice on the
  // first page of tab 1. A record that cannot be found just drops those lines.
  SeanceCardRecord* record = nullptr;
  if (TooltipKind == 2)
    record = GetSlotRecord(Tab, Page, HoverControl);
  else if (TooltipKind == 3)
    record = &Equipped[1];
  else if (TooltipKind == 4)
    record = GetSlotRecord(1, 0, QuickSelected);
  SelectStaticFont(5);
  r.AddParagraph(FormatW(u"%s", card->name), 0x11000, 0.8f, 0xFF54B1FFu);
  SelectStaticFont(6);
  const auto level = static_cast<int32_t>(ReadItemField(19, card->bytes, kDrawCardLevelField));
  // Without character state the level counts as 0, so any card that asks for level 1 or more is
  // shown in red.
  const int32_t own = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  AlbumLabelAndValue(r, 1015282, FormatW(u"%d", level), own < level ? 0xFFFF0000u : kDrawWhite);
  if (ReadItemField(19, card->bytes, kCardTypeField) == 1 && record != nullptr) {
    AlbumLabelAndValue(r, 1015283, FormatW(u"%3d:%02d", record->Time / 60, record->Time % 60),
                       kDrawWhite);
    // A grade without a text of its own has no line.
    if (const int64_t g = ReadItemField(19, card->bytes, kDrawCardGradeField); g >= 1 && g <= 6)
      AlbumLabelAndValue(r, 101030, StringText(kDrawGrades[g - 1].text), kDrawGrades[g - 1].colour);
    const std::u16string step = StringText(1015472);
    AlbumLabelAndValue(r, 1015285, FormatW(u"%d %s", record->Level + 1, step), kDrawWhite);
    // This changes the stored card and not a copy: a cap of 12 becomes 9 and is shown as 10 steps.
    record->LevelCap = std::min(record->LevelCap, 9);
    AlbumLabelAndValue(r, 1015286, FormatW(u"%d %s", record->LevelCap + 1, step), kDrawWhite);
  }
  r.AddLine(RecordDescription(19, card->bytes), 0x10000, 1.0f, 0xFF64FF64u, false);
  return true;
}

}  // namespace vaelmoor
