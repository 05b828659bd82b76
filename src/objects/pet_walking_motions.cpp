// The walking pet's motion step: its motion routines with their sounds by family and size, the
// dust of its steps and the effects of its frames.

#include "objects/pet_walking_motions.h"

#include "objects/effect_object.h"
#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_context.h"
#include "objects/pet_effect_port.h"
#include "objects/pet_families.h"
#include "objects/pet_motion_support.h"
#include "objects/pet_object.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = WalkingPetFamily;

// A sound id with its file path. PlaySized takes id 0 as silence for that size.
struct Sound {
  int32_t id;
  const char* path;
};

// The pet is dereferenced with no null test. PetB_StepMotion tests it before it calls a routine,
// so a routine called directly needs a pet in the context.
jObject_PET& Pet() {
  return *GetPetContext().pet;
}

F FamilyOf(const jObject_PET& pet) {
  return WalkingFamilyOf(pet.GetTypeId());
}

// Splits the pets into two sizes by level: 5 is still small, 6 is already large. Sounds, plain
// effects and some changes of motion depend on it.
bool Big(const jObject_PET& pet) {
  return pet.level >= 6;
}

// True on the motion's last frame once its remaining delay is down to the limit. The routines call
// it after PetLoop, so it judges the frame as that step left it.
bool LoopEnd(const jObject_PET& pet, int32_t limit = 1) {
  return pet.IsLastFrame() && pet.GetDelay() <= limit;
}

// Picks one tick of a frame, the one with a delay of 1 left, so a sound tied to the frame isn't
// started again on its other ticks.
bool Tick1At(const jObject_PET& pet, int32_t frame) {
  return pet.GetFrame() == frame && pet.GetDelay() == 1;
}

// Delays count down from the frame's full value, so this is one tick into frame 0: with a frame
// delay of 5 it holds at 4.
bool SecondTickAt0(const jObject_PET& pet) {
  return pet.GetFrame() == 0 && pet.GetDelay() == PetFrameDelay(pet) - 1;
}

void PlaySized(const jObject_PET& pet, Sound large, Sound small) {
  const Sound& s = Big(pet) ? large : small;
  if (s.id != 0) PlayPetSound(pet, s.id, s.path);
}

bool Even() {
  return CrtRand() % 2 == 0;
}

// Ties the effect to the pet's first target and starts its fade. A negative step lowers the alpha,
// and one nearer zero makes the fade slower.
void SetTarget(const jObject_PET& pet, jObject_Effect& e, float alphaStep) {
  e.targetId = pet.targetIds[0];
  e.fading = 1;
  e.alphaStep = alphaStep;
}

