// The portal step of the use key: the checks of an entered portal and its map move.

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "core/chapter_machine.h"
#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "platform/input_keys.h"
#include "platform/rect.h"
#include "scripting/quest_progress.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/pending_move_request_state.h"
#include "stage/shop_window_closing.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/party_state.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Short local names for the two dialog ids this step looks up: an open trade refuses the portal,
// an open shop is simply closed.
constexpr uint32_t kTradeDialog = kTradeDialogId;
constexpr uint32_t kShopWindow = kNpcShopDialogId;

// Text first, kind second. Both are int32_t, so swapped arguments still compile.
void Box(int32_t text, int32_t kind) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void Notice(int32_t text, uint32_t r, uint32_t g, uint32_t b, int32_t life) {
  MainNoticeLines.AddLine(StringText(text), r, g, b, life);
}

// A dialog that FindDialog does not return counts as hidden, so callers need no null check.
bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

// A quest the character has not taken (its state byte is 0).
bool NotTaken(MyInfoState& own, int32_t quest) {
  // State 0 alone counts as not taken; a quest in any other state passes.
  return GetQuestProgress(own, quest).state == 0;
}

// The quest of the character's body type is not taken: `first` for body type 1, `second` for 2.
bool BodyQuestNotTaken(MyInfoState& own, int32_t first, int32_t second) {
  // A body type other than 1 or 2 matches neither half, so the result is false and nothing is
  // refused.
  return (own.Character().sex == 1 && NotTaken(own, first)) ||
         (own.Character().sex == 2 && NotTaken(own, second));
}

// The kill quota of a quest is unmet: its scripts name a monster and the kills the character's
// progress holds for it are fewer than they ask. No monster named: nothing is owed.
bool KillQuotaUnmet(MyInfoState& own, int32_t quest) {
  // Example: a script asking for 10 kills with 7 on record gives 7 < 10, so the quota is unmet. A
  // monster with no entry in killMonster counts as 0 kills, and a need of 0 is met at once.
  const int32_t monster = QuestScriptInt("getkillMonsterID", quest);
  if (monster <= 0) return false;
  const int32_t need = QuestScriptInt("getkillMonsterCount", quest);
  const std::map<int32_t, int32_t>& kills = GetQuestProgress(own, quest).killMonster;
  const auto found = kills.find(monster);
  return (found != kills.end() ? found->second : 0) < need;
}

// Picks the quest by body type as BodyQuestNotTaken does; the && keeps the scripts of the other
// body type's quest from being read.
bool BodyQuotaUnmet(MyInfoState& own, int32_t first, int32_t second) {
  return (own.Character().sex == 1 && KillQuotaUnmet(own, first)) ||
         (own.Character().sex == 2 && KillQuotaUnmet(own, second));
}

