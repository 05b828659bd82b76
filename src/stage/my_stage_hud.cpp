// The HUD's icon strip at the top right: the strip slot count and the buff board (placement,
// blink, hover, drawing and tooltip), the PvP-event icons beside the minimap, drawn in the HUD's
// fixed order.

#include <algorithm>
#include <string>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "gui/auction_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_block_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/minimap_ids.h"
#include "gui/system_message.h"
#include "net/net_state.h"
#include "objects/game_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/dungeon_direction_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_board.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "stage/tutorial_guide_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Lays out and draws the HUD's icon strip, the buff board and the PvP-event icons. DrawHud is the
// per-frame entry: it gates each group by map, interface mode and open windows, then runs that
// group's scale, draw and tooltip steps. Strip icons get their x from StripX, which counts the
// slots in use through SlotCounts, so a flag set by one icon's draw moves others. Hover flags
// drive scales and tooltips, and tooltips share one text renderer that collects lines until
// flushed. UpdateBuffBoardIcon must have run before the board's draw for its count, alpha and
// place to be current.
constexpr int32_t kStripStep = 46;

// Reports false and leaves w and h untouched when there is no sprite, frame or box.
bool FirstFrameSize(jSprite* sprite, int32_t& w, int32_t& h) {
  if (sprite == nullptr) return false;
  jSpriteFrame* frame = sprite->Frame(0);
  SpriteRect box;
  if (frame == nullptr || !frame->GetRect(&box)) return false;
  w = box.right - box.left;
  h = box.bottom - box.top;
  return true;
}

// The entry indexes FontFiles directly, so it must be a valid slot.
void SelectFontEntry(CTextRenderer& text, size_t entry) {
  text.SelectFont(FontSlotText(FontFiles[entry]));
}

// Moves by 0.1 a call and tests the bound before stepping, without a clamp; rounding can therefore
// carry the scale slightly past a bound. Going from 0.5 to 1.0 takes about five calls.
void Pulse(float& scale, bool hover, float low, float high) {
  if (hover && scale < high)
    scale += 0.1f;
  else if (!hover && scale > low)
    scale -= 0.1f;
}

// Slot k of the strip takes part when its argument equals k.
bool SlotCounts(int32_t slot, int32_t arg) {
  // Slots are numbered from 1, so an argument of 0 leaves a slot out.
  if (arg != slot) return false;
  const StageState& s = GetStageState();
  switch (slot) {
    case 4:
      return MessengerWarState.state >= 1 && MessengerWarState.state <= 4;
    case 6:
      return GetMyCharSelect().GetChannelIndex() != 5;
    case 8:
      return s.ServiceEventFlags[0] != 0 || s.ServiceEventFlags[1] != 0 ||
             s.ServiceEventFlags[2] != 0;
    // This flag and the coin one below are set by the icons' own draw functions, just before they
    // ask for their place.
    case 9:
      return s.DonateStoneSlotUsed == 1;
    case 11:
      // Reads the global stage, not a passed one; the flag comes from UpdateBuffBoardIcon.
      return g_pMyStage != nullptr && g_pMyStage->BuffBoard().BuffBoardShown == 1;
    case 12:
      return s.CoinEventSlotUsed == 1;
    case 14:
      // Counts whenever it is asked for, with no state behind it.
      return true;
    // Slots without a case, slot 1 among them, take no room even when asked for.
    default:
      return false;
  }
}

// The x of a strip icon: the anchor less one step for each of the slots 1..last_slot that
// take part.
int32_t StripX(MyStage& stage, int32_t last_slot) {
  // Entries past last_slot stay 0 and so drop out. With last_slot 8 and just slots 6 and 8 in use,
  // the count is 2 and the icon sits 92 pixels left of the anchor.
  int32_t a[14] = {};
  for (int32_t k = 1; k <= last_slot; ++k) a[k - 1] = k;
  return GetStageState().HudIconAnchorX -
         kStripStep * CountStripIcons(stage, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8],
                                      a[9], a[10], a[11], a[12], a[13]);
}

}  // namespace

