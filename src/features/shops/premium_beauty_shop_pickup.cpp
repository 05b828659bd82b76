/*
 * Handles a pickup from the question to the result, along with the preview figure, the summon
 * effect and the hover tooltips. Once confirmed, the entry id that LoadPage stored is sent to the
 * field server if the price items suffice. OnPickupResult then dresses the figure again, refreshes
 * the held count, names the prize and starts the effect. The effect lives on through
 * UpdateSummonEffect and DrawSummonEffect until its last frame has run out.
 */
#include "features/shops/premium_beauty_shop.h"

#include <algorithm>
#include <string_view>

#include "core/screen_size.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/quest_list_records.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"
#include "ui/tooltips/hover_tooltip_dispatch.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"

namespace vaelmoor {
namespace {

constexpr size_t kPickupResultSize = 16;
constexpr uint32_t kPickupWhite = 0xFFFFFFFFu;

void PickupNotice(const std::u16string& text) {
  ShowSystemMessage(text.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, kPickupWhite);
}

// An empty slot or absent player state gives -1, the same value DressPreview uses for the places
// it leaves bare.
int32_t EquippedId(int32_t slot) {
  const MyInfoState* own = g_pMyInfoState;
  const ItemData* item = own != nullptr ? own->ItemAt(0, slot) : nullptr;
  return item != nullptr ? item->itemId : -1;
}

// The preview takes the own figure's body and its worn look of equipment slots 7 and 8.
void DressPreview(jObject_Player& preview) {
  if (const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer()) {
    preview.sprite = own->sprite;
    preview.motionSet = own->motionSet;
  }
  // The position in this list is not the equipment slot: slot 7 goes to index 4 and slot 8 to
  // index 6.
  const int32_t ids[11] = {-1, -1, -1, -1, EquippedId(7), -1, EquippedId(8), -1, -1, -1, -1};
  PlayerEquipIds look = EquipIdsFromWords(std::span<const int32_t, 11>(ids));
  ApplyPlayerEquipLook(&preview, look, false);
}

}  // namespace

void PremiumBeautyShop::ConfirmPickup() {
  ShowSystemMessage(StringText(1074618), 800141, 1, 0, 0, 0, 0, 8.0f, 53.0f, kPickupWhite);
}

// The entry id is 0 until a page has been loaded, and then nothing is sent.
void PremiumBeautyShop::OnPickupConfirmed() {
  if (entryId > 0) SendPickupRequest(entryId);
}

// Compares the price with the count in the pocket at this moment: with a price of 5, holding 5
// sends the request, while holding 4 only shows a notice naming the price item.
void PremiumBeautyShop::SendPickupRequest(int32_t id) {
  if (priceCount <= HeldPriceItems()) {
    auto m = NewUnnumberedFieldMessage<16>(985);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    GetFieldServer().Send(m.data(), static_cast<int32_t>(m.size()));
    return;
  }
  PickupNotice(FormatW(StringText(1074630), GetItemDatabase().GetItemName(priceItemId)));
}

void PremiumBeautyShop::OnPickupResult(const uint8_t* message, size_t size) {
  // The length check keeps the four-byte read at offset 12 inside the message.
  if (message == nullptr || size < kPickupResultSize) return;
  const auto prize = static_cast<int32_t>(GetLe32(message + 12));
  jObject_Player* preview = BeautyShopPreviewAvatar();
  // Prize values of 1 or less are no item to announce, so figure, count and effect stay as they
  // are.
  if (prize <= 1 || preview == nullptr) return;
  DressPreview(*preview);
  if (CGUIStatic* held = GetStatic(800138))
    held->SetTextNoResize(FormatW(u"%d", HeldPriceItems()).c_str());
  PickupNotice(FormatW(StringText(1074631), GetItemDatabase().GetItemName(prize)));
  CreateSummonEffect();
}

// Reset comes first, since the type, flags, action and look set afterwards would otherwise be
// lost.
void PremiumBeautyShop::PreparePreview() {
  jObject_Player* preview = BeautyShopPreviewAvatar();
  if (preview == nullptr) return;
  preview->Reset();
  preview->typeId = 1001;
  preview->inUse = 1;
  preview->active = 1;
  preview->SetVisible(1);
  preview->SetAction(0);
  DressPreview(*preview);
}

void PremiumBeautyShop::CreateSummonEffect() {
  // The old effect goes before its sprite and motions are replaced, because the assignments below
  // free the ones it points at.
  summonEffect.reset();
  summonEffectSprite = NewSpriteFromFile(u"./Data/Obj/Effect/SeanceSummon_Effect.spr", false);
  summonEffectMotions = NewMotionSetFromFile(u"./Data/Obj/Effect/SeanceSummon_Effect.mot");
  // If either file fails to load there is no effect object, and the update and draw calls simply
  // return.
  if (!summonEffectSprite || !summonEffectMotions) return;
  summonEffect = std::make_unique<jObject>();
  summonEffect->sprite = summonEffectSprite.get();
  summonEffect->motionSet = summonEffectMotions.get();
  summonEffect->SetMotion(0);
  summonEffect->SetFrame(0);
  summonEffect->typeId = 0;
  summonEffect->inUse = 1;
  summonEffect->active = 1;
  summonEffect->SetVisible(0);
}

void PremiumBeautyShop::UpdateSummonEffect() {
  if (!summonEffect) return;
  // The effect plays once: it is dropped when the last frame's delay has run down. Its sprite and
  // motions stay loaded until the next effect or the release.
  if (summonEffect->IsLastFrame() && summonEffect->GetDelay() <= 0) {
    summonEffect.reset();
    return;
  }
  summonEffect->Process();
}

void PremiumBeautyShop::DrawSummonEffect(int32_t x, int32_t y) {
  if (!summonEffect) return;
  summonEffect->SetPos(x, y);
  summonEffect->Draw(ScreenRect, -1);
}

// The tooltip fonts: slot 7 for lines, slot 6 for the title (zero-based in the renderer's list).
constexpr int32_t kShopTooltipFont = 6;
constexpr int32_t kShopTooltipTitleFont = 5;
constexpr int32_t kShopTooltipDx = 36;

// Draws nothing when the page has no price item or section 13 lacks it. The section number in the
// lookup and in RecordDescription must be the same, as the bytes are read as that kind of record.
void PremiumBeautyShop::DrawPriceItemTooltip(CItemTooltip& record) const {
  if (priceItemId < 1) return;
  const auto* item = GetItemDatabase().FindSection13(priceItemId);
  if (item == nullptr) return;
  ItemTooltipCall box;
  box.SelectFont(kShopTooltipTitleFont);
  box.SetWidth(150);
  box.Paragraph(std::u16string_view(item->name), 0x11000, 0.8f, 0xFF54B1FF);
  box.SelectFont(kShopTooltipFont);
  AddTooltipBodyLine(box, RecordDescription(13, item->bytes), 0xFF64FF64);
  FlushPointerBox(record, box, kShopTooltipDx, 0);
}

// Lists one line per entry of the loaded page, with the chance turned from hundredths into
// percent: 1250 is shown as 12.50%.
void PremiumBeautyShop::DrawChanceTooltip(CItemTooltip& record) const {
  ItemTooltipCall box;
  box.SelectFont(kShopTooltipFont);
  RaiseTooltipPen(box);
  // Clamping keeps the loop inside the 100 entries, whatever the public entryCount holds.
  const int32_t count = std::clamp(entryCount, 0, kMaxEntries);
  for (int32_t i = 0; i < count; ++i) {
    const Entry& entry = entries[static_cast<size_t>(i)];
    const char16_t* name = GetItemDatabase().GetItemName(entry.prizeItemId);
    AddTooltipBodyLine(box,
                       FormatW(u"%s\t\t{0x00FF00}%0.2f%%", name != nullptr ? name : u"",
                               static_cast<double>(entry.chance) / 100.0),
                       kPickupWhite);
  }
  FlushPointerBox(record, box, kShopTooltipDx, 0);
}

void PremiumBeautyShop::DrawHelpTooltip(CItemTooltip& record) const {
  ItemTooltipCall box;
  box.SelectFont(kShopTooltipFont);
  AddTooltipBodyLine(box, StringText(1074633), kPickupWhite);
  FlushPointerBox(record, box, kShopTooltipDx, 0);
}

}  // namespace vaelmoor
