#include "ui/static/caption_window_cases.h"

#include <array>

#include "field/field_state.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kFirstStatic = kCaptionsTitle;
constexpr uint32_t kLastStatic = kCaptionsHelpLine;
constexpr uint32_t kFirstRecord = 500001;
constexpr uint32_t kLastRecord = 500087;
constexpr int32_t kUseLimit = 500;
constexpr int32_t kSlotDialogSprite = 512;
constexpr uint32_t kCaptionWhite = 0xFFFFFFFFu;
constexpr uint32_t kCaptionRed = 0xFFFF0000u;

enum class CaptionGroup : uint8_t { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, Z };

struct CaptionGroupRange {
  uint32_t first;
  uint32_t last;
  CaptionGroup group;
};

constexpr CaptionGroupRange kCaptionGroups[] = {
    {500001, 500001, CaptionGroup::A}, {500025, 500026, CaptionGroup::A},
    {500028, 500033, CaptionGroup::A}, {500035, 500038, CaptionGroup::A},
    {500051, 500051, CaptionGroup::A}, {500059, 500060, CaptionGroup::A},
    {500063, 500064, CaptionGroup::A}, {500066, 500066, CaptionGroup::A},
    {500073, 500073, CaptionGroup::A}, {500002, 500002, CaptionGroup::B},
    {500003, 500003, CaptionGroup::C}, {500018, 500019, CaptionGroup::C},
    {500022, 500023, CaptionGroup::C}, {500045, 500047, CaptionGroup::C},
    {500052, 500056, CaptionGroup::C}, {500070, 500070, CaptionGroup::C},
    {500004, 500004, CaptionGroup::D}, {500017, 500017, CaptionGroup::D},
    {500020, 500020, CaptionGroup::D}, {500024, 500024, CaptionGroup::D},
    {500039, 500039, CaptionGroup::D}, {500041, 500042, CaptionGroup::D},
    {500048, 500050, CaptionGroup::D}, {500058, 500058, CaptionGroup::D},
    {500067, 500068, CaptionGroup::D}, {500071, 500071, CaptionGroup::D},
    {500074, 500077, CaptionGroup::D}, {500079, 500086, CaptionGroup::D},
    {500005, 500007, CaptionGroup::E}, {500008, 500008, CaptionGroup::F},
    {500078, 500078, CaptionGroup::F}, {500087, 500087, CaptionGroup::F},
    {500009, 500012, CaptionGroup::G}, {500027, 500027, CaptionGroup::G},
    {500057, 500057, CaptionGroup::G}, {500061, 500061, CaptionGroup::G},
    {500013, 500013, CaptionGroup::H}, {500014, 500014, CaptionGroup::I},
    {500016, 500016, CaptionGroup::I}, {500021, 500021, CaptionGroup::I},
    {500015, 500015, CaptionGroup::J}, {500040, 500040, CaptionGroup::K},
    {500043, 500043, CaptionGroup::L}, {500044, 500044, CaptionGroup::M},
    {500069, 500069, CaptionGroup::N}, {500072, 500072, CaptionGroup::O},
    {500034, 500034, CaptionGroup::Z}, {500062, 500062, CaptionGroup::Z},
    {500065, 500065, CaptionGroup::Z},
};

CaptionGroup CaptionGroupOf(uint32_t record) {
  for (const CaptionGroupRange& g : kCaptionGroups)
    if (record >= g.first && record <= g.last) return g.group;
  return CaptionGroup::Z;
}

enum class CaptionKind : uint8_t { kNone, kWrapped, kOneLine, kStateText, kWarning, kUseCount };

// What one static of 800009-800013 draws for a group: the wrapped own text (wrap width, line
// height, offset, scale) or one of the composed forms.
struct CaptionCell {
  CaptionKind kind = CaptionKind::kNone;
  float wrap = 220.0f;
  float line = 14.0f;
  int32_t dy = 0;
  float scale = 1.0f;
  uint32_t flags = 0x1001;
};

constexpr CaptionCell kBlankCell{};
constexpr CaptionCell CaptionWrap(float wrap, float line, int32_t dy, float scale = 1.0f) {
  return {CaptionKind::kWrapped, wrap, line, dy, scale, 0x1001};
}
constexpr CaptionCell ComposedCell(CaptionKind kind, float wrap, float line, int32_t dy,
                                   uint32_t flags = 0x1001) {
  return {kind, wrap, line, dy, 1.0f, flags};
}

