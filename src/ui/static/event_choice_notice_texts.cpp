/*
 * Draws captions whose place, wrap and colour depend on the control's id. Draw looks in the notice
 * table first, then in the hell dungeon lines, and leaves the remaining ids to a switch; text
 * comes either from the string table or from the control itself. Register walks the same two
 * tables, so a new row is both registered and drawn, while a new switch case also needs its id
 * added there. The selected font is shared between draws, so some paths set it and others take it
 * as they find it.
 */
#include "ui/static/event_choice_notice_texts.h"

#include <string_view>

#include "gui/alliance_battle_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_static.h"
#include "gui/parcel_search_ids.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

// A notice of the event choice window: the line form when the wrap is 0, else the block form
// at P + (0, dy) with its wrap, line height and colour.
struct EventNotice {
  // With wrap 0 only text and colour are used; lineHeight and dy matter to the block form alone.
  uint32_t id;
  int32_t text;
  int32_t wrap;
  int32_t lineHeight;
  uint32_t colour;
  int32_t dy;
};
// An id may have several rows, and all of them are drawn: 49225 stacks three texts at depths 2, 33
// and 63. Register relies on exactly one of those rows having dy 2.
constexpr EventNotice kEventNotices[] = {
    {49164, 1140267, 0, 0, 0xFF00FF00u, 0},     {49222, 1042027, 0, 0, 0xFF00FF00u, 0},
    {49236, 300110, 0, 0, 0xFF00FF00u, 0},      {49271, 1140272, 0, 0, 0xFF00FF00u, 0},
    {49172, 1140268, 168, 14, 0xFFFFFFFFu, 2},  {49238, 300115, 168, 14, 0xFFFFFFFFu, 2},
    {49166, 1140101, 216, 14, 0xFF00FF00u, 2},  {49273, 1140265, 216, 14, 0xFFFFFFFFu, 2},
    {49245, 1072007, 200, 16, 0xFFFF0000u, 2},  {49225, 1140013, 180, 14, 0xFFFFFFFFu, 2},
    {49225, 1140014, 180, 14, 0xFFFFFFFFu, 33}, {49225, 1111034, 180, 14, 0xFFFFFFFFu, 63},
};

// The hell dungeon's lines: 310 px right of P, each at its own depth.
struct HellLine {
  uint32_t id;
  int32_t dy;
};
constexpr HellLine kHellLines[] = {{kHellDungeonText1, 46},
                                   {kHellDungeonText2, 73},
                                   {kHellDungeonText3, 84},
                                   {kHellDungeonText4, 110},
                                   {kHellDungeonText5, 122}};

void DrawEventNotice(const CGUIStatic& control, const EventNotice& n) {
  const ScreenPoint p = ControlPoint(control);
  // The line form has a fixed offset of (-2, +2) and ignores the row's dy.
  if (n.wrap == 0) {
    DrawStaticText(p.x - 2, p.y + 2, StringText(n.text), 0x10001, n.colour);
    return;
  }
  DrawStaticTextEx(p.x, p.y + n.dy, static_cast<float>(n.wrap), static_cast<float>(n.lineHeight),
                   StringText(n.text), 0x1, n.colour);
}

// The chain effect guide's texts; an empty one selects no font.
void DrawGuideText(const CGUIStatic& control, int slot, int32_t lineHeight) {
  if (std::u16string_view(control.text).empty()) return;
  SelectStaticFont(slot);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticTextEx(p.x, p.y, static_cast<float>(control.width), static_cast<float>(lineHeight),
                   control.text, 0x10001, 0xFFFFFFFFu);
  SelectStaticFont(0);
}

void DrawBattleNotice(const CGUIStatic& control, int32_t text) {
  const ScreenPoint p = ControlPoint(control);
  // The block is 250 px wide and starts 105 px left of the control's point, so it spans x - 105 to
  // x + 145.
  DrawStaticTextEx(p.x - 105, p.y + 10, 250.0f, 16.0f, StringText(text), 0x1, 0xFFFFFFFFu);
  if (CTextRenderer* r = StaticTextRenderer()) r->Flush();
}

// The own text wrapped at the control's width, one line per current font height.
void DrawOwnTextInFontHeight(const CGUIStatic& control, uint32_t flags) {
  CTextRenderer* r = StaticTextRenderer();
  // The renderer supplies the line height, so without one nothing is drawn. The height is that of
  // the font selected at the time, which means a caller wanting a certain font must select it
  // first.
  if (r == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  DrawStaticTextEx(p.x, p.y, static_cast<float>(control.width),
                   static_cast<float>(r->GetFontHeight()), control.text, flags, 0xFFFFFFFFu);
}

}  // namespace

void EventChoiceNoticeTexts::Draw(CGUIStatic& control) {
  // The loop does not stop at the first match, because one id can own several rows; the flag then
  // keeps the id out of the later stages.
  bool notice = false;
  for (const EventNotice& n : kEventNotices) {
    if (n.id != control.id) continue;
    DrawEventNotice(control, n);
    notice = true;
  }
  if (notice) return;
  for (const HellLine& line : kHellLines) {
    if (line.id != control.id) continue;
    SelectStaticFont(0);
    const ScreenPoint p = ControlPoint(control);
    DrawStaticTextEx(p.x + 310, p.y + line.dy, static_cast<float>(control.width), 15.0f,
                     control.text, 0x1001, 0xFFFFFFFFu);
    return;
  }
  switch (control.id) {
    case kChainEffectGuideLine1:
    case kChainEffectGuideLine3:
      return DrawGuideText(control, 2, 18);
    case kChainEffectGuideLine2:
    case kChainEffectGuideLine4:
      return DrawGuideText(control, 0, 15);
    case kBattleRequestPicture:
      return DrawBattleNotice(control, 1065090);
    case kAllServerBattlePicture:
      return DrawBattleNotice(control, 1065014);
    case kGuildRelationPrompt:
      SelectStaticFont(0);
      return DrawOwnTextInFontHeight(control, 0x1);
    case kFollowingLabel:
      // No font is selected here, so the label's look and line height follow whatever was selected
      // before.
      DrawOwnTextInFontHeight(control, 0x10001);
      if (CTextRenderer* r = StaticTextRenderer()) r->Flush();
      return;
    default:
      return;
  }
}

void EventChoiceNoticeTexts::Register(StaticCaseTable& table) {
  // The three rows of 49225 would register the same id three times; only the one with dy 2 does
  // so.
  for (const EventNotice& n : kEventNotices)
    if (n.id != 49225 || n.dy == 2) table.draws.Register(n.id, *this);
  for (const HellLine& line : kHellLines) table.draws.Register(line.id, *this);
  table.RegisterDraws(kChainEffectGuideLine1, kChainEffectGuideLine4, *this);
  for (uint32_t id : {30058u, 30067u, 37584u, 37772u}) table.draws.Register(id, *this);
}

}  // namespace vaelmoor
