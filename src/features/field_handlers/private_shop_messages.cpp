/*
 * Lays out, refills and closes the private shop window from field messages, and keeps the shop
 * signs over the characters in step. The own shop runs through PrivateShopState:
 * OnPrivateShopSetup sets 1 once the window stands, a successful OnPrivateShopOpened sets 2, and a
 * close or AbandonShop returns it to 0. Browsing another shop fills the same window and keeps its
 * owner in VisitedShopOwnerId, which OnPrivateShopClosed compares before it hides anything.
 */
#include "features/field_handlers/private_shop_messages.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "features/field_handlers/second_shop.h"
#include "features/field_handlers/shop_window_controls.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/quick_slot_release.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/text_codec.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kShopWindow = kPersonalShopDialogId;
// Caps both the list and the reads per entry: in a sale message the last value sits at 28 + 20 *
// 14 = 308 and ends at 312, inside its 324 bytes.
constexpr int32_t kMostEntries = 15;
constexpr size_t kTitleAt = 20;
constexpr size_t kTitleBytes = 40;
constexpr size_t kTitleChars = 256;

int32_t I32(const uint8_t* m, size_t at) {
  return static_cast<int32_t>(GetLe32(m + at));
}

void Box(int32_t text_id) {
  ShowSystemMessage(StringText(text_id), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

std::u16string Digits(int64_t value) {
  // std::to_string gives only ASCII characters, so widening each one yields valid UTF-16.
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

void GiveFocus(CGUIDialog& window) {
  // The top dialog loses focus first, so the flag below still ends at 1 when that dialog is this
  // very window.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  window.focus = 1;
}

// The shop sign over every in-use player of the id.
void SignPlayers(int32_t id, int8_t kind, const std::u16string& title) {
  if (g_pProject == nullptr) return;
  for (jObject_Player& p : g_pProject->players) {
    if (p.inUse == 0 || p.serverId != id) continue;
    p.m_marks.shopSignKind = kind;
    p.m_marks.shopTitle.Assign(title);
  }
}

// The opening failed: the close request, the emptied title box and slot marks, no shop.
void AbandonShop(CGUIDialog* window) {
  const FieldMsg209 close = BuildFieldMsg209();
  GetFieldServer().Send(close.data(), static_cast<int32_t>(FieldMsg209::kBytes));
  if (window != nullptr)
    if (CGUIIMEEditBox* title = window->GetIMEEditBox(kPersonalShopTitleEdit))
      title->buffer.Clear();
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetSlotMarks();
  PrivateShopState = 0;
  // Cleared before the controls are removed, so the hover pointer does not go on naming one of
  // them.
  GUIHoverControl = nullptr;
  CGUIDialog::ClearFocus();
  // The steps above must happen even without a window; only hiding and emptying it needs one.
  if (window == nullptr) return;
  window->SetVisible(0);
  window->RemoveNonFixedControls();
}

}  // namespace

void OnPrivateShopSetup(MyStage&, const uint8_t* m) {
  // State 2 is the own shop already open; going on would replace its layout and put the state back
  // to 1.
  if (PrivateShopState == 2) {
    MainNoticeLines.AddLine(u"", 255, 50, 50, 1600);
    return;
  }
  // The list holds at most the 15 entries of the large shop.
  const int32_t count = std::min(I32(m, 12), kMostEntries);
  // The minimum caps only the upper end: 20 becomes 15, while 0 or -1 comes through and leaves
  // window and state untouched.
  if (count <= 0) return;
  CGUIDialog* window = FindDialog(kShopWindow);
  if (window == nullptr) return;
  window->RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  window->gameValues[0] = window->gameValues[1] = 0;
  window->SetVisible(1);
  AddShownShopButton(*window, kPersonalShopSellStartButton, 65, u"Btn_SellStart.spr");
  AddShownShopButton(*window, kPersonalShopSellCancelButton, 131, u"Btn_SellCancel.spr");
  CGUIListBoxPShop* list = AddShopList(*window, kPersonalShopSellList);
  CGUIStatic* money = nullptr;
  window->AddStatic(kPersonalShopMoney, 91, 321, nullptr, 0, 0, &money);
  if (money != nullptr) {
    money->width = 93;
    money->height = 13;
    money->SetTextNoResize(u"0");
  }
  ShowShopControl(*window, kPersonalShopTitleEdit, 1);
  // One blank entry per slot; OnPrivateShopSale later finds them by index and writes their values.
  if (list != nullptr)
    for (int32_t i = 0; i < count; ++i) list->AddItem(-1, -1, 0, 0, 0, nullptr);
  window->Refresh();
  window->Refresh();
  if (CGUIDialog* bag = FindDialog(kInventoryDialogId)) {
    bag->SetVisible(1);
    // Keeps the bag's right edge at x 316 whatever its width: a width of 200 puts it at x 116.
    bag->x = 316 - bag->width;
    bag->y = 150;
    bag->UpdateRect();
    bag->Refresh();
  }
  GiveFocus(*window);
  // Set last, so a message turned away by an earlier return leaves the state as it was.
  PrivateShopState = 1;
}

void OnPrivateShopOpened(MyStage& stage, const uint8_t* m) {
  const int32_t owner = I32(m, 12);
  const int32_t value = I32(m, 16);
  const std::u16string title =
      DecodeNameField(reinterpret_cast<const char*>(m + kTitleAt), kTitleBytes, kTitleChars);
  // A value of 5 gives kind 3. A negative value gives 255, which is -1 in this signed byte.
  const auto kind = static_cast<int8_t>(ShopKindFromValue(value));
  if (owner != MyCharacterId) {
    SignPlayers(owner, kind, title);
    return;
  }
  CGUIDialog* window = FindDialog(kShopWindow);
  if (value >= 0) {
    jObject_MyPlayer* own = stage.LocalPlayer;
    if (own == nullptr) return;
    if (GetStageState().PShopCooldown > 0) GetStageState().PShopCooldown = 0;
    own->m_marks.shopSignKind = kind;
    own->m_marks.shopTitle.Assign(title);
    PrivateShopState = 2;
    if (window != nullptr) {
      ShowShopControl(*window, kPersonalShopSellStartButton, 0);
      ShowShopControl(*window, kPersonalShopSellCancelButton, 1);
    }
    SwitchOffActiveSkills(stage, 0);
    own->speed = 0.0f;
  } else if (value == -3) {
    // Only the box appears for -3: window, title and state stay, unlike the other negative values,
    // which abandon the shop.
    Box(1040054);
  } else {
    AbandonShop(window);
  }
}

void OnPrivateShopClosed(MyStage& stage, const uint8_t* m) {
  const int32_t owner = I32(m, 12);
  // For the own shop only the sign and the state are reset; the window is not touched on this
  // path.
  if (owner == MyCharacterId) {
    if (jObject_MyPlayer* own = stage.LocalPlayer) {
      own->m_marks.shopSignKind = 0;
      own->m_marks.shopTitle.Clear();
    }
    PrivateShopState = 0;
    return;
  }
  SignPlayers(owner, 0, u"");
  CGUIDialog* window = FindDialog(kShopWindow);
  StageState& state = GetStageState();
  // The own shop and a visited one share this window. A nonzero state means it belongs to the own
  // shop, so another player's close must not hide it, nor may the close of a shop other than the
  // visited one.
  if (window == nullptr || window->visible == 0 || PrivateShopState != 0 ||
      state.VisitedShopOwnerId != owner)
    return;
  CGUIDialog::ClearFocus();
  window->SetVisible(0);
  state.VisitedShopOwnerId = -1;
  Box(1040034);
}

void OnPrivateShopSale(MyStage&, const uint8_t* m) {
  CGUIDialog* window = FindDialog(kShopWindow);
  if (window == nullptr || window->visible == 0 || I32(m, 12) != MyCharacterId) return;
  if (CGUIListBoxPShop* list = window->GetPShopListBox(kPersonalShopSellList))
    for (int32_t i = 0; i < kMostEntries && i < list->GetItemCount(); ++i)
      if (PShopListItem* entry = list->GetItem(i))
        entry->value = I32(m, 28 + 20 * static_cast<size_t>(i));
  if (g_pMyInfoState != nullptr) {
    std::array<std::pair<int32_t, int32_t>, 12> marks{};
    const auto& kept = g_pMyInfoState->Trade().tradeMarksB;
    for (size_t i = 0; i < marks.size(); ++i) marks[i] = {kept[i].a, kept[i].b};
    ReleaseMarkedQuickSlots(marks);
  }
  // The low half is at byte 16, the high half at 20: low 5 and high 1 give 4294967301. Both halves
  // stay unsigned, since a negative low half would spread its sign into the high one.
  const auto money =
      static_cast<int64_t>((static_cast<uint64_t>(GetLe32(m + 20)) << 32) | GetLe32(m + 16));
  if (auto* text = dynamic_cast<CGUIStatic*>(window->GetControlById(kPersonalShopMoney)))
    text->SetTextNoResize(Digits(money).c_str());
}

void OnPrivateShopGoods(MyStage& stage, const uint8_t* m) {
  StageState& state = GetStageState();
  const int32_t theme = state.CurrentTheme;
  const int32_t map = state.CurrentStage;
  // Stages 51 to 59 pass under any theme, stages 1 and 2 only under theme 99.
  if (!((map >= 51 && map <= 59) || (theme == 99 && (map == 1 || map == 2)))) return;
  if (CGUIDialog* npc_shop = FindDialog(kNpcShopDialogId);
      npc_shop != nullptr && npc_shop->visible != 0) {
    Box(1130042);
    return;
  }
  const int32_t owner = I32(m, 12);
  if (owner != stage.MouseData().ShopOwnerId) return;
  CGUIDialog* window = FindDialog(kShopWindow);
  if (window == nullptr) return;
  // OnPrivateShopClosed needs this id to recognise the shop on screen when its owner closes it.
  state.VisitedShopOwnerId = owner;
  // Stays 0 when no player in use has the owner's id, which then selects 15 goods below.
  int8_t kind = 0;
  if (g_pProject != nullptr)
    for (const jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.serverId == owner) kind = p.m_marks.shopSignKind;
  window->RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  window->gameValues[0] = 0;
  window->SetVisible(1);
  AddShownShopButton(*window, kPersonalShopBuyButton, 65, u"btn_buy.spr");
  AddShownShopButton(*window, kPersonalShopOutButton, 131, u"btn_out.spr");
  CGUIListBoxPShop* list = AddShopList(*window, kPersonalShopBrowseList);
  ShowShopControl(*window, kPersonalShopTitleEdit, 0);
  CGUIStatic* title = nullptr;
  window->AddStatic(kPersonalShopBrowseTitle, 25, 42, nullptr, 0, 0, &title);
  if (title != nullptr)
    title->SetTextNoResize(
        DecodeNameField(reinterpret_cast<const char*>(m + 16), kTitleBytes, kTitleChars).c_str());
  // The small shop shows 6 goods, the others 15; each record is 120 bytes from byte 56.
  const int32_t goods = kind == 1 ? 6 : kMostEntries;
  // The last of 15 records starts at 56 + 120 * 14 = 1736 and ends at 1856, the whole message.
  if (list != nullptr)
    for (int32_t i = 0; i < goods; ++i)
      list->AddItem(0, 0, 0, 0, 0, m + 56 + kShopItemRecordSize * static_cast<size_t>(i));
  window->Refresh();
  window->Refresh();
  GiveFocus(*window);
}

}  // namespace vaelmoor
