/*
 * Routes mouse input on the stage to windows, icons and world buttons. A left press first passes
 * the blocking states, then the event games, then the open windows from the most exclusive to the
 * general GUI manager, and last the icons and buttons drawn on the screen. Some steps end the
 * press and others let it fall through, so the order of the calls decides who receives it. The
 * press handlers either act at once or set flags in the shared mouse data for the release to use.
 * RouteMouseToDialogs is a shorter route for messages that go to dialogs alone, and it also ends a
 * chat resize.
 */
#include <array>

#include "charselect/my_char_select.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "field/storage_courier_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_gates.h"
#include "gui/alliance_battle_ids.h"
#include "gui/auction_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/chat_ids.h"
#include "gui/chat_window_port.h"
#include "gui/event_integration_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/interface_settings_port.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/clock.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "stage/event_marker_port.h"
#include "stage/four_choice_dialog.h"
#include "stage/letter_bell.h"
#include "stage/my_stage.h"
#include "stage/my_stage_arrival.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_event_window.h"
#include "stage/my_stage_frame_overlays.h"
#include "stage/my_stage_helper_tips.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_click_port.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The system message box is an object of its own, so it is not looked up through FindDialog. A
// missing dialog and a hidden one both give null, which lets callers use one test for either case.
CGUIDialog* Visible(uint32_t id) {
  CGUIDialog* dialog = id == kSystemMessageDialogId ? &SystemMessageDialog : FindDialog(id);
  return dialog != nullptr && dialog->visible != 0 ? dialog : nullptr;
}

void SetShown(uint32_t id, uint8_t on) {
  if (CGUIDialog* dialog = FindDialog(id)) dialog->SetVisible(on);
}

// The result says that there was a dialog to receive the message, not that the dialog used it;
// what MsgProc returns is dropped. With Visible as the argument, an open window therefore counts
// as taking the press wherever the press landed.
bool Pass(CGUIDialog* dialog, ChapterWindow window, uint32_t message, uint32_t wparam,
          uint32_t lparam) {
  if (dialog == nullptr) return false;
  dialog->MsgProc(window, message, wparam, lparam);
  return true;
}

}  // namespace

