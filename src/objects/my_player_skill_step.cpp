// The effects of the local player's pending skill step: on every weapon frame that carries an
// event, the step's effect is spawned again and set up by its effect id.

#include <initializer_list>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_steering_port.h"
#include "objects/my_player_object.h"
#include "objects/my_player_skill_effects.h"
#include "objects/player_object.h"
#include "objects/player_own_state_port.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;

// FollowAt passes this kind for its attachments, while the rows 1263, 1304 and 1314 call Follow
// directly with their own effect id as the kind.
constexpr int32_t kFollowKind = jObject_Effect::kUnpinnedFollowKind;
constexpr int16_t kNoTarget = -1;  // 65535 as a 16-bit id

// The sign of the step carries the direction of the fade: Run passes a negative step to fade out
// and a positive one to fade in.
void Fade(jObject_Effect& e, uint8_t on, float step) {
  e.fading = on;
  e.alphaStep = step;
}

// The frame's set-up of one step effect, with the player's rounded position and facing.
class StepSetUp {
 public:
  // Position and facing are read once here, so offsets built from x_, y_ and d_ don't change while
  // the effect itself is being moved. Multiplying by d_ mirrors a forward offset for a player who
  // faces left.
  StepSetUp(jObject_MyPlayer& p, jObject_Effect& e)
      : p_(p), e_(e), x_(p.GetX()), y_(p.GetY()), d_(p.GetDirection()) {}

  void Run();

 private:
  SkillEffectSpawnPort& Spawner() { return GetSkillEffectSpawnPort(); }
  // The lookup can yield null, so callers test the record before they read from it.
  const SkillEntry* Record() const { return GetSkillTable().Find(p_.m_nUseSkillId); }
  float Column(int32_t c, int32_t level) const {
    return jObject_Player::SkillLevelValue(p_.m_nUseSkillId, c, level);
  }
  // Step keeps 16 signed bits and StepByte only the low 8 unsigned ones. An action step of 300
  // reads as 300 here but as 44 through StepByte, so the two are not interchangeable.
  int32_t Step() const { return static_cast<int16_t>(p_.m_wActionStep); }
  int32_t StepByte() const { return static_cast<uint8_t>(p_.m_wActionStep); }

  // At places the effect absolutely, while Nudge moves it from where it stands now. A Nudge after
  // an At therefore adds to it, and an At after a Nudge discards it.
  void At(double ax, double ay) { e_.SetPos(ax, ay); }
  void Nudge(double dx, double dy) { e_.SetPos(e_.GetX() + dx, e_.GetY() + dy); }
  void Owner() { e_.SetDirection(p_.GetDirection()); }
  void Hits() { F::HitCount(e_) = static_cast<int8_t>(p_.m_hitCount); }
  void Link() { e_.SetLink(p_.m_nUseSkillId, static_cast<uint8_t>(p_.m_cUseSkillLevel)); }
  // Without a skill record the byte keeps the value it had from the spawn.
  void Attr() {
    if (const SkillEntry* r = Record()) F::SkillRecordByte(e_) = r->value7;
  }
  // Like Attr, and also takes column 3 at the current skill level. AttrB1 reads the same column
  // one level higher, so at level 3 this reads level 3 and AttrB1 reads level 4.
  void AttrB() {
    if (const SkillEntry* r = Record()) {
      F::SkillRecordByte(e_) = r->value7;
      F::SkillParamF(e_) = Column(3, p_.m_cUseSkillLevel);
    }
  }
  void AttrB1() {
    if (const SkillEntry* r = Record()) {
      F::SkillRecordByte(e_) = r->value7;
      F::SkillParamF(e_) = Column(3, p_.m_cUseSkillLevel + 1);
    }
  }
  // Only the first entry of the player's target list is handed over, together with the kind that
  // tells how to read it.
  void Target() { F::SetTarget(e_, p_.m_targetKind, p_.m_targetIds[0]); }
  // The first pair (player motion, skill step) that matches sets the effect's motion.
  void MotionBy(std::initializer_list<std::array<int32_t, 3>> rows) {
    // When no row matches, the effect keeps the motion it already has.
    for (const auto& r : rows) {
      if (p_.GetMotion() == r[0] && p_.GetSkillStep() == r[1]) {
        e_.SetAction(r[2]);
        return;
      }
    }
  }
  // Attaches a second effect to the one being set up. The result can be null, so callers check it
  // before they place or scale it.
  jObject_Effect* Follow(int32_t id, int32_t kind, int32_t motion) {
    return Spawner().AttachEffectToEffect(e_, LoadEffectSprite(id), GetEffectSprite(id), kind,
                                          motion);
  }
  // FU(id, motion) at (a, b), facing 1, hidden unless `shown`.
  jObject_Effect* FollowAt(int32_t id, int32_t motion, double ax, double ay, uint8_t shown = 0) {
    jObject_Effect* f = Follow(id, kFollowKind, motion);
    if (f == nullptr) return nullptr;
    f->SetPos(ax, ay);
    // The follower's facing is fixed at 1 whatever the player's is, so a caller that wants a
    // mirrored offset has to work it into ax.
    f->SetDirection(1);
    f->SetLoop(shown);
    return f;
  }
  // This spawns at the player's raw coordinates cut to integers, not at x_ and y_, which is why
  // callers set the position again afterwards.
  jObject_Effect* SpawnHit(int32_t id) {
    return Spawner().SpawnHitEffect(p_.GetServerId(), id, static_cast<int32_t>(p_.x),
                                    static_cast<int32_t>(p_.y), 1, p_.layer, 0, 1);
  }
  void ExtraOf1594(int32_t id, double ax, double ay);
  void Chase1290();
  void Row1315();
  void Row1482(int32_t extra);
  void LinkedTargetRow(double ay);

