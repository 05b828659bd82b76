/*
 * Runs one update of a monster attack effect, chosen by its kind: placing, turning, fading and
 * ending it. Group kinds pass through a shared end rule and then either stay in place or follow
 * the monster whose `serverId` matches their own. Ending only clears `inUse`, so the steps after
 * it still run in that update. Kind 6500 effects share one sound latch in SkillsState, stored with
 * a pointer to the effect that holds it, and the latch is checked before the attack sound is
 * started.
 */
#include "skills/monster_bound_effects.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/id_bands.h"
#include "device/sound_front_ends.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Kinds of the group that end on the first frame that shows their motion's last frame.
constexpr IdBand kEndAtLastFrame[] = {
    {3009, 3009}, {3011, 3011}, {3017, 3017}, {3041, 3041}, {3069, 3069}, {3100, 3100},
    {3107, 3110}, {3112, 3112}, {3114, 3114}, {3116, 3116}, {3118, 3120}, {3122, 3122},
    {3123, 3123}, {3125, 3125}, {3126, 3126}, {3132, 3132}, {3134, 3134}, {3137, 3137},
    {3142, 3144}, {3154, 3154}, {3156, 3156}, {3158, 3158}, {3160, 3160}, {3171, 3175},
    {3179, 3179}, {3185, 3189}, {3191, 3193}, {3214, 3214}, {3215, 3215}, {3223, 3223},
    {3225, 3225}, {3227, 3227}, {3232, 3232}, {3234, 3234}, {3236, 3236}, {3238, 3238},
    {3240, 3240}, {3243, 3243}, {3253, 3253}, {3290, 3290}, {3320, 3320}, {3330, 3330},
    {3340, 3340}, {3341, 3341}, {3343, 3343}, {3345, 3345}, {3360, 3360}, {3371, 3374},
    {3383, 3383}, {3385, 3387}, {3390, 3390}, {3407, 3416}, {3420, 3420}, {3422, 3425},
    {3427, 3427}, {3429, 3432}, {3444, 3444}, {3447, 3449}, {3451, 3451}, {3453, 3458},
    {3463, 3463}, {3464, 3464}, {3466, 3466}, {3469, 3469}, {3473, 3475}, {3478, 3478},
    {3479, 3479}, {3482, 3482}, {3483, 3483}, {3486, 3486}, {3490, 3490}, {3502, 3502},
    {3504, 3504}, {3506, 3506}, {3516, 3524}, {3620, 3620}, {3640, 3640}, {3641, 3641},
    {3643, 3643}, {3645, 3645}, {3671, 3674}, {3685, 3687}, {3690, 3690}, {3740, 3740},
    {3758, 3758}, {3760, 3760}, {3790, 3790}, {3800, 3800}, {3804, 3804}, {3807, 3809},
    {3812, 3812}, {3815, 3815}, {3816, 3816}, {3818, 3818}, {3820, 3820}, {3823, 3823},
    {3830, 3830}, {3832, 3832}, {3842, 3844}, {3846, 3846}, {3850, 3850}, {3852, 3852},
    {3856, 3856}, {3858, 3858}, {3860, 3860}, {3871, 3873}, {3885, 3889}, {3893, 3893},
    {3894, 3894}, {3922, 3922}, {3926, 3926}, {3941, 3941}, {3969, 3969}, {6007, 6007},
    {6030, 6030}, {6140, 6140}, {6181, 6181}, {6182, 6182}, {6185, 6185}, {6385, 6385},
    {6405, 6405}, {6407, 6407}, {6409, 6409}, {6410, 6410}, {6412, 6412}, {6414, 6414},
    {6415, 6415}, {6417, 6419}, {6421, 6421}, {6423, 6425}, {6427, 6427}, {6431, 6431},
    {6433, 6441}, {6443, 6449}, {6453, 6462}, {6464, 6464}, {6465, 6465}, {6470, 6470},
    {6473, 6473}, {6477, 6477}, {6482, 6482}, {6486, 6486}, {6491, 6491}, {6492, 6492},
    {6502, 6502}, {6503, 6503}, {6505, 6505}, {6523, 6523}, {6525, 6525}, {6526, 6526},
    {6785, 6785}, {6881, 6881}, {6885, 6885}, {6907, 6907}, {6930, 6930}, {6940, 6940}};