void MyStage::OnLButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam,
                            uint32_t lparam, int32_t x, int32_t y) {
  if (StageStarted == 0 || g_pProject == nullptr || g_pProject->loaded == 0) return;
  StageClickPort& features = GetStageClickPort();
  if (features.FactionZoneBlocksClicks()) return;
  if (GetStageState().EventShotChoice >= 0 || BusyCounter > 0) return;
  if (features.GambleRunning()) return;
  // Set only after the blocking tests, so a press refused above leaves the flag as it was. It
  // comes before the ranking window's return, so a press on that window still counts as held.
  MouseData().LeftButtonHeld = 1;
  if (features.FactionRankingOpen()) {
    features.FactionRankingMouseDown(message, wparam, lparam);
    return;
  }
  // The event games take the press before the windows, whatever those do with it after.
  features.DivinationMouseDown(x, y);
  if (WindowsData().CashShopOpen == 0) features.EventBoardsLButtonDown(x, y);
  // With either world map state set, the windows are skipped. In state A 2 only the message box is
  // still served; otherwise the press goes straight on to the icons below.
  if (WorldMap().WorldMapStateA == 0 && WorldMap().WorldMapStateB == 0) {
    if (WindowsData().CashShopOpen != 0)
      GetCashShopPort().CashShopLButtonDown(window, message, wparam, lparam, x, y);
    // The message box takes a press alone.
    if (Pass(Visible(kSystemMessageDialogId), window, message, wparam, lparam)) return;
    bool taken = false;
    // Pass stands before "|| taken" so that every visible window of the list gets the message. The
    // other way round, the first taker would short-circuit the call for the rest.
    for (uint32_t id : {33000u, 70000u, 15100u})
      taken = Pass(Visible(id), window, message, wparam, lparam) || taken;
    // While this flag is set the press ends here, after the three windows above have had it, and
    // reaches no icon or screen button.
    if (Map().FlashPlaying != 0) return;
    for (uint32_t id : {60000u, 29223u, 71490u})
      taken = Pass(Visible(id), window, message, wparam, lparam) || taken;
    // The panel is owned by the windows data and not looked up by id, so it needs its own null and
    // visibility test in place of Visible.
    if (FourChoiceDialog* panel = WindowsData().AttachedPanel.get();
        panel != nullptr && panel->dialog.visible != 0) {
      panel->dialog.MsgProc(window, message, wparam, lparam);
      taken = true;
    }
    taken = features.QWKeeperWindowsMouseDown(message, wparam, lparam) || taken;
    for (uint32_t id : {35400u, 29508u, 29510u, 29516u})
      taken = Pass(Visible(id), window, message, wparam, lparam) || taken;
    if (Pass(Visible(kYutNoriBoardDialogId), window, message, wparam, lparam)) return;
    if (features.SeanceAlbumShown()) {
      features.SeanceAlbumMouseDown(message, wparam, lparam);
      return;
    }
    // One window having taken the press is enough to keep it from the GUI manager and from
    // everything drawn on the screen.
    if (taken) return;
    // The manager's dispatch does not end the press: it goes on to the icons and buttons below.
    // Those handlers must therefore test for themselves which windows are open.
    if (WindowsData().CashShopOpen == 0 && WindowsData().SidePanelBusy == 0 &&
        WindowsData().WebPageStateA == 0 && WindowsData().WebPageStateB == 0 &&
        WindowsData().WebPageStateC == 0 && WindowsData().EncyclopediaOpen == 0)
      GUIManager.DispatchMouse(window, message, wparam, lparam);
  } else if (WorldMap().WorldMapStateA == 2 &&
             Pass(Visible(kSystemMessageDialogId), window, message, wparam, lparam)) {
    return;
  }
  // True means the press is finished and no later handler sees it.
  if (PressHudIcons(x, y)) return;
  PressHelperGuide(x, y);
  if (WindowsData().CashShopOpen == 0 && Visible(kAuctionSellDialogId) == nullptr &&
      Visible(kAuctionBuyDialogId) == nullptr && Visible(kAuctionSearchDialogId) == nullptr)
    PressLetterBell(g_pProject->BellLetter, x, y);
  PressScreenButtons(x, y);
  PressChatShowSwitch(x, y);
  if (WindowsData().CashShopOpen == 0)
    GetStorageCourierPort().OnLButtonDown(message, wparam, lparam, x, y);
  features.EventIconsLButtonDown(x, y);
  PressHelperMarker(x, y);
}

