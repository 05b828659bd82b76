// Mouse move with the player frame's resize, the right button, the double click and the wheel.

#include <algorithm>
#include <array>
#include <string>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/realm_war_port.h"
#include "field/world_map_port.h"
#include "gamedata/event_map_rules.h"
#include "gui/cash_shop_port.h"
#include "gui/event_league_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/guild_cafe_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/key_config_ids.h"
#include "gui/key_config_port.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/title_nickname_ids.h"
#include "gui/user_info_ids.h"
#include "gui/window_input_port.h"
#include "net/messenger_server.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clipboard.h"
#include "platform/format.h"
#include "platform/virtual_keys.h"
#include "resources/text_codec.h"
#include "stage/four_choice_dialog.h"
#include "stage/gui_handlers_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_arrival.h"
#include "stage/my_stage_frame_overlays.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/preview_players.h"
#include "stage/stage_click_port.h"
#include "stage/stage_shout.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

CGUIDialog* Visible(uint32_t id) {
  CGUIDialog* dialog = id == kSystemMessageDialogId ? &SystemMessageDialog : FindDialog(id);
  return dialog != nullptr && dialog->visible != 0 ? dialog : nullptr;
}

bool Pass(CGUIDialog* dialog, ChapterWindow window, uint32_t message, uint32_t wparam,
          uint32_t lparam) {
  if (dialog == nullptr) return false;
  dialog->MsgProc(window, message, wparam, lparam);
  return true;
}

// The first visible dialog of the list takes the message.
bool PassFirst(std::initializer_list<uint32_t> ids, ChapterWindow window, uint32_t message,
               uint32_t wparam, uint32_t lparam) {
  for (uint32_t id : ids)
    if (Pass(Visible(id), window, message, wparam, lparam)) return true;
  return false;
}

bool MapLoaded() {
  return g_pProject != nullptr && g_pProject->loaded != 0;
}

void RedNotice(int32_t text_id) {
  MainNoticeLines.AddLine(StringText(text_id), 255, 0, 0, 1600);
}

// Either of a character's two state bytes above 0: it is busy.
bool StateBytesSet(int8_t a, int8_t b) {
  return a > 0 || b > 0;
}

// The game-master command that shows another character: cut to the message's 60 bytes on a
// whole character; the server decides what it does.
void SendShowCommand(const jObject_Player& target) {
  const std::string text =
      EncodeText(FormatW(u"//보여줘 %s", std::u16string(target.name.view()).c_str()), 60);
  GetFieldServer().SendMsg16(BuildFieldMsg16(text).data());
}

}  // namespace

// The inventory's side panels follow their 34 x 34 spots: slot 16's cell (11025) shows the
// emblem panel and the premium spot (11020) the premium panel while the mouse is over them;
// either opens to the left when its spot is too near the screen's right edge.
void SetSidePanelPlace(MyStageWindowsData& data, int32_t x, int32_t y) {
  CGUIDialog* inventory = FindDialog(kInventoryDialogId);
  if (inventory == nullptr || inventory->visible == 0) return;
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  const bool soul = player != nullptr && player->m_soulForm != 0;
  const auto inside = [&](const CGUIControl& spot, int32_t& left) {
    left = inventory->x + spot.x;
    const int32_t top = inventory->y + spot.y;
    return x >= left && x < left + 34 && y >= top && y < top + 34;
  };
  int32_t left = 0;
  if (const CGUIControl* cell = inventory->GetControl(kInventorySlot16Cell, kGuiStatic)) {
    data.SidePanelHover = inside(*cell, left) ? 1 : 0;
    data.BagHintLeft =
        data.SidePanelHover != 0 && left > (soul ? 576 : 769) && left + 34 > (soul ? 610 : 792) ? 1
                                                                                                : 0;
  }
  if (CGUIControl* premium = inventory->GetControl(kInventoryPremiumPanel, kGuiStatic)) {
    const auto* extended = dynamic_cast<const CGUIRadioButton*>(
        inventory->GetControl(kInventoryExtendedSlotsTab, kGuiRadioButton));
    if (!inside(*premium, left) || (extended != nullptr && extended->checked != 0)) {
      premium->visible = 0;
    } else {
      if (soul ? left > 576 && left + 34 > 610 : left >= 650 && left + 34 > 683)
        data.BagHintLeft = 1;
      premium->visible = 1;
    }
  }
}