// Columns 800009, 800010, 800011, 800012, 800013, rows in the order of CaptionGroup.
constexpr std::array<std::array<CaptionCell, 5>, 16> kCaptionCells = {{
    {CaptionWrap(220, 14, 2), kBlankCell, kBlankCell, kBlankCell, kBlankCell},  // A
    {CaptionWrap(220, 14, 2), kBlankCell, kBlankCell, kBlankCell,
     ComposedCell(CaptionKind::kStateText, 250, 16, 0)},                                     // B
    {CaptionWrap(220, 14, 2), kBlankCell, kBlankCell, kBlankCell, CaptionWrap(190, 16, 0)},  // C
    {CaptionWrap(220, 14, 3, 0.9f), kBlankCell, kBlankCell, kBlankCell,
     CaptionWrap(190, 16, 0)},                                                               // D
    {CaptionWrap(220, 14, 5), CaptionWrap(220, 14, 5), kBlankCell, kBlankCell, kBlankCell},  // E
    {CaptionWrap(220, 14, 5), CaptionWrap(220, 14, 5), kBlankCell, kBlankCell,
     CaptionWrap(220, 16, 0)},  // F
    {CaptionWrap(220, 14, 5), CaptionWrap(220, 14, 5), kBlankCell, kBlankCell,
     CaptionWrap(190, 16, 0)},  // G
    {CaptionWrap(220, 14, 5), CaptionWrap(220, 14, 5), CaptionWrap(220, 14, -15), kBlankCell,
     CaptionWrap(220, 16, 3)},  // H
    {ComposedCell(CaptionKind::kOneLine, 0, 0, 2, 0x1001), kBlankCell, kBlankCell, kBlankCell,
     ComposedCell(CaptionKind::kOneLine, 0, 0, 0, 0x11001)},  // I
    {CaptionWrap(220, 14, 0), ComposedCell(CaptionKind::kWarning, 220, 14, 0),
     CaptionWrap(220, 14, 0), kBlankCell, kBlankCell},                                       // J
    {CaptionWrap(220, 14, 0), kBlankCell, kBlankCell, kBlankCell, CaptionWrap(220, 16, 0)},  // K
    {CaptionWrap(220, 14, 0), CaptionWrap(220, 14, 0), CaptionWrap(220, 14, 0),
     CaptionWrap(220, 14, 0), CaptionWrap(220, 14, 0)},  // L
    {CaptionWrap(220, 14, 5), CaptionWrap(220, 14, 5), kBlankCell, kBlankCell,
     CaptionWrap(190, 16, 0)},  // M
    {CaptionWrap(220, 14, 2), ComposedCell(CaptionKind::kUseCount, 220, 14, 0), kBlankCell,
     kBlankCell, CaptionWrap(250, 16, 0)},                                                   // N
    {CaptionWrap(220, 14, 2), kBlankCell, kBlankCell, kBlankCell, CaptionWrap(220, 16, 0)},  // O
    {kBlankCell, kBlankCell, kBlankCell, kBlankCell, kBlankCell},                            // Z
}};

void DrawWrappedCell(const ScreenPoint& p, const CaptionCell& cell, std::u16string_view text,
                     uint32_t colour) {
  DrawStaticTextEx(p.x, p.y + cell.dy, cell.wrap, cell.line, text, cell.flags, colour, cell.scale);
}

bool CaptionSlotFilled(const CGUIDialog* window, uint32_t id) {
  const CGUISlot* slot = window != nullptr ? window->GetSlot(id) : nullptr;
  return slot != nullptr && slot->SourceIndex > -1;
}

// 800010 of 500015 warns while the first and third slots hold items and the second is empty.
uint32_t CaptionWarningColour(const CGUIDialog* window) {
  const bool warn = CaptionSlotFilled(window, kCaptionsCell1) &&
                    CaptionSlotFilled(window, kCaptionsCell3) &&
                    !CaptionSlotFilled(window, kCaptionsCell2);
  return warn ? kCaptionRed : kCaptionWhite;
}

