/*
 * Builds the shop dialog and keeps its tabs, page numbers and price display in step with the shop
 * table. A tab choice, a page click or a step between page groups goes through LoadPage, which
 * filters the table and fills the entries, price and image frame. UpdatePageDisplay then writes
 * those values into the statics, after LayOutPageNumbers when the tab or group has changed.
 * CreatePremiumBeautyShop loads the sprites before it builds the controls, and Show(true) needs
 * the preview figure to exist already. Window and figure sit in two process-wide slots that
 * ReleasePremiumBeautyShop empties.
 */
#include "features/shops/premium_beauty_shop.h"

#include <set>

#include "core/process_owned.h"
#include "gamedata/item_database.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "state/inventory_pocket_queries.h"
#include "tables/string_tbl.h"
#include "tables/table_classes.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/gui_event_callback.h"

namespace vaelmoor {
namespace {

// The order must match kShopSpriteFiles and the sprites array, because LoadResources fills them by
// the same index. A new sprite needs the same position in both lists and a larger array.
enum ShopSprite : size_t {
  kBackground,
  kEyeTab,
  kHairTab,
  kSkinTab,
  kPickupImage,
  kCloseButton,
  kPrevButton,
  kDigits,
  kNextButton,
};

constexpr const char16_t* kShopSpriteFiles[] = {
    u"dialog_PremiumBeautyShop.spr",
    u"radio_Premium_Eye.spr",
    u"radio_Premium_Hair.spr",
    u"radio_Premium_Skin.spr",
    u"img_PickupImage.spr",
    u"BTN_Whisper_Explane_Close.spr",
    u"btn_before.spr",
    u"Number.spr",
    u"btn_after.spr",
};

// Some of these ids appear as plain numbers in the adapter and the pickup code, so a change here
// has to be made there too.
constexpr uint32_t kEyeRadio = 800119;
constexpr uint32_t kHairRadio = 800120;
constexpr uint32_t kSkinRadio = 800121;
constexpr uint32_t kPickupImageStatic = 800122;
constexpr uint32_t kPrevGroupButton = 800123;
constexpr uint32_t kNextGroupButton = 800124;
// The ten number statics start with the tenth: 800125 shows the last page of a group, 800126 to
// 800134 its first nine.
constexpr uint32_t kTenthPageStatic = 800125;
constexpr uint32_t kFirstPageStatic = 800126;
constexpr uint32_t kPriceItemStatic = 800136;
constexpr uint32_t kPriceCountStatic = 800137;
constexpr uint32_t kHeldCountStatic = 800138;
constexpr int32_t kPageCentreX = 246;

// The record's fields by offset (eleven i32 in file order).
struct ShopRecord {
  int32_t entryId, tab, page, imageFrame, priceItemId, priceCount, characterType, chance,
      prizeItemId;
};
// cells04 starts at record offset 4, so 4 is taken off each file offset: the entry id at offset 4
// comes from byte 0, the prize item at offset 40 from byte 36.
ShopRecord ReadRecord(const TB_PREMIUMBEAUTYSHOP& r) {
  const auto at = [&r](size_t offset) {
    return static_cast<int32_t>(GetLe32(r.cells04 + offset - 4));
  };
  return {at(4), at(8), at(12), at(16), at(20), at(24), at(28), at(32), at(40)};
}

// Takes a position from 1 to 10 or a whole page number, as only the last digit counts: 3 and 23
// both give 800128, 10 and 20 both give 800125.
uint32_t PageStaticOf(int32_t k) {
  return kTenthPageStatic + static_cast<uint32_t>(k % 10);
}

int32_t OwnCharacterType() {
  const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
  return own != nullptr ? static_cast<int8_t>(own->m_characterKind) : 0;
}

std::unique_ptr<PremiumBeautyShop>& ShopSlot() {
  return ProcessOwned<std::unique_ptr<PremiumBeautyShop>, struct PremiumBeautyShopSlot>();
}

std::unique_ptr<jObject_Player>& PreviewSlot() {
  return ProcessOwned<std::unique_ptr<jObject_Player>, struct BeautyShopPreviewSlot>();
}

}  // namespace

PremiumBeautyShop::PremiumBeautyShop() {
  Init();
}

// The explicit release matters for the summon effect: members are destroyed in reverse order of
// declaration, which would free its motions and sprite before the effect that points at them.
PremiumBeautyShop::~PremiumBeautyShop() {
  ReleaseResources();
}

void PremiumBeautyShop::Init() {
  table.reset();
  tab = 1;
  page = 1;
  entries = {};
  entryCount = 0;
  entryId = 0;
  priceItemId = 0;
  priceCount = 0;
  imageFrame = -1;
  pageGroup = 0;
}

bool PremiumBeautyShop::LoadResources() {
  table = std::make_unique<PremiumbeautyshopTbl>();
  table->Load();
  bool loaded = false;
  for (size_t i = 0; i < sprites.size(); ++i)
    loaded = LoadUISprite(sprites[i], kShopSpriteFiles[i]);
  return loaded;
}

// The sprites must be loaded first, since the dialog takes its size from frame 0 and the controls
// get raw pointers to them. Old controls are removed at the start and the dialog joins the list
// only if absent, so a repeated call duplicates neither.
void PremiumBeautyShop::Build() {
  CGUIDialog& d = *this;
  d.RemoveAllControls();
  d.callback = &OnGUIEvent;
  d.id = kDialogId;
  d.sprite = sprites[kBackground].get();
  d.width = GuiFrameWidth(d.sprite, 0);
  d.height = GuiFrameHeight(d.sprite, 0);
  d.captionHeight = 20;
  d.AddRadioButton(kEyeRadio, 1, 13, 43, sprites[kEyeTab].get(), 0, 1, 0, nullptr);
  // The two other tabs follow the eyes tab in its row, a tab's width apart.
  const int32_t step = GuiFrameWidth(sprites[kEyeTab].get(), 0);
  d.AddRadioButton(kHairRadio, 1, 13 + step, 43, sprites[kHairTab].get(), 0, 1, 0, nullptr);
  d.AddRadioButton(kSkinRadio, 1, 13 + 2 * step, 43, sprites[kSkinTab].get(), 0, 1, 0, nullptr);
  if (CGUIRadioButton* eye = d.GetRadioButton(kEyeRadio)) eye->SetChecked(1, 1, 0);
  d.AddStatic(kPickupImageStatic, 26, 78, sprites[kPickupImage].get(), 0, 1, nullptr);
  d.AddButton(kPrevGroupButton, 136, 427, sprites[kPrevButton].get(), 0, 1, nullptr);
  for (int32_t k = 1; k <= 10; ++k) {
    CGUIStatic* digits = nullptr;
    if (d.AddStatic(PageStaticOf(k), kPageCentreX, 426, sprites[kDigits].get(), 0, 1, &digits) &&
        digits != nullptr)
      digits->SetSize(10, 14);
  }
  d.AddButton(kNextGroupButton, 356, 427, sprites[kNextButton].get(), 0, 1, nullptr);
  d.AddButton(800135, 327, 465, sprites[kCloseButton].get(), 0, 1, nullptr);
  CGUIStatic* price = nullptr;
  if (d.AddStatic(kPriceItemStatic, 583, 268, nullptr, 0, 1, &price) && price != nullptr)
    price->SetSize(36, 36);
  d.AddStatic(kPriceCountStatic, 645, 334, nullptr, 0, 1, nullptr);
  d.AddStatic(kHeldCountStatic, 645, 356, nullptr, 0, 1, nullptr);
  d.AddButton(800139, 575, 382, &GlobalSpriteTable()[946], 0, 1, nullptr);
  // The chance and help statics have no sprite; they are given a size by hand and serve as the
  // places whose hover tooltips the adapter draws.
  CGUIStatic* chances = nullptr;
  if (d.AddStatic(800140, 575, 411, nullptr, 0, 1, &chances) && chances != nullptr)
    chances->SetSize(54, 32);
  CGUIStatic* help = nullptr;
  if (d.AddStatic(800143, d.width - 70, 12, nullptr, 0, 1, &help) && help != nullptr)
    help->SetSize(60, 23);
  d.Refresh();
  if (GUIManager.dialogList.IndexOf(&d) < 0) GUIManager.dialogList.Add(&d);
}

void PremiumBeautyShop::ReleaseResources() {
  table.reset();
  // The effect object points at its sprite and motions: it goes first.
  summonEffect.reset();
  summonEffectSprite.reset();
  summonEffectMotions.reset();
  for (auto& sprite : sprites) sprite.reset();
}

// Opening does nothing at all without a preview figure. Otherwise the figure is dressed afresh and
// the hair tab is loaded before the dialog becomes visible, whatever tab was used last.
void PremiumBeautyShop::Show(bool show) {
  if (show) {
    if (BeautyShopPreviewAvatar() == nullptr) return;
    PreparePreview();
    SelectHairTab();
  }
  CenterOnScreen(0, 0);
  Refresh();
  SetVisible(show ? 1 : 0);
}

void PremiumBeautyShop::Hide() {
  SetVisible(0);
}

void PremiumBeautyShop::CheckTabRadio(uint32_t id) {
  if (CGUIRadioButton* radio = GetRadioButton(id)) radio->SetChecked(1, 1, 0);
}

// The members are set before LoadPage because its filter reads tab from the object, and the group
// must be 0 before the numbers are laid out.
void PremiumBeautyShop::SelectTab(int32_t value, uint32_t radio) {
  CheckTabRadio(radio);
  tab = value;
  page = 1;
  pageGroup = 0;
  if (!LoadPage(tab, 1)) return;
  LayOutPageNumbers();
  // The layout has just given every shown number its plain frame, so no earlier page needs
  // unmarking; 2 merely rewrites page 2 with the frame it already has.
  UpdatePageDisplay(2);
}

void PremiumBeautyShop::SelectEyeTab() {
  SelectTab(1, kEyeRadio);
}

void PremiumBeautyShop::SelectHairTab() {
  SelectTab(2, kHairRadio);
}

void PremiumBeautyShop::OnSkinTabClicked() {
  CheckTabRadio(kHairRadio);
  ShowSystemMessage(StringText(100011), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// Collects the records of one page into entries and reports whether there were any. The tab
// compared is the member, so it must be set before the call. When nothing matches, the previous
// count, entry id and price are put back; entries and imageFrame need no saving, as they are
// written only on a match.
bool PremiumBeautyShop::LoadPage(int32_t, int32_t wanted) {
  const int32_t oldCount = entryCount;
  const int32_t oldEntry = entryId;
  const int32_t oldPrice = priceItemId;
  const int32_t oldPriceCount = priceCount;
  entryCount = 0;
  entryId = 0;
  priceItemId = 0;
  priceCount = 0;
  if (!table) table = std::make_unique<PremiumbeautyshopTbl>();
  if (!table->IsLoaded()) table->Load();
  const int32_t own = OwnCharacterType();
  for (const auto& [key, record] : table->Records()) {
    if (record == nullptr) continue;
    const ShopRecord r = ReadRecord(*record);
    if (r.tab != tab || r.page != wanted) continue;
    // A record must be for the player's own character type, but the hair tab also takes type 0.
    // For a player of type 3, the hair tab lists types 3 and 0, the eye tab only type 3.
    if (r.characterType != own && !(tab == 2 && r.characterType == 0)) continue;
    // The entries hold 100; further records of the page are left out.
    if (entryCount >= kMaxEntries) break;
    entries[static_cast<size_t>(entryCount++)] = {r.prizeItemId, r.chance};
    // Entry id, price and image describe the page as a whole and come from its first record with a
    // price item; once that is set, later records add only their prize and chance.
    if (priceItemId == 0) {
      entryId = r.entryId;
      priceItemId = r.priceItemId;
      priceCount = r.priceCount;
      imageFrame = r.imageFrame;
    }
  }
  if (entryCount > 0) return true;
  entryCount = oldCount;
  entryId = oldEntry;
  priceItemId = oldPrice;
  priceCount = oldPriceCount;
  return false;
}

// Counts distinct page numbers in the current tab, since many records share a page: records on
// pages 1, 1, 2 and 3 give 3. It loads an unloaded table but returns 0 when there is none.
int32_t PremiumBeautyShop::CountPages() {
  if (!table) return 0;
  if (!table->IsLoaded()) table->Load();
  std::set<int32_t> pages;
  for (const auto& [key, record] : table->Records())
    if (record != nullptr && ReadRecord(*record).tab == tab) pages.insert(ReadRecord(*record).page);
  return static_cast<int32_t>(pages.size());
}

void PremiumBeautyShop::SetStaticFrame(uint32_t id, int32_t frame) {
  if (CGUIStatic* s = GetStatic(id)) s->frameIndex = static_cast<uint32_t>(frame);
}

void PremiumBeautyShop::SetStaticText(uint32_t id, const char16_t* text) {
  if (CGUIStatic* s = GetStatic(id)) s->SetTextNoResize(text);
}

// Rewrites the frame of every number it shows, which wipes the mark of the current page, so
// UpdatePageDisplay has to follow it.
void PremiumBeautyShop::LayOutPageNumbers() {
  for (int32_t k = 1; k <= 10; ++k)
    if (CGUIStatic* s = GetStatic(PageStaticOf(k))) s->visible = 0;
  const int32_t pages = CountPages();
  const int32_t q = pages / 10;
  int32_t n = 10;
  // Only the last group can be short. With 23 pages q is 2: groups 0 and 1 show ten numbers, group
  // 2 shows three. A remainder of 0 counts as a full row of ten.
  if (q == 0 || pageGroup == q) n = pages % 10 == 0 ? 10 : pages % 10;
  for (int32_t k = 1; k <= n; ++k) {
    CGUIStatic* s = GetStatic(PageStaticOf(k));
    if (s == nullptr) continue;
    s->visible = 1;
    // Numbers stand 20 pixels apart, centred on 246: three of them land at 226, 246 and 266, and
    // the arrows below go to 206 and 286.
    s->SetX(kPageCentreX - 10 * (n - 1) + 20 * (k - 1));
    s->frameIndex = static_cast<uint32_t>(10 * pageGroup + k);
  }
  const CGUIStatic* first = GetStatic(kFirstPageStatic);
  const CGUIStatic* last = GetStatic(PageStaticOf(n));
  if (CGUIControl* prev = GetControlById(kPrevGroupButton); prev != nullptr && first != nullptr)
    prev->SetX(first->x - 20);
  if (CGUIControl* next = GetControlById(kNextGroupButton); next != nullptr && last != nullptr)
    next->SetX(last->x + 20);
}

// Expects pageGroup to be changed already and opens the first page of that group, so group 2
// starts at page 21.
void PremiumBeautyShop::ChangePageGroup() {
  const int32_t first = 10 * pageGroup + 1;
  if (!LoadPage(tab, first)) return;
  LayOutPageNumbers();
  const int32_t old = page;
  page = first;
  UpdatePageDisplay(old);
}

void PremiumBeautyShop::PrevPageGroup() {
  if (pageGroup < 1) return;
  --pageGroup;
  ChangePageGroup();
}

void PremiumBeautyShop::NextPageGroup() {
  // Stops at the last group: with 20 pages, group 1 is the end because 20 <= 20, while a 21st page
  // opens group 2.
  if (CountPages() <= 10 * (pageGroup + 1)) return;
  ++pageGroup;
  ChangePageGroup();
}

void PremiumBeautyShop::OnPageClick(uint32_t id) {
  if (id < kTenthPageStatic || id > kTenthPageStatic + 9) return;
  int32_t d = static_cast<int32_t>(id - kTenthPageStatic);
  // The static with offset 0 is the tenth number, so in group 1 it means page 20, not page 10.
  if (d == 0) d = 10;
  const int32_t wanted = d + 10 * pageGroup;
  if (!LoadPage(tab, wanted)) return;
  const int32_t old = page;
  SetPage(wanted);
  UpdatePageDisplay(old);
}

void PremiumBeautyShop::UpdatePageDisplay(int32_t previousPage) {
  // A previous page from another group is skipped, because its static now shows a different
  // number: page 15 shares 800130 with page 5 and would overwrite it.
  if (previousPage > 10 * pageGroup && previousPage <= 10 * pageGroup + 10)
    SetStaticFrame(PageStaticOf(previousPage), previousPage);
  // The current page is marked by the negative of its number as the frame; the line above turns
  // the former page back to the positive one.
  SetStaticFrame(PageStaticOf(page), -page);
  // The table counts image frames from 1, the sprite from 0.
  SetStaticFrame(kPickupImageStatic, imageFrame - 1);
  SetStaticFrame(kPriceItemStatic, priceItemId);
  SetStaticText(kPriceItemStatic, GetItemDatabase().GetItemName(priceItemId));
  SetStaticText(kPriceCountStatic, FormatW(u"%d", priceCount).c_str());
  SetStaticText(kHeldCountStatic, FormatW(u"%d", HeldPriceItems()).c_str());
}

int32_t PremiumBeautyShop::HeldPriceItems() const {
  return CountItemStacksInPocket(4, priceItemId).total;
}

PremiumBeautyShop* PremiumBeautyShopWindow() {
  return ShopSlot().get();
}

PremiumBeautyShop& CreatePremiumBeautyShop() {
  auto& slot = ShopSlot();
  if (!slot) {
    slot = std::make_unique<PremiumBeautyShop>();
    slot->LoadResources();
    slot->Build();
  }
  return *slot;
}

void ReleasePremiumBeautyShop() {
  auto& slot = ShopSlot();
  if (slot) {
    // The dialog list holds the window's address, so the entry has to go before the object is
    // freed.
    if (const int32_t at = GUIManager.dialogList.IndexOf(slot.get()); at >= 0)
      GUIManager.dialogList.Remove(at);
  }
  slot.reset();
  PreviewSlot().reset();
}

jObject_Player* BeautyShopPreviewAvatar() {
  return PreviewSlot().get();
}

// Resets the figure even when it already exists, so a further call also clears its state.
void CreateBeautyShopPreviewAvatar() {
  auto& slot = PreviewSlot();
  if (!slot) slot = std::make_unique<jObject_Player>();
  slot->Reset();
}

}  // namespace vaelmoor
