/*
 * Owns the one wedding object of the process: creates and destroys it, loads its pictures, builds
 * its three dialogs and composes the guest card message. CreateWeddingSystem replaces an existing
 * object and calls Init, which resets the state, loads the sprites and builds the dialogs on them.
 * The dialogs are members, but the GUI manager lists them by pointer, and their controls borrow
 * the sprites. Teardown therefore has a fixed order: controls, sprites, then the entries in the
 * manager's list. The gift array that the list dialog shows is sorted and cleared here too.
 */
#include "features/minigame/wedding/wedding_system.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "features/minigame/raid/boss_time_sprite.h"
#include "field/field_state.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/case_helpers.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// These values index both sprites and kSpriteFiles, so their order must be that of the file list.
// kFirstPageButton is 10, and the six page pictures take slots 10 to 15.
enum SpriteSlot : size_t {
  kEndMessage,
  kCardBack,
  kCardOk,
  kCardCancel,
  kReceivedBack,
  kReceivedOk,
  kReceivedCancel,
  kCollectButton,
  kGiftListBack,
  kNumber,
  kFirstPageButton,
};

constexpr std::array<const char16_t*, 16> kSpriteFiles = {u"Wedding_LoverEndMsg.spr",
                                                          u"Dialog_WeddingCard.spr",
                                                          u"btn_WeddingCard_ok.spr",
                                                          u"btn_WeddingCard_Cancle.spr",
                                                          u"Dialog_GetWeddingCard.spr",
                                                          u"btn_GetWeddingCard_ok.spr",
                                                          u"btn_GetWeddingCard_cancle.spr",
                                                          u"btn_GetWeddingMoney.spr",
                                                          u"Dialog_WeddingMoneyList.spr",
                                                          u"number.spr",
                                                          u"btn_number_1.spr",
                                                          u"btn_number_2.spr",
                                                          u"btn_number_3.spr",
                                                          u"btn_number_4.spr",
                                                          u"btn_number_5.spr",
                                                          u"btn_number_6.spr"};

std::unique_ptr<WeddingSystem>& Instance() {
  return ProcessOwned<std::unique_ptr<WeddingSystem>, struct WeddingSystemSlot>();
}

// The name in the client's code page within a 20-byte field: cut on a whole character so that
// the field keeps its terminating zero.
std::string NarrowName(std::u16string_view name) {
  name = name.substr(0, name.find(u'\0'));
  std::string narrow = WideToMultiByte(ClientCodePage, name);
  // Ten characters of two bytes each convert to 20 bytes, so one is dropped and 18 remain; cutting
  // the bytes at 19 would leave half a character at the end.
  while (narrow.size() > 19 && !name.empty()) {
    name.remove_suffix(1);
    narrow = WideToMultiByte(ClientCodePage, name);
  }
  return narrow;
}

// The first inventory place that holds the item; -1 when none.
int32_t InventoryIndexOf(int32_t item) {
  // Pockets are searched from 0 to 5 and the first hit wins. The result is the place alone; the
  // pocket it was found in is not returned.
  if (g_pMyInfoState == nullptr) return -1;
  for (int32_t pocket = 0; pocket <= 5; ++pocket)
    if (const int32_t index = g_pMyInfoState->FindItemIndex(item, pocket); index >= 0) return index;
  return -1;
}

// Gives 0 while there is no stage or local player, so CardMessage can be built at that time too.
int32_t OwnWeddingRole() {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return 0;
  return g_pMyStage->LocalPlayer->m_weddingRole;
}

void StartDialog(CGUIDialog& d, uint32_t id, jSprite* back, int32_t x, int32_t y) {
  BeginDialog(d, id, back);
  d.captionHeight = 20;
  d.SetLocation(x, y);
  d.UpdateRect();
}

void Register(CGUIDialog& d) {
  d.Refresh();
  // The list takes a plain pointer, and this test keeps a dialog from being listed twice if it is
  // registered again.
  if (GUIManager.dialogList.IndexOf(&d) < 0) GUIManager.dialogList.Add(&d);
}

