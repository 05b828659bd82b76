// Another player's movement particles: the jump take-off and trail, and the run dust.

#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// With the C runtime's non-negative numbers the result runs from 0 to n - 1, so R(20) never
// reaches 20; n must not be 0. The recipes below draw at most once per statement, which keeps the
// order of the draws fixed.
int32_t R(int32_t n) {
  return CrtRand() % n;
}

// One particle of a recipe: count 1, the "always" flag 0.
struct Puff {
  // The recipes fill these fields by position, so moving or inserting one silently shifts their
  // values. Brace initialisation also rejects a narrowing int, which is why computed speeds and
  // facings are cast before they go in.
  int32_t kind;
  int32_t effect;
  int32_t motion;
  float x, y, p;
  uint8_t m;
  float a, b, c, scale;
  int8_t facing;
};

void Emit(const Puff& d, uint32_t layer) {
  GetParticleEmitPort().Emit(d.kind, LoadEffectSprite(d.effect), GetEffectSprite(d.effect),
                             d.motion, d.x, d.y, 1, d.p, layer, d.m, 0, d.a, d.b, d.c, d.scale,
                             d.facing, 0);
}

// The dust or jump effect id of a style; 0 for none.
int32_t StyleEffect(int32_t style, uint8_t variant) {
  // The variant counts for style 0 alone, where 2 borrows the effect of style 2. Styles 8 to 15
  // map to consecutive ids through the default case: style 8 gives 2259 and style 15 gives 2266.
  switch (style) {
    case 0:
      return variant == 2 ? 2235 : 2202;
    case 1:
      return 2234;
    case 2:
      return 2235;
    case 3:
      return 2236;
    case 4:
      return 2237;
    case 5:
      return 2243;
    case 6:
      return 2248;
    case 7:
      return 2249;
    case 16:
      return 2268;
    default:
      return style >= 8 && style <= 15 ? 2251 + style : 0;
  }
}

}  // namespace

