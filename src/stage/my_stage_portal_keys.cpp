// The portal step of the use key: the checks of an entered portal and its map move.

#include <algorithm>
#include <array>
#include <cstring>

#include "core/chapter_machine.h"
#include "device/input_layer.h"
#include "device/sound_front_ends.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/input_keys.h"
#include "platform/rect.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kTradeDialog = 25000;
constexpr int32_t kMapMoveBytes = 28;
constexpr int32_t kDefenceBytes = 60;

void Box(int32_t text, int32_t kind) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void Notice(int32_t text, uint32_t r, uint32_t g, uint32_t b, int32_t life) {
  MainNoticeLines.AddLine(StringText(text), r, g, b, life);
}

bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

void PutU16(uint8_t* at, int32_t v) {
  PutLe16(at, static_cast<uint16_t>(v));
}

void PutI32(uint8_t* at, int32_t v) {
  PutLe32(at, static_cast<uint32_t>(v));
}

// The map rules that refuse a move until the character is ready for the target; true when one
// refused (it has told the player).
bool MapRuleRefuses(int32_t theme, int32_t stage, int32_t toTheme, int32_t toStage) {
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->level : 0;
  if (theme == 50 && stage == 1 && toTheme == 51 && toStage == 4) {
    Box(1111023, 31102);
    return true;
  }
  if (theme == 1 && stage == 97 && toTheme == 1 && toStage == 98 && level < 10) {
    Box(1032015, 70629);
    return true;
  }
  return false;
}

// The defence message the peers get with a map move: zero-filled, so no stale byte goes out.
std::array<uint8_t, kDefenceBytes> DefenceMessage(bool battleMap) {
  std::array<uint8_t, kDefenceBytes> m{};
  WriteFieldMsgHeader(m.data(), 44, kDefenceBytes, SendSerial.load());
  PutI32(m.data() + 12, MyCharacterId);
  PutI32(m.data() + 28, -1);
  m[36] = 1;
  PutI32(m.data() + 40, -1);
  m[48] = battleMap ? 1 : 0;
  return m;
}

}  // namespace

bool MyStage::ProcessPortalKeys(jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr || g_pProject == nullptr) return false;
  if (!input->WasKeyPressed(DIK_DOWN) && !input->IsStickDirection(cInputLayer::kDown)) return false;
  if (MapChangePending != 0 || ScreenFadeAlpha.load() != 0) return false;
  StageState& state = GetStageState();
  const int32_t count =
      std::min<int32_t>(g_pProject->warpCount, static_cast<int32_t>(g_pProject->warps.size()));
  for (int32_t i = 0; i < count; ++i) {
    const WarpRecord& warp = g_pProject->warps[static_cast<size_t>(i)];
    const Rect& a = warp.area;
    if (player.x < a.left || player.x > a.right || player.y < a.top || player.y > a.bottom)
      continue;
    if (const jMapView* view = g_pProject->GetMapView();
        view != nullptr && player.IsInView(view->viewRect))
      PlaySound2D(17, "sound/Cha_Effect/Cha_warp.wav", 0, 0);
    if (g_pMyInfoState != nullptr && g_pMyInfoState->IsBusy()) {
      Notice(1100109, 255, 50, 50, 1600);
      return false;
    }
    if (Shown(kTradeDialog)) {
      Box(1010181, 31102);
      return false;
    }
    if (OwnStatusByte == 72) {
      Notice(1074483, 255, 50, 50, 1600);
      return false;
    }
    const int32_t toTheme = warp.targetTheme, toStage = warp.targetStage;
    if (toTheme == g_pProject->theme && toStage == g_pProject->stage) {
      player.SetPos(warp.targetX, warp.targetY);
      return true;
    }
    if (state.CurrentTheme == 0) {
      state.NextTheme = toTheme;
      state.NextStage = toStage;
      state.NextX = warp.targetX;
      state.NextY = warp.targetY;
      ChapterPhase = 6;
      return true;
    }
    if (state.GuildWarPhase >= 2 && player.m_riding != 0) {
      Notice(1060031, 255, 0, 0, 1600);
      return false;
    }
    if (!CanEnterStage(toTheme, toStage)) return false;
    if (MapRuleRefuses(state.CurrentTheme, state.CurrentStage, toTheme, toStage)) return false;
    if (state.CurrentTheme == 101 && state.CurrentStage == 4 && toTheme == 1 && toStage == 2) {
      std::array<uint8_t, 16> m{};
      WriteFieldMsgHeader(m.data(), 660, 16, 0);
      m[12] = 3;
      GetFieldServer().SendPacket(m.data(), 16);
      return true;
    }

    PortalTargetTheme = toTheme;
    PortalTargetStage = toStage;
    PortalTargetX = warp.targetX;
    PortalTargetY = warp.targetY;
    std::array<uint8_t, kMapMoveBytes> move{};
    WriteFieldMsgHeader(move.data(), 133, kMapMoveBytes, 0);
    PutU16(move.data() + 12, toTheme);
    PutU16(move.data() + 14, toStage);
    PutU16(move.data() + 16, warp.targetX);
    PutU16(move.data() + 18, warp.targetY);
    PutI32(move.data() + 20, 0);
    PutI32(move.data() + 24, 1);
    const bool battleMap =
        state.CurrentTheme == 103 && state.CurrentStage >= 11 && state.CurrentStage <= 15;
    std::array<uint8_t, kDefenceBytes> defence = DefenceMessage(battleMap);
    GetUdpClient().BroadcastMsg44(defence.data());
    PutI32(defence.data() + 8, MyCharacterId);
    GetUdpClient().SendToRelay(defence.data(), kDefenceBytes);
    if (toTheme == 1101 && toStage == 1 && g_pMyInfoState != nullptr &&
        g_pMyInfoState->level >= 120)
      PutU16(move.data() + 12, 1121);
    GetFieldServer().SendMapMove(move.data());
    state.PortalMoveSent = 1;
    PortalMoveRequested = 1;
    return true;
  }
  return false;
}

}  // namespace vaelmoor
