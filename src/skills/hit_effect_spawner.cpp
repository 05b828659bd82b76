/*
 * Spawns the short effects shown where a hit lands, and gives them their start values and sound.
 * Both spawners test the scene and the kind, take an effect from the pool through TakeEffect, set
 * owner and layer, then apply rules by kind. Sounds come from a sorted table or a few fixed
 * entries, and play only when the effect lies in the view. A null result means nothing was shown,
 * so callers must test it before use.
 */
#include "skills/hit_effect_spawner.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_spawning.h"
#include "world/map_view.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPlayerSlots = 250;

// A kind with the sound id and path handed to PlaySound3D. Entries outside the table carry kind 0,
// because they are picked by name and never searched for.
struct HitSound {
  int16_t kind;
  int16_t id;
  const char* path;
};

// Sorted by kind.
constexpr HitSound kHitSounds[] = {
    {2001, 453, "sound/ETC/ETC_damage01.wav"},
    {2002, 454, "sound/ETC/ETC_damage02.wav"},
    {2003, 455, "sound/ETC/ETC_damage03.wav"},
    {2038, 119, "sound/Skill_Effect/Skill_D_4.wav"},
    {2104, 8, "sound/Cha_Effect/Cha_guard.wav"},
    {2204, 101, "sound/Skill_Effect/Skill_M_2.wav"},
    {2205, 104, "sound/Skill_Effect/Skill_M_5.wav"},
    {2206, 106, "sound/Skill_Effect/Skill_M_7.wav"},
    {2207, 107, "sound/Skill_Effect/Skill_M_8.wav"},
    {2208, 110, "sound/Skill_Effect/Skill_J_3.wav"},
    {2209, 112, "sound/Skill_Effect/Skill_J_5.wav"},
    {2211, 115, "sound/Skill_Effect/Skill_J_8.wav"},
    {2212, 121, "sound/Skill_Effect/Skill_D_6.wav"},
    {2213, 122, "sound/Skill_Effect/Skill_D_7.wav"},
    {2214, 104, "sound/Skill_Effect/Skill_M_5.wav"},
    {2215, 604, "sound/Skill_Effect/Skill_2M_5.wav"},
    {2216, 622, "sound/Skill_Effect/Skill_2J_5.wav"},
    {2217, 605, "sound/Skill_Effect/Skill_2M_6.wav"},
    {2218, 623, "sound/Skill_Effect/Skill_2J_6.wav"},
    {2505, 646, "sound/Skill_Effect/Skill_2D_11.wav"},
    {2506, 647, "sound/Skill_Effect/Skill_2D_13.wav"},
    {2507, 612, "sound/Skill_Effect/Skill_2M_13.wav"},
    {2509, 650, "sound/Skill_Effect/Skill_2D_15.wav"},
    {2510, 613, "sound/Skill_Effect/Skill_2M_14.wav"},
    {2511, 651, "sound/Skill_Effect/Skill_2D_16.wav"},
    {2512, 630, "sound/Skill_Effect/Skill_2J_13.wav"},
    {2513, 631, "sound/Skill_Effect/Skill_2J_14.wav"},
    {2514, 128, "sound/Skill_Effect/Skill_B_5.wav"},
    {2515, 127, "sound/Skill_Effect/Skill_B_4.wav"},
    {2516, 125, "sound/Skill_Effect/Skill_B_2.wav"},
    {2517, 124, "sound/Skill_Effect/Skill_B_1.wav"},
    {2518, 657, "sound/Skill_Effect/Skill_2B_2.wav"},
    {2519, 666, "sound/Skill_Effect/Skill_2B_11.wav"},
    {2530, 674, "sound/Skill_Effect/Skill_2R_1.wav"},
    {2531, 689, "sound/Skill_Effect/Skill_2R_16.wav"},
    {2532, 686, "sound/Skill_Effect/Skill_2R_13.wav"},
    {2533, 676, "sound/Skill_Effect/Skill_2R_3.wav"},
    {2534, 680, "sound/Skill_Effect/Skill_2R_7.wav"},
    {2535, 683, "sound/Skill_Effect/Skill_2R_10_1.wav"},
    {2536, 677, "sound/Skill_Effect/Skill_2R_4.wav"},
    {2538, 142, "sound/Skill_Effect/Skill_J_9_1.wav"},
    {2539, 145, "sound/Skill_Effect/Skill_D_9.wav"},
    {2588, 1524, "sound/Skill_Effect/Skill_LM3_1.wav"},
    {2589, 1529, "sound/Skill_Effect/Skill_CM3_1.wav"},
    {2590, 1525, "sound/Skill_Effect/Skill_LJ3_1.wav"},
    {2591, 1527, "sound/Skill_Effect/Skill_LY3_1.wav"},
    {2592, 1532, "sound/Skill_Effect/Skill_CY3_1.wav"},
    {2593, 1528, "sound/Skill_Effect/Skill_LS3_1.wav"},
    {2594, 1533, "sound/Skill_Effect/Skill_CS3_1.wav"},
    {2596, 1526, "sound/Skill_Effect/Skill_LD3_1.wav"},
    {2597, 1531, "sound/Skill_Effect/Skill_CD3_1.wav"},
    {2598, 1530, "sound/Skill_Effect/Skill_CJ3_1.wav"},
    {2600, 2610, "sound/JQV_SND/qza_06.wav"},
    {2601, 2611, "sound/JQV_SND/qza_07.wav"},
    {2602, 2612, "sound/JQV_SND/qza_08.wav"},
    {2623, 1553, "sound/Skill_Effect/Skill_2S_10.wav"},
    {2625, 1552, "sound/Skill_Effect/Skill_2S_9.wav"},
    {2630, 1564, "sound/Skill_Effect/Skill_2MG_3.wav"},
    {2642, 1579, "sound/Skill_Effect/Skill_QW_3.wav"},
    {2643, 1582, "sound/Skill_Effect/Skill_QW_6.wav"},
    {2646, 1590, "sound/Skill_Effect/SKILL_QW_JP_2_6.wav"},
    {2650, 1598, "sound/Skill_Effect/SKILL_QW_SP_2_6.wav"},
    {2657, 1579, "sound/Skill_Effect/Skill_QW_3.wav"},
    {2658, 1582, "sound/Skill_Effect/Skill_QW_6.wav"},
    {2660, 1605, "sound/Skill_Effect/Skill_3THM.wav"},
    {2665, 1623, "sound/Skill_Effect/Skill_2JE_4.wav"},
    {2666, 1625, "sound/Skill_Effect/Skill_2JE_6_1.wav"},
    {2667, 1629, "sound/Skill_Effect/Skill_2JE_9.wav"},
    {2668, 1630, "sound/Skill_Effect/Skill_2JE_10.wav"},
    {2669, 1634, "sound/Skill_Effect/Skill_JE3_3.wav"},
    {2671, 1635, "sound/Skill_Effect/Skill_4THS.wav"},
    {2672, 1636, "sound/Skill_Effect/Skill_LM4_1.wav"},
    {2673, 1642, "sound/Skill_Effect/Skill_LM4_1.wav"},
    {2675, 1652, "sound/Skill_Effect/Skill_2ML_2.wav"},
    {2676, 1657, "sound/Skill_Effect/Skill_2ML_7.wav"},
    {2680, 1663, "sound/Skill_Effect/Skill_ML3_2.wav"},
    {2684, 1674, "sound/Skill_Effect/Skill_2BK_3.wav"},
    {2686, 1677, "sound/Skill_Effect/Skill_2BK_6.wav"},
    {2700, 152, "sound/Skill_Effect/Skill_TH_M_1.wav"},
    {2703, 190, "sound/Skill_Effect/Skill_TH_M_10.wav"},
    {2704, 156, "sound/Skill_Effect/Skill_TH_J_1.wav"},
    {2705, 159, "sound/Skill_Effect/Skill_TH_J_4.wav"},
    {2706, 160, "sound/Skill_Effect/Skill_TH_D_1.wav"},
    {2707, 163, "sound/Skill_Effect/Skill_TH_D_4.wav"},
    {2708, 164, "sound/Skill_Effect/Skill_TH_Y_1.wav"},
    {2709, 167, "sound/Skill_Effect/Skill_TH_Y_4.wav"},
    {2710, 168, "sound/Skill_Effect/Skill_TH_S_1.wav"},
    {2711, 171, "sound/Skill_Effect/Skill_TH_S_4.wav"},
    {2714, 174, "sound/Skill_Effect/Skill_TH_M_7.wav"},
    {2722, 183, "sound/Skill_Effect/Skill_TH_Y_7.wav"},
    {2723, 186, "sound/Skill_Effect/Skill_TH_S_7.wav"},
    {2725, 176, "sound/Skill_Effect/Skill_TH_J_6.wav"},
    {2728, 199, "sound/Skill_Effect/Skill_TH_Y_10.wav"},
    {2729, 192, "sound/Skill_Effect/Skill_TH_J_9.wav"},
    {2730, 193, "sound/Skill_Effect/Skill_TH_J_10.wav"},
    {2731, 194, "sound/Skill_Effect/Skill_TH_D_8.wav"},
    {2732, 195, "sound/Skill_Effect/Skill_TH_D_9.wav"},
    {2751, 128, "sound/Skill_Effect/Skill_B_5.wav"},
};

