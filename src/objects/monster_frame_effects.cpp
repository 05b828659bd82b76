// The monster's frame effects: the routing of a frame's effect id, the patterned attacks with
// their own layouts, and the table-driven default and projectile placements.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_effect_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

// The pattern tables are indexed by the action argument, which is -1 until an action message
// sets it: a negative argument takes row 0.
int32_t TableRow(int32_t actionArg, int32_t rows) {
  // Example with 5 rows: 7 gives row 2 and -1 gives row 0, so the result is a valid index for any
  // argument.
  return actionArg < 0 ? 0 : actionArg % rows;
}

// A pair of pixels: a fixed stage position for 3404 and 3405, but an offset from the monster in
// the ring of 3448.
struct Spot {
  int16_t x;
  int16_t y;
};

constexpr std::array<Spot, 7> kPositions3405 = {
    {{260, 875}, {380, 845}, {540, 885}, {720, 890}, {915, 885}, {1045, 885}, {1400, 875}}};
// Rows 0 to 3 use their first 7 columns, and the zeros behind them are not read. Row 4 uses all 14
// and goes through the seven positions twice.
constexpr std::array<std::array<int16_t, 14>, 5> kDelays3405 = {{
    {0, 13, 26, 39, 52, 65, 78, 0, 0, 0, 0, 0, 0, 0},
    {0, 40, 80, 120, 100, 60, 20, 0, 0, 0, 0, 0, 0, 0},
    {0, 120, 60, 120, 0, 120, 60, 0, 0, 0, 0, 0, 0, 0},
    {120, 40, 0, 80, 8, 48, 88, 0, 0, 0, 0, 0, 0, 0},
    {0, 16, 32, 48, 8, 24, 40, 48, 60, 80, 96, 56, 72, 88},
}};
constexpr std::array<Spot, 5> kPositions3404 = {
    {{675, 814}, {981, 709}, {1204, 819}, {1401, 725}, {1580, 802}}};
// Column i is the sound delay of position i in kPositions3404; the action argument picks the row.
constexpr std::array<std::array<int16_t, 5>, 5> kDelays3404 = {{
    {0, 20, 40, 60, 80},
    {20, 60, 80, 40, 0},
    {0, 8, 56, 76, 48},
    {26, 13, 0, 13, 26},
    {52, 44, 0, 48, 40},
}};
// How many columns of the two tables below each row uses; only row 3 fills all six. The two tables
// share row and column, so an offset and its delay must be changed together.
constexpr std::array<int32_t, 5> kCount3970 = {5, 5, 5, 6, 5};
constexpr std::array<std::array<int16_t, 6>, 5> kOffsets3970 = {{
    {30, 150, 270, 390, 510, 0},
    {510, 30, 390, 150, 270, 0},
    {-150, 150, 450, 600, 750, 0},
    {-100, 100, -250, 250, -450, 450},
    {-150, 150, 450, 550, 650, 0},
}};
constexpr std::array<std::array<int16_t, 6>, 5> kDelays3970 = {{
    {0, 8, 16, 24, 32, 0},
    {0, 8, 16, 24, 32, 0},
    {0, 8, 16, 24, 32, 0},
    {0, 0, 13, 13, 26, 26},
    {0, 0, 40, 44, 48, 0},
}};
constexpr std::array<std::array<int16_t, 4>, 4> kDelays6511 = {{
    {0, 20, 40, 60},
    {20, 10, 50, 0},
    {0, 8, 56, 25},
    {26, 13, 0, 33},
}};
// The x of a ring place is mirrored with the facing, the y is not. Ids 3489 and 3484 share these x
// values; their y tables differ in the sign of entries 3 and 5. All three arrays are read with one
// index and must keep the same length.
constexpr std::array<int16_t, 6> kRingX = {-142, -220, -132, 149, 216, 129};
constexpr std::array<int16_t, 6> kRingY3489 = {-164, -6, 170, -158, 0, 175};
constexpr std::array<int16_t, 6> kRingY3484 = {-164, -6, 170, 158, 0, -175};

// Aimed ids of the default path.
constexpr IdBand kAimedIds[] = {
    {3003, 3004}, {3007, 3010}, {3012, 3012}, {3014, 3014}, {3017, 3017}, {3024, 3024},
    {3026, 3034}, {3038, 3038}, {3040, 3040}, {3042, 3043}, {3045, 3051}, {3053, 3055},
    {3059, 3059}, {3062, 3062}, {3064, 3064}, {3066, 3066}, {3068, 3068}, {3070, 3072},
    {3074, 3075}, {3077, 3077}, {3079, 3079}, {3082, 3082}, {3084, 3086}, {3090, 3090},
    {3094, 3094}, {3097, 3097}, {3099, 3099}, {3101, 3101}, {3103, 3103}, {3105, 3105},
    {3107, 3110}, {3112, 3112}, {3114, 3114}, {3116, 3116}, {3118, 3120}, {3123, 3123},
    {3125, 3125}, {3132, 3132}, {3134, 3134}, {3137, 3137}, {3142, 3145}, {3147, 3149},
    {3154, 3154}, {3156, 3156}, {3158, 3158}, {3160, 3160}, {3165, 3165}, {3167, 3167},
    {3177, 3181}, {3185, 3189}, {3191, 3194}, {3207, 3207}, {3215, 3215}, {3223, 3223},
    {3225, 3225}, {3227, 3227}, {3232, 3232}, {3234, 3234}, {3236, 3236}, {3238, 3238},
    {3240, 3240}, {3243, 3243}, {3255, 3255}, {3260, 3260}, {3281, 3281}, {3286, 3286},
    {3295, 3295}, {3297, 3297}, {3299, 3299}, {3320, 3320}, {3330, 3330}, {3340, 3341},
    {3343, 3343}, {3345, 3346}, {3350, 3350}, {3370, 3370}, {3378, 3378}, {3381, 3381},
    {3383, 3383}, {3385, 3387}, {3390, 3390}, {3407, 3416}, {3420, 3420}, {3422, 3425},
    {3427, 3427}, {3429, 3432}, {3438, 3443}, {3445, 3445}, {3475, 3479}, {3482, 3483},
    {3490, 3490}, {3516, 3524}, {3620, 3620}, {3640, 3641}, {3643, 3643}, {3645, 3646},
    {3650, 3650}, {3670, 3670}, {3678, 3678}, {3681, 3681}, {3683, 3683}, {3685, 3685},
    {3687, 3687}, {3690, 3690}, {3740, 3740}, {3786, 3786}, {3795, 3795}, {3797, 3797},
    {3801, 3801}, {3803, 3805}, {3807, 3810}, {3812, 3812}, {3815, 3816}, {3818, 3818},
    {3820, 3820}, {3823, 3823}, {3830, 3830}, {3832, 3832}, {3842, 3847}, {3849, 3849},
    {3852, 3852}, {3856, 3856}, {3858, 3858}, {3860, 3862}, {3864, 3865}, {3867, 3867},
    {3878, 3879}, {3881, 3881}, {3885, 3889}, {3891, 3894}, {3929, 3929}, {3933, 3933},
    {3980, 3980}, {3982, 3987}, {3989, 3989}, {3992, 3995}, {3997, 3997}, {3999, 3999},
    {6007, 6007}, {6030, 6030}, {6181, 6182}, {6185, 6185}, {6385, 6385}, {6405, 6405},
    {6407, 6407}, {6409, 6410}, {6412, 6412}, {6414, 6415}, {6417, 6419}, {6421, 6421},
    {6423, 6425}, {6428, 6430}, {6432, 6436}, {6464, 6466}, {6471, 6471}, {6474, 6476},
    {6478, 6481}, {6483, 6485}, {6503, 6503}, {6505, 6505}, {6510, 6510}, {6525, 6526},
    {6785, 6785}, {6881, 6882}, {6885, 6885}, {6907, 6907}, {6930, 6930},
};

