// The last adjustment of a skill's main effect by its kind: the fade, place, facing, scale and
// action of the simple kinds come from one table; the kinds that read the skill record, make
// children or companions, or chase have their own steps.

#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "objects/effect_steering_port.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/player_skill_steps.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;

// One simple adjustment; each set part is applied in the order of the members.
struct Adjust {
  // The position is taken from the caster's place, so wherever the effect was spawned is lost.
  // Move below starts from the effect's own place instead.
  bool place = false;
  int16_t placeF = 0;  // x offset times the facing
  int16_t placeX = 0;  // x offset as it is
  int16_t placeY = 0;
  // Shares placeX and placeY with place, so a row chaining both Place and Move would keep just the
  // offsets of the later call.
  bool move = false;  // by (placeX, placeY) from the effect's own position
  uint8_t faces = 0;  // 1 the caster's facing, 2 right
  bool fade = false;
  uint8_t fadeOn = 0;
  float fadeStep = 0.0f;
  float scale = 0.0f;  // 0: unchanged
  // -1 leaves the action alone, since 0 is a real action number.
  int8_t action = -1;
  bool stop = false;  // no speed
  bool paramA = false;
  int32_t paramAValue = 0;
  bool rangeS50 = false;
  bool rangeR50 = false;
  bool alpha255 = false;
  bool element = false;
  bool casterTargetKind = false;
  bool ownId = false;  // the caster's own id as the target id
  bool target = false;
  bool clearKind = false;

  // Like the other builders, it changes a copy and returns it, so rows can chain from kStill or
  // kFadeIn without altering them. The order of calls in a chain does not matter unless two of
  // them set the same part; the order of effect is fixed in ApplyAdjust.
  constexpr Adjust Place(int16_t f, int16_t dx, int16_t dy) const {
    Adjust a = *this;
    a.place = true;
    a.placeF = f;
    a.placeX = dx;
    a.placeY = dy;
    return a;
  }
  constexpr Adjust Move(int16_t dx, int16_t dy) const {
    Adjust a = *this;
    a.move = true;
    a.placeX = dx;
    a.placeY = dy;
    return a;
  }
  constexpr Adjust Faces(uint8_t how = 1) const {
    Adjust a = *this;
    a.faces = how;
    return a;
  }
  constexpr Adjust Fade(uint8_t on, float step) const {
    Adjust a = *this;
    a.fade = true;
    a.fadeOn = on;
    a.fadeStep = step;
    return a;
  }
  constexpr Adjust Scale(float v) const {
    Adjust a = *this;
    a.scale = v;
    return a;
  }
  constexpr Adjust Action(int8_t v) const {
    Adjust a = *this;
    a.action = v;
    return a;
  }
  constexpr Adjust Stop() const {
    Adjust a = *this;
    a.stop = true;
    return a;
  }
  constexpr Adjust ParamA(int32_t v) const {
    Adjust a = *this;
    a.paramA = true;
    a.paramAValue = v;
    return a;
  }
  // Takes a pointer to a bool member, so one builder serves the plain flags. Parts that carry a
  // value need their own builder, which sets the flag and the value together.
  constexpr Adjust With(bool Adjust::*flag) const {
    Adjust a = *this;
    a.*flag = true;
    return a;
  }
};

// The empty adjustment: applied as it is, it would change nothing. Rows that start from A and not
// from kStill leave the effect's fade alone unless they call Fade.
constexpr Adjust A{};
constexpr Adjust kStill = A.Fade(0, 0.0f);
constexpr Adjust kFadeIn = A.Fade(1, 5.0f);

// Several kinds share one adjustment. A kind belongs in one row, as FindSimple keeps the first row
// that lists it.
struct Row {
  std::vector<int16_t> kinds;
  Adjust adjust;
};