// Places an attack effect by its id. Offsets times d point ahead of the pet, since d is 1 facing
// right and -1 otherwise: for 4001 a pet at x 500 facing left puts the effect at 500 - 65 = 435.
// The position is the pet's at the moment of the spawn.
void PlaceAttackEffect(const jObject_PET& pet, int32_t id, jObject_Effect& e) {
  double x = 0.0, y = 0.0;
  pet.GetPos(&x, &y);
  const int32_t d = pet.GetDirection() == 1 ? 1 : -1;
  // A first target of -1 means no target, so the kind is cleared with it and doesn't keep the
  // value of an earlier one.
  e.targetKind = pet.targetIds[0] == -1 ? 0 : pet.targetKind;
  const auto at = [&](double px, double py, float step) {
    e.SetPos(px, py);
    SetTarget(pet, e, step);
  };
  switch (id) {
    case 4001:
      at(x + 65 * d, y - 20, -10.0f);
      e.SetScale(2.0f);
      break;
    // Only the target and the fade are set here; the effect stays where the spawn put it.
    case 4002:
      SetTarget(pet, e, -10.0f);
      break;
    // Two frames can spawn this effect. Frame 1 puts it 65 ahead of the pet. Frame 5 turns it
    // round and puts it 35 to the side it now faces, which is behind the pet: a pet facing right
    // at x 500 gets it at 465, facing left. On other frames the spawn position stays.
    case 4006:
      if (pet.GetFrame() == 1) {
        e.SetPos(x + 65 * d, y - 5);
      } else if (pet.GetFrame() == 5) {
        e.SetDirection(static_cast<int8_t>(-d));
        e.SetPos(e.GetDirection() == 1 ? x + 35 : x - 35, y - 5);
      }
      SetTarget(pet, e, -10.0f);
      break;
    case 4007:
      at(x + 80 * d, y - 25, -10.0f);
      break;
    case 4008:
      at(x + 40 * d, y - 55, -10.0f);
      break;
    case 4009:
      at(x + 80 * d, y - 55, -10.0f);
      break;
    case 4010:
    case 4011:
    case 4012:
    case 4013:
      at(x, y, -10.0f);
      break;
    // The minus signs put this effect and the next three behind the pet, and the added y puts them
    // a little below its position.
    case 4018:
      at(x - 20 * d, y + 8, -10.0f);
      e.SetScale(1.5f);
      break;
    case 4019:
      at(x - 70 * d, y + 12, -10.0f);
      e.SetScale(1.5f);
      break;
    case 4020:
      at(x - 40 * d, y + 6, -10.0f);
      e.SetScale(1.5f);
      break;
    case 4021:
      at(x - 100 * d, y + 15, -10.0f);
      e.SetScale(1.5f);
      break;
    case 4026:
    case 4027:
      at(x, y, -4.5f);
      break;
    case 4028:
      at(x, y - 10, -3.0f);
      break;
    case 4029:
    case 4038:
    case 4039:
    case 4041:
    case 4042:
      at(x, y, -3.0f);
      break;
    case 4040:
      at(x, y - 10, -10.0f);
      break;
    // Other ids get an effect that stands still 35 above the pet's position and follows no target.
    // The target kind set before the switch is overwritten here.
    default:
      e.SetPos(x, y - 35);
      e.moveSpeed = 0.0f;
      e.targetKind = 0;
      e.targetId = -1;
      e.workA = 2000;
      e.workB = 2000;
      break;
  }
}

// Gives each plain effect the owner, layer and facing of the pet. Position, target and fade follow
// only when the effect's size group matches the pet's: 5015 is of the small group, so for a pet of
// level 7 the function returns early and the spawn values stay.
void PlacePlainEffect(const jObject_PET& pet, int32_t id, jObject_Effect& e) {
  e.serverId = pet.owner != nullptr ? pet.owner->serverId : 0;
  e.layer = pet.layer;
  e.SetDirection(pet.GetDirection());
  const bool small_kind = id == 5006 || (id >= 5014 && id <= 5017);
  const bool big_kind = id == 5007 || (id >= 5018 && id <= 5021);
  if (!(small_kind && !Big(pet)) && !(big_kind && Big(pet))) return;
  double x = 0.0, y = 0.0;
  pet.GetPos(&x, &y);
  e.SetPos(x, y);
  // Only the missing target is handled here. With a target, the kind given by the spawn is kept.
  if (pet.targetIds[0] == -1) e.targetKind = 0;
  SetTarget(pet, e, small_kind ? -6.0f : -4.5f);
}

// Spawns the effect named by the current frame's event. The test for a delay of 1 limits it to one
// tick of the frame; without it each tick would spawn another. Theme 101 shows no such effects,
// and ids outside the two ranges are ignored.
void FrameEffect(jObject_PET& pet) {
  if (pet.GetDelay() != 1) return;
  const MotionFrame* rec = pet.GetCurrentFrameRec();
  if (rec == nullptr || rec->event == 0 || GetObjectStagePort().CurrentTheme() == 101) return;
  const int32_t id = rec->event;
  if (id >= 4001 && id <= 4499) {
    // An effect without an owner is spawned under server id 0.
    const int32_t owner = pet.owner != nullptr ? pet.owner->serverId : 0;
    jObject_Effect* e = GetPetEffectPort().SpawnPetEffect(owner, id, pet.attackDamage);
    if (e == nullptr) return;
    PlaceAttackEffect(pet, id, *e);
    e->casterLevel = pet.level;
    e->ailmentKind = 0;
  } else if (id >= 5001 && id <= 5199) {
    jObject_Effect* e = GetPetEffectPort().SpawnEffectById(id);
    if (e != nullptr) PlacePlainEffect(pet, id, *e);
  }
}

// Gives 0 to n - 1. n must be above zero, because it is the divisor.
int32_t R(int32_t n) {
  return CrtRand() % n;
}