int32_t CountStripIcons(MyStage& stage, int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5,
                        int32_t s6, int32_t s7, int32_t s8, int32_t s9, int32_t s10, int32_t s11,
                        int32_t s12, int32_t s13, int32_t s14) {
  const int32_t args[14] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14};
  // Passing 1 first counts every live slot. Otherwise the count starts one lower, so two live
  // slots give 1 and none gives -1, which is raised to 0 at the end.
  int32_t count = s1 == 1 ? 0 : -1;
  for (int32_t k = 1; k <= 14; ++k)
    if (SlotCounts(k, args[k - 1])) ++count;
  return count < 0 ? 0 : count;
}

void UpdateBuffBoardIcon(MyStage& stage) {
  // Alpha, count and shown flag are rebuilt from the times on every call, so nothing stale
  // survives an entry running out.
  stage.BuffBoard().BuffBoardAlpha = 255;
  stage.BuffBoard().BuffBoardCount = 0;
  for (int32_t t : stage.BuffBoard().BuffBoardTimes)
    if (t > 0) ++stage.BuffBoard().BuffBoardCount;
  // Must be set before StripX below, because slot 11 counts by this flag.
  stage.BuffBoard().BuffBoardShown = stage.BuffBoard().BuffBoardCount > 0 ? 1 : 0;
  size_t lead = 0;
  // Finds the largest positive time; on a tie the later index wins. For 100, 300, 300 the lead
  // ends at index 2.
  for (size_t i = 1; i < stage.BuffBoard().BuffBoardTimes.size(); ++i)
    if (stage.BuffBoard().BuffBoardTimes[i] > 0 &&
        stage.BuffBoard().BuffBoardTimes[lead] <= stage.BuffBoard().BuffBoardTimes[i])
      lead = i;
  const int32_t lead_time = stage.BuffBoard().BuffBoardTimes[lead];
  // Switches the alpha every 20 units of the lead value: 190 / 20 = 9 is odd and gives 255, 170 /
  // 20 = 8 is even and gives 55.
  if (stage.BuffBoard().BuffBoardCount >= 1 && lead_time <= 200)
    stage.BuffBoard().BuffBoardAlpha = std::min(255, ((lead_time / 20) % 2) * 200 + 55);
  // In other interface modes the board keeps its last position. The cast lets a stored -1 compare
  // equal to 255.
  if (stage.BuffBoard().BuffBoardShown != 0 &&
      static_cast<uint8_t>(stage.WindowsData().InterfaceMode) == 255) {
    stage.BuffBoard().BuffBoardX = StripX(stage, 11);
    stage.BuffBoard().BuffBoardY = GetStageState().HudIconAnchorY;
  }
  // Uses the hover flag of the previous call, as the new one is worked out below from the new
  // scale.
  Pulse(stage.BuffBoard().BuffBoardScale, stage.BuffBoard().BuffBoardHover != 0, 0.5f, 1.0f);
  int32_t w = 0, h = 0;
  if (stage.BuffBoard().BuffBoardShown != 0 &&
      FirstFrameSize(stage.BuffBoard().BuffBoardSprite.get(), w, h)) {
    // The hover box is the full scaled frame around the centre, so it grows with the icon. The
    // other strip icons use a fixed third of the frame instead.
    const float half_w = static_cast<float>(w) * stage.BuffBoard().BuffBoardScale / 2.0f;
    const float half_h = static_cast<float>(h) * stage.BuffBoard().BuffBoardScale / 2.0f;
    const float dx = static_cast<float>(MouseX.load() - stage.BuffBoard().BuffBoardX);
    const float dy = static_cast<float>(MouseY.load() - stage.BuffBoard().BuffBoardY);
    stage.BuffBoard().BuffBoardHover =
        dx >= -half_w && dx <= half_w && dy >= -half_h && dy <= half_h ? 1 : 0;
  } else {
    // Cleared so that a board that is hidden or has no size cannot keep its tooltip or stay
    // enlarged.
    stage.BuffBoard().BuffBoardHover = 0;
  }
}

// The maps where the buff board never shows: theme 23 stages 16 and 17, theme 35 stages 2
// and 3.
static bool BuffBoardMapHidden(int32_t theme, int32_t stage) {
  return (theme == 23 && (stage == 16 || stage == 17)) ||
         (theme == 35 && (stage == 2 || stage == 3));
}

