// The monster dictionary window's tabs, page arrows and close button with their sounds.
#include "ui/events/monster_dictionary_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/monster_dictionary_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the monster dictionary's tabs, arrows and close button and compares two recordings: the
// calls that reached the dictionary port and the sounds that were started. The port fake logs
// calls as short strings, so arguments and order are checked together. The dialog itself is
// global, so teardown hides it again.
constexpr std::string_view kTabSound = "sound/ETC/encyclopedia_tab.wav";
constexpr std::string_view kCloseSound = "sound/ETC/encyclopedia_close.wav";

class MonsterDictionaryCaseTest : public test::UiCaseTest {
 protected:
  void TearDown() override {
    GetFreeWarpDialogs().MonsterDictionaryDialog.SetVisible(0);
    UiCaseTest::TearDown();
  }
  // Sends the click with a temporary button that carries just the id and the owning dialog, so the
  // window's real controls need not be built.
  static void Press(uint32_t id) {
    CGUIButton button(&GetFreeWarpDialogs().MonsterDictionaryDialog);
    button.id = id;
    button.dialog = &GetFreeWarpDialogs().MonsterDictionaryDialog;
    OnGUIEvent(kGuiEventClicked, id, &button);
  }
  // Gives the ids in the order the sounds were started, including repeats.
  std::vector<int32_t> SoundIds() const {
    std::vector<int32_t> ids;
    for (const auto& s : sounds_.Started()) ids.push_back(s.id);
    return ids;
  }

  test::ScratchDir scratch_;
  test::RecordingSoundPlayer sounds_{
      {test::RecordingSoundPlayer::kSelectSound, kTabSound, kCloseSound}};
  test::MonsterDictionaryPortFake dictionary_;
};

TEST_F(MonsterDictionaryCaseTest, EachTabShowsItsRangeWithTheTabSound) {
  // Most tabs cover 30 numbers, but the first asks for 0 to 0, the eighth stops at 200 and the
  // last jumps to 700 to 999.
  for (uint32_t id : {kMonsterDictionaryTab0, kMonsterDictionaryTab1, kMonsterDictionaryTab2,
                      kMonsterDictionaryTab3, kMonsterDictionaryTab4, kMonsterDictionaryTab5,
                      kMonsterDictionaryTab6, kMonsterDictionaryTab7, kMonsterDictionaryTab8})
    Press(id);
  EXPECT_EQ(
      dictionary_.calls,
      (std::vector<std::string>{"show 0 0", "show 1 30", "show 31 60", "show 61 90", "show 91 120",
                                "show 121 150", "show 151 180", "show 181 200", "show 700 999"}));
  // Each tab: the click sound of the common exit and the tab's own.
  const std::vector<int32_t> ids = SoundIds();
  // One tab sound for each of the nine presses. They are counted because the click sound is mixed
  // in between.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 499), 9);
}

TEST_F(MonsterDictionaryCaseTest, TheArrowsTurnThePageWithoutTheClickSound) {
  Press(kMonsterDictionaryPrevButton);
  Press(kMonsterDictionaryNextButton);
  EXPECT_EQ(dictionary_.calls, (std::vector<std::string>{"prev", "next"}));
  EXPECT_TRUE(SoundIds().empty()) << "the dictionary plays the turn itself";
}

TEST_F(MonsterDictionaryCaseTest, TheCloseButtonTogglesTheWindowAndAlwaysResetsTheSelection) {
  CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
  window.SetVisible(0);
  Press(kMonsterDictionaryCloseButton);
  EXPECT_TRUE(window.visible) << "a hidden window opens";
  Press(kMonsterDictionaryCloseButton);
  EXPECT_FALSE(window.visible);
  // The pair appears once for the opening press and once for the closing one, so the reset does
  // not depend on which way the window toggles.
  EXPECT_EQ(dictionary_.calls, (std::vector<std::string>{"clear", "reset", "clear", "reset"}));
  // Exactly two entries also means that this button adds no common click sound.
  EXPECT_EQ(SoundIds(), (std::vector<int32_t>{497, 497}));
}

}  // namespace
}  // namespace vaelmoor