namespace {

// The soul-shop button's hover face, while none of the three inventory windows is open; away
// from it the button rests again unless its reminder is about to play.
void HoverSoulShopButton(int32_t x, int32_t y) {
  jObject* shop = g_pProject != nullptr ? g_pProject->ShopButtonObject : nullptr;
  if (shop == nullptr || shop->IsVisible() == 0) return;
  const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  const bool hit = TestObjectBoxes(screen, shop, static_cast<float>(x), static_cast<float>(y));
  if (hit && Visible(70712) == nullptr && Visible(70692) == nullptr && Visible(70773) == nullptr) {
    if (shop->GetMotion() == 0) shop->SetAction(1);
  } else if (GetStageState().ShopButtonReminder != 0) {
    shop->SetAction(0);
  }
}

}  // namespace

void MyStage::OnMouseMove(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                          int32_t x, int32_t y) {
  // The event boards follow the mouse even before the stage runs.
  StageClickPort& features = GetStageClickPort();
  features.EventBoardsMouseMove(x, y);
  features.DivinationMouseMove(x, y);
  features.WhisperEventMouseMove(x, y);
  if (WorldMap().WorldMapStateA == 0) {
    if (PassFirst({kSystemMessageDialogId, 33000u, 15100u}, window, message, wparam, lparam))
      return;
    // The key configuration takes the move beside the windows below it; otherwise the two
    // event dialogs take it alone, and a cut-scene keeps it unless the board game runs.
    if (!Pass(Visible(kKeyConfigDialogId), window, message, wparam, lparam)) {
      if (PassFirst({29223u, 71490u}, window, message, wparam, lparam)) return;
      if (!features.QWKeeperGameExists()) {
        if (Map().FlashPlaying != 0) return;
      } else if (features.QWKeeperWindowsMouseMove(message, wparam, lparam)) {
        return;
      }
    }
    if (features.SeanceAlbumMouseMove(message, wparam, lparam)) return;
    if (PassAttachedPanel(window, message, wparam, lparam)) return;
    if (WindowsData().CashShopOpen == 0 && WindowsData().KeyConfigOpen == 0 &&
        WindowsData().SidePanelBusy == 0)
      GUIManager.DispatchMouse(window, message, wparam, lparam);
    for (uint32_t id : {35400u, 70135u, 29508u, 29510u, 29516u})
      Pass(Visible(id), window, message, wparam, lparam);
  }
  Pass(Visible(kYutNoriBoardDialogId), window, message, wparam, lparam);
  if (WorldMap().WorldMapStateA == 2 &&
      Pass(Visible(kSystemMessageDialogId), window, message, wparam, lparam))
    return;
  if (StageStarted == 0 || !MapLoaded()) return;

  // The player frame follows a right drag, never below 160 x 120 nor beyond the screen.
  if (MouseData().FrameOverlayResizing != 0) {
    MouseData().FrameOverlayWidth += static_cast<float>(x - MouseData().LastMouseX);
    MouseData().FrameOverlayHeight += static_cast<float>(y - MouseData().LastMouseY);
    MouseData().FrameOverlayWidth =
        std::clamp(MouseData().FrameOverlayWidth, 160.0f,
                   std::max(160.0f, static_cast<float>(GetScreenWidth())));
    MouseData().FrameOverlayHeight =
        std::clamp(MouseData().FrameOverlayHeight, 120.0f,
                   std::max(120.0f, static_cast<float>(GetScreenHeight())));
  }
  MouseData().LastMouseX = x;
  MouseData().LastMouseY = y;
  if (WindowsData().CashShopOpen != 0)
    GetCashShopPort().CashShopMouseMove(window, message, wparam, lparam, x, y);

  // The channel-state icon hovers by the rectangle the last move gave it, then follows the
  // minimap.
  CGUIDialog* map_info = FindDialog(kMinimapDialogId);
  MyStageMouseData& mouse = MouseData();
  if (mouse.ChannelStateValue >= 0 && WindowsData().CashShopOpen == 0 &&
      WindowsData().KeyConfigOpen == 0 && WindowsData().SidePanelBusy == 0) {
    const std::array<int32_t, 4>& r = mouse.ChannelStateRect;
    mouse.ChannelStateHover = x >= r[0] && x < r[2] && y >= r[1] && y < r[3] ? 1 : 0;
  }
  if (map_info != nullptr)
    mouse.ChannelStateRect = {map_info->x - 45, map_info->y + 15, map_info->x - 15,
                              map_info->y + 45};
  // The docked dialogs keep to their anchors.
  if (CGUIDialog* docked = Visible(kQuestTimeDialogId); docked != nullptr && map_info != nullptr) {
    docked->x = map_info->x + map_info->width - docked->width;
    docked->y = map_info->visible != 0 ? map_info->y + map_info->height : 0;
    docked->UpdateRect();
  }
  CGUIDialog* npc = Visible(kNpcDialogId);
  if (CGUIDialog* below = Visible(kQuestRewardDialogId); below != nullptr && npc != nullptr) {
    below->x = npc->x;
    below->y = npc->y + npc->height;
    below->UpdateRect();
    below->Refresh();
  }
  HoverSoulShopButton(x, y);
  if (WindowsData().CashShopOpen == 0) {
    // The second partner's button arms the first one's hover face while it is shown.
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (features.WeddingTargetHover(1, fx, fy, true)) mouse.WeddingTargetPressed = 1;
    features.WeddingTargetHover(0, fx, fy, mouse.WeddingTargetPressed != 0);
  }
  SetHudIconHovers(*this, x, y);
  SetLetterHovers(*this, x, y);
  // The helper marker lights up under the mouse; without the marker the flag keeps its value.
  if (std::array<int32_t, 4> marker{}; HelperMarkerRect(*this, marker))
    MouseData().QuestMarkerHover =
        x >= marker[0] && x < marker[2] && y >= marker[1] && y < marker[3] ? 1 : 0;
  SetSidePanelPlace(WindowsData(), x, y);
  features.EventIconsMouseMove(x, y);
}