void jObject_Player::EmitTakeOffParticles() {
  const int32_t style = m_jumpEffectStyle;
  const int32_t e = StyleEffect(style, m_jumpDustVariant);
  const float x = static_cast<float>(GetX());
  const float y = static_cast<float>(GetY());
  const uint32_t lay = layer;
  // Style 0 joins the spray group only with variant 2; with another variant it gets the plain pair
  // of puffs below. Style 16 matches no branch here, so it has a trail and run dust but no
  // take-off burst.
  const bool spray = (style == 0 && m_jumpDustVariant == 2) || style == 1 || style == 2 ||
                     style == 5 || style == 7;
  if (style == 0 && !spray) {
    Emit({1009, e, 0, x, y, 0.0f, 0, -2.0f, 0.0f, 0.0f, 0.6f, 1}, lay);
    Emit({1009, e, 0, x, y, 0.0f, 0, 2.0f, 0.0f, 0.0f, 0.6f, -1}, lay);
  } else if (spray) {
    // Two sides, six rounds and two distances make 24 particles. The near one starts 0 to 19 from
    // x with a sideways value of 25 to 39, the far one 20 to 39 away with 40 to 54, and side gives
    // both the same sign.
    for (int32_t side : {-1, 1}) {
      for (int32_t round = 0; round < 6; ++round) {
        for (int32_t far = 0; far < 2; ++far) {
          const int32_t motion = R(9);
          const float px = x + side * (R(20) + far * 20);
          const float py = y - R(20);
          const float a = static_cast<float>(side * (R(15) + (far != 0 ? 40 : 25)));
          const float b = static_cast<float>(R(30));
          Emit({1032, e, motion, px, py, -1.0f, 0, a, b, 0.0f, 0.8f, 1}, lay);
        }
      }
    }
  } else if (style == 3) {
    // Each side gets six 1037 puffs and three 1031 specks. The puffs step outward with i: for i =
    // 2 the offset is 20 to 29 and the sideways value 50 to 59, and they face back toward the
    // character.
    for (int32_t side : {-1, 1}) {
      for (int32_t round = 0; round < 2; ++round) {
        for (int32_t i = 0; i < 3; ++i) {
          const int32_t motion = R(4);
          const float px = x + side * (R(10) + 10 + 5 * i);
          const float a = static_cast<float>(side * (R(10) + 30 + 10 * i));
          Emit({1037, e, motion, px, y - 2.0f, 0.12f, 1, a, 0.0f, 0.0f, 0.8f,
                static_cast<int8_t>(-side)},
               lay);
        }
      }
      for (int32_t i = 0; i < 3; ++i) {
        const float px = x + side * (60 + R(60));
        const float py = y - R(6) - 10;
        // The ranges differ by side: the left gives -6 to -1, the right 0 to 5. A right-hand speck
        // can therefore have no sideways value, while a left-hand one always has some.
        const float a = static_cast<float>(side < 0 ? R(6) - 6 : R(6));
        const float b = static_cast<float>(-R(5) - 1);
        Emit({1031, e, 4, px, py, 0.0f, 1, a, b, 0.0f, 0.4f, 1}, lay);
      }
    }
  } else if (style == 4) {
    // This style draws no random numbers: two fixed pairs mirrored around x, the outer ones using
    // motion 5.
    Emit({1039, e, 0, x - 20, y - 10, 0.0f, 1, 0.0f, 0.0f, 0.0f, 0.5f, -1}, lay);
    Emit({1039, e, 5, x - 40, y - 15, 0.0f, 1, 0.0f, 0.0f, 0.0f, 0.5f, -1}, lay);
    Emit({1039, e, 0, x + 20, y - 10, 0.0f, 1, 0.0f, 0.0f, 0.0f, 0.5f, 1}, lay);
    Emit({1039, e, 5, x + 40, y - 15, 0.0f, 1, 0.0f, 0.0f, 0.0f, 0.5f, 1}, lay);
  } else if (style == 6) {
    for (int32_t side : {1, -1}) {
      // Both rows are laid out toward larger x, 20 apart. The right row covers x to x + 60, the
      // left row x - 40 to x + 20, so the two overlap around the character.
      const float base = side > 0 ? x : x - 40.0f;
      // i counts down while step counts up, so the value 30 * i + 125 falls along the row: 245,
      // 215, 185, 155.
      for (int32_t i = 4, step = 0; i >= 1; --i, ++step) {
        const int32_t motion = R(3);
        Emit({1052, e, motion, base + 20.0f * step, y, 0.0f, 1, 0.0f, 0.0f,
              static_cast<float>(30 * i + 125), 1.0f, static_cast<int8_t>(side)},
             lay);
      }
      for (int32_t i = 0; i < 16; ++i) {
        const int32_t motion = R(5) + 4;
        // The start position follows the character's direction, not side: facing right it lies
        // between x - 24 and x + 45. Side only sets the sign of the sideways value and the facing.
        const float px = x - (R(70) - 45) * direction;
        const float py = y - R(6) - 10;
        const float a = static_cast<float>(side * -(R(5) + 10));
        const float b = static_cast<float>(-(R(5) + 4));
        Emit({1053, e, motion, px, py, 0.15f, 0, a, b, 0.0f, 1.0f, static_cast<int8_t>(side)}, lay);
      }
    }
  } else if (style >= 8 && style <= 15) {
    // The coin flip picks motion 1 or 3, never 2, and is drawn again for the second puff, so the
    // two sides may differ.
    const int32_t first = R(2) == 1 ? 1 : 3;
    Emit({1064, e, first, x - 20, y, 0.0f, 0, -11.0f, -3.5f, 0.0f, 0.8f, 1}, lay);
    const int32_t second = R(2) == 1 ? 1 : 3;
    Emit({1064, e, second, x + 20, y, 0.0f, 0, 11.0f, -3.5f, 0.0f, 0.8f, 1}, lay);
  }
}

