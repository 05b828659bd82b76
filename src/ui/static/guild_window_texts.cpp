/*
 * Draws the guild windows' texts, numbers, icons and marks straight from the server records that
 * the messenger and the stage hold. Draw picks a routine by the control's id, and an id without a
 * case gets its own text drawn as a plain caption. The panel routines select font 0, read their
 * record through the bounded field helpers and place everything at fixed offsets from the
 * control's point. Nothing is cached here, so a draw shows whatever bytes the record holds at that
 * moment. An empty guild name is taken as having no guild to show and leaves a panel blank.
 */
#include "ui/static/guild_window_texts.h"

#include <string>
#include <string_view>

#include "device/jdib16.h"
#include "field/field_state.h"
#include "gui/alliance_battle_ids.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_guild_marks.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kGuildWhite = 0xFFFFFFFFu;

// The own guild's record (332 bytes) by offset.
constexpr size_t kInfoLevel = 8;
constexpr size_t kInfoPoints = 12;
constexpr size_t kInfoCount1 = 16;
constexpr size_t kInfoCount2 = 20;
constexpr size_t kInfoCount3 = 24;
constexpr size_t kInfoName = 28;
constexpr size_t kInfoText2 = 48;
constexpr size_t kInfoText3 = 68;
constexpr size_t kInfoTextId = 88;
constexpr size_t kInfoItems = 92;
// Five entries of 48 bytes from offset 92 end exactly at the record's end: 92 + 5 * 48 = 332. Only
// the item id in an entry's first four bytes is read here.
constexpr size_t kInfoItemSize = 48;
// The other guild's record (108 bytes) by offset.
constexpr size_t kViewCounts = 8;
constexpr size_t kViewName = 28;
constexpr size_t kViewText2 = 48;
constexpr size_t kViewText3 = 68;
// The last text ends with the record, 88 + 20 = 108, so a longer field would no longer fit and
// would read as empty.
constexpr size_t kViewText4 = 88;
// The soul box ranking (message 416, 256 bytes): ten values, ten names, the own value.
constexpr size_t kRankValues = 12;
constexpr size_t kRankNames = 52;
// The parts join without gaps: ten 4-byte values run from 12 to 52, ten 20-byte names from 52 to
// 252, and the own value fills the last four bytes.
constexpr size_t kRankOwnValue = 252;
constexpr size_t kGuildTextBytes = 20;

// Reads a little-endian 32-bit value, or gives 0 when its four bytes would pass the record's end.
// In the 332-byte record 328 is the last offset that is read.
template <size_t N>
int32_t GuildI32(const std::array<uint8_t, N>& r, size_t at) {
  static_assert(N >= 4);
  return at + 4 <= N ? static_cast<int32_t>(GetLe32(r.data() + at)) : 0;
}

// A 20-byte server text: up to its first NUL, never past the field.
template <size_t N>
std::string_view GuildTextField(const std::array<uint8_t, N>& r, size_t at) {
  // The whole 20-byte field has to fit, not just the text in it; otherwise the result is empty.
  if (at + kGuildTextBytes > N) return {};
  const auto* text = reinterpret_cast<const char*>(r.data() + at);
  // A text that fills all 20 bytes has no NUL, so the length is capped at the field. The view
  // points into the record and is not NUL-terminated: draw it at once, and do not keep it over a
  // record update.
  size_t n = 0;
  while (n < kGuildTextBytes && text[n] != 0) ++n;
  return std::string_view(text, n);
}

void DrawGuildText(int32_t x, int32_t y, std::string_view text, uint32_t colour,
                   uint32_t flags = 0x11001) {
  CTextRenderer* r = StaticTextRenderer();
  if (r != nullptr && !text.empty())
    r->DrawTextA(x, y, text, flags, 1.0f, colour, 255, 0xFF000000u);
}

void DrawGuildNumber(int32_t x, int32_t y, int32_t value, uint32_t colour,
                     uint32_t flags = 0x11001) {
  // The longest value, -2147483648, takes 11 characters and the NUL, so 16 are enough.
  char16_t text[16] = {};
  FormatToBufferW(text, 16, u"%d", value);
  DrawStaticText(x, y, text, flags, colour);
}

// Without an own state the faction counts as -1 and falls through to white, as does a faction
// other than 0 or 1.
uint32_t GuildFactionColour() {
  const MyInfoState* s = OwnState();
  const int32_t faction = s != nullptr ? s->Character().faction : -1;
  if (faction == 0) return 0xFF32FF32u;
  if (faction == 1) return 0xFFF79C2Au;
  return kGuildWhite;
}

const std::array<uint8_t, kGuildInfoRecordSize>& GuildInfoRecord() {
  return GetMessengerServer().guildInfo;
}