const std::vector<Row>& SimpleRows() {
  // Built on the first call and kept for the rest of the run. FindSimple stores pointers into
  // these rows, so the vector must not grow or be reordered after that.
  static const std::vector<Row> rows = {
      {{1233, 1235, 1238, 1240, 1244, 1249, 1252, 1275, 1282, 1298, 1299, 1301, 1303, 1305, 1306,
        1307, 1308, 1309, 1326, 1334, 1335, 1338, 1339, 1340, 1401, 1402, 1407, 1408, 1420, 1421,
        1423, 1424, 1425, 1426, 1427, 1428, 1430, 1431, 1432, 1450, 1451, 1453, 1454, 1455, 1558,
        1559, 1566, 1575, 1576, 1577, 1578, 1586, 1592, 1596, 1598, 1722, 1723, 1727, 1744, 1745,
        1746, 1750, 1766, 1801, 1803, 1805, 1808, 1811, 1817, 1819, 1822, 1828, 1831, 1834, 1836,
        1839, 1842, 1845, 1849, 1855, 1875, 1877, 1928, 1957, 2518, 2519, 2685},
       kStill},
      {{1755, 1767, 1768, 1832, 1840, 1858, 2530, 2531, 2532, 2533, 2534, 2535, 2536, 2631, 2634,
        2641, 2648, 2661, 2662, 2663, 2703, 2714, 2725, 2729, 2741, 2742, 2743, 2744, 2752, 2753},
       kStill.Faces()},
      {{1837, 1841, 1843, 2614, 2620, 2621, 2622, 2649, 2652, 2654, 2656, 2668}, A.Faces()},
      {{1825, 1826, 1827, 1852, 1853, 1854, 2666, 2667, 2675}, kFadeIn},
      {{1926, 1956, 2670}, kFadeIn.Faces()},
      {{2672, 2683, 2686, 2688, 2689, 2690}, kFadeIn.Place(0, 0, 0).Faces()},
      {{1873, 1881}, kFadeIn.Place(30, 0, 20)},
      {{1883, 1886}, kFadeIn.Place(10, 0, 0)},
      {{1876}, kFadeIn.Place(-10, 0, 0)},
      {{1915}, kFadeIn.Place(0, 0, -30).Faces()},
      {{1924}, kFadeIn.Place(30, 0, 0).Faces()},
      {{1931}, kFadeIn.Place(30, 0, -30).Faces()},
      {{1933}, kFadeIn.Place(100, 0, 10).Faces()},
      {{1939}, kFadeIn.Place(40, 0, -20).Faces()},
      {{1940}, kFadeIn.Place(10, 0, 0).Faces()},
      {{2673}, kFadeIn.Place(0, 20, 0).Faces()},
      {{2674}, kFadeIn.Place(0, 30, -50).Faces()},
      {{2680}, kFadeIn.Place(-50, 0, -30).Faces()},
      {{2682}, kFadeIn.Place(10, 0, -10).Faces()},
      {{2687}, kFadeIn.Place(0, 0, -50).Faces()},
      {{1944}, A.Fade(1, -0.5f).Place(0, 0, -10).Faces()},
      {{1945}, A.Fade(1, -0.5f).Place(10, 0, -10).Faces()},
      {{1950, 2681}, A.Fade(1, 0.0f).Place(0, 0, 0).Faces()},
      {{1739}, A.Fade(1, -5.0f)},
      {{1574}, A.Fade(1, -10.0f)},
      {{1833}, A.Fade(1, -5.0f).Place(40, 0, -30).With(&Adjust::alpha255)},
      {{2638}, A.Fade(1, 80.0f).Faces().With(&Adjust::target)},
      {{1302, 1953, 1954}, kStill.Place(5, 0, 0)},
      {{1544, 1809}, A.Place(40, 0, 0)},
      {{2653, 2655}, A.Faces().Place(40, 0, -50)},
      {{1742}, A.Fade(0, 10.0f).Place(50, 0, -30)},
      {{1741}, A.Fade(0, 10.0f).Action(1).Place(0, 0, 10)},
      {{1751}, kStill.Move(9, 5)},
      {{1311}, kStill.Action(1)},
      {{1284}, kStill.Faces(2)},
      {{1295}, kStill.Scale(2.0f).Place(0, 0, -25)},
      {{1318}, kStill.Scale(2.0f).Place(-20, 0, 25)},
      {{1258, 1260, 1261, 1269, 1324}, kStill.Scale(2.0f)},
      {{1264}, kStill.Stop().Scale(2.0f)},
      {{1259, 1262}, kStill.Scale(1.65f)},
      {{2629}, kStill.ParamA(30).Faces()},
      {{2570, 2571}, kStill.ParamA(0).Stop()},
      {{1457, 1458, 1459, 1460, 1461, 1462}, A.ParamA(0).Stop().With(&Adjust::element)},
      {{1464, 1465, 1466, 1467, 1468, 1469}, A.With(&Adjust::rangeR50).Fade(1, -20.0f)},
      {{1554, 1556, 1560, 1564, 1571}, A.With(&Adjust::rangeS50)},
      {{1422}, kStill.With(&Adjust::clearKind)},
      {{2572, 2573, 2574, 2575, 2582, 2584, 2586, 2587}, kStill.With(&Adjust::casterTargetKind)},
      {{2588, 2589, 2590, 2591, 2592, 2593, 2594, 2598},
       kStill.Place(0, 0, 0).Faces().With(&Adjust::casterTargetKind).With(&Adjust::ownId)},
      {{2665}, kStill.Faces().With(&Adjust::target)},
  };
  return rows;
}

