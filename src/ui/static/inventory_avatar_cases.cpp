/*
 * Draws the inventory's special statics and the figure, grade and guild name that other windows
 * share with it. Draw sorts controls by id, ranges first, into small routines that read the shared
 * content state, the own player's state and the last server values; an id it does not know draws
 * nothing. The public helpers turn raw values into what is shown: an item id, a gauge percent or a
 * member grade.
 */
#include "ui/static/inventory_avatar_cases.h"

#include <cstring>
#include <string>

#include "device/jdib16.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/inventory_window_ids.h"
#include "net/messenger_server.h"
#include "objects/guild_mark_file.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/guild_messenger_cells.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "ui/ui_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

jObject_MyPlayer* LocalPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

// Moves the avatar to the control before each draw, as the same figure can be shown by controls in
// different places.
void DrawAt(jObject_Player& avatar, ScreenPoint p, uint8_t flag) {
  avatar.SetPos(p.x + 20, p.y + 85);
  avatar.DrawAvatar(DialogCameraPoint(), kWhite, 1.0f, flag);
}

// The local player's guild mark on the guild messenger window's pages 1 and 5.
void DrawGuildMark(const jObject_MyPlayer& player) {
  CGUIDialog* window = ShownDialog(kGuildMessengerDialogId);
  // Where the window has static 14485, GuildWindowTexts draws a mark for it, so drawing here as
  // well would double it.
  if (window == nullptr || window->GetStatic(14485) != nullptr) return;
  const int32_t page = GetStaticContentState().GuildMessengerPageNumber;
  if ((page != 1 && page != 5) || player.m_guildMark == nullptr) return;
  player.m_guildMark->DrawTransformed(window->x + 288, window->y + 278, 1, 1.0f, 0.0f, kWhite, 0.0f,
                                      0.0f);
}

void DrawAvatar(const CGUIStatic& control) {
  jObject_MyPlayer* player = LocalPlayer();
  if (player == nullptr) return;
  StaticContentState& ui = GetStaticContentState();
  const ScreenPoint p = ControlPoint(control);
  if (ViewingOtherPlayer != 0) {
    jObject_Player* viewed = ui.avatars.ViewedPlayerAvatar.get();
    // With another player in view but no avatar for them, the guild mark is skipped too.
    if (viewed == nullptr) return;
    DrawAt(*viewed, p, 0);
  } else {
    jObject_Player* preview = ui.avatars.PreviewAvatar.get();
    const bool inventory = control.dialog != nullptr && control.dialog->id == kInventoryDialogId;
    // A preview in soul form is replaced by the alternate figure, except in the inventory window,
    // which keeps the normal one. If the alternate is missing no figure is drawn, but the guild
    // mark still is.
    if (preview != nullptr && preview->m_soulForm != 0 && !inventory) {
      if (jObject_Player* alt = ui.avatars.AltPreviewAvatar.get()) DrawAt(*alt, p, 1);
    } else if (preview != nullptr) {
      DrawAt(*preview, p, 0);
    }
  }
  DrawGuildMark(*player);
}

void DrawMemberLine(const CGUIStatic& control) {
  if (ShownDialog(kGuildMessengerDialogId) == nullptr) return;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  // The grade is the number the local player's guild mark key starts with.
  const jObject_MyPlayer* player = LocalPlayer();
  const std::u16string_view key =
      player != nullptr ? GuildTextView(player->m_guildMarkKey) : std::u16string_view();
  // The tag counts down from 100: "07_name" gives 93, and a key without leading digits gives 100.
  // With at most two digits the result stays within 1 to 100 and fits the signed byte.
  const auto grade = static_cast<int8_t>(100 - MemberTagGrade(key));
  char16_t text[256] = {};
  FormatToBufferW(text, 256, StringText(1015030), static_cast<int32_t>(grade));
  DrawStaticText(p.x - 48, p.y - 18, text, 0x10001, kWhite, 1.0f, 200);
  CTextRenderer* r = StaticTextRenderer();
  const std::string guild = ReadGuildInfoName(GetMessengerServer().guildInfo);
  if (r == nullptr || guild.empty()) return;
  const MyInfoState* own = OwnState();
  // 0xFF stands for having no own state and leads to white.
  const uint8_t faction = own != nullptr ? own->Character().faction : 0xFF;
  const uint32_t colour = faction == 0 ? 0xFF32FF32u : faction == 1 ? 0xFFF79C2Au : kWhite;
  r->DrawTextA(p.x + 25, p.y + 121, guild, 0x11001, 1.0f, colour, 255, 0xFF000000u);
}

// The level and points are those of the last message 980.
void DrawRarodaGauge(const CGUIStatic& control) {
  const int32_t level = PlayerStatBlock[kRarodaSlotLevelWord];
  // Levels start at 1 and frames at 0, so level 3 draws frame 2; level 0 or less has no frame and
  // draws nothing.
  if (control.sprite == nullptr || level <= 0) return;
  const int32_t percent = RarodaGaugePercent(level, PlayerStatBlock[kRarodaPointsWord]);
  const ScreenPoint p = ControlPoint(control);
  control.sprite->DrawFrameClipped(level - 1, p.x, p.y, 0.0f, 0.0f, static_cast<float>(percent),
                                   100.0f, kWhite);
}

