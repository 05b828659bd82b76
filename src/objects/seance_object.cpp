/*
 * Runs a spirit that floats beside a player. Summon fills it from its item record, places it and
 * starts the fade-in. Each frame ProcessInView finds the owner again, advances the action, follows
 * the owner, and then updates the fade, the attached effects and the trail from the new position.
 * Frame events spawn the attack effects through the stage port. Only the local player's spirit
 * reports its actions, once for each change of action id.
 */
#include "objects/seance_object.h"

#include <algorithm>
#include <cstring>

#include "core/one_of.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_script_port.h"
#include "objects/on_screen_frame.h"
#include "objects/player_object.h"
#include "objects/player_report_sink.h"
#include "objects/quest_mark_port.h"
#include "objects/seance_ports.h"
#include "platform/numeric.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

namespace {

// From 0 the alpha reaches 170 after 20 frames, and the 21st passes the limit and ends the
// fade-in. A fade-out from 170 likewise ends on its 21st frame, when the value drops below 0.
constexpr float kFadeStep = 8.5f;

struct SpiritType {
  int32_t typeId;
  const char* summonSound;
  int32_t soundId;
  int16_t elementBack;  // the element effect sits at (x - elementBack * d, y + elementDown)
  int16_t elementDown;
};

// Some rows share a sound file but each has its own sound id. A type without a row is summoned
// silently and has its element effect exactly at its position.
constexpr SpiritType kSpiritTypes[] = {
    {6810001, "sound/Sean_Effect/QW_Summons_01.wav", 2000, 15, 8},
    {6810002, "sound/Sean_Effect/QW_Summons_02.wav", 2001, 11, 8},
    {6810003, "sound/Sean_Effect/QW_Summons_03.wav", 2002, 0, 0},
    {6810004, "sound/Sean_Effect/QW_Summons_04.wav", 2003, 0, 0},
    {6810005, "sound/Sean_Effect/QW_Summons_05.wav", 2004, 21, 3},
    {6810006, "sound/Sean_Effect/QW_Summons_06.wav", 2005, 5, 3},
    {6810007, "sound/Sean_Effect/QW_Summons_07.wav", 2006, 0, 0},
    {6810008, "sound/Sean_Effect/QW_Summons_08.wav", 2007, 15, 8},
    {6820001, "sound/Sean_Effect/QW_Summons_09.wav", 2008, 0, 0},
    {6820002, "sound/Sean_Effect/QW_Summons_09.wav", 2009, 0, 0},
    {6820003, "sound/Sean_Effect/QW_Summons_11.wav", 2010, 11, 3},
    {6820004, "sound/Sean_Effect/QW_Summons_09.wav", 2011, 0, 0},
    {6820005, "sound/Sean_Effect/QW_Summons_09.wav", 2012, 0, 0},
    {6820006, "sound/Sean_Effect/QW_Summons_10.wav", 2013, 5, 3},
    {6820007, "sound/Sean_Effect/QW_Summons_09.wav", 2014, 5, 3},
    {6820008, "sound/Sean_Effect/QW_Summons_09.wav", 2015, 0, 0},
    {6830001, "sound/Sean_Effect/QW_Summons_12.wav", 2016, 11, 8},
    {6830002, "sound/Sean_Effect/QW_Summons_13.wav", 2017, -11, 3},
};

// Returns null for a type without a row; the callers have to allow for that.
const SpiritType* FindSpiritType(int32_t typeId) {
  for (const SpiritType& t : kSpiritTypes)
    if (t.typeId == typeId) return &t;
  return nullptr;
}

bool IsOpaqueType(int32_t typeId) {
  return typeId == 6830001 || typeId == 6830002;
}

// How far behind (K) and above (H) its owner a spirit of the type floats.
void PlaceBesideOwner(int32_t typeId, int32_t* k, int32_t* h) {
  switch (typeId) {
    case 6810004:
      *k = 80;
      *h = 100;
      return;
    case 6820002:
    case 6820003:
    case 6820004:
    case 6830002:
      *k = 65;
      *h = 100;
      return;
    case 6830001:
      *k = 65;
      *h = 90;
      return;
    default:
      *k = 50;
      *h = 80;
  }
}

// Reads the bytes one by one, so p needs no alignment: 1, 2, 0, 0 gives 513. Each byte is widened
// to unsigned before the shift, because a top byte of 128 or more would not fit a signed result.
int32_t LoadLe32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

// Effect kinds handed to EndSeanceEffects. The calls pass the lengths 3 and 6 as plain numbers, so
// these must change together with the lists.
constexpr int32_t kFollowEnds[] = {8009, 8014, 8024};
constexpr int32_t kAttackEnds[] = {8009, 8010, 8014, 8015, 8024, 8025};

}  // namespace

