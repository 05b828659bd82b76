// What a left-button release does to the world's objects: the tutorial character, NPCs with
// fixed ids, NPC conversations, the own spirit, invitations, personal shops and shop NPCs. The
// per-frame world update keeps the ids of the objects under the cursor; nothing here tests the
// cursor itself.

#include <array>
#include <cstddef>
#include <cstring>

#include "charselect/my_char_select.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/keeper_game_port.h"
#include "gamedata/item_database.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/look_change_ids.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/user_info_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/object_finder_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "objects/shop_npc_object.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "scripting/npc_talk.h"
#include "scripting/quest_progress.h"
#include "scripting/quest_state_functions.h"
#include "scripting/script_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_state.h"
#include "stage/warp_preparation.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The own stall while its state message says it is being set up (1 or 3): visits are refused.
bool OwnStallRefusesVisits() {
  const uint32_t stall = g_pMyInfoState != nullptr ? g_pMyInfoState->Trade().StallState : 0;
  return stall == 1 || stall == 3;
}

constexpr int32_t kTutorialCharacter = 9898;
constexpr int32_t kTutorialQuest = 748;

bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

void Box(const std::u16string& text, int32_t kind = kPlainNoticeKind, uint8_t mode = 0) {
  ShowSystemMessage(text.c_str(), kind, 1, 0, 0, mode, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void Send(const uint8_t* message, int32_t size) {
  GetFieldServer().SendPacket(message, size);
}

// A header-only message, or one with a u32 at 12 (the serial word 0 unless given).
template <size_t N>
std::array<uint8_t, N> Message(uint16_t id, uint32_t serial = 0) {
  std::array<uint8_t, N> m{};
  WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(N), serial);
  return m;
}

// The required kill count of the tutorial quest from its script; 0 without a script state.
int32_t RequiredTutorialKills() {
  lua_State* lua = ScriptState;
  if (lua == nullptr) return 0;
  // Raw: a metatable on the globals must not run outside a protected call.
  lua_pushstring(lua, "getkillMonsterCount");
  lua_rawget(lua, LUA_GLOBALSINDEX);
  if (!lua_isfunction(lua, -1)) {
    lua_pop(lua, 1);
    return 0;
  }
  lua_pushnumber(lua, kTutorialQuest);
  if (ProtectedScriptCall(lua, 1, 1, 0) != 0) {
    lua_pop(lua, 1);
    return 0;
  }
  const int32_t n = lua_isnumber(lua, -1) ? FloatToInt(lua_tonumber(lua, -1)) : 0;
  lua_pop(lua, 1);
  return n;
}

// The item's 16-bit count.
int32_t StackCount(const ItemData& item) {
  uint16_t n = 0;
  std::memcpy(&n, reinterpret_cast<const uint8_t*>(&item) + offsetof(ItemData, HeadValues), 2);
  return n;
}

}  // namespace

bool PocketThreeHasRoom(int32_t stackItem, int32_t stackBelow) {
  if (g_pMyInfoState == nullptr) return false;
  const int32_t slots = GetPocketSlotCount(3);
  for (int32_t i = 0; i < slots; ++i) {
    const ItemData* item = g_pMyInfoState->ItemAt(3, i);
    if (item == nullptr) continue;
    if (item->itemId == 0) return true;
    if (stackItem != 0 && item->itemId == stackItem && StackCount(*item) < stackBelow) return true;
  }
  return false;
}

bool IsEventNpcOfRound(int32_t npc, int32_t round) {
  return (npc == 4318001 && round == 1) || (npc == 4300012 && round == 2) ||
         (npc == 4300011 && round == 3) || (npc == 4300010 && round == 4);
}

void SendEventNpcRequest(MyStage& stage) {
  if (!PocketThreeHasRoom(0, 0)) {
    Box(StringText(1016087));
    return;
  }
  auto m = Message<16>(1012);
  PutLe32(m.data() + 12,
          static_cast<uint32_t>(static_cast<int32_t>(stage.NpcTalk().EventNpcRound)));
  Send(m.data(), 16);
}

void SetTutorialNpcSpeech(MyStage& stage, int32_t npcId, int32_t text) {
  if (npcId != kTimedTextKey) return;
  const std::u16string line = StringText(text);
  SetTimedText(stage, line.c_str());
}

