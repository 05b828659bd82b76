#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "field/event_features_port.h"
#include "field/field_entry_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/gui_request_port.h"
#include "field/map_change_port.h"
#include "field/options_port.h"
#include "field/own_state_stage_port.h"
#include "field/peer_slots.h"
#include "field/realm_war_port.h"
#include "field/stage_messages_port.h"
#include "field/udp_client.h"
#include "gamedata/item_gates.h"
#include "gamedata/text_routines.h"
#include "gui/cash_shop_port.h"
#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/parcel_service_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/user_info_ids.h"
#include "net/messenger_server.h"
#include "net/my_tcp.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_codec.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

constexpr size_t kMapOrderBytes = 20;
constexpr size_t kAppearanceNameAt = 16;
constexpr size_t kAppearanceNameBytes = 20;
constexpr size_t kAppearanceKillCountAt = 316;
constexpr size_t kAppearancePublicAt = 230;
constexpr size_t kAppearanceLocalAt = 234;
constexpr size_t kAppearancePortAt = 238;

struct StartPoint {
  int32_t theme, stage, x, y;
};
// Where theme -1, stage -1 sends a character: one of the eight start points of theme 1.
constexpr StartPoint kStartPoints[8] = {{1, 1, 1200, 1200}, {1, 1, 3900, 1350}, {1, 2, 2200, 1200},
                                        {1, 2, 4100, 1200}, {1, 3, 1900, 1400}, {1, 3, 3200, 1400},
                                        {1, 4, 2000, 1100}, {1, 4, 4000, 1000}};

void ShowDialog(uint32_t id, uint8_t on) {
  if (CGUIDialog* dialog = FindDialog(id)) dialog->SetVisible(on);
}

// Theme 1 stage 90 at x 200, y within 5 of 620: the arrival that backs the quick slots up and
// keeps the display mode.
bool IsQuickSlotBackupArrival(int32_t theme, int32_t stage, int32_t x, int32_t y) {
  return theme == 1 && stage == 90 && x == 200 && y >= 615 && y <= 625;
}

// Dialog 18000 takes the height of its sprite's first frame, then shows.
void ShowHudBar() {
  CGUIDialog* bar = FindDialog(kCharacterInfoDialogId);
  if (bar == nullptr) return;
  if (bar->sprite != nullptr)
    if (jSpriteFrame* frame = bar->sprite->Frame(0); frame != nullptr && frame->image)
      bar->height = frame->image->height;
  bar->SetVisible(1);
}

// The server-kept options: 219 with the six privacy switches (the messenger's copy of the
// fourth first), then the ten display switches of 417.
void SendOptionSwitches(CFieldServer& link, OptionsPort& options) {
  constexpr std::array<std::pair<int32_t, uint32_t>, 6> kPrivacy{{{4, kOptionsFieldOption1Check},
                                                                  {5, kOptionsFieldOption2Check},
                                                                  {6, kOptionsFieldOption3Check},
                                                                  {7, kOptionsMessengerCheck},
                                                                  {2, kOptionsFieldOption5Check},
                                                                  {1, kOptionsFieldOption6Check}}};
  FieldMsg219 privacy;
  privacy.Init();
  for (size_t i = 0; i < kPrivacy.size(); ++i) {
    const bool on = options.OptionNumber(kPrivacy[i].first) == 1;
    options.SetOptionBox(kPrivacy[i].second, on);
    privacy.SetU8(13 + i, on ? 0 : 1);
  }
  uint8_t messenger[4] = {};
  messenger[2] = privacy.U8(16);
  GetMessengerServer().SendCopyMsg<3608>(messenger);
  link.SendPacket(privacy.data(), 20);

  constexpr std::array<uint32_t, 10> kDisplay{
      kOptionsServerSwitch0Check, kOptionsServerSwitch1Check, kOptionsServerSwitch2Check,
      kOptionsServerSwitch3Check, kOptionsServerSwitch4Check, kOptionsServerSwitch5Check,
      kOptionsServerSwitch6Check, kOptionsServerSwitch7Check, kOptionsServerSwitch8Check,
      kOptionsServerSwitch9Check};
  for (uint16_t i = 0; i < kDisplay.size(); ++i) {
    bool exists = false;
    const bool ticked = options.OptionBoxTicked(kDisplay[i], exists);
    if (exists) {
      link.SendPacket(BuildFieldMsg417(i, ticked ? 1 : 0).data(), FieldMsg417::kSize);
    }
    if ((i <= 3 || i == 9) && GetMessengerServer().IsReady()) GetMessengerServer().SendMyInfo();
  }
}