void SetLetterHovers(MyStage& stage, int32_t x, int32_t y) {
  const CGUIDialog* letters = FindDialog(kMessengerDialogId);
  if (letters == nullptr || letters->visible == 0) return;
  const auto* tab = dynamic_cast<const CGUIRadioButton*>(
      letters->GetControl(kMessengerCoupleTab, kGuiRadioButton));
  if (tab == nullptr || tab->checked == 0) return;
  const auto spot = [&](uint32_t id, int32_t dx, int32_t w) -> uint8_t {
    const CGUIControl* beside = letters->GetControlById(id);
    if (beside == nullptr) return 0;
    const int32_t left = letters->x + beside->GetX() + dx;
    const int32_t top = letters->y + beside->GetY() + 24;
    return x >= left && x < left + w && y >= top && y < top + 15 ? 1 : 0;
  };
  MyStageMouseData& mouse = stage.MouseData();
  mouse.LetterHoverA = spot(kMessengerCoupleDateText, 77, 81);
  mouse.LetterHoverB = spot(kMessengerCoupleNumberText, 70, 60);
  mouse.LetterHoverC = spot(kMessengerCoupleDateText, 52, 10);
}

// Each HUD icon's hover flag from the hit rectangle its drawing keeps (the buff board hovers in
// its own step).
void SetHudIconHovers(MyStage& stage, int32_t x, int32_t y) {
  if (stage.WindowsData().CashShopOpen != 0 || stage.WindowsData().KeyConfigOpen != 0) return;
  const auto hover = [x, y](HudIconRecord& icon, bool allowed) {
    if (!allowed) return;
    const EventIconRect& r = icon.rect;
    icon.hover = x >= r.left && x < r.right && y >= r.top && y < r.bottom ? 1 : 0;
  };
  const bool panel_closed = stage.WindowsData().SidePanelBusy == 0;
  hover(stage.HudData().HudIcons[11], panel_closed && stage.WindowsData().WebPageStateB == 0);
  hover(stage.HudData().CoinEventIcon, panel_closed);
  hover(stage.HudData().DonateStoneIcon, panel_closed);
  hover(stage.HudData().HudIcons[stage.HudData().kTagIconRecord], panel_closed);
  hover(stage.HudData().MinuteEventIcon, true);
  hover(stage.HudData().PvpEventIcon1, true);
  hover(stage.HudData().PvpEventIcon2, true);
  hover(stage.HudData().WebEventButton, panel_closed && stage.WindowsData().WebPageStateA == 0);
}

