/*
 * Draws one GUI dialog per call. CGUIDialog::OnRender looks the dialog's id up in a constant
 * table, and the row found there decides the background mode, which controls leave the normal
 * walk, and which extra functions run around it. An id without a row gets its background at its
 * own opacity and then its visible controls in array order. A row can also hand the whole drawing
 * to one function. The text renderer's font slot is shared by all dialogs, so ids that select a
 * slot end by selecting slot 0 again, unless a whole drawing returns false.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "gui/auction_ids.h"
#include "gui/beauty_shop_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/character_hud_ids.h"
#include "gui/character_window_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/dialog_overlays.h"
#include "gui/emoticon_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/guild_window_ids.h"
#include "gui/hell_dungeon_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_work_ids.h"
#include "gui/learn_skill_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/parcel_service_ids.h"
#include "gui/party_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/shared_control_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/tutorial_window_ids.h"
#include "gui/war_result_panic_ids.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

namespace {

constexpr int kPlain = kBackgroundPlain;
constexpr int kOpaque = kBackgroundOpaque;
constexpr int kFaded = kBackgroundFaded;
constexpr int kWithOpacity = kBackgroundWithOpacity;

bool InList(uint32_t id, std::initializer_list<uint32_t> ids) {
  for (uint32_t v : ids)
    if (v == id) return true;
  return false;
}

// These ids draw their text with font slot 1. OnRender tests both sets before any drawing and
// selects this one first, so an id listed in both would end up on slot 0.
bool InFontSetA(uint32_t id) {
  return InList(id, {kInventoryDialogId, kSkillDialogId, kEmoticonDialogId, kEmoticonListDialogId,
                     kPersonalShopBuyDialogId, kCharacterInfoDialogId, kSmallInputDialogId, 23000,
                     kStorageDialogId, kMinimapDialogId, kCountBoxDialogId, kPartyMemberDialogId});
}
bool InFontSetB(uint32_t id) {
  return InList(id, {kCharacterDialogId, kGuildListDialogId, kQuestJournalDialogId, kQuestDialogId,
                     kPetDialogId, kSharedEventDialogId, kTradeDialogId, kNpcShopDialogId,
                     kSystemMessageDialogId, kNpcDialogId, kPetMiniGameResultDialogId,
                     kMonsterDictionaryDialogId, kChatRoomDialogId});
}

// How one dialog id is drawn: its background mode, whether the screen is dimmed first, the
// controls taken out of the array walk (drawn before the background, after it, or never).
// A feature's extras run between the background and the walk (`before`) or after everything
// else (`after`); a whole drawing (`whole`) replaces the background and the walk and tells
// whether the final flush runs.
using OverlayStep = void (*)(CGUIDialog&);
using WholeDrawing = bool (*)(CGUIDialog&);

// Rows fill this by position, so a new field belongs at the end, or every longer row shifts. The
// two lists only refer to arrays that live as long as the row itself, which suits a static table;
// a copy that outlives its row would point at dead arrays.
struct RenderCase {
  uint32_t dialog;
  int mode;
  bool dim = false;
  // An id of 0 means no such control. The id has to stand in `skip` as well, or the walk draws the
  // control a second time on top of the background.
  uint32_t firstId = 0, firstType = 0;     // drawn before the background
  // Matched by id alone, so controls of different types that share the id all drop out of the
  // walk.
  std::initializer_list<uint32_t> skip{};  // left out of the walk
  // Ids here are repeated in `skip`; otherwise they are drawn both in the walk and after it.
  // Drawing them last puts them over the other controls, as with the combo boxes of type 5.
  std::initializer_list<uint32_t> last{};  // drawn after the walk, in order
  // One type for the whole `last` list, and unused when `lastOnlyWhenVisible` is set.
  uint32_t lastType = 0;
  bool lastOnlyWhenVisible = false;
  OverlayStep before = nullptr;
  OverlayStep after = nullptr;
  // When set, OnRender reads no other field of the row besides the id, so the mode, lists and
  // steps beside it have no effect.
  WholeDrawing whole = nullptr;
};

// Example: the chat room row names its title as first control and in `skip`, so the title is
// drawn, then the background over it, then the remaining controls. The row of 71654 skips a button
// without listing it under `last`, so this path never draws that button.
const RenderCase kCases[] = {
    {kMinimapDialogId,
     kPlain,
     false,
     kMinimapView,
     2,
     {kMinimapView, kMinimapChatRoomButton},
     {},
     0,
     false,
     nullptr,
     &DrawChatRoomButton},
    {kBeautyShopDialogId, kPlain, false, 0, 0, {}, {}, 0, false, nullptr, &DrawBeautyShopPreview},
    {800118, kPlain, false, 0, 0, {}, {}, 0, false, nullptr, &DrawSummonWindowPreview},
    {kUnificationBarDialogId,
     kPlain,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     nullptr,
     &RenderCaptionFollower70891},
    {kRecommendCashDialogId,
     kPlain,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     nullptr,
     &RenderRecommendedItems800018},
    {kInventoryDialogId,
     kPlain,
     false,
     kInventoryConvenienceAnchor,
     2,
     {kInventoryConvenienceAnchor, kInventoryAvatar, 11072},
     {},
     0,
     false,
     &DrawInventoryOverlay},
    {kTutorialInventoryDialogId,
     kPlain,
     false,
     0,
     0,
     {kTutorialInventoryFigure},
     {},
     0,
     false,
     &DrawDialog100001Overlay},
    {kCreateChatRoomDialogId,
     kPlain,
     false,
     0,
     0,
     {kCreateChatRoomKindCombo},
     {kCreateChatRoomKindCombo},
     5},
    {kParcelServiceDialogId, kPlain, false, 0, 0, {kParcelPetCombo}, {kParcelPetCombo}, 5},
    {kAuctionBuyDialogId,
     kPlain,
     true,
     0,
     0,
     {kAuctionBuyGroupCombo, kAuctionBuySubGroupCombo},
     {kAuctionBuyGroupCombo, kAuctionBuySubGroupCombo},
     5},
    {kAuctionSellDialogId,
     kPlain,
     true,
     0,
     0,
     {kAuctionPeriodCombo, kAuctionColourCombo, kAuctionMaxCountCombo, kAuctionFirstPlaceCombo,
      kAuctionHighlightCombo},
     {kAuctionPeriodCombo, kAuctionColourCombo, kAuctionMaxCountCombo, kAuctionFirstPlaceCombo,
      kAuctionHighlightCombo},
     5},
    {kRecycleDialogId, kPlain, false, 0, 0, {kRecycleCategoryCombo}, {kRecycleCategoryCombo}, 5},
    {kAuctionSearchDialogId,
     kPlain,
     true,
     0,
     0,
     {kAuctionSearchGroupCombo},
     {kAuctionSearchGroupCombo},
     5},
    {kChatRoomDialogId, kPlain, false, kChatRoomTitle, 2, {kChatRoomTitle}},
    {kOrbSlotDialogId, kPlain, false, 0, 0, {kOrbSlotCell}, {kOrbSlotCell}, 1},
    {kSoulIconDialogId, kPlain, false, 0, 0, {kSoulIcon}, {kSoulIcon}, 2},
    {kSoulHelpDialogId, kPlain, false, 0, 0, {kSoulHelpDialogId}},
    {kCharacterDialogId, kPlain, false, kCharacterPanelTab, 2, {kCharacterPanelTab}},
    {kCaptionsDialogId,
     kPlain,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     nullptr,
     &RenderCaptionWindow},
    {kSoulWindowDialogId,
     kPlain,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     nullptr,
     &RenderSoulWindow},
    {kSharedEventDialogId,
     kOpaque,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     nullptr,
     &RenderEventDialog},
    {kHelperDialogId,
     kOpaque,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     nullptr,
     &RenderHelperBalloon},
    {kLearnSkillDialogId, kOpaque, false, 0, 0, {}, {}, 0, false, nullptr, &DrawSkillLearningIcon},
    {kQuestCallDialogId, kFaded},
    {70811, kFaded},
    {kHellDungeonDialogId, kOpaque},
    {kSkillDialogId, kWithOpacity, false, 0, 0, {}, {}, 0, false, &UpdateSkillSwitchButtons},
    {70978, kOpaque},
    {71018, kOpaque},
    {kYutNoriBoardDialogId, kOpaque},
    {kDonateStoneDialogId, kOpaque, false, 0, 0, {}, {}, 0, false, &DrawDonationOverlay},
    {kYangyakResurrectionDialogId, kOpaque, false, 0, 0, {}, {}, 0, false, &FollowDialog70575},
    {kCashBuyDialogId,
     kWithOpacity,
     false,
     0,
     0,
     {kCashBuyTopButton},
     {kCashBuyTopButton},
     0,
     true},
    {71654, kWithOpacity, false, 0, 0, {kCashBuyTopButton}},
    {kCashGiftDialogId,
     kWithOpacity,
     false,
     0,
     0,
     {kCashGiftTopButton},
     {kCashGiftTopButton},
     0,
     true},
    {kEventIntegrationDialogId,
     kWithOpacity,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     &DrawEventPageExtras},
};

// The cases by dialog id, sorted once: every shown dialog looks its case up each frame, and a
// walk over the whole table touches all of it.
struct CaseIndexEntry {
  uint32_t dialog;
  // Position in kCases, kept instead of a copy so that the lookup returns the table's own row.
  uint32_t index;
};
// Taken from the table, so adding a row resizes the index with no other edit.
constexpr size_t kCaseCount = std::size(kCases);

const RenderCase* FindRenderCase(uint32_t dialogId) {
  // Built on the first call and kept. The lookup below is a binary search and depends on this
  // order.
  static const std::array<CaseIndexEntry, kCaseCount> index = [] {
    std::array<CaseIndexEntry, kCaseCount> sorted{};
    for (size_t i = 0; i < kCaseCount; ++i)
      sorted[i] = {kCases[i].dialog, static_cast<uint32_t>(i)};
    // Stable: of two cases of one id the first in the table wins, as in a walk.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const CaseIndexEntry& a, const CaseIndexEntry& b) { return a.dialog < b.dialog; });
    return sorted;
  }();
  // Finds the first entry whose id is not below the key. With ids 10, 20 and 30, key 20 stops at
  // 20, key 25 stops at 30 and key 35 reaches the end.
  const auto it =
      std::lower_bound(index.begin(), index.end(), dialogId,
                       [](const CaseIndexEntry& e, uint32_t key) { return e.dialog < key; });
  // The end test must come before the dereference. The id test rejects a near miss such as 30 for
  // key 25, and null then means the default drawing.
  return it != index.end() && it->dialog == dialogId ? &kCases[it->index] : nullptr;
}

}  // namespace

// A slot outside FontFiles, or a missing renderer, changes nothing: the font selected before stays
// in use.
void SelectGuiFontSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(FontFiles.size())) return;
  if (CTextRenderer* renderer = GetGuiServices().textRenderer)
    renderer->SelectFont(FontSlotText(FontFiles[slot]));
}

// Does nothing for a dialog without a sprite; its controls are still drawn by the caller.
void CGUIDialog::DrawBackground(int mode) {
  if (sprite == nullptr) return;
  const int32_t frame = frameIndex;
  switch (mode) {
    case kPlain:
      sprite->DrawFrame(frame, x, y);
      break;
    case kOpaque:
      sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
      break;
    case kFaded:
      sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, 0xB4FFFFFF, 0.0f, 0.0f);
      break;
    // Takes kWithOpacity and any unlisted mode. The opacity becomes the top byte over white: 128
    // gives 0x80FFFFFF, and 180 gives the same colour as kFaded. The cast comes before the shift
    // so that values from 128 up do not shift into the sign bit of an int.
    default:
      sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f,
                          (static_cast<uint32_t>(opacity) << 24) | 0xFFFFFF, 0.0f, 0.0f);
  }
}

// Covers the whole screen with black at about half strength (0x7F is 127 of 255). A dialog without
// its own sprite does not dim, and neither does a fill sprite without a frame.
void CGUIDialog::DimScreen() {
  jSprite* fill = GetGuiServices().fillSprite;
  if (sprite == nullptr || fill == nullptr || fill->frameCount < 1) return;
  fill->DrawFrameStretched(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, 0x7F000000);
}

// Array order is drawing order, so later controls cover earlier ones. A null `skip` is fine with a
// count of 0, since the inner loop then never reads it.
void CGUIDialog::DrawControls(const uint32_t* skip, int32_t skipCount) {
  for (int32_t i = 0; i < controls.GetSize(); ++i) {
    CGUIControl* c = controls.GetAt(i);
    if (c == nullptr || !c->visible) continue;
    bool skipped = false;
    for (int32_t k = 0; k < skipCount && !skipped; ++k) skipped = c->id == skip[k];
    if (!skipped) c->Render();
  }
}

// Draws the one control that GetControl returns for this id and type, and nothing if there is
// none. Unlike the walk, it does not test `visible` itself.
void CGUIDialog::RenderNamed(uint32_t controlId, uint32_t typeCode) {
  if (CGUIControl* c = GetControl(controlId, typeCode)) c->Render();
}

// Draws every visible control with this id, whatever its type, where RenderNamed draws a single
// one.
void CGUIDialog::RenderVisibleWithId(uint32_t controlId) {
  for (int32_t i = 0; i < controls.GetSize(); ++i) {
    CGUIControl* c = controls.GetAt(i);
    if (c != nullptr && c->visible && c->id == controlId) c->Render();
  }
}

void CGUIDialog::OnRender() {
  if (!visible) return;
  // The scope must be a named object: it then lasts until OnRender returns and covers all the
  // drawing below, while an unnamed temporary would end on this line. The address of the dialog's
  // `visible` field serves as the owner key.
  const SpriteTextureBudget::OwnerScope owner(&visible);
  const bool fontSetA = InFontSetA(id);
  const bool fontSetB = InFontSetB(id);
  if (fontSetA) SelectGuiFontSlot(1);
  if (fontSetB) SelectGuiFontSlot(0);

  const RenderCase* found = FindRenderCase(id);
  if (found == nullptr) {
    DrawBackground(kWithOpacity);
    DrawControls(nullptr, 0);
  } else if (found->whole != nullptr) {
    // False skips both the flush and the font step below, so those are then left to the drawing
    // itself.
    if (!found->whole(*this)) return;
  } else {
    // The order from here on is the layering. Because this control comes before the dimming, a row
    // with both would have it darkened along with the screen behind.
    if (found->firstId != 0) RenderNamed(found->firstId, found->firstType);
    if (found->dim) DimScreen();
    DrawBackground(found->mode);
    // Runs over the background and under the controls, so a change it makes to a control already
    // shows in this frame's walk.
    if (found->before != nullptr) found->before(*this);
    DrawControls(found->skip.begin(), static_cast<int32_t>(found->skip.size()));
    for (uint32_t lastId : found->last) {
      if (found->lastOnlyWhenVisible)
        RenderVisibleWithId(lastId);
      else
        RenderNamed(lastId, found->lastType);
    }
    if (found->after != nullptr) found->after(*this);
  }

  if (CTextRenderer* renderer = GetGuiServices().textRenderer) renderer->Flush();
  // Comes after the flush, so the flush still runs with this dialog's slot selected. The two extra
  // ids get slot 0 here even when neither font set selected a slot for them.
  if (fontSetA || fontSetB || id == kPetBarDialogId || id == 50512) SelectGuiFontSlot(0);
}

}  // namespace vaelmoor
