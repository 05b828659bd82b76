// The keys that open, close or switch windows and display modes, the emoticon and party
// shortcuts and the game-master toggles. Most window keys click a button of the info window
// (the HUD's menu bar) or of another dialog, so that dialog's own handler does the work.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "core/text_buffers.h"
#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "field/field_msg_builders.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/text_routines.h"
#include "gui/card_album_port.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/personal_shop_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/war_result_panic_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "platform/input_keys.h"
#include "stage/gui_dispatch_port.h"
#include "stage/letter_window_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_debug_overlay.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_click_port.h"
#include "stage/stage_state.h"
#include "state/faction_zone_event_port.h"
#include "tables/string_tbl.h"
#include "world/scene_event_state_port.h"

namespace vaelmoor {
namespace {

// Loaded into EmoticonCooldown after an emoticon is sent. ProcessEmoticonKeys sends another one
// only once that counter is back at zero or below.
constexpr int32_t kEmoticonWait = 120;
// The faction zone's question whether to warp at random.
constexpr int32_t kFactionZoneWarpText = 1010049;

cInputLayer& Input() {
  return *cInputLayer::Instance();
}

bool Shown(uint32_t id) {
  return IsDialogVisible(id);
}

void PlainBox(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// The account level is loaded again at each check, so a change takes effect with the next key.
// Zero has none of the toggles below. The others differ in their gates: some take level 1 and up,
// some only 1 and 2, some 1 to 3.
int32_t Level() {
  return AccountLevel.load();
}

// While the special stage's preview dialog is open no window opens; game masters hear why.
bool RefusePreviewWindow() {
  if (!IsSpecialStageDialogOpen()) return false;
  AddGMNotice(u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 255, 255, 1000);
  return true;
}

}  // namespace

// Sends the dialog the same clicked event a mouse press would cause, so the key and the button
// share one handler. It doesn't look at whether the dialog or button is visible; callers that care
// test Shown first. False means the dialog or the button wasn't found and nothing was sent.
bool ClickDialogButton(MyStage& stage, uint32_t dialogId, uint32_t buttonId) {
  CGUIDialog* dialog = FindDialog(dialogId);
  CGUIControl* button = dialog != nullptr ? dialog->GetControlById(buttonId) : nullptr;
  if (button == nullptr) return false;
  dialog->SendEvent(kGuiEventClicked, 1, button);
  return true;
}

// Returns true when the key pass must stop here. Esc works as a switch: the first press puts the
// question up, the next one puts it away, and the event stays in state 1 until Enter answers the
// question.
bool ProcessFactionZoneKeys(MyStage& stage) {
  // While the event waits for the player's answer (state 1) only Enter gets past it.
  if (!IsFactionZoneEventMap(0) || GetFactionZoneEventPort().State() != 1) return false;
  cInputLayer& in = Input();
  const bool enter = in.WasKeyPressed(DIK_RETURN);
  const char16_t* question = StringText(kFactionZoneWarpText);
  // The message dialog is shared by many notices, so being visible isn't enough. Its text is
  // compared with the question's own string to be sure that Enter answers this question and not
  // some other notice.
  const CGUIStatic* text = SystemMessageDialog.GetStatic(kSystemMessageText);
  if (SystemMessageDialog.visible != 0 && text != nullptr &&
      std::u16string_view(text->text) == std::u16string_view(question)) {
    // Enter takes the random warp; Esc only puts the question away.
    if (enter) GetFactionZoneEventPort().Update(-1, -1);
    // Closing comes after the Update call, and both keys end here. Any other key leaves the
    // question standing and is swallowed by the return below.
    if (enter || in.WasKeyPressed(DIK_ESCAPE)) CloseSystemMessage();
    return true;
  }
  if (in.WasKeyPressed(DIK_ESCAPE)) {
    PlainBox(kFactionZoneWarpText);
    return true;
  }
  // The question isn't up at this point. Enter is let through to the later handlers, and every
  // other key stops here.
  return !enter;
}

// With the left Ctrl held, 1 swaps the chat room dialog for its button on the minimap and back,
// and 2 puts the cursor into the dialog's input line. True means the key was used.
bool ProcessChatSizeKeys(MyStage& stage) {
  cInputLayer& in = Input();
  if (!in.IsKeyDown(DIK_LCONTROL)) return false;
  CGUIDialog* size = FindDialog(kChatRoomDialogId);
  CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  CGUIControl* button =
      minimap != nullptr ? minimap->GetControlById(kMinimapChatRoomButton) : nullptr;
  if (in.WasKeyPressed(DIK_1) && size != nullptr && button != nullptr) {
    // The dialog and the minimap button stand in for each other, so a swap happens only when
    // exactly one of them is visible. If both or neither are, Ctrl+1 changes nothing and the check
    // for 2 still runs.
    if (size->visible != 0 && button->visible == 0) {
      size->SetVisible(0);
      button->visible = 1;
      stage.WindowsData().ChatSizeEdit = 1;
      return true;
    }
    if (size->visible == 0 && button->visible != 0) {
      // The dialog is made visible before its input line gets the focus, and the button goes last.
      // ChatSizeEdit returns to 0 here, having been set to 1 when the dialog was folded away.
      size->SetVisible(1);
      if (CGUIControl* box = size->GetControlById(kChatRoomInputEdit)) box->OnFocusIn();
      if (CGUIDialog* top = GUIManager.TopDialog()) top->Refresh();
      stage.WindowsData().ChatSizeEdit = 0;
      stage.WindowsData().ChatSizeShown = 0;
      button->visible = 0;
      return true;
    }
  }
  // Works only on an open dialog: it moves the focus to the input line and changes no visibility.
  if (in.WasKeyPressed(DIK_2) && size != nullptr && size->visible != 0) {
    if (CGUIControl* box = size->GetControlById(kChatRoomInputEdit)) box->OnFocusIn();
    size->Refresh();
    return true;
  }
  return false;
}

// Looks after the death window and the resurrection dialog. While the status value is above zero,
// Esc switches them on and off and is used up by it. At zero or below, both are closed on each
// pass and the key goes on to the other handlers.
bool ProcessDownStateKeys(MyStage& my_stage, jObject_MyPlayer& player) {
  // During a map change neither window is touched, not even to close it.
  if (my_stage.Map().MapChangePending != 0) return false;
  if (player.GetStatusValue() <= 0) {
    if (CGUIDialog* death = FindDialog(kPanicDialogId); death != nullptr && death->visible != 0)
      death->SetVisible(0);
    if (CGUIDialog* revive = FindDialog(kYangyakResurrectionDialogId);
        revive != nullptr && revive->visible != 0)
      revive->SetVisible(0);
    return false;
  }
  if (!Input().WasKeyPressed(DIK_ESCAPE)) return false;
  const StageState& state = GetStageState();
  const int32_t theme = state.CurrentTheme, stage = state.CurrentStage;
  // On these maps, and while a system message is up, Esc is still taken but the death window stays
  // as it is. For example, theme 100 is quiet on stage 60 but not on stage 40.
  const bool quiet = (theme == 102 && stage >= 1 && stage <= 32) ||
                     (theme == 100 && stage >= 51 && stage <= 76) ||
                     (theme >= 2001 && theme <= 2099) || SystemMessageDialog.visible != 0;
  if (!quiet) {
    if (CGUIDialog* death = FindDialog(kPanicDialogId)) {
      // The resurrection dialog goes with the death window on the maps that offer it.
      CGUIDialog* revive =
          IsMapInSpecialRanges() ? FindDialog(kYangyakResurrectionDialogId) : nullptr;
      // The death window's own visibility decides the direction, and the resurrection dialog
      // follows it, so the two can't drift apart through this key.
      if (death->visible != 0) {
        death->SetVisible(0);
        if (revive != nullptr) revive->SetVisible(0);
      } else {
        // Opening the death window also puts the panic effect away. On theme 106 the death window
        // is hidden again straight after, so there the key's effect is on the other two dialogs.
        death->SetVisible(1);
        if (revive != nullptr) revive->SetVisible(1);
        if (CGUIDialog* panic = FindDialog(kPanicEffectDialogId)) panic->SetVisible(0);
        if (theme == 106) death->SetVisible(0);
      }
    }
  }
  return true;
}

// Each toggle here has its own level check and returns nothing, so the keys also remain available
// to the handlers that run afterwards.
void ProcessGmToggleKeys(MyStage& stage) {
  cInputLayer& in = Input();
  StageState& state = GetStageState();
  if (in.WasKeyPressed(DIK_F12) && Level() >= 1) state.GmPacketTrace = state.GmPacketTrace ? 0 : 1;
  ProcessDebugOverlayKey(in);
  // The flag is flipped before the notice is chosen, so the line tells the new state, not the old
  // one.
  if (in.WasKeyPressed(DIK_PAUSE) && (Level() == 1 || Level() == 2)) {
    state.ChatSaveEnabled = state.ChatSaveEnabled ? 0 : 1;
    MainNoticeLines.AddLine(
        state.ChatSaveEnabled ? u"[GM]채팅 세이브 활성화" : u"[GM]채팅 세이브 비활성화-", 255, 0, 0,
        1600);
  }
}

namespace {

// The object scan key (action 60): refused with a notice where the scan may not run. Ends the
// key pass either way.
bool ScanObjectsByKey(MyStage& stage) {
  // Every path returns true, so the key is used up whether the scan ran, was refused or was
  // skipped. The tests run from top to bottom and the first that matches picks the notice, so at
  // most one line appears for a press.
  cInputLayer& in = Input();
  // If action 9 or Space is pressed in the same pass, the scan is dropped without a notice.
  if (in.IsActionTriggered(9) || in.WasKeyPressed(DIK_SPACE)) return true;
  const int32_t theme = GetStageState().CurrentTheme;
  const int32_t map = GetStageState().CurrentStage;
  // The helper returns true so that each refusal can show its line and leave in one statement.
  const auto notice = [](int32_t text) {
    MainNoticeLines.AddLine(StringText(text), 255, 0, 0, 1600);
    return true;
  };
  if (in.IsActionTriggered(12)) return notice(1010179);
  if (theme == 102) return notice(1100166);
  // In theme 100 only stages 1 to 4 are refused. Stage 5 goes on to the remaining tests.
  if ((theme == 100 && map >= 1 && map <= 4) || theme == 101 || theme == 104)
    return notice(1073064);
  if (stage.Actions().AutoLootA == 1) return notice(1020054);
  if (IsFactionZoneEventMap(0) || IsFactionZoneEventMap(1)) return notice(1074412);
  if (IsChaosWarMap(theme, map)) return notice(1065197);
  if (IsChaosServerWarStage(theme, map) || IsChaosServerWarLobby(theme, map))
    return notice(1065207);
  if (IsInfinityDungeonMap()) return notice(1074285);
  ScanObjectTable(stage);
  return true;
}

}  // namespace

// Runs the whisper event's filter first, then the scan key, the resolution key and the view mode
// key. The filter must stay ahead of them, because it returns before they can act on a key the
// event has reserved.
bool ProcessMapKeys(MyStage& stage, jObject_MyPlayer&) {
  cInputLayer& in = Input();
  SceneEventStatePort& events = GetSceneEventStatePort();
  if (OnWhisperOfMonsterBattleMap()) {
    // The guardian's own action key (action 13 or the left Alt) acts before the event's keys
    // are taken; while the battle's start shows, Enter and movement wait.
    StageClickPort& whisper = GetStageClickPort();
    if (in.IsActionTriggered(13) || in.WasKeyPressed(DIK_LMENU)) whisper.WhisperGuardianKey();
    if (whisper.WhisperInputBlocked()) {
      GuiMouseCaptured = 0;
      return true;
    }
  }
  if (events.IsWhisperOfMonsterMap() || OnWhisperOfMonsterBattleMap()) {
    // The event's own keys only: menus, windows and fighting keys are taken here.
    bool swallowed = in.WasKeyPressed(DIK_ESCAPE) || in.WasKeyPressed(DIK_RETURN);
    // Actions outside this list and the ranges below pass on to the normal handlers, among them 2,
    // 7, 9 to 11, 14 to 38 and 42. A new action that must not work during the event has to be
    // added here.
    for (int action : {0, 1, 3, 4, 5, 6, 8, 12, 13})
      swallowed = swallowed || in.IsActionTriggered(action);
    // Both ends of each range are included, so 56 to 65 also takes the scan key, action 60, before
    // its own check further down.
    for (auto [low, high] : {std::pair{39, 41}, std::pair{43, 50}, std::pair{56, 65}})
      for (int action = low; action <= high; ++action)
        swallowed = swallowed || in.IsActionTriggered(action);
    if (swallowed) {
      GuiMouseCaptured = 0;
      return true;
    }
  }
  // Typing has priority: the scan key is ignored while the chat input is active or an edit box has
  // the focus.
  if (in.IsActionTriggered(60) && stage.Chat().ChatInputActive == 0 && EditBoxFocused == 0)
    return ScanObjectsByKey(stage);
  // The left Ctrl must be up because Ctrl+F10 belongs to ProcessLateKeys, which hides the HUD with
  // it.
  if ((Level() == 1 || Level() == 2) && !in.IsKeyDown(DIK_LCONTROL) && in.WasKeyPressed(DIK_F10)) {
    // Steps through the indices 0 to 4 and starts over: 3 becomes 4, and 4 becomes 0.
    ResolutionIndex = ResolutionIndex >= 4 ? 0 : ResolutionIndex + 1;
    ApplyResolution();
    if (CGUIDialog* info = FindDialog(kGameInfoTabDialogId)) {
      const CGUIDialog* chat = FindDialog(kChatWindowDialogId);
      // The info tab hangs 205 pixels above the lower screen edge, so it is placed again after the
      // resolution was applied. At a height of 768 it lands at y 563. Its x follows the chat
      // window if there is one and otherwise stays.
      info->SetLocation(chat != nullptr ? chat->x : info->x, GetScreenHeight() - 205);
      info->Refresh();
    }
  }
  // The view mode runs 0, 1, 2 and back to 0, and any other value also falls back to 0. The key
  // isn't used up: the function still returns false.
  if ((in.IsActionTriggered(39) || in.WasKeyPressed(DIK_MULTIPLY)) && EditBoxFocused == 0)
    stage.WindowsData().ViewMode = stage.WindowsData().ViewMode == 0   ? 1
                                   : stage.WindowsData().ViewMode == 1 ? 2
                                                                       : 0;
  return false;
}

// Handles the emoticon notice, the emoticon shortcuts, the game masters' marker and the name
// question. It does nothing on theme 0 or while an edit box has the focus.
bool ProcessEmoticonKeys(MyStage& stage) {
  if (GetStageState().CurrentTheme == 0 || EditBoxFocused != 0) return false;
  cInputLayer& in = Input();
  if (in.IsActionTriggered(42)) {
    if (GetStageState().CurrentTheme == 106)
      MainNoticeLines.AddLine(StringText(1065264), 255, 0, 0, 1600);
    else
      PlainBox(1010002);
  }
  // Actions 32 to 38 stand for shortcut slots 0 to 6, so action 35 sends what slot 3 holds. The
  // loop ends at the first pressed shortcut even when its slot is empty or the wait is still
  // running, so one pass sends at most one emoticon.
  for (int action = 32; action <= 38; ++action) {
    if (!in.IsActionTriggered(action)) continue;
    const int32_t emoticon = GetStageState().EmoticonShortcuts[static_cast<size_t>(action - 32)];
    if (emoticon > 0 && stage.WindowsData().EmoticonCooldown <= 0) {
      // The message carries the player's own character id and goes out over the UDP client's
      // broadcast. The wait starts only after a real send, so an empty slot costs nothing.
      const FieldMsg204 m = BuildFieldMsg204(static_cast<uint32_t>(MyCharacterId), emoticon);
      GetUdpClient().BroadcastMsg204(m.data());
      stage.WindowsData().EmoticonCooldown = kEmoticonWait;
    }
    break;
  }
  // ProcessLateKeys reads the comma as well and cycles the debug view with it. This reading is for
  // levels 1 and 2 and needs the chat input closed.
  if (in.WasKeyPressed(DIK_COMMA) && (Level() == 1 || Level() == 2) &&
      stage.Chat().ChatInputActive == 0)
    stage.WindowsData().GmMarkerToggle = stage.WindowsData().GmMarkerToggle ? 0 : 1;
  // A running auto hunt and the GT event maps end the pass without a word, while theme 106 answers
  // with a notice and lets the pass go on.
  if (in.IsActionTriggered(44)) {
    if (GetAutoHuntPort().AutoHuntRunning()) return true;
    if (GetStageState().CurrentTheme == 106) {
      MainNoticeLines.AddLine(StringText(1065264), 255, 0, 0, 1600);
    } else if (GetEventMapPort().IsGtEventMap()) {
      return true;
    } else {
      // The box brings its own name field, emptied and focused.
      ShowSystemMessage(StringText(1043034), 37620, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    }
  }
  return false;
}

// The order of the tests matters, since most branches return as soon as their key matched: if two
// keys fall into one pass, only the earlier one acts. False after a click lets the later handlers
// run, and true ends the pass.
bool ProcessWindowHotKeys(MyStage& stage, jObject_MyPlayer&) {
  if (stage.Chat().ChatInputActive != 0 || EditBoxFocused != 0) return false;
  cInputLayer& in = Input();
  auto triggered = [&in](int action) { return in.IsActionTriggered(action); };
  // This stands before the check on WorldMapStateA below, otherwise an ordinary player could open
  // the world map with the key but not close it again.
  if (triggered(41)) {
    if (GetAutoHuntPort().AutoHuntRunning()) return true;
    if (RefusePreviewWindow()) return true;
    // With the total map loaded and state B at 2, the key only moves B on to 3. Otherwise B must
    // be 0, and state A decides: 2 closes the view and 0 opens it. In any other combination the
    // press has no effect.
    if (stage.WorldMap().WorldMapTotalSprite != nullptr && stage.WorldMap().WorldMapStateB == 2)
      stage.WorldMap().WorldMapStateB = 3;
    else if (stage.WorldMap().WorldMapSprite != nullptr && stage.WorldMap().WorldMapStateB == 0 &&
             stage.WorldMap().WorldMapStateA == 2)
      CloseWorldMapView(stage);
    else if (stage.WorldMap().WorldMapSprite != nullptr && stage.WorldMap().WorldMapStateB == 0 &&
             stage.WorldMap().WorldMapStateA == 0)
      OpenWorldMapView(stage);
    return false;
  }
  // While the world map view is in use, level 0 gets none of the keys below. Higher levels keep
  // them.
  if (stage.WorldMap().WorldMapStateA != 0 && Level() == 0) return true;
  // The called function reports whether it took a key, and endPass carries what the whole pass
  // should return in that case.
  if (bool endPass = false; ProcessPartyShortcutKeys(stage, endPass)) return endPass;
  // The number pad's minus and plus shrink and enlarge the minimap, but not while the count box or
  // a personal shop's price or buy box is shown. Neither key returns, so the tests below still
  // run.
  if (!Shown(kCountBoxDialogId) && !Shown(kPersonalShopPriceDialogId) &&
      !Shown(kPersonalShopBuyDialogId) && Shown(kMinimapDialogId)) {
    if (in.WasKeyPressed(DIK_SUBTRACT))
      ClickDialogButton(stage, kMinimapDialogId, kMinimapShrinkButton);
    if (in.WasKeyPressed(DIK_ADD))
      ClickDialogButton(stage, kMinimapDialogId, kMinimapEnlargeButton);
  }
  // An open card album blocks all the keys below, but not the world map, party and minimap keys
  // above.
  if (GetCardAlbumPort().CardAlbumShown()) return true;
  // The comma expression, used in this and many lines below, sends the click, drops its result and
  // returns false, so a missing button doesn't change the pass.
  if (triggered(56) && Shown(kPetBarDialogId))
    return ClickDialogButton(stage, kPetBarDialogId, kPetBarIcon), false;
  if (triggered(0)) {
    ClickDialogButton(stage, kInformationWindowDialogId, kInfoCharacterButton);
    GuiMouseCaptured = 0;
    return false;
  }
  if (triggered(1)) {
    // The divination's cards keep the bag closed; the bag opens with no item cell pending.
    if (!GetStageClickPort().DivinationActive()) {
      ClickDialogButton(stage, kInformationWindowDialogId, kInfoInventoryButton);
      HoverItemPos.Clear();
    }
    return false;
  }
  if (triggered(4)) {
    ClickDialogButton(stage, kInformationWindowDialogId, kInfoSkillButton);
    GuiMouseCaptured = 0;
    return false;
  }
  if (triggered(5) || triggered(45))
    return ClickDialogButton(stage, kInformationWindowDialogId, kInfoInterchangeButton), false;
  if (triggered(7))
    return ClickDialogButton(stage, kInformationWindowDialogId, kInfoEmoticonButton), false;
  if (triggered(46))
    return ClickDialogButton(stage, kInformationWindowDialogId, kInfoGuildWindowButton), false;
  // An open personal shop blocks both the shop and the hot key window with one notice. If both
  // actions fall into one pass, action 6 wins.
  if (triggered(6) || triggered(62)) {
    if (Shown(kPersonalShopDialogId))
      PlainBox(1074431);
    else
      ClickDialogButton(stage, kInformationWindowDialogId,
                        triggered(6) ? kInfoShopButton : kInfoHotKeyButton);
    return false;
  }
  // The first matching refusal picks the notice: the Chaos War test with 1, then theme 106, then
  // the Chaos War test with 2. Only when none of them applies is the button clicked.
  if (triggered(65)) {
    if (GetEventMapPort().ChaosWarRunsHere(1))
      MainNoticeLines.AddLine(StringText(1065198), 255, 50, 50, 1600);
    else if (GetStageState().CurrentTheme == 106)
      MainNoticeLines.AddLine(StringText(1065264), 255, 0, 0, 1600);
    else if (GetEventMapPort().ChaosWarRunsHere(2))
      MainNoticeLines.AddLine(StringText(1065208), 255, 50, 50, 1600);
    else
      ClickDialogButton(stage, kInformationWindowDialogId, kInfoSeanceAlbumButton);
    return false;
  }
  if (triggered(3))
    return ClickDialogButton(stage, kInformationWindowDialogId, kQuestJournalMenuButton), false;
  // F10 and F11 leave here, so no binding tested further down can act in the same pass.
  if (in.WasKeyPressed(DIK_F11) || in.WasKeyPressed(DIK_F10)) return false;
  if (triggered(50) && SystemMessageDialog.visible == 0)
    return ClickDialogButton(stage, kInformationWindowDialogId, kInfoGuildCafeButton), false;
  if (triggered(8))
    return ClickDialogButton(stage, kInformationWindowDialogId, kInfoMonsterInfoButton), false;
  if (triggered(61))
    return ClickDialogButton(stage, kInformationWindowDialogId, kInfoAppendixGameButton), false;
  // On theme 0 the condition fails and the key falls through to the tests below. Elsewhere the
  // minimap is switched directly, without a button click.
  if (triggered(2) && GetStageState().CurrentTheme != 0) {
    if (GetAutoHuntPort().AutoHuntRunning()) return true;
    if (GetStageState().CurrentTheme == 1941 || GetEventMapPort().IsGtEventMap()) return true;
    if (CGUIDialog* minimap = FindDialog(kMinimapDialogId)) {
      const bool show = minimap->visible == 0;
      minimap->SetVisible(show ? 1 : 0);
      CGUIDialog::ClearFocus();
      if (show) {
        // A minimap being shown moves to the end of the manager's dialog list. The loop must stop
        // after the move, because taking an entry out shifts the ones behind it.
        GrowableArray<CGUIDialog*>& list = GUIManager.dialogList;
        for (int32_t i = 0; i < list.GetSize(); ++i) {
          if (list.GetAt(i) != minimap) continue;
          list.Remove(i);
          list.Add(minimap);  // one entry was just taken out
          break;
        }
        minimap->Refresh();
      }
      // The visible quest timer keeps its right edge in line with the minimap's and sits below it,
      // or takes its place when it is hidden. With a minimap at x 800, y 0, 200 wide and 180 high,
      // a timer 150 wide goes to x 850, and to y 180 or 0.
      if (CGUIDialog* quest = FindDialog(kQuestTimeDialogId);
          quest != nullptr && quest->visible != 0)
        quest->SetLocation(minimap->x + minimap->width - quest->width,
                           show ? minimap->y + minimap->height : minimap->y);
    }
    return false;
  }
  if (triggered(40) && SystemMessageDialog.visible == 0) {
    if (RefusePreviewWindow()) return true;
    GetGuiDispatchPort().OpenKeyConfigDialog();
    return false;
  }
  if (triggered(49))
    return ClickDialogButton(stage, kMessengerDialogId, kMessengerChatRoomsTab), false;
  // The messenger dialog is passed on by reference, so both letter actions need it to exist.
  // Without it the key falls through to the tests below.
  if (CGUIDialog* messenger = FindDialog(kMessengerDialogId);
      messenger != nullptr && (triggered(48) || triggered(47))) {
    LetterWindowPort& letters = GetLetterWindowPort();
    // Action 48 is tested first and wins over 47. For 47, the third argument is 0 when the
    // messenger was closed and has just been sent the button click, and 1 when it was already
    // open.
    if (triggered(48)) {
      letters.ToggleLetterWindow(*messenger, 1, 1, nullptr);
    } else if (messenger->visible == 0) {
      // Closed: the info window's interchange button first, then the letter page.
      ClickDialogButton(stage, kInformationWindowDialogId, kInfoInterchangeButton);
      letters.ToggleLetterWindow(*messenger, 2, 0, nullptr);
    } else {
      letters.ToggleLetterWindow(*messenger, 2, 1, nullptr);
    }
    return false;
  }
  if (in.WasKeyPressed(DIK_L) && Level() >= 1) {
    StageState& state = GetStageState();
    // Four presses lead back to the start. From 0, mode 1 leaves the system cursor as it is, mode
    // 2 hides it, and modes 3 and 0 bring it back.
    state.GmViewMode = (state.GmViewMode + 1) % 4;
    if (state.GmViewMode == 2 && state.SystemCursorShown != 0) state.SystemCursorShown = 0;
    if ((state.GmViewMode == 3 || state.GmViewMode == 0) && state.SystemCursorShown == 0)
      state.SystemCursorShown = 1;
    return false;
  }
  // Only repaints or reorders through Refresh an already visible storage window; the key never
  // opens it.
  if (in.WasKeyPressed(DIK_T) && Shown(kStorageDialogId))
    if (CGUIDialog* store = FindDialog(kStorageDialogId)) store->Refresh();
  return false;
}

// The bare comma and slash work for levels 1 to 3, the left Ctrl combinations only for levels 1
// and 2.
void ProcessLateKeys(MyStage& stage) {
  cInputLayer& in = Input();
  StageState& state = GetStageState();
  if (Level() >= 1 && Level() <= 3 && in.WasKeyPressed(DIK_COMMA)) CycleDebugView();
  // The game masters' traffic recording starts under its test title.
  if (Level() >= 1 && Level() <= 3 && in.WasKeyPressed(DIK_SLASH)) InitTextBuffers(u"testfile");
  if ((Level() == 1 || Level() == 2) && in.IsKeyDown(DIK_LCONTROL)) {
    if (in.WasKeyPressed(DIK_F10)) {
      state.HudHidden = state.HudHidden ? 0 : 1;
      // The menu bar flips by its own visibility, whereas the dialogs behind ToggleViewFlagDialogs
      // are given the new HudHidden value.
      if (CGUIDialog* hud = FindDialog(kMainMenuBarDialogId)) hud->SetVisible(hud->visible ? 0 : 1);
      // The submenus are closed in both directions, so none is left open without its bar and none
      // springs up when the HUD returns. The loop relies on their ids being consecutive.
      for (uint32_t id = kCharacterSubmenuDialogId; id <= kSettingSubmenuDialogId; ++id)
        if (CGUIDialog* d = FindDialog(id)) d->SetVisible(0);
      ToggleViewFlagDialogs(state.HudHidden != 0);
    }
    if (in.WasKeyPressed(DIK_F12)) state.GmDebugView = state.GmDebugView ? 0 : 1;
  }
}

}  // namespace vaelmoor