void MyStage::OnRButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam,
                            uint32_t lparam, int32_t x, int32_t y) {
  if (WindowsData().CashShopOpen != 0)
    GetCashShopPort().CashShopRButtonDown(window, message, wparam, lparam, x, y);
  if (StageStarted == 0 || !MapLoaded() || BusyCounter > 0 || WorldMap().WorldMapStateA != 0 ||
      GetStageClickPort().GambleRunning())
    return;
  MouseData().FrameOverlayResizing = 1;
  MouseData().LastMouseX = x;
  MouseData().LastMouseY = y;
  GetAutoHuntPort().OnStageRightButton();
  const bool box = Pass(Visible(kSystemMessageDialogId), window, message, wparam, lparam);
  bool taken = box;
  StageClickPort& features = GetStageClickPort();
  if (Map().FlashPlaying == 0 && features.SeanceAlbumShown()) {
    features.SeanceAlbumMouseDown(message, wparam, lparam);
    return;
  }
  if (!box) {
    if (Pass(Visible(kCountBoxDialogId), window, message, wparam, lparam)) return;
    taken = PassAttachedPanel(window, message, wparam, lparam) || taken;
    for (uint32_t id : {15100u, 60000u, 29223u, 71490u, 71642u})
      taken = Pass(Visible(id), window, message, wparam, lparam) || taken;
    taken = features.QWKeeperWindowsMouseDown(message, wparam, lparam) || taken;
  }
  ToggleQuestTrackerOnRightPress(x, y);
  if (taken) return;
  if (WindowsData().CashShopOpen == 0) GUIManager.DispatchMouse(window, message, wparam, lparam);
}

bool MyStage::PassAttachedPanel(ChapterWindow window, uint32_t message, uint32_t wparam,
                                uint32_t lparam) {
  FourChoiceDialog* panel = WindowsData().AttachedPanel.get();
  if (panel == nullptr || panel->dialog.visible == 0) return false;
  panel->dialog.MsgProc(window, message, wparam, lparam);
  return true;
}

// The right press on the helper's quest-tracker spot clicks the system menu's help button (the
// second menu's on themes 1911 to 1999).
void MyStage::ToggleQuestTrackerOnRightPress(int32_t x, int32_t y) {
  if (!OnHelperSpot(x, y)) return;
  const int32_t theme = GetStageState().CurrentTheme;
  const uint32_t menu =
      theme >= 1911 && theme <= 1999 ? kSystemMenuSecondDialogId : kSystemMenuDialogId;
  if (CGUIDialog* dialog = FindDialog(menu))
    if (CGUIControl* help = dialog->GetControlById(kSystemMenuHelpButton))
      dialog->SendEvent(0x0101, 1, help);
  MouseData().QuestTrackerHover = 0;
}