// Compares each entry with the one before it. Equal kinds fail too, so a kind can have only one
// sound in the table.
constexpr bool Sorted() {
  for (size_t i = 1; i < std::size(kHitSounds); ++i) {
    if (kHitSounds[i].kind <= kHitSounds[i - 1].kind) return false;
  }
  return true;
}
// An entry added out of order stops the build, instead of making the binary search in FindHitSound
// miss kinds at run time.
static_assert(Sorted());

// Shared by several kinds that have no table entry of their own.
constexpr HitSound kChangeSound{0, 2600, "sound/JQV_SND/qz_change.wav"};
constexpr HitSound kLevelUpSound{0, 18, "sound/Cha_Effect/Cha_lvup.wav"};
// The twin sounds are played together for kind 2701, which one table entry could not express.
constexpr HitSound kTwinSoundA{0, 155, "sound/Skill_Effect/Skill_TH_M_4.wav"};
constexpr HitSound kTwinSoundB{0, 156, "sound/Skill_Effect/Skill_TH_J_1.wav"};
constexpr HitSound kRelaySound{0, 666, "sound/Skill_Effect/Skill_2B_11.wav"};

// A binary search over the sorted table; null means the kind has no sound of its own.
const HitSound* FindHitSound(int32_t kind) {
  const HitSound* end = std::end(kHitSounds);
  const HitSound* it = std::lower_bound(std::begin(kHitSounds), end, kind,
                                        [](const HitSound& s, int32_t k) { return s.kind < k; });
  // The search stops at the first entry not below the kind, so the match must be checked: 2004
  // lands on 2038 and gives null. A kind above 2751 lands on the end, which must be tested before
  // it is read.
  return it != end && it->kind == kind ? it : nullptr;
}