// Weather comes before theme: in weather 1 the dust is 2223 even on theme 9. The id also selects
// the emission branch in Dust, so a new id here falls into that function's last branch unless it
// is added to a test there.
int32_t DustId() {
  ObjectStagePort& stage = GetObjectStagePort();
  const int32_t weather = stage.WeatherKind();
  if (weather == 1 || weather == 2) return 2223;
  if (weather == 3 || weather == 4) return 2233;
  switch (stage.CurrentTheme()) {
    case 9:
      return 2230;
    case 8:
      return 2222;
    case 2:
    case 4:
      return 2220;
    case 5:
      return 2221;
    default:
      return 2201;
  }
}

// Emits three particles behind the pet: their offset is subtracted from x when it faces right and
// added when it faces left.
void Dust(const jObject_PET& pet) {
  ObjectStagePort& stage = GetObjectStagePort();
  const int32_t theme = stage.CurrentTheme();
  if (theme == 101 || (theme == 12 && stage.CurrentStage() == 2)) return;
  const int32_t id = DustId();
  jSprite* sprite = LoadEffectSprite(id);
  jMotionSet* motions = GetEffectSprite(id);
  const bool right = pet.GetDirection() == 1;
  const int8_t sign = right ? 1 : -1;
  const double x = pet.GetX();
  const double y = pet.GetY();
  ParticleEmitPort& particles = GetParticleEmitPort();
  for (int32_t i = 0; i < 3; ++i) {
    if (id == 2201) {
      // Each puff has its own band behind the pet: 15 to 24, 25 to 34 and 35 to 44 pixels. The
      // scale grows with the distance, for a pet facing right from 0.4 to 0.8.
      const int32_t offset = 15 + 10 * i + R(10);
      const double py = y - (5 - 2 * i) - R(7);
      const float scale = (right ? 0.4f : 0.6f) + 0.2f * static_cast<float>(i);
      particles.Emit(1008, sprite, motions, i, static_cast<float>(right ? x - offset : x + offset),
                     static_cast<float>(py), 1, -1.0f - 0.5f * static_cast<float>(i), pet.layer, 0,
                     0, 0.0f, -0.5f, 0.0f, scale, sign, 0);
    } else if (id == 2220 || id == 2221 || id == 2222) {
      // Here the three particles share one range of 15 to 44 pixels, so they scatter instead of
      // forming a trail. Their speeds are drawn anew for each particle, vx from -2 to -6 and vy
      // from -3 to -10.
      const int32_t offset = 15 + R(30);
      const double py = y - (1 + i) - R(7);
      const auto rate = static_cast<float>(4 + R(3));
      const auto vx = static_cast<float>(-2 - R(5));
      const auto vy = static_cast<float>(-3 - R(8));
      particles.Emit(1013, sprite, motions, i, static_cast<float>(right ? x - offset : x + offset),
                     static_cast<float>(py), 1, rate, pet.layer, 0, 0, vx, vy, 90.0f, 0.8f, sign,
                     0);
    } else {
      // Takes the ids 2223, 2230 and 2233. The particles start closer together, 15 to 24 pixels
      // behind the pet, with vx from -3 to -5 and vy from -5 to -9.
      const int32_t offset = 15 + R(10);
      const double py = y - (1 + i) - R(7);
      const auto rate = static_cast<float>(3 + R(6));
      const auto vx = static_cast<float>(-3 - R(3));
      const auto vy = static_cast<float>(-5 - R(5));
      particles.Emit(1014, sprite, motions, i, static_cast<float>(right ? x - offset : x + offset),
                     static_cast<float>(py), 1, rate, pet.layer, 0, 0, vx, vy, 0.0f, 1.0f, sign, 0);
    }
  }
}

}  // namespace