void MyStage::OnRButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                          int32_t x, int32_t y) {
  if (WindowsData().CashShopOpen != 0)
    GetCashShopPort().CashShopRButtonUp(window, message, wparam, lparam, x, y);
  if (StageStarted == 0 || !MapLoaded() || BusyCounter > 0) return;
  const StageState& s = GetStageState();
  // The war stages of themes 10 and 15 take no right release (theme 10's while the fate war's
  // first state runs).
  const bool war_stage = s.CurrentStage >= 21 && s.CurrentStage <= 28;
  if (war_stage &&
      (s.CurrentTheme == 15 || (s.CurrentTheme == 10 && GetRealmWarPort().FateWarState() == 1)))
    return;
  if (GetStageClickPort().GambleRunning()) return;
  if (WorldMap().WorldMapStateA == 2) {
    WorldMap().WorldMapStateA = 3;
    GetWorldMapPort().ClearTarget();
    WorldMap().WorldMapStateB = 5;
    return;
  }
  if (WorldMap().WorldMapStateB == 2) {
    if (!GetWorldMapPort().EntryName(s.CurrentTheme, s.CurrentStage).empty()) {
      WorldMap().WorldMapStateB = 3;
      WorldMap().WorldMapStateA = 5;
    }
    return;
  }
  if (IsTraGrMap()) {
    RedNotice(1065264);
    return;
  }
  MouseData().FrameOverlayResizing = 0;
  if (PassFirst({kSystemMessageDialogId, 33000u}, window, message, wparam, lparam)) return;
  bool taken = PassAttachedPanel(window, message, wparam, lparam);
  taken = Pass(Visible(kPersonalShopPriceDialogId), window, message, wparam, lparam) || taken;
  if (GetStageClickPort().SeanceAlbumShown()) {
    GetStageClickPort().SeanceAlbumMouseUp(message, wparam, lparam);
    return;
  }
  if (taken) return;
  RouteMouseToDialogs(*this, window, message, wparam, lparam, x, y);

  // Another player's profile (or, for a game master holding left Ctrl, the show command).
  if (WorldData().HoverPlayerId >= 0) {
    MouseData().ContextPlayerId = WorldData().HoverPlayerId;
    MouseData().ContextPlayer = nullptr;
    for (jObject_Player& p : g_pProject->players) {
      if (p.inUse == 0 || p.serverId != WorldData().HoverPlayerId) continue;
      MouseData().ContextPlayer = &p;
      break;
    }
    if (MouseData().ContextPlayer == nullptr) {
      MouseData().ContextPlayerId = -1;
    } else {
      ClearPlayerProfile();
      jObject_Player& target = *MouseData().ContextPlayer;
      CopyToPartnerFigure(*this, target);
      const bool self_busy =
          LocalPlayer != nullptr && StateBytesSet(static_cast<int8_t>(LocalPlayer->m_nCondition),
                                                  static_cast<int8_t>(LocalPlayer->m_bHitEffect));
      if (!self_busy) {
        // A running league match or gt_ event keeps its fighters' profiles on its maps.
        StageClickPort& events = GetStageClickPort();
        const bool event_map = (IsPvpLeagueMatchMap() && events.PvpLeagueActive()) ||
                               (IsGtEventMap() && events.GtEventInputOn());
        const bool target_busy = StateBytesSet(static_cast<int8_t>(target.m_stateByte),
                                               static_cast<int8_t>(target.m_stanceKind));
        if (!target_busy && !event_map) {
          const int32_t level = AccountLevel.load();
          if (s.CurrentTheme == 102) {
            RedNotice(1010141);
          } else if ((level == 1 || level == 2) && GetWindowInputPort().KeyHeld(VK_LCONTROL)) {
            SendShowCommand(target);
          } else {
            FieldMsg533 ask;
            ask.Init();
            ask.SetU32(12, static_cast<uint32_t>(target.serverId));
            GetFieldServer().SendMsg533(ask.data());
            FieldMsg566 couple;
            couple.Init();
            couple.SetU32(12, static_cast<uint32_t>(target.serverId));
            GetFieldServer().SendMsg566(couple.data());
          }
        }
      } else {
        RedNotice(1030058);
      }
      GetMessengerServer().SendMsg3933(1);
      GetMessengerServer().SendMsg3933(2);
    }
  }

  // The shout's item: a release on it opens its window.
  if (jObject* item = GetShoutPanelObjects().ShoutItemObject.get();
      item != nullptr && WindowsData().CashShopOpen == 0) {
    if (GetStageClickPort().GambleRunning()) return;
    const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
    if (item->active != 0 && item->IsVisible() != 0 && item->HitTest(screen, x, y)) {
      if (GetAutoHuntPort().AutoHuntRunning()) return;
      GetGuiHandlersPort().OpenShoutItemWindow();
    }
  }

  // A right release on the shout's avatar or on a wedding partner's marker starts a whisper to
  // them.
  if (WindowsData().CashShopOpen == 0) {
    const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
    if (jObject_Player* avatar = GetShoutPanelObjects().ShoutAvatar.get();
        avatar != nullptr && avatar->IsVisible() != 0 && avatar->HitTest(screen, x, y))
      StartWhisperFromRelease(*this, std::u16string(avatar->name.view()), false);
    StageClickPort& features = GetStageClickPort();
    for (int32_t partner = 0; partner < 2 && Notices().WeddingTargetsShown != 0; ++partner)
      if (features.WeddingTargetHit(partner, static_cast<float>(x), static_cast<float>(y)))
        StartWhisperFromRelease(*this, features.WeddingPartnerName(partner), false);
  }

  // A right release lets go of the action held for a key of the configuration window: it goes
  // back to its group (the key pages') or its shortcut group (the shortcut page's).
  if (WindowsData().KeyConfigOpen != 0) GetKeyConfigPort().ReturnHeldActionToItsGroup();

  // A game master's right release over an NPC copies its id.
  const int32_t level = AccountLevel.load();
  if ((level == 1 || level == 2) && WorldData().HoverNpcId > 0 &&
      NpcIndex.count(WorldData().HoverNpcId) != 0) {
    for (uint32_t id : {40000u, 37780u, 37792u, 37801u, 800000u, 70385u})
      if (Visible(id) != nullptr) return;
    SetClipboardText(FormatW(u"%d", WorldData().HoverNpcId).substr(0, 64));
  }
}