// The point a sound is heard from, kept as floats for PlaySound3D.
struct Listener {
  float x;
  float y;
};

// The local player's position cut to whole pixels, or the point itself without a local player.
Listener ListenerAt(const MyStage& stage, int32_t x, int32_t y) {
  // Falling back to the point puts the listener where the effect is spawned, so the sound has no
  // offset from it.
  if (stage.LocalPlayer == nullptr) return {static_cast<float>(x), static_cast<float>(y)};
  // The inner cast drops the fraction, so 100.9 becomes 100; the outer one only changes the type
  // back.
  return {static_cast<float>(static_cast<int32_t>(stage.LocalPlayer->GetX())),
          static_cast<float>(static_cast<int32_t>(stage.LocalPlayer->GetY()))};
}

// The sound, when the effect lies in the view.
void PlayInView(const jObject_Effect& effect, Listener listener, const HitSound& sound) {
  const Rect* view = g_pProject->GetMapView()->GetViewRect();
  // No view rectangle means no sound. The effect must already have its position and scale here,
  // which is why the callers set the scale first.
  if (view == nullptr || !effect.IsInView(*view)) return;
  PlaySound3D(sound.id, sound.path, listener.x, listener.y, static_cast<float>(effect.GetX()),
              static_cast<float>(effect.GetY()), 0);
}