void DrawSpecialItem(const CGUIStatic& control, int32_t id) {
  // An id of 0 or less marks an empty cell and is not looked up.
  jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr;
  if (icon == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  icon->DrawFrameEx2(0, p.x + 18, p.y + 18, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
}

}  // namespace

int32_t SpecialPocketItemId(int32_t pocket, int32_t k) {
  if (g_pMyInfoState == nullptr || k < 0) return 0;
  const OwnPockets& own = g_pMyInfoState->Pockets();
  const auto at = static_cast<size_t>(k);
  if (pocket == 13)
    return at < own.msg968Values.size() ? static_cast<int32_t>(own.msg968Values[at]) : 0;
  if (pocket == 15) return at < own.msg982Items.size() ? own.msg982Items[at].itemId : 0;
  return 0;
}

namespace {

void DrawPageButton(const CGUIStatic& control) {
  // State 1 draws the base frame, state 2 the next one and the others the one after that: with
  // base 6 these are frames 6, 7 and 8.
  const int32_t d = control.mouseState == 1 ? 0 : control.mouseState == 2 ? 1 : 2;
  const ScreenPoint p = ControlPoint(control);
  SpriteSlot(773).DrawFrame(control.stateFrameBase + d, p.x, p.y);
}

// Copies the bytes, so the offset needs no alignment. The caller must keep at + 4 within the
// record.
uint32_t RecordWord(const TB_RARODASLOT& record, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&record) + at, sizeof v);
  return v;
}

}  // namespace

int32_t RarodaGaugePercent(int32_t level, int32_t points) {
  // Level 5 is answered before the table is looked at, so it needs no record.
  if (level == 5) return 100;
  float maximum = 0.0f;
  if (g_pRarodaSlotTbl != nullptr) {
    // The loop does not stop at a match, so a later record for the same level replaces an earlier
    // one.
    for (const auto& [key, record] : g_pRarodaSlotTbl->Records()) {
      if (RecordWord(*record, 4) == 0 && static_cast<int32_t>(RecordWord(*record, 8)) == level)
        maximum = static_cast<float>(RecordWord(*record, 12));
    }
  }
  // No record for the level leaves the gauge empty rather than dividing by 0.
  if (maximum == 0.0f) return 0;
  // The clamp covers negative points and points above the maximum, and the fraction is dropped:
  // 150 of 400 is 37.5 and returns 37.
  float percent = static_cast<float>(points) / maximum * 100.0f;
  if (percent < 0.0f) percent = 0.0f;
  if (percent > 100.0f) percent = 100.0f;
  return static_cast<int32_t>(percent);
}

int32_t MemberTagGrade(std::u16string_view tag) {
  int32_t n = 0;
  // Reads two digits at most and stops at the first other character: "7_a" gives 7 and "123" gives
  // 12.
  for (size_t i = 0; i < tag.size() && i < 2; ++i) {
    if (tag[i] < u'0' || tag[i] > u'9') break;
    n = n * 10 + (tag[i] - u'0');
  }
  return n;
}

void InventoryAvatarCases::Draw(CGUIStatic& control) {
  const uint32_t id = control.id;
  if (id >= kInventoryConvenienceFirstEntry && id <= kInventoryConvenienceLastEntry) {
    DrawPageButton(control);
  } else if (id >= kInventoryFirstExtendedCell && id <= kInventoryLastPreviewCell) {
    DrawSpecialItem(
        control, SpecialPocketItemId(13, static_cast<int32_t>(id - kInventoryFirstExtendedCell)));
  } else if (id == kInventoryPocket15Cell) {
    DrawSpecialItem(control, SpecialPocketItemId(15, 0));
  } else if (id == kInventoryAvatar) {
    DrawAvatar(control);
  } else if (id == kInventoryGuildName) {
    DrawMemberLine(control);
  } else if (id == kInventoryRarodaGauge) {
    DrawRarodaGauge(control);
  } else if (id == kInventoryLastItemCursor) {
    if (MyInfoState* s = OwnState()) s->DrawLastItemCursor();
  } else if (id == kInventoryConvenienceAnchor) {
    const ScreenPoint p = ControlPoint(control);
    SpriteSlot(192).DrawFrame(9, p.x, p.y);
  }
}

// Uses the same id constants as Draw; an id added only here would reach Draw and show nothing.
void InventoryAvatarCases::Register(StaticCaseTable& table) {
  table.RegisterDraws(kInventoryConvenienceFirstEntry, kInventoryConvenienceLastEntry, *this);
  table.RegisterDraws(kInventoryFirstExtendedCell, kInventoryLastPreviewCell, *this);
  for (uint32_t id : {kInventoryAvatar, kInventoryLastItemCursor, kInventoryConvenienceAnchor,
                      kInventoryPocket15Cell, kInventoryRarodaGauge})
    table.draws.Register(id, *this);
  // The guild messenger window's member grade and guild name.
  table.draws.Register(kInventoryGuildName, *this);
}

}  // namespace vaelmoor