void DrawBuffBoardIcon(MyStage& stage) {
  const StageState& s = GetStageState();
  // The same conditions guard the tooltip, so icon and tooltip vanish together.
  if (stage.WindowsData().CashShopOpen != 0 || stage.BuffBoard().BuffBoardLoaded == 0 ||
      stage.BuffBoard().BuffBoardShown == 0 || !stage.BuffBoard().BuffBoardSprite ||
      BuffBoardMapHidden(s.CurrentTheme, s.CurrentStage))
    return;
  // The alpha goes into the top byte over white: 55 gives 0x37FFFFFF, which fades the sprite
  // without tinting it.
  const uint32_t colour =
      (static_cast<uint32_t>(stage.BuffBoard().BuffBoardAlpha) << 24) | 0xFFFFFFu;
  stage.BuffBoard().BuffBoardSprite->DrawFrameEx2(
      0, stage.BuffBoard().BuffBoardX, stage.BuffBoard().BuffBoardY, 1,
      stage.BuffBoard().BuffBoardScale, 0.0f, colour, 0.0f, 0.0f);
}

void DrawBuffBoardTooltip(MyStage& stage) {
  const StageState& s = GetStageState();
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr || stage.WindowsData().CashShopOpen != 0 ||
      stage.BuffBoard().BuffBoardLoaded == 0 || stage.BuffBoard().BuffBoardShown == 0 ||
      !stage.BuffBoard().BuffBoardSprite || stage.BuffBoard().BuffBoardHover == 0 ||
      BuffBoardMapHidden(s.CurrentTheme, s.CurrentStage))
    return;
  SelectFontEntry(*text, 5);
  text->AddParagraph(StringText(1074175), 0x11000, 0.8f, 0xFFA5FB29u);
  SelectFontEntry(*text, 6);
  for (size_t i = 0; i < stage.BuffBoard().BuffBoardTimes.size(); ++i) {
    // Matches the count in UpdateBuffBoardIcon: entries at 0 or below are not running.
    if (stage.BuffBoard().BuffBoardTimes[i] <= 0) continue;
    text->AddLineAlt(FormatW(u"%s\t \t ", stage.BuffBoard().BuffBoardNames[i]), 0x10001, 1.0f,
                     0xFF39CEFFu);
    // The entry's time is read as a Unix time and shown as local month, day, hour and minute
    // beside the name.
    const LocalTime local = LocalTimeFromUnix(stage.BuffBoard().BuffBoardTimes[i]);
    text->AddLine(FormatW(StringText(1074016), local.month, local.day, local.hour, local.minute),
                  0x10001, 1.0f, 0xFF39CEFFu, true);
  }
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
  // Goes back to slot 0 so text drawn afterwards does not inherit the tooltip font.
  SelectFontEntry(*text, 0);
}

