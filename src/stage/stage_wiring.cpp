#include "stage/stage_wiring.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "core/stage_entry_port.h"
#include "field/field_dispatch_port.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/item_cooldown_port.h"
#include "field/map_objects_port.h"
#include "field/own_state_stage_port.h"
#include "field/stage_messages_port.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/startup_steps_port.h"
#include "gui/buff_cancel_port.h"
#include "gui/edit_box_key_port.h"
#include "gui/follow_window_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "net/messenger_stage_port.h"
#include "net/stage_port.h"
#include "objects/event_costume_port.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_touch_port.h"
#include "objects/my_player_object.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_ports.h"
#include "objects/shadow_stage_port.h"
#include "objects/special_costume_port.h"
#include "platform/format.h"
#include "stage/chat_history.h"
#include "stage/edit_box_key_down.h"
#include "stage/monster_messages_port.h"
#include "stage/my_stage.h"
#include "stage/stage_channel_change.h"
#include "stage/stage_character_state.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_flags.h"
#include "stage/stage_item_rules.h"
#include "stage/stage_map_change.h"
#include "stage/stage_monster_contact.h"
#include "stage/stage_monster_effects.h"
#include "stage/stage_monster_touch.h"
#include "stage/stage_objects.h"
#include "stage/stage_pet_mode_rules.h"
#include "stage/stage_player_form.h"
#include "stage/stage_quest_route.h"
#include "stage/stage_ride_map.h"
#include "stage/stage_seance.h"
#include "stage/stage_seance_owners.h"
#include "stage/stage_select.h"
#include "stage/stage_skill_windows.h"
#include "stage/stage_state.h"
#include "state/attack_stage_port.h"
#include "state/buff_bar_port.h"
#include "state/my_info_state.h"
#include "state/state_stage_entry.h"
#include "tables/map_location_port.h"
#include "world/equip_npc_parts_port.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The field dispatcher's stage side, answered by the one stage (quiet while there is none).
class StageFieldAdapter final : public FieldStagePort {
 public:
  bool GmNoticesOn() override { return g_pMyStage != nullptr && g_pMyStage->GmDisplaySwitch; }
  bool CanAttackPlayer() override { return g_pMyStage != nullptr && g_pMyStage->CanAttackPlayer(); }
  int32_t OwnPlayerState() override {
    return g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr
               ? g_pMyStage->LocalPlayer->GetStatusValue()
               : 0;
  }
  void FindRecordByPair(int16_t key, int32_t a, int32_t b) override {
    if (g_pMyStage != nullptr) g_pMyStage->FindRecordByPair(key, a, b);
  }
  void HidePlayer(int32_t index) override {
    if (g_pProject == nullptr) return;
    for (jObject_Player& player : g_pProject->players)
      if (player.inUse != 0 && player.serverId == index) player.Reset();
  }
  int32_t WarpTheme() override { return GetStageState().WarpTheme; }
  int32_t WarpStage() override { return GetStageState().WarpStage; }
  void OnCharacterListEntry(const uint8_t* entry) override {
    if (g_pMyStage != nullptr) g_pMyStage->OnCharacterListEntry(entry);
  }
  bool TutorialGuideExists() override { return false; }
  void AddTutorialPlayer(int32_t) override {}
  int32_t OwnPlayerClass() override { return -1; }
  bool IsMapOfKind(int32_t kind, int32_t theme, int32_t stage) override {
    return MyStage::IsWarExemptStage(kind, theme, stage);
  }
  bool StageEventFlag() override { return false; }
  void ClearStageTarget() override {}
  void SetCurrentMap(int32_t theme, int32_t stage) override {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  void SetWarpTarget(int32_t theme, int32_t stage, int32_t x, int32_t y) override {
    StageState& state = GetStageState();
    state.WarpTheme = theme;
    state.WarpStage = stage;
    state.WarpX = x;
    state.WarpY = y;
  }
  void ChangeMap(int32_t theme, int32_t stage, int32_t x, int32_t y) override {
    if (g_pMyStage != nullptr) g_pMyStage->ChangeMap(theme, stage, x, y);
  }
  void ClearMapChangePending() override {
    if (g_pMyStage != nullptr) g_pMyStage->MapChangePending = 0;
  }
  void OnCharacterAppear(FieldMsg30& message) override {
    if (g_pMyStage == nullptr) return;
    // The own arrival that completes a map change moves a pending route on by one map.
    if (static_cast<int32_t>(message.U32(12)) == MyCharacterId && g_pMyStage->MapChangePending != 0)
      g_pMyStage->FindAreaRoute();
    g_pMyStage->OnCharacterAppear(message);
  }
  bool MapLoadPending() override { return g_pMyStage != nullptr && g_pMyStage->MapChangePending; }
  bool StageKeyFlag() override { return g_pMyStage != nullptr && g_pMyStage->StageKeyFlag; }
  void StartArrivalDisplay() override {
    if (g_pMyStage == nullptr) return;
    g_pMyStage->ArrivalCountdown = 120;
    g_pMyStage->ArrivalDisplaySwitch = 1;
  }
  bool ArrivalDisplayRequested() override {
    return g_pMyStage != nullptr && g_pMyStage->ArrivalDisplayRequest;
  }
  void ClearStageKeyFlag() override {
    if (g_pMyStage != nullptr) g_pMyStage->StageKeyFlag = 0;
  }
  void SetBonusShown(bool shown) override {
    if (g_pMyStage == nullptr) return;
    g_pMyStage->BonusShown = shown ? 1 : 0;
    if (!shown) g_pMyStage->BonusSecond = 0;
  }
  void SetFirstArrival() override {
    if (g_pMyStage != nullptr) g_pMyStage->FirstArrival = 1;
  }
  int32_t StageMenuByte() override { return g_pMyStage != nullptr ? g_pMyStage->MenuByte : 0; }
  // The boss timer object is a later feature's; none runs yet.
  bool BossTimerActive() override { return false; }
  void ClearEventMode() override {
    if (g_pMyStage != nullptr) g_pMyStage->EventModeByte = 0;
  }
};

// The attack rolls' stage side: no arena flag yet, the map's player-attack rule.
class StageAttackAdapter final : public AttackStagePort {
 public:
  bool ArenaFlag() override { return false; }
  bool CanAttackPlayer() override { return g_pMyStage != nullptr && g_pMyStage->CanAttackPlayer(); }
};

// The messenger's chat lines reach the stage's chat window; its other notices have no stage
// side yet and are dropped as the null port drops them.
class StageMessengerAdapter final : public MessengerStagePort {
 public:
  void ShowFadeInCaption(const std::u16string&) override {}
  bool PendingWindowOpen() override { return false; }
  void SetMessageBoxAutoAnswer(int32_t) override {}
  void ShowFieldTextMessage(const std::u16string&) override {}
  std::u16string MonsterDictionaryName(uint32_t) override { return {}; }
  std::u16string NamedEntryText(int32_t) override { return {}; }
  void AddChatLine(int32_t kind, const std::u16string& text) override {
    vaelmoor::AddChatLine(g_pChatHistory, kind, text);
  }
  void OpenChatRoom(uint32_t) override {}
  int32_t SingleInvitationFlag() override { return 0; }
  void InvitePendingChatTarget() override {
    if (g_pMyStage != nullptr) g_pMyStage->SendMemberNameRequest();
  }
  bool BattleMatchActive() override { return false; }
  bool InvitationsAllowed() override { return false; }
  bool Theme77Map() override { return false; }
  void StartLetterBell() override {}
  int32_t WindowRequestItemId() override { return 0; }
  std::u16string ItemNameById(int32_t) override { return {}; }
  std::u16string ItemNameById2(int32_t) override { return {}; }
};

// The in-game edit boxes' key-down step.
class StageEditBoxKeys final : public EditBoxKeyPort {
 public:
  void OnKeyDown(CGUIIMEEditBox& box, uint32_t message, uint32_t key, uint32_t lParam) override {
    vaelmoor::OnKeyDown(box, message, key, lParam);
  }
};

// The stage's values the scene draw pass reads: the current map, the own character, no paired,
// sealed or hidden mode yet and no battle-match fighter.
class StageSceneDraw final : public SceneDrawStagePort {
 public:
  int32_t CurrentTheme() override { return GetStageState().CurrentTheme; }
  int32_t CurrentStage() override { return GetStageState().CurrentStage; }
  int32_t MyCharacterId() override { return vaelmoor::MyCharacterId; }
  int32_t BattleMatchFighterId() override { return -1; }
  bool PairedMode() override { return false; }
  int32_t PairedCharacterId() override { return -1; }
  bool SealMode() override { return false; }
  int32_t SceneHideMode() override { return 0; }
  bool ShowsMonsterNameTags() override { return MyStage::ShowsMonsterNameTags(); }
  // The name, guild, radar and event values belong to features the stage does not hold yet.
  int32_t MonsterNameMode() override { return 0; }
  bool NameHideFlag() override { return false; }
  bool SpecialMapFlag() override {
    return g_pMyStage != nullptr && g_pMyStage->SpecialMapFlag != 0;
  }
  bool Theme99EventFlag() override { return false; }
  int32_t GuildWarState() override { return 0; }
  int32_t OwnPetModeByte() override { return 0; }
  bool BalloonEventFlag() override { return false; }
  int32_t SelectedChannelIndex() override { return -1; }
  int32_t EnemyGuildId() override { return -1; }
  int32_t OwnGuildId() override { return -1; }
  bool IsGroupMember(int32_t) override { return false; }
  bool NamesHidden() override { return false; }
  int32_t MonsterRadarLevel() override { return 0; }
  bool MonsterEventFlag() override { return false; }
  bool GmDisplayOn() override { return g_pMyStage != nullptr && g_pMyStage->GmDisplaySwitch != 0; }
};

// The chapter machine's stage entry: the own state's reset as the state folder does it, and
// the channel move's select-server request from the stage.
class StageEntryAdapter final : public StageEntryPort {
 public:
  void OnStageEnter() override { state_entry_.OnStageEnter(); }
  void SendSelectServer() override {
    if (g_pMyStage != nullptr) g_pMyStage->SendSelectServer();
  }