// Unaimed ids of the default path.
constexpr IdBand kUnaimedIds[] = {
    {3011, 3011}, {3041, 3041}, {3069, 3069}, {3100, 3100}, {3122, 3122}, {3126, 3126},
    {3214, 3214}, {3253, 3253}, {3290, 3290}, {3300, 3300}, {3401, 3403}, {3433, 3437},
    {3444, 3444}, {3447, 3447}, {3449, 3456}, {3458, 3461}, {3463, 3466}, {3469, 3471},
    {3473, 3474}, {3491, 3491}, {3499, 3502}, {3504, 3504}, {3758, 3758}, {3790, 3790},
    {3800, 3800}, {3922, 3922}, {3926, 3926}, {3941, 3941}, {3969, 3969}, {6140, 6140},
    {6437, 6441}, {6443, 6449}, {6453, 6462}, {6940, 6940},
};

// Aimed ids that fade by 10 a frame.
constexpr IdBand kFastFadeIds[] = {
    {3003, 3003}, {3007, 3008}, {3010, 3010}, {3012, 3012}, {3014, 3014}, {3024, 3024},
    {3026, 3034}, {3038, 3038}, {3040, 3040}, {3042, 3043}, {3045, 3051}, {3053, 3055},
    {3059, 3059}, {3062, 3062}, {3064, 3064}, {3066, 3066}, {3068, 3068}, {3070, 3072},
    {3074, 3075}, {3077, 3077}, {3079, 3079}, {3082, 3082}, {3084, 3086}, {3090, 3090},
    {3094, 3094}, {3097, 3097}, {3099, 3099}, {3101, 3101}, {3103, 3103}, {3105, 3105},
    {3177, 3181}, {3185, 3186}, {3188, 3189}, {3192, 3193}, {3255, 3255}, {3260, 3260},
    {3295, 3295}, {3297, 3297}, {3299, 3299}, {3378, 3378}, {3381, 3381}, {3383, 3383},
    {3385, 3385}, {3390, 3390}, {3678, 3678}, {3681, 3681}, {3683, 3683}, {3685, 3685},
    {3795, 3795}, {3801, 3801}, {3803, 3803}, {3805, 3805}, {3810, 3810}, {3878, 3879},
    {3885, 3885}, {3888, 3888}, {3891, 3894}, {3929, 3929}, {3933, 3933}, {3980, 3980},
    {3982, 3986}, {3989, 3989}, {3992, 3995}, {3997, 3997}, {3999, 3999}, {6182, 6182},
    {6385, 6385}, {6435, 6435}, {6465, 6465}, {6503, 6503}, {6505, 6505}, {6785, 6785},
    {6882, 6882}, {6885, 6885},
};

// The start settings of a projectile. The start is (x + dx * f + cx, y + dy) when `moved`;
// zero speeds, works and scales keep the spawned values, and so does `alphaStep` unless
// `setAlphaStep`.
struct ShotStart {
  IdBand ids;
  bool moved;
  int16_t dx;
  int16_t dy;
  // 0 leaves the 12 that RunProjectileEffect sets before it reads the table, so a row cannot ask
  // for a shot of speed 0.
  float speed;
  bool setAlphaStep;
  float alphaStep;
  // 0 leaves the preset of 2000. A row built by Worked with a single 1000 therefore ends with
  // workA 1000 and workB 2000.
  int32_t workA;
  int32_t workB;
  float scale;
  int8_t fading;  // -1 keeps
  // Added without the facing: 3990 with dx 50 and cx -40 starts at x + 10 when the monster faces
  // right and at x - 90 when it faces left.
  int16_t cx;
};

// This helper and the three below fill the columns they do not take with the values that keep
// things as they are: 0, or -1 for fading.
constexpr ShotStart Moved(int16_t lo, int16_t hi, int16_t dx, int16_t dy, float speed = 0.0f) {
  return {{lo, hi}, true, dx, dy, speed, false, 0.0f, 0, 0, 0.0f, -1, 0};
}
// Sets the alpha step but leaves fading as spawned. A row that also switches fading on, such as
// 3990, is written out in full.
constexpr ShotStart Faded(int16_t lo, int16_t hi, int16_t dx, int16_t dy, float alphaStep) {
  return {{lo, hi}, true, dx, dy, 0.0f, true, alphaStep, 0, 0, 0.0f, -1, 0};
}
constexpr ShotStart Worked(int16_t lo, int16_t hi, int16_t dx, int16_t dy, float speed,
                           int32_t workA, int32_t workB = 0) {
  return {{lo, hi}, true, dx, dy, speed, false, 0.0f, workA, workB, 0.0f, -1, 0};
}
constexpr ShotStart Scaled(int16_t lo, int16_t hi, int16_t dx, int16_t dy, float speed,
                           float scale) {
  return {{lo, hi}, true, dx, dy, speed, false, 0.0f, 0, 0, scale, -1, 0};
}