  jObject_MyPlayer& p_;
  jObject_Effect& e_;
  double x_, y_;
  int32_t d_;
};

// Spawns a companion that copies target kind, hit count and link from e_ rather than from the
// player. It relies on SpawnSkillStepEffects having filled those fields before Run starts.
void StepSetUp::ExtraOf1594(int32_t id, double ax, double ay) {
  jObject_Effect* k = Spawner().SpawnMySkillEffect(p_, id, p_.GetSkillId(), 1);
  if (k == nullptr) return;
  k->SetDirection(p_.GetDirection());
  F::NoFade(*k);
  k->targetKind = e_.targetKind;
  F::HitCount(*k) = F::HitCount(e_);
  k->SetLink(e_.skillId, e_.skillFlag);
  k->SetPos(ax, ay);
}

// Steers the effect and lines its two companions up with it. If the chase reports false, the
// effect moves 80 ahead and o carries the same shift to the companions; otherwise o stays 0. With
// the player at x 500 facing left, o is -80 and the companions stand at 420.
void StepSetUp::Chase1290() {
  // The target has to be on the effect before the steering port receives it below.
  Target();
  e_.SetScale(2.0f);
  double o = 0.0;
  if (!GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(x_), static_cast<float>(y_),
                                                 e_)) {
    o = 80.0 * d_;
    Nudge(o, 0.0);
  }
  if (jObject_Effect* f = FollowAt(1292, 0, x_ + o, y_)) f->SetScale(1.0f);
  // Effect 1291 is spawned even without the follow-up.
  if (jObject_Effect* k = Spawner().SpawnMySkillEffect(p_, 1291, 0, 1)) {
    k->SetPos(x_ + o, y_ - 177.0);
    k->SetDirection(1);
    k->SetLoop(0);
    k->SetScale(1.0f);
  }
}

// The main effect takes an even motion and its follower the next odd one: player motion 12 gives 2
// for the effect and 3 for the follower. For a player motion without a case the effect's current
// motion is kept, and the follower still takes that plus one.
void StepSetUp::Row1315() {
  switch (p_.GetMotion()) {
    case 11:
      e_.SetAction(0);
      break;
    case 12:
      e_.SetAction(2);
      At(x_ + 10.0 * d_, y_);
      break;
    case 23:
      e_.SetAction(4);
      At(x_ + 20.0 * d_, y_);
      break;
    case 27:
      e_.SetAction(6);
      break;
    default:
      break;
  }
  const bool rise = p_.GetMotion() == 27;
  // The follower ignores the 10 or 20 pixel shift of the main effect and stands on the player.
  // Only in motion 27 is it placed 50 ahead and 150 up.
  FollowAt(1315, e_.GetMotion() + 1, rise ? x_ + 50.0 * d_ : x_, rise ? y_ - 150.0 : y_);
}