// Runs one step of the current motion. While the motions are held, neither the routine nor the
// frame effect runs.
void PetB_StepMotion() {
  jObject_PET* pet = GetPetContext().pet;
  if (pet == nullptr || PetMotionsHeld()) return;
  switch (pet->GetMotion()) {
    case 0:
      PetB_IdleMotion();
      break;
    case 1:
      PetB_IdleVariant1();
      break;
    case 2:
      PetB_IdleVariant2();
      break;
    case 3:
      PetB_RecoverMotion();
      break;
    // PetB_Walk sets motion 10 for speeds up to 5 and motion 4 above that; both share one routine.
    case 4:
    case 10:
      PetB_MoveMotion();
      break;
    case 5:
      PetB_PrepareMotion();
      break;
    case 6:
      PetB_AttackMotion1();
      break;
    case 7:
      PetB_AttackMotion2();
      break;
    case 8:
      PetB_DieMotion();
      break;
    case 9:
      PetB_JumpMotion();
      break;
    case 11:
      PetB_IdleVariant3();
      break;
    case 12:
      PetB_WaitOwnerMotion();
      break;
    default:
      break;
  }
  // This comes after the routine, which may have changed the motion or the frame, so the effect
  // belongs to the frame now current. Motions without a case reach it too.
  FrameEffect(*pet);
}

void PetB_IdleMotion() {
  jObject_PET& pet = Pet();
  PetLoop(pet, true);
  const int32_t cd = pet.GetMotionCounter();
  if (LoopEnd(pet)) {
    // c is the count before this loop is added. Class 3 therefore changes at the loop end that
    // finds three loops already counted, class 2 at the one that finds ten. Other classes need
    // forty, must be neither held still nor ridden, and then change on an even random number, so
    // the moment varies.
    const int32_t c = pet.GetPlayCount();
    pet.SetPlayCount(c + 1);
    bool variant = false;
    if (pet.petClass == 3)
      variant = c >= 3;
    else if (pet.petClass == 2)
      variant = c >= 10;
    else
      variant = c >= 40 && pet.holdStill == 0 && pet.ridden == 0 && Even();
    // Picks motion 1 or 2 with about equal chance.
    if (variant) pet.SetAction(1 + CrtRand() % 2);
  }
  // The motion is tested again because the loop end above may just have left motion 0. After
  // thirty loops beside an owner in motion 19 the pet takes the variant of its family; kM1 has no
  // case and stays idle.
  if (pet.GetMotion() == 0 && pet.GetOwnerMotion() == 19 && pet.GetPlayCount() >= 30) {
    switch (FamilyOf(pet)) {
      case F::kW:
      case F::kM2:
        pet.SetAction(1);
        break;
      case F::kP:
      case F::kT:
      case F::kH:
      case F::kK:
      case F::kSalra:
        pet.SetAction(2);
        break;
      default:
        break;
    }
  }
  if (pet.GetFrame() != 0 || cd != 0 || !PetHeard(pet)) return;
  const F family = FamilyOf(pet);
  // Families without an idle sound leave before the counter is set, so it isn't started for
  // nothing. For the others a counter of 600 blocks the sound until it reads 0 again.
  if (family != F::kW && family != F::kP && family != F::kT) return;
  pet.SetMotionCounter(600);
  if (family == F::kW)
    PlaySized(pet, {30, "sound/PET_Effect/LW_KRR01.wav"}, {25, "sound/PET_Effect/SW_KRR01.wav"});
  if (family == F::kP)
    PlaySized(pet, {56, "sound/PET_Effect/LP_KRR01.wav"}, {51, "sound/PET_Effect/SP_KRR01.wav"});
  if (family == F::kT)
    PlaySized(pet, {71, "sound/PET_Effect/LT_KRR01.wav"}, {66, "sound/PET_Effect/ST_KRR01.wav"});
}

