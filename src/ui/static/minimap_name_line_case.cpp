/*
 * Draws the current map's name and its kind's label as two separate texts, measured first so that
 * they sit side by side. The stage state gives theme and stage; the theme leads to a kind, and the
 * kind indexes the label table.
 */
#include "ui/static/minimap_name_line_case.h"

#include <array>
#include <string_view>

#include "gamedata/startup_data.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/typed_lookups.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

struct MapKindLabel {
  int32_t text;
  uint32_t colour;
};

// Indexed by the theme's kind, so the order matters: kind 1 is text 1015142 in red.
constexpr std::array<MapKindLabel, 7> kMapKinds = {{{1015147, 0xFFC8C8C8u},
                                                    {1015142, 0xFFFF0000u},
                                                    {1015145, 0xFF00AAFFu},
                                                    {1015146, 0xFFFFFF00u},
                                                    {1015143, 0xFFFFFFFFu},
                                                    {1015144, 0xFFC832C8u},
                                                    {1015148, 0xFF00FF00u}}};
constexpr size_t kNameLimit = 255;

// The theme's kind; -1 for a theme outside the kind table (no label then).
int32_t ThemeKind(int32_t theme) {
  const std::vector<int32_t>& kinds = ThemeValues();
  if (theme < 0 || static_cast<size_t>(theme) >= kinds.size()) return -1;
  return kinds[static_cast<size_t>(theme)];
}

// Returns an empty view when the table is missing, the stage is negative or the map is unknown;
// the caller then measures and draws an empty name. The view points into the table's text.
std::u16string_view MapName(int32_t theme, int32_t stage) {
  if (!g_pMapTbl || stage < 0) return {};
  const char16_t* name = g_pMapTbl->GetMapName(theme, static_cast<uint32_t>(stage));
  if (name == nullptr) return {};
  std::u16string_view view(name);
  // A map the table lacks shows no placeholder.
  if (view == kTblNonData) return {};
  return view.substr(0, kNameLimit);
}

}  // namespace

void MinimapNameLineCase::Draw(CGUIStatic& control) {
  const StageState& stage = GetStageState();
  // Both values must be -1 to stop here. With only the stage at -1 the name is empty, but the
  // kind's label can still be drawn.
  if (stage.CurrentTheme == -1 && stage.CurrentStage == -1) return;
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  SelectStaticFont(0);
  const std::u16string_view name = MapName(stage.CurrentTheme, stage.CurrentStage);
  const int32_t nw = r->GetTextWidth(name);
  const int32_t kind = ThemeKind(stage.CurrentTheme);
  const bool labelled = kind >= 0 && kind < static_cast<int32_t>(kMapKinds.size());
  const char16_t* label = labelled ? StringText(kMapKinds[static_cast<size_t>(kind)].text) : u"";
  const int32_t lw = labelled ? r->GetTextWidth(label) : 0;
  // A name 150 wide gives 110 - 150 = -40; up to 110 there is no shift.
  const int32_t shift = nw > 110 ? 110 - nw : 0;
  const ScreenPoint p = ControlPoint(control);
  // Both texts are centred on their x. With a name of 150 and a label of 40, the name is centred
  // at p.x - 62 and ends at p.x + 13, and the label is centred at p.x + 37 and starts at p.x + 17,
  // a gap of 4.
  DrawStaticText(p.x + shift - (lw / 2 + 2), p.y, name, 0x11001, 0xFFFFFF9Bu);
  if (labelled)
    DrawStaticText(p.x + shift + nw / 2 + 2, p.y, label, 0x11001,
                   kMapKinds[static_cast<size_t>(kind)].colour);
}

void MinimapNameLineCase::Register(StaticCaseTable& table) {
  table.draws.Register(kMinimapNameLine, *this);
}

}  // namespace vaelmoor