// The pool effect of the kind at the point; the sprite is tested first so that a kind without
// one takes no pool effect.
jObject_Effect* TakeEffect(MyStage& stage, int32_t kind, int32_t x, int32_t y, int32_t direction,
                           uint8_t soulForm) {
  jSprite* sprite = LoadEffectSprite(kind);
  if (sprite == nullptr) return nullptr;
  // The result can be null as well, so both spawners test it before they write to the effect.
  return CreateEffectObject(stage, sprite, GetEffectSprite(kind), kind, 0, static_cast<double>(x),
                            static_cast<double>(y), soulForm, static_cast<int8_t>(direction));
}

// The owner's chaos war team (its war side byte): the local player's for the own id, else that
// of every in-use pool player with the id, the last one winning; unchanged without one.
void RecordChaosWarTeam(const MyStage& stage, jObject_Effect& effect, int32_t ownerId) {
  // The own id is settled here in every case: without a local player teamB is left as it was and
  // the pool is not searched.
  if (ownerId == MyCharacterId) {
    if (stage.LocalPlayer != nullptr) effect.teamB = stage.LocalPlayer->m_sideByte;
    return;
  }
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    // Slots can be empty or out of use, so both are checked before the id is compared. There is no
    // early exit, which is what lets a later match replace an earlier one.
    if (p != nullptr && p->inUse != 0 && p->serverId == ownerId) effect.teamB = p->m_sideByte;
  }
}

// Only sets the flag and the step; the alpha itself is left as it is. A negative step, as used
// below, makes the effect more transparent.
void Fade(jObject_Effect& effect, float step) {
  effect.fading = 1;
  effect.alphaStep = step;
}
// Leaves the current scale alone, so a kind that needs another starting size must call SetScale as
// well.
void Grow(jObject_Effect& effect, float step) {
  effect.growing = 1;
  effect.scaleStep = step;
}

}  // namespace