void DrawOwnPanel(const ScreenPoint& p) {
  SelectStaticFont(0);
  const auto& g = GuildInfoRecord();
  const std::string_view name = GuildTextField(g, kInfoName);
  // Without a name the rest of the record is not drawn, so a player with no guild sees no row of
  // zeros.
  if (name.empty()) return;
  DrawGuildText(p.x + 77, p.y + 265, name, GuildFactionColour());
  DrawGuildNumber(p.x + 188, p.y + 187, GuildI32(g, kInfoLevel), kGuildWhite);
  DrawGuildNumber(p.x + 188, p.y + 226, GuildI32(g, kInfoPoints), kGuildWhite);
  DrawGuildText(p.x + 77, p.y + 303, GuildTextField(g, kInfoText2), kGuildWhite);
  DrawGuildText(p.x + 188, p.y + 108, GuildTextField(g, kInfoText3), kGuildWhite);
  DrawGuildNumber(p.x + 378, p.y + 111, GuildI32(g, kInfoCount2), kGuildWhite);
  DrawGuildNumber(p.x + 378, p.y + 131, GuildI32(g, kInfoCount2), 0xFFFF3232u);
  DrawGuildNumber(p.x + 188, p.y + 265, GuildI32(g, kInfoCount3), kGuildWhite);
  DrawGuildNumber(p.x + 168, p.y + 148, GuildI32(g, kInfoCount2), kGuildWhite);
  DrawStaticText(p.x + 188, p.y + 148, u"/", 0x11001, kGuildWhite);
  DrawGuildNumber(p.x + 208, p.y + 148, GuildI32(g, kInfoCount1), kGuildWhite);
  // A negative id means there is no text; 0 is still looked up.
  if (const int32_t text_id = GuildI32(g, kInfoTextId); text_id > -1)
    DrawStaticText(p.x + 188, p.y + 303, StringText(text_id), 0x11001, kGuildWhite);
  // The ids lie at 92, 140, 188, 236 and 284, and the icons stand 36 pixels apart, from x + 251 to
  // x + 395. An entry without an icon sprite leaves its place empty, and the later ones do not
  // move up.
  for (int32_t k = 0; k < 5; ++k) {
    const int32_t item = GuildI32(g, kInfoItems + kInfoItemSize * static_cast<size_t>(k));
    if (jSprite* icon = GetItemIconSprite(item)) icon->DrawFrame(0, p.x + 251 + 36 * k, p.y + 283);
  }
  // The guild's level serves directly as the frame number of the stone sprite.
  if (jSprite* stone = GetStaticContentState().sprites.guildStone)
    stone->DrawFrameEx2(GuildI32(g, kInfoLevel), p.x + 75, p.y + 162, 1, 1.0f, 0.0f, kGuildWhite,
                        0.0f, 0.0f);
  // GuildStoneValues: the five values after the one message 939 keeps apart, drawn by their low
  // bytes read signed.
  constexpr uint32_t kStoneColours[] = {0xFF64FF64u, 0xFF6464FFu, 0xFFFF6464u, 0xFFFFFFFFu,
                                        0xFFFFFF64u};
  // Reads eventPeriod[1] to eventPeriod[5]. Because of the signed low byte, 0x00FF is drawn as -1
  // and 0x0105 as 5.
  for (size_t i = 0; i < 5; ++i) {
    const auto value = static_cast<int8_t>(ServerTexts.eventPeriod[i + 1] & 0xFF);
    DrawGuildNumber(p.x + 379, p.y + 183 + 20 * static_cast<int32_t>(i), value, kStoneColours[i]);
  }
}

// ViewedGuildRecord: the other guild's card as the messenger message that opened it left it.
const std::array<uint8_t, 108>& ViewedGuildRecord() {
  return GetMessengerServer().Records().otherGuild;
}

// OwnGuildMarkImage is the stage's mark last received or picked, ViewedGuildMarkImage the one
// the other guild's card loaded from its file; null without a stage or a mark.
jDib16* OwnGuildMarkImage() {
  // The stage keeps ownership; the pointer is fetched anew for each draw because the mark can be
  // replaced.
  return g_pMyStage != nullptr ? g_pMyStage->GuildMarks().ReceivedGuildMark.get() : nullptr;
}
jDib16* ViewedGuildMarkImage() {
  return g_pMyStage != nullptr ? g_pMyStage->GuildMarks().LoadedGuildMark.get() : nullptr;
}

void DrawOtherPanel(const ScreenPoint& p) {
  SelectStaticFont(0);
  const auto& g = ViewedGuildRecord();
  const std::string_view name = GuildTextField(g, kViewName);
  if (name.empty()) return;
  // k counts from 1: count(1) reads offset 8 and count(5) offset 24, which ends right where the
  // name begins at 28.
  auto count = [&](int32_t k) { return GuildI32(g, kViewCounts + 4 * static_cast<size_t>(k - 1)); };
  DrawGuildText(p.x + 13, p.y + 2, name, kGuildWhite);
  const int32_t faction = GetMessengerServer().Records().OtherGuildFaction();
  // A faction outside 0 to 2 gets the fallback text 10178.
  const int32_t faction_text = faction == 0   ? 1021101
                               : faction == 1 ? 1021102
                               : faction == 2 ? 1021103
                                              : 10178;
  DrawStaticText(p.x + 52, p.y + 23, StringText(faction_text), 0x11001, kGuildWhite);
  DrawGuildNumber(p.x + 13, p.y + 46, count(1), kGuildWhite);
  DrawGuildNumber(p.x + 13, p.y + 69, count(2), kGuildWhite);
  DrawGuildText(p.x + 13, p.y + 92, GuildTextField(g, kViewText2), kGuildWhite);
  DrawGuildText(p.x + 13, p.y + 115, GuildTextField(g, kViewText3), kGuildWhite);
  DrawGuildNumber(p.x + 13, p.y + 138, count(3), kGuildWhite);
  DrawGuildNumber(p.x + 13, p.y + 184, count(5), kGuildWhite);
  DrawGuildNumber(p.x - 7, p.y + 161, count(4), kGuildWhite);
  DrawGuildNumber(p.x + 33, p.y + 161, count(3), kGuildWhite);
  DrawGuildText(p.x + 13, p.y + 207, GuildTextField(g, kViewText4), kGuildWhite);
}