void DrawHud(MyStage& stage) {
  const StageState& s = GetStageState();
  // Nothing on the league and event maps of theme 105.
  if (s.CurrentTheme == 105 && ((s.CurrentStage >= 1 && s.CurrentStage <= 3) ||
                                (s.CurrentStage >= 11 && s.CurrentStage <= 20)))
    return;
  // The buff board, minute-event and service-event groups need this mode; the PvP, coin, donate
  // stone and tag icons are drawn without it.
  const bool full = static_cast<uint8_t>(stage.WindowsData().InterfaceMode) == 255;
  if (full) {
    DrawBuffBoardIcon(stage);
    DrawBuffBoardTooltip(stage);
  }
  DrawPvpEventIcon1(stage);
  DungeonDirectionPort& direction = GetDungeonDirectionPort();
  // The dungeon step is the first event kind byte of message 687.
  const auto step = static_cast<uint8_t>(stage.Events().EventStateA);
  direction.DrawDungeonDirectionA(step, s.CurrentTheme, s.CurrentStage);
  direction.DrawDungeonDirectionB(step, s.CurrentTheme, s.CurrentStage);
  DrawPvpEventIcon2(stage);
  if (s.CurrentTheme != 0) {
    // A value of 0 means no coin event, and then the slot flag is not set here either.
    if (s.CoinEventValue != 0) {
      PulseCoinEventIcon(stage);
      DrawCoinEventIcon(stage);
      DrawCoinEventTooltip(stage);
    }
    if (stage.WindowsData().CashShopOpen == 0 && stage.HudData().DonateStoneSprite != nullptr) {
      PulseDonateStoneIcon(stage);
      DrawDonateStoneIcon(stage);
      DrawDonateStoneTooltip(stage);
    }
    // Comes after the coin and donate stone groups, whose draws set the slot flags that StripX
    // counts for this icon; it thus makes room for them in the same frame.
    if (stage.WindowsData().CashShopOpen == 0 &&
        stage.HudData().HudIconSprites[stage.HudData().kTagIconRecord] != nullptr) {
      StepPointGaugeScale(stage);
      DrawPointGaugeIcon(stage);
      DrawPointGaugeTooltip(stage);
    }
  }
  // Themes 0 and 77 get neither the minute-event nor the service-event icons.
  const bool shop_map = s.CurrentTheme == 0 || s.CurrentTheme == 77;
  // The step runs without the icons' sprites too: the mall-login dialog is drawn here.
  if (GetMyCharSelect().GetChannelIndex() != 5 && !shop_map && full && s.InterfaceHidden == 0) {
    PulseMinuteEventIcons(stage);
    DrawMinuteEventIcons(stage);
    // Drawn after the icons so the dialog lies over them; the tooltip step that follows draws
    // nothing while this dialog is visible.
    DrawMallLoginDialog(stage);
    DrawMinuteEventTooltip(stage);
  }
  // The same test as strip slot 8, so the icon is drawn just when its slot takes up room.
  const bool service =
      s.ServiceEventFlags[0] != 0 || s.ServiceEventFlags[1] != 0 || s.ServiceEventFlags[2] != 0;
  if (!shop_map && full && service && !IsDialogVisible(kOrbrinEventDialogId)) {
    // Draws before pulsing, so a change of scale shows on the next frame.
    DrawServiceEventIcon(stage);
    PulseServiceEventIcon(stage);
    DrawServiceEventTooltip(stage);
  }
}

}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// True while one of the three auction dialogs is visible. The minute-event icons then stop pulsing
// and their tooltip is held back.
bool InventoryUpgradeOpen() {
  return IsDialogVisible(kAuctionSellDialogId) || IsDialogVisible(kAuctionBuyDialogId) ||
         IsDialogVisible(kAuctionSearchDialogId);
}

// Places a strip icon at (x, y): its centre and its hit rectangle from its first frame.
void PlaceIcon(HudIconRecord& icon, jSprite* sprite, int32_t x, int32_t y) {
  // The centre is stored even without a usable sprite; the hit rectangle then keeps its earlier
  // values.
  icon.rect.centreX = x;
  icon.rect.centreY = y;
  int32_t w = 0, h = 0;
  if (!FirstFrameSize(sprite, w, h)) return;
  // A third to each side, regardless of scale: a 46 pixel frame centred at 500 reacts from 485 to
  // 515. Leaving the edges out keeps hover areas of neighbouring icons apart.
  icon.rect.left = x - w / 3;
  icon.rect.top = y - h / 3;
  icon.rect.right = x + w / 3;
  icon.rect.bottom = y + h / 3;
}

void DrawIcon(const HudIconRecord& icon, jSprite* sprite, int32_t frame) {
  // A missing sprite skips the draw but not the placement, which is done by PlaceIcon.
  if (sprite != nullptr)
    sprite->DrawFrameEx2(frame, icon.rect.centreX, icon.rect.centreY, 1, icon.scale, 0.0f,
                         0xFFFFFFFFu, 0.0f, 0.0f);
}

// The title in font slot 5, the body lines in slot 6, drawn below the mouse; then slot 0.
void Tooltip(int32_t title, std::initializer_list<std::u16string> lines) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  // A title number of 0 means a tooltip with body lines alone.
  if (title != 0) {
    SelectFontEntry(*text, 5);
    text->AddParagraph(StringText(title), 0x11000, 0.8f, 0xFFA5FB29u);
  }
  SelectFontEntry(*text, 6);
  for (const std::u16string& line : lines) text->AddLine(line, 0x10000, 1.0f, 0xFF39CEFFu, true);
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
  SelectFontEntry(*text, 0);
}

}  // namespace

void PulseMinuteEventIcons(MyStage& stage) {
  if (InventoryUpgradeOpen()) return;
  const bool hold = stage.WindowsData().MallLoginState != 0;
  // While the mall login is under way, an icon that is not hovered keeps its size instead of
  // shrinking; hovering can still enlarge it.
  if (!(hold && stage.HudData().MinuteEventIcon.hover == 0))
    Pulse(stage.HudData().MinuteEventIcon.scale, stage.HudData().MinuteEventIcon.hover != 0, 0.5f,
          1.0f);
  // This button rests at full size and swells to 1.2, where the strip icons rest at half size.
  Pulse(stage.HudData().WebEventButton.scale, stage.HudData().WebEventButton.hover != 0, 1.0f,
        1.2f);
}

