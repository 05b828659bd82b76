// The stage's left-button release: its gates, the elements the stage draws itself (unusable
// quick-slot cells, the wedding targets, the buff delete button, the key configuration tabs,
// the world-map panels), the windows that take the release first, and the event hooks.

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/world_map_port.h"
#include "gui/auction_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/guild_cafe_ids.h"
#include "gui/hud_bar_ids.h"
#include "gui/key_config_ids.h"
#include "gui/key_config_port.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "objects/game_object.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_click_port.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Carries one left-button release through the stage in a fixed order: gates, elements the stage
// draws itself, windows, world objects, map panels and event hooks. OnLButtonUp runs that order,
// and each step may end it, so a later step sees only what the earlier ones let through. Pass
// hands the message to a window that is shown and reports that it was there, which is how windows
// keep a click from the world. The functions after OnLButtonUp handle the whisper targets, the key
// configuration tabs and the world-map panels, acting on the stage's shared state records and the
// ports.
CGUIDialog* Visible(uint32_t id) {
  // The system message box is reached as an object of its own; every other id is looked up. Hidden
  // and missing dialogs both come back as null, so callers need one test.
  CGUIDialog* dialog = id == kSystemMessageDialogId ? &SystemMessageDialog : FindDialog(id);
  return dialog != nullptr && dialog->visible != 0 ? dialog : nullptr;
}

// True means that the window was visible, not that it used the message: MsgProc's result is not
// looked at. A click beside a shown window therefore counts as taken too.
bool Pass(uint32_t id, ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam) {
  CGUIDialog* dialog = Visible(id);
  if (dialog == nullptr) return false;
  dialog->MsgProc(window, message, wparam, lparam);
  return true;
}

// Whether a frame of the sprite exists, with its image size.
bool FrameSize(const jSprite* sprite, int32_t frame, int32_t& w, int32_t& h) {
  if (sprite == nullptr) return false;
  jSpriteFrame* f = const_cast<jSprite*>(sprite)->Frame(frame);
  SpriteRect box;
  // On failure w and h keep their old values, so callers must test the result before using them.
  if (f == nullptr || !f->GetRect(&box)) return false;
  w = box.right - box.left;
  h = box.bottom - box.top;
  return true;
}

// Both ends are included, which is why some callers pass a last cell minus one. Ids without a slot
// control are skipped.
void ShowRange(CGUIDialog& dialog, uint32_t first, uint32_t last, uint8_t show) {
  for (uint32_t id = first; id <= last; ++id)
    if (CGUIControl* c = dialog.GetControl(id, kGuiSlot)) c->visible = show;
}

// The key configuration window's layout for its tab mode.
void LayOutKeyConfig(CGUIDialog& dialog, int32_t mode) {
  // Mode 2 swaps the layout: the numbered groups are hidden, lists A and B appear, and the buttons
  // move up from 260 to 136. In other modes it is the reverse, so each call sets the full state
  // and needs no knowledge of the previous mode.
  const uint8_t normal = mode == 2 ? 0 : 1;
  for (uint32_t id = kKeyConfigSaveButton; id <= kKeyConfigDefaultsButton; ++id)
    if (CGUIControl* c = dialog.GetControlById(id)) c->SetY(normal != 0 ? 260 : 136);
  ShowRange(dialog, kKeyConfigGroup0FirstCell, kKeyConfigGroup0LastCell - 1, normal);
  ShowRange(dialog, kKeyConfigGroup2FirstCell, kKeyConfigGroup2FirstCell + 7, normal);
  ShowRange(dialog, kKeyConfigListBFirstCell, kKeyConfigListBLastCell, !normal);
  ShowRange(dialog, kKeyConfigGroup1FirstCell, kKeyConfigGroup1LastCell, normal);
  ShowRange(dialog, kKeyConfigGroup3FirstCell, kKeyConfigGroup3LastCell, normal);
  ShowRange(dialog, kKeyConfigGroup4FirstCell, kKeyConfigGroup4LastCell - 1, normal);
  ShowRange(dialog, kKeyConfigGroup5FirstCell, kKeyConfigGroup5LastCell - 1, normal);
  ShowRange(dialog, kKeyConfigGroup6FirstCell, kKeyConfigGroup6LastCell, normal);
  ShowRange(dialog, kKeyConfigGroup7FirstCell, kKeyConfigGroup7LastCell - 1, normal);
  ShowRange(dialog, kKeyConfigGroup8FirstCell, kKeyConfigGroup8LastCell, normal);
  ShowRange(dialog, kKeyConfigListAFirstCell, kKeyConfigListALastCell, !normal);
}

