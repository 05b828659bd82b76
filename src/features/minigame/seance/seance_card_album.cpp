/*
 * Keeps one shared album object and implements its start-up, its reset and the checked access to
 * its card records. Building loads the sprites, then Init clears the state, reads the trade table
 * and builds the windows; a later Reset clears the values and hides the windows again without
 * touching the trade table. Album slots are reached by control id through AccessedSlot, which
 * turns the id into an index and leaves the bounds check to SlotRecord. Equip slots have their own
 * index check. Getters answer bad positions with -1 or null, and setters ignore them.
 */
#include "features/minigame/seance/seance_card_album.h"

#include <algorithm>
#include <memory>

#include "core/process_owned.h"
#include "gamedata/startup_data.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "tables/etb_table.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/hud_dialogs.h"

namespace vaelmoor {
namespace {

std::unique_ptr<SeanceCardAlbum>& AlbumSlot() {
  return ProcessOwned<std::unique_ptr<SeanceCardAlbum>, struct SeanceCardAlbumSlot>();
}

bool SeanceEquipSlotValid(int32_t slot) {
  return slot == 0 || slot == 1;
}

}  // namespace

// Creates the album on first use, so callers never get null. An album made this way has only its
// constructor's values until Init has run.
SeanceCardAlbum& GetSeanceCardAlbum() {
  std::unique_ptr<SeanceCardAlbum>& album = AlbumSlot();
  if (!album) album = std::make_unique<SeanceCardAlbum>();
  return *album;
}

void BuildSeanceCardAlbum() {
  SeanceCardAlbum::LoadSprites();
  GetSeanceCardAlbum().Init(TableFolder());
}

// Assigning destroys the previous album, so references from an earlier GetSeanceCardAlbum call
// dangle afterwards. The new one has not been through Init.
void ResetSeanceCardAlbumState() {
  AlbumSlot() = std::make_unique<SeanceCardAlbum>();
}

void SeanceCardAlbum::ShowControl(CGUIDialog* d, uint32_t id, uint8_t shown) {
  if (d == nullptr) return;
  if (CGUIControl* c = d->GetControlById(id)) c->visible = shown;
}

void SeanceCardAlbum::CheckButton(CGUIDialog& d, uint32_t id) {
  if (CGUIRadioButton* r = d.GetRadioButton(id)) r->SetChecked(1, 1, 0);
}

SeanceCardAlbum::SeanceCardAlbum() {
  albumWindow.id = kSeanceAlbumWindow;
  mixWindow.id = kSeanceMixWindow;
  helpWindow.id = kSeanceHelpWindow;
  exchangeWindow.id = kSeanceExchangeWindow;
}

// The dialogs are members of the album while the manager's list holds pointers to them. They must
// leave the list here, or it would keep pointers into freed memory. A dialog that was never listed
// gives a negative index and is skipped.
SeanceCardAlbum::~SeanceCardAlbum() {
  for (CGUIDialog* d : {&albumWindow, &mixWindow, &helpWindow, &exchangeWindow}) {
    if (int32_t at = GUIManager.dialogList.IndexOf(d); at >= 0) GUIManager.dialogList.Remove(at);
  }
}

void SeanceCardAlbum::ResetValues() {
  Mode = 0;
  ChangeRequestPending = 0;
  OpenOnArrival = 0;
  TooltipCardId = -1;
  TooltipKind = -1;
  CardUseBusy = 0;
  QuickReady = 1;
  QuickReadyTimer = 0;
  Page = 0;
  PageCount = 2;
  Tab = 1;
  HeldOffsetX = HeldOffsetY = 0;
  HoverControl = 0;
  HeldControl = 0;
  HeldPage = -1;
  MixEffectFrame = 0;
  AnimateNewCards = 0;
  NewCardPage = NewCardTab = NewCardSlot = -1;
  CountdownStep = 10;
  HoverTimer = CountdownTimer = MixEffectTimer = 0;
  CataloguePage = 0;
  CatalogueGroup = -1;
  DropdownOpen = 0;
  DropdownHover = -1;
  MixResultLevel = 0;
  MixFadeAlpha = 255;
  MixGauge = 0.0f;
  MixStarted = MixRequestSent = 0;
  MixGaugeTimer = MixFadeTimer = 0;
  ChangeKind = 0;
  RequestCooldown = 0;
  HotkeyFrame = -1;
  QuickCount = 0;
  QuickFirst = 0;
  QuickSelected = 0;
  // Emptied records carry CardId 0, while default-constructed ones carry -1. Both count as empty,
  // so test for less than 1 rather than for one of the two values.
  const SeanceCardRecord zero{0, 0, 0, 0, 0};
  for (auto& tab : Slots)
    for (auto& page : tab) page.fill(zero);
  Equipped.fill(zero);
  Held = zero;
  for (auto& group : Catalogue) group.fill(zero);
  MixCards.fill(zero);
  QuickList.fill(0);
}

void SeanceCardAlbum::Init(const std::u16string& tableFolder) {
  ResetValues();
  ReleaseSprites();
  // Cleared before loading because the reader only writes the entries it accepts. If the file
  // fails to load, the catalogue stays all zero and the window build still goes ahead.
  for (auto& group : Trade) group.fill(SeanceTradeEntry{0, 0});
  MixControlA = MixControlB = 0;
  for (int32_t i = 0; i < kGroups; ++i) {
    std::u16string name = StringText(kGroupNameTexts[i]);
    if (name.size() > kGroupNameUnits) name.resize(kGroupNameUnits);
    GroupName[i] = std::move(name);
  }
  LoadTradeTable(FormatW(u"%s\\%s", tableFolder.c_str(), kTradeTableFile).c_str());
  BuildWindows();
  SetAlbumLayout(true);
}

// The animations go before the sprites and motion sets they were built on, the same order the
// destructor gives through member declaration order.
void SeanceCardAlbum::ReleaseSprites() {
  newCardAnimation.reset();
  mixResultAnimation.reset();
  newCardSprite.reset();
  newCardMotion.reset();
  mixResultSprite.reset();
  mixResultMotion.reset();
}

void SeanceCardAlbum::Reset() {
  ResetValues();
  ResetWindows();
}

void SeanceCardAlbum::ResetWindows() {
  CheckButton(albumWindow, kSeanceTabButton1);
  CheckButton(albumWindow, kSeanceFirstPageButton);
  CheckButton(helpWindow, kSeanceHelpTab);
  for (uint32_t id : {kSeanceTabButton1, kSeanceTabButton0}) ShowControl(&albumWindow, id, 1);
  for (uint32_t id : {kSeanceGroupList, kSeanceDelete, kSeanceGroupButton})
    ShowControl(&albumWindow, id, 0);
  for (CGUIDialog* d : {&albumWindow, &mixWindow, &helpWindow, &exchangeWindow}) d->SetVisible(0);
  if (CGUIDialog* hud = FindDialog(kCharacterInfoDialogId)) {
    if (CGUIControl* slot = hud->GetControlById(kSeanceHudCardSlot)) slot->mouseOver = 0;
    for (uint32_t id : {kSeanceHudQuickList, kSeanceHudQuickLeft, kSeanceHudQuickRight})
      ShowControl(hud, id, 0);
  }
}

bool SeanceCardAlbum::LoadTradeTable(const char16_t* path) {
  CEtbTable table;
  if (!table.Load(path)) {
    ShowMessageBox(u"Trade_Table Load Failed", u"", MB_OK);
    return false;
  }
  ReadTradeTable(table);
  return true;
}

// Column A gives the group and column B the card; a group of 1000 or more is stored as group 0.
// The entry number restarts whenever the group changes, so rows with A = 1, 1, 2, 1000 land in
// Trade[1][0], Trade[1][1], Trade[2][0] and Trade[0][0]. Rows of one group therefore need to be
// adjacent: a group that comes back later starts again at entry 0 and overwrites.
void SeanceCardAlbum::ReadTradeTable(const CEtbTable& table) {
  int32_t current = 0;
  int32_t entry = 0;
  for (int32_t row = 0; row < table.RowCount(); ++row, ++entry) {
    int32_t group = table.GetInt(row, 0, u"A");
    const int32_t cardId = table.GetInt(row, 0, u"B");
    if (group < 1) continue;
    if (group >= 1000) group = 0;
    if (group != current) {
      current = group;
      entry = 0;
    }
    // The lower bound is exclusive, so 6800000 itself is not stored. A row rejected here still
    // uses up its entry number, and rows past a group's twentieth entry are dropped.
    if (cardId > kFirstCardId && group < kGroups && entry < kGroupEntries)
      Trade[group][entry] = SeanceTradeEntry{group, cardId};
  }
}

SeanceCardRecord* SeanceCardAlbum::SlotRecord(int32_t tab, int32_t page, int32_t slot) {
  if (tab < 0 || tab >= kTabs || page < 0 || page >= kPages || slot < 0 || slot >= kSlotsPerPage)
    return nullptr;
  return &Slots[tab][page][slot];
}

SeanceCardRecord* SeanceCardAlbum::CatalogueRecord(int32_t group, int32_t entry) {
  if (group < 0 || group >= kGroups || entry < 0 || entry >= kGroupEntries) return nullptr;
  return &Catalogue[group][entry];
}

// The page limit is inclusive: with PageCount 2, pages 0, 1 and 2 pass. The signed subtraction
// maps 70539 to slot 0 and 70546 to slot 7; ids below or above that range become negative or 8 and
// more, which SlotRecord refuses.
SeanceCardRecord* SeanceCardAlbum::AccessedSlot(int32_t tab, int32_t page, int32_t control) {
  if (page > PageCount) return nullptr;
  return SlotRecord(tab, page, control - static_cast<int32_t>(kSeanceFirstSlot));
}

// An emptied slot can answer 0 here, whereas GetEquippedCard turns 0 into -1. Callers should
// compare with 1, as IsSlotEmpty does.
int32_t SeanceCardAlbum::GetSlotCardId(int32_t tab, int32_t page, int32_t control) {
  const SeanceCardRecord* r = AccessedSlot(tab, page, control);
  return r != nullptr && r->CardId >= 0 ? r->CardId : -1;
}

int32_t SeanceCardAlbum::GetSlotTime(int32_t tab, int32_t page, int32_t control) {
  const SeanceCardRecord* r = AccessedSlot(tab, page, control);
  return r != nullptr ? r->Time : -1;
}

int32_t SeanceCardAlbum::GetSlotLevelCap(int32_t tab, int32_t page, int32_t control) {
  const SeanceCardRecord* r = AccessedSlot(tab, page, control);
  return r != nullptr ? r->LevelCap : -1;
}

int32_t SeanceCardAlbum::GetSlotType(int32_t tab, int32_t page, int32_t control) {
  const SeanceCardRecord* r = AccessedSlot(tab, page, control);
  return r != nullptr ? r->Type : -1;
}

int32_t SeanceCardAlbum::GetSlotLevel(int32_t tab, int32_t page, int32_t control) {
  const SeanceCardRecord* r = AccessedSlot(tab, page, control);
  return r != nullptr ? r->Level : -1;
}

void SeanceCardAlbum::SetSlotRecord(int32_t tab, int32_t page, int32_t control, int32_t type,
                                    int32_t cardId, int32_t time, int32_t level, int32_t levelCap) {
  if (SeanceCardRecord* r = AccessedSlot(tab, page, control))
    *r = SeanceCardRecord{type, cardId, time, level, levelCap};
}

bool SeanceCardAlbum::IsSlotEmpty(int32_t control) {
  // Equip control ids run opposite to slot numbers, hence the subtraction: 70548 - 70547 = 1 and
  // 70548 - 70548 = 0.
  if (control == static_cast<int32_t>(kSeanceEquipSlot1) ||
      control == static_cast<int32_t>(kSeanceEquipSlot0))
    return GetEquippedCard(static_cast<int32_t>(kSeanceEquipSlot0) - control) < 1;
  return GetSlotCardId(Tab, Page, control) < 1;
}

int32_t SeanceCardAlbum::GetEquippedCard(int32_t slot) const {
  if (!SeanceEquipSlotValid(slot)) return -1;
  const int32_t id = Equipped[slot].CardId;
  return id == 0 ? -1 : id;
}

int32_t SeanceCardAlbum::GetEquippedCardExtra(int32_t slot) const {
  return SeanceEquipSlotValid(slot) ? Equipped[slot].Time : -1;
}

int32_t SeanceCardAlbum::GetEquippedCardValue(int32_t slot) const {
  return SeanceEquipSlotValid(slot) ? Equipped[slot].Level : -1;
}

int32_t SeanceCardAlbum::GetEquippedCardCap(int32_t slot) const {
  return SeanceEquipSlotValid(slot) ? Equipped[slot].LevelCap : -1;
}

// Types other than 0 and 1 are reported as -1, the same answer as for a bad slot.
int32_t SeanceCardAlbum::GetEquippedCardType(int32_t slot) const {
  if (!SeanceEquipSlotValid(slot)) return -1;
  const int32_t type = Equipped[slot].Type;
  return type == 0 || type == 1 ? type : -1;
}

const SeanceCardRecord* SeanceCardAlbum::GetEquippedRecord(int32_t slot) const {
  if (!SeanceEquipSlotValid(slot) || Equipped[slot].CardId < 1) return nullptr;
  return &Equipped[slot];
}

void SeanceCardAlbum::SetEquippedRecord(int32_t slot, int32_t type, int32_t cardId, int32_t time,
                                        int32_t level, int32_t levelCap) {
  if (SeanceEquipSlotValid(slot))
    Equipped[slot] = SeanceCardRecord{type, cardId, time, level, levelCap};
}

// Type and both levels become -1 here, unlike the all-zero record ResetValues leaves in Held;
// CardId is 0 either way.
void SeanceCardAlbum::ClearHeld() {
  Held = SeanceCardRecord{-1, 0, 0, -1, -1};
}

// The check is against kPages, not PageCount. On a page above PageCount the slot getters answer -1
// and IsSlotEmpty reports true.
void SeanceCardAlbum::SelectPage(int32_t page) {
  if (page < 0 || page >= kPages) return;
  Page = page;
  albumWindow.Refresh();
}

}  // namespace vaelmoor