void PetB_IdleVariant1() {
  jObject_PET& pet = Pet();
  PetLoop(pet, true);
  const int32_t cd = pet.GetMotionCounter();
  const F family = FamilyOf(pet);
  if (LoopEnd(pet)) {
    const int32_t c = pet.GetPlayCount();
    pet.SetPlayCount(c + 1);
    // A large kT leaves after a single loop, whatever its owner does. The others stay as long as
    // the owner is in motion 19, and after that leave by chance once five loops have been counted.
    if (family == F::kT && Big(pet))
      pet.SetAction(0);
    else if (pet.GetOwnerMotion() != 19 && c >= 5 && Even())
      pet.SetAction(0);
  }
  // Being heard matters only to the sounds. The loop count and the change of motion come first, so
  // a pet out of hearing still moves on.
  if (!PetHeard(pet)) return;
  if (pet.GetFrame() == 0 && cd == 0) {
    // Only the large kP and kT howl in this variant; the small ones do so in PetB_IdleVariant2.
    if ((family == F::kP || family == F::kT) && Big(pet)) {
      pet.SetMotionCounter(400);
      if (family == F::kP)
        PlayPetSound(pet, 57, "sound/PET_Effect/LP_Howling01.wav");
      else
        PlayPetSound(pet, 72, "sound/PET_Effect/LT_Howling01.wav");
    } else if (family == F::kM2) {
      pet.SetMotionCounter(40);
      PlayPetSound(pet, 46, "sound/PET_Effect/LM0201.wav");
    }
  }
  // The sounds below are bound to one tick of frame 2 and not to the motion counter, so they come
  // once in each pass of the frame.
  if (!Tick1At(pet, 2)) return;
  if (family == F::kH)
    PlaySized(pet, {92, "sound/PET_Effect/LH_KRR01.wav"}, {87, "sound/PET_Effect/SH_KRR01.wav"});
  if (family == F::kK)
    PlaySized(pet, {818, "sound/PET_Effect/LK_KRR01.wav"}, {813, "sound/PET_Effect/SK_KRR01.wav"});
  if (family == F::kSalra)
    PlaySized(pet, {848, "sound/PET_Effect/salra_l_wait02.wav"},
              {843, "sound/PET_Effect/salra_s_wait02.wav"});
}

void PetB_IdleVariant2() {
  jObject_PET& pet = Pet();
  PetLoop(pet, true);
  const int32_t cd = pet.GetMotionCounter();
  const F family = FamilyOf(pet);
  if (LoopEnd(pet)) {
    // Only class 2 stays for several loops, and a large kT of that class still leaves after the
    // first. Every other class returns to idle at the first loop end.
    if (pet.petClass == 2) {
      const int32_t c = pet.GetPlayCount();
      pet.SetPlayCount(c + 1);
      if ((family == F::kT && Big(pet)) || c >= 5) pet.SetAction(0);
    } else {
      pet.SetAction(0);
    }
  }
  if (!PetHeard(pet)) return;
  if (pet.GetFrame() == 0 && cd == 0) {
    if (family == F::kW) {
      pet.SetMotionCounter(200);
      PlaySized(pet, {31, "sound/PET_Effect/LW_Howling01.wav"},
                {26, "sound/PET_Effect/SW_Howling01.wav"});
    } else if ((family == F::kP || family == F::kT) && !Big(pet)) {
      pet.SetMotionCounter(400);
      if (family == F::kP)
        PlayPetSound(pet, 52, "sound/PET_Effect/SP_Howling01.wav");
      else
        PlayPetSound(pet, 67, "sound/PET_Effect/ST_Howling01.wav");
    }
  }
  // This reads the counter but doesn't start it, so the sound may come again on the next loop. It
  // waits for the second tick of frame 0, unlike the tests above, which accept any tick of that
  // frame.
  if (family == F::kM2 && SecondTickAt0(pet) && cd == 0)
    PlayPetSound(pet, 47, "sound/PET_Effect/LM0202.wav");
  if (!Tick1At(pet, 3)) return;
  if (family == F::kH)
    PlaySized(pet, {93, "sound/PET_Effect/LH_Howling01.wav"},
              {88, "sound/PET_Effect/SH_Howling01.wav"});
  if (family == F::kK)
    PlaySized(pet, {819, "sound/PET_Effect/LK_Howling01.wav"},
              {814, "sound/PET_Effect/SK_Howling01.wav"});
  // The grown salra plays the small-named file, the young one the large-named.
  if (family == F::kSalra)
    PlaySized(pet, {818, "sound/PET_Effect/salra_s_wait03.wav"},
              {813, "sound/PET_Effect/salra_l_wait03.wav"});
}

