/*
 * Plays the start and the end of a summoning item on a character in the scene. Both handlers drop
 * a short record and go through ReadyOwnPlayer before they touch anything. A use lifts the ground
 * item if there is one, attaches the effect, stores the item id on the character and then plays
 * the item's skill; an end turns the item id into a kind, and EndSummon acts on the matching
 * effect.
 */
#include "features/field_handlers/summon_items.h"

#include "field/field_state.h"
#include "gamedata/item_id_rules.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/instant_item_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_attachment.h"
#include "skills/item_skill_effects.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr size_t kUseBytes = 32;
constexpr size_t kEndBytes = 20;
constexpr int32_t kSummonEffect = 2737;

// The scene with its map view and the own player object: both handlers need them.
jObject_MyPlayer* ReadyOwnPlayer() {
  // The callers dereference g_pMyStage and g_pProject without testing them again, relying on a
  // non-null result from here.
  if (g_pMyStage == nullptr || g_pProject == nullptr || g_pProject->GetMapView() == nullptr)
    return nullptr;
  return g_pProject->GetMyPlayer();
}

// A held effect may have its inUse byte cleared, so the pointer alone does not show that it is
// still playing.
bool InUse(const std::unique_ptr<jObject_Effect>& effect) {
  return effect != nullptr && effect->inUse != 0;
}

// The ground item flies to 50 pixels above the place the message names and fades on its way.
void LiftGroundItem(jObject_Instantly_Item& item, int32_t collector, int32_t x, int32_t y) {
  item.linkA = collector;
  item.active = 0;
  // Screen y grows downwards, so a message y of 300 gives a target of 250.
  item.MoveToward(x, y - 50.0, 32);
  item.SetAction(2);
  if (item.attachedEffect != nullptr) item.attachedEffect->SetMotion(1);
  item.moveSpeed = 2.0f;
  item.fading = 1;
  item.alphaStep = -6.0f;
}

// A template, so that the own player and the other players share one rule through equal member
// names. When the matching effect is not in use nothing changes, and for kind 1 the two summon
// fields then keep their values as well.
template <typename Character>
void EndSummon(Character& character, int32_t kind) {
  if (kind == 0 && InUse(character.m_attachedEffectC)) {
    character.m_attachedEffectC->SetAction(2);
  } else if (kind == 1 && InUse(character.m_attachedEffectB)) {
    character.m_summonActive = 0;
    character.m_summonWord = 0;
    character.m_attachedEffectB->SetAction(1);
  }
}

}  // namespace

void SummonItems::OnSummonItemUse(const uint8_t* record, size_t size) {
  if (size < kUseBytes) return;
  jObject_MyPlayer* own = ReadyOwnPlayer();
  if (own == nullptr) return;
  const auto id = static_cast<int32_t>(GetLe32(record + 12));
  const auto ground = static_cast<int32_t>(GetLe32(record + 16));
  const uint32_t item_id = GetLe32(record + 20);
  const auto x = static_cast<int16_t>(GetLe16(record + 24));
  const auto y = static_cast<int16_t>(GetLe16(record + 26));
  if (record[28] == 0) {
    jObject_Instantly_Item* found = nullptr;
    for (jObject_Instantly_Item& item : g_pProject->instantItems) {
      if (item.GetServerId() != ground) continue;
      found = &item;
      break;
    }
    // Leaves before the character is looked up, so an unknown ground item also means no effect, no
    // stored item id and no skill.
    if (found == nullptr) return;
    LiftGroundItem(*found, id, x, y);
  }
  MyStage& stage = *g_pMyStage;
  jSprite* sprite = LoadEffectSprite(kSummonEffect);
  jMotionSet* motions = GetEffectSprite(kSummonEffect);
  jObject_Effect* effect = nullptr;
  jObject* character = nullptr;
  if (id == MyCharacterId) {
    effect = EffectAttachment::AttachEffectToMyPlayerList(stage, own, sprite, motions,
                                                          kSummonEffect, 0, 0);
    own->m_summonItemId = static_cast<int32_t>(item_id);
    character = own;
  } else {
    jObject_Player* other = g_pProject->FindPlayerById(id);
    // A ground item has already been lifted by now, so it flies off even when its collector is not
    // in the scene; only the character's part is skipped.
    if (other == nullptr) return;
    effect = EffectAttachment::AttachEffectToPlayerList(stage, other, sprite, motions,
                                                        kSummonEffect, 0, 0);
    other->m_summonItemId = static_cast<int32_t>(item_id);
    character = other;
  }
  // The attachment may give null; the item id is stored and the skill still played in that case.
  if (effect != nullptr) {
    // The fade byte and step the effect's update reads start still.
    effect->fading = 0;
    effect->alphaStep = 0.0f;
  }
  // GetSummonSkillOfItem: the item's section-6 record of kind 45 names the skill and its level;
  // PerformSummonSkill is the item skill's play at the message's position.
  int32_t skill = 0;
  int32_t level = 0;
  // An item without such a record plays no skill, but the effect and the stored item id stay.
  if (GetSection6Pair45(static_cast<int32_t>(item_id), skill, level))
    PlayItemSkill(stage, character, skill, level, x, y);
}

void SummonItems::OnSummonItemEnd(const uint8_t* record, size_t size) {
  if (size < kEndBytes) return;
  jObject_MyPlayer* own = ReadyOwnPlayer();
  if (own == nullptr) return;
  const auto id = static_cast<int32_t>(GetLe32(record + 12));
  const int32_t kind = GetSummonEndKind(static_cast<int32_t>(GetLe32(record + 16)));
  // A negative kind means that this item has no summon to end, so no character is searched for.
  if (kind < 0) return;
  if (id == MyCharacterId) {
    EndSummon(*own, kind);
    return;
  }
  for (jObject_Player& player : g_pProject->players)
    if (player.inUse != 0 && player.GetServerId() == id) EndSummon(player, kind);
}

}  // namespace vaelmoor