// Kinds of the group that stay on the monster that cast them.
constexpr IdBand kFollowKinds[] = {
    {3003, 3003}, {3007, 3012}, {3014, 3014}, {3017, 3017}, {3024, 3024}, {3026, 3034},
    {3038, 3038}, {3040, 3043}, {3045, 3051}, {3053, 3055}, {3059, 3059}, {3062, 3062},
    {3064, 3064}, {3066, 3066}, {3068, 3072}, {3074, 3074}, {3075, 3075}, {3077, 3077},
    {3079, 3079}, {3082, 3082}, {3084, 3086}, {3094, 3094}, {3097, 3097}, {3099, 3101},
    {3103, 3103}, {3105, 3105}, {3107, 3110}, {3112, 3112}, {3114, 3114}, {3116, 3116},
    {3118, 3120}, {3122, 3122}, {3123, 3123}, {3125, 3125}, {3126, 3126}, {3132, 3132},
    {3134, 3134}, {3137, 3137}, {3142, 3145}, {3147, 3149}, {3154, 3154}, {3156, 3156},
    {3158, 3158}, {3160, 3160}, {3165, 3165}, {3167, 3167}, {3171, 3175}, {3177, 3181},
    {3185, 3189}, {3191, 3194}, {3214, 3214}, {3215, 3215}, {3223, 3223}, {3225, 3225},
    {3227, 3227}, {3232, 3232}, {3234, 3234}, {3236, 3236}, {3238, 3238}, {3240, 3240},
    {3243, 3243}, {3253, 3253}, {3255, 3255}, {3260, 3260}, {3281, 3281}, {3286, 3286},
    {3290, 3290}, {3297, 3297}, {3299, 3299}, {3320, 3320}, {3330, 3330}, {3340, 3340},
    {3341, 3341}, {3343, 3343}, {3345, 3345}, {3346, 3346}, {3360, 3360}, {3370, 3374},
    {3378, 3378}, {3381, 3381}, {3383, 3383}, {3385, 3387}, {3390, 3390}, {3407, 3416},
    {3420, 3420}, {3422, 3425}, {3427, 3427}, {3429, 3437}, {3444, 3444}, {3445, 3445},
    {3447, 3449}, {3451, 3451}, {3453, 3458}, {3463, 3463}, {3464, 3464}, {3466, 3466},
    {3469, 3469}, {3473, 3479}, {3482, 3482}, {3483, 3483}, {3485, 3487}, {3490, 3490},
    {3491, 3491}, {3497, 3497}, {3502, 3502}, {3504, 3504}, {3506, 3508}, {3511, 3511},
    {3514, 3514}, {3516, 3524}, {3620, 3620}, {3640, 3640}, {3641, 3641}, {3643, 3643},
    {3645, 3645}, {3646, 3646}, {3650, 3650}, {3670, 3674}, {3678, 3678}, {3681, 3681},
    {3683, 3683}, {3685, 3687}, {3690, 3690}, {3740, 3740}, {3758, 3758}, {3760, 3760},
    {3786, 3786}, {3790, 3790}, {3800, 3800}, {3801, 3801}, {3803, 3803}, {3804, 3804},
    {3807, 3809}, {3812, 3812}, {3815, 3815}, {3816, 3816}, {3818, 3818}, {3820, 3820},
    {3823, 3823}, {3830, 3830}, {3832, 3832}, {3842, 3847}, {3849, 3849}, {3850, 3850},
    {3852, 3852}, {3856, 3856}, {3858, 3858}, {3860, 3862}, {3864, 3864}, {3865, 3865},
    {3867, 3867}, {3871, 3873}, {3878, 3878}, {3879, 3879}, {3881, 3881}, {3885, 3889},
    {3891, 3894}, {3922, 3922}, {3926, 3926}, {3929, 3929}, {3931, 3931}, {3933, 3933},
    {3941, 3941}, {3969, 3969}, {3980, 3980}, {3982, 3987}, {3989, 3989}, {3997, 3997},
    {3999, 3999}, {6007, 6007}, {6030, 6030}, {6140, 6140}, {6181, 6181}, {6182, 6182},
    {6185, 6185}, {6385, 6385}, {6405, 6405}, {6410, 6410}, {6412, 6412}, {6414, 6414},
    {6415, 6415}, {6417, 6419}, {6423, 6425}, {6427, 6441}, {6443, 6449}, {6453, 6462},
    {6464, 6467}, {6470, 6470}, {6471, 6471}, {6473, 6486}, {6491, 6491}, {6492, 6492},
    {6502, 6502}, {6503, 6503}, {6505, 6505}, {6523, 6523}, {6525, 6525}, {6526, 6526},
    {6785, 6785}, {6881, 6881}, {6882, 6882}, {6885, 6885}, {6907, 6907}, {6930, 6930},
    {6940, 6940}};