jObject_Seance::jObject_Seance() {
  // Named with its class because a constructor runs this class's own Reset, never an override.
  jObject_Seance::Reset();
}

jObject_Seance::~jObject_Seance() = default;

void jObject_Seance::Reset() {
  jObject::Reset();
  ClearAction();
  skillLevel = 0;
  trailCounter = 0;
  owner = nullptr;
  ownerId = -1;
  trailEnabled = 0;
  trail = {};
  alpha = 0.0f;
  fadeMode = 0;
  drawScale = 0.0f;
  followFlag = 0;
  ownerValueA = -1;
  spawnValueA = -1;
  spawnValueB = -1;
  spawnByteA = spawnByteB = spawnByteC = 255;
  effectFloat = 0.0f;
  linkedSkillId = 0;
  recordByteA = 0;
  element = 0;
  recordShort = 0;
  spiritName.fill(0);
  recordByteB = 0;
  recordIntA = 0;
  recordIntB = 0;
  // 255 marks an empty slot; GetRelayTarget returns the same value for an index out of range.
  relayTargets.fill(255);
  questMark.reset();
}

void jObject_Seance::DeleteElementEffect() {
  elementEffect.reset();
}

void jObject_Seance::DeleteQuestMark() {
  questMark.reset();
}

// Both action ids go to 0 together. FollowOwner therefore sees no change to report, and the same
// action started again later counts as new.
void jObject_Seance::ClearAction() {
  actionId = 0;
  effectMode = 0;
  relayedActionId = 0;
  relayMode = 0;
  targetKind = 0;
  targetIds.fill(-1);
  relayKind = 0;
  secondEffectKind = 0;
  effectState = 0;
  effectSkillId = 0;
  effectSkillFlag = 1;
}

// The sink is not owned. Null makes SendRelay use the default sink.
void jObject_Seance::SetReportSink(PlayerReportSink* sink) {
  sink_ = sink;
}

uint8_t jObject_Seance::GetRelayTarget(int32_t index) const {
  return index >= 0 && index < kRelayTargets ? relayTargets[index] : 255;
}

void jObject_Seance::SetSpiritName(const char16_t* text) {
  // The fill also supplies the terminator, since the loop stops before the last element.
  spiritName.fill(0);
  if (text == nullptr) return;
  // The record's name has at most 31 characters; the copy never runs past the buffer either way.
  for (size_t i = 0; i + 1 < spiritName.size() && text[i] != 0; ++i) spiritName[i] = text[i];
}

// Maps the element to an effect kind, with 0 for none. Element 2 depends on the type: 6830002 gets
// 140, the others 142.
int32_t jObject_Seance::ElementEffectKind() const {
  switch (element) {
    case 1:
      return 140;
    case 4:
      return 141;
    case 2:
      return typeId == 6830002 ? 140 : 142;
    case 3:
      return 143;
    default:
      return 0;
  }
}

// The local player is fetched directly; other owners are searched for by server id. A slot not in
// use is passed over even if its id still matches.
jObject* jObject_Seance::FindOwner() const {
  ObjectPoolPort& pools = GetObjectPoolPort();
  if (ownerId == MyCharacterId) return pools.GetMyPlayer();
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    jObject_Player* player = pools.GetPlayer(i);
    if (player != nullptr && player->inUse != 0 && player->serverId == ownerId) return player;
  }
  return nullptr;
}