// The search stops at the first row that holds the id, so an id listed in two rows would only get
// the earlier one. An id in no row keeps its spawned position and the presets.
constexpr ShotStart kShotStarts[] = {
    Moved(3002, 3002, 30, -50),
    Moved(3005, 3005, 30, -50),
    Moved(3015, 3015, 30, -50),
    Moved(3019, 3019, 30, -50),
    Moved(3161, 3162, 30, -50),
    Moved(3013, 3013, 30, -40),
    Moved(3036, 3036, 30, -40),
    Moved(3044, 3044, 30, -40),
    Moved(3083, 3083, 30, -30),
    Moved(3022, 3022, 50, -40),
    Moved(3057, 3057, 50, -40),
    Moved(3060, 3060, 50, -40),
    Moved(3067, 3067, 50, -40),
    Moved(3092, 3093, 50, -40),
    Moved(3230, 3230, 50, -40),
    Moved(3056, 3056, 40, -60),
    Moved(3061, 3061, 40, -46),
    Faded(3081, 3081, 50, -40, -20.0f),
    Faded(3981, 3981, 50, -40, -20.0f),
    Faded(3781, 3781, 50, -40, -20.0f),
    Faded(3799, 3799, 50, -70, -20.0f),
    {{3087, 3087}, true, 40, -30, 14.0f, true, -10.0f, 0, 0, 0.0f, -1, 0},
    Moved(3095, 3095, 50, -40, 24.0f),
    Moved(3848, 3848, 50, -40, 24.0f),
    {{3101, 3101}, false, 0, 0, 0.0f, true, -10.0f, 0, 0, 0.0f, 1, 0},
    {{3931, 3931}, false, 0, 0, 0.0f, true, -10.0f, 0, 0, 0.0f, 1, 0},
    Moved(3104, 3104, 50, -30, 2.0f),
    Moved(3115, 3115, 50, -90, 20.0f),
    Moved(3819, 3819, 50, -90, 20.0f),
    Moved(6416, 6416, 50, -90, 20.0f),
    Moved(3146, 3146, 150, 25),
    Worked(3150, 3150, 160, -44, 20.0f, 1000, 1000),
    Moved(3152, 3152, 150, -25),
    Moved(3164, 3164, 100, 50),
    Moved(3350, 3350, 100, 50, 14.0f),
    Moved(3249, 3249, 50, -26),
    Moved(3257, 3257, 50, -26),
    Moved(3417, 3417, 80, -358),
    Moved(3421, 3421, 224, -676),
    Moved(3428, 3428, 224, -676),
    Moved(3462, 3462, 75, -80),
    {{3467, 3467}, false, 0, 0, 2.0f, false, 0.0f, 0, 0, 0.0f, -1, 0},
    {{3484, 3484}, false, 0, 0, 50.0f, false, 0.0f, 1000, 1000, 0.0f, -1, 0},
    Moved(3521, 3521, 220, -175, 20.0f),
    Moved(6512, 6512, 220, -175, 20.0f),
    Moved(3630, 3630, 160, -80),
    {{3810, 3810}, false, 0, 0, 0.0f, true, -10.0f, 0, 0, 2.0f, 1, 0},
    Moved(3814, 3814, 50, -30, 18.0f),
    Moved(3820, 3820, 50, 0),
    Moved(3834, 3834, 50, 0),
    Moved(6426, 6426, 50, 0),
    Moved(3837, 3837, 200, -25),
    Moved(3854, 3854, 100, -60),
    Worked(3874, 3874, 160, 0, 20.0f, 1000),
    Moved(3875, 3875, 68, -44),
    Moved(3877, 3877, 120, -40),
    Moved(3880, 3880, 250, -100, 40.0f),
    {{3891, 3892}, false, 0, 0, 0.0f, true, -10.0f, 0, 0, 0.0f, 1, 0},
    Moved(3893, 3893, -100, -100),
    {{3990, 3990}, true, 50, -40, 0.0f, true, -20.0f, 0, 0, 0.0f, 1, -40},
    Moved(6401, 6401, 50, -75, 14.0f),
    Moved(6402, 6402, 50, -90, 22.0f),
    Scaled(6403, 6403, 50, -30, 14.0f, 2.0f),
    Scaled(6406, 6406, 235, 22, 20.0f, 2.0f),
    Scaled(6408, 6408, 50, -30, 20.0f, 5.0f),
    {{6411, 6411}, true, 50, 0, 0.0f, false, 0.0f, 0, 0, 0.0f, -1, -80},
    Scaled(6413, 6413, 50, -90, 20.0f, 2.0f),
    Moved(6468, 6469, 30, -70),
    Moved(6472, 6472, 100, 200),
    Moved(6488, 6488, 74, -46),
    Moved(6489, 6489, 30, 0),
    Moved(6490, 6490, 10, -60),
    Worked(6493, 6493, 160, -40, 20.0f, 1000),
    Worked(6495, 6495, 160, -40, 20.0f, 1000),
    Worked(6497, 6497, 160, -40, 20.0f, 1000),
    Worked(6494, 6494, 160, -70, 20.0f, 1000),
    Worked(6496, 6496, 160, -44, 20.0f, 1000),
    Worked(6498, 6498, 78, -70, 20.0f, 1000),
    {{6501, 6501}, false, 0, 0, 40.0f, false, 0.0f, 0, 0, 0.0f, -1, 0},
    Moved(6504, 6504, 70, -60),
    Moved(6506, 6507, 120, -60),
    Moved(6521, 6521, 120, -60),
    Moved(6508, 6508, 40, -10),
    Moved(6509, 6509, 60, -60),
    Moved(6513, 6520, 120, -230, 30.0f),
    Moved(6522, 6522, 150, -60),
    Faded(6523, 6523, 0, 0, -2.0f),
    Moved(6524, 6524, 100, -70),
    Moved(6527, 6527, 150, -70),
};

// The lanes lie 100 pixels apart, and the caller adds 0 to 99, so they do not overlap: lane -200
// covers -200 to -101 and lane -100 covers -100 to -1.
constexpr std::array<int16_t, 8> kLaneX = {-200, -600, -300, -800, -500, -100, -700, -400};

// The lanes of the falling volley, shared by every monster and refilled only when empty.
std::vector<int32_t>& LaneList() {
  static std::vector<int32_t> lanes;
  return lanes;
}

// Takes the next lane, refilling the list with a shuffle of 0..7 when it is empty.
int32_t TakeLane() {
  std::vector<int32_t>& lanes = LaneList();
  if (lanes.empty()) {
    for (int32_t k = 0; k < static_cast<int32_t>(kLaneX.size()); ++k) lanes.push_back(k);
    // Shuffles from the end: slot i swaps with one of the slots 0 to i, itself included. Because
    // lanes are then taken from the back without being put back, the eight takes after a refill
    // give eight different lanes.
    for (int32_t i = static_cast<int32_t>(lanes.size()) - 1; i > 0; --i) {
      std::swap(lanes[static_cast<size_t>(i)], lanes[static_cast<size_t>(CrtRand() % (i + 1))]);
    }
  }
  const int32_t k = lanes.back();
  lanes.pop_back();
  return k;
}

