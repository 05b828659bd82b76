#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "gui/gui_dialog.h"
#include "gui/seance_album_ids.h"
#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"

namespace vaelmoor {

class CEtbTable;
class CTextRenderer;

// One card in a slot; a slot is occupied when CardId is 1 or more.
struct SeanceCardRecord {
  int32_t Type = -1;
  int32_t CardId = -1;
  int32_t Time = 0;
  int32_t Level = 0;
  int32_t LevelCap = 0;
};

struct SeanceTradeEntry {
  int32_t Group = -1;
  int32_t CardId = 0;
};

// The player's seance card collection: two tabs of up to six pages of eight slots, one equipped
// card per tab, the trade table's catalogue and the mix and exchange bookkeeping. The server owns
// every card; the album only shows what its messages carry and asks for changes. Main thread.
class SeanceCardAlbum {
 public:
  static constexpr int32_t kFirstCardId = 6800000;
  static constexpr int32_t kLastCardId = 6999999;
  static constexpr int32_t kTabs = 2;
  static constexpr int32_t kPages = 6;
  static constexpr int32_t kSlotsPerPage = 8;
  static constexpr int32_t kGroups = 3;
  static constexpr int32_t kGroupEntries = 20;
  static constexpr const char16_t* kTradeTableFile = u"Trade_Table.etb";
  static constexpr const char* kCardPack = "./data/OBJ/Seance/Cards.csp";
  static constexpr int32_t kGroupNameTexts[kGroups] = {1034043, 1034045, 1034046};
  static constexpr size_t kGroupNameUnits = 63;
  // The card item's type field (0 a plain card, other types have levels).
  static constexpr int kCardTypeField = 9;
  // The discard question the delete button asks.
  static constexpr int32_t kDiscardQuestionKind = 37760;

  SeanceCardAlbum();
  ~SeanceCardAlbum();
  SeanceCardAlbum(const SeanceCardAlbum&) = delete;
  SeanceCardAlbum& operator=(const SeanceCardAlbum&) = delete;

  // Once, from the in-game dialog builder: initial values, the group names, the trade table
  // from `tableFolder`.
  void Init(const std::u16string& tableFolder);
  // Back to character selection: the trade table and the mix slots stay.
  void Reset();
  bool IsShown() const { return albumWindow.visible != 0; }

  bool LoadTradeTable(const char16_t* path);
  // The rows of a loaded table into Trade (kept apart from the file for tests).
  void ReadTradeTable(const CEtbTable& table);

  // Out-of-range tab, page or slot: none.
  SeanceCardRecord* SlotRecord(int32_t tab, int32_t page, int32_t slot);
  // A slot control's record for the accessors: also none on a page above PageCount.
  SeanceCardRecord* AccessedSlot(int32_t tab, int32_t page, int32_t control);
  SeanceCardRecord* CatalogueRecord(int32_t group, int32_t entry);

  int32_t GetEquippedCard(int32_t slot) const;
  int32_t GetEquippedCardExtra(int32_t slot) const;
  int32_t GetEquippedCardValue(int32_t slot) const;
  int32_t GetEquippedCardCap(int32_t slot) const;
  int32_t GetEquippedCardType(int32_t slot) const;
  const SeanceCardRecord* GetEquippedRecord(int32_t slot) const;
  void SetEquippedRecord(int32_t slot, int32_t type, int32_t cardId, int32_t time, int32_t level,
                         int32_t levelCap);
  void ClearHeld();

  // Requests.
  void SendCardMove(int32_t sourcePage, int32_t sourceTab, int32_t sourceSlot, int32_t targetPage,
                    int32_t targetTab, int32_t targetSlot);
  void SendDiscard();
  void SendMix(int32_t slotA, int32_t slotB);
  // The pack exchange: the pack's pocket and slot (-1 and -1 when none) and the exchange kind.
  void SendExchange(int32_t pocket, int32_t slot, int32_t kind);

  // Field messages (whole local copies, header included).
  void OnMixResult(const uint8_t* record, size_t size);
  void OnPage(const uint8_t* record, size_t size);
  void OnEquipped(const uint8_t* record, size_t size);
  void OnCatalogue(const uint8_t* record, size_t size);
  void OnPageCount(const uint8_t* record, size_t size);

  // The level and cap a catalogue flag byte gives (bits 0-5 levels, bit 6 a single level).
  static void CatalogueLevels(uint8_t flags, int32_t* level, int32_t* cap);

  // A click on page button `page` (0..5): the page shown.
  void SelectPage(int32_t page);
  // Shows or hides the album window, the tooltip cleared.
  void ShowAlbum(bool show = true);
  void ToggleAlbum();

