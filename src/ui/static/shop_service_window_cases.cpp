/*
 * Draws the figures and texts that shop, guild and service windows keep in their statics, plus the
 * avatar of the look change window. Draw first tests the id ranges of the price figures, centred
 * rows and title bonus texts, then a switch picks font, offset, wrap width and flags for single
 * ids. The plain texts end in ShopOwnText or ShopWrapped, which use whatever font was selected
 * last, so a font has to be selected before they are called. An id that matches nothing draws
 * nothing.
 */
#include "ui/static/shop_service_window_cases.h"

#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "gamedata/text_routines.h"
#include "gui/beauty_shop_ids.h"
#include "gui/button_drawing.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/inventory_expand_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/title_nickname_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kShopWhite = 0xFFFFFFFFu;
constexpr uint32_t kShopPriceYellow = 0xFFFFFF64u;
constexpr uint32_t kShopPriceGreen = 0xFF96FF96u;
constexpr int32_t kShopDisplayStandSlot = 850;  // "auction_displaystand.spr"

// The launch line's channel code, read as a number (LaunchChannelCode).
int32_t LaunchChannelCode() {
  return AToI(PartnerCode);
}

// dx and dy are added to the control's screen point, so negative values draw left of it or above
// it. The caller selects the font.
void ShopOwnText(const CGUIStatic& control, int32_t dx, int32_t dy, uint32_t flags,
                 uint32_t colour = kShopWhite) {
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + dy, control.text, flags, colour);
}

// wrap is the width at which lines break and line the height of one line. The colour is fixed to
// white, so a coloured text has to go through ShopOwnText.
void ShopWrapped(const CGUIStatic& control, int32_t dx, int32_t dy, int32_t wrap, int32_t line,
                 uint32_t flags, float scale = 1.0f) {
  const ScreenPoint p = ControlPoint(control);
  DrawStaticTextEx(p.x + dx, p.y + dy, static_cast<float>(wrap), static_cast<float>(line),
                   control.text, flags, kShopWhite, scale);
}

void ShopDrawPriceFigure(CGUIStatic& control) {
  const int32_t code = LaunchChannelCode();
  // With channel code 1011 or 1013 just the kCashBuyPriceA figure is drawn; the others leave
  // before the font is changed.
  if (control.id != kCashBuyPriceA && (code == 1013 || code == 1011)) return;
  SelectStaticFont(3);
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  // The colour rests on the order of the ids: those up to kCashBuyBalanceB are yellow, the later
  // ones green. Renumbering them would swap colours.
  const uint32_t colour = control.id <= kCashBuyBalanceB ? kShopPriceYellow : kShopPriceGreen;
  const std::u16string figure = FormatNumberWithCommas(WToI(control.text)).substr(0, 31);
  const ScreenPoint p = ControlPoint(control);
  // The figure is aligned to the right: one 40 wide starts at P + 93 and one 60 wide at P + 73,
  // and both end at P + 133. Font 3 must be selected before the width is measured, or the edge
  // would shift.
  const int32_t x = p.x + 133 - r->GetTextWidth(figure);
  DrawStaticText(x, p.y + 1, figure, 0x1, colour);
  // This draws the first copy before the stand. Left in the queue, it would still be waiting when
  // the sprite is drawn.
  r->Flush();
  if (control.id != kCashBuyBalanceB || !IsCode1012()) return;
  // The stand goes under a second copy of the figure, which the common end draws.
  const CGUIDialog& first = GetCashBuyDialogs().AuctionChargeBuyDialog;
  // The stand is placed from the corner of the auction charge dialog, not from the control.
  SpriteSlot(kShopDisplayStandSlot).DrawFrame(0, first.x + 12, first.y + 298);
  DrawStaticText(x, p.y + 1, figure, 0x1, colour);
}

void ShopDrawLookChangeAvatar(const CGUIStatic& control) {
  if (g_pProject == nullptr || g_pProject->GetMyPlayer() == nullptr) return;
  PreviewAvatars& avatars = GetStaticContentState().avatars;
  // PreviewAvatar decides which avatar is drawn: when its soul form is set, AltPreviewAvatar takes
  // its place and flag becomes 1. PreviewAvatar must therefore exist even when the other one is
  // shown. The raw pointer is borrowed for this draw; the static content state keeps ownership.
  jObject_Player* avatar = avatars.PreviewAvatar.get();
  if (avatar == nullptr) return;
  uint8_t flag = 0;
  if (avatar->m_soulForm != 0) {
    avatar = avatars.AltPreviewAvatar.get();
    if (avatar == nullptr) return;
    flag = 1;
  }
  const ScreenPoint p = ControlPoint(control);
  // The position is set again on each draw, so the avatar follows the window when it moves.
  avatar->SetPos(p.x + 75, p.y + 170);
  avatar->DrawAvatar(DialogCameraPoint(), kShopWhite, 1.0f, flag);
}