// The position of the player a monster aims at: the local player when `targetId` is the own
// id, else the first other player in use whose 16-bit server id matches; false when none is.
bool FindAimedPlayer(int32_t attackTargetId, int16_t targetId, double* x, double* y) {
  // The own id is compared in full, the other players by their low 16 bits only: an id of 70000 is
  // matched as 4464. When the own id is the target but there is no local player, the search ends
  // at once without trying the others. On false, x and y are left untouched, so callers set them
  // beforehand.
  ObjectPoolPort& pools = GetObjectPoolPort();
  if (attackTargetId == MyCharacterId) {
    const jObject_MyPlayer* own = pools.GetMyPlayer();
    if (own == nullptr) return false;
    own->GetPos(x, y);
    return true;
  }
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    const jObject* player = pools.GetPlayer(i);
    if (player != nullptr && player->inUse != 0 &&
        static_cast<int16_t>(player->serverId & 0xFFFF) == targetId) {
      player->GetPos(x, y);
      return true;
    }
  }
  return false;
}

// Reads eff.targetId, so that must be set before the call. When no player is found, the effect
// keeps the aim it already had.
void AimAtPlayer(const jObject_Monster& monster, jObject_Effect& eff) {
  double tx = 0.0, ty = 0.0;
  if (FindAimedPlayer(monster.attackTargetId, eff.targetId, &tx, &ty)) {
    eff.aimX = static_cast<float>(tx);
    eff.aimY = static_cast<float>(ty);
  }
}

}  // namespace

// Turns the plain message 690 into the guard report. The state goes into bytes 16 to 19 with the
// low byte first, whatever the byte order of the machine: 258 is written as 2, 1, 0, 0.
std::array<uint8_t, 20> MakeMonsterGuardMsg690(int32_t guardState) {
  std::array<uint8_t, 20> message = MakeMonsterMsg690();
  message[12] = 1;
  const auto g = static_cast<uint32_t>(guardState);
  for (int i = 0; i < 4; ++i) message[16 + i] = static_cast<uint8_t>(g >> (8 * i));
  return message;
}

// Drops the lanes left over from a started round, so the next shot of the volley shuffles a full
// set of eight.
void ResetMonsterLanes() {
  LaneList().clear();
}

// The spawn step shared by the pattern, default and projectile paths. It passes a null from the
// port on, so the result has to be checked before use.
jObject_Effect* jObject_Monster::SpawnOwnEffect(int32_t effectId) {
  jObject_Effect* eff = GetMonsterEffectPort().SpawnMonsterEffect(serverId, effectId, techPower);
  if (eff != nullptr) eff->casterLevel = level;
  return eff;
}

// Sends a frame's effect id down exactly one path, tried in this order: guard report, choice of a
// shot pattern, projectile, own layout, default. The order decides for ids known to several paths:
// 6416 is a single table-driven shot when a projectile condition holds, for example with
// attackKind 2, and a spread of three otherwise.
void jObject_Monster::RunFrameEffects(int32_t e) {
  // For this kind and id no effect is made, even when the port does not allow the report.
  if (attackKind == 3 && e == 6463) {
    int32_t guard = 0;
    if (GetMonsterEffectPort().GuardReportAllowed(&guard)) {
      const std::array<uint8_t, 20> message = MakeMonsterGuardMsg690(guard);
      GetFieldServer().SendPacket(message.data(), static_cast<int32_t>(message.size()));
    }
    return;
  }
  // These ids spawn nothing here. They draw the variant that the motion handlers read from
  // patternStep: 0 or 1 for the shots 3446 and 3468 of motions 12 and 14, and 0 to 2 for the shots
  // 3472 of motion 15.
  if (attackKind == 3 && (e == 3446 || e == 3468)) {
    patternStep = CrtRand() % 2;
    return;
  }
  if (attackKind == 3 && e == 3472) {
    patternStep = CrtRand() % 3;
    return;
  }
  const int32_t m = GetMotion();
  // Kinds 8 and 9 count as projectiles in motion 2, kinds 7 and 9 in motion 7. The lists for kinds
  // 3 and 7 add single ids in any motion, and the ids of the last list fly whatever the kind is.
  const bool projectile =
      attackKind == 2 || (m == 2 && (attackKind == 8 || attackKind == 9)) ||
      (m == 7 && (attackKind == 7 || attackKind == 9)) ||
      (attackKind == 3 && IsOneOf(e, {3810, 6406, 6413, 6426, 3462, 3467, 3484})) ||
      (attackKind == 7 && IsOneOf(e, {6493, 6494, 6497})) ||
      IsOneOf(e, {3820, 6498, 6495, 6496, 3150});
  if (projectile) {
    RunProjectileEffect(e);
    return;
  }
  if (RunPatternEffect(e)) return;
  RunDefaultEffect(e);
}