  // The windows.
  static std::span<const GuiSpriteFile> SpriteFiles();
  static void LoadSprites();
  void BuildWindows();
  void RelayoutWindows();
  void SetAlbumLayout(bool albumMode);
  void CloseWindow(uint32_t control);
  // The album's mouse entry: window messages 0x200, 0x201, 0x202 and 0x204 on a control, the
  // mouse at (mouseX, mouseY) on the screen.
  void HandleMouse(uint32_t control, uint32_t message, int32_t mouseX, int32_t mouseY);
  // The timers, each stage update.
  void Update();
  // The record accessors of (tab 0 or 1, page 0..5 and never above PageCount, slot control
  // 70539..70546): the card id (-1 when negative), time, level cap, type and level; -1 outside.
  int32_t GetSlotCardId(int32_t tab, int32_t page, int32_t control);
  int32_t GetSlotTime(int32_t tab, int32_t page, int32_t control);
  int32_t GetSlotLevelCap(int32_t tab, int32_t page, int32_t control);
  int32_t GetSlotType(int32_t tab, int32_t page, int32_t control);
  int32_t GetSlotLevel(int32_t tab, int32_t page, int32_t control);
  // The five fields in record order; nothing outside.
  void SetSlotRecord(int32_t tab, int32_t page, int32_t control, int32_t type, int32_t cardId,
                     int32_t time, int32_t level, int32_t levelCap);
  // The equip slots 70547 (slot 1) and 70548 (slot 0) by their card, album slots of the shown
  // tab and page by theirs: true without a card.
  bool IsSlotEmpty(int32_t control);

  // Card handling.
  void EnterHover(int32_t control);
  void DropHold();
  // 0 refused, 1 plain move, 2 mixable.
  int32_t CheckMix(const SeanceCardRecord* a, const SeanceCardRecord* b, bool showMessages);
  void OpenMixWindow(const SeanceCardRecord& a, const SeanceCardRecord& b);
  // The delete button: asks whether to discard the hovered slot's card.
  void AskDiscard();
  void StartNewCardAnimation(int32_t tab, int32_t page, int32_t slot);
  void StopNewCardAnimation();
  // An animation object on its first frame; `shown` is its second flag.
  static std::unique_ptr<jObject> NewAnimation(jSprite* sprite, jMotionSet* motions, uint8_t shown);
  // Left button down on a page slot (70539..70546) or an equip slot (70547, 70548).
  void PickUp(int32_t control, int32_t mouseX, int32_t mouseY);
  void PutDown(int32_t control);
  void ClickEquipSlot(int32_t control, int32_t mouseX, int32_t mouseY);

  // The HUD slot and quick list.
  int32_t CountTimedCards(int32_t tab, int32_t page) const;
  void CountQuickCards();
  void BuildQuickList();
  int32_t NextQuickSlot() const;
  int32_t PrevQuickSlot() const;
  void ShowQuickList();
  void PlaceButtons();
  bool QuickListShown() const;
  void UseNextQuickCard();
  void UsePrevQuickCard();
  // The cool-down clock's frame for a full time `total` and `left` remaining; -1 draws none.
  static int32_t CooldownFrame(int32_t total, int32_t left);
  // The HUD slot's renderer: true goes on with the cool-down.
  bool DrawHotkeyLabel();
  void DrawCooldown(bool active, int32_t total, int32_t left);
  void ComputeHotkeyFrame();
  // The exchange window: opening (49215 kind 1, 49216 kind 2, any other control keeps the
  // kind) shows the buttons of the packs pocket 4 holds; a pack button's release asks for the
  // exchange; the inventory's change after a request refreshes the buttons.
  void ToggleExchangeWindow(uint32_t control, bool show);
  void RequestExchange(uint32_t control);
  void OnInventoryChanged();

  // The HUD controls' mouse rows (18013-18016, and a move over any other control); true when
  // the message is used up.
  bool HandleHudMouse(uint32_t control, uint32_t message, int32_t mouseX, int32_t mouseY);
  // The visible HUD album control under the mouse; 0 when none.
  uint32_t HudControlAt(int32_t mouseX, int32_t mouseY) const;
  // The album's key caption follows a change of the key bindings.
  void RefreshKeyCaption() { ComputeHotkeyFrame(); }
  // The static 18014's render callback.
  void DrawQuickList(const CGUIControl& list);

  // Drawing: the stage's per-frame hook, one card (control 0: the held card at the mouse) and
  // the card tooltip, which also serves the HUD slot and quick list.
  void Draw();
  void DrawCard(int32_t control, const SeanceCardRecord& record, int32_t alpha);
  void DrawTooltip();
  // The tooltip's lines queued on the text renderer, not yet drawn; false when there is none.
  bool QueueTooltip();
  // The record of a page slot control 70539..70546 that holds a card (id 1 or more); none
  // without one or outside.
  SeanceCardRecord* GetSlotRecord(int32_t tab, int32_t page, int32_t control);
  // The card's picture from the card pack, read on first use; none without one.
  static jSprite* GetCardSprite(int32_t cardId);