// The caller sets typeId, sprite and motionSet beforehand. The checks all come before the first
// write, so a false return leaves the spirit unchanged.
bool jObject_Seance::Summon(jObject* newOwner) {
  if (newOwner == nullptr || motionSet == nullptr || sprite == nullptr) return false;
  const ItemRecord<19>* record = GetItemDatabase().FindSection19(typeId);
  if (record == nullptr) return false;
  // Proves that motion 0 has a first frame and that its image exists, because the lines after it
  // follow those pointers.
  if (motionSet->motionCount < 1 || !motionSet->motions || motionSet->motions[0].frameCount < 1 ||
      !motionSet->motions[0].frames)
    return false;
  const jSpriteFrame* first = sprite->Frame(motionSet->motions[0].frames[0].frame0);
  if (first == nullptr || !first->image) return false;

  // The offsets are places in the item record and must stay in step with its layout. Two-byte and
  // four-byte values are stored low byte first.
  const uint8_t* b = record->bytes;
  recordShort = static_cast<uint16_t>(b[616] | b[617] << 8);
  SetSpiritName(record->name);
  recordIntB = LoadLe32(b + 596);
  recordByteA = b[600];
  recordLevel = b[66];
  recordByteB = b[601];
  element = b[608];
  recordIntA = LoadLe32(b + 604);
  owner = newOwner;
  // The id is kept beside the pointer because ProcessInView uses it to find the owner anew.
  ownerId = newOwner->GetServerId();

  int32_t k = 0, h = 0;
  PlaceBesideOwner(typeId, &k, &h);
  // Behind means against the facing: with k 50 and the owner at x 500, direction 1 gives 450 and
  // direction -1 gives 550.
  SetPos(owner->GetX() - k * owner->GetDirection(), owner->GetY() - h);
  layer = owner->layer;

  LoadSprite(summonSprite, u"./Data/Obj/Effect/SeanceSummon_Effect.spr");
  summonMotionSet = std::make_unique<jMotionSet>();
  // A failed load only drops the summoning effect; the spirit itself still appears.
  if (!summonMotionSet->Load(u"./Data/Obj/Effect/SeanceSummon_Effect.mot")) summonMotionSet.reset();
  if (summonSprite && summonMotionSet) {
    auto effect = std::make_unique<jObject>();
    // The effect borrows the sprite and the motion set as raw pointers, so both members must
    // outlive it.
    effect->sprite = summonSprite.get();
    effect->motionSet = summonMotionSet.get();
    effect->SetMotion(0);
    effect->SetFrame(0);
    effect->typeId = 0;
    effect->inUse = 1;
    effect->active = 1;
    effect->SetLoop(0);
    effect->SetPos(GetX(), GetY());
    summonEffect = std::move(effect);
  }
  if (const SpiritType* type = FindSpiritType(typeId))
    PlaySound2D(type->soundId, type->summonSound, 0, 0);
  fadeMode = 1;
  alpha = 0.0f;
  if (!scriptPath.empty()) GetObjectScriptPort().RunSeanceQuestState(scriptPath, typeId);
  return true;
}

