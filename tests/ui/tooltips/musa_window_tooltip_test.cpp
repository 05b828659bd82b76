// The soul-warrior tooltip: the icon hint, the soul box in and out of soul form and the soul
// skill box.
#include "ui/tooltips/musa_window_tooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_test_support.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "support/musa_state_port_fake.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "support/test_files.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"

namespace vaelmoor::test {
namespace {

using Kind = TooltipText::Kind;

// A skill file of one skill named "Soul" with no faction rule and a maximum level of 8.
void LoadSoulSkill(int32_t id) {
  // The fields go in as text in the order the loader reads them: the sixth is the id, the seventh
  // the name, and the closing 8 comes back as value20. Inserting or dropping a field shifts every
  // later one.
  std::vector<uint8_t> file;
  AddSkillField(file, u"1");
  for (const char16_t* v : {u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
  const std::string number = std::to_string(id);
  AddSkillField(file, std::u16string(number.begin(), number.end()));
  AddSkillField(file, u"Soul");
  for (const char16_t* v : {u"0", u"0", u"1.0", u"0", u"0", u"0"}) AddSkillField(file, v);
  file.insert(file.end(), 256, 0);
  for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0", u"0", u"8"}) AddSkillField(file, v);
  // The file is written and loaded by the same bare name, so both calls have to run while the
  // scratch object is alive.
  ScratchDir scratch;
  WriteBytes("M000011.spr", file);
  GetSkillTable().Clear();
  // A failing ASSERT ends this helper but not the test that called it, so the caller checks the
  // table again with Find.
  ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
}

class MusaWindowTooltipTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetUiState();
    ResetObjectsState();
    // The port and its player are raw pointers to fixture members. Tests switch soul form by
    // writing player_.m_soulForm, and the next draw sees it.
    SetMusaStatePort(&state_);
    state_.player = &player_;
    MouseX.store(300);
    MouseY.store(200);
    // Ids in the list come out as "T" plus the id, while ids in the map give a format. Counter 12
    // through 160618 gives "C12", for example.
    strings_ = std::make_unique<StringTableFixture>(
        std::vector<int32_t>{151005, 151006, 151007, 1020073, 1020003, 160619, 1020080, 160622,
                             160623, 1052002},
        std::map<int32_t, std::string>{{160617, "L%d"},
                                       {160618, "C%d"},
                                       {160624, "N%d"},
                                       {160620, "S%d/%d"},
                                       {1020081, "D:%s"}});
    GetSkillTable().Clear();
  }
  void TearDown() override {
    GetSkillTable().Clear();
    strings_.reset();
    ResetObjectsState();
    ResetUiState();
    GuiTest::TearDown();
  }
  // The texts of the one box drawn, or an empty list when none was.
  std::vector<std::u16string> Drawn(std::vector<uint32_t>* colours = nullptr) {
    CItemTooltip& record = GetItemTooltip();
    // The tooltip record is global, so a box left by an earlier draw would otherwise be taken for
    // this one's.
    record.drawnBoxes.clear();
    MusaWindowTooltip::DrawTooltip(record);
    std::vector<std::u16string> out;
    if (record.drawnBoxes.empty()) return out;
    EXPECT_EQ(record.drawnBoxes.size(), 1u);
    EXPECT_EQ(record.drawnBoxes[0].x, 300);
    EXPECT_EQ(record.drawnBoxes[0].y, 230) << "at the cursor, 30 below";
    for (const TooltipText& t : record.drawnBoxes[0].texts) {
      if (t.kind == Kind::kIcon) {
        // An icon becomes text such as "icon9:100", its value and percentage, so one list can
        // check icons and texts in their drawing order.
        const std::string label =
            "icon" + std::to_string(t.value) + ":" + std::to_string(t.percent);
        out.emplace_back(label.begin(), label.end());
        if (colours != nullptr) colours->push_back(t.colour);
      } else if (t.kind == Kind::kParagraph || t.kind == Kind::kLine) {
        out.push_back(t.text);
        // Colours are pushed just for entries that are kept, so a colour has the same index as its
        // text. They are appended, so a vector used twice must be cleared in between.
        if (colours != nullptr) colours->push_back(t.colour);
      }
    }
    return out;
  }

  MusaStatePortFake state_;
  jObject_MyPlayer player_;
  std::unique_ptr<StringTableFixture> strings_;
};

TEST_F(MusaWindowTooltipTest, NothingShowsWithoutTheFlagAndTheIconHintIsThreeLines) {
  // Kind -1 selects the three-line icon hint. The flag is still unset here, so the first draw
  // shows that the kind alone opens no box.
  g_MusaWindow.m_nTooltipKind = -1;
  EXPECT_TRUE(Drawn().empty());
  g_MusaWindow.m_bTooltip = 1;
  std::vector<uint32_t> colours;
  EXPECT_EQ(Drawn(&colours), (std::vector<std::u16string>{u"T151005", u"T151006", u"T151007"}));
  EXPECT_EQ(colours, (std::vector<uint32_t>{0xFF54B1FFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));
}

TEST_F(MusaWindowTooltipTest, TheSoulBoxShowsLevelCounterAndClampedGaugeInSoulForm) {
  MusaWindow& w = g_MusaWindow;
  const SoulDef* def = w.FindSoulDef(8843801);
  ASSERT_NE(def, nullptr);
  const std::string nameBytes(def->name);
  const std::u16string name(nameBytes.begin(), nameBytes.end());
  w.m_bTooltip = 1;
  w.m_nTooltipKind = 0;
  // Three times the level's maximum experience would fill the gauge to 300 %, so the expected 100
  // on both icons proves the clamp.
  w.m_aSlot[4] = {8843801, 3, w.MaxExpOfLevel(3) * 3};
  w.m_nEquippedSlot = 4;
  w.m_nSoulCounter = 12;
  EXPECT_EQ(Drawn(), (std::vector<std::u16string>{name, u"T1020073", u"T1020003", u"T151007"}))
      << "outside soul form; the equipped soul without a hovered entry";
  // Soul form replaces the texts 1020003 and 151007 with the level, the counter and the two gauge
  // icons.
  player_.m_soulForm = 1;
  w.m_bHoverEntry = 1;
  w.m_nTargetSlot = 4;
  EXPECT_EQ(Drawn(), (std::vector<std::u16string>{name, u"T1020073", u"L3", u"C12T160619",
                                                  u"icon9:100", u"icon10:100"}))
      << "the gauge stays within 100 %";
  // A slot index from the list outside 0..11 shows no soul.
  w.m_nTargetSlot = 12;
  // Slot 4 is still equipped and soul form still on, so a bad hovered index does not fall back to
  // the equipped soul: name, level, counter and gauge all go.
  EXPECT_EQ(Drawn(), (std::vector<std::u16string>{u"T1020073", u"T1020003"}));
}

TEST_F(MusaWindowTooltipTest, TheSkillBoxGreysALockedStepAndNamesWhatIsMissing) {
  MusaWindow& w = g_MusaWindow;
  const SoulDef* def = w.FindSoulDef(8843801);
  ASSERT_NE(def, nullptr);
  // The skill of a step is looked up at skillBase plus the step, so this one record serves step 2.
  LoadSoulSkill(def->skillBase + 2);
  ASSERT_NE(GetSkillTable().Find(def->skillBase + 2), nullptr);
  ASSERT_EQ(GetSkillTable().Find(def->skillBase + 2)->value20, 8);
  w.m_bTooltip = 1;
  w.m_nTooltipKind = 1;
  w.m_nSelectedSlot = 0;
  w.m_nHoverSkillStep = 2;  // needs soul level 3
  // Level 1 is below the required 3: the name turns grey, "N3" states the need and the closing
  // text is the red 160623.
  w.m_aSlot[0] = {8843801, 1, 0};
  std::vector<uint32_t> colours;
  EXPECT_EQ(Drawn(&colours),
            (std::vector<std::u16string>{u"Soul", u"T1020080", u"N3", u"S0/8", u"", u"T160623"}));
  EXPECT_EQ(colours.front(), 0xFF808080u);
  EXPECT_EQ(colours.back(), 0xFFFF0000u);
  // Exactly the required level is enough, so the limit is inclusive.
  w.m_aSlot[0].level = 3;
  colours.clear();
  const std::vector<std::u16string> usable = Drawn(&colours);
  ASSERT_FALSE(usable.empty());
  EXPECT_EQ(usable.front(), u"Soul");
  EXPECT_EQ(colours.front(), 0xFF54B1FFu);
  EXPECT_EQ(usable.back(), u"T160622");
  // Format 1020081 with nothing put in for its %s. It sits just before the closing text.
  EXPECT_EQ(usable[usable.size() - 2], u"D:");
  // A step without its skill record shows nothing.
  w.m_nHoverSkillStep = 5;
  // Step 5 would need the record skillBase + 5, but LoadSoulSkill stored the one for step 2 alone.
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
}  // namespace vaelmoor::test