void jObject_Player::EmitJumpTrail() {
  const int32_t style = m_jumpEffectStyle;
  int32_t kind = 0;
  float scale = 0.8f;
  // Styles 0, 3 and 8 to 15 have no trail and return before a sprite is looked up. With style 0
  // ruled out, the variant passed to StyleEffect has no influence here.
  if (style == 1 || style == 2 || style == 5 || style == 7 || style == 16) {
    kind = 1031;
  } else if (style == 4) {
    kind = 1032;
    scale = 0.5f;
  } else if (style == 6) {
    kind = 1032;
    scale = 1.0f;
  } else {
    return;
  }
  const int32_t e = StyleEffect(style, m_jumpDustVariant);
  // GetX already rounds to a tenth, which is what the rounded styles ask for.
  const float x = static_cast<float>(GetX());
  const float y = static_cast<float>(GetY());
  for (int32_t i = 0; i < 2; ++i) {
    // Style 6 uses motions 7 to 10 of its sheet, the other trail styles 0 to 8. Both offsets lie
    // between -10 and 9.
    const int32_t motion = style == 6 ? R(4) + 7 : R(9);
    const float px = x - 10 + R(20);
    const float py = y - 10 + R(20);
    const float a = static_cast<float>(R(4) - 2);
    const float b = static_cast<float>(R(4) - 2);
    Emit({kind, e, motion, px, py, 0.0f, 0, a, b, 0.0f, scale, 1}, layer);
  }
}