// Operators see the id of the title selected in the list.
void ShopDrawTitleId(const CGUIStatic& control) {
  const int32_t level = AccountLevel.load();
  if (level != 1 && level != 2) return;
  const CGUIListControl* list =
      control.dialog != nullptr ? control.dialog->GetListControl(kTitleNickNameList) : nullptr;
  if (list == nullptr) return;
  // The list row is used directly as an index into TitleRows, so both must keep the same order.
  // Row 2 shows the key of titles[2]; a negative row or one past the end shows nothing, which
  // covers an empty selection and a list longer than the table.
  const int32_t row = list->GetNextSelectedIndex(-1);
  const std::vector<TitleRow>& titles = GetStageState().TitleRows;
  if (row < 0 || static_cast<size_t>(row) >= titles.size()) return;
  char16_t line[64] = {};
  FormatToBufferW(line, 64, u"TitleId = %d", titles[static_cast<size_t>(row)].key);
  const ScreenPoint p = ControlPoint(control);
  // No font is selected here; the line uses font 6, which the kTitleNickNamePoints case has set.
  DrawStaticTextEx(p.x - 150, p.y - 40, 300.0f, 10.0f, line, 0x110001, kShopWhite);
}

void ShopDrawMessageText(const CGUIStatic& control) {
  if (control.text[0] == u'\0') return;
  SelectStaticFont(0);
  ShopWrapped(control, 0, -2, control.width, 15, 0x10001);
  SelectStaticFont(0);
}

bool ShopInRange(uint32_t id, uint32_t first, uint32_t last) {
  return id >= first && id <= last;
}

// The centred one-line texts of the guild benefits and master info windows.
bool ShopIsCentredRow(uint32_t id) {
  // The member, greater and buff footnotes are not part of these ranges, although Register takes
  // them in together with their lines. They go on to the switch in Draw, which wraps them at 270.
  return ShopInRange(id, kGuildBenefitsRankFirstLine, kGuildBenefitsRankLastLine) ||
         ShopInRange(id, kGuildBenefitsMemberFirstLine, kGuildBenefitsMemberLastLine) ||
         ShopInRange(id, kGuildBenefitsGreaterFirstLine, kGuildBenefitsGreaterLastLine) ||
         ShopInRange(id, kGuildBenefitsBuffFirstLine, kGuildBenefitsBuffLastLine) ||
         ShopInRange(id, kMasterInfoFirstValue, kMasterInfoFee);
}

}  // namespace