// The window mode and resolution the options name.
void ApplyDisplayOptions(OptionsPort& options) {
  const int32_t mode = options.OptionNumber(OptionsPort::kWindowModeLine);
  if (g_pRenderDevice != nullptr) {
    g_pRenderDevice->SetWindowed(mode == 0);
    g_pRenderDevice->ToggleFullscreen();
  }
  if (mode != -1) options.TickOptionRadio(kOptionsFullScreenRadio + mode);
  // -1 (never chosen) and anything the table does not hold take the first size.
  const int32_t resolution = options.OptionNumber(OptionsPort::kResolutionLine);
  ResolutionIndex =
      resolution >= 0 && resolution < static_cast<int32_t>(ResolutionTable.size()) ? resolution : 0;
  ApplyResolution();
  options.TickOptionRadio(kOptionsFirstResolutionRadio + ResolutionIndex);
}

std::string DottedAddress(const uint8_t* octets) {
  return FormatA("%d.%d.%d.%d", octets[0], octets[1], octets[2], octets[3]);
}

// The name field up to its terminator or the field's end, whichever comes first.
std::u16string FieldName(const uint8_t* field) {
  return DecodeNameField(reinterpret_cast<const char*>(field), kAppearanceNameBytes, 0);
}

void FillPeerFromAppearance(const FieldMsg30& r) {
  const std::u16string name = FieldName(r.data() + kAppearanceNameAt);
  SetPeerSlot(static_cast<int32_t>(r.CharacterId()), DottedAddress(r.data() + kAppearancePublicAt),
              DottedAddress(r.data() + kAppearanceLocalAt), name, name, r.U16(kAppearancePortAt),
              r.Theme(), r.Stage());
}

// Setting 6 of message 417 follows the cash shop: on while the shop map is shown.
void SendShopSetting(bool on) {
  GetFieldServer().SendPacket(BuildFieldMsg417(6, on ? 1 : 0).data(), FieldMsg417::kSize);
}

// Theme 77 is the cash shop's map: arriving there opens the shop, arriving anywhere else
// closes it.
void ArriveAtCashShop(int32_t theme) {
  CashShopPort& shop = GetCashShopPort();
  OptionsPort& options = GetOptionsPort();
  bool exists = false;
  if (theme == 77) {
    shop.OpenCashShop();
    auto opened = BuildFieldMsg587();
    GetFieldServer().SendFixed12(opened.data());
    if (IsDialogVisible(kMessengerUserInfoDialogId)) ShowDialog(kMessengerUserInfoDialogId, 0);
    options.OptionBoxTicked(kOptionsServerSwitch6Check, exists);
    if (exists) SendShopSetting(true);
  } else if (shop.CashShopMarkedOpen()) {
    shop.CloseCashShop();
    const bool ticked = options.OptionBoxTicked(kOptionsServerSwitch6Check, exists);
    if (exists) SendShopSetting(ticked);
  }
}

bool IsArenaStage(int32_t theme, int32_t stage) {
  return (theme == 10 || theme == 15) && stage >= 21 && stage <= 26;
}

bool Is1941Stage(int32_t theme, int32_t stage) {
  return theme == 1941 && stage >= 1 && stage <= 3;
}

// A new player on the own map learns where the own character stands (and that it is dead)
// straight from it; five times on a fighting map while fights are relayed.
void IntroduceOwnCharacter(int32_t index) {
  if (!IsPeerIndex(index)) return;
  const std::optional<FieldMsg38> sync = GetStageMessagesPort().OwnSync();
  if (!sync) return;
  FieldStagePort& stage = GetFieldStagePort();
  const Ipv4SocketAddress to = PeerSlots()[static_cast<size_t>(index)].address;
  const int32_t times = PvpRelayMode != 0 && stage.CanAttackPlayer() ? 5 : 1;
  CUdpClient& relay = GetUdpClient();
  for (int32_t i = 0; i < times; ++i) relay.SendToPeer(to, sync->data(), FieldMsg38::kBytes);
  if (stage.OwnPlayerState() == 0) return;
  FieldMsg47 dead = BuildFieldMsg47(static_cast<uint32_t>(MyCharacterId), 1);
  WriteFieldMsgSerial(dead.data(), static_cast<uint32_t>(MyCharacterId));
  for (int32_t i = 0; i < times; ++i) relay.SendToPeer(to, dead.data(), FieldMsg47::kBytes);
  relay.SendToRelay(dead.data(), FieldMsg47::kBytes);
}

}  // namespace