void DrawCaptionStateText(const ScreenPoint& p, const CaptionCell& cell) {
  const MyInfoState* s = OwnState();
  const int32_t state = s != nullptr ? s->registers.registerResult : 0;
  char16_t text[256] = {};
  switch (state) {
    case 0:
      FormatToBufferW(text, 256, u"%s", StringText(1010016));
      break;
    case 1:
      FormatToBufferW(text, 256, u"%s", StringText(1010017));
      break;
    case 2:
      FormatToBufferW(text, 256, StringText(1072001), s->registers.registerValue);
      break;
    case 3:
      FormatToBufferW(text, 256, u"%s", StringText(1010018));
      break;
    default:
      break;
  }
  DrawWrappedCell(p, cell, text, kCaptionWhite);
}

void DrawCaptionUseCount(const ScreenPoint& p, const CaptionCell& cell, const CGUIDialog* window) {
  char16_t text[256] = {};
  // CaptionUseCount: the value field message 770 stores (its handler names it the duel
  // confirmation's).
  const auto count = static_cast<int32_t>(ResultTexts.duelConfirmValue);
  FormatToBufferW(text, 256, StringText(1140376), count, kUseLimit);
  DrawWrappedCell(p, cell, text, kCaptionWhite);
  const int32_t dx = window != nullptr ? window->x : 0;
  const int32_t dy = window != nullptr ? window->y : 0;
  SpriteSlot(kSlotDialogSprite).DrawFrame(8, dx + 20, dy + 159);
}

void DrawCaptionCell(const CGUIStatic& control, const CaptionCell& cell) {
  const ScreenPoint p = ControlPoint(control);
  const std::u16string_view own(control.text);
  switch (cell.kind) {
    case CaptionKind::kNone:
      return;
    case CaptionKind::kWrapped:
      return DrawWrappedCell(p, cell, own, kCaptionWhite);
    case CaptionKind::kOneLine:
      DrawStaticText(p.x, p.y + cell.dy, own, cell.flags, kCaptionWhite);
      return;
    case CaptionKind::kStateText:
      return DrawCaptionStateText(p, cell);
    case CaptionKind::kWarning:
      return DrawWrappedCell(p, cell, own, CaptionWarningColour(control.dialog));
    case CaptionKind::kUseCount:
      return DrawCaptionUseCount(p, cell, control.dialog);
  }
}

bool InHelpArea(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

void ShowCaptionHelp(int32_t text_id, int32_t mx, int32_t my) {
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  r->penY -= 4;
  r->AddLine(StringText(text_id), 0x10000, 1.0f, kCaptionWhite, true);
  r->FlushAsTooltip(mx, my + 50, false, false, false);
  SelectStaticFont(0);
}

// Record 500044's two help areas, each 87 x 22 px.
void DrawCaptionHoverHelp(const CGUIStatic& control) {
  if (CTextRenderer* r = StaticTextRenderer()) r->Flush();
  const CGUIDialog* d = control.dialog;
  const int32_t dx = d != nullptr ? d->x : 0;
  const int32_t dy = d != nullptr ? d->y : 0;
  const int32_t mx = GuiMouse.x;
  const int32_t my = GuiMouse.y;
  if (InHelpArea(mx, my, dx + 19, dy + 168, dx + 106, dy + 190)) ShowCaptionHelp(1074408, mx, my);
  if (InHelpArea(mx, my, dx + 149, dy + 168, dx + 236, dy + 190)) ShowCaptionHelp(1074409, mx, my);
}

}  // namespace

void CaptionWindowCases::Draw(CGUIStatic& control) {
  SelectStaticFont(0);
  if (control.id == kFirstStatic) {
    const ScreenPoint p = ControlPoint(control);
    DrawStaticTextEx(p.x, p.y + 2, 220.0f, 14.0f, control.text, 0x1, kCaptionWhite);
  }
  const uint32_t active = GetActiveListEntryId();
  if (active < kFirstRecord || active > kLastRecord) return;
  const CaptionGroup group = CaptionGroupOf(active);
  if (control.id > kFirstStatic && control.id <= kLastStatic)
    DrawCaptionCell(control,
                    kCaptionCells[static_cast<size_t>(group)][control.id - kFirstStatic - 1]);
  if (group == CaptionGroup::M) DrawCaptionHoverHelp(control);
}

void CaptionWindowCases::Register(StaticCaseTable& table) {
  table.RegisterDraws(kFirstStatic, kLastStatic, *this);
}

}  // namespace vaelmoor