 private:
  StateStageEntry state_entry_;
};

class StageMapLocation final : public MapLocationPort {
 public:
  int32_t CurrentTheme() override { return GetStageState().CurrentTheme; }
  int32_t CurrentStage() override { return GetStageState().CurrentStage; }
};

class StageLinkAdapter final : public StagePort {
 public:
  // Connection thread: the channel move's reconnect.
  void ReentryConnect() override {
    if (g_pMyStage != nullptr) g_pMyStage->ReconnectForChannelMove();
  }
  void StepGameClock() override {}
  void StepCountdowns() override {}
  bool OwnPlayerExists() override {
    return g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr;
  }
  bool StageLoaded() override { return g_pProject != nullptr && g_pProject->loaded != 0; }
};

// The stage update's list of the costumes whose mantles spin.
class StageSpecialCostumes final : public SpecialCostumePort {
 public:
  bool IsSpecialCostumeItem(int32_t itemId) override {
    return vaelmoor::IsSpecialCostumeItem(itemId);
  }
};

// ---- looks, companions, character lists and buff bars ----

// The wedding costume step of the other-player equipment look.
class StageEventCostume final : public EventCostumePort {
 public:
  void ApplyEventCostume(jObject_Player& player) override {
    if (g_pMyStage != nullptr) g_pMyStage->ApplyWeddingCostume(&player);
  }
};

// An equipment NPC dressed from its eleven part values (E0..E10).
class StageEquipNpcParts final : public EquipNpcPartsPort {
 public:
  void SetUpEquipNpcParts(jObject_EquipNPC& npc, const std::array<int32_t, 11>& v) override {
    if (g_pMyStage == nullptr) return;
    PlayerEquipIds ids{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
    g_pMyStage->ApplyEquipNpcLook(&npc, ids);
  }
};

// The information update (545): at most 200 entries, and no more than the bytes received hold;
// entries with a negative id are skipped.
void OnCharacterInfoList(const uint8_t* message, size_t available) {
  constexpr size_t kFirst = 16;
  constexpr size_t kEntryBytes = 160;
  auto record = std::make_unique<FieldMsg545>();
  record->Init();
  const size_t received = record->CopyReceived(message, available);
  if (received < kFirst) return;
  int64_t count = record->I32(12);
  count = std::min<int64_t>(count, 200);
  count = std::min<int64_t>(count, static_cast<int64_t>((received - kFirst) / kEntryBytes));
  for (int64_t i = 0; i < count; ++i) {
    const uint8_t* entry = record->data() + kFirst + static_cast<size_t>(i) * kEntryBytes;
    if (static_cast<int32_t>(GetLe32(entry)) < 0) continue;
    g_pMyStage->OnCharacterInfoUpdate(entry);
  }
}

// The field messages of later subsystems that the stage answers: the dungeon message (481), the
// pet A value (263) and the information update (545).
class StageFieldDispatch final : public FieldDispatchPort {
 public:
  void FieldCase(uint32_t id, const uint8_t* message, size_t available) override {
    if (g_pMyStage == nullptr) return;
    if (id == 481) {
      FieldMsg481 record;
      record.Init();
      record.CopyReceived(message, available);
      g_pMyStage->OnDungeonMessage(record);
      return;
    }
    if (id == 405) {
      FieldMsg405 record;
      record.Init();
      record.CopyReceived(message, available);
      GetMonsterMessagesPort().OnMonsterStats(record);
      return;
    }
    if (id == 263) {
      FieldMsg263 record;
      record.Init();
      record.CopyReceived(message, available);
      g_pMyStage->OnPetValueUpdate(record);
    } else if (id == 545) {
      OnCharacterInfoList(message, available);
    } else if (id == 632 && message != nullptr && available > 12) {
      g_pMyStage->SendPendingFriendMemo(static_cast<int8_t>(message[12]));
    }
  }
  // The relay's own mana value (752): the relay takes it only from the relay server, never
  // straight from a peer (it names no slot), so it is trusted here.
  void RelayHandler(const char* handler, const uint8_t* record, int32_t size) override {
    if (handler == nullptr || record == nullptr || size < 0 || g_pMyInfoState == nullptr) return;
    if (std::strcmp(handler, "MyInfoState::OnPeerValue752") == 0)
      g_pMyInfoState->OnRelayGauge(record, static_cast<size_t>(size), true);
  }
  void AnswerPeerSync(int32_t) override {}
};

// The stage messages the stage handles so far: its field handlers and the pet B value (445).
class StageMessagesAdapter final : public StageMessagesPort {
 public:
  void OnStageMessage(uint32_t id, const uint8_t* record, size_t size) override {
    if (g_pMyStage == nullptr) return;
    if (OnStageHandlerMessage(*g_pMyStage, id, record, size)) return;
    if (id != 445) return;
    FieldMsg445 message;
    message.Init();
    std::memcpy(message.data(), record, std::min(size, FieldMsg445::kBytes));
    g_pMyStage->OnPetBValueUpdate(message);
  }
  bool SuppressFieldEffects() override { return false; }
  void SetWindowValue(int32_t, int32_t) override {}
  void LoadBigHitSprite() override {
    if (g_pMyStage != nullptr) g_pMyStage->LoadBigHitSprite(0);
  }
  bool FillOwnSync(uint8_t*) override { return false; }
};

// The monster messages 56, 63, 66 and 67 go to the combat code, each in a record of its own
// size built by its initialiser; false for other ids.
bool ForwardMonsterMessage(uint32_t id, const uint8_t* record, size_t size) {
  MonsterMessagesPort& port = GetMonsterMessagesPort();
  if (id == 56) {
    MonsterActionMsg message;
    message.CopyReceived(record, size);
    port.OnMonsterAction(message);
  } else if (id == 63) {
    FieldMsg63 message;
    message.Init();
    message.CopyReceived(record, size);
    port.OnMonsterSpawn(message);
  } else if (id == 66) {
    auto message = std::make_unique<FieldMsg66>();
    message->Init();
    message->CopyReceived(record, size);
    port.OnMonsterList(*message);
  } else if (id == 67) {
    FieldMsg67 message;
    message.Init();
    message.CopyReceived(record, size);
    port.OnMonsterDamageNumber(message);
  } else {
    return false;
  }
  return true;
}

// The map-object messages the stage handles so far: the look change (92).
class StageMapObjects final : public MapObjectsPort {
 public:
  bool SceneExists() override { return g_pProject != nullptr; }
  bool CashShopOpen() override { return g_pMyStage != nullptr && g_pMyStage->CashShopOpen; }
  void OnMapObjectMessage(uint32_t id, const uint8_t* record, size_t size) override {
    if (g_pMyStage != nullptr && ForwardMonsterMessage(id, record, size)) return;
    if (g_pMyStage == nullptr || id != 92) return;
    FieldMsg92 message;
    message.Init();
    std::memcpy(message.data(), record, std::min(size, FieldMsg92::kBytes));
    g_pMyStage->OnCharacterLookChange(message);
  }
  void KeepFusionRecord(const uint8_t*) override {}
};

// The own-state messages' stage side: the buff icons; the rest has no stage side yet and does
// what the null port does.
class StageOwnState final : public OwnStateStagePort {
 public:
  ReviveRules Revive() override { return {}; }
  void HideAutoHuntSubDialogs() override {}
  void ShowReviveWindow() override {}
  void KeepExperienceChange(int64_t) override {}
  int32_t BonusTheme() override { return 0; }
  int32_t EventBonusKind() override { return 0; }
  void UpdatePetGrowth(int32_t, uint32_t) override {}
  void OnOwnLevelUp() override {}
  void OnLevelUp(const uint8_t*) override {}
  void RefreshQuestGuide() override {}
  void AddBuffIcons(uint32_t id, uint32_t duration) override {
    if (g_pMyStage != nullptr)
      g_pMyStage->AddBuffIcon(static_cast<int32_t>(id), static_cast<int32_t>(duration));
  }
  void RemoveBuffIcons(uint32_t id) override {
    if (g_pMyStage != nullptr) g_pMyStage->RemoveBuffIcon(static_cast<int32_t>(id));
  }
  void OnTorchLight(const uint8_t*) override {}
  // The toggle bar's icons go, then the toggled skills follow the soul form again.
  void AfterMapBuffs() override {
    if (g_pMyStage == nullptr) return;
    if (CGUIDialog* bar = FindDialog(18609)) {
      for (int32_t p = bar->controls.GetSize() - 1; p >= 0; --p) {
        const CGUIControl* icon = bar->controls.GetAt(p);
        if (icon != nullptr && icon->type == kGuiSlot) bar->RemoveControl(icon->id);
      }
    }
    g_pMyStage->ApplySoulFormSkills(0);
  }
  void UpdateQuestTracker() override {}
  void SetPlayerDisplayValue(int32_t, int32_t) override {}
  void LoadOptions() override {}
  void ClearBuffDurations() override {
    if (g_pMyStage == nullptr) return;
    g_pMyStage->BuffTimes = {};
    g_pMyStage->SkillBuffTimes = {};
  }
  bool SuppressFieldEffects() override { return false; }
  void OnPickupEffect(const uint8_t*) override {}
  void ShowQuestRewardDialog() override {}
  void BroadcastOwnSync() override {}
  void OnOwnInfoForBoardGame() override {}
  void RebuildQuestTrees() override {}
};

// The own state's buff handlers reach the stage's buff bar.
class StageBuffBar final : public BuffBarPort {
 public:
  void AddBuffIcon(uint32_t buffId, int32_t duration) override {
    if (g_pMyStage != nullptr) g_pMyStage->AddBuffIcon(static_cast<int32_t>(buffId), duration);
  }
  void RemoveBuffIcon(uint32_t buffId) override {
    if (g_pMyStage != nullptr) g_pMyStage->RemoveBuffIcon(static_cast<int32_t>(buffId));
  }
  int32_t IconCount() override { return g_pMyStage != nullptr ? g_pMyStage->BuffIconCount() : 0; }
  uint32_t IconAt(int32_t index) override {
    return g_pMyStage != nullptr ? g_pMyStage->BuffIconAt(index) : 0;
  }
  void DeleteIconControl(int32_t index) override {
    if (g_pMyStage != nullptr) g_pMyStage->DeleteBuffIconControl(index);
  }
};

// The player shadows' stage side: the release of a shadow; the stage's skill code
// for the local player is not built yet, so a shadow performs no skill.
class StageShadowAdapter final : public ShadowStagePort {
 public:
  bool PerformSkill(int32_t, int32_t) override { return false; }
  void ReleasePlayerShadow(int32_t id) override {
    if (g_pProject == nullptr) return;
    for (jObject_PlayerShadow& shadow : g_pProject->playerShadows) {
      if (shadow.inUse == 0 || shadow.serverId != id) continue;
      shadow.inUse = 0;
      return;
    }
  }
};

// The buff bar's right press puts up the stage's delete button.
class StageBuffCancel final : public BuffCancelPort {
 public:
  void ShowBuffCancelButton(uint32_t controlId, int32_t x, int32_t y) override {
    if (g_pMyStage != nullptr)
      g_pMyStage->ShowBuffDeleteButton(static_cast<int32_t>(controlId), x, y);
  }
};

// The item gates switch the toggled skills off through the stage; their other questions have
// no stage side yet and answer as the null port does.
class StageGateSkills final : public NullGateStagePort {
 public:
  void SwitchOffActiveSkills(int32_t all) override {
    if (g_pMyStage != nullptr) g_pMyStage->SwitchOffActiveSkills(all);
  }
};

class StageFollowWindow final : public FollowWindowPort {
 public:
  void FillFollowNameFromLine(std::u16string_view line) override {
    if (g_pMyStage != nullptr) g_pMyStage->FillFollowNameFromLine(line);
  }
};

// The data start-up's stage steps: the dungeon texts (after their four sprites), then the NPC
// texts. The monster dictionary's and the world map's tables, the pocket items and the preview
// players belong to subsystems that are not here yet.
class StageStartupSteps final : public StartupStepsPort {
 public:
  void LoadFeatureTexts(const std::u16string& tableFolder) override {
    if (g_pMyStage == nullptr) return;
    g_pMyStage->LoadInDunData(FormatW(u"./%s/%s", tableFolder, u"indun_text.etb"));
    g_pMyStage->LoadNpcTexts(FormatW(u"./%s/%s", tableFolder, u"npc_text.etb"));
  }
  void BuildPocketItemTable() override {}
  void CreatePreviewPlayers() override {}
};

// The item-use sender's cool-down groups are the stage's, which the update advances and the
// inventory draws.
class StageItemCooldowns final : public ItemCooldownPort {
 public:
  bool CooldownRunning(int32_t group) override { return ItemCooldownRunning(group); }
  void StartCooldown(int32_t group, int32_t seconds) override {
    StartItemCooldownGroup(group, seconds);
  }
};

}  // namespace

void InstallStage() {
  static StageFieldAdapter field;
  static StageMapLocation location;
  static StageLinkAdapter links;
  static StageAttackAdapter attack;
  static StageMessengerAdapter messenger;
  static StageEditBoxKeys editBoxKeys;
  static StageSceneDraw sceneDraw;
  SetFieldStagePort(&field);
  SetMapLocationPort(&location);
  SetStagePort(&links);
  static StageEntryAdapter stage_entry;
  SetStageEntryPort(&stage_entry);
  SetAttackStagePort(&attack);
  SetMessengerStagePort(&messenger);
  static StageMonsterTouch monster_touch;
  static StageMonsterContact monster_contact;
  static StagePetModeRules pet_mode_rules;
  static StageSeance seance;
  static StageSpecialCostumes costumes;
  SetMonsterTouchPort(&monster_touch);
  SetMonsterContactPort(&monster_contact);
  SetPetModeRulesPort(&pet_mode_rules);
  SetSeanceStagePort(&seance);
  SetSpecialCostumePort(&costumes);
  SetEditBoxKeyPort(&editBoxKeys);
  SetSceneDrawStagePort(&sceneDraw);
  // Looks, companions, character lists and buff bars.
  static StageEventCostume costume;
  static StageEquipNpcParts npc_parts;
  static StageFieldDispatch dispatch;
  static StageMessagesAdapter stage_messages;
  static StageMapObjects map_objects;
  static StageOwnState own_state;
  SetEventCostumePort(&costume);
  SetEquipNpcPartsPort(&npc_parts);
  SetFieldDispatchPort(&dispatch);
  SetStageMessagesPort(&stage_messages);
  SetMapObjectsPort(&map_objects);
  SetOwnStateStagePort(&own_state);
  static StageBuffBar buff_bar;
  SetBuffBarPort(&buff_bar);
  static StageShadowAdapter shadows;
  SetShadowStagePort(&shadows);
  // Toggled skills and the buff bar's delete button.
  static StageBuffCancel buff_cancel;
  static StageGateSkills gate_skills;
  SetBuffCancelPort(&buff_cancel);
  SetGateStagePort(&gate_skills);
  // The follow window's name from a clicked list line.
  static StageFollowWindow follow_window;
  SetFollowWindowPort(&follow_window);
  static StageStartupSteps startup_steps;
  SetStartupStepsPort(&startup_steps);
  static StageMonsterEffects monster_effects;
  SetMonsterEffectPort(&monster_effects);
  static StageItemCooldowns item_cooldowns;
  SetItemCooldownPort(&item_cooldowns);
  static StageObjects objects;
  SetObjectStagePort(&objects);
  static StageSeanceOwners seance_owners;
  SetSeanceOwnerPort(&seance_owners);
  static StageMapChange map_change;
  SetMapChangePort(&map_change);
  static StagePlayerForm player_form;
  SetPlayerFormPort(&player_form);
  static StageSkillWindows skill_windows;
  SetSkillWindowPort(&skill_windows);
  static StageSelect select;
  SetSelectStagePort(&select);
  static StageChannelChange channel_change;
  SetChannelChangePort(&channel_change);
  static StageFlags flags;
  SetStageFlagsPort(&flags);
  static StageQuestRoute quest_route;
  SetQuestRoutePort(&quest_route);
  static StageCharacterState character_state;
  SetCharacterStatePort(&character_state);
  static StageRideMap ride_map;
  SetRideMapPort(&ride_map);
}

}  // namespace vaelmoor