  int32_t Mode = 0;
  uint8_t ChangeRequestPending = 0;
  uint8_t OpenOnArrival = 0;
  int32_t TooltipCardId = -1;
  int32_t TooltipKind = -1;
  uint8_t CardUseBusy = 0;
  uint8_t QuickReady = 1;
  uint32_t QuickReadyTimer = 0;
  int32_t Page = 0;
  int32_t PageCount = 2;
  int32_t Tab = 1;
  int32_t HeldOffsetX = 0;
  int32_t HeldOffsetY = 0;
  int32_t HoverControl = 0;
  int32_t HeldControl = 0;
  int32_t HeldPage = -1;
  int32_t MixEffectFrame = 0;
  uint8_t AnimateNewCards = 0;
  int32_t NewCardPage = -1;
  int32_t NewCardTab = -1;
  int32_t NewCardSlot = -1;
  int32_t CountdownStep = 10;
  uint32_t HoverTimer = 0;
  uint32_t CountdownTimer = 0;
  uint32_t MixEffectTimer = 0;
  int32_t CataloguePage = 0;
  int32_t CatalogueGroup = -1;
  std::array<std::u16string, kGroups> GroupName;
  uint8_t DropdownOpen = 0;
  int32_t DropdownHover = -1;
  int32_t MixResultLevel = 0;
  int32_t MixFadeAlpha = 255;
  float MixGauge = 0.0f;
  uint8_t MixStarted = 0;
  uint8_t MixRequestSent = 0;
  uint32_t MixGaugeTimer = 0;
  uint32_t MixFadeTimer = 0;
  int32_t ChangeKind = 0;
  // Frames before another exchange request may go out; lowered by one each stage update.
  int8_t RequestCooldown = 0;
  int32_t HotkeyFrame = -1;
  int32_t QuickCount = 0;
  int32_t QuickFirst = 0;
  int32_t QuickSelected = 0;
  CGUIDialog albumWindow;
  std::array<std::array<std::array<SeanceCardRecord, kSlotsPerPage>, kPages>, kTabs> Slots{};
  std::array<SeanceCardRecord, 2> Equipped{};
  SeanceCardRecord Held{};
  std::array<std::array<SeanceCardRecord, kGroupEntries>, kGroups> Catalogue{};
  std::array<std::array<SeanceTradeEntry, kGroupEntries>, kGroups> Trade{};
  CGUIDialog mixWindow;
  std::array<SeanceCardRecord, 2> MixCards{};
  int32_t MixControlA = 0;
  int32_t MixControlB = 0;
  CGUIDialog helpWindow;
  CGUIDialog exchangeWindow;
  std::array<int32_t, 5> QuickList{};
  // The new-card and mix-result animations' pictures.
  std::unique_ptr<jSprite> newCardSprite;
  std::unique_ptr<jMotionSet> newCardMotion;
  std::unique_ptr<jSprite> mixResultSprite;
  std::unique_ptr<jMotionSet> mixResultMotion;
  // The animations themselves (declared after their pictures, so gone before them): the
  // new card on its slot, and the mix result at the screen centre until its last frame.
  std::unique_ptr<jObject> newCardAnimation;
  std::unique_ptr<jObject> mixResultAnimation;

  void ReleaseSprites();

 private:
  static void ShowControl(CGUIDialog* d, uint32_t id, uint8_t shown);
  static void CheckButton(CGUIDialog& d, uint32_t id);
  // A plain notice in the album's form.
  static void Refuse(int32_t textId);
  static void PlayUiSound(int32_t id, const char* path);
  void ResetValues();
  void ResetWindows();
  void CloseMixWindow();
  void TurnPage(int32_t step);
  // Page 1's quick list rebuilt, in place when it is shown.
  void RebuildQuickList();
  // The card in quick slot `slot` made the equipped card of slot 1 (a key's choice).
  void TakeQuickSlot(int32_t slot);
  bool PlayerBelowCardLevel(int32_t cardId) const;
  // The catalogue's group list: the hovered row, and opening or closing it.
  void HoverGroupList(int32_t mouseX, int32_t mouseY);
  void ToggleGroupList();
  // Left button down on the mode tab: inside its box the album and the catalogue swap.
  void SwitchMode(int32_t mouseX, int32_t mouseY);
  void DrawAlbumMode();
  void DrawCatalogueMode();
  void DrawMixWindow();
  // The mix result plays over the album until its last frame has shown.
  void DrawMixResult();
  bool QueueHintTooltip(CTextRenderer& r);
  bool QueueCardTooltip(CTextRenderer& r);
};

SeanceCardAlbum& GetSeanceCardAlbum();
// The game dialogs' build: its sprites, its start values, its trade table and its windows.
void BuildSeanceCardAlbum();
// Tests: the album as constructed.
void ResetSeanceCardAlbumState();

}  // namespace vaelmoor