void jObject_Player::EmitRunDust() {
  ObjectStagePort& stage = GetObjectStagePort();
  const int32_t theme = stage.CurrentTheme();
  const int32_t weather = stage.WeatherKind();
  const int32_t style = m_jumpEffectStyle;
  // A recipe left at 0 falls to the default case and emits nothing. That happens for an unlisted
  // style and, with style 0, for weather 7 or 8 outside themes 42 and 43.
  char recipe = 0;
  int32_t e = 0;
  if (style == 0) {
    // Variant 2 is tested first and so overrides both weather and theme. The theme picks the dust
    // only in weather 0; under weather 1 to 6 it is ignored.
    if (m_jumpDustVariant == 2) {
      recipe = 'D', e = 2235;
    } else if (weather == 0) {
      if (theme == 9) {
        recipe = 'C', e = 2230;
      } else if (theme == 8) {
        recipe = 'B', e = 2222;
      } else if (theme == 2 || theme == 4 || theme == 44 || theme == 45) {
        recipe = 'B', e = 2220;
      } else if (theme == 5) {
        recipe = 'B', e = 2221;
      } else {
        recipe = 'A', e = 2201;
      }
    } else if (weather == 1 || weather == 2) {
      recipe = 'C', e = 2223;
    } else if (weather >= 3 && weather <= 6) {
      recipe = 'C', e = 2233;
    } else if ((weather == 7 || weather == 8) && (theme == 42 || theme == 43)) {
      recipe = 'A', e = 2201;
    }
  } else if (style == 1 || style == 2 || style == 5 || style == 7 || style == 16) {
    recipe = 'D', e = StyleEffect(style, 0);
  } else if (style == 3) {
    recipe = 'F', e = 2236;
  } else if (style == 4) {
    recipe = 'G', e = 2237;
  } else if (style == 6) {
    recipe = 'H', e = 2248;
  } else if (style >= 8 && style <= 15) {
    recipe = 'E', e = 2251 + style;
  }

  const float X = static_cast<float>(GetX());
  const float Y = static_cast<float>(GetY());
  // Offsets multiplied by f mirror with the facing, so subtracting f * n places a particle n
  // behind the runner.
  const int32_t f = direction;
  const int8_t face = direction;
  const uint32_t lay = layer;
  switch (recipe) {
    case 'A':
      // k sets the motion, distance, height and size together, so the puffs grow as they trail.
      // Facing right the scales are 0.4, 0.6 and 0.8, facing left 0.6, 0.8 and 1.0; the distance
      // behind is 15 to 24 for the first and 35 to 44 for the last.
      for (int32_t k = 0; k < 3; ++k) {
        const float px = X - f * (15 + 10 * k + R(10));
        const float py = Y - R(7) - (5 - 2 * k);
        const float scale = (f > 0 ? 0.4f : 0.6f) + 0.2f * k;
        Emit({1008, e, k, px, py, -(1.0f + 0.5f * k), 0, 0.0f, -0.5f, 0.0f, scale, face}, lay);
      }
      break;
    case 'B': {
      // Both tables are indexed by i and must keep four entries; the last puff repeats the motion
      // and offset of the first.
      static constexpr int32_t kMotion[] = {0, 1, 2, 0};
      static constexpr int32_t kOffset[] = {1, 2, 3, 1};
      for (int32_t i = 0; i < 4; ++i) {
        const float px = X - f * (15 + R(30));
        const float py = Y - R(7) - kOffset[i];
        const float p = static_cast<float>(4 + R(3));
        const float a = static_cast<float>(-f * (2 + R(5)));
        const float b = static_cast<float>(-3 - R(8));
        Emit({1013, e, kMotion[i], px, py, p, 0, a, b, 90.0f, 0.8f, face}, lay);
      }
      break;
    }
    case 'C':
      for (int32_t i = 0; i < 3; ++i) {
        const float px = X - f * (15 + R(10));
        const float py = Y - R(7) - (i + 1);
        const float p = static_cast<float>(3 + R(6));
        const float a = static_cast<float>(-f * (3 + R(3)));
        const float b = static_cast<float>(-5 - R(5));
        Emit({1014, e, i, px, py, p, 0, a, b, 0.0f, 1.0f, face}, lay);
      }
      break;
    case 'D':
      for (int32_t i = 0; i < 6; ++i) {
        const int32_t motion = R(9);
        // The spread reaches from 15 ahead of the runner to 24 behind, unlike recipes A to C,
        // which stay behind.
        const float px = X + f * (15 - R(40));
        const float py = Y - R(6) - 2;
        const float a = static_cast<float>(R(6) - 3);
        const float b = static_cast<float>(-1 - R(5));
        Emit({1031, e, motion, px, py, 0.12f, 1, a, b, 0.0f, 0.6f, 1}, lay);
      }
      break;
    case 'E': {
      const int32_t motion = R(2) == 1 ? 0 : 2;
      const float px = X - f * (5 + R(3));
      const float py = Y - R(2);
      const float b = static_cast<float>(-R(8));
      Emit({1063, e, motion, px, py, 0.12f, 0, -3.0f * f, b, 0.0f, 0.8f, 1}, lay);
      break;
    }
    case 'F':
      for (int32_t i = 0; i < 3; ++i) {
        const int32_t motion = R(4);
        const float px = X + f * (2 - R(10));
        Emit({1036, e, motion, px, Y - 2, 0.12f, 1, 0.0f, 0.0f, 0.0f, 0.6f, face}, lay);
      }
      for (int32_t i = 0; i < 2; ++i) {
        const float px = X - f * (10 + R(20));
        const float py = Y - R(6) - 10;
        // The sideways value points away from the run when facing right (-6 to -1); facing left it
        // is 0 to 5 and may be zero.
        const float a = static_cast<float>(f > 0 ? R(6) - 6 : R(6));
        const float b = static_cast<float>(-1 - R(5));
        Emit({1031, e, 4, px, py, 0.0f, 1, a, b, 0.0f, 0.4f, 1}, lay);
      }
      break;
    case 'G': {
      const int32_t motion = R(9);
      const float px = X + f * (15 - R(10));
      const float py = Y - R(6) - 10;
      Emit({1038, e, motion, px, py, 0.12f, 1, 0.0f, 0.0f, 0.0f, 0.4f, 1}, lay);
      break;
    }
    case 'H':
      for (int32_t i = 0; i < 2; ++i) {
        const int32_t motion = R(3);
        // This offset is not mirrored by f: it is X - 7 to X + 2 whichever way the runner faces.
        // The 1053 drops below do mirror.
        const float px = X + 2 - R(10);
        Emit({1052, e, motion, px, Y - 2, 0.12f, 1, 0.0f, 0.0f, 255.0f, 1.0f,
              static_cast<int8_t>(-f)},
             lay);
      }
      for (int32_t i = 0; i < 8; ++i) {
        const int32_t motion = 4 + R(5);
        const float px = X - f * R(20);
        const float py = Y - R(6) - 10;
        const float a = static_cast<float>(-f * (10 + R(5)));
        const float b = static_cast<float>(-(4 + R(5)));
        Emit({1053, e, motion, px, py, 0.15f, 0, a, b, 0.0f, 1.0f, face}, lay);
      }
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