bool jObject_Seance::ProcessInView(const Rect& /*view*/) {
  // The owner is looked up again each frame: a player that left is never read through a stale
  // pointer.
  if (owner != nullptr) owner = FindOwner();
  if (owner == nullptr) {
    // An owner that is gone clears the spirit's state, and nothing below may run on it.
    Reset();
    return false;
  }
  // An attack that ends here is already back to standing when FollowOwner compares motions. The
  // position is read only after both calls, so the effects below sit where the spirit is in this
  // frame.
  UpdateActions();
  FollowOwner();
  StepFrame();

  const double x = GetX(), y = GetY();
  const int32_t d = GetDirection();
  if (summonEffect) {
    if (summonEffect->IsLastFrame() && summonEffect->GetDelay() <= 0) {
      summonEffect.reset();
    } else {
      // For this type the effect sits 12 behind the spirit: at x 400 facing 1 it is drawn at 388.
      summonEffect->SetPos(typeId == 6810005 ? x - 12 * d : x, y);
      summonEffect->Process();
    }
  }

  const float a = std::min(alpha, 255.0f);
  if (fadeMode == 1) {
    alpha = a + kFadeStep;
    // The size grows together with the fade-in, by 0.05 a frame up to full size.
    drawScale = std::min(drawScale + 0.05f, 1.0f);
    if (alpha > 170.0f) {
      fadeMode = 0;
      alpha = 170.0f;
    }
  } else if (fadeMode == 2) {
    alpha = a - kFadeStep;
    if (alpha < 0.0f) {
      alpha = 0.0f;
      fadeMode = 0;
      // The stage is told in the same frame, because mode 0 on its own would bring the steady
      // alpha back on the next one.
      GetSeanceStagePort().ResetOwnerSeance(ownerId);
    }
  } else {
    alpha = IsOpaqueType(typeId) ? 255.0f : 170.0f;
  }
  // The alpha goes into the top byte over white: 170 gives 0xAAFFFFFF. It is unsigned before the
  // shift, as 255 would not fit a signed value.
  color = static_cast<int32_t>(static_cast<uint32_t>(FloatToInt(std::min(alpha, 255.0f))) << 24 |
                               0xFFFFFFu);

  if (questMark) {
    // Motion 0 loops above the spirit's head, while motion 1 plays once and then marks itself as
    // done.
    if (questMark->GetTypeId() == 1) {
      if (questMark->GetMotion() == 0) {
        questMark->SetLoop(1);
        questMark->SetPos(x, y - 90.0);
      } else if (questMark->GetMotion() == 1) {
        questMark->SetLoop(0);
        if (questMark->IsLastFrame() && questMark->GetDelay() < 1) questMark->inUse = 0;
      }
    }
    questMark->Process();
    // Tested after Process, so a mark that was retired there is freed in the same frame.
    if (questMark->inUse == 0) questMark.reset();
  }

  if (elementEffect) {
    elementEffect->Process();
    const SpiritType* type = FindSpiritType(typeId);
    const double back = type != nullptr ? type->elementBack : 0;
    const double down = type != nullptr ? type->elementDown : 0;
    // Type 6810001 at (200, 100) facing 1 gets its effect at (185, 108). The negative offset of
    // 6830002 puts it in front instead of behind.
    elementEffect->SetPos(x - back * d, y + down);
    if (elementEffect->inUse == 0) elementEffect.reset();
  }

  if (trailEnabled != 0) UpdateTrail();
  return true;
}

void jObject_Seance::StepFrame() {
  jObject::StepFrame();
}

// Keeps three past positions that fade out. While the spirit has no draw position the records
// neither fade nor advance.
void jObject_Seance::UpdateTrail() {
  int32_t sx = 0, sy = 0;
  if (!GetDrawPos(GetObjectMapPort().GetViewRect(), &sx, &sy)) return;
  for (TrailRecord& r : trail) {
    // The step grows as it is used, so 180 goes to 170, then 159, then 147. Stopping once alpha is
    // no larger than the step keeps the byte from wrapping below 0.
    if (r.alpha > r.step) {
      r.alpha = static_cast<uint8_t>(r.alpha - r.step);
      r.step = static_cast<uint8_t>(r.step + 1);
    }
  }
  // Counts 3, 7 and 11 write slots 0, 1 and 2.
  if ((trailCounter & 3) == 3) {
    trail[trailCounter / 4] = {FloatToInt(GetX()), FloatToInt(GetY()), 180, 10};
  }
  // The counter runs from 0 to 12 and then wraps. Count 12 writes nothing, so the index above
  // never goes past slot 2.
  trailCounter = trailCounter > 11 ? 0 : static_cast<uint16_t>(trailCounter + 1);
}

// A kind outside 0 to 2 removes the mark. A valid kind makes one only when none stands, so to
// change the kind the old mark has to be removed first.
void jObject_Seance::SetQuestMark(int32_t kind) {
  if (kind < 0 || kind > 2) {
    if (questMark) {
      questMark->inUse = 0;
      questMark.reset();
    }
    return;
  }
  if (!questMark) GetQuestMarkPort().AttachEffectToSeanceB(*this, kind);
}

void jObject_Seance::ShowQuestMark(bool show) {
  SetQuestMark(show ? 0 : -1);
}

void jObject_Seance::DrawSpirit(const Rect& view) {
  const uint32_t colour = static_cast<uint32_t>(FloatToInt(alpha)) << 24 | 0xFFFFFFu;
  // The trail is asked for only while the spirit is not in motion 0.
  DrawWithTrail(view, static_cast<int32_t>(colour), GetMotion() != 0);
}

