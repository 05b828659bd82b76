/*
 * Applies server notices about characters to the scene and the interface: an NPC dialog text, kite
 * flying, private shop states, level and growth effects, and a relayed pair of values. Each
 * handler reads little-endian fields from byte 12 on and compares the id with MyCharacterId, as
 * the own player and the others live in different objects; the NPC text alone names no character.
 * The two shop handlers share the own trade block, where pshopViewedId names the seller being
 * browsed and -1 means none.
 */
#include "features/field_handlers/character_state_notices.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "device/sound_front_ends.h"
#include "device/sprite_instance.h"
#include "features/field_handlers/second_shop.h"
#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_effect_record.h"
#include "objects/player_object.h"
#include "objects/shop_npc_object.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "skills/hit_effect_spawner.h"
#include "stage/character_kite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_notices.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr size_t kRelayPairBytes = 24;
// The last field read is the four-byte kind at offset 24, which ends at byte 28.
constexpr size_t kLevelEffectBytes = 28;
constexpr int32_t kLevelLight = 2105;
constexpr int32_t kBeginnerWindowFrames = 120;
constexpr size_t kGrowthBytes = 20;
constexpr int32_t kGrowthLight = 2603;
constexpr int32_t kGrowthSound = 2602;
constexpr int32_t kGrowthPart = 66;  // the soul weapon's part layer