// Returns true for an id with its own layout even when no effect could be made, so the default
// path does not step in after a failed spawn. On false nothing has been spawned or changed.
bool jObject_Monster::RunPatternEffect(int32_t e) {
  const double mx = GetX();
  const double my = GetY();
  const int8_t f = direction < 0 ? -1 : 1;
  const auto aimWithAilment = [this](jObject_Effect& eff) {
    eff.targetKind = 1;
    eff.targetId = static_cast<int16_t>(attackTargetId & 0xFFFF);
    eff.ailmentKind = attackAilment;
  };
  const auto unaimed = [](jObject_Effect& eff) {
    eff.targetKind = 0;
    eff.targetId = -1;
  };
  // SpawnAttackEffect takes the id from the current frame and not from e, and it does not set the
  // caster level, so that is added here.
  const auto attack = [this](int32_t reach, int32_t aimDy, float speed, float scale, float alpha,
                             int32_t dirFactor, float heading, int32_t sdx, int32_t sdy) {
    jObject_Effect* eff =
        SpawnAttackEffect(0, reach, aimDy, speed, scale, alpha, dirFactor, heading, sdx, sdy);
    if (eff != nullptr) eff->casterLevel = level;
  };
  // Puts two looping effects to the left and right of the monster, whatever its facing. Example:
  // pair(120, -120) for a monster at (500, 300) gives (380, 180) with direction -1 and index 0,
  // and (620, 180) with direction 1 and index 1.
  const auto pair = [&](int32_t dx, int32_t dy) {
    for (int k = 0; k < 2; ++k) {
      jObject_Effect* eff = SpawnOwnEffect(e);
      if (eff == nullptr) continue;
      unaimed(*eff);
      eff->workA = eff->workB = 80;
      eff->SetMotion(0);
      eff->SetLoop(1);
      eff->SetDirection(k == 0 ? -1 : 1);
      eff->SetPos(mx + (k == 0 ? -dx : dx), my + dy);
      eff->pairIndex = static_cast<uint8_t>(k);
    }
  };
  // Takes a stage position, not an offset: 3405 passes fixed places, while 3970 adds the monster's
  // position itself.
  const auto staged = [&](double ex, double ey, int32_t soundDelay) {
    jObject_Effect* eff = SpawnOwnEffect(e);
    if (eff == nullptr) return;
    eff->SetPos(ex, ey);
    eff->SetSoundDelay(soundDelay);
    aimWithAilment(*eff);
    eff->SetDirection(f);
    eff->SetSoundPending(1);
  };
  // The facing is ignored: dx is not mirrored and the direction is always 1, so these effects look
  // the same for a monster turned either way.
  const auto backdrop = [&](double dx) {
    jObject_Effect* eff = SpawnOwnEffect(e);
    if (eff == nullptr) return;
    unaimed(*eff);
    eff->SetPos(mx + dx, my + 100.0);
    eff->inUse = 1;
    eff->SetLoop(1);
    eff->SetDirection(1);
    eff->SetScale(1.0f);
  };
  switch (e) {
    case 3405: {
      const int32_t row = TableRow(actionArg, 5);
      // This first effect stands outside the tables, so row 4 tries to make 15 effects and the
      // other rows 8.
      staged(60.0, 835.0, 0);
      const int32_t n = row == 4 ? 14 : 7;
      for (int32_t i = 0; i < n; ++i) {
        // In row 4 the index runs past the seven positions and wraps: i = 9 takes position 2,
        // (540, 885), with its own delay of 80.
        const Spot& p = kPositions3405[static_cast<size_t>(i % 7)];
        staged(p.x, p.y, kDelays3405[static_cast<size_t>(row)][static_cast<size_t>(i)]);
      }
      return true;
    }
    case 3404: {
      const int32_t row = TableRow(actionArg, 5);
      for (size_t i = 0; i < kPositions3404.size(); ++i) {
        jObject_Effect* eff = SpawnOwnEffect(e);
        if (eff == nullptr) continue;
        // These are fixed stage coordinates, so the monster's own place has no influence; only the
        // direction follows it.
        eff->SetPos(kPositions3404[i].x, kPositions3404[i].y);
        eff->SetSoundDelay(kDelays3404[static_cast<size_t>(row)][i]);
        aimWithAilment(*eff);
        eff->inUse = 1;
        eff->SetDirection(f);
        eff->SetSoundPending(1);
      }
      return true;
    }
    case 3970: {
      const auto row = static_cast<size_t>(TableRow(actionArg, 5));
      for (int32_t i = 0; i < kCount3970[row]; ++i) {
        const auto k = static_cast<size_t>(i);
        // Example: row 3, i = 2, a monster at x 1000 facing left: the offset -250 is mirrored to
        // 1250, and the delay is 13.
        staged(mx + f * kOffsets3970[row][k], my - 260.0, kDelays3970[row][k]);
      }
      return true;
    }
    case 6511: {
      const auto row = static_cast<size_t>(TableRow(actionArg, 4));
      constexpr std::array<int16_t, 4> kDx = {50, 50, -100, -100};
      constexpr std::array<int16_t, 4> kDy = {10, -150, 10, -150};
      for (size_t i = 0; i < kDx.size(); ++i) {
        jObject_Effect* eff = SpawnOwnEffect(e);
        if (eff == nullptr) continue;
        eff->SetPos(mx + f * kDx[i], my + kDy[i]);
        eff->SetSoundDelay(kDelays6511[row][i]);
        eff->SetSoundPending(1);
        eff->inUse = 1;
        eff->SetLoop(1);
        // Only the kind is set here; the target id and the ailment keep the values from the spawn.
        eff->targetKind = 1;
        eff->SetDirection(f);
      }
      return true;
    }
    case 3486: {
      jObject_Effect* eff = SpawnOwnEffect(e);
      if (eff == nullptr) return true;
      unaimed(*eff);
      eff->SetPos(mx - 2.0, my + 5.0);
      eff->inUse = 1;
      eff->SetDirection(f);
      eff->workA = 0;
      eff->SetScale(2.0f);
      return true;
    }
    case 3494:
    case 3496:
      // The only difference from the group below, apart from dx, is this byte. It is set before
      // the spawn and so even when no effect can be made.
      GetMonsterEffectPort().SetStageEffectByte();
      backdrop(-380.0);
      return true;
    case 3493:
    case 3495:
      backdrop(-360.0);
      return true;
    case 3498:
      backdrop(-390.0);
      return true;
    case 3489:
      for (size_t i = 0; i < kRingX.size(); ++i) {
        jObject_Effect* eff = SpawnOwnEffect(e);
        if (eff == nullptr) continue;
        eff->SetPos(mx + f * kRingX[i], my + kRingY3489[i]);
        eff->SetSoundPending(1);
        eff->SetSoundDelay(0);
        eff->inUse = 1;
        eff->SetLoop(1);
        eff->targetKind = 1;
        // The first three places lie behind the monster and the last three in front, so turning
        // the first three round makes all six face outward, for either facing.
        eff->SetDirection(static_cast<int8_t>(i < 3 ? -f : f));
        eff->workA = 500;
        eff->SetScale(1.5f);
      }
      return true;
    case 6416:
      // One shot goes level, one is aimed 300 pixels higher and one 300 lower. The start offsets
      // of -200 and -170 are not mirrored when the monster turns.
      attack(1000, 0, 10.0f, 2.0f, 255.0f, 1, 120.0f, -200, 0);
      attack(1000, -300, 10.0f, 2.0f, 255.0f, 1, 90.0f, -170, 0);
      attack(1000, 300, 10.0f, 2.0f, 255.0f, 1, -60.0f, -170, 0);
      return true;
    case 6411:
      for (int i = 0; i < 6; ++i) {
        // Six shots share one start and one reach but differ in speed, from 5 to 19, and in aim
        // height, which is moved down by 0 to 499 pixels.
        const auto scale = static_cast<float>(CrtRand() % 3);
        const auto speed = static_cast<float>(CrtRand() % 15 + 5);
        const int32_t aimDy = CrtRand() % 500;
        attack(1000, aimDy, speed, scale, 255.0f, 1, 0.0f, -110, -70);
      }
      return true;
    case 6420:
      attack(800, 300, 10.0f, 2.0f, 255.0f, 1, -60.0f, -120, 152);
      return true;
    case 6422:
      GetMonsterEffectPort().SetStageEffectByte();
      for (int i = 0; i < 10; ++i) {
        // Each of the ten starts 401 to 500 pixels above the usual start height and 110 to 909
        // pixels to the left. With reach 0, SpawnAttackEffect moves the aim by the same sdx, so
        // each one is aimed almost straight down.
        const int32_t sdy = CrtRand() % 100 - 500;
        const int32_t sdx = -110 - CrtRand() % 800;
        const auto heading = static_cast<float>(CrtRand() % 180);
        const auto scale = static_cast<float>(CrtRand() % 2);
        const auto speed = static_cast<float>(CrtRand() % 6 + 16);
        attack(0, 850, speed, scale, 255.0f, 1, heading, sdx, sdy);
      }
      return true;
    case 3060:
      attack(500, 0, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 0);
      attack(400, -200, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 0);
      attack(400, 200, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 0);
      return true;
    case 3130:
      attack(500, 0, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 0);
      attack(400, -100, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, -100);
      attack(400, 100, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 100);
      return true;
    case 3990:
      // Four shots go ahead; the last three have dirFactor -1 and go behind the monster. They
      // start with alpha 80 instead of 255.
      attack(200, 0, 4.0f, 1.5f, 80.0f, 1, 0.0f, 0, 0);
      attack(100, -100, 4.0f, 1.5f, 80.0f, 1, 0.0f, 0, 0);
      attack(160, 100, 3.5f, 1.5f, 80.0f, 1, 0.0f, 0, 0);
      attack(0, 100, 3.5f, 1.5f, 80.0f, 1, 0.0f, 0, 0);
      attack(160, 0, 5.0f, 1.5f, 80.0f, -1, 0.0f, 0, 0);
      attack(90, -100, 5.0f, 1.5f, 80.0f, -1, 0.0f, 0, 0);
      attack(90, 100, 3.5f, 1.5f, 80.0f, -1, 0.0f, 0, 0);
      return true;
    case 3058:
    case 3250: {
      jObject_Effect* eff = SpawnOwnEffect(e);
      if (eff == nullptr) return true;
      if (e == 3058) {
        eff->SetPos(mx + f * 60, my - 58.0);
        eff->moveSpeed = 8.0f;
        eff->SetSpeed(-3.0f);
      } else {
        eff->SetPos(mx + f * 20, my - 92.0);
        eff->moveSpeed = 7.0f;
        eff->SetSpeed(-2.0f);
        eff->workA = eff->workB = 2000;
      }
      unaimed(*eff);
      eff->SetLoop(1);
      return true;
    }
    case 6450:
    case 6451:
    case 6499: {
      jObject_Effect* eff = SpawnOwnEffect(e);
      if (eff == nullptr) return true;
      eff->SetMotion(0);
      eff->SetPos(mx, my + 48.0);
      unaimed(*eff);
      eff->moveSpeed = 0.0f;
      eff->SetSpeed(-2.0f);
      eff->workA = eff->workB = 50000;
      eff->SetLoop(1);
      return true;
    }
    case 3080: {
      jObject_Effect* eff = SpawnOwnEffect(e);
      if (eff == nullptr) return true;
      eff->SetPos(mx + f * 50, my + 20.0);
      aimWithAilment(*eff);
      eff->moveSpeed = 12.0f;
      eff->workA = eff->workB = 2000;
      eff->SetDirection(f);
      eff->SetScale(1.5f);
      eff->aimAngle = 0.0f;
      // Has to follow aimWithAilment, which sets the target id that the search uses.
      AimAtPlayer(*this, *eff);
      return true;
    }
    case 3140: {
      jObject_Effect* eff = SpawnOwnEffect(e);
      if (eff == nullptr) return true;
      eff->SetPos(mx + f * 150, my);
      eff->targetKind = 1;
      eff->targetId = static_cast<int16_t>(attackTargetId & 0xFFFF);
      eff->moveSpeed = 40.0f;
      eff->workA = eff->workB = 2000;
      eff->fading = 0;
      eff->SetScale(1.5f);
      AimAtPlayer(*this, *eff);
      // The angle is measured from the effect to its aim, so the position and the aim must be set
      // first. The quarter turn depends on the side; an aim at the same x as the effect takes the
      // left branch.
      const float a = eff->AngleTo(eff->aimX, eff->aimY);
      if (static_cast<double>(eff->aimX) - eff->GetX() > 0.0) {
        eff->SetAngle(a - 90.0f);
        eff->SetDirection(1);
      } else {
        eff->SetAngle(a + 90.0f);
        eff->SetDirection(-1);
      }
      return true;
    }
    case 3840: {
      jObject_Effect* eff = SpawnOwnEffect(e);
      if (eff == nullptr) return true;
      eff->targetKind = 1;
      eff->targetId = static_cast<int16_t>(attackTargetId & 0xFFFF);
      eff->moveSpeed = 30.0f;
      eff->workA = eff->workB = 200;
      eff->fading = 0;
      eff->aimAngle = 90.0f;
      double tx = 0.0, ty = 0.0;
      if (FindAimedPlayer(attackTargetId, eff->targetId, &tx, &ty)) {
        eff->aimX = static_cast<float>(tx);
        eff->aimY = static_cast<float>(ty);
        // Appears 50 pixels above the target player instead of at the monster. When the player is
        // not found, the effect keeps its spawn position and aim.
        eff->SetPos(tx, ty - 50.0);
      }
      return true;
    }
    case 3448: {
      constexpr std::array<Spot, 8> kRing = {{{-200, 0},
                                              {0, -200},
                                              {200, 0},
                                              {0, 200},
                                              {-150, -150},
                                              {150, 150},
                                              {150, -150},
                                              {-150, 150}}};
      // Four places lie 200 pixels away on the axes and four on the diagonals, about 212 pixels
      // away. The offsets are not mirrored with the facing.
      for (const Spot& p : kRing) {
        jObject_Effect* eff = SpawnOwnEffect(e);
        if (eff == nullptr) continue;
        unaimed(*eff);
        eff->SetPos(mx + p.x, my + p.y);
      }
      return true;
    }
    case 3459: {
      jObject_Effect* eff = SpawnOwnEffect(e);
      if (eff == nullptr) return true;
      unaimed(*eff);
      eff->SetPos(mx + f * 340, my);
      eff->workA = eff->workB = 80;
      return true;
    }
    case 3450:
    case 3505:
      pair(120, 0);
      return true;
    case 3452:
    case 3470:
    case 3499:
      pair(120, -120);
      return true;
    case 3460:
    case 3465:
    case 3500:
      pair(190, 0);
      return true;
    case 3461:
    case 3471:
    case 3501:
      pair(120, 120);
      return true;
    case 6487:
    case 3127:
    case 3492: {
      // These ids go into the monster's own slot B and not into the scene's pool, so a second one
      // replaces the first instead of adding to it.
      jObject_Effect* eff = GetMonsterEffectPort().AttachEffectToMonsterB(*this, e);
      if (eff == nullptr) return true;
      eff->casterLevel = level;
      // The monster's angle is added to the one the new effect came with: 30 and 15 give 45.
      if (e == 3492 && typeId == 1013004) eff->SetAngle(GetAngle() + eff->GetAngle());
      return true;
    }
    default:
      return false;
  }
}

