/*
 * Shows the look of a skill carried by an item, choosing by skill id between a pair of map sparks
 * and a burst fixed to the screen. PlayItemSkill checks the id, the table record and the caster,
 * then hands over to PlaySparks or PlayBurst, which take pool effects through the Create functions
 * and write their work fields through ItemEffectFields. A burst also shuffles offsets kept in the
 * shared skills state, so its layout builds on the one before. When a creator returns null the
 * sequence stops, leaving the effects already made.
 */
#include "skills/item_skill_effects.h"

#include <utility>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "skills/item_effect_fields.h"
#include "skills/skill_case_frame.h"
#include "skills/skill_value.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = ItemEffectFields;

constexpr int32_t kSparkSkill = 9001;
constexpr int32_t kBurstSkill = 9004;
constexpr int32_t kSparkKind = 400;
constexpr int32_t kBurstKind = 401;
constexpr int32_t kItemEffectMotion = 6;
constexpr int32_t kSparkLife = 150;
constexpr int32_t kBurstLife = 120;
constexpr int32_t kBurstEffects = 20;
constexpr int32_t kSparkSound = 2634;
constexpr const char* kSparkSoundPath = "sound/JQV_SND/qz_is_04.wav";

// The facing byte as the object's facing: 255 is left.
int8_t Facing(uint8_t facing) {
  // 255 wraps to -1 and 1 stays 1, the two facings the sparks are made with.
  return static_cast<int8_t>(facing);
}

uint8_t FacingByte(const jObject& owner) {
  return static_cast<uint8_t>(owner.GetDirection());
}

// The pool effect of `kind` at (x, y) in the item effects' motion.
jObject_Effect* TakeEffect(MyStage& stage, int32_t kind, double x, double y, uint8_t facing) {
  if (g_pProject == nullptr || kind == 0) return nullptr;
  // The sprite is tested before a pool effect is asked for, so a kind without one takes nothing
  // from the pool.
  jSprite* sprite = LoadEffectSprite(kind);
  if (sprite == nullptr) return nullptr;
  return CreateEffectObject(stage, sprite, GetEffectSprite(kind), kind, kItemEffectMotion, x, y, 0,
                            Facing(facing));
}

// Null passes straight through, so the creators can wrap TakeEffect in one expression. The stored
// facing byte is the owner's own direction, not the effect's: the left spark of a caster with
// direction 1 is turned to -1 but stores 1.
jObject_Effect* StampOwner(jObject_Effect* effect, const jObject& owner, int32_t param,
                           int32_t modeCode, uint8_t modeByte) {
  if (effect == nullptr) return nullptr;
  F::OwnerId(*effect) = owner.GetServerId();
  F::FacingByte(*effect) = FacingByte(owner);
  F::Param(*effect) = param;
  F::FlagByte(*effect) = 0;
  F::OwnerModeCode(*effect) = modeCode;
  F::OwnerModeByte(*effect) = modeByte;
  return effect;
}

bool InView(const jObject_Effect& effect) {
  jMapView* view = g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
  const Rect* rect = view != nullptr ? view->GetViewRect() : nullptr;
  // Without a map or a view rectangle nothing counts as seen, so no sound plays.
  return rect != nullptr && effect.IsInView(*rect);
}

// Two sparks, left then right; the second is heard when it can be seen.
void PlaySparks(MyStage& stage, jObject& caster, const SkillEntry& record, int32_t skillId,
                int32_t level, double x, double y) {
  const auto value = static_cast<int32_t>(SkillValue(record, 0, level));
  // A matching id does not prove the type, so the cast is checked too; a caster that is neither
  // kind of player shows nothing.
  auto* own =
      caster.GetServerId() == MyCharacterId ? dynamic_cast<jObject_MyPlayer*>(&caster) : nullptr;
  auto* other = own == nullptr ? dynamic_cast<jObject_Player*>(&caster) : nullptr;
  if (own == nullptr && other == nullptr) return;
  for (const uint8_t facing : {uint8_t{255}, uint8_t{1}}) {
    jObject_Effect* spark = own != nullptr
                                ? CreateOwnItemEffect(stage, own, kSparkKind, value, facing, 1)
                                : CreateOtherItemEffect(stage, other, kSparkKind, value, facing, 1);
    if (spark == nullptr) return;
    // Sounding on the right spark alone gives one sound per cast. The spark still stands at the
    // caster here, because SetPos runs last, so both the view test and the 3D sound use the
    // caster's place and not (x, y).
    if (facing == 1 && InView(*spark)) {
      if (own != nullptr) {
        PlaySound2D(kSparkSound, kSparkSoundPath, 0, 0);
      } else {
        // With no local player the caster is the listener, which puts ear and source at the same
        // place.
        const jObject& listener =
            stage.LocalPlayer != nullptr ? static_cast<const jObject&>(*stage.LocalPlayer) : caster;
        PlaySound3D(kSparkSound, kSparkSoundPath, static_cast<float>(listener.GetX()),
                    static_cast<float>(listener.GetY()), static_cast<float>(spark->GetX()),
                    static_cast<float>(spark->GetY()), 0);
      }
    }
    if (other != nullptr) {
      F::DisplayByte(*spark) = record.value7;
      F::DisplayFloat(*spark) = SkillValue(record, 1, level);
    }
    F::TargetId(*spark) = -1;
    F::TargetKind(*spark) = 0;
    F::FloatValue(*spark) = 0.0f;
    F::MaxTargets(*spark) = static_cast<int8_t>(RecordMaxTargets(record));
    F::Level(*spark) = static_cast<uint8_t>(level);
    F::SkillId(*spark) = skillId;
    F::LifeCounter(*spark) = kSparkLife;
    spark->SetPos(x, y);
  }
}

