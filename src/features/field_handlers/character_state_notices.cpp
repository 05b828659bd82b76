#include "features/field_handlers/character_state_notices.h"

#include <string>

#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/player_effect_record.h"
#include "objects/player_object.h"
#include "platform/rect.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kNpcDialog = 40000;
constexpr uint32_t kNpcTextStatic = 49500;
constexpr size_t kRelayPairBytes = 24;
constexpr int32_t kKiteMotion = 14;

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