// The rules of single crossings that refuse a move until the character is ready for the
// target; true when one refused (it has told the player).
bool MapRuleRefuses(const jObject_MyPlayer& player, int32_t theme, int32_t stage, int32_t toTheme,
                    int32_t toStage) {
  auto from = [&](int32_t t, int32_t s) { return theme == t && stage == s; };
  auto to = [&](int32_t t, int32_t s) { return toTheme == t && toStage == s; };
  // Decides just which message is shown for theme 101 stage 3 below; the move is refused either
  // way.
  const bool entered = player.m_nMapRole == 1 || player.m_nMapRole == 2;
  // This rule and the next two do not read the character's own state, so they stand before the
  // null test and hold without it.
  if (from(50, 1) && to(51, 4)) {
    Box(1111023, kPlainNoticeKind);
    return true;
  }
  // Refused from whatever map the player stands on, since `from` is not asked.
  if (to(101, 3)) {
    if (entered)
      Box(1041017, 49260);
    else
      Notice(1041040, 255, 255, 255, 1000);
    return true;
  }
  if (from(101, 3) && to(1, 2)) {
    if (entered)
      Notice(1041041, 255, 255, 255, 1000);
    else
      Box(1100043, 70614);
    return true;
  }
  // The remaining rules need the character's data. Without it they are skipped and the move is let
  // through.
  if (g_pMyInfoState == nullptr) return false;
  MyInfoState& own = *g_pMyInfoState;
  // Both conditions must be met to pass: level 10 with quest 1111 still in state 0 is refused, and
  // so is level 9 with the quest taken.
  if (from(1, 97) && to(1, 98) && (own.Character().level < 10 || NotTaken(own, 1111))) {
    Box(1032015, 70629);
    return true;
  }
  // One guarded crossing, valid in the direction given. `first` and `second` are the quests for
  // body types 1 and 2, and `text` is the refusal shown.
  struct Crossing {
    int32_t theme, stage, toTheme, toStage;
    bool kills;  // a kill quota, else a quest to have taken
    int32_t first, second, text;
  };
  // Example: the row 64/67 to 64/64 has kills set, so body type 1 is held to the kill quota of
  // quest 2611 and body type 2 to that of 2617. No crossing appears twice, so at most one row
  // applies to a move.
  static constexpr Crossing kCrossings[] = {
      {64, 94, 64, 96, false, 1528, 1529, 1032204}, {64, 84, 64, 86, false, 1912, 1918, 1032206},
      {64, 74, 64, 76, false, 2261, 2266, 1010181}, {64, 67, 64, 64, true, 2611, 2617, 1015222},
      {64, 64, 64, 68, false, 2613, 2619, 1010181}, {64, 97, 64, 94, true, 1511, 1512, 1015222},
      {64, 77, 64, 74, true, 2260, 2265, 1015222}};
  for (const Crossing& c : kCrossings) {
    if (!from(c.theme, c.stage) || !to(c.toTheme, c.toStage)) continue;
    const bool refused = c.kills ? BodyQuotaUnmet(own, c.first, c.second)
                                 : BodyQuestNotTaken(own, c.first, c.second);
    if (refused) {
      Box(c.text, kPlainNoticeKind);
      return true;
    }
  }
  // Read as a signed byte, so a stored 255 becomes -1: it fails the job test for 1/98 to 1/1 and
  // skips the unspent points rule below.
  const auto job = static_cast<int8_t>(own.Character().job1);
  if (from(1, 98) && to(1, 1)) {
    if (job <= 0) {
      Box(1021003, 70631);
      return true;
    }
    // Each of the first four skill entries must hold a positive id; the first one that does not
    // refuses the move.
    for (size_t i = 0; i < 4; ++i) {
      if (own.Skills().skillTab1[i].id <= 0) {
        Box(1090047, 70631);
        return true;
      }
    }
  }
  // Unspent stat or skill points hold back characters up to level 14: one leftover point refuses
  // at level 14 and passes at level 15.
  if (from(1, 4) && to(4, 1) && job >= 0 &&
      (own.Stats().statPoints != 0 || own.Stats().skillPoints != 0) &&
      own.Character().level <= 14) {
    Box(1022024, 70633);
    return true;
  }
  return false;
}

}  // namespace

