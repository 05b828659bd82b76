/*
 * Checks the fixed-size UTF-16 string, its path helpers and the degree-indexed sine and cosine
 * tables. The string cuts text that is too long rather than failing, and the tables have to be
 * built before PolarOffset uses them.
 */
#include "resources/fixed_string.h"

#include <gtest/gtest.h>

#include <cmath>

#include "resources/angle_tables.h"

namespace vaelmoor {
namespace {

// The array's last place, index 159, is kept for the terminator. Appending 20 characters to 150
// therefore keeps only nine of them, at 150 to 158. A null pointer assigns the empty text.
TEST(FixedStringTest, AssignAndAppendKeep159Characters) {
  jString s;
  s.Assign(std::u16string(200, u'x'));
  EXPECT_EQ(s.Length(), 159u);
  EXPECT_EQ(s.text[159], 0);
  s.Assign(std::u16string(150, u'a'));
  s.Append(std::u16string(20, u'b'));
  EXPECT_EQ(s.Length(), 159u);
  EXPECT_EQ(s.text[158], u'b');
  EXPECT_EQ(s.text[159], 0);
  s.Assign(static_cast<const char16_t*>(nullptr));
  EXPECT_TRUE(s.Empty());
  // A format-looking text is copied as it stands.
  s.FormatInto(u"%s%d\\n");
  EXPECT_EQ(s.view(), u"%s%d\\n");
}

TEST(FixedStringTest, CopiesAreIndependent) {
  jString a;
  a.Assign(u"first");
  jString b = a;
  b.Append(u"!");
  EXPECT_EQ(a.view(), u"first");
  EXPECT_EQ(b.view(), u"first!");
}

// The cut falls after the last separator of either kind, whichever comes later, so a path ending
// in one leaves an empty name.
TEST(FixedStringTest, SetPathKeepsTheFileName) {
  struct Case {
    const char16_t* in;
    const char16_t* out;
  };
  const Case cases[] = {
      {u"a/b\\c.spr", u"c.spr"},
      {u"a\\b/c.spr", u"c.spr"},
      {u"plain.spr", u"plain.spr"},
      {u"dir/", u""},
  };
  for (const Case& c : cases) {
    jString s;
    s.Assign(c.in);
    s.SetPath();
    EXPECT_EQ(s.view(), std::u16string_view(c.out));
  }
}

TEST(FixedStringTest, NormalizeSlashesTurnsEveryBackslash) {
  char16_t text[] = u"shot\\dir\\";
  NormalizeSlashes(text);
  EXPECT_EQ(std::u16string_view(text), u"shot/dir/");
}

TEST(AngleTablesTest, PolarOffsetMovesUpForNinetyAndWraps) {
  BuildAngleTables();
  EXPECT_EQ(SinTable[0], 0.0f);
  EXPECT_EQ(CosTable[0], 1.0f);
  EXPECT_NEAR(SinTable[30], 0.5f, 1e-6);
  struct Case {
    int angle;
    float dx, dy;
  };
  // Screen y grows downwards, so 90 degrees lowers y by the radius. 450 is one full turn more than
  // 90 and must give the same offset.
  for (const Case c :
       {Case{0, 10, 0}, Case{90, 0, -10}, Case{450, 0, -10}, Case{180, -10, 0}, Case{270, 0, 10}}) {
    float x = 5, y = 7;
    PolarOffset(x, y, 10.0f, c.angle);
    EXPECT_NEAR(x, 5 + c.dx, 1e-4) << c.angle;
    EXPECT_NEAR(y, 7 + c.dy, 1e-4) << c.angle;
  }
}

}  // namespace
}  // namespace vaelmoor