void StepSetUp::Row1482(int32_t extra) {
  // Speed and range replace the values that the caller derived from the step's travel.
  e_.moveSpeed = 5.0f;
  F::SetRange(e_, 80);
  jObject_Effect* k = Spawner().SpawnMySkillEffect(p_, extra, 0, 1);
  // The hit effect stands in when the player's own spawn yields nothing, so the fields below are
  // set the same way whichever call succeeded.
  if (k == nullptr) k = SpawnHit(extra);
  if (k == nullptr) return;
  // The spawn calls above were not given the player's skill id, so it is written here, along with
  // the hit count and link that the main effect got from the caller.
  F::AttackSkillId(*k) = p_.GetSkillId();
  k->targetKind = 0;
  k->targetId = kNoTarget;
  F::HitCount(*k) = static_cast<int8_t>(p_.m_hitCount);
  k->SetLink(p_.m_nUseSkillId, static_cast<uint8_t>(p_.m_cUseSkillLevel));
  k->SetPos(x_, y_);
  k->SetDirection(p_.GetDirection());
  k->SetLoop(0);
  k->fading = 0;
}

// Rows 1823, 1829 and kin: the effect aims at the linked targets on the own character's behalf.
void StepSetUp::LinkedTargetRow(double ay) {
  Attr();
  At(x_, ay);
  Hits();
  e_.targetKind = p_.m_targetKind;
  // The id is narrowed to 16 bits to fit the field, and it replaces the empty target set by the
  // caller.
  e_.targetId = static_cast<int16_t>(MyCharacterId);
}