const Adjust* FindSimple(int16_t kind) {
  // The lookup map is filled once, on the first search. It holds addresses of the adjustments in
  // SimpleRows and owns none of them. emplace ignores a kind it already has, so a duplicate in a
  // later row has no effect.
  static const std::unordered_map<int16_t, const Adjust*> byKind = [] {
    std::unordered_map<int16_t, const Adjust*> m;
    for (const Row& row : SimpleRows())
      for (int16_t k : row.kinds) m.emplace(k, &row.adjust);
    return m;
  }();
  const auto it = byKind.find(kind);
  // Null means that the kind has no simple row and must go through AdjustByRecordOrChild.
  return it == byKind.end() ? nullptr : it->second;
}

void FadeOf(jObject_Effect& e, uint8_t on, float step) {
  e.fading = on;
  e.alphaStep = step;
}

void ApplyAdjust(jObject_Player& p, jObject_Effect& e, const Adjust& a) {
  const int32_t f = p.GetDirection();
  const int32_t s = p.m_skillStage;
  // Only placeF is mirrored by the facing. For kind 1931, Place(30, 0, -30), a caster at (500,
  // 300) with facing -1 puts the effect at (470, 270); with facing 1 it is (530, 270).
  if (a.place) e.SetPos(p.GetX() + a.placeF * f + a.placeX, p.GetY() + a.placeY);
  // Not mirrored by the facing: kind 1751 shifts by (9, 5) whichever way the caster looks.
  if (a.move) e.SetPos(e.GetX() + a.placeX, e.GetY() + a.placeY);
  if (a.faces == 1) e.SetDirection(p.GetDirection());
  if (a.faces == 2) e.SetDirection(1);
  if (a.fade) FadeOf(e, a.fadeOn, a.fadeStep);
  // Because 0 stands for unchanged, a row cannot ask for a scale of 0.
  if (a.scale != 0.0f) e.SetScale(a.scale);
  if (a.action >= 0) e.SetAction(a.action);
  if (a.stop) e.moveSpeed = 0.0f;
  if (a.paramA) F::ParamA(e) = a.paramAValue;
  // Stage 3 gives a range of 150.
  if (a.rangeS50) F::SetRange(e, s * 50);
  // One step shorter than rangeS50: stage 1 gives 0 and stage 3 gives 100.
  if (a.rangeR50) F::SetRange(e, 50 * s - 50);
  if (a.alpha255) e.alpha = 255.0f;
  if (a.element) F::Element(e) = static_cast<uint8_t>(p.m_element);
  if (a.casterTargetKind) e.targetKind = p.m_targetKind;
  if (a.ownId) e.targetId = static_cast<int16_t>(p.GetServerId());
  if (a.target) p.TargetEffect(e, 0);
  // Changes the caster, not the effect. The adjustment stays valid afterwards, since it points
  // into the static table and not at anything tied to m_effectKind.
  if (a.clearKind) p.m_effectKind = 0;
}

}  // namespace

