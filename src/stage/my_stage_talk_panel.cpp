/*
 * Paints the talk panel from the view the talk panel port hands out and picks the class mark for
 * the panel's item. The draw works from back to front: background, then in the shop modes the NPC
 * with its item and marks, then the avatar, the spoken line and the name. It keeps no state of its
 * own; the blinking parts follow the global frame counter, and the font slot is put back to 0
 * after the text.
 */
#include "stage/my_stage_talk_panel.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/realm_war_port.h"
#include "gamedata/item_database.h"
#include "gui/gui_services.h"
#include "objects/game_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_settings.h"
#include "stage/talk_panel_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr size_t kTalkTextUnits = 255;

void Centred(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour) {
  if (sprite != nullptr) sprite->DrawFrameEx2(frame, x, y, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// Spring, summer and autumn by the month's quarter, winter otherwise.
int32_t SeasonFrame(int32_t month) {
  // Months 3 to 5 give quarter 1 and frame 0, 6 to 8 frame 1, 9 to 11 frame 2. December gives 4,
  // January and February give 0, and all three fall to frame 3.
  const int32_t quarter = month / 3;
  return quarter >= 1 && quarter <= 3 ? quarter - 1 : 3;
}

// An empty result means that no name is drawn. That is the case for kind 1 with level -1 and for
// kinds other than 0 and 1.
std::u16string NameLine(const TalkPanelView& panel) {
  if (panel.kind == 0) return FormatW(u"- %s -", std::u16string_view(panel.name));
  if (panel.kind == 1 && panel.level != -1)
    return FormatW(u"[%d%s]+ %s +", panel.level, std::u16string_view(StringText(1044053)),
                   std::u16string_view(panel.name));
  return {};
}

void DrawShopItem(const MyStageOverlaysData& o, const TalkPanelView& panel, int32_t x, int32_t y) {
  // The override changes only the icon; the class mark below still follows the panel's own itemId.
  const int32_t shown = panel.overrideItemId > 0 ? panel.overrideItemId : panel.itemId;
  if (jSprite* icon = GetItemIconSprite(shown)) icon->DrawFrame(0, x, y);
  jSprite* marks = o.MiniIconSprite;
  if (marks == nullptr) return;
  if (panel.marked != 0) marks->DrawFrameCentered(16, x, y);
  const int32_t frame = TalkItemClassFrame(panel.itemId, panel.itemKindValue);
  if (frame >= 0) marks->DrawFrame(frame, x, y);
  if (panel.gift != 0) marks->DrawFrame(0, x, y);
  // Grades count from 1 and frames from 0, so grade 1 draws frame 0, the frame the gift mark also
  // uses. The marks share one position, and a later one covers an earlier one.
  if (panel.graded != 0 && panel.grade > 0) marks->DrawFrame(panel.grade - 1, x, y);
}

}  // namespace

// The order of the tests is the priority. Kind value 1 beats everything, while kind value 2 comes
// late: an item of use 1 with kind value 2 and no earlier match gets 29, not 14.
int32_t TalkItemClassFrame(int32_t itemId, int32_t kindValue) {
  const ItemDatabase& items = GetItemDatabase();
  if (kindValue == 1) return 26;
  const int32_t use = items.CheckItemUse(itemId);
  if (use == 2) return 28;
  if (items.CheckItemUse2(itemId)) {
    // A class other than 3 or 5 does not end the search; the item goes on to the kind tests.
    const int32_t cls = items.GetItemClassCode(itemId);
    if (cls == 3) return 15;
    if (cls == 5) return 30;
  }
  if (items.IsItemKind6(itemId)) return 32;
  if (items.IsItemKind7(itemId)) return 33;
  if (kindValue == 2) return 29;
  if (use == 1) return 14;
  return -1;
}

void DrawTalkPanel(MyStage& stage) {
  const TalkPanelView* open = GetTalkPanelPort().OpenTalkPanel();
  const MyStageOverlaysData& o = stage.OverlaysData();
  if (open == nullptr || stage.WindowsData().CashShopOpen != 0 || o.FlashFrameOn != 0) return;
  const TalkPanelView& panel = *open;
  const int32_t half = GetScreenWidth() / 2;
  const int32_t fate = GetRealmWarPort().FateWarState();
  // Fate war states 1 and 3 push the panel 50 pixels down. The click sprite is the exception and
  // stays at height 127.
  const int32_t d = fate == 1 || fate == 3 ? 50 : 0;
  const bool shop = panel.mode == 2 || panel.mode == 3;
  const std::u16string name_line = NameLine(panel);

  if (panel.mode == 3) {
    Centred(o.TalkPanelSprite, 4, half, d + 100, 0x64FFFFFFu);
    // The second layer changes every 5 frames: counts 0 to 4 of each ten show frame 5, counts 5 to
    // 9 show frame 6.
    Centred(o.TalkPanelSprite, UpdateFrameCounter % 10 < 5 ? 5 : 6, half, d + 100, 0x64FFFFFFu);
  } else if (panel.mode == 2) {
    Centred(o.TalkPanelSprite, 4, half, d + 100, 0x64FFFFFFu);
  } else {
    Centred(o.TalkPanelSprite, SeasonFrame(GetLocalTime().month), half, d + 100, 0xAAFFFFFFu);
  }
  if (panel.avatar != nullptr) panel.avatar->SetPos(half + (shop ? 220 : 210), d + 140);
  // The panel is painted in screen space.
  const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  if (shop && panel.npc != nullptr && panel.npc->visible != 0) {
    if (o.TalkClickSprite != nullptr)
      o.TalkClickSprite->DrawFrame(UpdateFrameCounter % 20 >= 10 ? 1 : 0, half + 163, 127);
    // The NPC object itself is moved to panel coordinates on each draw. The screen rectangle
    // starting at 0, 0 serves as its view, so the map's scroll does not shift it.
    panel.npc->SetPos(half + 163, d + 96);
    panel.npc->Draw(screen, -1);
    DrawShopItem(o, panel, half + 163, d + 96);
  }
  // Drawn after the NPC and its item so that the avatar lies on top where they overlap.
  if (panel.avatar != nullptr) panel.avatar->DrawAvatar(screen, kWhite, 1.0f, 0);

  CTextRenderer* text = GetGuiServices().textRenderer;
  // Leaves before the font slot is changed, so there is nothing to restore on this path.
  if (text == nullptr) return;
  SelectGuiFontSlot(GetStageSettings().talk_font_slot);
  const std::u16string_view line =
      std::u16string_view(panel.text).substr(0, std::min(panel.text.size(), kTalkTextUnits));
  const bool first = panel.kind == 0;
  text->DrawTextEx(shop ? half - 60 : half, d + 75, 360.0f, 22.0f, line, 0x1001, 1.0f,
                   first ? 0xFFFF4632u : 0xFFC6DBF7u, false, false, false);
  if (!name_line.empty()) {
    // The name's place depends on kind and mode. On a screen 1024 wide, half is 512: kind 0 is at
    // 592 in a shop and 642 otherwise, kind 1 at 567 and 622.
    const int32_t x = first ? (shop ? half + 80 : half + 130) : (shop ? half + 55 : half + 110);
    text->DrawText(x, d + 125, name_line, 0x1001, 1.0f, first ? 0xFFFFC800u : 0xFFC5EAB5u, 255,
                   0xFF000000u);
  }
  SelectGuiFontSlot(0);
}

}  // namespace vaelmoor