// Kinds of the group that stay where they are and end once their motion has finished.
constexpr int32_t kStayUntilFinished[] = {3295, 3795, 3797, 3805, 3810, 3970, 3992,
                                          3993, 3994, 3995, 6407, 6409, 6421};
// Kinds of the group that stay where they were made and end at their last frame.
constexpr int32_t kStayUntilLastFrame[] = {3510, 3515, 6510, 6511};
// Monster kinds whose effects are never moved onto them by the follow step.
constexpr int32_t kUnfollowedMonsters[] = {1006901, 1010203, 1013101, 1015007, 1018801};

constexpr float kFadeStep = -20.0f;
constexpr int32_t kSoundKind = 6500;

template <size_t N>
bool InList(const int32_t (&list)[N], int32_t kind) {
  return std::find(std::begin(list), std::end(list), kind) != std::end(list);
}

// kEndAtLastFrame is not asked here: a kind listed only there is not handled, so a new kind also
// needs an entry in the follow or stay lists.
bool IsGroupKind(int32_t kind) {
  return InAnyBand(kind, kFollowKinds) || InList(kStayUntilFinished, kind) ||
         InList(kStayUntilLastFrame, kind) || kind == 3459 || kind == 3489;
}

void End(jObject_Effect& effect) {
  effect.inUse = 0;
}

// Only starts the fade. The effect ends when a later UpdateGroup finds its alpha at 0 or below.
// Repeated calls set the same two values again and change nothing more.
void FadeOut(jObject_Effect& effect) {
  effect.fading = 1;
  effect.alphaStep = kFadeStep;
}

// The alpha taken off per last frame by the fading kinds; 0 for the others.
float LastFrameFade(int32_t kind) {
  for (int32_t k : {3145, 3148, 3149, 3845, 3849})
    if (kind == k) return 15.0f;
  for (int32_t k : {6428, 6429, 6474, 6475, 6479, 6480, 6484, 6485})
    if (kind == k) return 35.0f;
  for (int32_t k :
       {3147, 3165, 3167, 3346, 3370, 3433, 3434, 3435, 3436, 3437, 3445, 3646, 3650, 3670,
        3847, 3861, 3862, 3864, 3865, 3867, 6430, 6432, 6466, 6471, 6476, 6478, 6481, 6483})
    if (kind == k) return 25.0f;
  return 0.0f;
}

