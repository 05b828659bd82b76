#include "ui/static/choice_window_texts.h"

#include <cstdint>
#include <string_view>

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

enum class CaptionForm {
  kGreen,
  kGreenLeft,
  kWhiteLeft,
  kRedDescription,
  kWhiteDescription,
  kWideDescription,
  kGuideDescription,
};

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
    case CaptionForm::kGuideDescription:
      return {true, 0, -4, 200.0f, 16.0f, 0x1, 0xFFFFFFFFu};
  }
  return {};
}

struct TableCaption {
  uint32_t id;
  CaptionForm form;
  int32_t text;
};

using F = CaptionForm;
constexpr TableCaption kTableCaptions[] = {
    {24101, F::kGreenLeft, 1010076},
    {24110, F::kGreen, 1012001},
    {24111, F::kGreen, 1012005},
    {24112, F::kGreen, 1012007},
    {24113, F::kGreen, 1012009},
    {24114, F::kGreen, 1012013},
    {24126, F::kGreen, 1012002},
    {24127, F::kGreen, 1012011},
    {24128, F::kGreen, 1012018},
    {24129, F::kGreen, 1012017},
    {24130, F::kGreen, 1012008},
    {24131, F::kGreen, 1012016},
    {24132, F::kGreen, 1012012},
    {24133, F::kGreen, 1012006},
    {24134, F::kGreen, 1012010},
    {24156, F::kGreen, 1012004},
    {24157, F::kGreen, 1012015},
    {24158, F::kGreen, 1012003},
    {24159, F::kGreen, 1012014},
    {24144, F::kGreenLeft, 1120033},
    {24313, F::kGreenLeft, 1140269},
    {24200, F::kGreenLeft, 1042012},
    {24348, F::kWhiteLeft, 1140270},
    {24351, F::kWhiteLeft, 1140271},
    {24194, F::kRedDescription, 1110001},
    {24198, F::kRedDescription, 1042011},
    {24199, F::kRedDescription, 1042011},
    {24195, F::kWhiteDescription, 1120004},
    {24196, F::kWhiteDescription, 1010216},
    {24197, F::kWhiteDescription, 1010075},
    {24160, F::kWhiteDescription, 1032018},
    {24314, F::kWideDescription, 1140264},
    {24349, F::kGuideDescription, 1140262},
    {24352, F::kGuideDescription, 1140263},
    {kEvent2Title, F::kGreenLeft, 1015139},
    {kEvent2Text, F::kWhiteDescription, 1140266},
};

constexpr uint32_t kWrappedOwnTexts[] = {14907,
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
                                         70921,
                                         kExchangeShopHeading,
                                         kSeventhEventShopSecondHeading,
                                         kSeventhEventShopHeading,
                                         kTradeShopSecondHeading,
                                         kTradeShopHeading,
                                         71622,
                                         71640,
                                         kPvpPointExchangeSecondHeading,
                                         71673};

const TableCaption* FindCaption(uint32_t id) {
  for (const TableCaption& c : kTableCaptions)
    if (c.id == id) return &c;
  return nullptr;
}

// A string-table text drawn as it stands, in the font that is current.
void DrawCaption(const CGUIStatic& control, const TableCaption& caption) {
  const FormStyle style = StyleOf(caption.form);
  const ScreenPoint p = ControlPoint(control);
  const std::u16string_view text = StringText(caption.text);
  if (style.wrapped)
    DrawStaticTextEx(p.x + style.dx, p.y + style.dy, style.wrap, style.lineHeight, text,
                     style.flags, style.colour);
  else
    DrawStaticText(p.x + style.dx, p.y + style.dy, text, style.flags, style.colour);
}

// 24220, 24221-24224 and 24233: the control's own text in its own font, place and scale.
void DrawOwnCaption(const CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  if (control.id == 24233) {
    SelectStaticFont(7);
    DrawStaticText(p.x, p.y, control.text, 0x10001, 0xFFFFFFFFu, 0.54f);
    return;
  }
  SelectStaticFont(0);
  if (control.id == 24220) {
    DrawStaticText(p.x, p.y + 2, control.text, 0x10001, 0xFFFFFFFFu);
    return;
  }
  const auto row = static_cast<int32_t>(control.id - 24221);
  DrawStaticText(p.x + 25, p.y + 27 + 25 * row, control.text, 0x10001, 0xFFFFFFFFu);
}

void DrawWrappedOwnText(const CGUIStatic& control) {
  if (control.text[0] == u'\0') return;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticTextEx(p.x, p.y - 2, static_cast<float>(control.width), 15.0f, control.text, 0x10001,
                   0xFFFFFFFFu);
}

}  // namespace

void ChoiceWindowTexts::Draw(CGUIStatic& control) {
  const uint32_t id = control.id;
  if (const TableCaption* caption = FindCaption(id)) return DrawCaption(control, *caption);
  if ((id >= 24220 && id <= 24224) || id == 24233) return DrawOwnCaption(control);
  DrawWrappedOwnText(control);
}

void ChoiceWindowTexts::Register(StaticCaseTable& table) {
  for (const TableCaption& c : kTableCaptions) table.draws.Register(c.id, *this);
  table.RegisterDraws(24220, 24224, *this);
  table.draws.Register(24233, *this);
  for (uint32_t id : kWrappedOwnTexts) table.draws.Register(id, *this);
}

}  // namespace vaelmoor
