/*
 * Draws the fixed texts of the event, shop, exchange and reward windows in one of three ways. Draw
 * first looks the control id up in a caption table that names a string-table text and a style,
 * then tests for the reward window's controls, and wraps the control's own text for everything
 * else. Register walks the same two id arrays, so a new entry in either one is both registered and
 * drawn. Nothing is kept between calls.
 */
#include "ui/static/choice_window_texts.h"

#include <cstdint>
#include <string_view>

#include "gui/alliance_battle_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_page_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/gui_static.h"
#include "gui/shop_window_ids.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

// A form names a whole look, that is colour, offset and wrapping; StyleOf holds the numbers.
enum class CaptionForm {
  kGreen,
  kGreenLeft,
  kWhiteLeft,
  kRedDescription,
  kWhiteDescription,
  kWideDescription,
  kGuideDescription,
};

// dx and dy are added to the control's point. wrap and lineHeight are read only when wrapped is
// set, so the single-line forms leave them at zero.
struct FormStyle {
  bool wrapped;
  int32_t dx;
  int32_t dy;
  float wrap;
  float lineHeight;
  uint32_t flags;
  uint32_t colour;
};

constexpr FormStyle StyleOf(CaptionForm form) {
  switch (form) {
    case CaptionForm::kGreen:
      return {false, 0, 2, 0.0f, 0.0f, 0x10001, 0xFF00FF00u};
    case CaptionForm::kGreenLeft:
      return {false, -2, 2, 0.0f, 0.0f, 0x10001, 0xFF00FF00u};
    case CaptionForm::kWhiteLeft:
      return {false, -2, 2, 0.0f, 0.0f, 0x10001, 0xFFFFFFFFu};
    case CaptionForm::kRedDescription:
      return {true, 0, 2, 148.0f, 16.0f, 0x1, 0xFFFF0000u};
    case CaptionForm::kWhiteDescription:
      return {true, 0, 2, 168.0f, 14.0f, 0x1, 0xFFFFFFFFu};
    case CaptionForm::kWideDescription:
      return {true, 0, 2, 216.0f, 14.0f, 0x1, 0xFFFFFFFFu};
    // The one form that moves the text up, by 4 pixels; the others move it down by 2.
    case CaptionForm::kGuideDescription:
      return {true, 0, -4, 200.0f, 16.0f, 0x1, 0xFFFFFFFFu};
  }
  // Reached only by a value that is not one of the enumerators. The result is an unwrapped style
  // with colour 0.
  return {};
}

// Ties a control id to its look and to the number of its text in the string table.
struct TableCaption {
  uint32_t id;
  CaptionForm form;
  int32_t text;
};

using F = CaptionForm;
// An id may appear only once: the search stops at the first match, so a second entry would never
// be drawn.
constexpr TableCaption kTableCaptions[] = {
    {kEventPageTitle, F::kGreenLeft, 1010076},
    {kEventPageALabel1, F::kGreen, 1012001},
    {kEventPageALabel2, F::kGreen, 1012005},
    {kEventPageALabel3, F::kGreen, 1012007},
    {kEventPageALabel4, F::kGreen, 1012009},
    {kEventPageALabel5, F::kGreen, 1012013},
    {kEventPageELabel1, F::kGreen, 1012002},
    {kEventPageELabel2, F::kGreen, 1012011},
    {kEventPageELabel3, F::kGreen, 1012018},
    {kEventPageFLabel1, F::kGreen, 1012017},
    {kEventPageFLabel2, F::kGreen, 1012008},
    {kEventPageFLabel3, F::kGreen, 1012016},
    {kEventPageGLabel1, F::kGreen, 1012012},
    {kEventPageGLabel2, F::kGreen, 1012006},
    {kEventPageGLabel3, F::kGreen, 1012010},
    {kShoesPageLabel1, F::kGreen, 1012004},
    {kShoesPageLabel2, F::kGreen, 1012015},
    {kShoesPageLabel3, F::kGreen, 1012003},
    {kShoesPageLabel4, F::kGreen, 1012014},
    {kEventPageHTitle, F::kGreenLeft, 1120033},
    {kReturningGiftTitle, F::kGreenLeft, 1140269},
    {kEventPageNoItemLine, F::kGreenLeft, 1042012},
    {kGuidePocketATitle, F::kWhiteLeft, 1140270},
    {kGuidePocketBTitle, F::kWhiteLeft, 1140271},
    {kShoesPageShortageLine, F::kRedDescription, 1110001},
    {kEventPageShortageLine, F::kRedDescription, 1042011},
    {kEventPageTooFewLine, F::kRedDescription, 1042011},
    {kEventPageHInfoLine, F::kWhiteDescription, 1120004},
    {kEventPageEfgInfoLine, F::kWhiteDescription, 1010216},
    {kEventPageInfoLine, F::kWhiteDescription, 1010075},
    {kShoesPageInfoLine, F::kWhiteDescription, 1032018},
    {kReturningGiftText, F::kWideDescription, 1140264},
    {kGuidePocketAText, F::kGuideDescription, 1140262},
    {kGuidePocketBText, F::kGuideDescription, 1140263},
    {kEvent2Title, F::kGreenLeft, 1015139},
    {kEvent2Text, F::kWhiteDescription, 1140266},
};

