// Emoticons, position corrections and pet states of the characters on the map.

#include "skills/combat/character_step_messages.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "field/checked_record.h"
#include "field/field_msg_numbers.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "skills/combat/combat_target.h"
#include "skills/effect_attachment.h"
#include "stage/my_stage.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Applies incoming messages to characters on the map: an emoticon effect placed near a character,
// a correction of facing, speed and position, and the state byte of a pet. The two relay entry
// points take raw bytes, require a stage and a complete record, and pass a typed copy to the
// matching handler. The emoticon goes to one character found by FindCombatCharacter, while the
// correction walks the player slots itself so that it reaches all matches.
constexpr int32_t kEmoticonTicks = 200;
constexpr double kEmoticonAhead = 30.0;
constexpr double kEmoticonAbove = 70.0;
// A correction moves the character only once it has drifted this far in x.
constexpr double kPositionDrift = 200.0;

// Facing and speed change on each call, the position only on drift in x; a difference in y alone
// leaves it. With the body at x 500, a message x of 300 (difference 200) moves nothing, while 299
// sets both coordinates.
void Correct(jObject& body, const FieldMsg1044& m) {
  body.SetDirection(static_cast<int8_t>(m.U8(24)));
  body.moveSpeed = m.F32(20);
  // The cast to int16_t keeps the sign: raw 0xFFFF becomes -1, not 65535.
  const double x = static_cast<int16_t>(m.U16(16));
  const double y = static_cast<int16_t>(m.U16(18));
  if (std::fabs(body.GetX() - x) > kPositionDrift) body.SetPos(x, y);
}

}  // namespace

void OnEmoticonChat(MyStage& stage, const FieldMsg204& m) {
  if (!SceneMapShown()) return;
  const std::optional<CombatTarget> t =
      FindCombatCharacter(stage, static_cast<int32_t>(m.CharacterId()));
  if (!t) return;
  const int32_t id = m.EmoticonId();
  jSprite* sprite = LoadEmoticonSprite(id);
  jMotionSet* motions = GetEmoticonMotion(id);
  jObject_Effect* effect =
      t->own != nullptr
          ? EffectAttachment::AttachObjectToMyPlayerA(stage, t->own, sprite, motions, id, 0)
          : EffectAttachment::AttachObjectToPlayerA(stage, t->other, sprite, motions, id, 0);
  if (effect == nullptr) return;
  effect->SetTimer(kEmoticonTicks);
  effect->SetScale(0.0f);
  // Any direction other than -1 counts as +1, so the offset is never zero. A body at (400, 300)
  // with direction -1 gets its effect at (370, 230).
  const double facing = t->Facing() == -1 ? -1.0 : 1.0;
  effect->SetPos(t->body->GetX() + facing * kEmoticonAhead, t->body->GetY() - kEmoticonAbove);
}

void OnPositionCorrect(MyStage& stage, const FieldMsg1044& m) {
  // A speed that fails the range check drops the whole message, its facing and position included.
  if (!SceneMapShown() || !SpeedInRange(1044, m.F32(20))) return;
  const int32_t index = m.I32(12);
  if (index == MyCharacterId) {
    if (stage.LocalPlayer != nullptr && stage.LocalPlayer->inUse != 0)
      Correct(*stage.LocalPlayer, m);
    // The own index never goes on to the player slots, even when the local player is absent.
    return;
  }
  // Every slot that carries the index.
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (p.inUse != 0 && p.serverId == index) Correct(p, m);
  }
}

void OnPetStateRelay(MyStage&, const PetStateMsg& m) {
  if (g_pProject == nullptr) return;
  if (jObject_PET* pet = g_pProject->FindPetByOwnerId(m.I32(12), 1)) pet->modeFlag = m.U8(16);
}

void OnRelayEmoticonChat(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return;
  if (const auto m = CheckedRecord<FieldMsg204>(record, size)) OnEmoticonChat(*g_pMyStage, *m);
}

void OnRelayPetState(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return;
  if (const auto m = CheckedRecord<PetStateMsg>(record, size)) OnPetStateRelay(*g_pMyStage, *m);
}

}  // namespace vaelmoor
