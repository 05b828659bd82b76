// The info window's key column shows each row's key, shortened, in a fixed column.
#include "ui/static/info_key_column_case.h"

#include "gui/menu_ids.h"
#include "static_test_fixture.h"
#include "support/key_config_port_fake.h"
#include "ui/dialogs/menu_dialogs.h"

namespace vaelmoor::test {
namespace {

// Builds an information window at (400, 100) with one button and the caption that draws the whole
// key column. Names come from the fake port, which the tests fill before drawing.
class InfoKeyColumnCaseTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    // The toolkit reset puts the null key configuration back; this test answers with its own.
    SetKeyConfigPort(&keys_);
    window_ = &Dialog(kInformationWindowDialogId, 400, 100, 120, 270);
    // The rows are measured from this button's offset (3, 4), not from the caption's own (82, 70),
    // so the first row stands at y 100 + 4 + 3 = 107.
    Static(*window_, kInfoCharacterButton, 3, 4, nullptr);
    column_ = &Static(*window_, kInfoInterchangeKeyCaption, 82, 70, nullptr);
  }
  KeyConfigPortFake keys_;
  CGUIDialog* window_ = nullptr;
  CGUIStatic* column_ = nullptr;
};

// Only a whole name in exact case is shortened: "PageDown" and "SHIFTX" pass through, and an empty
// name stays empty.
TEST(KeyAbbreviationTest, ListedNamesAreShortenedAndOthersShownAsTheyAre) {
  const struct {
    std::u16string_view name;
    std::u16string_view shown;
  } cases[] = {{u"SHIFT", u"Sht"},         {u"CTRL", u"Ctl"},      {u"PAGEUP", u"PUp"},
               {u"PAGEDOWN", u"PDn"},      {u"END", u"End"},       {u"Q", u"Q"},
               {u"PageDown", u"PageDown"}, {u"SHIFTX", u"SHIFTX"}, {u"", u""}};
  for (const auto& c : cases)
    EXPECT_EQ(KeyAbbreviation(c.name), c.shown) << std::string(c.name.begin(), c.name.end());
}

TEST_F(InfoKeyColumnCaseTest, RowsStandFromTheFirstButtonAndRowTwelveStaysEmpty) {
  // Thirteen names are given but the one under 42 is not drawn; the twelve others and the closing
  // "Esc" make the thirteen texts.
  keys_.key_names = {{0, u"I"},  {1, u"PAGEDOWN"}, {4, u"K"}, {3, u"S"},  {5, u"P"},
                     {46, u"M"}, {6, u"O"},        {7, u"L"}, {50, u"N"}, {8, u"H"},
                     {65, u"U"}, {61, u"Y"},       {42, u"Z"}};
  Draw(*column_);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 13u);
  const int32_t x = 400 + 3 + 90;
  const int32_t top = 100 + 4 + 3;
  EXPECT_EQ(drawn[0].text, "I");
  EXPECT_EQ(drawn[0].x, x - 8 / 2) << "centred on the column";
  EXPECT_EQ(drawn[0].y, top);
  EXPECT_EQ(drawn[0].colour, 0xFF00CCCCu);
  EXPECT_EQ(drawn[1].text, "PDn");
  EXPECT_EQ(drawn[1].y, top + 18);
  // Row spacing is uneven, 18 px and then 19, so positions can't be computed from one step.
  EXPECT_EQ(drawn[2].y, top + 37);
  EXPECT_EQ(drawn[11].text, "Y");
  EXPECT_EQ(drawn[12].text, "Esc");
  EXPECT_EQ(drawn[12].y, top + 240);
  for (const QueuedText& t : drawn) EXPECT_NE(t.text, "Z") << "row 12 is never drawn";
  EXPECT_EQ(keys_.GetKeyName(1), u"PAGEDOWN") << "the configuration keeps its own name";
}

TEST_F(InfoKeyColumnCaseTest, AHiddenWindowDrawsNoColumn) {
  keys_.key_names = {{0, u"I"}};
  window_->visible = 0;
  Draw(*column_);
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace vaelmoor::test