// Turns a stored map position into a screen position with the current frame's offset. With x 500,
// a view starting at 300, an offset of 10, scale 1 and direction -1 the result is 190. On false
// the outputs are not written.
bool jObject_Seance::GetTrailScreenPos(const Rect& view, int32_t* sx, int32_t* sy, int32_t tx,
                                       int32_t ty) const {
  const MotionFrame* rec = GetCurrentFrameRec();
  if (rec == nullptr) return false;
  const int32_t offX = frameLayer == 1 ? rec->x1 : frameLayer == 2 ? rec->x2 : rec->x0;
  const int32_t offY = frameLayer == 1 ? rec->y1 : frameLayer == 2 ? rec->y2 : rec->y0;
  const float s = GetScale();
  const int32_t d = GetDirection();
  if (drawMode != kDrawModeScreen) {
    tx -= view.left;
    ty -= view.top;
  }
  *sx = FloatToInt(d * (s * offX) + tx);
  *sy = FloatToInt(s * offY + ty);
  return true;
}

void jObject_Seance::DrawWithTrail(const Rect& view, int32_t colour, bool withTrail) {
  OnScreenFrame at;
  if (!FindOnScreenFrame(*this, view, &at)) return;
  const int32_t sx = at.sx, sy = at.sy, ox = at.px, oy = at.py;
  jSpriteFrame* spriteFrame = at.frame;
  const bool level = angle == 0.0f;
  if (trailEnabled != 0 && withTrail) {
    // The ghosts are drawn before the body, so the body lies on top of them.
    for (int32_t i = 2; i >= 0; --i) {
      // A ghost keeps the spirit's colour but uses the fading alpha of its own record.
      const uint32_t c =
          (static_cast<uint32_t>(color) & 0xFFFFFFu) | static_cast<uint32_t>(trail[i].alpha) << 24;
      int32_t tx = 0, ty = 0;
      GetTrailScreenPos(view, &tx, &ty, trail[i].x, trail[i].y);
      // A turned frame has the pivot (ox, oy) taken off its position, while an upright one is
      // passed as it is; the body below follows the same rule.
      spriteFrame->DrawEx2(level ? tx : tx - ox, level ? ty : ty - oy, direction, drawScale, angle,
                           c, static_cast<float>(ox), static_cast<float>(oy));
    }
  }
  if (level) {
    spriteFrame->DrawEx2(sx, sy, direction, drawScale, angle, static_cast<uint32_t>(colour),
                         static_cast<float>(ox), static_cast<float>(oy));
  } else {
    spriteFrame->DrawEx2(sx - ox, sy - oy, direction, drawScale, angle,
                         static_cast<uint32_t>(color), static_cast<float>(ox),
                         static_cast<float>(oy));
  }
  // A chosen frame layer lasts for one completed draw; after it the offsets come from x0 and y0
  // again.
  frameLayer = 0;
}

void jObject_Seance::UpdateActions() {
  switch (GetMotion()) {
    case 0:
      UpdateStand();
      break;
    case 1:
      UpdateFollow();
      break;
    case 2:
      UpdateAttack();
      break;
    case 3:
      UpdateSecondAttack();
      break;
    default:
      break;
  }
  // Read after the motion's handler, which may have switched to another motion and frame.
  const MotionFrame* rec = GetCurrentFrameRec();
  if (GetDelay() == 1 && rec != nullptr && rec->event != 0) SpawnFrameEffects(rec->event);
}

void jObject_Seance::UpdateStand() {
  if (IsLoop() == 0) SetLoop(1);
  if (owner != nullptr) SetDirection(owner->GetDirection());
}

void jObject_Seance::UpdateFollow() {
  UpdateStand();
  if (owner != nullptr && GetSeanceOwnerPort().OwnerState(*owner).spiritFlag != 0) {
    // The follow motion ends three of the kinds, the attack motion all six.
    GetSeanceStagePort().EndSeanceEffects(ownerId, kFollowEnds, 3, false);
  }
}