// Spawns one effect and sets it up by the list that holds its id: aimed, unaimed, two small
// groups, or the final branch for the rest. What a branch does not set keeps its spawned value,
// and the scale and ailment steps at the end apply to all branches.
void jObject_Monster::RunDefaultEffect(int32_t e) {
  jObject_Effect* eff = SpawnOwnEffect(e);
  if (eff == nullptr) return;
  const double mx = GetX();
  const double my = GetY();
  const int8_t f = direction < 0 ? -1 : 1;
  if (InAnyBand(e, kAimedIds)) {
    // An attackTargetId of -1 stands for no target; it also stays -1 when cut to 16 bits.
    eff->targetKind = attackTargetId != -1 ? 1 : 0;
    eff->targetId = static_cast<int16_t>(attackTargetId & 0xFFFF);
    if (IsOneOf(e, {3987, 3690, 3194})) {
      eff->fading = 1;
      eff->alphaStep = -2.0f;
    } else if (IsOneOf(e, {3281, 3286, 3786, 3881, 3889, 3191, 6525, 6526})) {
      eff->fading = 1;
      eff->alphaStep = -5.0f;
    } else if (IsOneOf(e, {6185, 3886, 3386, 3187, 3887, 3387, 3687})) {
      eff->fading = 0;
    } else if (e == 6510) {
      eff->fading = 1;
      eff->alphaStep = -2.0f;
      eff->SetPos(mx + 250.0 * f, my);
    } else if (e == 3797) {
      if (eff->GetMotion() == 0) {
        if (eff->phase > 0) {
          --eff->phase;
        } else {
          eff->SetMotion(1);
        }
      }
      if (eff->GetMotion() == 1 && eff->workA != 0) {
        const float moved =
            eff->MoveToward(eff->GetX() + eff->GetDirection() * 200.0, eff->GetY(), 32);
        eff->workA -= static_cast<int32_t>(moved);
        if (eff->workA <= 0 || moved == 0.0f) {
          eff->workA = 0;
          eff->fading = 1;
          eff->alphaStep = -20.0f;
        }
      }
    } else if (InAnyBand(e, kFastFadeIds)) {
      eff->fading = 1;
      eff->alphaStep = -10.0f;
    } else {
      eff->fading = 0;
    }
    if (e == 3090) eff->SetPos(mx - 100.0, my - 50.0);
    // This line and the two below overwrite the step chosen above, so they must stay behind it.
    // 3007 gets -10 from the fast fade list and ends with -20, 3084 goes from -10 to -5, and 3295
    // ends with 0 while fading stays on.
    if (IsOneOf(e, {3007, 3008, 3012, 3027, 3066, 3068, 3071, 3079})) eff->alphaStep = -20.0f;
    if (IsOneOf(e, {3084, 3085, 3984, 3985})) eff->alphaStep = -5.0f;
    if (IsOneOf(e, {3295, 3795, 3992, 3993, 3994, 3995})) eff->alphaStep = 0.0f;
    if (e == 3438 || e == 3439) {
      eff->aimAngle = eff->aimX = eff->aimY = 0.0f;
      eff->fading = 0;
      eff->SetLoop(1);
      eff->SetPos(mx, my);
      eff->workA = eff->workB = 28;
    }
    if (e == 6407) eff->SetPos(mx - 120.0, my - 18.0);
    if (e == 6409) {
      eff->alphaStep = 0.0f;
      eff->SetPos(mx - 20.0, my + 20.0);
      eff->SetScale(3.0f);
    }
    if (e == 6421) {
      eff->SetPos(mx - 20.0, my - 18.0);
      eff->SetScale(2.0f);
    }
  } else if (InAnyBand(e, kUnaimedIds)) {
    // Only the target kind changes in this branch; the target id, position and speed stay as
    // spawned.
    eff->targetKind = 0;
  } else if (IsOneOf(e, {6427, 6431, 6477, 6482, 6486})) {
    eff->targetKind = 0;
    eff->targetId = -1;
    eff->SetPos(mx, my);
    eff->SetScale(1.0f);
  } else if (e == 3836) {
    eff->targetKind = 0;
    eff->alphaStep = 10.0f;
    eff->growing = 1;
    eff->scaleStep = 0.05f;
    // Starts at scale 0 and grows by 0.05 a step, so 20 steps bring it to full size.
    eff->SetScale(0.0f);
  } else {
    // Ids in no list end here: without speed or target, 35 pixels above the monster's position.
    // 6452 is put 96 pixels ahead instead, while 6501 and 3418 keep their spawn position.
    eff->moveSpeed = 0.0f;
    if (e == 6452) {
      eff->SetPos(mx + 96.0 * f, my - 80.0);
    } else if (e == 6501) {
      eff->moveSpeed = 40.0f;
    } else if (e != 3418) {
      eff->SetPos(mx, my - 35.0);
    }
    eff->targetKind = 0;
    eff->targetId = -1;
    eff->workA = eff->workB = 2000;
    if (attackTargetId >= 0) eff->SetDirection(1);
  }
  // Stands after the branches because its ids come from different ones: 3980 is an aimed id, while
  // 3406 ends in the final branch.
  if (IsOneOf(e, {3980, 3986, 3090, 3406, 3103, 3803, 3804, 3105})) eff->SetScale(2.0f);
  if (e == 3110) eff->SetScale(2.5f);
  // 3429 carries ailment 19 whatever ailment the monster's attack has.
  eff->ailmentKind = e == 3429 ? 19 : attackAilment;
}