// A level light of `kind` at the character: it fades and grows.
void GrowingLight(MyStage& stage, int32_t id, int32_t kind, const jObject& character) {
  jObject_Effect* light = HitEffectSpawner::SpawnHitEffect(
      stage, id, kind, static_cast<int32_t>(character.GetX()),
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

constexpr uint32_t kSecondShopWindow = kPersonalShopDialogId;

// The maps whose shops are shop NPCs standing for their sellers.
bool ShopNpcMap() {
  const int32_t stage = GetStageState().CurrentStage;
  // Both ends count: stages 51 and 59 are shop NPC maps, 50 and 60 are not.
  return stage >= 51 && stage <= 59;
}

jObject_SHOPNPC* ShopNpcOf(int32_t id) {
  return g_pProject != nullptr ? g_pProject->FindShopNPCById(id) : nullptr;
}

void SecondShopMessage(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void HideSecondShopWindow() {
  // Focus is dropped even when the window does not exist.
  CGUIDialog::ClearFocus();
  if (CGUIDialog* window = FindDialog(kSecondShopWindow)) window->SetVisible(0);
}

bool SceneLoaded() {
  // Handlers use g_pProject without further checks once this is true, so it has to be tested
  // first.
  return g_pProject != nullptr && g_pProject->loaded != 0 && g_pProject->GetMapView() != nullptr;
}

}  // namespace

void CharacterStateNotices::OnNpcDialogNotice(const uint8_t* record) {
  CGUIDialog* npc = FindDialog(kNpcDialogId);
  if (npc == nullptr) return;
  // Controls added for an earlier page go first, so the notice does not appear among them.
  npc->RemoveNonFixedControls();
  const uint32_t result = GetLe32(record + 12);
  // The text passes through a 256-character buffer.
  std::u16string text = StringText(result != 0 ? 1140073 : 1140096);
  if (text.size() > 255) text.resize(255);
  if (CGUIStatic* shown = npc->GetStatic(kNpcTextStaticId)) shown->SetTextNoResize(text.c_str());
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  npc->focus = 1;
}

void CharacterStateNotices::OnKiteState(const uint8_t* record) {
  if (!SceneLoaded()) return;
  // The id here is a signed 16-bit field, unlike the 32-bit ids of the other handlers: bytes FF FF
  // give -1, not 65535.
  const int32_t id = static_cast<int16_t>(GetLe16(record + 12));
  jObject* character = nullptr;
  PlayerEffectRecord* kite = nullptr;
  if (id == MyCharacterId) {
    jObject_MyPlayer* own = g_pProject->GetMyPlayer();
    if (own == nullptr || own->inUse == 0) return;
    character = own;
    kite = &own->m_effectRecord;
  } else {
    jObject_Player* player = g_pProject->FindPlayerById(id);
    if (player == nullptr) return;
    character = player;
    kite = &player->m_effectRecord;
  }
  // Only 1 flies the kite. Any other value clears the record and puts the character back to action
  // 0.
  if (record[14] != 1) {
    kite->Reset();
    character->SetAction(0);
    return;
  }
  // The character is stopped before the kite goes up.
  character->moveSpeed = 0.0f;
  FlyKite(*character, *kite, static_cast<int16_t>(GetLe16(record + 16)));
}

void CharacterStateNotices::OnPrivateShopStateEx(const uint8_t* record) {
  if (g_pMyInfoState == nullptr) return;
  OwnTrade& block = g_pMyInfoState->Trade();
  const uint16_t state = GetLe16(record + 12);
  const auto id = static_cast<int32_t>(GetLe32(record + 16));
  CGUIDialog* window = FindDialog(kSecondShopWindow);
  // For the own shop only states 1 and 3 change StallState, but any state shows the window and
  // rebuilds the seller's view.
  if (id == MyCharacterId) {
    if (state == 1) block.StallState = 1;
    if (state == 3) {
      block.StallState = 3;
      if (jObject_SHOPNPC* npc = ShopNpcOf(id); npc != nullptr && ShopNpcMap())
        npc->SetShopState(3);
    }
    if (window != nullptr) {
      window->gameValues[0] = 1;
      window->gameValues[1] = 1;
      window->SetVisible(1);
    }
    if (g_pMyStage != nullptr) RebuildShopSellerEx(*g_pMyStage);
    return;
  }
  // Another player's shop matters only in state 3. Its NPC is updated whether or not the shop is
  // being browsed; the rest is for the browsing buyer.
  if (state != 3) return;
  if (jObject_SHOPNPC* npc = ShopNpcOf(id); npc != nullptr && ShopNpcMap()) npc->SetShopState(3);
  // The shop being browsed went into its sale: the buyer's view of it closes.
  if (id != block.pshopViewedId || window == nullptr || window->visible == 0 ||
      window->gameValues[0] != 1)
    return;
  window->SetVisible(0);
  CGUIDialog::ClearFocus();
  SecondShopMessage(1040048);
  // Forgetting the seller also means that a later closing notice for the same shop no longer
  // matches, so the buyer is not told a second time.
  block.pshopViewedId = -1;
}

void CharacterStateNotices::OnPrivateShopClosedEx(const uint8_t* record) {
  if (g_pMyInfoState == nullptr) return;
  OwnTrade& block = g_pMyInfoState->Trade();
  const auto id = static_cast<int32_t>(GetLe32(record + 12));
  const uint32_t result = GetLe32(record + 16);
  if (id == MyCharacterId) {
    if (result == 0) SecondShopMessage(1040031);
    if (result == 2) SecondShopMessage(1040024);
    if (result == 1) TopNoticeLines.AddLine(StringText(1040020), 0, 200, 0, 5000);
    // Any result ends the own stall, including values above 2, which show no text.
    block.StallState = 0;
    HideSecondShopWindow();
  } else if (id == block.pshopViewedId) {
    if (result == 0) SecondShopMessage(1040045);
    if (result == 2) SecondShopMessage(1040046);
    if (result == 1) MainNoticeLines.AddLine(StringText(1040020), 0, 255, 0, 1600);
    // For a buyer, only results 0 to 2 end the browsing; a higher value leaves the window and the
    // viewed id alone.
    if (result <= 2) {
      block.pshopViewedId = -1;
      HideSecondShopWindow();
    }
  }
  // Runs after both branches, and also for shops that are neither owned nor browsed, so the NPC is
  // reset for everyone on these maps.
  if (jObject_SHOPNPC* npc = ShopNpcOf(id); npc != nullptr && ShopNpcMap()) npc->Reset();
}

void CharacterStateNotices::OnLevelEffectNotice(const uint8_t* message, size_t available) {
  // A short message is padded with zeros. With 20 bytes available, a is still read but b and kind
  // become 0, so for the own character the handler stops at the kind check.
  std::array<uint8_t, kLevelEffectBytes> m{};
  std::memcpy(m.data(), message, std::min(available, m.size()));
  // Done before the scene check, so the dialog is hidden even while no map is loaded.
  if (CGUIDialog* shown = FindDialog(kAllStateDownDialogId);
      shown != nullptr && shown->visible != 0)
    shown->visible = 0;
  if (!SceneLoaded() || g_pMyStage == nullptr) return;
  MyStage& stage = *g_pMyStage;
  const auto id = static_cast<int32_t>(GetLe32(m.data() + 12));
  const auto a = static_cast<int32_t>(GetLe32(m.data() + 16));
  const auto b = static_cast<int32_t>(GetLe32(m.data() + 20));
  const uint32_t kind = GetLe32(m.data() + 24);
  // Other players get the light whatever the kind says; only the own character needs kind 1 for
  // its light, lines and box.
  if (id != MyCharacterId) {
    if (const jObject_Player* other = g_pProject->FindPlayerById(id))
      GrowingLight(stage, id, kLevelLight, *other);
    return;
  }
  if (kind != 1) return;
  if (const jObject_MyPlayer* own = g_pProject->GetMyPlayer(); own != nullptr && own->inUse != 0)
    GrowingLight(stage, id, kLevelLight, *own);
  // The stage update opens the beginner windows when this runs out, as after a level-up.
  stage.Notices().LevelUpGuidePending = 1;
  stage.Notices().LevelUpGuideFrames = kBeginnerWindowFrames;
  LevelLine(StringText(1021035));
  LevelLine(StringText(1022033));
  // The values are used in reverse order of the message: b fills this line, a the next one, and
  // the box takes b, then a.
  LevelLine(FormatW(StringText(1022049), b));
  LevelLine(FormatW(StringText(1090042), a));
  ShowSystemMessage(FormatW(StringText(1090125), b, a).c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0,
                    8.0f, 53.0f, 0xFFFFFFFFu);
}

void CharacterStateNotices::OnGrowthLevelUp(const uint8_t* record, size_t size) {
  // Unlike the level notice, a record that is too short is dropped, since both 16-bit values up to
  // byte 20 are read directly.
  if (size < kGrowthBytes || !SceneLoaded() || g_pMyStage == nullptr) return;
  MyStage& stage = *g_pMyStage;
  const auto id = static_cast<int32_t>(GetLe32(record + 12));
  const auto growth = static_cast<int16_t>(GetLe16(record + 16));
  const auto part = static_cast<int16_t>(GetLe16(record + 18));
  // Takes the same player twice, once as the scene object for the light and action, once as the
  // soul that holds the level.
  auto grow = [&](jObject& body, CVaelmoor_Musa& soul) {
    GrowingLight(stage, id, kGrowthLight, body);
    PlaySound2D(kGrowthSound, "sound/JQV_SND/qz_up.wav", 0, 0);
    body.SetAction(0);
    soul.m_soulLevel = growth;
  };
  auto part_value = [&](CVaelmoor_Musa& soul) {
    // A character without a sprite on this part layer is left as it is.
    if (CSpriteInstance* weapon = soul.GetPart(kGrowthPart)) weapon->SetPartValue(part);
  };
  if (id == MyCharacterId) {
    if (jObject_MyPlayer* own = g_pProject->GetMyPlayer(); own != nullptr && own->inUse != 0) {
      grow(*own, *own);
      // Every figure follows the same order: the new level is stored, the look is applied, and the
      // part value is set last, on the weapon sprite present by then.
      ApplyMyPlayerGrowthLook(stage, own);
      part_value(*own);
      // The windows' own figure grows with the character, without the light and the sound.
      if (jObject_Player* figure = OwnPreviewPlayer()) {
        figure->SetAction(0);
        figure->m_soulLevel = growth;
        ApplyPlayerGrowthLook(stage, figure);
        part_value(*figure);
      }
      MainNoticeLines.AddLine(StringText(1020020), 255, 255, 255, 1000);
    }
  }
  // This is no else branch: it runs for the own id too. It does not stop at the first match, so
  // each in-use slot with the id is updated.
  for (jObject_Player& p : g_pProject->players) {
    if (p.inUse == 0 || p.serverId != id) continue;
    grow(p, p);
    ApplyPlayerGrowthLook(stage, &p);
    part_value(p);
  }
}

void CharacterStateNotices::OnRelayValuePair(const uint8_t* record, size_t size) {
  if (size < kRelayPairBytes || g_pProject == nullptr || g_pProject->loaded == 0 ||
      g_pProject->GetMapView() == nullptr)
    return;
  const auto sender = static_cast<int32_t>(GetLe32(record + 12));
  // The own pair coming back is ignored.
  if (sender == MyCharacterId) return;
  const auto a = static_cast<int32_t>(GetLe32(record + 16));
  const auto b = static_cast<int32_t>(GetLe32(record + 20));
  for (jObject_Player& player : g_pProject->players) {
    // Free slots may still carry an old id, so inUse is tested as well.
    if (player.inUse == 0 || player.serverId != sender) continue;
    player.m_relayValueB = b;
    player.m_relayValueA = a;
  }
}

}  // namespace vaelmoor