void MyStage::OnLButtonDblClk(ChapterWindow window, uint32_t message, uint32_t wparam,
                              uint32_t lparam, int32_t x, int32_t y) {
  if (StageStarted == 0 || !MapLoaded() || GetStageClickPort().FactionZoneBlocksClicks()) return;
  if (GetStageState().EventShotChoice >= 0 || BusyCounter > 0 || WorldMap().WorldMapStateA != 0 ||
      GetStageClickPort().GambleRunning())
    return;
  // Dialogs only: neither the double click nor the wheel reaches the world.
  if (PassFirst({kSystemMessageDialogId, 71490u, 33000u}, window, message, wparam, lparam)) return;
  const bool taken = Pass(Visible(kPersonalShopPriceDialogId), window, message, wparam, lparam);
  if (Pass(Visible(kGuildCafeDialogId), window, message, wparam, lparam)) return;
  if (taken) return;
  if (WindowsData().CashShopOpen == 0 && WindowsData().SidePanelBusy == 0)
    GUIManager.DispatchMouse(window, message, wparam, lparam);
  if (WindowsData().CashShopOpen != 0)
    GetCashShopPort().CashShopLButtonDblClk(window, message, wparam, lparam, x, y);
  Pass(Visible(kTitleNickNameDialogId), window, message, wparam, lparam);
}

}  // namespace vaelmoor