// Builds one shot in layers, where later steps overwrite earlier ones: the presets, the table row,
// the steps for single ids, the target, and then the aim at the player. At the end the monster
// itself is turned. Moving a step changes which value wins.
void jObject_Monster::RunProjectileEffect(int32_t e) {
  jObject_Effect* eff = SpawnOwnEffect(e);
  if (eff == nullptr) return;
  const double mx = GetX();
  const double my = GetY();
  const int8_t f = direction < 0 ? -1 : 1;
  // These presets must come before the table, since a 0 in a row means that they stay.
  eff->moveSpeed = 12.0f;
  eff->workA = eff->workB = 2000;

  for (const ShotStart& s : kShotStarts) {
    if (!InBand(e, s.ids.low, s.ids.high)) continue;
    // Example: 3150 from a monster at (1000, 500) facing left starts at (840, 456), with speed 20
    // and both works at 1000.
    if (s.moved) eff->SetPos(mx + s.dx * f + s.cx, my + s.dy);
    if (s.speed != 0.0f) eff->moveSpeed = s.speed;
    if (s.setAlphaStep) eff->alphaStep = s.alphaStep;
    if (s.workA != 0) eff->workA = s.workA;
    if (s.workB != 0) eff->workB = s.workB;
    if (s.scale != 0.0f) eff->SetScale(s.scale);
    if (s.fading >= 0) eff->fading = static_cast<uint8_t>(s.fading);
    break;
  }
  if (e == 3101 || e == 3931) {
    double px = 0.0, py = 0.0;
    const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
    if (own != nullptr) own->GetPos(&px, &py);
    // Turns toward the local player's side; the same x counts as right. Without a local player the
    // direction is -1.
    eff->SetDirection(own != nullptr && px >= mx ? 1 : -1);
  }
  if (e == 3467 && attackTargetId == -1) eff->workA = eff->workB = 400;
  if (e == 3484) {
    // Takes one ring place at random, where 3489 fills all six at once.
    const auto i = static_cast<size_t>(CrtRand() % 6);
    eff->SetPos(mx + f * kRingX[i], my + kRingY3484[i]);
  }
  if (e == 3880 && f == -1) eff->SetDirection(-1);
  if (e == 3893 || e == 6468 || e == 6469) eff->SetDirection(f);
  if (e >= 6513 && e <= 6520) {
    // Only x comes from the lane; y keeps the height from the table row. Lane 3 gives an x from
    // -800 to -701.
    const int32_t k = TakeLane();
    eff->SetSpawnPosition(kLaneX[static_cast<size_t>(k)] + CrtRand() % 100, eff->GetY());
    // Changes the monster's own field, so the shot gets targetKind 0 below and the monster stays
    // without a target after this call.
    attackTargetId = -1;
  }
  if (e == 6523) {
    double tx = 0.0, ty = 0.0;
    // The table row has already put the shot at the monster, and it stays there when the player is
    // not found.
    if (FindAimedPlayer(attackTargetId, static_cast<int16_t>(attackTargetId & 0xFFFF), &tx, &ty)) {
      eff->SetPos(tx, ty);
    }
  }

  // Clears the spawned aim, so the shot holds zeros until aimAt finds a player to fill them in.
  eff->aimAngle = eff->aimX = eff->aimY = 0.0f;
  eff->targetKind = attackTargetId != -1 ? 1 : 0;
  eff->targetId = static_cast<int16_t>(attackTargetId & 0xFFFF);
  eff->ailmentKind = attackAilment;
  // Stands after the shared target setup because it takes the target away again.
  if (e == 6528) {
    eff->SetPos(mx + 120.0 * f, my - 270.0);
    eff->targetKind = 0;
    eff->targetId = -1;
    eff->SetDirection(f);
    eff->SetAngle(0.0f);
  }
  // Runs after the direction steps above and so wins over them when there is a target, except for
  // the ids listed here.
  if (attackTargetId >= 0 &&
      !IsOneOf(e, {3931, 3101, 3805, 3810, 6407, 3820, 6472, 3880, 6528, 6529, 6530})) {
    eff->SetDirection(1);
  }

  // Brings angles from -180 to 0 into the range 0 to 180 and keeps the side in the direction: -90
  // becomes 90 with direction -1, while 90 stays 90 with direction 1.
  const auto turn = [](jObject_Effect& shot) {
    if (shot.aimAngle >= -180.0f && shot.aimAngle <= 0.0f) {
      shot.SetDirection(-1);
      shot.aimAngle += 180.0f;
    } else {
      shot.SetDirection(1);
    }
  };
  const auto aimAt = [&](const jObject& player) {
    double px = 0.0, py = 0.0;
    player.GetPos(&px, &py);
    // The angle points 35 pixels above the player's position, but aimY keeps the position itself:
    // a player at y 500 gives an angle toward 465 and an aimY of 500.
    eff->aimAngle = eff->AngleTo(px, py - 35.0);
    eff->aimX = static_cast<float>(px);
    eff->aimY = static_cast<float>(py);
    if (e == 3104 || e == 3848) turn(*eff);
  };
  ObjectPoolPort& pools = GetObjectPoolPort();
  const jObject_MyPlayer* own = pools.GetMyPlayer();
  // When the own id is the target but there is no local player, neither branch runs and the aim
  // stays at zero.
  if (attackTargetId == MyCharacterId && own != nullptr) {
    aimAt(*own);
    // Must follow aimAt, since it replaces the angle measured there.
    if (e == 3164 || e == 3150) eff->aimAngle = 90.0f;
    if (e == 6472) {
      eff->aimAngle = 90.0f;
      eff->aimY += 50.0f;
    }
    if (e == 3686) eff->SetDirection(f);
  } else if (attackTargetId != MyCharacterId) {
    for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
      const jObject* player = pools.GetPlayer(i);
      if (player != nullptr && player->inUse != 0 &&
          static_cast<int16_t>(player->serverId & 0xFFFF) == eff->targetId) {
        // The first player that matches is taken, because the low 16 bits of two ids may be equal.
        aimAt(*player);
        break;
      }
    }
  }
  if (e != 3104 && !IsOneOf(typeId, {1006008, 1006010, 1006012, 1018504})) {
    // Turns the monster toward the aim. The shot's start was worked out from the old facing in f,
    // so the turn affects later effects and not this one.
    SetDirection(eff->aimX < static_cast<float>(mx) ? -1 : 1);
  }
}

}  // namespace vaelmoor