// Adjusts an effect that already has an empty target, hit count, link, range and speed from
// SpawnSkillStepEffects; a row overrides only what it names. The first matching condition wins, so
// an id added further down has no effect if an earlier one already accepts it. A row that names no
// fade keeps the one from the spawn.
void StepSetUp::Run() {
  // This local copy decides the row, so a row may change m_effectKind without disturbing the
  // choice.
  const int32_t id = static_cast<int16_t>(p_.m_effectKind);
  // The fade of the row; the default fades out by 20.
  auto off = [this] { F::NoFade(e_); };
  auto out = [this](float n) { Fade(e_, 1, -n); };
  auto in = [this](float n) { Fade(e_, 1, n); };

  if (id == 1231 || id == 1236 || id == 1242) {
    off();
    // The follower stands 40 ahead and 87 up for 1231, 87 ahead and 54 up for 1236, and straight
    // above by 87 for 1242. The offset is mirrored by the effect's own facing, not the player's.
    const double dx = id == 1231 ? 40.0 : id == 1236 ? 87.0 : 0.0;
    const double dy = id == 1236 ? -54.0 : -87.0;
    FollowAt(id, 1, e_.GetX() + dx * e_.GetDirection(), e_.GetY() + dy);
  } else if (id == 1251) {
    off();
    // The range becomes the low byte of the action step instead of the travel set by the caller.
    F::SetRange(e_, StepByte());
    FollowAt(1251, 1, e_.GetX(), e_.GetY());
  } else if (IsOneOf(id, {1258, 1260, 1261, 1269})) {
    off();
    e_.SetScale(2.0f);
  } else if (id == 1259 || id == 1262) {
    off();
    e_.SetScale(1.65f);
  } else if (id == 1263) {
    off();
    e_.SetScale(2.0f);
    F::SetRange(e_, StepByte());
    // Follow is used directly because FollowAt would pass the general kind instead of 1263.
    if (jObject_Effect* f = Follow(1263, 1263, 1)) {
      f->SetPos(e_.GetX(), e_.GetY());
      f->SetDirection(1);
      f->SetLoop(0);
      f->SetScale(2.0f);
    }
  } else if (id == 1264) {
    off();
    e_.moveSpeed = 0.0f;
    e_.SetScale(2.0f);
  } else if (id == 1277) {
    off();
    e_.SetScale(2.0f);
    F::SetRange(e_, StepByte());
    if (jObject_Effect* f = FollowAt(1277, 1, e_.GetX() + 8.0 * e_.GetDirection(), e_.GetY()))
      f->SetScale(2.0f);
  } else if (id == 1280 || id == 1281) {
    off();
    e_.SetScale(2.0f);
    Nudge(9.0, 5.0);
    // The follower is measured from the effect after the nudge. An effect at (100, 200) moves to
    // (109, 205); its follower then stands at (109, 88) for 1280, or at (122, 78) for 1281 facing
    // right.
    const double fx = id == 1280 ? e_.GetX() : e_.GetX() + 13.0 * d_;
    const double fy = e_.GetY() - (id == 1280 ? 117.0 : 127.0);
    if (jObject_Effect* f = FollowAt(id, 1, fx, fy)) f->SetScale(2.0f);
  } else if (id == 1284) {
    off();
    e_.SetDirection(1);
  } else if (id == 1285) {
    off();
    e_.SetScale(2.0f);
    At(x_ + 28.0 * d_, y_ - 30.0);
    if (jObject_Effect* f = FollowAt(1285, 1, x_ + 8.0 * d_, y_ - 97.0)) f->SetScale(2.0f);
  } else if (id == 1290) {
    off();
    Chase1290();
  } else if (id == 1294) {
    off();
    Target();
    e_.SetScale(2.0f);
    // The 80 pixel step ahead is only the fallback for a chase that reports false. Unlike 1290,
    // this row has no companions to shift along.
    if (!GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(x_), static_cast<float>(y_),
                                                   e_))
      Nudge(80.0 * d_, 0.0);
  } else if (id == 1295) {
    off();
    e_.SetScale(2.0f);
    At(x_, y_ - 25.0);
  } else if (id == 1302) {
    off();
    At(x_ + 5.0 * d_, y_);
  } else if (id == 1304 || id == 1314) {
    off();
    if (jObject_Effect* f = Follow(id, id, 1)) {
      f->SetPos(e_.GetX(), e_.GetY());
      f->SetLoop(0);
    }
  } else if (id == 1310 || id == 1313) {
    off();
    At(x_, y_ - 100.0);
    e_.SetScale(2.0f);
    F::SetRange(e_, 40);
    // The effect is raised by 100 while its follower stays at the player's position, and this is a
    // row that passes 1 for shown.
    if (jObject_Effect* f = FollowAt(id, 2, x_, y_, 1)) f->SetScale(2.0f);
  } else if (id == 1311) {
    off();
    e_.SetAction(1);
  } else if (id == 1315) {
    off();
    Row1315();
  } else if (id == 1316) {
    off();
    // The pair of motion and step picks the animation: motion 12 in step 19 gives 2, and motion 11
    // in the same step gives 3.
    MotionBy({{12, 18, 0}, {11, 18, 1}, {12, 19, 2}, {11, 19, 3}});
  } else if (id == 1318) {
    off();
    e_.SetScale(2.0f);
    At(x_ - 20.0 * d_, y_ + 25.0);
  } else if (id == 1422) {
    off();
    // This changes the player, not the effect: later spawns read 0 as the effect id until the
    // field is set again.
    p_.m_effectKind = 0;
  } else if (id == 1456) {
    off();
    MotionBy({{11, 26, 0}, {12, 26, 1}, {11, 27, 2}, {12, 27, 3}, {11, 30, 4}, {12, 30, 5}});
  } else if (InBand(id, 1457, 1462)) {
    // Zero range and speed cancel the travel the caller set, so the effect is not sent forward.
    F::SetRange(e_, 0);
    e_.moveSpeed = 0.0f;
  } else if (InBand(id, 1464, 1469)) {
    out(20.0f);
    F::SetRange(e_, p_.StepTravel());
  } else if (id == 1482 || id == 1484) {
    Row1482(id == 1482 ? 2566 : 2567);
  } else if (id == 1544 || id == 1809) {
    At(x_ + 40.0 * d_, y_);
  } else if (IsOneOf(id, {1554, 1556, 1560, 1564, 1571})) {
    // The range grows by 50 per action step, so step 3 gives 150.
    F::SetRange(e_, 50 * Step());
  } else if (id == 1574) {
    out(10.0f);
  } else if (id == 1594) {
    off();
    ExtraOf1594(1595, x_, y_);
  } else if (id == 1739) {
    out(5.0f);
    Attr();
  } else if (id == 1741) {
    // The flag is off but the step of 10 is still stored in the effect.
    Fade(e_, 0, 10.0f);
    Attr();
    e_.SetAction(1);
    At(x_, y_ + 10.0);
  } else if (id == 1742) {
    Fade(e_, 0, 10.0f);
    Attr();
    At(x_ + 50.0 * d_, y_ - 30.0);
  } else if (IsOneOf(id, {1744, 1746, 1750, 1828, 1831, 1834, 1836, 1839, 1842, 1845, 1855})) {
    off();
    Attr();
  } else if (id == 1747 || id == 1878) {
    off();
    Attr();
    // This pair is handled apart from the table below because it also starts a sound.
    if (p_.GetMotion() == 11 && p_.GetSkillStep() == 18) {
      e_.SetAction(0);
      PlaySound2D(1535, "sound/Skill_Effect/Skill_LJ3_2.wav", 0, 0);
    } else {
      MotionBy({{12, 18, 1}, {11, 19, 2}});
    }
  } else if (id == 1751) {
    off();
    Attr();
    Nudge(9.0, 5.0);
  } else if (IsOneOf(id, {1755, 1767, 1768, 2631, 2641, 2703, 2714, 2725, 2729})) {
    off();
    Owner();
  } else if (id == 1771) {
    At(x_, y_ - 20.0);
  } else if (IsOneOf(id, {1773, 1837, 1841, 1843, 2614, 2620, 2621, 2622, 2649, 2652, 2654, 2656,
                          2668})) {
    Owner();
  } else if (id == 1785) {
    // This row writes the target, hit count and link itself, and takes its parameter from the
    // player's m_fSkillValue instead of from a skill table column.
    e_.targetKind = 0;
    e_.targetId = kNoTarget;
    Owner();
    Hits();
    Link();
    e_.moveSpeed = 0.0f;
    e_.SetScale(1.0f);
    Attr();
    F::SkillParamF(e_) = p_.m_fSkillValue;
    // The distance ahead grows with the step. At step 3, facing left from x 500, the effect stands
    // at 440, and the range below becomes 300.
    At(x_ + 20.0 * d_ * Step(), y_ - 20.0);
    F::SetRange(e_, 100 * Step());
  } else if (id == 1815) {
    off();
    // The companion stands ahead by the low byte of the action step: a byte of 40 puts it 40
    // pixels in front.
    ExtraOf1594(1816, x_ + d_ * StepByte(), y_);
  } else if (IsOneOf(id, {1823, 1824, 1838, 1850, 1851})) {
    LinkedTargetRow(y_);
  } else if (id == 1829) {
    LinkedTargetRow(y_ - 30.0);
  } else if (InBand(id, 1825, 1827) || InBand(id, 1852, 1854)) {
    in(5.0f);
    Attr();
  } else if (IsOneOf(id, {1832, 1840, 1858})) {
    off();
    Attr();
    Owner();
  } else if (id == 1833) {
    out(5.0f);
    Attr();
    At(x_ + 40.0 * d_, y_ - 30.0);
    // The alpha is set to 255 explicitly, so the fade by 5 starts from there and not from the
    // value left by the spawn.
    e_.alpha = 255.0f;
  } else if (IsOneOf(id, {1835, 1844, 1847})) {
    off();
    Attr();
    // The speed comes from column 4 at the current level. If the skill has no record, the caller's
    // speed stays.
    if (Record() != nullptr) e_.moveSpeed = Column(4, p_.m_cUseSkillLevel);
    At(x_, y_ - 40.0);
  } else if (id == 1863) {
    in(5.0f);
    AttrB1();
  } else if (id == 1872) {
    in(5.0f);
    AttrB1();
    At(x_ + 50.0 * d_, y_ - 30.0);
  } else if (id == 1873 || id == 1881) {
    in(5.0f);
    At(x_ + 30.0 * d_, y_ + 20.0);
  } else if (id == 1874) {
    in(5.0f);
    AttrB1();
    At(x_ - 10.0 * d_, y_ + 20.0);
  } else if (id == 1876) {
    in(5.0f);
    At(x_ - 10.0 * d_, y_);
  } else if (id == 1883 || id == 1886) {
    in(5.0f);
    At(x_ + 10.0 * d_, y_);
  } else if (id == 1891) {
    in(5.0f);
    AttrB();
    Owner();
  } else if (id == 1892) {
    in(5.0f);
    // The record is that of the fixed skill 61303, but the column is read at the level of the
    // pending skill. The hit count from value8 replaces the player's count set earlier.
    if (const SkillEntry* r = GetSkillTable().Find(61303)) {
      F::SkillRecordByte(e_) = r->value7;
      F::SkillParamF(e_) = jObject_Player::SkillLevelValue(61303, 3, p_.m_cUseSkillLevel);
      F::HitCount(e_) = static_cast<int8_t>(r->value8);
    }
    Owner();
  } else if (IsOneOf(id, {1895, 1896, 1909})) {
    in(5.0f);
    AttrB();
    At(x_, y_);
    Owner();
  } else if (id == 1897) {
    in(5.0f);
    AttrB();
    At(x_ - 80.0 * d_, y_ - 40.0);
  } else if (InBand(id, 1904, 1906)) {
    Owner();
    // Only the kind is replaced; the target id stays at the empty value written by the caller.
    e_.targetKind = p_.m_targetKind;
  } else if (IsOneOf(id, {1907, 1912, 1910, 1913, 1914})) {
    in(5.0f);
    AttrB();
    Owner();
    // The offsets differ by id within the shared row, and since id doesn't change, one of these
    // lines at most applies. The id 1910 goes 30 back and 60 down.
    if (id == 1910) At(x_ - 30.0 * d_, y_ + 60.0);
    if (id == 1913) At(x_ + 70.0 * d_, y_);
    if (id == 1914) At(x_ + 70.0 * d_, y_ + 50.0);
    if (id == 1907 || id == 1912) At(x_ + 250.0 * d_, y_);
  } else if (IsOneOf(id, {1915, 1924, 1926, 1956, 2670, 1931, 1933, 1939, 1940})) {
    in(5.0f);
    Owner();
    if (id == 1915) At(x_, y_ - 30.0);
    if (id == 1924) At(x_ + 30.0 * d_, y_);
    if (id == 1931) At(x_ + 30.0 * d_, y_ - 30.0);
    if (id == 1933) At(x_ + 100.0 * d_, y_ + 10.0);
    if (id == 1939) At(x_ + 20.0 * d_, y_ - 20.0);
    if (id == 1940) At(x_ + 10.0 * d_, y_);
  } else if (id == 1944 || id == 1945) {
    out(0.5f);
    At(id == 1944 ? x_ : x_ + 10.0 * d_, y_ - 10.0);
    Owner();
    if (id == 1945) Hits();
  } else if (id == 1950 || id == 2681) {
    // Fading is switched on with a step of zero.
    Fade(e_, 1, 0.0f);
    At(x_, y_);
    Owner();
    Hits();
  } else if (id == 1953 || id == 1954) {
    off();
    At(x_ + 5.0 * d_, y_);
  } else if (id == 2509 || id == 2511) {
    off();
    e_.SetScale(2.0f);
    // The effect goes 11 back and 152 up, and the follower adds the 11 again to return to the
    // original x. Facing right from (200, 400), the effect lands at (189, 248) and the follower at
    // (200, 233).
    Nudge(-11.0 * d_, -152.0);
    if (jObject_Effect* f = FollowAt(id, 1, e_.GetX() + 11.0 * d_, e_.GetY() - 15.0))
      f->SetScale(2.0f);
  } else if (InBand(id, 2530, 2536)) {
    off();
    Owner();
  } else if (id == 2570 || id == 2571) {
    off();
    F::SetRange(e_, 0);
    e_.moveSpeed = 0.0f;
  } else if (InBand(id, 2572, 2575) || IsOneOf(id, {2582, 2584, 2586, 2587})) {
    off();
    e_.targetKind = p_.m_targetKind;
  } else if (id == 2578) {
    // Just the flag is cleared here; alphaStep is left as it was.
    e_.fading = 0;
    if (jObject_Effect* k = SpawnHit(2579)) {
      k->SetPos(x_, y_);
      k->SetDirection(1);
      k->SetLoop(0);
      k->fading = 0;
    }
  } else if (InBand(id, 2588, 2594) || id == 2598) {
    off();
    At(x_, y_);
    Owner();
    e_.targetKind = p_.m_targetKind;
    e_.targetId = static_cast<int16_t>(MyCharacterId);
  } else if (id == 2596 || id == 2597) {
    At(x_, y_);
    Hits();
    e_.targetKind = p_.m_targetKind;
    e_.targetId = static_cast<int16_t>(MyCharacterId);
  } else if (id == 2629) {
    off();
    F::ParamA(e_) = 30;
    Owner();
  } else if (IsOneOf(id, {2634, 2648, 2661, 2662, 2663, 2741, 2742, 2743, 2744, 2752, 2753})) {
    off();
    Owner();
  } else if (id == 2638) {
    in(80.0f);
    Owner();
    Target();
  } else if (id == 2653 || id == 2655) {
    Attr();
    Owner();
    At(x_ + 40.0 * d_, y_ - 50.0);
  } else if (id == 2665) {
    off();
    Owner();
    Link();
    Hits();
    Target();
  } else if (IsOneOf(id, {2666, 2667, 2675})) {
    in(5.0f);
  } else if (IsOneOf(id, {2672, 2683, 2686, 2687, 2688, 2689, 2690})) {
    in(5.0f);
    At(x_, y_);
    Owner();
  } else if (IsOneOf(id, {2673, 2674, 2680, 2682})) {
    in(5.0f);
    if (id == 2673) At(x_ + 20.0, y_);
    if (id == 2674) At(x_ + 30.0, y_ - 50.0);
    if (id == 2680) At(x_ - 50.0 * d_, y_ - 30.0);
    if (id == 2682) At(x_ - 20.0 * d_, y_);
    Owner();
  } else if (IsOneOf(id,
                     {1233, 1235, 1238, 1240, 1244, 1249, 1252, 1275, 1282, 1298, 1299, 1301, 1303,
                      1305, 1306, 1307, 1308, 1309, 1326, 1334, 1335, 1338, 1339, 1340, 1401, 1402,
                      1407, 1408, 1420, 1421, 1423, 1424, 1425, 1426, 1427, 1428, 1430, 1431, 1432,
                      1450, 1451, 1453, 1454, 1455, 1558, 1559, 1566, 1575, 1576, 1577, 1578, 1586,
                      1592, 1596, 1598, 1722, 1723, 1727, 1745, 1766, 1801, 1803, 1805, 1808, 1811,
                      1817, 1819, 1822, 1875, 1877, 1928, 1957, 2518, 2519, 2685})) {
    // These ids need nothing beyond the caller's set-up except that the fade is off. An id left
    // out of this list and the rows above falls through to the fade by 20.
    off();
  } else {
    out(20.0f);
  }
}

}  // namespace