void ReleaseOnWorldObjects(MyStage& stage) {
  const StageState& state = GetStageState();
  // 1. The tutorial character turns the tutorial quest in once its kills are done.
  if (stage.WorldData().HoverPlayerId == kTutorialCharacter && g_pMyInfoState != nullptr &&
      GetQuestProgress(*g_pMyInfoState, kTutorialQuest).state == 1) {
    const QUESTDATA& quest = GetQuestProgress(*g_pMyInfoState, kTutorialQuest);
    const auto kills = quest.killMonster.find(1000101);
    const int32_t have = kills != quest.killMonster.end() ? kills->second : 0;
    if (have < RequiredTutorialKills()) {
      Box(StringText(1032012));
    } else {
      auto m = Message<24>(124, SendSerial.load());
      PutLe16(m.data() + 12, kTutorialQuest);
      PutLe32(m.data() + 16, 0xFFFFFFFFu);
      GetFieldServer().SendMsg124(m.data());
      if (GetObjectFinderPort().FindPlayerById(kTutorialCharacter, 15) != nullptr)
        stage.MouseData().TutorialTurnIn = 1;
    }
  }
  // 2. The skill-window step of the tutorial.
  if (stage.WorldData().HoverNpcId == 4314022 && !Shown(kSkillDialogId) &&
      stage.Actions().TutorialStep == 7) {
    CGUIDialog* skills = FindDialog(kSkillDialogId);
    if (skills != nullptr) {
      skills->SetVisible(1);
      CGUIDialog::ClearFocus();
      if (skills->visible != 0) {
        if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
        skills->focus = 1;
        stage.Actions().TutorialStep = 8;
        SetTutorialNpcSpeech(stage, 4314022, 1090016);
      }
    }
  }
  // 3.-5. NPCs with fixed ids.
  if (GetMyCharSelect().GetChannelIndex() == 0 &&
      IsEventNpcOfRound(stage.WorldData().HoverNpcId, stage.NpcTalk().EventNpcRound))
    SendEventNpcRequest(stage);
  if (stage.WorldData().HoverNpcId == 4300129) {
    auto m = Message<20>(908);
    PutLe32(m.data() + 12, 0xFFFFFFFFu);
    Send(m.data(), 20);
  }
  if (stage.WorldData().HoverNpcId == 4314037) {
    if (PocketThreeHasRoom(8890092, 99)) {
      auto m = Message<12>(359);
      Send(m.data(), 12);
    } else {
      Box(StringText(110021));
    }
  }
  // 6. An NPC with a dialogue.
  const bool talk_windows = Shown(kNpcDialogId) || Shown(kSexChangeDialogId) ||
                            Shown(kHairChangeDialogId) || Shown(kEyeChangeDialogId);
  if (stage.WorldData().HoverNpcId > 0 && !talk_windows && !Shown(kCaptionsDialogId) &&
      !Shown(kTorvaMixtureDialogId) && NpcIndex.count(stage.WorldData().HoverNpcId) != 0)
    OpenNpcConversation(stage, 0);
  // 7. The own spirit.
  if (stage.WorldData().HoverSeanceId > 0 && !talk_windows && state.CurrentTheme != 101) {
    if (GetPetModeRulesPort().GuildWarState() == 2)
      MainNoticeLines.AddLine(StringText(1061059), 255, 0, 0, 1000);
    else if (stage.MouseData().PlayerTalkLock > 0)
      MainNoticeLines.AddLine(StringText(1022017), 255, 0, 0, 1000);
    else
      TalkToOwnSeance(stage);
  }
}

void TalkToOwnSeance(MyStage& stage) {
  CGUIDialog* dialog = FindDialog(kNpcDialogId);
  if (dialog == nullptr || g_pProject == nullptr || g_pProject->seances.Size() == 0) return;
  jObject_Seance& spirit = g_pProject->seances[0];
  // The spirit's item name (item file section 19) names the dialogue.
  if (const auto* record = GetItemDatabase().FindSection19(spirit.typeId))
    if (auto* title = dynamic_cast<CGUIStatic*>(dialog->GetControlById(kNpcNameStaticId)))
      title->SetTextNoResize(record->name);
  dialog->RemoveNonFixedControls();
  auto* text = dynamic_cast<CGUIStatic*>(dialog->GetControlById(kNpcTextStaticId));
  if (text != nullptr) text->SetTextNoResize(u"");
  spirit.lastSpokenText.clear();
  ClearQuestRewardSlots();
  // The spirit's dialogue script fills its last spoken text through NPC_SAY.
  NpcSayHandlerSeance(ScriptState, spirit);
  auto focus_dialog = [dialog] {
    dialog->SetVisible(1);
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    dialog->focus = 1;
  };
  if (!spirit.lastSpokenText.empty()) {
    if (text != nullptr) text->SetTextNoResize(spirit.lastSpokenText.substr(0, 511).c_str());
    focus_dialog();
    return;
  }
  const int32_t count = dialog->controls.GetSize();
  const CGUIControl* last = count > 0 ? dialog->controls.GetAt(count - 1) : nullptr;
  if (last != nullptr && last->id >= 40001 && last->id <= 49499) {
    focus_dialog();
  } else if (dialog->visible != 0) {
    CGUIDialog::ClearFocus();
    dialog->SetVisible(0);
  }
}