void jObject_Seance::UpdateAttack() {
  if (IsLoop() != 0) SetLoop(0);
  if (owner != nullptr && GetSeanceOwnerPort().OwnerState(*owner).spiritFlag != 0) {
    GetSeanceStagePort().EndSeanceEffects(ownerId, kAttackEnds, 6, ownerId == MyCharacterId);
  }
  EndAction();
}

void jObject_Seance::UpdateSecondAttack() {
  if (IsLoop() != 0) SetLoop(0);
  EndAction();
}

// Returns to standing when the last frame has run out. ClearAction comes first, so the finished
// action's targets and effect settings do not carry over into the stand.
void jObject_Seance::EndAction() {
  if (IsLastFrame() && GetDelay() < 1) {
    ClearAction();
    SetAction(0);
    return;
  }
  const MotionFrame* rec = GetCurrentFrameRec();
  // True when frame 1 has its full delay left; any movement from the attack is stopped there.
  if (GetFrame() == 1 && rec != nullptr && GetDelay() == rec->delay) {
    moveSpeed = 0.0f;
    workF = 0.0f;
  }
}

// With effectMode other than 2 the event makes a single effect, set up by its kind. In mode 2 it
// makes the event's effect and then a second one of secondEffectKind. The switch is on the spawned
// effect's typeId, not on the event number.
void jObject_Seance::SpawnFrameEffects(int32_t kind) {
  SeanceStagePort& stage = GetSeanceStagePort();
  const double x = GetX(), y = GetY();
  const int32_t d = GetDirection();
  // Level 1 gives 0 and level 3 gives 100.
  const int32_t work = skillLevel * 50 - 50;
  const int16_t first_id = targetIds[0];
  // A first id of -1 means no target, so the kind is set to 0 with it.
  auto target_from_first = [&](jObject_Effect& e) {
    e.targetKind = first_id == -1 ? 0 : targetKind;
    e.targetId = first_id;
  };
  // The effect takes the hit kind of a skill linked to the action, and the spirit's float.
  auto linked_skill = [&](jObject_Effect& e, int32_t skill) {
    if (const SkillEntry* record = GetSkillTable().Find(skill))
      e.ailmentKind = SkillHitKind(*record);
    // The float is handed over even when the skill has no record; only the hit kind depends on it.
    e.fxFloatA = effectFloat;
  };

  if (effectMode != 2) {
    jObject_Effect* e = stage.SpawnSeanceEffect(ownerId, kind, actionValue);
    if (e == nullptr) return;
    const int32_t k = e->typeId;
    if (IsOneOf(k, {8002, 8003, 8030, 8032})) {
      target_from_first(*e);
      e->alphaStep = -5.0f;
      e->fading = 1;
      if (k == 8030) linked_skill(*e, 91017);
      if (k == 8032) linked_skill(*e, 91018);
    } else if (k == 8007) {
      e->SetScale(1.0f);
      e->alphaStep = 0.0f;
      e->fading = 0;
    } else if (IsOneOf(k, {8009, 8010, 8014, 8015, 8024, 8025})) {
      e->fading = 0;
    } else if (k == 8012 || k == 8013) {
      e->SetScale(1.0f);
      e->alphaStep = 0.0f;
      e->fading = 0;
      if (linkedSkillId == 92001) linked_skill(*e, 92001);
      e->targetKind = first_id != -1 ? 1 : 0;
      e->targetId = first_id;
    } else if (IsOneOf(k, {8022, 8028, 8029})) {
      // Placed 100 in front of the spirit, on the side it faces.
      e->SetPos(x + 100.0 * d, y);
      if ((k == 8028 || k == 8029) && linkedSkillId == 92004) linked_skill(*e, 92004);
      target_from_first(*e);
    } else {
      e->SetPos(x, y);
      e->targetKind = 0;
      e->targetId = -1;
    }
    // These fields are shared by all kinds of this mode and are written after the branches, so a
    // branch cannot give its effect a speed of its own.
    e->fxState = effectState;
    e->moveSpeed = 0.0f;
    e->skillFlag = effectSkillFlag;
    e->skillId = effectSkillId;
    e->workA = e->workB = work;
    e->casterLevel = recordLevel;
    return;
  }

  // For kind 4, ids from 10000 up are shifted down: 10025 becomes 25. A negative id of kind 4
  // leaves the effect's target as it was.
  auto target_rule = [&](jObject_Effect& e) {
    if (targetKind == 4) {
      if (first_id >= 10000) {
        e.targetKind = 4;
        e.targetId = static_cast<int16_t>(first_id - 10000);
      } else if (first_id >= 0) {
        e.targetKind = 4;
        e.targetId = first_id;
      }
    } else {
      e.targetKind = targetKind;
      e.targetId = first_id;
    }
  };
  if (jObject_Effect* e = stage.SpawnSeanceEffect(ownerId, kind, actionValue)) {
    const int32_t k = e->typeId;
    if (IsOneOf(k, {8001, 8017, 8019})) {
      // The only branch with a moving effect: it starts 50 ahead and 35 up and flies at speed 20.
      e->SetPos(x + 50.0 * d, y - 35.0);
      target_from_first(*e);
      e->alphaStep = -0.2f;
      e->fading = 1;
      e->moveSpeed = 20.0f;
      e->workA = e->workB = work;
    } else if (IsOneOf(k, {8006, 8026, 8031, 8033})) {
      e->SetScale(1.0f);
      e->alphaStep = 0.0f;
      e->fading = 0;
      if (k == 8026 && linkedSkillId == 92004) linked_skill(*e, 92004);
      if (k == 8031) linked_skill(*e, 91017);
      if (k == 8033) linked_skill(*e, 91018);
      // Set before the chase call, so that UpdateEffectChase receives the effect with its target
      // filled in.
      target_rule(*e);
      if (stage.UpdateEffectChase(x, y, *e)) {
        e->SetPos(e->aimX, e->aimY);
      } else {
        // Without an aim point the distance comes from the level: level 3 puts the effect 100
        // ahead, level 1 at the spirit's own x.
        e->SetPos(x + d * (skillLevel - 1) * 50.0, y + (k == 8026 ? 85.0 : 95.0));
      }
      e->targetKind = 0;
      e->fxState = effectState;
      e->skillId = effectSkillId;
      e->moveSpeed = 0.0f;
      e->skillFlag = effectSkillFlag;
    } else {
      e->SetPos(x, y - 35.0);
      e->moveSpeed = 0.0f;
      e->targetKind = 0;
      e->targetId = -1;
      e->workA = e->workB = 2000;
    }
    // Applied after the branches because two of them set the target kind to 0. With kind 4 and a
    // negative id, what the branch left stays in force.
    target_rule(*e);
    e->fxState = effectState;
    e->skillId = effectSkillId;
    e->skillFlag = effectSkillFlag;
  }
  // Tried even when the first spawn gave nothing. This effect has no target and stays where the
  // spirit is.
  if (jObject_Effect* e2 = stage.SpawnSeanceEffect(ownerId, secondEffectKind, actionValue)) {
    e2->targetId = -1;
    e2->targetKind = 0;
    e2->moveSpeed = 0.0f;
    e2->skillFlag = effectSkillFlag;
    e2->skillId = effectSkillId;
    e2->workA = e2->workB = 2000;
    e2->SetScale(1.0f);
    e2->SetPos(x, y);
    e2->casterLevel = recordLevel;
  }
}