void DrawRankingBoard(const ScreenPoint& p) {
  SelectStaticFont(0);
  // SoulBoxRanking: message 416 as its handler keeps it.
  const std::array<uint8_t, 256>& ranking = ParcelNotice;
  // Row r takes its name from 52 + 20 * r and its value from 12 + 4 * r, so row 9 reads 232 and
  // 48. An unused row has no name to draw, but its value still appears as a number.
  for (int32_t r = 0; r < 10; ++r) {
    // The first place has its own colour and text flags, places two and three share a colour, and
    // the rest are white.
    const uint32_t colour = r == 0 ? 0xFFFF6464u : r < 3 ? 0xFF5196FFu : kGuildWhite;
    const uint32_t flags = r == 0 ? 0x1011u : 0x1001u;
    const auto row = static_cast<size_t>(r);
    DrawGuildText(p.x, p.y + 23 * r, GuildTextField(ranking, kRankNames + kGuildTextBytes * row),
                  colour, flags);
    DrawGuildNumber(p.x + 82, p.y + 23 * r, GuildI32(ranking, kRankValues + 4 * row), colour,
                    flags);
  }
  // The own line joins two sources, the name from the guild record and the value from the ranking.
  // Without a guild only this line is left out, as the ten rows are already drawn.
  const std::string_view guild = GuildTextField(GuildInfoRecord(), kInfoName);
  if (guild.empty()) return;
  DrawGuildText(p.x, p.y + 262, guild, kGuildWhite, 0x1001);
  DrawGuildNumber(p.x + 82, p.y + 262, GuildI32(ranking, kRankOwnValue), kGuildWhite, 0x1001);
}

// A null mark is normal, for a guild without one or before the stage exists, and draws nothing.
void DrawGuildMark(const ScreenPoint& p, jDib16* mark) {
  if (mark != nullptr) mark->DrawTransformed(p.x, p.y, 1, 1.0f, 0.0f, kGuildWhite, 0.0f, 0.0f);
}

void DrawGuildNotice(const CGUIStatic& control, const ScreenPoint& p) {
  if (control.text[0] == 0) return;
  SelectStaticFont(0);
  DrawStaticTextEx(p.x, p.y - 2, static_cast<float>(control.width), 18.0f, control.text, 0x10001,
                   kGuildWhite);
}

}  // namespace

void GuildWindowTexts::Draw(CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  switch (control.id) {
    case kGuildMessengerDataText:
      return DrawOwnPanel(p);
    case kOtherGuildInfoPanel:
      return DrawOtherPanel(p);
    case kSoulBoxRankingBoard:
      return DrawRankingBoard(p);
    case kGuildMessengerAllianceNoticeCount:
      SelectStaticFont(0);
      // This control shows the guild's name from the record, not its own text, and the name is
      // simply missing without a guild.
      DrawGuildText(p.x, p.y, GuildTextField(GuildInfoRecord(), kInfoName), GuildFactionColour());
      return;
    case 14485:
      return DrawGuildMark(p, OwnGuildMarkImage());
    case kOtherGuildMark:
      return DrawGuildMark(p, ViewedGuildMarkImage());
    case kGuildMessengerNoticeText:
    case kGuildMessengerAllianceNoticeText:
    case kGuildRankText:
    case kGuildRankNotice:
      return DrawGuildNotice(control, p);
    default:
      // The shared captions.
      SelectStaticFont(0);
      DrawStaticText(p.x, p.y, control.text, 0x11001, kGuildWhite);
      return;
  }
}

// Keep these ids in step with the switch in Draw: an id registered here without a case there is
// drawn as a plain caption.
void GuildWindowTexts::Register(StaticCaseTable& table) {
  for (uint32_t id :
       {14413u, 14423u, 14465u, 14477u, 14478u, 14484u, 14485u, 14913u, 14920u, 14931u,
        14932u, 14934u, 14935u, 14937u, 14938u, 15301u, 71607u, 71608u, 71982u, 71983u})
    table.draws.Register(id, *this);
  table.RegisterDraws(kAllianceInfoFirstText, kAllianceInfoLastText, *this);
  table.RegisterDraws(71915, 71917, *this);
}

}  // namespace vaelmoor