// The first matching rule wins: a plain end at the last frame, then the enlarged kinds, then the
// fading kinds. A kind that matches none is left running, and its end must come from another step,
// such as the alpha test in UpdateGroup or the last-frame test in Follow.
void RunEndRule(jObject_Effect& effect) {
  const int32_t kind = effect.typeId;
  if (InAnyBand(kind, kEndAtLastFrame) || kind == 3194) {
    if (effect.IsLastFrame()) End(effect);
    return;
  }
  if (kind == 3491 || kind == 3485 || kind == 3487 || kind == 3497) {
    effect.SetScale(kind == 3491 ? 1.5f : 2.0f);
    if (effect.IsLastFrame()) End(effect);
    return;
  }
  const float step = LastFrameFade(kind);
  if (step > 0.0f && effect.IsLastFrame()) {
    // Alpha drops just on updates that show the last frame. From 255 with a step of 25, ten such
    // updates leave 5 and the eleventh gives -20, which ends the effect.
    effect.alpha = effect.GetColorA() - step;
    if (effect.GetColorA() <= 0.0f) End(effect);
  }
}

void Follow(jObject_Effect& effect) {
  const jObject_Monster* monster = MonsterBoundEffects::FindOwnMonster(effect, true);
  if (monster == nullptr) return;
  const int32_t kind = effect.typeId;
  effect.SetPos(monster->GetX(), monster->GetY());
  // Kinds 3487 and 3497 are held at -1, 3482 faces opposite to the monster, 3508 turns to 1 at two
  // spots and otherwise keeps its direction, and 3507, 3511 and 3514 keep theirs. The remaining
  // kinds copy the monster's direction.
  if (kind == 3487 || kind == 3497) {
    effect.SetDirection(-1);
  } else if (kind == 3482) {
    effect.SetDirection(static_cast<int8_t>(-monster->direction));
  } else if (kind == 3508) {
    const double x = monster->GetX();
    const double y = monster->GetY();
    // The comparison is exact, so the monster must stand on precisely one of these two points; x
    // 1010.5 would not match.
    if (x == 1010.0 && (y == 270.0 || y == 665.0)) effect.SetDirection(1);
  } else if (kind != 3507 && kind != 3511 && kind != 3514) {
    effect.SetDirection(monster->direction);
  }
  // These kinds have no entry in kEndAtLastFrame, so RunEndRule does not end them and their last
  // frame is tested here.
  if ((kind == 3507 || kind == 3508 || kind == 3511 || kind == 3514) && effect.IsLastFrame())
    End(effect);
}

void UpdateGroup(jObject_Effect& effect) {
  const int32_t kind = effect.typeId;
  // Tested first, on the alpha left by earlier updates; this is where an effect started on its way
  // by FadeOut ends.
  if (effect.GetColorA() <= 0.0f) End(effect);
  RunEndRule(effect);
  if (InList(kStayUntilFinished, kind)) {
    // Kinds 6407, 6409 and 6421 are listed in kEndAtLastFrame too, so RunEndRule has already ended
    // them at the last frame. This test decides for the other kinds of the list.
    if (PlayedToEnd(effect)) End(effect);
  } else if (kind == 3459) {
    // A count of 3 goes 2, 1, 0 and starts the fade on the third update. The count stops at 0, and
    // the fade is then requested on each update until alpha runs out.
    if (effect.workA > 0) --effect.workA;
    if (effect.workA <= 0) FadeOut(effect);
  } else if (kind == 3489) {
    if (effect.IsLastFrame()) End(effect);
    if (effect.workA <= 0) FadeOut(effect);
  } else if (InList(kStayUntilLastFrame, kind)) {
    if (effect.IsLastFrame()) End(effect);
  } else {
    Follow(effect);
  }
}

void UpdatePinned(jObject_Effect& effect) {
  const int32_t kind = effect.typeId;
  // Kinds 3438 and 3439 live by a count, 3440 to 3443 by their motion. The count is lowered before
  // the test, so 3 ends on the third update, and 0 or 1 on the first.
  if (kind <= 3439) {
    if (--effect.workA <= 0) End(effect);
  } else if (effect.IsLastFrame()) {
    End(effect);
  }
  // Passing false lets these kinds stick to the monsters that Follow passes over. The move also
  // runs on the update that ended the effect.
  const jObject_Monster* monster = MonsterBoundEffects::FindOwnMonster(effect, false);
  if (monster == nullptr) return;
  effect.SetPos(monster->GetX(), monster->GetY());
  effect.SetDirection(monster->direction);
}