// Controls that show their own text, wrapped. The list serves registration only, since Draw
// reaches these ids by elimination; an id that is also in kTableCaptions would be drawn as a
// caption instead.
constexpr uint32_t kWrappedOwnTexts[] = {kAllianceCreateText,
                                         kShopTitle,
                                         kShopRepurchaseTitle,
                                         kEnchantInitExplanation,
                                         kEnchantInit2Explanation,
                                         kChestnutExplanation,
                                         kBloodSeedExchangeHeading,
                                         kHellExchangeHeading,
                                         kJungsuExchangeHeading,
                                         kSuyohwaTradeHeading,
                                         kTorvaMixtureText,
                                         kTorvaMixtureHint,
                                         kProtectExchangeHeading,
                                         kEventExchangeShopHeading,
                                         kPvpPointExchangeHeading,
                                         kSoulInitExplanation,
                                         kPvpPointThirdHeading,
                                         kExchangeShopHeading,
                                         kSeventhEventShopSecondHeading,
                                         kSeventhEventShopHeading,
                                         kTradeShopSecondHeading,
                                         kTradeShopHeading,
                                         71622,
                                         kTradeShopThirdHeading,
                                         kPvpPointExchangeSecondHeading,
                                         kTradeShopFourthHeading};

// Null is a normal answer and means that the id is not a table caption. The pointer refers to the
// constant table and stays valid.
const TableCaption* FindCaption(uint32_t id) {
  for (const TableCaption& c : kTableCaptions)
    if (c.id == id) return &c;
  return nullptr;
}

// A string-table text drawn as it stands, in the font that is current.
void DrawCaption(const CGUIStatic& control, const TableCaption& caption) {
  // A kWhiteLeft caption on a control at (100, 50) is drawn at (98, 52).
  const FormStyle style = StyleOf(caption.form);
  const ScreenPoint p = ControlPoint(control);
  const std::u16string_view text = StringText(caption.text);
  if (style.wrapped)
    DrawStaticTextEx(p.x + style.dx, p.y + style.dy, style.wrap, style.lineHeight, text,
                     style.flags, style.colour);
  else
    DrawStaticText(p.x + style.dx, p.y + style.dy, text, style.flags, style.colour);
}

// The reward window's title, tier captions and token count: the control's own text in its own font,
// place and scale.
void DrawOwnCaption(const CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  if (control.id == kMissionRewardTokenCount) {
    // The token count is the only text here in font 7, drawn at a scale of 0.54.
    SelectStaticFont(7);
    DrawStaticText(p.x, p.y, control.text, 0x10001, 0xFFFFFFFFu, 0.54f);
    return;
  }
  SelectStaticFont(0);
  if (control.id == kMissionRewardTitle) {
    DrawStaticText(p.x, p.y + 2, control.text, 0x10001, 0xFFFFFFFFu);
    return;
  }
  // The title and the token count have already returned, so only the tier captions get here and
  // row runs from 0 as long as their ids are consecutive. Row 2 is drawn 27 + 50 = 77 pixels below
  // the control's point.
  const auto row = static_cast<int32_t>(control.id - kMissionRewardTierCaption1);
  DrawStaticText(p.x + 25, p.y + 27 + 25 * row, control.text, 0x10001, 0xFFFFFFFFu);
}

void DrawWrappedOwnText(const CGUIStatic& control) {
  // An empty text returns before the font is touched, so the current font stays selected.
  if (control.text[0] == u'\0') return;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  // Lines break at the control's own width, so resizing the control reflows the text.
  DrawStaticTextEx(p.x, p.y - 2, static_cast<float>(control.width), 15.0f, control.text, 0x10001,
                   0xFFFFFFFFu);
}

}  // namespace

void ChoiceWindowTexts::Draw(CGUIStatic& control) {
  const uint32_t id = control.id;
  // The table comes first, so a caption entry wins over both kinds of own text.
  if (const TableCaption* caption = FindCaption(id)) return DrawCaption(control, *caption);
  // The range must hold nothing but the title and the tier captions, because DrawOwnCaption
  // derives a row from any other id in it.
  if ((id >= kMissionRewardTitle && id <= kMissionRewardTierCaption4) ||
      id == kMissionRewardTokenCount)
    return DrawOwnCaption(control);
  DrawWrappedOwnText(control);
}

void ChoiceWindowTexts::Register(StaticCaseTable& table) {
  // Registered from the table that Draw searches, so the two cannot drift apart.
  for (const TableCaption& c : kTableCaptions) table.draws.Register(c.id, *this);
  table.RegisterDraws(kMissionRewardTitle, kMissionRewardTierCaption4, *this);
  table.draws.Register(kMissionRewardTokenCount, *this);
  for (uint32_t id : kWrappedOwnTexts) table.draws.Register(id, *this);
}

}  // namespace vaelmoor
