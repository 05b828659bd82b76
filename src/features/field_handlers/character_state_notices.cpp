#include "features/field_handlers/character_state_notices.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_effect_record.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "skills/hit_effect_spawner.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notices.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kNpcDialog = 40000;
constexpr uint32_t kNpcTextStatic = 49500;
constexpr size_t kRelayPairBytes = 24;
constexpr int32_t kKiteMotion = 14;
constexpr size_t kLevelEffectBytes = 28;
constexpr int32_t kLevelLight = 2105;
constexpr int32_t kBeginnerWindowFrames = 120;

// The level light at the character: it fades and grows.
void LevelLight(MyStage& stage, int32_t id, const jObject& character) {
  jObject_Effect* light = HitEffectSpawner::SpawnHitEffect(
      stage, id, kLevelLight, static_cast<int32_t>(character.GetX()),
      static_cast<int32_t>(character.GetY()), 1, static_cast<uint8_t>(character.drawMode), 0, 1);
  if (light == nullptr) return;
  light->fading = 1;
  light->growing = 1;
  light->alphaStep = -10.0f;
  light->scaleStep = 0.01f;
}

void LevelLine(const std::u16string& text) {
  MainNoticeLines.AddLine(text.c_str(), 50, 250, 50, 1600);
}

bool SceneLoaded() {
  return g_pProject != nullptr && g_pProject->loaded != 0 && g_pProject->GetMapView() != nullptr;
}

}  // namespace

void CharacterStateNotices::OnNpcDialogNotice(const uint8_t* record) {
  CGUIDialog* npc = FindDialog(kNpcDialog);
  if (npc == nullptr) return;
  npc->RemoveNonFixedControls();
  const uint32_t result = GetLe32(record + 12);
  // The text passes through a 256-character buffer.
  std::u16string text = StringText(result != 0 ? 1140073 : 1140096);
  if (text.size() > 255) text.resize(255);
  if (CGUIStatic* shown = npc->GetStatic(kNpcTextStatic)) shown->SetTextNoResize(text.c_str());
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  npc->focus = 1;
}

void CharacterStateNotices::OnKiteState(const uint8_t* record) {
  if (!SceneLoaded()) return;
  const int32_t id = static_cast<int16_t>(GetLe16(record + 12));
  // The own character carries no kite display; only others fly one.
  if (id == MyCharacterId) return;
  jObject_Player* player = g_pProject->FindPlayerById(id);
  if (player == nullptr) return;
  PlayerEffectRecord& kite = player->m_effectRecord;
  if (record[14] != 1) {
    kite.Reset();
    player->SetAction(0);
    return;
  }
  int32_t sx = 0, sy = 0;
  if (const Rect* view = g_pProject->GetMapView()->GetViewRect(); view != nullptr)
    player->GetScreenPos(*view, &sx, &sy);
  kite.Init(sx, sy, player->GetDirection(), static_cast<int16_t>(GetLe16(record + 16)));
  kite.SetAnchor(sx, sy);
  kite.shown = 1;
  player->SetDirection(kite.mirrored != 0 ? -1 : 1);
  player->moveSpeed = 0.0f;
  player->SetAction(kKiteMotion);
}

void CharacterStateNotices::OnLevelEffectNotice(const uint8_t* message, size_t available) {
  std::array<uint8_t, kLevelEffectBytes> m{};
  std::memcpy(m.data(), message, std::min(available, m.size()));
  if (CGUIDialog* shown = FindDialog(24321); shown != nullptr && shown->visible != 0)
    shown->visible = 0;
  if (!SceneLoaded() || g_pMyStage == nullptr) return;
  MyStage& stage = *g_pMyStage;
  const auto id = static_cast<int32_t>(GetLe32(m.data() + 12));
  const auto a = static_cast<int32_t>(GetLe32(m.data() + 16));
  const auto b = static_cast<int32_t>(GetLe32(m.data() + 20));
  const uint32_t kind = GetLe32(m.data() + 24);
  if (id != MyCharacterId) {
    if (const jObject_Player* other = g_pProject->FindPlayerById(id)) LevelLight(stage, id, *other);
    return;
  }
  if (kind != 1) return;
  if (const jObject_MyPlayer* own = g_pProject->GetMyPlayer(); own != nullptr && own->inUse != 0)
    LevelLight(stage, id, *own);
  // The stage update opens the beginner windows when this runs out, as after a level-up.
  stage.Notices().LevelUpGuideFrames = kBeginnerWindowFrames;
  LevelLine(StringText(1021035));
  LevelLine(StringText(1022033));
  LevelLine(FormatW(StringText(1022049), b));
  LevelLine(FormatW(StringText(1090042), a));
  ShowSystemMessage(FormatW(StringText(1090125), b, a).c_str(), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                    0xFFFFFFFFu);
}

void CharacterStateNotices::OnRelayValuePair(const uint8_t* record, size_t size) {
  if (size < kRelayPairBytes || g_pProject == nullptr || g_pProject->loaded == 0 ||
      g_pProject->GetMapView() == nullptr)
    return;
  const auto sender = static_cast<int32_t>(GetLe32(record + 12));
  if (sender == MyCharacterId) return;
  const auto a = static_cast<int32_t>(GetLe32(record + 16));
  const auto b = static_cast<int32_t>(GetLe32(record + 20));
  for (jObject_Player& player : g_pProject->players) {
    if (player.inUse == 0 || player.serverId != sender) continue;
    player.m_relayValueB = b;
    player.m_relayValueA = a;
  }
}

}  // namespace vaelmoor