void Unregister(CGUIDialog& d) {
  const int32_t at = GUIManager.dialogList.IndexOf(&d);
  if (at >= 0) GUIManager.dialogList.Remove(at);
}

}  // namespace

WeddingSystem::WeddingSystem() = default;

// Release empties the dialogs while their sprites still exist; the pointers then leave the
// manager's list before the member dialogs are destroyed. Without the second step the manager
// would be left with pointers to freed memory.
WeddingSystem::~WeddingSystem() {
  Release();
  for (CGUIDialog* d : {&cardDialog, &receivedCardDialog, &giftListDialog}) Unregister(*d);
}

std::span<const char16_t* const> WeddingSystem::SpriteFiles() {
  return kSpriteFiles;
}

WeddingSystem* GetWeddingSystem() {
  return Instance().get();
}

WeddingSystem& CreateWeddingSystem() {
  // The old object goes first, so its dialogs are off the manager's list before the new ones with
  // the same ids are added. Pointers and references from earlier calls do not outlast this line.
  Instance().reset();
  Instance() = std::make_unique<WeddingSystem>();
  // Init runs after the object is stored, so code reached from it can already find it through
  // GetWeddingSystem.
  Instance()->Init();
  return *Instance();
}

void DestroyWeddingSystem() {
  Instance().reset();
}

// ResetState frees the banner picture that BuildDialogs loads by way of LoadSprites, so it has to
// run first; the other way round the banner would have no sprite to draw.
void WeddingSystem::Init() {
  ResetState();
  BuildDialogs();
}

void WeddingSystem::ResetState() {
  ceremonyParticles.reset();
  sprites[kEndMessage].reset();
  coupleValue = 0;
  reserved = 0;
  messageAlpha = 200;
  ceremonyCountdown = 0;
  ceremonyStep = 0;
  tabFrames = {11, 2, 3, 4, 5, 6};
  // Page 0 starts as the chosen one, so the gift rows have a page to show before a page button is
  // used.
  pageSelected = {1, 0, 0, 0, 0, 0};
  for (auto& name : guestNames) name.fill(0);
  groomName.fill(0);
  brideName.fill(0);
  gifts.fill(WeddingGift{});
  for (auto& look : coupleLook) look.fill(0);
  giftTotal = 0;
}

void WeddingSystem::LoadSprites() {
  for (size_t i = 0; i < sprites.size(); ++i) LoadUISprite(sprites[i], kSpriteFiles[i]);
  const auto dress = [](std::unique_ptr<jSprite>& sprite, std::unique_ptr<jMotionSet>& motion,
                        const char16_t* base) {
    const std::u16string path = std::u16string(u"./data/Avatar/") + base;
    LoadSprite(sprite, path + u".spr");
    // A motion set that fails to load is dropped, so the pointer is null and not half filled.
    if (!LoadMotionSet(motion, path + u".mot")) motion.reset();
  };
  dress(groomDressSprite, groomDressMotion, u"Wedding_Man");
  dress(brideDressSprite, brideDressMotion, u"Wedding_Girl");
  dress(brideAccessorySprite, brideAccessoryMotion, u"Wedding_GirlAcc");
}