// Message 28: the server puts the own character on a map.
void OnMapChangeOrder(CFieldServer& link, const uint8_t* message, size_t available) {
  if (message == nullptr || !LongEnough(28, available, kMapOrderBytes)) return;
  FieldStagePort& stage = GetFieldStagePort();
  int32_t theme = static_cast<int16_t>(GetLe16(message + 12));
  int32_t map_stage = static_cast<int16_t>(GetLe16(message + 14));
  int32_t x = static_cast<int16_t>(GetLe16(message + 16));
  int32_t y = static_cast<int16_t>(GetLe16(message + 18));

  CloseTopDialogs();
  if (IsQuickSlotBackupArrival(theme, map_stage, x, y)) GetMapChangePort().BackupQuickSlots();
  if (GetFieldOwnStatePort().Level() < 10 && CurrentTheme() == 44 && CurrentStage() == 1)
    TopNoticeLines.AddLine(NetString(1100098), 50, 255, 50, 1800);
  ShowDialog(kMinimapDialogId, 1);
  CGUIDialog::ClearFocus();
  if (theme == -1 && map_stage == -1) {
    CrtSrand(TickCount());
    const StartPoint& start = kStartPoints[CrtRand() % 8];
    theme = start.theme;
    map_stage = start.stage;
    x = start.x;
    y = start.y;
  } else if (theme == 0 && map_stage == 0) {
    x = 140;
    y = 830;
  }
  const std::u16string own_name = GetFieldEntryPort().MyCharacterName();
  SetPeerSlot(MyCharacterId, OwnPublicIpText, LocalAddressText, own_name, own_name,
              HostToNetwork16(UdpPort), theme, map_stage);

  const int32_t from_theme = CurrentTheme();
  if (theme != from_theme && theme <= 1000 && from_theme <= 1000 && theme != 77 &&
      from_theme != 77 && stage.StageKeyFlag())
    stage.StartArrivalDisplay();
  if (from_theme == 0 && theme == 99 && map_stage == 1) stage.SetFirstArrival();

  stage.SetCurrentMap(theme, map_stage);
  stage.SetWarpTarget(theme, map_stage, x, y);
  stage.ChangeMap(theme, map_stage, x, y);

  ShowDialog(kChatWindowDialogId, 1);
  ShowDialog(kChatFilterBarDialogId, 1);
  CGUIDialog::ClearFocus();
  GetOwnStateStagePort().UpdateQuestTracker();
  ShowHudBar();

  OptionsPort& options = GetOptionsPort();
  options.LoadOptionData();
  SendOptionSwitches(link, options);
  if (!IsQuickSlotBackupArrival(theme, map_stage, x, y)) ApplyDisplayOptions(options);

  link.SendMsg228(3);
  link.SendMsg228(2);
  link.SendMsg228(8);

  if (GetGuiRequestPort().PendingNameText().empty() && stage.StageMenuByte() == 2) {
    if (CGUIDialog* dialog = FindDialog(kYangyakHelpDialogId)) {
      dialog->x = GetScreenWidth() / 2 - 360;
      dialog->y = GetScreenHeight() / 2 - 220;
      dialog->SetVisible(1);
      dialog->Refresh();
    }
  }
  if (theme == 35 && (map_stage == 2 || map_stage == 3) && stage.BossTimerActive()) {
    FieldMsg458 boss;
    boss.Init();
    boss.SetU32(12, 0);
    link.SendPacket(boss.data(), 16);
  }
  if (!(theme == 99 && (map_stage == 1 || map_stage == 2))) stage.ClearEventMode();
}