void ReleaseOnPlayersAndShops(MyStage& stage) {
  StageState& state = GetStageState();
  // 9. and 10. Omok and QWKeeper invitations (a player can get both boxes).
  if (stage.WorldData().HoverPlayerId >= 0 && g_pProject != nullptr) {
    for (jObject_Player& player : g_pProject->players) {
      if (player.m_omokSeatA > 0 && player.m_omokSeatB == 1 &&
          player.serverId == stage.WorldData().HoverPlayerId) {
        state.OmokOpponentId = player.serverId;
        Box(FormatW(StringText(1030001), player.name.view()).substr(0, 63), 29218);
        break;
      }
    }
    KeeperGamePort& games = GetKeeperGamePort();
    for (jObject_Player& player : g_pProject->players) {
      if (player.m_titleValue == 201 && player.serverId == stage.WorldData().HoverPlayerId &&
          games.Exists()) {
        games.SetQWKeeperOpponent(player.serverId);
        Box(FormatW(StringText(1030002), player.name.view()), 29284, 1);
        break;
      }
    }
  }
  // 11. Another player's personal shop.
  if (stage.WorldData().HoverPlayerId >= 0) {
    stage.MouseData().ShopOwnerId = stage.WorldData().HoverPlayerActivityId;
    stage.MouseData().ShopOwner = nullptr;
    if (stage.MouseData().ShopOwnerId >= 0) {
      stage.MouseData().ShopOwner = dynamic_cast<jObject_Player*>(
          GetObjectFinderPort().FindPlayerById(stage.MouseData().ShopOwnerId, 0));
      if (stage.MouseData().ShopOwner == nullptr) stage.MouseData().ShopOwnerId = -1;
    }
    if (stage.MouseData().ShopOwner != nullptr &&
        stage.MouseData().ShopOwner->m_marks.shopSignKind > 0) {
      if (CGUIDialog* info = FindDialog(kUserInfoDialogId); info != nullptr && info->visible != 0)
        info->SetVisible(0);
      if (PrivateShopState == 1) {
        Box(StringText(1040023));
      } else if (PrivateShopState == 2) {
        Box(StringText(1040049));
      } else if (!OwnStallRefusesVisits()) {
        state.VisitedShopNpcId = -1;
        state.VisitedShopOwnerId = stage.MouseData().ShopOwnerId;
        auto m = Message<16>(211, SendSerial.load());
        PutLe32(m.data() + 12, static_cast<uint32_t>(stage.MouseData().ShopOwnerId));
        Send(m.data(), 16);
      } else {
        Box(StringText(1040023));
      }
    }
  }
  // 12. A shop NPC (a stall; its server id is its owner's character id).
  if (stage.WorldData().HoverShopNpcId >= 0 && g_pProject != nullptr) {
    stage.MouseData().ShopNpcId = stage.WorldData().HoverShopNpcId;
    stage.MouseData().ShopNpc = nullptr;
    jObject_SHOPNPC* stall = nullptr;
    for (jObject_SHOPNPC& npc : g_pProject->shopNpcs) {
      if (npc.inUse != 0 && npc.serverId == stage.MouseData().ShopNpcId) {
        stall = &npc;
        break;
      }
    }
    stage.MouseData().ShopNpc = stall;
    if (stall != nullptr && stall->shopState > 0) {
      if (stall->serverId == MyCharacterId) {
        MainNoticeLines.AddLine(StringText(1040018), 200, 0, 0, 1600);
      } else if (OwnStallRefusesVisits() || PrivateShopState > 0) {
        state.VisitedShopNpcId = -1;
        MainNoticeLines.AddLine(StringText(1040023), 200, 0, 0, 1600);
      } else if (stall->shopState == 2) {
        state.VisitedShopNpcId = stage.MouseData().ShopNpcId;
        auto m = Message<16>(431);
        PutLe32(m.data() + 12, static_cast<uint32_t>(stage.MouseData().ShopNpcId));
        Send(m.data(), 16);
      } else {
        state.VisitedShopNpcId = -1;
        Box(StringText(1040044));
      }
    }
  }
}

}  // namespace vaelmoor