void WeddingSystem::BuildDialogs() {
  // The sprites come first, since the dialogs and buttons below are given plain pointers to them.
  LoadSprites();
  CGUIDialog& card = cardDialog;
  StartDialog(card, kWeddingCardDialog, sprites[kCardBack].get(), 300, 300);
  // The boxes stand 30 apart from y 119, so box 3 is at 119 + 90 = 209, and their ids run on from
  // kWeddingCardFirstName.
  for (int32_t i = 0; i < kGuests; ++i) {
    CGUIIMEEditBox* box = nullptr;
    card.AddIMEEditBox(kWeddingCardFirstName + static_cast<uint32_t>(i), u"", 30, 270, 104,
                       119 + 30 * i, 200, 15, 1, &box);
    if (box != nullptr) {
      box->multiLine = 0;
      box->lineSpacing = 30;
      box->buffer.Clear();
    }
  }
  if (CGUIControl* first = card.GetControlById(kWeddingCardFirstName)) {
    card.RequestFocus(first);
    first->OnFocusIn();
  }
  card.AddButton(kWeddingCardOk, 114, 299, sprites[kCardOk].get(), 0, 1, nullptr);
  card.AddButton(kWeddingCardCancel, 220, 299, sprites[kCardCancel].get(), 0, 1, nullptr);
  Register(card);

  CGUIDialog& received = receivedCardDialog;
  StartDialog(received, kWeddingReceivedCardDialog, sprites[kReceivedBack].get(), 300, 300);
  constexpr int32_t kNamePlaces[4][2] = {{60, 73}, {180, 73}, {60, 120}, {180, 120}};
  for (int32_t i = 0; i < 4; ++i) {
    // The drawing case picks the name by this id: the first two places take groom and bride in
    // font slot 0, the last two take the same names smaller in slot 1.
    const uint32_t id = kWeddingReceivedFirstStatic + static_cast<uint32_t>(i);
    received.AddStatic(id, kNamePlaces[i][0], kNamePlaces[i][1], nullptr, 0, 1, nullptr);
    ResizeControl(received, id, kGuiStatic, 98, 117);
  }
  received.AddButton(kWeddingReceivedOk, 74, 244, sprites[kReceivedOk].get(), 0, 1, nullptr);
  received.AddButton(kWeddingReceivedCancel, 180, 244, sprites[kReceivedCancel].get(), 0, 1,
                     nullptr);
  Register(received);

  CGUIDialog& list = giftListDialog;
  StartDialog(list, kWeddingGiftListDialog, sprites[kGiftListBack].get(), 100, 50);
  list.AddButton(kWeddingGiftListClose, list.width - 25, 8, GuiSprite(u"btn_CloseDialog.spr"), 0, 1,
                 nullptr);
  list.AddStatic(kWeddingGiftTotalStatic, 255, 355, nullptr, 0, 1, nullptr);
  ResizeControl(list, kWeddingGiftTotalStatic, kGuiStatic, 98, 117);
  // The three columns of the ten rows; the static render draws each row where it stands.
  for (int32_t row = 0; row < kRowsPerPage; ++row) {
    const int32_t y = 110 + 22 * row;
    // Ids run down one column before the next begins: column 2, row 3 has offset 23 and id 29571,
    // which the drawing case treats as an amount. Changing the factor 10 would break the id ranges
    // it tests.
    for (int32_t column = 0; column < 3; ++column)
      list.AddStatic(kWeddingFirstGiftRowStatic + static_cast<uint32_t>(10 * column + row),
                     30 + 100 * column, y, nullptr, 0, 1, nullptr);
  }
  list.AddButton(kWeddingCollectGifts, 224, 404, sprites[kCollectButton].get(), 0, 1, nullptr);
  for (int32_t page = 1; page <= kPages; ++page) AddPageButton(page);
  Register(list);
  registered_ = true;
}

// page counts from 1, while ids and sprite slots start at their first value: page 3 takes slot 10
// + 2 = 12 and stands at x 165 + 60 = 225. The button stays hidden until ShowGiftPageButtons finds
// gifts for its page.
void WeddingSystem::AddPageButton(int32_t page) {
  CGUIRadioButton* button = nullptr;
  giftListDialog.AddRadioButton(
      kWeddingFirstPageButton + static_cast<uint32_t>(page - 1), 1, 165 + 20 * page, 344,
      sprites[kFirstPageButton + static_cast<size_t>(page - 1)].get(), 0, 0, 0, &button);
  if (button == nullptr) return;
  button->visible = 0;
  button->SetChecked(0, 0, 0);
}