// Message 30: one character's appearance. The own one completes the arrival on the map; another
// one on the own map is created and gets its peer slot.
void OnCharacterInfo(const uint8_t* message, size_t available) {
  if (message == nullptr || !LongEnough(30, available, FieldMsg30::kBytes)) return;
  FieldStagePort& stage = GetFieldStagePort();
  FieldMsg30 r;
  r.Init();
  r.CopyReceived(message, available);
  const auto index = static_cast<int32_t>(r.CharacterId());
  const int32_t theme = r.Theme();
  const int32_t map_stage = r.Stage();

  // The war's kill count of the character, kept while the war runs on its channel.
  RealmWarPort& war = GetRealmWarPort();
  if (war.FateWarState() == 1 && war.ChannelIndex() == 5) {
    const auto kills = static_cast<int32_t>(r.U32(kAppearanceKillCountAt));
    if (index == MyCharacterId)
      war.SetFateWarOwnKillCount(kills);
    else
      war.SetFateWarPlayerValue(index, index, kills);
  }

  // Leaving the arena stages of themes 10 and 15, or theme 1941's first stages, brings the
  // view-flag dialogs back.
  const int32_t here_theme = CurrentTheme();
  const int32_t here_stage = CurrentStage();
  if ((IsArenaStage(here_theme, here_stage) && !IsArenaStage(theme, map_stage)) ||
      (Is1941Stage(here_theme, here_stage) && !Is1941Stage(theme, map_stage)))
    ToggleViewFlagDialogs(false);

  if (index == MyCharacterId) {
    if (IsDialogVisible(kSystemMessageDialogId)) ShowDialog(kSystemMessageDialogId, 0);
    const int32_t from_theme = CurrentTheme();
    const bool request = stage.ArrivalDisplayRequested();
    if ((request || (theme != from_theme && stage.StageKeyFlag())) && theme <= 1000 &&
        from_theme <= 1000 && theme != 77 && from_theme != 77)
      stage.StartArrivalDisplay();
    if (from_theme == 0 && theme == 99 && map_stage == 1) stage.SetFirstArrival();
    // From the tutorial's last stage into town: the guide's end is told to the server.
    if (from_theme == 1 && CurrentStage() == 95 && theme == 1 && map_stage == 1)
      GetFieldServer().SendMsg1010(BuildFieldMsg1010(1).data());
    GetEventFeaturesPort().OnOwnMapEntry(from_theme, CurrentStage(), theme, map_stage);
    stage.SetCurrentMap(theme, map_stage);
    FieldMsg30 first = r;
    stage.OnCharacterAppear(first);
    GetEventFeaturesPort().OnOwnMapArrival(theme, map_stage);
    ArriveAtCashShop(theme);
    FillPeerFromAppearance(r);
    stage.ClearMapChangePending();
    EnteringGame = 0;
    const bool tutorial = theme == 0;
    ShowDialog(kChatWindowDialogId, tutorial ? 0 : 1);
    ShowDialog(kChatFilterBarDialogId, tutorial ? 0 : 1);
    if (tutorial) {
      if (CGUIDialog* bar = FindDialog(kCharacterInfoDialogId)) bar->height = 0;
      ShowDialog(kCharacterInfoDialogId, 1);
    } else {
      CGUIDialog::ClearFocus();
      ShowHudBar();
    }
    ChapterIndex = kChapterStage;
    ChapterPhase = 3;
    // The waiting notice, full since the change began, fades out with the fade-in.
    WaitOverlayAlpha = 254;
    WaitOverlayTicks = 0;
    // The players already on the map learn where the own character stands.
    GetOwnStateStagePort().BroadcastOwnSync();
    stage.ClearStageKeyFlag();
    const int32_t bonus_theme = GetOwnStateStagePort().BonusTheme();
    const bool bonus = bonus_theme != 0 && bonus_theme == theme;  // the map just entered
    if (bonus) MainNoticeLines.AddLine(NetString(1100106), 100, 255, 100, 2000);
    stage.SetBonusShown(bonus);
    // The box 1043011 for a pending name equal to the own name is not asked: which GUI handler
    // leaves a pending name text is not known.
    if (IsDialogVisible(kParcelServiceDialogId)) ShowDialog(kParcelServiceDialogId, 0);
  } else {
    const int32_t warp_theme = stage.WarpTheme();
    const int32_t warp_stage = stage.WarpStage();
    if ((warp_theme == 1 && warp_stage >= 90 && warp_stage <= 95) || warp_theme == 77) return;
    if (theme == CurrentTheme() && map_stage == CurrentStage()) {
      FieldMsg30 first = r;
      stage.OnCharacterAppear(first);
      ResetPeerSlot(index);
      FillPeerFromAppearance(r);
      IntroduceOwnCharacter(index);
    }
    if (stage.TutorialGuideExists()) stage.AddTutorialPlayer(index);
  }
  if (!(theme == 1 && map_stage == 90)) stage.ClearEventMode();
  // Outside instanced dungeons an arrival ends the dungeon's limit timer, as a 483 with 0 would.
  if (!stage.IsInstanceTheme(theme)) {
    FieldMsg483 limit;
    limit.Init();
    GetStageMessagesPort().OnStageMessage(483, limit.data(), FieldMsg483::kBytes);
  }
  FieldMsg30 last = r;
  stage.OnCharacterAppear(last);
}

}  // namespace vaelmoor