void DrawMinuteEventIcons(MyStage& stage) {
  const StageState& s = GetStageState();
  // Placed before the early return, so the hit rectangle follows the strip even in frames where
  // the icon is not drawn.
  PlaceIcon(stage.HudData().MinuteEventIcon, stage.HudData().MinuteEventSprite, StripX(stage, 6),
            s.HudIconAnchorY);
  if (stage.WindowsData().CashShopOpen != 0 || s.HudHiddenForTransit != 0) return;
  DrawIcon(stage.HudData().MinuteEventIcon, stage.HudData().MinuteEventSprite, 0);
  if (stage.HudData().WebEventButtonSprite == nullptr) return;
  // Slot 1 takes no room, so StripX gives the bare anchor and the button sits 10 pixels right of
  // it.
  PlaceIcon(stage.HudData().WebEventButton, stage.HudData().WebEventButtonSprite,
            StripX(stage, 1) + 10, s.HudIconAnchorY);
  DrawIcon(stage.HudData().WebEventButton, stage.HudData().WebEventButtonSprite,
           stage.HudData().WebEventButtonFrame);
}

void DrawMinuteEventTooltip(MyStage& stage) {
  if (stage.HudData().MinuteEventIcon.hover == 0 || stage.WindowsData().CashShopOpen != 0 ||
      InventoryUpgradeOpen() || IsDialogVisible(kOrbrinEventDialogId) ||
      stage.HudData().MinuteEventSprite == nullptr)
    return;
  const StageState& s = GetStageState();
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  SelectFontEntry(*text, 5);
  text->AddParagraph(StringText(1012073), 0x11000, 0.8f, 0xFFA5FB29u);
  SelectFontEntry(*text, 6);
  text->AddLine(StringText(1010136), 0x10000, 1.0f, 0xFF39CEFFu, true);
  // The event's own lines follow after a 4 pixel gap, and just while the event flag is set.
  if (s.MinuteEventFlag != 0) {
    text->penY += 4;
    for (const std::u16string& line : s.MinuteEventLines)
      text->AddLine(line, 0x10000, 1.0f, 0xFF39CEFFu, true);
  }
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
  SelectFontEntry(*text, 0);
}

void DrawMallLoginDialog(MyStage& stage) {
  CGUIDialog* mall = FindDialog(kOrbrinEventDialogId);
  // A hidden dialog leaves the login state alone, so the state moves on only in a frame where the
  // dialog was rendered.
  if (mall == nullptr || mall->visible == 0) return;
  mall->OnRender();
  // Rendering moves 0 to 1 and 2 to 3; other values stay. Any value but 0 makes
  // PulseMinuteEventIcons hold the icon's size.
  if (stage.WindowsData().MallLoginState == 0)
    stage.WindowsData().MallLoginState = 1;
  else if (stage.WindowsData().MallLoginState == 2)
    stage.WindowsData().MallLoginState = 3;
}

void PulseDonateStoneIcon(MyStage& stage) {
  Pulse(stage.HudData().DonateStoneIcon.scale, stage.HudData().DonateStoneIcon.hover != 0, 0.5f,
        1.0f);
}

void DrawDonateStoneIcon(MyStage& stage) {
  StageState& s = GetStageState();
  // Set before StripX, so the icon counts its own slot already on the first draw.
  s.DonateStoneSlotUsed = 1;
  PlaceIcon(stage.HudData().DonateStoneIcon, stage.HudData().DonateStoneSprite, StripX(stage, 9),
            s.HudIconAnchorY);
  // Repeats DrawHud's cash shop test, which keeps the function usable by itself; the placement
  // above happens either way.
  if (stage.WindowsData().CashShopOpen == 0)
    DrawIcon(stage.HudData().DonateStoneIcon, stage.HudData().DonateStoneSprite, 1);
}

void DrawDonateStoneTooltip(MyStage& stage) {
  if (stage.HudData().DonateStoneIcon.hover == 0 || stage.WindowsData().CashShopOpen != 0 ||
      SystemMessageDialog.visible != 0)
    return;
  Tooltip(0, {StringText(1140501)});
}

