// The frame's hint overlays: the money slot, dialog 50400 and HUD tooltips, the castle-war state
// icon, the special stages' guide texts, the action-10 band and the cut-scene picture's fade.

#include "stage/my_stage_frame_hints.h"
#include "net/net_state.h"

#include <algorithm>
#include <string>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/hud_bar_ids.h"
#include "gui/menu_ids.h"
#include "gui/minimap_ids.h"
#include "gui/party_window_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/frame_event_draw_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_click_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Paints hints straight from global and stage state; the draw functions test their own conditions
// and return without painting when these fail. Tooltip text is gathered line by line in the shared
// text renderer and then put out by one flush, so the flush has to follow the last added line.
// Choosing is kept apart from painting in two places: Dialog50400HintKind and SpecialStageBandText
// only return what to show, and their draw functions show it. DrawBuffHighlight and
// FadeCutScenePicture also change state, so the number of calls per frame matters for them.
constexpr uint32_t kYellow = 0xFFFFFF32u;
constexpr uint32_t kGreen = 0xFF32FA32u;
constexpr uint32_t kBandColour = 0x7F000000u;
constexpr uint32_t kBandText = 0xFFC6DBF7u;
constexpr uint32_t kStripStep = 46;

// Stretches frame 0 of the shared fill sprite over the rectangle and tints it. The colour's top
// byte is its alpha, so 0x7F000000 darkens by about half. Without the fill sprite nothing is
// painted.
void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  if (jSprite* white = GetGuiServices().fillSprite)
    white->DrawFrameStretched(0, x, y, w, h, 0, colour);
}

// A control the dialog does not have counts as not hovered, so callers need no null test of their
// own.
bool Hovered(const CGUIDialog& dialog, uint32_t id) {
  const CGUIControl* c = dialog.GetControlById(id);
  return c != nullptr && c->mouseOver != 0;
}

// Compares the address of the control's sprite with the entry in the global table, not the
// picture. A control holding its own copy of the same picture would not match.
bool SpriteIsSlot(const CGUIDialog& dialog, uint32_t id, int32_t slot) {
  const CGUIControl* c = dialog.GetControlById(id);
  return c != nullptr && c->sprite == &GlobalSpriteTable()[static_cast<size_t>(slot)];
}

// The renderer is tested before any line is added; the text then hangs 30 pixels below the mouse.
void GreenTooltip(int32_t text_id) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  text->AddLine(StringText(text_id), 0x10000, 1.0f, kGreen, true);
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
}

// The band of the guide texts across the screen with one text centred in it.
void GuideBand(int32_t text_id) {
  // The band covers y 185 to 230 over the full screen width, and the text is anchored at half that
  // width. At a width of 1024 its anchor is x 512.
  const int32_t w = GetScreenWidth();
  Fill(0, 185, w, 45, kBandColour);
  if (CTextRenderer* text = GetGuiServices().textRenderer)
    text->DrawTextEx(w / 2, 195, static_cast<float>(w), 32.0f, StringText(text_id), 0x11001, 0.9f,
                     kBandText, false, false, false);
}

// One layout serves two tables: the first field is an arrow kind in kStageOneArrows and a string
// table id in kStageOneBoxes. Positions are fixed screen pixels and do not follow the resolution.
struct GuideMark {
  int32_t kind_or_text, x, y;
};

constexpr GuideMark kStageOneArrows[] = {
    {0, 100, 65}, {3, 794, 80}, {5, 100, 658}, {5, 460, 648}, {4, 920, 678}};
constexpr GuideMark kStageOneBoxes[] = {{1015255, 40, 79},
                                        {1015256, 544, 50},
                                        {1015257, 10, 578},
                                        {1015258, 330, 558},
                                        {1015257, 790, 598}};