void jObject_Seance::FollowOwner() {
  ObjectPoolPort& pools = GetObjectPoolPort();
  SeanceOwnerPort& owners = GetSeanceOwnerPort();
  int32_t k = 0, h = 0;
  PlaceBesideOwner(typeId, &k, &h);
  // Shared by the local player and the other players, so both move their spirits by the same
  // rules.
  auto follow = [&](jObject& o, const SeanceOwnerState& state) {
    SetPos(o.GetX() - k * o.GetDirection(), o.GetY() - h);
    const int32_t m = GetMotion();
    if (m == 2 || m == 3) {
      if (typeId == 6820005 || typeId == 6820007) {
        // For these two types the element effect is taken off throughout motion 2 and attached
        // again at the end of the last frame.
        if (m == 2) DeleteElementEffect();
        if (IsLastFrame() && GetDelay() <= 1)
          GetSeanceStagePort().AttachEffectToSeanceA(*this, ElementEffectKind());
      }
      // Cleared during an attack, so that afterwards an owner in motion 2 can start the follow
      // motion again.
      followFlag = 0;
    } else {
      const int32_t om = o.GetMotion();
      // followFlag records that action 1 was started. SetAction is thus called on a change only,
      // not on each frame, which would keep setting the motion anew.
      if ((om == 0 || state.actionStateA != 0 || state.actionStateB != 0) && followFlag != 0) {
        SetAction(0);
        followFlag = 0;
      } else if (om == 2 && followFlag == 1 && state.edgeFlag != 0) {
        SetAction(0);
        followFlag = 0;
      } else if (om == 2 && followFlag == 0 && state.edgeFlag == 0) {
        SetAction(1);
        followFlag = 1;
      }
    }
    ownerValueA = state.spiritValueA;
    ownerValueB = state.spiritValueB;
  };
  if (ownerId == MyCharacterId) {
    if (jObject_MyPlayer* own = pools.GetMyPlayer()) {
      const SeanceOwnerState state = owners.OwnerState(*own);
      // A state whose spirit flag is 0 moves nothing: position, motion and owner values stay as
      // they were.
      if (state.spiritFlag != 0) follow(*own, state);
    }
  } else {
    for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
      jObject_Player* player = pools.GetPlayer(i);
      if (player == nullptr || player->inUse == 0 || player->serverId != ownerId) continue;
      const SeanceOwnerState state = owners.OwnerState(*player);
      if (state.spiritFlag != 0) follow(*player, state);
    }
  }
  if (owner != nullptr) layer = owner->layer;
  // Comparing the ids sends an action once, however long it lasts. The id is remembered even if
  // relayMode is neither 1 nor 2, so a later change of mode alone sends nothing.
  if (ownerId == MyCharacterId && actionId != relayedActionId) {
    if (actionId != 0 && (relayMode == 1 || relayMode == 2)) SendRelay();
    relayedActionId = actionId;
  }
  if (workC != GetMotion()) workC = GetMotion();
}