// Returns true only where the press must stop, as on a refusal with a notice. Opening a window
// still returns false, so the handlers after this one see the same press.
bool MyStage::PressHudIcons(int32_t x, int32_t y) {
  const StageState& state = GetStageState();
  // Despite its name, this is true when none of the three auction dialogs is showing.
  const bool inventories_hidden = Visible(kAuctionSellDialogId) == nullptr &&
                                  Visible(kAuctionBuyDialogId) == nullptr &&
                                  Visible(kAuctionSearchDialogId) == nullptr;
  const bool box_hidden = Visible(kSystemMessageDialogId) == nullptr;
  const bool auto_hunt = GetAutoHuntPort().AutoHuntRunning();
  // The right and bottom edges lie outside, so icons that touch never both claim a pixel: with
  // left 10 and right 42, x 41 hits and x 42 does not.
  auto inside = [&](size_t record) {
    const EventIconRect& r = HudData().HudIcons[record].rect;
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  };
  // A record without a sprite cannot be hit, even if its rectangle still holds a position.
  auto hit = [&](size_t record) {
    return HudData().HudIconSprites[record] != nullptr && inside(record);
  };
  const int32_t channel = GetMyCharSelect().GetChannelIndex();
  // The two PvP-event icons open their entry windows.
  if (hit(5) && PvpEventIconOffered(*this, 0) && channel == 5 && inventories_hidden)
    SetShown(kBattleRequestDialogId, 1);
  if (hit(6) && PvpEventIconOffered(*this, 1) && inventories_hidden)
    SetShown(kAllServerBattleRequestDialogId, 1);
  // The thirty-minute event's window.
  if (hit(7) && LoginKind == "1009" && WindowsData().WebPageStateB == 0 &&
      WindowsData().KeyConfigOpen == 0 && WindowsData().EncyclopediaOpen == 0 && box_hidden &&
      inventories_hidden)
    SetShown(kThirtyEventDialogId, 1);
  // The donation-stone and tag icons open the event window.
  if (HudData().HudIconSprites[9] != nullptr && state.CurrentTheme != 0 &&
      WindowsData().CashShopOpen == 0) {
    // Auto-hunt is tested before the position, so while it runs the press ends here wherever it
    // landed.
    if (auto_hunt) return true;
    if (inside(9) && WindowsData().KeyConfigOpen == 0 && WindowsData().EncyclopediaOpen == 0 &&
        box_hidden && inventories_hidden && Visible(kDonateStoneDialogId) == nullptr &&
        Visible(kCaptionsDialogId) == nullptr && !GetFeatureWindowPort().IsTraGrMap() &&
        Visible(kEventIntegrationDialogId) == nullptr)
      OpenEventWindow();
  }
  // If the block above has just opened the event window, it is visible by now and this test keeps
  // the same press from opening it again.
  if (hit(HudData().kTagIconRecord) && Visible(kEventIntegrationDialogId) == nullptr)
    OpenEventWindow();
  // The minute-event icon and the web-event button (whose sprite test is the minute-event
  // icon's) share their conditions.
  const bool minute_row = HudData().HudIconSprites[0] != nullptr && channel != 5 &&
                          state.CurrentTheme != 77 && WindowsData().WebWindow == 0 &&
                          inventories_hidden;
  const bool cross_war = IsChaosServerWarLobby(state.CurrentTheme, state.CurrentStage) ||
                         IsChaosServerWarStage(state.CurrentTheme, state.CurrentStage);
  if (minute_row) {
    if (auto_hunt) return true;
    if (inside(0)) {
      if (cross_war) {
        ShowSystemMessage(StringText(1065207), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                          0xFFFFFFFFu);
        return true;
      }
      if (GetFeatureWindowPort().IsTraGrMap()) {
        MainNoticeLines.AddLine(StringText(1065264), 255, 0, 0, 1600);
        return true;
      }
    }
  }
  // The web-event button: the event-centre page in the system browser, at most once in 3000 ms.
  if (minute_row && inside(1) && cross_war) {
    ShowSystemMessage(StringText(1065207), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return true;
  }
  if (minute_row && inside(1) && WindowsData().WebPageStateA == 0 &&
      WindowsData().KeyConfigOpen == 0 && WindowsData().EncyclopediaOpen == 0 && box_hidden) {
    const uint32_t now = TickCount();
    StageState& clock = GetStageState();
    // The first click skips the wait. After that, with the page opened at 10000, a press at 12000
    // does nothing and one at 13000 opens it again.
    if (WindowsData().WebEventFirstClick != 0 || now - clock.EventCentreOpenedMs >= 3000) {
      const std::string address = EventCentreAddress();
      // An empty address opens nothing, but the time is still stored and the first-click flag
      // cleared, so the wait starts all the same.
      if (!address.empty()) OpenWebPage(address);
      clock.EventCentreOpenedMs = now;
      WindowsData().WebEventFirstClick = 0;
    }
  }
  return false;
}

// Answers only whether the point lies on the guide's switch while nothing that would cover it is
// open; it changes nothing. The rectangle is held as left, top, right, bottom, with the last two
// outside.
bool MyStage::OnHelperSpot(int32_t x, int32_t y) {
  const MyStageWorldMap& guide = WorldMap();
  if (!guide.QuestMarker || WindowsData().EncyclopediaOpen != 0 ||
      WindowsData().KeyConfigOpen != 0 || WindowsData().CashShopOpen != 0 ||
      Arrival().ArrivalDisplaySwitch != 0 || guide.WorldMapStateA != 0 || guide.WorldMapStateB != 0)
    return false;
  const std::array<int32_t, 4>& box = guide.QuestTrackerToggleRect;
  return x >= box[0] && x < box[2] && y >= box[1] && y < box[3];
}

// The helper guide switches its window: off with text 1011006; on with text 1011007, the last
// tip forgotten so that the tips show again.
void MyStage::PressHelperGuide(int32_t x, int32_t y) {
  MyStageWorldMap& guide = WorldMap();
  if (!OnHelperSpot(x, y)) return;
  // These refusals are silent: the window keeps its state and no text is shown.
  if (Visible(kAuctionSellDialogId) != nullptr || Visible(kAuctionBuyDialogId) != nullptr ||
      Visible(kAuctionSearchDialogId) != nullptr || GetAutoHuntPort().AutoHuntRunning())
    return;
  if (guide.HelperWindowOpen != 0) {
    guide.HelperWindowOpen = 0;
    ShowSystemMessage(StringText(1011006), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
  } else {
    guide.HelperWindowOpen = 1;
    GetStageState().LastHelperTipId = -1;
    ShowSystemMessage(StringText(1011007), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    // Comes last so that the check runs with the window already marked open and the last tip
    // already forgotten.
    CheckHelperTips(*this);
  }
  // Cleared whichever way the window was switched, but not when the press was refused above.
  MouseData().QuestTrackerHover = 0;
}

// The helper marker above the helper figure opens the event window centred and asks for the
// pages of the events at its first place, the donation stone's among them.
void MyStage::PressHelperMarker(int32_t x, int32_t y) {
  std::array<int32_t, 4> rect{};
  if (Visible(kEventIntegrationDialogId) != nullptr || !HelperMarkerRect(*this, rect)) return;
  if (x < rect[0] || x >= rect[2] || y < rect[1] || y >= rect[3]) return;
  if (GetAutoHuntPort().AutoHuntRunning()) return;
  // The window opens before the table is tested; without the table only the page requests are left
  // out.
  OpenCenteredDialog();
  if (!g_pInterGrationEventUIInfoTbl) return;
  constexpr uint32_t kDonationRecord = kEventDonationTab;
  for (const auto& [key, r] : g_pInterGrationEventUIInfoTbl->Records()) {
    if (r->cells04[0] != 1 || r->nID < 0 || r->nID > 13) continue;
    // The change is made in the shared table record, so it outlasts this call. It must precede the
    // next test: a donation record with nID 5 becomes 1 and its page is requested, while another
    // event with nID 5 is passed over.
    if (r->value == kDonationRecord) r->nID = 1;
    if (r->nID == 1) GetEventMarkerPort().RequestEventPage(r->value);
  }
}

// The small switch at the chat tabs' right end: the always-shown option of box 22108.
void MyStage::PressChatShowSwitch(int32_t x, int32_t y) {
  CGUIDialog* tabs = FindDialog(kChatFilterBarDialogId);
  // The spot is measured from the bar's own corner and moves with it, 8 pixels wide and 10 high.
  // With the bar at 100, 500 it covers x 464 to 471 and y 528 to 537.
  if (tabs == nullptr || x < tabs->x + 364 || x >= tabs->x + 372 || y < tabs->y + 28 ||
      y >= tabs->y + 38)
    return;
  CGUICheckBox* box = tabs->GetCheckBox(kChatAlwaysShownBox);
  if (box == nullptr) return;
  // The box's visible field holds the option itself here. It is flipped first, so the value saved
  // on the next line is the new one.
  box->visible = box->visible != 0 ? 0 : 1;
  GetChatWindowPort().SaveChatShowSwitch(box->visible != 0);
}

// The tests are independent of each other and none ends the press, so one press can act on several
// targets that overlap.
void MyStage::PressScreenButtons(int32_t x, int32_t y) {
  if (WindowsData().CashShopOpen != 0) return;
  const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // The soul-shop button shows pressed from its hover face.
  if (jObject* shop = g_pProject != nullptr ? g_pProject->ShopButtonObject : nullptr;
      shop != nullptr && shop->IsVisible() != 0 && shop->GetMotion() == 1 &&
      TestObjectBoxes(screen, shop, fx, fy))
    shop->SetAction(2);
  // Both wedding targets take their face from the press flag as it stood before this press;
  // a hit on either arms the whisper that the release starts.
  StageClickPort& features = GetStageClickPort();
  const bool pressed = MouseData().WeddingTargetPressed != 0;
  features.WeddingTargetPress(0, fx, fy, pressed);
  features.WeddingTargetPress(1, fx, fy, pressed);
  // The flag is only set here and never cleared, so a press that misses both targets leaves it as
  // it was.
  if (Notices().WeddingTargetsShown != 0 &&
      (features.WeddingTargetHit(1, fx, fy) || features.WeddingTargetHit(0, fx, fy)))
    MouseData().WeddingTargetPressed = 1;
  // The buff bar's cancel button arms the cancel that the release carries out.
  const jObject* cancel = BuffBarsData().BuffDeleteButton.get();
  // The cancel button counts only while the buff bar dialog is open, even if the button object
  // itself is still marked visible.
  if (Visible(kBuffBarDialogId) != nullptr && cancel != nullptr && cancel->IsVisible() != 0 &&
      TestObjectBoxes(screen, cancel, fx, fy))
    MouseData().BuffDeletePressed = 1;
}

// The event window, centred 50 pixels above the middle of the screen. Its pages and their
// buttons come with the window itself.
void MyStage::OpenEventWindow() {
  CGUIDialog* window = FindDialog(kEventIntegrationDialogId);
  if (window == nullptr) return;
  window->SetVisible(1);
  // On a 1024 by 768 screen a window of 400 by 300 lands at x 512 - 200 = 312 and y 384 - 150 - 50
  // = 184. UpdateRect follows once both coordinates are set.
  window->x = GetScreenWidth() / 2 - window->width / 2;
  window->y = GetScreenHeight() / 2 - window->height / 2 - 50;
  window->UpdateRect();
}

// Unlike the left press, the first visible window here ends the route, so at most one of the
// listed dialogs gets the message. The coordinates are unnamed because nothing here uses them; the
// dialogs work from the raw message.
void RouteMouseToDialogs(MyStage& stage, ChapterWindow window, uint32_t message, uint32_t wparam,
                         uint32_t lparam, int32_t, int32_t) {
  if (GetStageClickPort().FactionZoneBlocksClicks()) return;
  if (GetStageState().EventShotChoice >= 0 || stage.BusyCounter > 0) return;
  for (uint32_t id : {kSystemMessageDialogId, 33000u, 15100u})
    if (Pass(Visible(id), window, message, wparam, lparam)) return;
  if (FourChoiceDialog* panel = stage.WindowsData().AttachedPanel.get();
      panel != nullptr && panel->dialog.visible != 0) {
    panel->dialog.MsgProc(window, message, wparam, lparam);
    return;
  }
  if (stage.WindowsData().CashShopOpen == 0 && stage.WindowsData().SidePanelBusy == 0)
    GUIManager.DispatchMouse(window, message, wparam, lparam);
  // The chat resize ends with the button's release; the new layout is kept for the next run.
  if (ChatResizeDragActive != 0 && (message == WM_LBUTTONUP || message == WM_RBUTTONUP)) {
    ChatResizeDragActive = 0;
    GuiMouseCaptured = 0;
    GetInterfaceSettingsPort().SaveInterfaceSettings();
  }
}

}  // namespace vaelmoor