void PulseServiceEventIcon(MyStage& stage) {
  Pulse(stage.HudData().ServiceEventIcon.scale, stage.HudData().ServiceEventIcon.hover != 0, 0.5f,
        1.0f);
}

void DrawServiceEventIcon(MyStage& stage) {
  const StageState& s = GetStageState();
  // Slot 8 counts by the service flags, which DrawHud has tested before calling, so the icon
  // includes itself in its place.
  PlaceIcon(stage.HudData().ServiceEventIcon, stage.HudData().ServiceEventSprite, StripX(stage, 8),
            s.HudIconAnchorY);
  if (stage.WindowsData().CashShopOpen == 0)
    DrawIcon(stage.HudData().ServiceEventIcon, stage.HudData().ServiceEventSprite, 2);
}

void DrawServiceEventTooltip(MyStage& stage) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr || stage.HudData().ServiceEventIcon.hover == 0 ||
      stage.WindowsData().CashShopOpen != 0)
    return;
  // Both tables run parallel to ServiceEventFlags, so entry i of each must describe flag i; the
  // title numbers are not in rising order.
  static constexpr int32_t kTitles[3] = {1131033, 1131035, 1131034};
  static constexpr int32_t kBodies[3] = {193010, 193011, 193012};
  const StageState& s = GetStageState();
  for (size_t i = 0; i < 3; ++i) {
    // All three services are listed; those that are off turn grey instead of being left out.
    const bool on = s.ServiceEventFlags[i] != 0;
    SelectFontEntry(*text, 5);
    text->AddLine(StringText(kTitles[i]), 0x11000, 0.8f, on ? 0xFFFFFF00u : 0xFF7F7F7Fu, true);
    SelectFontEntry(*text, 6);
    text->AddLine(StringText(kBodies[i]), 0x10000, 1.0f, on ? 0xFFFFFFFFu : 0xFF7F7F7Fu, false);
  }
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
}