struct StepText {
  int32_t step, text;
};
// Steps not listed here, such as 14, show no band on stage 2.
constexpr StepText kStageTwoTexts[] = {{12, 1011024}, {13, 1011010}, {15, 1110025},
                                       {16, 1011009}, {17, 1090041}, {18, 1011011},
                                       {19, 1011023}, {20, 1015065}, {21, 1111025}};

}  // namespace

// The return value depends on the theme alone once the shout is on and the cash shop is closed. It
// is true in theme 101 even if a sprite, partner or ring was missing and not drawn.
bool DrawWeddingShout(MyStage& stage) {
  const MyStageOverlaysData& o = stage.OverlaysData();
  if (o.WeddingShoutOn == 0 || stage.WindowsData().CashShopOpen != 0) return false;
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  if (jSprite* panel = o.WeddingShoutSprite) {
    // Frame 0 goes down first at alpha 0x96, then frame 1 fully opaque on top of it; swapping the
    // two would lay the translucent frame over the opaque one.
    panel->DrawFrameEx2(0, w / 2, 220, 0, 1.0f, 0.0f, 0x96FFFFFFu, 0.0f, 0.0f);
    panel->DrawFrameEx2(1, w / 2, 220, 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  }
  const Rect screen{0, 0, w, h};
  FrameEventDrawPort& events = GetFrameEventDrawPort();
  static constexpr int32_t kAvatarX[] = {-133, 133};
  static constexpr int32_t kRingX[] = {-131, 132};
  for (int32_t i = 0; i < 2; ++i) {
    if (jObject_Player* partner = events.WeddingPartner(i)) {
      // The partners and rings are real objects moved to screen positions just before drawing. At
      // a width of 1024 the avatars stand at x 379 and 645.
      partner->SetPos(w / 2 + kAvatarX[i], 273.0);
      partner->DrawAvatar(screen, 0xFFFFFFFFu, 1.0f, 0);
    }
    if (jObject* ring = events.WeddingRing(i)) {
      ring->SetPos(w / 2 + kRingX[i], 320.0);
      ring->Draw(screen, -1);
    }
  }
  if (CTextRenderer* text = GetGuiServices().textRenderer) {
    StageClickPort& click = GetStageClickPort();
    for (int32_t i = 0; i < 2; ++i) {
      const std::u16string name = FormatW(u"%s", click.WeddingPartnerName(i));
      // Each name is written twice: large near the middle at 65 pixels to its side, and small at
      // 132 pixels, close to that partner's avatar.
      const int32_t side = i == 0 ? -1 : 1;
      text->DrawText(w / 2 + side * 65, 110, name, 0x1001, 1.1f, 0xFFFFC800u, 255, 0xFF000000u);
      text->DrawText(w / 2 + side * 132, 281, name, 0x1001, 0.7f, 0xFFFFC800u, 255, 0xFF000000u);
    }
  }
  return GetStageState().CurrentTheme == 101;
}

void DrawBuffHighlight(MyStage& stage) {
  MyStageBuffBarsData& b = stage.BuffBarsData();
  const CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  jObject* button = b.BuffDeleteButton.get();
  // The button object may be absent, so it is tested along with the bar before use. An unarmed
  // button is neither drawn nor hit-tested.
  if (bar == nullptr || bar->visible == 0 || button == nullptr ||
      stage.WindowsData().CashShopOpen != 0 || b.BuffDeleteArmed == 0)
    return;
  const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  // Drawn before the hit test below, so a hover or press chosen in this call shows from the next
  // draw on.
  button->Draw(screen, -1);
  // The armed control id is looked up again on each call because its icon can leave the bar in the
  // meantime. The button has already been drawn once more by then, and later calls return early.
  if (bar->GetControlById(static_cast<uint32_t>(b.BuffDeleteControlId)) == nullptr)
    b.BuffDeleteArmed = 0;
  if (button->visible == 0) return;
  const bool over = TestObjectBoxes(screen, button, static_cast<float>(MouseX.load()),
                                    static_cast<float>(MouseY.load()));
  // Not being over the button wins over the pressed flag: dragging the mouse off shows action 0
  // although BuffDeletePressed is still set.
  button->SetAction(!over ? 0 : stage.MouseData().BuffDeletePressed != 0 ? 2 : 1);
}

void DrawMoneySlotTooltip(MyStage& stage) {
  const CGUIDialog* bar = FindDialog(kMainMenuBarDialogId);
  const CGUIControl* slot = bar != nullptr ? bar->GetControlById(kMenuSoulShopEffect) : nullptr;
  if (slot == nullptr || slot->mouseOver == 0) return;
  // Any of these three dialogs being visible suppresses the tooltip, before a line has been added
  // to the renderer.
  for (uint32_t id : {70692u, 70712u, 70773u})
    if (IsDialogVisible(id)) return;
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  const int32_t k = stage.OverlaysData().MoneyWaitFrames;
  if (k > 0) {
    // The counter runs at 40 to the second and the display is rounded up by adding one: 79 shows
    // 2, and 39 down to 1 shows 1, so a running wait never shows 0.
    text->AddLine(FormatW(StringText(100070), k / 40 + 1), 0x1001, 1.0f, kYellow, true);
  } else if (stage.WindowsData().CashShopOpen == 0) {
    // Without the own character's state the amount shown is 0.
    const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
    text->AddLine(FormatW(StringText(190101), FormatNumberWithCommas(money)), 0x1001, 1.0f, kYellow,
                  true);
    text->penY += 8;
    text->AddLine(StringText(190100), 0x1001, 1.0f, 0xFFFFFFFFu, true);
  }
  text->FlushAsTooltip(MouseX.load() - 70, MouseY.load() - 130, false, false, false);
}

// Returns an index into the title and body tables of DrawDialog50400Hint, so the values 0 to 3
// here and the order of those tables must change together. A hidden or missing dialog gives -1.
int32_t Dialog50400HintKind() {
  const CGUIDialog* d = FindDialog(kPartyOptionDialogId);
  if (d == nullptr || d->visible == 0) return -1;
  int32_t k = -1;
  // Later controls win.
  if (Hovered(*d, kPartyExpMenuButton))
    k = SpriteIsSlot(*d, kPartyExpMenuButton, 423)   ? 0
        : SpriteIsSlot(*d, kPartyExpMenuButton, 422) ? 1
                                                     : k;
  if (Hovered(*d, kPartyExpMoreButton)) k = 0;
  if (Hovered(*d, kPartyExpShareButton)) k = 1;
  // Same idea for the second menu button, with slots 424 and 425 giving 2 and 3. The numbers rise
  // with the result here, unlike the pair above.
  if (Hovered(*d, kPartyLootMenuButton))
    k = SpriteIsSlot(*d, kPartyLootMenuButton, 424)   ? 2
        : SpriteIsSlot(*d, kPartyLootMenuButton, 425) ? 3
                                                      : k;
  if (Hovered(*d, kPartyLootBasicButton)) k = 2;
  if (Hovered(*d, kPartyLootFreeButton)) k = 3;
  return k;
}

void DrawDialog50400Hint(MyStage&) {
  static constexpr int32_t kTitles[] = {1010190, 1050006, 1050056, 1050058};
  static constexpr int32_t kBodies[] = {1050046, 1050027, 1050057, 1050059};
  const int32_t k = Dialog50400HintKind();
  CTextRenderer* text = GetGuiServices().textRenderer;
  // The index is tested before the tables are read, since -1 would reach outside them.
  if (k < 0 || text == nullptr) return;
  text->AddParagraph(StringText(kTitles[k]), 0x11000, 0.8f, 0xFFA5FB29u);
  text->AddParagraph(StringText(kBodies[k]), 0x10000, 1.0f, 0xFF64FF64u);
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
}

void DrawCastleWarStateIcon(MyStage& stage) {
  static constexpr int32_t kTitles[] = {1065066, 1065068, 1065067, 1060051};
  const StageState& state = GetStageState();
  const int32_t s = MessengerWarState.state;
  jSprite* icon = stage.OverlaysData().CastleWarStateSprite;
  // States run from 1 to 4 while the frames and titles count from 0, hence the s - 1 below. This
  // range test is what keeps the title lookup inside its four entries.
  if (s < 1 || s > 4 || icon == nullptr || GetStageState().EventShotChoice != -1 ||
      state.HudHidden != 0)
    return;
  // The icon takes the next free place to the left of the icons already in the strip. With three
  // counted icons it stands 3 * 46 = 138 pixels left of the anchor.
  const int32_t n = CountStripIcons(stage, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const int32_t x = state.HudIconAnchorX - static_cast<int32_t>(kStripStep) * n;
  const int32_t y = state.HudIconAnchorY;
  icon->DrawFrameEx2(s - 1, x, y, 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  jSpriteFrame* frame = icon->Frame(s - 1);
  if (frame == nullptr || !frame->image) return;
  const int32_t w = frame->image->displayWidth, h = frame->image->displayHeight;
  const int32_t mx = MouseX.load(), my = MouseY.load();
  // The hover box is centred on the icon, with its right and bottom edges left out. For a 32 pixel
  // wide icon at x 100 it reaches from 84 to 115.
  if (mx < x - w / 2 || mx >= x - w / 2 + w || my < y - h / 2 || my >= y - h / 2 + h) return;
  if (CTextRenderer* text = GetGuiServices().textRenderer) {
    text->AddParagraph(StringText(kTitles[s - 1]), 0x11000, 0.8f, 0xFFFFFF96u);
    text->FlushAsTooltip(mx, my + 30, false, false, false);
  }
}

// Both time limits on stage 1 count from the start of the stage, not of the step, so entering step
// 2 after 5000 ms shows nothing for it. Step 11 has no limit. Stage 2 ignores the time and looks
// the step up in kStageTwoTexts.
int32_t SpecialStageBandText(int32_t stage, int32_t tutorial_step, uint32_t elapsed_ms) {
  if (stage == 1) {
    if (tutorial_step == 2 && elapsed_ms < 5000) return 1015259;
    if (tutorial_step == 3 && elapsed_ms < 10000) return 1015260;
    if (tutorial_step == 11) return 1011026;
    return 0;
  }
  if (stage == 2)
    for (const StepText& t : kStageTwoTexts)
      if (t.step == tutorial_step) return t.text;
  return 0;
}

void DrawSpecialStageGuideTexts(MyStage& stage) {
  const StageState& state = GetStageState();
  if (state.CurrentTheme != 99 || (state.CurrentStage != 1 && state.CurrentStage != 2)) return;
  const uint32_t elapsed = TickCount() - stage.OverlaysData().StageStartTime;
  const int32_t step = stage.Actions().TutorialStep;
  // The arrows and boxes of stage 1 depend only on the first ten seconds, whatever the tutorial
  // step is; the band below is chosen separately and may appear along with them.
  if (state.CurrentStage == 1 && elapsed < 10000) {
    for (const GuideMark& a : kStageOneArrows) DrawGuideArrow(stage, a.kind_or_text, a.x, a.y);
    for (const GuideMark& b : kStageOneBoxes)
      DrawHintBox(stage, StringText(b.kind_or_text), b.x, b.y);
  }
  if (state.CurrentStage == 2 && step == 17) DrawGuideArrow(stage, 5, 25, 698);
  if (const int32_t text = SpecialStageBandText(state.CurrentStage, step, elapsed); text != 0)
    GuideBand(text);
}

void DrawStateTenBanner(MyStage& stage) {
  // The banner needs both its flag and the local player's motion 10, so it vanishes as soon as the
  // motion changes even if the flag stays on.
  if (stage.OverlaysData().StateBannerOn == 0 || stage.LocalPlayer == nullptr ||
      stage.LocalPlayer->motion != 10)
    return;
  const int32_t w = GetScreenWidth();
  Fill(0, 200, w, 35, 0x96000000u);
  if (CTextRenderer* text = GetGuiServices().textRenderer) {
    const std::u16string line(StringText(1011027));
    // Centred by measuring the text and passing its left edge: a 200 pixel line on a 1024 pixel
    // screen starts at x 412.
    text->DrawText((w - text->GetTextWidth(line)) / 2, 210, line, 0x10001, 1.0f, 0xFFFFFFFFu, 255,
                   0xFF000000u);
  }
}

// Paints nothing; it only moves the alpha and the frame count. While CutSceneBlockCounter is above
// zero both stand still, so the picture's time is held back and not lost.
void FadeCutScenePicture(MyStage& stage) {
  MyStageOverlaysData& o = stage.OverlaysData();
  if (o.CutScenePictureOn == 0 || o.CutSceneBlockCounter > 0 || o.CutScenePictureFrames <= 0)
    return;
  // Above 40 remaining frames the alpha climbs by 6 up to 255, below 40 it falls by 6 down to 0,
  // and at exactly 40 it is left alone. From 0, full alpha takes 43 steps, as 42 * 6 is only 252.
  if (o.CutScenePictureFrames > 40)
    o.CutScenePictureAlpha = std::min(255, o.CutScenePictureAlpha + 6);
  else if (o.CutScenePictureFrames < 40)
    o.CutScenePictureAlpha = std::max(0, o.CutScenePictureAlpha - 6);
  --o.CutScenePictureFrames;
}

void DrawHudHints(MyStage& stage) {
  const CGUIDialog* hud = FindDialog(kMinimapDialogId);
  const MyStageOverlaysData& o = stage.OverlaysData();
  if (hud == nullptr || hud->visible == 0 || stage.WindowsData().CashShopOpen != 0 ||
      stage.BusyCounter > 0 || GetStageState().PersonalShopMode != 0 || o.HudHintsBlocked != 0)
    return;
  // The two hints are independent and each flushes its own tooltip, so both can be put out in one
  // frame.
  if (o.HudHintOn != 0) GreenTooltip(150000);
  if (Hovered(*hud, kMinimapQuestHelperTab)) GreenTooltip(150004);
}

void DrawPvpIndexTexts(MyStage& stage) {
  const int32_t level = AccountLevel.load();
  CTextRenderer* text = GetGuiServices().textRenderer;
  // Accounts outside levels 1 to 3 and themes other than 102 return here before any line is drawn.
  if (level < 1 || level > 3 || GetStageState().CurrentTheme != 102 || text == nullptr) return;
  auto line = [text](int32_t y, const std::u16string& s) {
    text->DrawText(10, y, s, 0x1, 1.0f, 0xFFFF0029u, 255, 0xFF000000u);
  };
  // The duellists as the match control message names them: the own side and the opponent.
  const auto own = static_cast<int32_t>(Duel.BattleMatchPlayerA);
  const auto opponent = static_cast<int32_t>(Duel.BattleMatchPlayerB);
  line(450, FormatW(u"MyIndex : %d", MyCharacterId));
  line(460, FormatW(u"MyPvpIndex : %d", own));
  if (g_pProject == nullptr) return;
  // The opponent's two lines appear only when a player slot in use carries that server id; a free
  // slot may still hold an old id, which is why inUse is tested first.
  for (const jObject_Player& p : g_pProject->players) {
    if (p.inUse == 0 || p.serverId != opponent) continue;
    line(470, FormatW(u"YouIndex : %d", p.serverId));
    line(480, FormatW(u"YouPvpIndex : %d", opponent));
  }
}

}  // namespace vaelmoor