// The offsets reshuffled from a clock seed, then twenty screen effects around the centre, the
// first at it, effect i moved by offset i - 1 (the last offset stays unused).
void PlayBurst(MyStage& stage, int32_t skillId, int32_t level) {
  SkillsState& state = GetSkillsState();
  CrtSrand(static_cast<uint32_t>(UnixTimeNow()));
  for (int32_t i = 0; i < kBurstEffects; ++i) {
    // Picks among the places not settled yet: i = 0 draws from 0 to 19, i = 18 from 18 or 19, and
    // i = 19 takes the remainder by 1 and swaps with itself, so the divisor never reaches zero.
    const int32_t j = i + CrtRand() % (kBurstEffects - i);
    std::swap(state.BurstOffsets[static_cast<size_t>(i)],
              state.BurstOffsets[static_cast<size_t>(j)]);
  }
  // Set even when there is no local player to show the burst for; the shuffle has been done by
  // then too.
  state.BurstShown = 1;
  jObject_MyPlayer* own = stage.LocalPlayer;
  if (own == nullptr) return;
  const double centre_x = GetScreenWidth() / 2;
  const double centre_y = GetScreenHeight() / 2;
  for (int32_t i = 0; i < kBurstEffects; ++i) {
    jObject_Effect* effect = CreateScreenEffect(stage, own->GetServerId(), kBurstKind, own->GetX(),
                                                own->GetY(), 1, FacingByte(*own));
    if (effect == nullptr) return;
    F::FloatValue(*effect) = 0.0f;
    // The effect was made at the player's map position; in this mode the SetPos calls below give
    // it screen coordinates instead.
    F::ModeInt(*effect) = kDrawModeScreen;
    F::TargetKind(*effect) = 0;
    F::TargetId(*effect) = -1;
    F::SkillId(*effect) = skillId;
    F::Level(*effect) = static_cast<uint8_t>(level);
    F::LifeCounter(*effect) = kBurstLife;
    // The index doubles as the start delay, so the effects start one after another: effect 7 has
    // delay 7 and sits at offset 6.
    F::Index(*effect) = i;
    effect->SetPos(centre_x, centre_y);
    // The first effect keeps the centre; going on would index the offsets with -1.
    if (i == 0) continue;
    const BurstOffset& offset = state.BurstOffsets[static_cast<size_t>(i - 1)];
    effect->SetPos(centre_x + offset.x, centre_y + offset.y);
    F::Index2(*effect) = i;
  }
}

}  // namespace

void PlayItemSkill(MyStage& stage, jObject* caster, int32_t skillId, int32_t level, double x,
                   double y) {
  if (skillId <= 0) return;
  const SkillEntry* record = GetSkillTable().Find(skillId);
  if (record == nullptr) {
    // Account levels outside 1 to 3 get no notice, but the skill is dropped for them as well.
    const int32_t account = AccountLevel.load();
    if (account >= 1 && account <= 3)
      ShowSystemMessage(u"Not Exist in Table", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                        0xFFFFFFFFu);
    return;
  }
  // Checked after the table lookup, so the notice about a missing record appears even without a
  // caster.
  if (caster == nullptr) return;
  if (skillId == kSparkSkill) {
    PlaySparks(stage, *caster, *record, skillId, level, x, y);
  } else if (skillId == kBurstSkill) {
    PlayBurst(stage, skillId, level);
  }
}

jObject_Effect* CreateOwnItemEffect(MyStage& stage, jObject_MyPlayer* owner, int32_t kind,
                                    int32_t param, uint8_t facing, uint8_t /*flag*/) {
  // The owner is dereferenced in the arguments below, so null has to leave first.
  if (owner == nullptr) return nullptr;
  return StampOwner(TakeEffect(stage, kind, owner->GetX(), owner->GetY(), facing), *owner, param,
                    owner->GetModeCode(), owner->m_nModeSub);
}

jObject_Effect* CreateOtherItemEffect(MyStage& stage, jObject_Player* owner, int32_t kind,
                                      int32_t param, uint8_t facing, uint8_t /*flag*/) {
  if (owner == nullptr) return nullptr;
  // Other players carry one mode code and no second mode byte.
  return StampOwner(TakeEffect(stage, kind, owner->GetX(), owner->GetY(), facing), *owner, param,
                    owner->m_modeCode, 0);
}

jObject_Effect* CreateScreenEffect(MyStage& stage, int32_t ownerId, int32_t kind, double x,
                                   double y, uint8_t /*flag*/, uint8_t facing) {
  // The caller gives an id instead of an owner object, so the param and mode values are not
  // written here. The one facing both turns the effect and becomes its stored byte.
  jObject_Effect* effect = TakeEffect(stage, kind, x, y, facing);
  if (effect == nullptr) return nullptr;
  F::OwnerId(*effect) = ownerId;
  F::FacingByte(*effect) = facing;
  return effect;
}

}  // namespace vaelmoor
