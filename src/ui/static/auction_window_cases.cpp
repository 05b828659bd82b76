#include "ui/static/auction_window_cases.h"

#include <string>
#include <string_view>

#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kAuctionYellow = 0xFFFFFF00u;
constexpr uint32_t kAuctionWhite = 0xFFFFFFFFu;
constexpr uint32_t kAuctionDateOrange = 0xFFFF6400u;
constexpr int32_t kAuctionTicketItem = 8950611;
// The viewed character's money in the copy of message 256.
constexpr size_t kAuctionViewedMoneyOffset = 19456;

std::u16string AuctionFigure(int64_t amount, size_t buffer) {
  return FormatNumberWithCommas(amount).substr(0, buffer - 1);
}

void AuctionDrawMoneyFigure(CGUIStatic& control) {
  SelectStaticFont(0);
  const StaticContentState& ui = GetStaticContentState();
  const MyInfoState* own = OwnState();
  if (ViewingOtherPlayer != 0 || own != nullptr) {
    const int64_t amount = ViewingOtherPlayer != 0
                               ? ui.ViewedPlayerInfo.I64(kAuctionViewedMoneyOffset)
                               : own->Pockets().money;
    const std::u16string text = AuctionFigure(amount, 50);
    if (CTextRenderer* r = StaticTextRenderer()) {
      const int32_t w = r->GetTextWidth(text);
      const ScreenPoint p = ControlPoint(control);
      DrawStaticText(p.x + control.width - w - 5, p.y + 3, text, 0x10001, kAuctionYellow);
    }
  }
  // The next control that draws without choosing a font takes this one.
  SelectStaticFont(1);
}

void AuctionDrawSecondAmount(CGUIStatic& control) {
  SelectStaticFont(0);
  const MyInfoState* own = OwnState();
  CTextRenderer* r = StaticTextRenderer();
  if (own == nullptr || r == nullptr) return;
  const std::u16string text = AuctionFigure(own->Pockets().moneySecond, 50);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + control.width + 148 - r->GetTextWidth(text), p.y, text, 0x10001,
                 kAuctionYellow);
}

void AuctionDrawOptionLabel(CGUIStatic& control) {
  SelectStaticFont(0);
  const std::u16string_view own(control.text);
  const char16_t* open = StringText(1046007);
  const bool unused = open != nullptr && own == std::u16string_view(open);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + control.width + 90, p.y + 16, own, 0x11001,
                 unused ? kAuctionWhite : kAuctionDateOrange, 0.88f);
}

// The rows of the window's list; 0 when the list is missing.
int32_t AuctionListRows(const CGUIStatic& control, uint32_t listId) {
  const CGUIListBoxMCol* list =
      control.dialog != nullptr ? control.dialog->GetListBoxMCol(listId) : nullptr;
  if (list == nullptr) return 0;
  return listId == kAuctionSearchList ? list->NamedListings.GetSize() : list->Listings.GetSize();
}

void AuctionDrawPageLabel(CGUIStatic& control, uint32_t listId, int32_t perPage, int32_t dx,
                          int32_t dy) {
  SelectStaticFont(0);
  const int32_t rows = AuctionListRows(control, listId);
  int32_t pages = rows / perPage + (rows % perPage != 0 ? 1 : 0);
  if (pages <= 0) pages = 1;
  char16_t label[22] = {};
  FormatToBufferW(label, 22, u"%s / %d", std::u16string_view(control.text), pages);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + dy, label, 0x11001, kAuctionWhite);
}

void AuctionDrawTicketIcon(CGUIStatic& control) {
  jSprite* icon = GetItemIconSprite(kAuctionTicketItem);
  if (icon == nullptr || ListingDateTimes[5] <= 0) return;
  const ScreenPoint p = ControlPoint(control);
  icon->DrawFrameEx(0, p.x, p.y, 0, 0.8f, 0.0f, kAuctionWhite, 0.0f, 0.0f);
}

}  // namespace

void AuctionWindowCases::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kInventoryMoney:
    case kAuctionMoney:
      return AuctionDrawMoneyFigure(control);
    case kAuctionSellFee:
      return AuctionDrawSecondAmount(control);
    case kAuctionBuyPage:
      return AuctionDrawPageLabel(control, kAuctionBuyList, 10, 10, -2);
    case kAuctionSellPage:
      return AuctionDrawPageLabel(control, kAuctionSellList, 5, -110, 288);
    case kAuctionSearchPage:
      return AuctionDrawPageLabel(control, kAuctionSearchList, 10, 10, -10);
    case kAuctionTicket:
      return AuctionDrawTicketIcon(control);
    default:
      if (control.id >= kAuctionFirstOptionLabel && control.id <= kAuctionLastOptionLabel)
        AuctionDrawOptionLabel(control);
      return;
  }
}

void AuctionWindowCases::Register(StaticCaseTable& table) {
  for (uint32_t id :
       std::initializer_list<uint32_t>{11017u, kAuctionMoney, kAuctionSellFee, kAuctionBuyPage,
                                       kAuctionSellPage, kAuctionSearchPage, kAuctionTicket})
    table.draws.Register(id, *this);
  table.RegisterDraws(kAuctionFirstOptionLabel, kAuctionLastOptionLabel, *this);
}

}  // namespace vaelmoor
