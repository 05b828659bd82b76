/*
 * Takes a pet slot from cleared to ready and derives values from its records. Reset empties the
 * slot; typeId, level, motion set and sprite must then be in place before SetupFromItem, which
 * checks its inputs ahead of the first write. It copies the figures of the level's row, unpacks
 * the bonuses, places the pet by its movement kind and starts the fade-in. The row is read once,
 * so a later SetGradeLevel does not refresh those figures.
 */
#include "objects/pet_object.h"

#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/pet_flying.h"
#include "objects/pet_own_state_port.h"
#include "objects/pet_walking.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {
namespace {

constexpr uint8_t kWalkingPet = 1;
constexpr uint8_t kFlyingPet = 2;

}  // namespace

jObject_PET::jObject_PET() {
  attachOffsetX = 0.0f;
  attachOffsetY = 0.0f;
  jObject_PET::Reset();
}

jObject_PET::~jObject_PET() = default;

// reportSink_ is left alone, so a sink set once goes on serving the slot through later setups.
void jObject_PET::Reset() {
  jObject::Reset();
  value1 = value2 = amountInStep = furtherValue = 0;
  decorationX = decorationY = 0.0;
  appearFlag = 0;
  fadeValue = 0.0f;
  owner = nullptr;
  bodyHidden = 0;
  ridden = 0;
  hidden = 0;
  ridingOrder = 0;
  levelUpCountdown = 0;
  m_rideType = 0;
  holdStill = 0;
  jumpKind = 0;
  sentJumpKind = 0;
  skillId = 0;
  sentSkillId = 0;
  attackDamage = 0;
  damageTaken = 0;
  sentDamage = 0;
  dead = 0;
  sentDead = 0;
  alpha = 0.0f;
  targetKind = 0;
  targetIds.fill(-1);
  petName.Assign(u"");
  level = 1;
  evasion = 0;
  defence = 0;
  shielding = 0;
  pendingDamage = -1;
  attackerId = -1;
  expNeeded = 0;
  exp = 0;
  maxHp = 0;
  hp = 0;
  staminaMax = 0;
  stamina = 0;
  fadeState = 0;
  recordN = 0;
  followTarget = nullptr;
  modeDelay = 0;
  requestedMode = 1;
  mode = 1;
  modeFlag = 0;
  actionPhase = 4;
  moveKind = 0;
  petClass = 0;
  goalX = -1.0f;
  attackCooldown = 0;
  pickupCooldown = 0;
  petTimer = 0;
  warpCountdown = 0;
  warpPhase = 0;
  sentWarpPhase = 0;
  stuckFrames = 0;
  lastX = lastY = 0.0;
  jumpStartX = jumpStartY = 0.0;
  moveMode = 0;
  sentMoveMode = 0;
  targetSpeed = 0.0f;
  sentTargetSpeed = 0.0f;
  moveChanged = 0;
  attachKind = 0;
  sentAttachKind = 0;
  attachId = 0;
  sentAttachId = 0;
  pickupBusy = 0;
  attachOffsetX = 0.0f;
  attachOffsetY = 0.0f;
  riseSpeed = 0.0f;
  sentRiseSpeed = 0.0f;
  playCount = 0;
  waitCount = 0;
  motionCounters.fill(0);
  hpChanged = 0;
  sayTopic = -1;
  sayLine = 0;
  sayTime = 0;
  frameHeight = 80;
  hitFlag = 0;
  delayCounter = 0;
  equipSprite.Reset();
}

bool jObject_PET::SetupFromItem(jObject* ownerPlayer, uint8_t useSummonedRecord) {
  if (ownerPlayer == nullptr) return false;
  ItemDatabase& items = GetItemDatabase();
  const PetRecord* rec = items.FindPet(typeId);
  if (rec == nullptr || motionSet == nullptr || sprite == nullptr) return false;
  if (motionSet->motionCount < 1 || !motionSet->motions) return false;
  const jMotion& first = motionSet->motions[0];
  if (first.frameCount < 1 || !first.frames) return false;
  const jSpriteFrame* frame = SpriteSet::GetFrame(sprite, first.frames[0].frame0);
  if (frame == nullptr || !frame->image) return false;

  frameHeight = frame->image->height;
  const int32_t row = level - 1;  // level is kept within 1..10 by SetGradeLevel
  kindIndex = rec->petIndex;
  petClass = rec->byteD;
  moveKind = static_cast<uint8_t>(rec->levelNtoU[7][row] & 0xFF);
  if (useSummonedRecord != 0) {
    // The record is the summoned pet's, but the row is still this pet's level. If no such record
    // is found, recordN keeps its earlier value.
    const int32_t summoned = GetPetOwnStatePort().SummonedPetId();
    const PetRecord* own = summoned >= 1 ? items.FindPet(summoned) : nullptr;
    if (own != nullptr) recordN = own->levelNtoU[0][row];
  } else {
    recordN = rec->levelNtoU[0][row];
  }
  // Starts at the bare maximum; GetMaxHpWithEquip adds the worn item's bonus on demand.
  maxHp = hp = rec->levelK[row];
  staminaMax = rec->levelL[row];
  stamina = 60;
  expNeeded = rec->levelJ[row];
  exp = 0;
  displayStatO = rec->levelNtoU[1][row];
  displayStatP = rec->levelNtoU[2][row];
  const int32_t packed = GetPetOwnStatePort().PackedPetBonus();
  UnpackBonuses(packed);
  items.UnpackPetValue(packed, typeId);
  // Placement needs owner, and moveKind from above, so both must be set before the call.
  owner = ownerPlayer;
  PlaceNearOwner();
  // The counters belong to the local character, so setting up somebody else's pet must not clear
  // them.
  if (ownerPlayer->serverId == MyCharacterId) GetPetOwnStatePort().ResetPetCounters();
  alpha = 0.0f;
  fadeState = 1;
  return true;
}

void jObject_PET::PlaceNearOwner() {
  if (owner == nullptr) return;
  if (moveKind == kWalkingPet) PetB_PlaceBesideOwner(this);
  if (moveKind == kFlyingPet) PetA_PlaceNearOwner(this);
}

int32_t jObject_PET::GetMaxHpWithEquip() const {
  constexpr size_t kHpBonusOffset = 72;
  const ItemRecord<15>* item = GetItemDatabase().FindSection<15>(equipItemId);
  if (item == nullptr) return maxHp;
  const uint8_t* b = item->bytes + kHpBonusOffset;
  // The bonus is stored low byte first and is unsigned: bytes 0x2C, 0x01 add 300.
  return maxHp + static_cast<int32_t>(static_cast<uint16_t>(b[0] | b[1] << 8));
}

void jObject_PET::UnpackBonuses(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  // The fields from the top are 9, 6, 6, 6 and 5 bits wide: 25835812 unpacks to 3, 5, 7, 9 and 4.
  // bonus1 comes from the signed value and is negative when the top bit is set; the others are
  // masked from the unsigned copy, giving 0..63, or 0..31 for bonus5.
  bonus1 = value >> 23;
  bonus2 = static_cast<int32_t>((v >> 17) & 0x3F);
  bonus3 = static_cast<int32_t>((v >> 11) & 0x3F);
  bonus4 = static_cast<int32_t>((v >> 5) & 0x3F);
  bonus5 = static_cast<int32_t>(v & 0x1F);
}

void jObject_PET::SetGradeLevel(int32_t value) {
  // Clamping, for example 0 to 1 and 37 to 10, keeps level - 1 a row index within 0..9.
  level = static_cast<uint8_t>(value < 1 ? 1 : (value > 10 ? 10 : value));
}

}  // namespace vaelmoor