// Gives null when the map scene is not shown, the kind is 0, effects are hidden, the kind is out
// of range, or no sprite or effect could be had. Owner, layer and team are set on every effect it
// returns. The rest depends on playSound, which governs more than sound.
jObject_Effect* HitEffectSpawner::SpawnHitEffect(MyStage& stage, int32_t ownerId, int32_t kind,
                                                 int32_t x, int32_t y, int32_t direction,
                                                 uint8_t drawLayer, uint8_t soulForm,
                                                 uint8_t playSound) {
  // EffectsHidden is tested before anything is taken from the pool. The relay spawner does not
  // look at it.
  if (!SceneMapShown() || kind == 0 || stage.Combat().EffectsHidden != 0) return nullptr;
  const Listener listener = ListenerAt(stage, x, y);
  // Kinds 2001 to 3000 pass, and so do the four from 178 to 181, which have a branch of their own
  // below.
  if (!((kind >= 2001 && kind <= 3000) || (kind >= 178 && kind <= 181))) return nullptr;
  jObject_Effect* effect = TakeEffect(stage, kind, x, y, direction, soulForm);
  if (effect == nullptr) return nullptr;
  effect->serverId = ownerId;
  effect->layer = drawLayer;
  // Done before the playSound test, so silent effects carry the team too.
  RecordChaosWarTeam(stage, *effect, ownerId);
  // Leaves before the kind rules, so with playSound at 0 a kind such as 2102 also goes without its
  // scale, growth and angle.
  if (playSound == 0) return effect;

  // The first matching branch wins and the table comes last. A table entry added for a kind named
  // in an earlier branch would therefore never play. A kind found in no branch, such as 2004, is
  // returned plain and silent.
  if (IsOneOf(kind, {178, 179, 180, 181, 2611, 2618})) {
    effect->SetScale(1.0f);
    PlayInView(*effect, listener, kChangeSound);
  } else if (IsOneOf(kind, {2105, 2114})) {
    effect->SetScale(1.0f);
    PlayInView(*effect, listener, kLevelUpSound);
  } else if (IsOneOf(kind, {2013, 2560, 2561, 2562, 2563, 2564, 2565})) {
    // These kinds fade and grow at the same time and make no sound.
    Fade(*effect, -6.0f);
    Grow(*effect, 0.03f);
  } else if (kind == 2102) {
    effect->growing = 1;
    // Starts from nothing and grows by 0.06 a step, so the zero scale has to be set along with the
    // step.
    effect->SetScale(0.0f);
    effect->scaleStep = 0.06f;
    // An odd draw tilts it to 135, an even one to 45. The draw comes from the same generator as
    // the damage rolls.
    effect->SetAngle(CrtRand() % 2 != 0 ? 135.0f : 45.0f);
  } else if (IsOneOf(kind, {2550, 2551, 2552, 2553, 2554, 2559})) {
    // Only the size is set here; the relay spawner also makes 2550 to 2554 grow and gives them a
    // sound.
    effect->SetScale(1.3f);
  } else if (kind == 2712) {
    Grow(*effect, 0.05f);
  } else if (IsOneOf(kind, {2745, 2746, 2754})) {
    effect->SetVisible(1);
    effect->workA = 200;  // the life count the kind's update runs down
  } else if (kind == 2701) {
    PlayInView(*effect, listener, kTwinSoundA);
    PlayInView(*effect, listener, kTwinSoundB);
  } else if (const HitSound* sound = FindHitSound(kind)) {
    // The pointer leads into the constant table, so it stays valid and nothing has to be released.
    PlayInView(*effect, listener, *sound);
  }
  return effect;
}

// A plainer spawner: the direction is fixed at 1, no team is recorded, and neither EffectsHidden
// nor the sound table is consulted. Only kinds 2550 to 2554 get more than owner and layer.
jObject_Effect* HitEffectSpawner::SpawnRelayHitEffect(MyStage& stage, int32_t ownerId, int32_t kind,
                                                      int32_t x, int32_t y, uint8_t soulForm,
                                                      uint8_t drawLayer) {
  if (!SceneMapShown() || kind == 0) return nullptr;
  const Listener listener = ListenerAt(stage, x, y);
  // Narrower than in SpawnHitEffect: kinds 178 to 181 are refused here.
  if (kind < 2001 || kind > 3000) return nullptr;
  // Any non-zero soul form is passed on as 1, whereas SpawnHitEffect hands its value on unchanged.
  jObject_Effect* effect = TakeEffect(stage, kind, x, y, 1, soulForm != 0 ? 1 : 0);
  if (effect == nullptr) return nullptr;
  effect->serverId = ownerId;
  effect->layer = drawLayer;
  if (kind >= 2550 && kind <= 2554) {
    // The size is set before the view test inside PlayInView, and Grow then adds to it from 1.3
    // upwards.
    effect->SetScale(1.3f);
    Grow(*effect, 0.05f);
    PlayInView(*effect, listener, kRelaySound);
  }
  return effect;
}

}  // namespace vaelmoor