void UpdateOnce(jObject_Effect& effect) {
  if (effect.loop != 0) effect.loop = 0;
  if (PlayedToEnd(effect)) End(effect);
  // Caps the growth: a scale of 1.05 goes back to 1.0, and `growing` is cleared so that it does
  // not climb again. Smaller scales are left alone.
  if (effect.scale > 1.0f) {
    effect.SetScale(1.0f);
    effect.growing = 0;
  }
}

void UpdateSound(jObject_Effect& effect) {
  SkillsState& state = GetSkillsState();
  // Must come before the latch test: a holder that ended without reaching its last frame here
  // would otherwise keep the latch at 1 and silence the effects that follow.
  MonsterBoundEffects::ReleaseSoundLatchIfEnded(effect);
  // Frame 3 can be shown for several updates. The latch, taken on the first of them, keeps the
  // same effect from starting the sound again on the next.
  if (effect.GetFrame() == 3 && state.MonsterSoundLatch == 0) {
    state.MonsterSoundLatch = 1;
    state.MonsterSoundHolder = &effect;
    double lx = effect.GetX();
    double ly = effect.GetY();
    if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr) {
      lx = g_pMyStage->LocalPlayer->GetX();
      ly = g_pMyStage->LocalPlayer->GetY();
    }
    PlaySound3D(289, "sound/Mob_Effect/201_Attack4.wav", static_cast<float>(lx),
                static_cast<float>(ly), static_cast<float>(effect.GetX()),
                static_cast<float>(effect.GetY()), 0);
  }
  if (effect.IsLastFrame()) {
    state.MonsterSoundLatch = 0;
    state.MonsterSoundHolder = nullptr;
    End(effect);
  }
}

}  // namespace

// Has to cover the kinds that Update branches on. Those sets do not overlap, so the order of the
// branches in Update does not matter.
bool MonsterBoundEffects::Handles(int32_t kind) {
  return IsGroupKind(kind) || (kind >= 3438 && kind <= 3443) || kind == 3836 || kind == kSoundKind;
}

void MonsterBoundEffects::Update(jObject_Effect& effect) {
  const int32_t kind = effect.typeId;
  if (kind >= 3438 && kind <= 3443)
    UpdatePinned(effect);
  else if (kind == 3836)
    UpdateOnce(effect);
  else if (kind == kSoundKind)
    UpdateSound(effect);
  else if (IsGroupKind(kind))
    UpdateGroup(effect);
}

void MonsterBoundEffects::ReleaseSoundLatchIfEnded(const jObject_Effect& effect) {
  SkillsState& state = GetSkillsState();
  if (state.MonsterSoundHolder == nullptr) return;
  // The holder is a plain pointer that is read here, so the effect object must stay allocated for
  // as long as the state names it.
  const jObject_Effect& holder = *state.MonsterSoundHolder;
  // Being in use is not enough, because the slot may have been given to another kind since; a
  // valid holder is still kind 6500.
  if (&holder != &effect && holder.inUse != 0 && holder.typeId == kSoundKind) return;
  if (&holder == &effect && effect.inUse != 0 && effect.typeId == kSoundKind) return;
  state.MonsterSoundLatch = 0;
  state.MonsterSoundHolder = nullptr;
}

jObject_Monster* MonsterBoundEffects::FindOwnMonster(const jObject_Effect& effect,
                                                     bool excludeKinds) {
  if (g_pProject == nullptr) return nullptr;
  for (int64_t i = 0; i < kMonsterSlots; ++i) {
    jObject_Monster* monster = g_pProject->GetMonster(i);
    if (monster == nullptr || monster->inUse == 0 || monster->serverId != effect.serverId) continue;
    // Passed over without ending the search: a later slot with the same owner id and another
    // monster kind can still be returned.
    if (excludeKinds && InList(kUnfollowedMonsters, monster->typeId)) continue;
    return monster;
  }
  return nullptr;
}

}  // namespace vaelmoor
