#include "stage/stage_wiring.h"

#include "field/field_stage_port.h"
#include "gui/chat_command_port.h"
#include "gui/gui_ime_edit_box.h"
#include "net/messenger_stage_port.h"
#include "net/stage_port.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/shadow_stage_port.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/attack_stage_port.h"
#include "tables/map_location_port.h"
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
  void FindRecordByPair(int16_t, int32_t, int32_t) override {}
  void HidePlayer(int32_t index) override {
    if (g_pProject == nullptr) return;
    for (jObject_Player& player : g_pProject->players)
      if (player.inUse != 0 && player.serverId == index) player.Reset();
  }
  int32_t WarpTheme() override { return GetStageState().WarpTheme; }
  int32_t WarpStage() override { return GetStageState().WarpStage; }
  void OnCharacterListEntry(const uint8_t*) override {}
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
    if (g_pMyStage != nullptr) g_pMyStage->OnCharacterAppear(message);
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
  void InvitePendingChatTarget() override {}
  bool BattleMatchActive() override { return false; }
  bool InvitationsAllowed() override { return false; }
  bool Theme77Map() override { return false; }
  void StartLetterBell() override {}
  int32_t WindowRequestItemId() override { return 0; }
  std::u16string ItemNameById(int32_t) override { return {}; }
  std::u16string ItemNameById2(int32_t) override { return {}; }
};

// The Enter step of the stage's chat box; the other edit boxes keep their keys.
class StageChatCommand final : public ChatCommandPort {
 public:
  bool ProcessChatCommand(CGUIIMEEditBox& box, uint32_t, uint64_t key, int64_t) override {
    constexpr uint64_t kEnter = 13;
    constexpr uint32_t kChatBox = 20001;
    if (key != kEnter || box.id != kChatBox || g_pMyStage == nullptr) return false;
    const std::u16string line = box.buffer.text;
    box.buffer.Clear();
    g_pMyStage->ProcessChatLine(line);
    return true;
  }
};

class StageMapLocation final : public MapLocationPort {
 public:
  int32_t CurrentTheme() override { return GetStageState().CurrentTheme; }
  int32_t CurrentStage() override { return GetStageState().CurrentStage; }
};

class StageLinkAdapter final : public StagePort {
 public:
  void ReentryConnect() override {}
  void StepGameClock() override {}
  void StepCountdowns() override {}
  bool OwnPlayerExists() override {
    return g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr;
  }
  bool StageLoaded() override { return g_pProject != nullptr && g_pProject->loaded != 0; }
};

// The player shadows' stage side: the release of a shadow (Part 0.17); the stage's skill code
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

}  // namespace

void InstallStage() {
  static StageFieldAdapter field;
  static StageMapLocation location;
  static StageLinkAdapter links;
  static StageAttackAdapter attack;
  static StageMessengerAdapter messenger;
  static StageChatCommand chat;
  SetFieldStagePort(&field);
  SetMapLocationPort(&location);
  SetStagePort(&links);
  SetAttackStagePort(&attack);
  SetMessengerStagePort(&messenger);
  SetChatCommandPort(&chat);
  static StageShadowAdapter shadows;
  SetShadowStagePort(&shadows);
}

}  // namespace vaelmoor