void jObject_Seance::SendRelay() {
  FieldMsg49 msg = BuildFieldMsg49(
      static_cast<uint32_t>(ownerId), static_cast<uint16_t>(FloatToIntegral<int16_t>(GetX())),
      static_cast<uint16_t>(FloatToIntegral<int16_t>(GetY())), effectSkillId, relayMode,
      static_cast<uint8_t>(actionId), targetKind);
  // An empty target of -1 travels as 65535.
  for (int32_t i = 0; i < kTargetIds; ++i)
    msg.SetLinkedIds(static_cast<size_t>(i), static_cast<uint16_t>(targetIds[i]));
  // The skill id is filled only in relay mode 1, and the relay targets only in mode 2.
  msg.SetPendingSkillA(relayKind)
      .SetPendingSkillB(secondEffectKind)
      .SetSkillId(relayMode == 1 ? static_cast<int32_t>(actionValue) : 0)
      .SetActionStep(skillLevel)
      .SetSkillState(effectState)
      .SetSkillValue(effectFloat)
      .SetUseSkillLevel(effectSkillFlag)
      .SetSpiritFlag(1)
      .SetCardValue(GetSeanceStagePort().EquippedCardValue(1))
      .SetEffectMode(static_cast<int32_t>(static_cast<int8_t>(effectMode)))
      .SetLinkedSkillId(linkedSkillId);
  if (relayMode == 2)
    for (int32_t i = 0; i < kRelayTargets; ++i)
      msg.SetRelayTargets(static_cast<size_t>(i), relayTargets[i]);
  PlayerReportSink& sink = sink_ != nullptr ? *sink_ : DefaultPlayerReportSink();
  sink.Broadcast(msg.data(), static_cast<int32_t>(kRelayMessageBytes));
  // The serial is written between the two sends: the broadcast goes out before it is set, and the
  // relay gets the message with it. Swapping these lines would change what each receives.
  WriteFieldMsgSerial(msg.data(), static_cast<uint32_t>(MyCharacterId));
  sink.SendToRelay(msg.data(), static_cast<int32_t>(kRelayMessageBytes));
}

}  // namespace vaelmoor