void WeddingSystem::Release() {
  // The controls go before the sprites they draw with; in the other order they would hold dangling
  // pointers for a while.
  for (CGUIDialog* d : {&cardDialog, &receivedCardDialog, &giftListDialog}) d->RemoveAllControls();
  ceremonyParticles.reset();
  for (auto& s : sprites) s.reset();
  groomDressSprite.reset();
  groomDressMotion.reset();
  brideDressSprite.reset();
  brideDressMotion.reset();
  brideAccessorySprite.reset();
  brideAccessoryMotion.reset();
  Clear();
}

// Unlike ResetState this leaves no page chosen, so ChosenGiftPage gives -1 and no amounts are
// drawn. It also disables and releases the boss time sprite, a shared object that Draw paints in
// theme 101.
void WeddingSystem::Clear() {
  coupleValue = 0;
  coupleFlag = 0;
  messageAlpha = 0;
  ceremonyCountdown = 0;
  ceremonyStep = 0;
  giftTotal = 0;
  gifts.fill(WeddingGift{});
  tabFrames.fill(0);
  pageSelected.fill(0);
  raid::GetBossTimeSprite().enabled = 0;
  raid::GetBossTimeSprite().Release();
  for (auto& name : guestNames) name.fill(0);
  groomName.fill(0);
  brideName.fill(0);
  for (auto& look : coupleLook) look.fill(0);
}

void WeddingSystem::ShowGiftPageButtons() {
  if (giftListDialog.visible == 0 || sprites[kNumber] == nullptr) return;
  for (int32_t page = 1; page <= kPages; ++page) {
    // The first entry of a page decides for the whole page: page 3 is shown if gifts[20] has a
    // guest name. A page without one is skipped, which leaves its button as it was.
    if (gifts[static_cast<size_t>(kRowsPerPage * (page - 1))].guestName[0] == 0) continue;
    const uint32_t id = kWeddingFirstPageButton + static_cast<uint32_t>(page - 1);
    // A button that is not in the dialog, for instance because its first creation failed, is added
    // here before it is shown.
    if (giftListDialog.GetRadioButton(id) == nullptr) AddPageButton(page);
    if (CGUIRadioButton* button = giftListDialog.GetRadioButton(id)) {
      button->visible = 1;
      button->SetChecked(1, 1, 0);
    }
  }
}

// Empties the range that OnGiftList fills and SortGifts orders; giftTotal keeps its value.
void WeddingSystem::ClearReceivedGifts() {
  std::fill(gifts.begin(), gifts.begin() + kReceivedGifts, WeddingGift{});
}

// Amounts 0, 500, 300, 500 become 500, 500, 300, 0, with the two equal ones in their order of
// arrival. Empty entries sink behind the real gifts, so the pages fill from the front.
void WeddingSystem::SortGifts() {
  // A stable order: only a larger amount passes a smaller one.
  std::stable_sort(gifts.begin(), gifts.begin() + kReceivedGifts,
                   [](const WeddingGift& a, const WeddingGift& b) { return a.amount > b.amount; });
}

std::array<uint8_t, WeddingSystem::kCardMessageBytes> WeddingSystem::CardMessage() const {
  auto m = NewFieldMessage<kCardMessageBytes>(652);
  for (size_t i = 0; i < guestNames.size(); ++i) {
    const std::string name =
        NarrowName(std::u16string_view(guestNames[i].data(), guestNames[i].size()));
    // Each name has a 20-byte field counted from offset 12, so the third starts at 52. NarrowName
    // returns at most 19 bytes, so a copy cannot run into the next field.
    std::memcpy(m.data() + 12 + 20 * i, name.data(), name.size());
  }
  // When the card is not in the inventory the index is -1, which goes out as 0xFFFFFFFF.
  PutLe32(m.data() + 112, static_cast<uint32_t>(InventoryIndexOf(kCardItem)));
  PutLe32(m.data() + 116, static_cast<uint32_t>(OwnWeddingRole()));
  return m;
}

void CreateWeddingDialogs() {
  CreateWeddingSystem();
}

}  // namespace vaelmoor