// Checks whether this tick may spawn, then takes one of three paths: the fixed effects of motion
// 10, the frame event effect, or the step effect with its set-up and second chain.
void jObject_MyPlayer::SpawnSkillStepEffects() {
  if (m_soulForm != 0) return;
  CSpriteInstance& weapon = m_layers[kLayerWeapon];
  if (weapon.b0 == 0 || weapon.sprite == nullptr) return;
  // Requiring one exact delay value keeps a frame that is held for several ticks from spawning on
  // each of them. Motion 26 waits for 7 instead of 1.
  if (GetDelay() != (GetMotion() == 26 ? 7 : 1)) return;
  const MotionFrame* frame = weapon.GetCurrentFrame();
  if (frame == nullptr || frame->event == 0) return;
  // Both ends of this weapon id range are excluded from spawning.
  if (weapon.value >= 8090011u && weapon.value <= 8090020u) return;

  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
  const double px = GetX(), py = GetY();
  const int32_t d = GetDirection();
  // Gives a new effect an empty target and the player's hit count and link. It must run before
  // Run, whose rows override these values or copy them to companions.
  auto linked = [this](jObject_Effect& e) {
    e.targetKind = 0;
    e.targetId = kNoTarget;
    F::HitCount(e) = static_cast<int8_t>(m_hitCount);
    e.SetLink(m_nUseSkillId, static_cast<uint8_t>(m_cUseSkillLevel));
  };
  const int32_t step = static_cast<int16_t>(m_wActionStep);

  // In this motion the skill id picks the effect and m_effectKind is not used. A skill without a
  // case spawns nothing.
  if (GetMotion() == 10) {
    int32_t kind = 0;
    switch (m_nUseSkillId) {
      case 32201:
        kind = 1245;
        break;
      case 32408:
        kind = 1312;
        break;
      case 51403:
        kind = 1740;
        break;
      case 31506:
        kind = 1428;
        break;
      case 32506:
        kind = 1454;
        break;
      case 33312:
        kind = 1788;
        break;
      case 33106: {
        // This skill needs an item from 18040000 to 18049999 in slot 0, the band that
        // GetWeaponTypeByItemId maps to type 20.
        const int32_t item = GetPlayerOwnStatePort().EquippedItemId(0);
        if (item < 18040000 || item > 18049999) return;
        kind = 1923;
        break;
      }
      default:
        return;
    }
    // The extra hit effect is spawned before the main one, so it appears even when the main spawn
    // yields null and the method returns.
    if (kind == 1740) {
      if (jObject_Effect* hit = spawner.SpawnHitEffect(GetServerId(), 2621, static_cast<int32_t>(x),
                                                       static_cast<int32_t>(y), 1, layer, 0, 1)) {
        hit->SetPos(px, py);
        hit->SetDirection(GetDirection());
      }
    }
    jObject_Effect* e = spawner.SpawnMySkillEffect(*this, kind, GetSkillId(), 1);
    if (e == nullptr) return;
    if (kind == 1740) {
      if (const SkillEntry* r = GetSkillTable().Find(m_nUseSkillId))
        F::SkillRecordByte(*e) = r->value7;
    }
    linked(*e);
    switch (kind) {
      case 1245:
        F::SetRange(*e, StepTravel());
        // Among these kinds only 1245 is remembered by the player as its linked effect.
        m_linkedEffect = e;
        e->moveSpeed = 0.0f;
        break;
      case 1312:
      case 1740:
        e->moveSpeed = 0.0f;
        e->SetPos(px, py);
        break;
      case 1428:
      case 1454:
        e->moveSpeed = 0.0f;
        e->SetScale(1.0f);
        e->SetPos(px, py);
        // The range is 100 per action step, so step 2 gives 200.
        F::SetRange(*e, 100 * step);
        break;
      case 1788:
        e->SetDirection(GetDirection());
        e->moveSpeed = 0.0f;
        e->SetScale(1.0f);
        e->SetPos(px + 70.0 * d, py);
        F::SetRange(*e, 100 * step);
        break;
      default:  // 1923
        e->SetDirection(GetDirection());
        e->SetPos(px + 10.0 * d, py + 10.0);
        break;
    }
    // This path ends here, without StepSetUp and without the second effect chain.
    return;
  }

  if (m_bFrameEffectMode != 1) {
    SpawnFrameEventStepEffect();
    return;
  }

  jObject_Effect* e = spawner.SpawnMySkillEffect(*this, m_effectKind, GetSkillId(), 1);
  // The hit effect is the fallback when the player's own spawn yields null, and it then goes
  // through the same set-up.
  if (e == nullptr)
    e = spawner.SpawnHitEffect(GetServerId(), m_effectKind, static_cast<int32_t>(x),
                               static_cast<int32_t>(y), 1, layer, 0, 1);
  if (e != nullptr) {
    linked(*e);
    const int32_t travel = StepTravel();
    F::SetRange(*e, travel);
    // The effect moves only if there is distance to cover and no second effect kind is set: a
    // travel of 120 with m_effectKind2 at 0 gives speed 20. Run comes afterwards so that its rows
    // can replace both range and speed.
    e->moveSpeed = travel > 0 && m_effectKind2 == 0 ? 20.0f : 0.0f;
    StepSetUp(*this, *e).Run();
  }
  // The chain is called even if both spawns failed, in which case e is null.
  SpawnSecondEffectChain(*this, e);
}

void jObject_MyPlayer::SpawnSecondStepEffects() {
  SpawnSecondEffectChain(*this);
}

}  // namespace vaelmoor