// Running sounds are only for a ridden pet. kW has one for each pass of the motion and kP two, on
// frames 0 and 2.
void PetB_MoveMotion() {
  jObject_PET& pet = Pet();
  PetLoop(pet, true);
  if (pet.ridden != 0 && PetHeard(pet, 249)) {
    const F family = FamilyOf(pet);
    if (family == F::kW && Tick1At(pet, 0)) PlayPetSound(pet, 59, "sound/PET_Effect/wolf_run.wav");
    if (family == F::kP && (Tick1At(pet, 0) || Tick1At(pet, 2)))
      PlayPetSound(pet, 61, "sound/PET_Effect/panda_run.wav");
  }
  // One burst of dust for each frame, on its tick with a delay of 1. It needs neither a rider nor
  // a pet within hearing.
  if (pet.GetDelay() == 1 && !PetFieldModeOne()) Dust(pet);
}

void PetB_DieMotion() {
  jObject_PET& pet = Pet();
  PetLoop(pet, false);
  // The slide goes on only while the pet is dead and workFlagE is 1; it is independent of the cry
  // below.
  if (pet.dead != 0 && pet.workFlagE == 1) PetSlideDecay(pet);
  // The cry is tied to the second tick of frame 0, so the rest of the motion is silent.
  if (!SecondTickAt0(pet) || !PetHeard(pet)) return;
  switch (FamilyOf(pet)) {
    case F::kW:
      PlaySized(pet, {32, "sound/PET_Effect/LW_Die1.wav"}, {27, "sound/PET_Effect/SW_Die1.wav"});
      break;
    case F::kP:
      PlaySized(pet, {58, "sound/PET_Effect/LP_Die1.wav"}, {53, "sound/PET_Effect/SP_Die1.wav"});
      break;
    case F::kT:
      PlaySized(pet, {73, "sound/PET_Effect/LT_Die1.wav"}, {68, "sound/PET_Effect/ST_Die1.wav"});
      break;
    case F::kH:
      PlaySized(pet, {94, "sound/PET_Effect/LH_Die1.wav"}, {89, "sound/PET_Effect/SH_Die1.wav"});
      break;
    case F::kK:
      PlaySized(pet, {820, "sound/PET_Effect/LK_Die1.wav"}, {815, "sound/PET_Effect/SK_Die1.wav"});
      break;
    case F::kSalra:
      PlaySized(pet, {820, "sound/PET_Effect/salra_l_Die1.wav"},
                {815, "sound/PET_Effect/salra_s_Die1.wav"});
      break;
    default:
      break;
  }
}

void PetB_JumpMotion() {
  jObject_PET& pet = Pet();
  // PetB_Gravity clears workFlagD on landing. From then on this routine takes the pet out of the
  // jump motion and back to idle.
  if (pet.workFlagD == 0) {
    PetLoop(pet, true);
    pet.SetAction(0);
  }
  // The jump sound needs frame 0 with its full delay left, which is the start of the motion, and a
  // rider. Jump kind 3, the jump through floors, has no sound.
  if (pet.ridden == 0 || pet.GetFrame() != 0 || pet.GetDelay() != PetFrameDelay(pet) ||
      !PetHeard(pet, 249))
    return;
  if (pet.jumpKind == 1) PlayPetSound(pet, 62, "sound/PET_Effect/Pet_Jump01.wav");
  if (pet.jumpKind == 2) PlayPetSound(pet, 63, "sound/PET_Effect/Pet_Jump02.wav");
}

void PetB_WaitOwnerMotion() {
  jObject_PET& pet = Pet();
  const F family = FamilyOf(pet);
  PetLoop(pet, family != F::kM2);
  const int32_t cd = pet.GetMotionCounter();
  if (LoopEnd(pet)) {
    ++pet.waitCount;
    // The pet waits at least three loops and then until its owner exists, is in use and is alive.
    // The count goes on meanwhile, so once the owner qualifies, the next loop end is enough to
    // return to idle.
    if (pet.waitCount >= 3 && pet.owner != nullptr && pet.owner->inUse != 0 &&
        !PetOwnerDead(*pet.owner))
      pet.SetAction(0);
  }
  if (pet.GetFrame() != 0 || cd != 0 || !PetHeard(pet)) return;
  if (family == F::kM1) {
    pet.SetMotionCounter(600);
    PlayPetSound(pet, 45, "sound/PET_Effect/LM0103.wav");
  } else if (family == F::kM2) {
    pet.SetMotionCounter(600);
    PlayPetSound(pet, 48, "sound/PET_Effect/LM0203.wav");
  }
}

}  // namespace vaelmoor