void jObject_Player::AdjustMainEffect(jObject_Effect& e) {
  // The table is asked first, so a kind listed there never reaches the switch, even if a case for
  // it were added.
  if (const Adjust* a = FindSimple(m_effectKind)) return ApplyAdjust(*this, e, *a);
  // A kind known to neither the table nor the switch gets this fade.
  if (!AdjustByRecordOrChild(e)) FadeOf(e, 1, -20.0f);
}

// Returns true when the kind has a case, even if a child or companion could not be made or a
// record was not found. False asks the caller for the default fade, so a case that returns true
// must set whatever fade it needs itself.
bool jObject_Player::AdjustByRecordOrChild(jObject_Effect& e) {
  const int16_t kind = m_effectKind;
  const int32_t f = direction;
  const int32_t s = m_skillStage;
  const int32_t motionNow = GetMotion();
  // Guards the reads of level values: without a record for the skill, the effect keeps the values
  // it came with.
  const bool recorded = GetSkillTable().Find(m_skillId) != nullptr;
  // Offsets count from the player, not from the effect. Cases that shift the effect from its own
  // place call e.SetPos directly.
  auto place = [&](double dx, double dy) { e.SetPos(GetX() + dx, GetY() + dy); };
  auto rowValue = [&](int32_t row, int32_t level) {
    return SkillLevelValue(m_skillId, row, level);
  };
  // A child drawn with the kind's own sprite, in motion m.
  auto child = [&](int32_t childKind, int32_t m, int32_t ownKind = 999990000) {
    // The child is attached to e and not to the player. The result can be null, so each caller
    // tests it or hands it to settle.
    return GetSkillEffectSpawnPort().AttachEffectToEffect(e, LoadEffectSprite(childKind),
                                                          GetEffectSprite(childKind), ownKind, m);
  };
  // Accepts null, which lets callers pass the result of child straight in. The child faces 1
  // whatever the caster's facing, and a scale of 0 keeps the scale it has.
  auto settle = [](jObject_Effect* c, double cx, double cy, float scale) {
    if (c == nullptr) return;
    c->SetPos(cx, cy);
    c->SetDirection(1);
    c->SetLoop(0);
    if (scale != 0.0f) c->SetScale(scale);
  };
  // Row 3 of the skill's level values. The level is a parameter because some kinds read the column
  // after the current one.
  auto paramF = [&](int32_t level) {
    if (recorded) F::SkillParamF(e) = rowValue(3, level);
  };
  // Besides setting up the effect, this writes the first target id into the slot passed by
  // reference, which lives outside both the player and the effect. A later effect using the same
  // slot overwrites it.
  auto relay = [&](double dy, bool own, int32_t& slot) {
    place(0.0, dy);
    e.targetKind = m_targetKind;
    e.targetId = static_cast<int16_t>(own ? GetServerId() : MyCharacterId);
    slot = m_targetIds[0];
  };
  switch (kind) {
    case 1835:
    case 1844:
    case 1847:
      // The speed comes from row 4 here, while paramF reads row 3.
      if (recorded) e.moveSpeed = rowValue(4, m_skillLevel);
      FadeOf(e, 0, 0.0f);
      place(0.0, -40.0);
      return true;
    case 1891:
      paramF(m_skillLevel);
      e.SetDirection(direction);
      FadeOf(e, 1, 5.0f);
      return true;
    case 1895:
    case 1896:
    case 1909:
    case 1897:
    case 1907:
    case 1912:
    case 1910:
    case 1913:
    case 1914: {
      paramF(m_skillLevel);
      struct Spot {
        int16_t kind, dxF, dy;
        bool faces;
      };
      // dxF is multiplied by the facing and dy is not: kind 1907 lands at x + 250 for facing 1 and
      // x - 250 for facing -1. 1897 is the one entry that keeps the effect's own facing.
      static constexpr Spot kSpots[] = {
          {1895, 0, 0, true},      {1896, 0, 0, true},   {1909, 0, 0, true},
          {1897, -80, -40, false}, {1907, 250, 0, true}, {1912, 250, 0, true},
          {1910, -30, 60, true},   {1913, 70, 0, true},  {1914, 70, 50, true}};
      // Each kind of this case group needs an entry; one without it would keep its position and
      // facing and get just the parameter and the fade.
      for (const Spot& spot : kSpots) {
        if (spot.kind != kind) continue;
        place(spot.dxF * f, spot.dy);
        if (spot.faces) e.SetDirection(direction);
      }
      FadeOf(e, 1, 5.0f);
      return true;
    }
    case 1863:
    case 1872:
    case 1874:
      // One column past the level; the last level has none, and the value stays as it was.
      if (m_skillLevel + 1 <= 40) paramF(m_skillLevel + 1);
      // 1863 has no offset of its own and stays where it is; 1872 and 1874 are placed from the
      // caster.
      if (kind == 1872) place(50.0 * f, -30.0);
      if (kind == 1874) place(-10.0 * f, 20.0);
      FadeOf(e, 1, 5.0f);
      return true;
    case 1892:
      // The values come from record 61303 and not from the caster's own skill, though the level is
      // still the caster's. If that record is missing, the effect keeps its three values.
      if (const SkillEntry* other = GetSkillTable().Find(61303)) {
        F::SkillRecordByte(e) = other->value7;
        F::SkillParamF(e) = SkillLevelValue(61303, 3, m_skillLevel);
        F::HitCount(e) = static_cast<int8_t>(other->value8);
      }
      e.SetDirection(direction);
      FadeOf(e, 1, 5.0f);
      return true;
    case 1456:
    case 1316:
    case 1747:
    case 1878: {
      FadeOf(e, 0, 0.0f);
      // One row means: in this motion and at this action step, show this action. With kind 1456,
      // motion 12 and step 27 give action 3. A pair with no row leaves the action as it was.
      struct Pick {
        int32_t motion, step, action;
      };
      static constexpr Pick k1456[] = {{11, 26, 0}, {12, 26, 1}, {11, 27, 2},
                                       {12, 27, 3}, {11, 30, 4}, {12, 30, 5}};
      static constexpr Pick k1316[] = {{12, 18, 0}, {11, 18, 1}, {12, 19, 2}, {11, 19, 3}};
      static constexpr Pick k1747[] = {{11, 18, 0}, {12, 18, 1}, {11, 19, 2}};
      // 1878 has no table of its own and falls through to k1747.
      const Pick* begin = kind == 1456 ? k1456 : (kind == 1316 ? k1316 : k1747);
      // The counts are written by hand and must match the array lengths. A row added to a table is
      // not seen until its count is raised, and a count too high reads past the end.
      const size_t n = kind == 1456 ? 6 : (kind == 1316 ? 4 : 3);
      for (size_t i = 0; i < n; ++i) {
        if (begin[i].motion != motionNow || begin[i].step != m_actionStep) continue;
        e.SetAction(begin[i].action);
        // Action 0 in k1747 is motion 11 at step 18, so the sound marks that one pair and stays
        // silent for the others. The 1456 and 1316 tables also have an action 0 but play nothing.
        if ((kind == 1747 || kind == 1878) && begin[i].action == 0)
          PlaySound2D(1535, "sound/Skill_Effect/Skill_LJ3_2.wav", 0, 0);
      }
      return true;
    }
    case 1315: {
      FadeOf(e, 0, 0.0f);
      // The effect takes the even actions 0, 2, 4 and 6, which leaves the odd number after each
      // one for the child made below. Other motions keep the action and the place.
      if (motionNow == 11) e.SetAction(0);
      if (motionNow == 12) {
        e.SetAction(2);
        place(10.0 * f, 0.0);
      }
      if (motionNow == 23) {
        e.SetAction(4);
        place(20.0 * f, 0.0);
      }
      if (motionNow == 27) e.SetAction(6);
      // The effect's motion is read after the SetAction calls above, so those must stay first for
      // the child to match the chosen action.
      if (jObject_Effect* c = child(1315, e.GetMotion() + 1)) {
        if (motionNow == 27) {
          // In motion 27 the child stands apart from the caster: for facing 1 it is 50 further in
          // x, with y lowered by 150.
          c->SetPos(GetX() + 50.0 * f, GetY() - 150.0);
        } else {
          c->SetPos(GetX(), GetY());
        }
        c->SetDirection(1);
        // visible is cleared here, while the otherwise similar child of kinds 1310 and 1313 sets
        // it to 1.
        c->visible = 0;
      }
      return true;
    }
    case 1310:
    case 1313:
      place(0.0, -100.0);
      FadeOf(e, 0, 0.0f);
      e.SetScale(2.0f);
      F::SetRange(e, 40);
      if (jObject_Effect* c = child(kind, 2)) {
        // The child stands at the caster's own position, 100 greater in y than the effect, and is
        // scaled to match it. Its loop setting is left alone, which is why settle is not used.
        c->SetPos(GetX(), GetY());
        c->SetDirection(1);
        c->visible = 1;
        c->SetScale(2.0f);
      }
      return true;
    case 1285:
      FadeOf(e, 0, 0.0f);
      e.SetScale(2.0f);
      place(28.0 * f, -30.0);
      // Both offsets count from the caster, so the child does not depend on where the effect was
      // just put.
      settle(child(1285, 1), GetX() + 8.0 * f, GetY() - 97.0, 2.0f);
      return true;
    case 1280:
    case 1281:
      FadeOf(e, 0, 0.0f);
      e.SetScale(2.0f);
      e.SetPos(e.GetX() + 9.0, e.GetY() + 5.0);
      // Measured from the effect after its shift by (9, 5). For kind 1281 and facing 1 the child
      // ends at (+22, -122) from the effect's first position; for 1280 it is (+9, -112).
      settle(child(kind, 1), e.GetX() + (kind == 1281 ? 13.0 * f : 0.0),
             e.GetY() - (kind == 1281 ? 127.0 : 117.0), 2.0f);
      return true;
    case 1263:
    case 1251:
    case 1277:
      if (kind != 1251) e.SetScale(2.0f);
      FadeOf(e, 0, 0.0f);
      // The range is the bare stage number here, not a multiple of 50 as in the table's flags.
      F::SetRange(e, s);
      // 1251 keeps its scale on both parts: the effect skips SetScale and the 0 passed here makes
      // settle skip it too.
      settle(child(kind, 1), e.GetX(), e.GetY(), kind == 1251 ? 0.0f : 2.0f);
      return true;
    case 1242:
    case 1231:
    case 1236: {
      FadeOf(e, 0, 0.0f);
      // Uses the effect's own facing and not the caster's, so the child stays on the proper side
      // even when the two differ.
      const int32_t g = e.GetDirection();
      const double dx = kind == 1242 ? 0.0 : (kind == 1231 ? 40.0 * g : 87.0 * g);
      settle(child(kind, 1), e.GetX() + dx, e.GetY() - (kind == 1236 ? 54.0 : 87.0), 0.0f);
      return true;
    }
    case 1304:
    case 1314:
      FadeOf(e, 0, 0.0f);
      // Passes the kind itself in place of the default own kind. The child is neither placed nor
      // turned here, just hidden.
      if (jObject_Effect* c = child(kind, 1, kind)) c->visible = 0;
      return true;
    case 2509:
    case 2511:
      FadeOf(e, 0, 0.0f);
      e.SetScale(2.0f);
      e.SetPos(e.GetX() - 11.0 * f, e.GetY() - 152.0);
      // The 11 cancels the shift made to the effect, so the child keeps the effect's first x, and
      // its y is that first y less 167 (152 + 15).
      settle(child(kind, 1), e.GetX() + 11.0 * f, e.GetY() - 15.0, 2.0f);
      return true;
    case 1290:
    case 1294: {
      // The target is set before the chase is tried, so that the effect handed to the steering
      // port already carries it.
      TargetEffect(e, 0);
      FadeOf(e, 0, 0.0f);
      e.SetScale(2.0f);
      double o = 0.0;
      // When the chase reports failure, the effect moves 80 along the facing, and o carries the
      // same 80 to the other two parts so that the group stays together. On success o stays 0.
      if (!GetEffectSteeringPort().UpdateEffectChase(static_cast<float>(GetX()),
                                                     static_cast<float>(GetY()), e)) {
        e.SetPos(e.GetX() + 80.0 * f, e.GetY());
        o = 80.0 * f;
      }
      // 1294 is the effect alone; 1290 goes on to add two more parts.
      if (kind == 1294) return true;
      settle(child(1292, 0), GetX() + o, GetY(), 1.0f);
      // This part is a separate effect spawned for the player, not a child of e like the one
      // before it. settle also covers a failed spawn.
      settle(GetSkillEffectSpawnPort().SpawnPlayerSkillEffect(*this, 1291, 0, 1), GetX() + o,
             GetY() - 177.0, 1.0f);
      return true;
    }
    case 1482:
    case 1484: {
      e.moveSpeed = 5.0f;
      F::SetRange(e, 80);
      const int32_t companionKind = kind == 1482 ? 2566 : 2567;
      jObject_Effect* c =
          GetSkillEffectSpawnPort().SpawnPlayerSkillEffect(*this, companionKind, 0, 1);
      // The second way to get the companion, tried when the spawn gives none. Both can fail, hence
      // the test that follows; the main effect is kept either way.
      if (c == nullptr) c = S::Hit(*this, companionKind);
      if (c != nullptr) {
        F::AttackSkillId(*c) = m_attackSkillId;
        S::NoTarget(*c);
        S::Hits(*c, *this);
        S::Link(*c, *this);
        c->SetPos(GetX(), GetY());
        c->SetDirection(direction);
        // The companion is set up in full but not shown.
        c->visible = 0;
        c->fading = 0;
      }
      return true;
    }
    case 1594:
    case 1815: {
      FadeOf(e, 0, 0.0f);
      jObject_Effect* c = S::Spawn(*this, kind == 1594 ? 1595 : 1816);
      if (c == nullptr) return true;
      c->SetDirection(direction);
      FadeOf(*c, 0, 0.0f);
      // The target kind, hits and link are copied from the main effect and not from the caster, so
      // e must have them before this adjustment runs.
      c->targetKind = e.targetKind;
      F::HitCount(*c) = F::HitCount(e);
      c->SetLink(e.skillId, e.skillFlag);
      if (kind == 1594) {
        c->SetPos(GetX(), GetY());
        // Only 1595 takes the record byte and parameter of the caster's skill; 1816 keeps its own.
        S::RecordByte(*c, m_skillId);
        F::SkillParamF(*c) = m_skillParamF;
      } else {
        c->SetPos(GetX() + s * f, GetY());
      }
      return true;
    }
    case 1785:
      S::NoTarget(e);
      e.SetDirection(direction);
      S::Hits(e, *this);
      S::Link(e, *this);
      e.moveSpeed = 0.0f;
      e.SetScale(1.0f);
      S::RecordByte(e, m_skillId);
      F::SkillParamF(e) = m_skillParamF;
      // Place and range both grow with the stage: at stage 3 and facing 1 the effect stands at
      // (+60, -20) from the caster with a range of 300.
      place(20.0 * s * f, -20.0);
      F::SetRange(e, 100 * s);
      return true;
    case 2578:
      // Clears the flag alone; unlike FadeOf, it leaves alphaStep as it was.
      e.fading = 0;
      if (jObject_Effect* c = S::Hit(*this, 2579)) {
        c->SetPos(GetX(), GetY());
        c->SetDirection(1);
        c->SetLoop(0);
        c->fading = 0;
      }
      return true;
    case 1823:
    case 1824:
    case 1850:
    case 1851:
    case 1829:
    case 1838:
      // The target id is MyCharacterId, not the id of the player who cast the skill. 1829 and 1838
      // lower y by 30; the other four use the caster's y.
      relay(IsOneOf(kind, {1829, 1838}) ? -30.0 : 0.0, false, RelayTargetId);
      return true;
    case 2596:
    case 2597:
      // The casting player's own id is used here. 2597 writes to the second slot, so it does not
      // overwrite the target that 2596 stored in the first.
      relay(0.0, true, kind == 2596 ? RelayTargetId : RelayTargetId2);
      return true;
    default:
      // Reached by kinds with no case; AdjustMainEffect then applies its default fade.
      return false;
  }
}

}  // namespace vaelmoor