// Returns true when the press led somewhere: a jump inside the map, a chapter change, message 660
// or a map move. Refusals return false even when the player was told why. Apart from the match
// case, the first portal whose area holds the player decides and later ones are not tried.
bool ProcessPortalKeys(MyStage& my_stage, jObject_MyPlayer& player) {
  StageState& state = GetStageState();
  // Stands before the early returns, so the count rises on each call at this tutorial step,
  // whether or not a key is down.
  if (state.CurrentStage == 90 && my_stage.Actions().TutorialStep == 26)
    ++my_stage.Actions().TutorialKeyCount;
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr || g_pProject == nullptr) return false;
  if (!input->WasKeyPressed(DIK_DOWN) && !input->IsStickDirection(cInputLayer::kDown)) return false;
  // While a map change is pending or the screen is still fading, the press is dropped before it
  // can close a window or ask for a second move.
  if (my_stage.Map().MapChangePending != 0 || ScreenFadeAlpha.load() != 0) return false;
  DialogHidePending = 0;
  // The shop windows close before any portal is looked at.
  if (CGUIDialog* shop = FindDialog(kShopWindow)) shop->SetVisible(0);
  CloseShopChatWindows();
  // Takes the smaller of the two counts so the loop cannot index past the records: a warpCount of
  // 12 with 10 records gives 10 turns.
  const int32_t count =
      std::min<int32_t>(g_pProject->warpCount, static_cast<int32_t>(g_pProject->warps.size()));
  for (int32_t i = 0; i < count; ++i) {
    if (GetAutoHuntPort().AutoHuntRunning()) return false;
    // The arena's exit stays shut while its monster lives.
    if (state.CurrentTheme == 1961 && state.CurrentStage == 1) {
      const jObject_Monster* guard = g_pProject->GetMonster(0);
      if (guard != nullptr && guard->active != 0) return false;
    }
    const WarpRecord& warp = g_pProject->warps[static_cast<size_t>(i)];
    const Rect& a = warp.area;
    // The edges belong to the area: with left 100 and right 200, x = 100 and x = 200 are both
    // inside.
    if (player.x < a.left || player.x > a.right || player.y < a.top || player.y > a.bottom)
      continue;
    // Played before the checks that follow, so a portal that then refuses is heard too.
    if (const jMapView* view = g_pProject->GetMapView();
        view != nullptr && player.IsInView(view->viewRect))
      PlaySound2D(17, "sound/Cha_Effect/Cha_warp.wav", 0, 0);
    // A running match keeps the player on its map; an overlapping portal says so again.
    if (my_stage.Actions().PvpMatchActive != 0) {
      Notice(1065008, 255, 0, 0, 1600);
      continue;
    }
    if (g_pMyInfoState != nullptr && g_pMyInfoState->IsBusy()) {
      Notice(1100109, 255, 50, 50, 1600);
      return false;
    }
    if (Shown(kTradeDialog)) {
      Box(1010181, kPlainNoticeKind);
      return false;
    }
    if (my_stage.Actions().OwnStatusByte == 72) {
      AddGMNotice(StringText(1074483), 255, 50, 50, 1600);
      return false;
    }
    const int32_t toTheme = warp.targetTheme, toStage = warp.targetStage;
    // A portal within the same map just moves the player here. It is settled before the guild war
    // and map rules, which therefore do not touch it.
    if (toTheme == g_pProject->theme && toStage == g_pProject->stage) {
      player.SetPos(warp.targetX, warp.targetY);
      return true;
    }
    // From theme 0 the target is handed over through the stage state and ChapterPhase; no message
    // is sent to the field server here.
    if (state.CurrentTheme == 0) {
      state.NextTheme = toTheme;
      state.NextStage = toStage;
      state.NextX = warp.targetX;
      state.NextY = warp.targetY;
      ChapterPhase = 6;
      return true;
    }
    if (state.GuildWarPhase >= 2 && GetPartyState().PartyActive() != 0) {
      Notice(1060027, 255, 0, 0, 1600);
      return false;
    }
    if (state.GuildWarPhase >= 2 && player.m_riding != 0) {
      Notice(1060031, 255, 0, 0, 1600);
      return false;
    }
    if (!CanEnterStage(my_stage, toTheme, toStage)) return false;
    if (MapRuleRefuses(player, state.CurrentTheme, state.CurrentStage, toTheme, toStage))
      return false;
    // This exit is asked for with message 660 instead of a map move, so the portal target fields
    // and the sent flags stay as they were.
    if (state.CurrentTheme == 101 && state.CurrentStage == 4 && toTheme == 1 && toStage == 2) {
      const FieldMsg660 m = BuildFieldMsg660(3);
      GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg660::kSize));
      return true;
    }

    CancelPendingItemMove(-1);
    my_stage.Actions().PortalTargetTheme = toTheme;
    my_stage.Actions().PortalTargetStage = toStage;
    my_stage.Actions().PortalTargetX = warp.targetX;
    my_stage.Actions().PortalTargetY = warp.targetY;
    // The portal's move goes without a send serial.
    FieldMsg133 move =
        BuildFieldMsg133(static_cast<uint16_t>(toTheme), static_cast<uint16_t>(toStage),
                         static_cast<uint16_t>(warp.targetX), static_cast<uint16_t>(warp.targetY));
    WriteFieldMsgSerial(move.data(), 0);
    // Judged by the map being left, not by the target.
    const bool battleMap =
        GetEventMapPort().IsWhisperOfMonsterBattleMap(state.CurrentTheme, state.CurrentStage);
    // The defence the peers get with a map move: no stale byte goes out.
    FieldMsg44 defence =
        BuildFieldMsg44(static_cast<uint32_t>(MyCharacterId),
                        static_cast<uint8_t>(player.PendingMove), battleMap ? 1 : 0);
    // One buffer goes out twice: first as built, then to the relay with the character id in its
    // serial field. Keep the order, or the first copy changes too.
    GetUdpClient().BroadcastMsg44(defence.data());
    WriteFieldMsgSerial(defence.data(), static_cast<uint32_t>(MyCharacterId));
    GetUdpClient().SendToRelay(defence.data(), static_cast<int32_t>(FieldMsg44::kSize));
    if (toTheme == 1101 && toStage == 1) {
      // A pet in its fighting state may not come along: it is called back instead.
      if (jObject_PET* pet = g_pProject->GetPet(0); pet != nullptr && pet->GetShortValue() == 2) {
        Box(1113035, kPlainNoticeKind);
        pet->ChangeState(1);
        return false;
      }
      // Must come before SendMapMove, as it rewrites the outgoing message: level 119 asks for
      // theme 1101, level 120 for 1121. The stored PortalTargetTheme stays 1101.
      if (g_pMyInfoState != nullptr && g_pMyInfoState->Character().level >= 120)
        move.SetTheme(1121);
    }
    GetFieldServer().SendMapMove(move.data());
    // Set once the move has gone out, so a refusal above leaves both flags untouched.
    state.PortalMoveSent = 1;
    my_stage.Actions().PortalMoveRequested = 1;
    HoverItemPos.Clear();
    return true;
  }
  return false;
}

}  // namespace vaelmoor