// Left and top belong to the rectangle, right and bottom do not, so two tabs side by side never
// both claim the pixel on their shared edge.
bool InRect(int32_t px, int32_t py, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return px >= left && px < right && py >= top && py < bottom;
}

}  // namespace

// The order of the steps is the behaviour: moving one changes which element wins a click. Some
// steps return at once, others only clear the world flag so that further windows still get the
// message before the world is cut off.
void MyStage::OnLButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                          int32_t x, int32_t y) {
  StageClickPort& features = GetStageClickPort();
  KeyConfigPort& keys = GetKeyConfigPort();
  // 1. Gates: nothing at all happens behind them, not even the press flags' reset.
  if (StageStarted == 0 || g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  if (features.FactionZoneBlocksClicks() ||
      static_cast<uint8_t>(WindowsData().InterfaceMode) != 255 || BusyCounter > 0)
    return;
  if (features.GambleRunning() || Map().FlashPlaying != 0) return;
  // 2. The toolkit's press flag and the stage's held button.
  ButtonHeldFlag = 0;
  MouseData().LeftButtonHeld = 0;
  // The cursor is read once, so the wedding, buff and map tests all work on the same point even if
  // the mouse moves meanwhile. The key configuration tabs use the message's point instead.
  const int32_t mx = MouseX.load(), my = MouseY.load();
  const float fx = static_cast<float>(mx), fy = static_cast<float>(my);
  const StageState& state = GetStageState();

  // 3. A quick-slot cell that is not usable yet.
  if (CGUIControl* hover = GUIHoverControl;
      hover != nullptr && state.CurrentTheme != 0 && !features.IEDialogShown() &&
      Visible(kAuctionBuyDialogId) == nullptr && Visible(kAuctionSellDialogId) == nullptr &&
      Visible(kAuctionSearchDialogId) == nullptr && hover->id >= kQuickSlotFirstCell &&
      hover->id <= kQuickSlotLastCell &&
      !keys.QuickSlotCellUsable(static_cast<int32_t>(hover->id) - kQuickSlotFirstCell)) {
    // Either way the release ends here, so it reaches no window below. Lock mode 1 only explains
    // itself in a notice; otherwise the key configuration opens.
    if (keys.ActionLockMode() == 1)
      MainNoticeLines.AddLine(StringText(1041004), 255, 175, 0, 1600);
    else
      keys.OpenKeyConfigWindow();
    return;
  }
  // 4.-6. The encyclopedia, divination and whisper-of-monster windows.
  if (WindowsData().EncyclopediaOpen != 0 && WindowsData().Encyclopedia)
    WindowsData().Encyclopedia->HandleClick(0, message, wparam, lparam, x, y);
  if (features.DivinationActive()) features.DivinationMouseUp(message, wparam, lparam, x, y);
  if (features.WhisperEventActive()) features.WhisperEventMouseUp(message, wparam, lparam, x, y);
  // 7. The wedding partners' target buttons start a whisper; both are tested.
  for (int32_t partner = 0; partner < 2; ++partner) {
    // Tested again for each partner, since starting a whisper for the first runs code that could
    // change these states.
    if (WindowsData().CashShopOpen != 0 || Notices().WeddingTargetsShown == 0) break;
    if (!features.WeddingTargetHit(partner, fx, fy)) continue;
    MouseData().WeddingTargetPressed = 0;
    StartWhisperFromRelease(*this, features.WeddingPartnerName(partner), partner == 0);
  }
  // 8. The buff delete button over a buff icon.
  if (CGUIDialog* bar = Visible(kBuffBarDialogId);
      bar != nullptr && BuffBarsData().BuffDeleteControlId > 0 && BuffBarsData().BuffDeleteButton &&
      BuffBarsData().BuffDeleteButton->visible != 0) {
    auto* slot = dynamic_cast<CGUISlot*>(
        bar->GetControl(static_cast<uint32_t>(BuffBarsData().BuffDeleteControlId), kGuiSlot));
    const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
    if (slot != nullptr && TestObjectBoxes(screen, BuffBarsData().BuffDeleteButton.get(), fx, fy)) {
      // The slot's content id must be read before the control id is cleared. With the id at 0 the
      // test above fails, so a second release cannot cancel the same slot again.
      CancelBuffByIcon(*this, slot->ContentId);
      MouseData().BuffDeletePressed = 0;
      BuffBarsData().BuffDeleteControlId = 0;
    }
  }
  // 9. The key configuration tabs, at the point of the message.
  if (WindowsData().KeyConfigOpen != 0) ReleaseOnKeyConfigTabs(*this, lparam);

  // 10. The windows that take the release before the world.
  bool world = true;
  // A shown message box does not return at once: the dialogs below still get the release, and the
  // world flag stops it after them.
  if (Pass(kSystemMessageDialogId, window, message, wparam, lparam)) world = false;
  if (features.IEDialogShown()) {
    features.IEDialogMouseUp(message, wparam, lparam);
    return;
  }
  if (features.FactionRankingOpen()) {
    features.FactionRankingMouseUp(message, wparam, lparam);
    return;
  }
  // Unlike its neighbours the lottery neither returns nor clears the flag, so the release goes on
  // to the world as well.
  if (features.LotteryShown()) features.LotteryMouseUp(message, wparam, lparam);
  if (features.SeanceAlbumShown()) {
    features.SeanceAlbumMouseUp(message, wparam, lparam);
    return;
  }
  if (!world) return;
  if (WindowsData().CashShopOpen != 0) features.CashShopMouseUp(message, wparam, lparam, x, y);
  if (features.SkillPopupShown()) {
    features.SkillPopupMouseUp(message, wparam, lparam);
    world = false;
  }
  // Reached only if the first try found the message box hidden; it matters when a handler in
  // between has opened it.
  if (WorldMap().WorldMapStateA == 2 &&
      Pass(kSystemMessageDialogId, window, message, wparam, lparam))
    world = false;
  // The loop does not stop at the first hit: every visible window of the list gets the message,
  // and one is enough to shut out the world.
  for (uint32_t id : {33000u, 70000u, 70692u, 70712u, 70773u, 15100u, 60000u, 29223u, 71490u})
    if (Pass(id, window, message, wparam, lparam)) world = false;
  if (features.QWKeeperWindowsMouseUp(message, wparam, lparam)) world = false;
  if (Pass(kGuildCafeDialogId, window, message, wparam, lparam)) world = false;
  // The result is dropped on purpose of flow: a visible loading dialog gets the message but does
  // not hold it back from the world.
  Pass(kCashLoadingDialogId, window, message, wparam, lparam);
  for (uint32_t id : {kThirtyEventDialogId, kAttendanceEventDialogId, kOrbrinEventDialogId})
    if (Pass(id, window, message, wparam, lparam)) world = false;
  if (Pass(kYutNoriBoardDialogId, window, message, wparam, lparam)) return;
  if (!world) return;

  // 11. The world objects and the normal routing, while both map panels are closed.
  if (WorldMap().WorldMapStateA == 0 && WorldMap().WorldMapStateB == 0) {
    // World objects come before the dialog routing, and both are skipped while either panel state
    // is non-zero, including the values a panel has while it changes.
    ReleaseOnWorldObjects(*this);
    RouteMouseToDialogs(*this, window, message, wparam, lparam, x, y);
  }
  // 12. The world-map panels.
  ReleaseOnWorldMapPanels(*this, mx, my);
  // 13. Players and shops.
  ReleaseOnPlayersAndShops(*this);
  // 14. The event hooks.
  if (features.PvpLeagueActive()) features.PvpLeagueMouseUp(message, wparam, lparam);
  if (features.GtEventInputOn()) features.GtEventMouseUp(message, wparam, lparam);
  if (features.TraGrActive()) features.TraGrMouseUp(message, wparam, lparam, x, y);
}

// Puts the chat into whisper mode: caption, tab, target, filter, then focus. The shortened name is
// used both for the caption and as WhisperTarget.
void StartWhisperFromRelease(MyStage& stage, const std::u16string& name, bool first) {
  // The name is copied as it is (never a format) and cut to what fits 76 pixels.
  std::u16string shown = name;
  // Without a text renderer nothing can be measured, and the name stays whole.
  if (CTextRenderer* renderer = GetGuiServices().textRenderer) {
    std::u16string line;
    renderer->NextWrappedLine(name, line, 76, 0, 1.0f, false);
    shown = line;
  }
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  if (chat != nullptr)
    if (auto* label = dynamic_cast<CGUIStatic*>(chat->GetControlById(kChatTargetCaption)))
      label->SetTextNoResize(shown.c_str());
  // The chat state is set before the missing-window case is handled, so the whisper target and
  // active input hold even with no chat window to show them.
  stage.Chat().ChatTab = 3;
  stage.Chat().WhisperTarget = shown;
  GetStageClickPort().ApplyChatTabFilter(7, 7, -1);
  if (chat == nullptr) {
    stage.Chat().ChatInputActive = 1;
    return;
  }
  // Only the first partner's button hides control 20008; the second leaves it as it is.
  if (first)
    if (CGUIControl* list = chat->GetControlById(20008)) list->visible = 0;
  chat->focus = 1;
  if (CGUIControl* box = chat->GetControl(kChatInputLine, kGuiIMEEditBox)) {
    chat->RequestFocus(box);
    box->OnFocusIn();
  }
  stage.Chat().ChatInputActive = 1;
}

void ReleaseOnKeyConfigTabs(MyStage& stage, uint32_t lparam) {
  CGUIDialog* dialog = FindDialog(kKeyConfigDialogId);
  KeyConfigPort& keys = GetKeyConfigPort();
  int32_t w = 0, h = 0;
  if (dialog == nullptr || !FrameSize(dialog->sprite, 4, w, h)) return;
  // The cast to a signed 16-bit value keeps negative coordinates: a low word of 0xFFF6 becomes
  // -10, not 65526.
  const int32_t px = static_cast<int16_t>(lparam & 0xFFFF);
  const int32_t py = static_cast<int16_t>(lparam >> 16);
  // The tabs sit on top of the window's upper edge, each the size of frame 4. With the dialog at
  // 200,150 and a frame of 60 by 20, the first tab covers x 213 to 272 and the second x 273 to
  // 332, both y 130 to 149.
  const int32_t left = dialog->x + 13, top = dialog->y - h, bottom = dialog->y;
  // Must run before SetTabMode, because it sorts only if the mode being left is 2. The sort also
  // needs the held action, so that is put down last.
  auto leave_group = [&keys] {
    if (keys.TabMode() == 2 && keys.HeldAction() >= 0) keys.SortShortcutGroup(keys.HeldAction());
    keys.PutHeldActionDown();
  };
  if (InRect(px, py, left, top, left + w, bottom)) {
    leave_group();
    keys.SetTabMode(0);
    dialog->gameValues[0] = 0;
    ShowRange(*dialog, kKeyConfigFirstKeyCell, kKeyConfigLastKeyCell, 1);
    ShowRange(*dialog, kKeyConfigFirstKeypadCell, kKeyConfigLastKeypadCell, 0);
    ShowRange(*dialog, kKeyConfigFirstGamepadCell, kKeyConfigLastGamepadCell, 0);
  }
  if (InRect(px, py, left + w, top, left + 2 * w, bottom)) {
    leave_group();
    keys.SetTabMode(1);
    dialog->gameValues[0] = 1;
    ShowRange(*dialog, kKeyConfigFirstKeyCell, kKeyConfigLastKeyCell, 0);
    ShowRange(*dialog, kKeyConfigFirstKeypadCell, kKeyConfigLastKeypadCell, 1);
    ShowRange(*dialog, kKeyConfigFirstGamepadCell, kKeyConfigLastGamepadCell, 0);
  }
  // Runs for every release that gets this far, also one outside both tabs, so the layout is
  // brought back in line with the current mode each time.
  LayOutKeyConfig(*dialog, keys.TabMode());
}

// A panel takes clicks only in state 2. Leaving one sets it to 3, and the panel that replaces it
// is set to 5; neither value passes the test here, so clicks during the change are ignored.
void ReleaseOnWorldMapPanels(MyStage& stage, int32_t mx, int32_t my) {
  if (!stage.WorldMap().WorldMapSprite ||
      (stage.WorldMap().WorldMapStateA != 2 && stage.WorldMap().WorldMapStateB != 2))
    return;
  int32_t w = 0, h = 0;
  if (!FrameSize(stage.WorldMap().WorldMapSprite.get(), 2, w, h)) return;
  // Converts the cursor to coordinates within the centred panel. On a 1024 by 768 screen with a
  // 560 by 420 frame the corner is 232,174, so a cursor at 770,190 gives 538,16, which lies on the
  // close button.
  const int32_t ox = mx - (GetScreenWidth() / 2 - w / 2);
  const int32_t oy = my - (GetScreenHeight() / 2 - h / 2);
  WorldMapPort& view = GetWorldMapPort();
  const bool on_close = ox >= 528 && ox <= 548 && oy >= 9 && oy <= 29;
  const bool on_switch = ox >= 444 && ox <= 508 && oy >= 0 && oy <= 18;
  if (on_close) {
    // A button acts only if its state is already 2. Otherwise the release is dropped here and does
    // not fall through to a click on the map beneath the button.
    if (stage.WorldMap().WorldMapCloseButton != 2) return;
    if (stage.WorldMap().WorldMapStateA == 2) {
      stage.WorldMap().WorldMapStateA = 3;
      stage.WorldMap().WorldMapCloseButton = 0;
      stage.WorldMap().WorldMapHover.fill(-1);
      view.ClearTarget();
    } else if (stage.WorldMap().WorldMapStateB == 2) {
      stage.WorldMap().WorldMapStateB = 3;
      stage.WorldMap().WorldMapCloseButton = 0;
      stage.WorldMap().WorldMapHover.fill(-1);
    }
  } else if (on_switch) {
    if (stage.WorldMap().WorldMapSwitchButton != 2) return;
    stage.WorldMap().WorldMapSwitchButton = 0;
    // The switch leads from panel A to panel B only. With B open the release just resets the
    // button.
    if (stage.WorldMap().WorldMapStateA == 2) {
      stage.WorldMap().WorldMapStateA = 3;
      stage.WorldMap().WorldMapCloseButton = 0;
      view.ClearTarget();
      stage.WorldMap().WorldMapStateB = 5;
    }
  } else if (stage.WorldMap().WorldMapStateA == 2) {
    // No bounds are tested here, so OnClick can receive points outside the panel, negative ones
    // included.
    view.OnClick(ox, oy);
  } else if (stage.WorldMap().WorldMapStateB == 2 && stage.WorldMap().TotalMapHoverArea > 0) {
    // Choosing an area on panel B closes it and brings up panel A on that area. The hovered area
    // is passed on before it is reset to 0, and the reset keeps a later release from choosing it
    // again without a new hover.
    stage.WorldMap().WorldMapStateB = 3;
    stage.WorldMap().WorldMapCloseButton = 0;
    stage.WorldMap().WorldMapStateA = 5;
    view.SetArea(static_cast<int32_t>(stage.WorldMap().TotalMapHoverArea));
    stage.WorldMap().TotalMapHoverArea = 0;
  }
}

}  // namespace vaelmoor