void ShopServiceWindowCases::Draw(CGUIStatic& control) {
  const uint32_t id = control.id;
  // The range tests come before the switch, so an id inside one of these ranges never reaches a
  // case of its own.
  if (ShopInRange(id, kCashBuyBalanceA, kCashBuyPriceB)) return ShopDrawPriceFigure(control);
  if (ShopIsCentredRow(id)) {
    SelectStaticFont(6);
    return ShopOwnText(control, 0, 0, 0x11001);
  }
  if (ShopInRange(id, kTitleNickNameBonusText, kTitleNickNameSecondItemText)) {
    SelectStaticFont(6);
    return ShopWrapped(control, 0, 0, 300, 14, 0x11001);
  }
  switch (id) {
    case kRecycleHelp:
      SelectStaticFont(0);
      // ShopWrapped reads control.text, so the string has to be written into the control first.
      // This happens on each draw and replaces whatever the static held.
      control.SetTextNoResize(StringText(1080115));
      return ShopWrapped(control, -160, -50, 215, 15, 0x1);
    case kRecycleItemName:
      SelectStaticFont(0);
      return ShopWrapped(control, -55, 180, control.width, 15, 0x1001);
    case kLookChangeAvatar:
      return ShopDrawLookChangeAvatar(control);
    case kLookChangeName:
    case kRecommendCashFirstName:
    case kRecommendCashSecondName:
    case kRecommendCashThirdName:
      SelectStaticFont(0);
      return ShopOwnText(control, 0, 0, 0x10001);
    case kRecommendCashFirstPrice:
    case kRecommendCashSecondPrice:
    case kRecommendCashThirdPrice:
      SelectStaticFont(0);
      // The text wraps 5 short of the control's edge: a control 100 wide wraps at 95.
      return ShopWrapped(control, 0, 0, control.width - 5, 15, 0x1001, 0.9f);
    case kTitleNickNamePoints:
      SelectStaticFont(6);
      // One static draws two texts: its own at P + (0, -40), then, for account levels 1 and 2, the
      // selected title's id at P + (-150, -40).
      ShopWrapped(control, 0, -40, 300, 10, 0x110001);
      return ShopDrawTitleId(control);
    case kBeautyShopGuideText:
      SelectStaticFont(0);
      return ShopWrapped(control, 100, 15, 130, 15, 0x11001, 0.9f);
    case kInventoryExpandLabel:
      SelectStaticFont(0);
      return ShopWrapped(control, 0, 0, 180, 15, 0x11001);
    case kUpgradeItemIntro:
    case kEquipRefineHelp:
      SelectStaticFont(0);
      return ShopWrapped(control, 5, 0, 210, 16, 0x1);
    case kUpgradeItemName:
    case kUpgradeItemCost:
      SelectStaticFont(0);
      return ShopWrapped(control, 5, 0, 210, 16, 0x1001);
    case kGuildBenefitsMoney:
    case kGuildBenefitsFund:
    case kGuildBenefitsFame:
      SelectStaticFont(6);
      return ShopOwnText(control, 0, 0, 0x110001);
    case kGuildDonatePrompt:
    case kGuildBenefitsMemberFootnote:
    case kGuildBenefitsGreaterFootnote:
    case kGuildBenefitsBuffFootnote:
      SelectStaticFont(6);
      return ShopWrapped(control, 0, 0, 270, 14, 0x10001);
    case kPersonalShopPriceCountLabel:
    case kPersonalShopPricePriceLabel:
    case kInviteNamePrompt:
    case kBlockNamePrompt:
    case kFollowerInvitePrompt:
    case kChangeFeeRatioText:
      return ShopDrawMessageText(control);
    case 70515:
    case 71359:
      // An empty caption leaves before the font is changed.
      if (control.text[0] == u'\0') return;
      SelectStaticFont(0);
      return ShopOwnText(control, 40, 30, 0x11001, 0xFFFFFF00u);
    default:
      return;
  }
}

void ShopServiceWindowCases::Register(StaticCaseTable& table) {
  // A range also registers the ids between its ends, and Draw ignores those it has no case for. A
  // new id needs an entry here as well as a case or a range in Draw; with just one of the two,
  // nothing is drawn through this class.
  table.RegisterDraws(kCashBuyBalanceA, kCashBuyPriceB, *this);
  table.RegisterDraws(kGuildBenefitsRankFirstLine, kGuildBenefitsRankLastLine, *this);
  table.RegisterDraws(kGuildBenefitsMemberFirstLine, kGuildBenefitsMemberFootnote, *this);
  table.RegisterDraws(kGuildBenefitsGreaterFirstLine, kGuildBenefitsGreaterFootnote, *this);
  table.RegisterDraws(kGuildBenefitsBuffFirstLine, kGuildBenefitsBuffFootnote, *this);
  table.RegisterDraws(kMasterInfoFirstValue, kMasterInfoFee, *this);
  table.RegisterDraws(kRecommendCashFirstName, kRecommendCashThirdPrice, *this);
  table.RegisterDraws(kTitleNickNamePoints, kTitleNickNameSecondItemText, *this);
  for (uint32_t id : std::initializer_list<uint32_t>{15103u,
                                                     15104u,
                                                     70515u,
                                                     kRecycleHelp,
                                                     kRecycleItemName,
                                                     kLookChangeAvatar,
                                                     kLookChangeName,
                                                     kGuildBenefitsMoney,
                                                     kGuildBenefitsFund,
                                                     kGuildBenefitsFame,
                                                     71334u,
                                                     71359u,
                                                     71422u,
                                                     71571u,
                                                     71581u,
                                                     kBeautyShopGuideText,
                                                     kEquipRefineHelp,
                                                     kInventoryExpandLabel,
                                                     kUpgradeItemIntro,
                                                     kUpgradeItemName,
                                                     kUpgradeItemCost})
    table.draws.Register(id, *this);
  table.draws.Register(kGuildDonatePrompt, *this);
}

}  // namespace vaelmoor