namespace {

// The PvP-event icon of `kind` shows when it is offered and, for icon 1, on the channel of its
// launch form.
bool PvpEventIconShown(const MyStage& stage, uint32_t kind, bool channel_test) {
  // The general conditions come first; the channel matters just for callers that ask for it.
  if (!PvpEventIconOffered(stage, kind)) return false;
  if (!channel_test) return true;
  const int32_t channel = GetMyCharSelect().GetChannelIndex();
  // Area 1 allows channels 5 and 8, area 0 channel 5 alone, and other areas none.
  if (ServiceArea == 1) return channel == 5 || channel == 8;
  return ServiceArea == 0 && channel == 5;
}

// The icon sits at its offset from the minimap dialog; its hit box is fixed, not the sprite's.
void DrawPvpIcon(HudIconRecord& icon, jSprite* sprite) {
  // Without a minimap dialog the offsets count from the screen's top left corner.
  const CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  // For these two icons the record's centre holds an offset from the minimap, not a screen
  // position. PlaceIcon would overwrite it, so it must not be used on them. With the minimap at
  // 800 and an offset of 10, x is 810, the sprite is drawn at 950 and the hit box spans 960 to
  // 990.
  const int32_t x = (minimap != nullptr ? minimap->x : 0) + icon.rect.centreX;
  const int32_t y = (minimap != nullptr ? minimap->y : 0) + icon.rect.centreY;
  icon.rect.left = x + 150;
  icon.rect.top = y + 80;
  icon.rect.right = x + 180;
  icon.rect.bottom = y + 120;
  if (sprite != nullptr)
    sprite->DrawFrameEx(0, x + 140, y + 70, 1, icon.scale, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

// One PvP-event icon's step of the HUD draw; whether it shows is decided once for its draw, its
// scale and its tooltip.
void StepPvpIcon(const MyStage& stage, HudIconRecord& icon, jSprite* sprite, uint32_t kind,
                 bool channel_test, int32_t title, int32_t line) {
  // When the icon is not shown, its hit box, scale and hover flag are left as they were.
  if (!PvpEventIconShown(stage, kind, channel_test)) return;
  DrawPvpIcon(icon, sprite);
  Pulse(icon.scale, icon.hover != 0, 0.8f, 1.0f);
  // Last, so the tooltip is flushed after the icon has been drawn.
  if (icon.hover != 0) Tooltip(title, {StringText(line), StringText(1010124)});
}

}  // namespace

// No battle match, level 60 or above, the event open for this icon, not on the excluded maps
// nor in the cash shop nor under the tutorial guide, and the own name on the war list unless
// the divination state is other than 2.
bool PvpEventIconOffered(const MyStage& stage, uint32_t kind) {
  const StageState& s = GetStageState();
  if (stage.Notices().PvpActive != 0 || stage.WindowsData().CashShopOpen != 0) return false;
  // The null test has to stay ahead of the level test and the name lookup below, which both use
  // the own state.
  if (g_pMyInfoState == nullptr || g_pMyInfoState->Character().level < 60) return false;
  // A single stored kind is compared, so at most one of the two PvP icons is offered at a time.
  if (s.PvpEventOpen == 0 || s.PvpEventIconKind != kind) return false;
  const int32_t theme = s.CurrentTheme;
  if (theme == 66 || (theme >= 100 && theme <= 102) || (theme >= 1000 && theme <= 1999))
    return false;
  if (GetTutorialGuidePort().TutorialGuideExists()) return false;
  // Refuses just one case: the divination state is 2 and the own name is not on the list.
  return g_pMyInfoState->IsNameInWarList(g_pMyInfoState->Character().characterName) ||
         GetGuiBlockPort().DivinationState() != 2;
}

void DrawPvpEventIcon1(MyStage& stage) {
  // Kind 0 with the channel test; record and sprite 5 belong together.
  StepPvpIcon(stage, stage.HudData().PvpEventIcon1, stage.HudData().HudIconSprites[5].get(), 0,
              true, 1065089, 1065021);
}

void DrawPvpEventIcon2(MyStage& stage) {
  // Kind 1, with no channel test.
  StepPvpIcon(stage, stage.HudData().PvpEventIcon2, stage.HudData().HudIconSprites[6].get(), 1,
              false, 1065064, 1065022);
}

void PulseCoinEventIcon(MyStage& stage) {
  Pulse(stage.HudData().CoinEventIcon.scale, stage.HudData().CoinEventIcon.hover != 0, 0.5f, 1.0f);
}

void DrawCoinEventIcon(MyStage& stage) {
  StageState& s = GetStageState();
  // Set before StripX for the same reason as with the donate stone: slot 12 counts by this flag.
  s.CoinEventSlotUsed = 1;
  // The hit rectangle comes from the icon sprite; the animation object draws the coin.
  PlaceIcon(stage.HudData().CoinEventIcon, stage.HudData().CoinEventSprite, StripX(stage, 12),
            s.HudIconAnchorY);
  if (stage.HudData().CoinEventSprite == nullptr || stage.HudData().CoinEventAnimation == nullptr ||
      stage.WindowsData().CashShopOpen != 0)
    return;
  // Drawn before the position and scale are set, so the coin appears as the previous call left it.
  // Without a map view the draw is skipped, but the animation still moves on.
  if (g_pProject != nullptr && g_pProject->GetMapView() != nullptr)
    stage.HudData().CoinEventAnimation->Draw(*g_pProject->GetMapView()->GetViewRect(), -1);
  stage.HudData().CoinEventAnimation->SetPos(stage.HudData().CoinEventIcon.rect.centreX,
                                             stage.HudData().CoinEventIcon.rect.centreY);
  stage.HudData().CoinEventAnimation->SetScale(stage.HudData().CoinEventIcon.scale);
  stage.HudData().CoinEventAnimation->Process();
}

void DrawCoinEventTooltip(MyStage& stage) {
  if (stage.HudData().CoinEventIcon.hover == 0 || stage.WindowsData().CashShopOpen != 0 ||
      SystemMessageDialog.visible != 0)
    return;
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  SelectFontEntry(*text, 5);
  text->AddParagraph(StringText(1140177), 0x11000, 0.8f, 0xFFA5FB29u);
  SelectFontEntry(*text, 6);
  // The current coin value is put into the text here, so the tooltip follows it from frame to
  // frame.
  text->AddLine(FormatW(StringText(1150060), GetStageState().CoinEventValue), 0x10000, 1.0f,
                0xFFEAEA00u, true);
  text->AddLine(StringText(1015064), 0x10000, 1.0f, 0xFF39CEFFu, true);
  text->AddLine(StringText(1140198), 0x10000, 1.0f, 0xFF39CEFFu, true);
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
  SelectFontEntry(*text, 0);
}

// ---- the point gauge's tag icon ----

void StepPointGaugeScale(MyStage& stage) {
  Pulse(stage.HudData().HudIcons[stage.HudData().kTagIconRecord].scale,
        stage.HudData().HudIcons[stage.HudData().kTagIconRecord].hover != 0, 0.5f, 1.0f);
}

void DrawPointGaugeIcon(MyStage& stage) {
  HudIconRecord& icon = stage.HudData().HudIcons[stage.HudData().kTagIconRecord];
  jSprite* sprite = stage.HudData().HudIconSprites[stage.HudData().kTagIconRecord].get();
  // Slot 14 is the last one, so this icon stands left of all other strip icons in use.
  PlaceIcon(icon, sprite, StripX(stage, 14), GetStageState().HudIconAnchorY);
  if (sprite == nullptr || stage.WindowsData().CashShopOpen != 0) return;
  // The glow runs only at a ratio of exactly 1.0. The alpha swings between 150 and 255 by 0.7 a
  // call, about 150 calls each way, and the rising flag remembers the direction.
  if (stage.HudData().PointGaugeRatio == 1.0f) {
    if (stage.HudData().PointGaugeRising != 0) {
      stage.HudData().PointGaugeAlpha += 0.7f;
      if (stage.HudData().PointGaugeAlpha >= 255.0f) stage.HudData().PointGaugeRising = 0;
    } else {
      stage.HudData().PointGaugeAlpha -= 0.7f;
      if (stage.HudData().PointGaugeAlpha <= 150.0f) stage.HudData().PointGaugeRising = 1;
    }
  } else {
    // A gauge that is not full is drawn steadily at full strength, so the next glow starts from
    // 255.
    stage.HudData().PointGaugeAlpha = 255.0f;
  }
  // A step can carry the alpha just past 255, which would spill out of its byte; hence the clamp
  // before the cast.
  const auto a = static_cast<uint32_t>(std::clamp(stage.HudData().PointGaugeAlpha, 0.0f, 255.0f));
  // The same value fills all four bytes, 150 giving 0x96969696, so the icon darkens as it fades.
  sprite->DrawFrameEx2(1, icon.rect.centreX, icon.rect.centreY, 1, icon.scale, 0.0f,
                       a << 24 | a << 16 | a << 8 | a, 0.0f, 0.0f);
}

void DrawPointGaugeTooltip(MyStage& stage) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr || stage.WindowsData().CashShopOpen != 0 || SystemMessageDialog.visible != 0)
    return;
  const HudIconRecord& icon = stage.HudData().HudIcons[stage.HudData().kTagIconRecord];
  const bool full = stage.HudData().PointGaugeRatio == 1.0f;
  int32_t x = 0, y = 0;
  // Hovering puts the text at the mouse. A full gauge shows it without hovering, fixed below the
  // icon, unless the event integration dialog is open.
  if (icon.hover != 0) {
    x = MouseX.load();
    y = MouseY.load() + 30;
  } else if (full && !IsDialogVisible(kEventIntegrationDialogId)) {
    x = icon.rect.centreX - 40;
    y = icon.rect.centreY + 30;
  } else {
    return;
  }
  SelectFontEntry(*text, 6);
  text->AddLine(StringText(full ? 1146371 : 1146375), 0x10000, 1.0f, 0xFF39CEFFu, true);
  text->FlushAsTooltip(x, y, false, false, false);
  SelectFontEntry(*text, 0);
}

void ShowHelperBalloon(MyStage& stage, int32_t index, uint8_t show) {
  CGUIDialog* balloon = FindDialog(kHelperDialogId);
  // Hiding touches just the dialog; the countdown and the entry index keep their values.
  if (show != 1) {
    if (balloon != nullptr) balloon->SetVisible(0);
    return;
  }
  if (balloon != nullptr) balloon->SetVisible(1);
  // Restarted on every show, so repeated calls extend the display. Countdown and index are stored
  // even when the dialog does not exist.
  stage.HudData().HelperBalloonCountdown = 1200;
  stage.HudData().HelperSayIndex = index;
}

}  // namespace vaelmoor
