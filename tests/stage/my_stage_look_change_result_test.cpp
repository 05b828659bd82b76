// Message 595: each look-change result's notice, and the new body for the accepted ones.
#include "stage/my_stage_look_change_result.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/sprite.h"
#include "stage/preview_players.h"
#include "stage/stage_field_handlers.h"
#include "stage_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

class LookChangeResultTest : public StageTest {
 protected:
  // Sends a 16-byte message with its id at byte 2 and the result at byte 12. Negative results
  // travel as two's complement, -1 as 0xFFFFFFFF. The ASSERT leaves only this helper, so a test
  // goes on after an unhandled message.
  void Deliver(int32_t result) {
    std::array<uint8_t, 16> m{};
    PutLe16(m.data() + 2, 595);
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    ASSERT_TRUE(OnStageHandlerMessage(*stage_, 595, m.data(), m.size()));
  }
  // The newest message is at the back of the list; with none shown the result is an empty text,
  // which matches no case.
  static std::u16string LastNotice() {
    const auto shown = RecentSystemMessages();
    return shown.empty() ? u"" : shown.back().text;
  }
};

TEST_F(LookChangeResultTest, EachResultShowsItsTextAndAnyOtherShows210008) {
  StringTableFixture strings({1010112, 1074222, 210002, 210003, 1010107, 210004, 210005, 210007,
                              210009, 1073018, 1120011, 1074215, 210012, 210008});
  struct Case {
    int32_t result;
    const char16_t* text;
  };
  // Known results run from 1 down to -11. The values 2 and -12 lie just outside that range on
  // either side and take the fallback text, as 5 does.
  const Case cases[] = {{0, u"T1010112"},  {1, u"T1074222"},  {-1, u"T210002"},  {-2, u"T210003"},
                        {-3, u"T1010107"}, {-4, u"T210004"},  {-5, u"T210005"},  {-6, u"T210007"},
                        {-7, u"T210009"},  {-8, u"T1073018"}, {-9, u"T1120011"}, {-10, u"T1074215"},
                        {-11, u"T210012"}, {5, u"T210008"},   {-12, u"T210008"}, {2, u"T210008"}};
  for (const Case& c : cases) {
    // The last three cases expect the same text, so a notice left over from the case before would
    // hide a missing one.
    ClearRecentSystemMessages();
    Deliver(c.result);
    EXPECT_EQ(LastNotice(), c.text) << c.result;
  }
}

TEST_F(LookChangeResultTest, OnlyAnAcceptedChangeGivesTheLocalPlayerItsBody) {
  StringTableFixture strings({1010112, 210008});
  jObject_MyPlayer player;
  player.m_bodyAvatarId = 8010001;
  stage_->LocalPlayer = &player;
  jSprite old_look;
  // Used only to compare addresses: a sprite that still equals the marker was not replaced.
  jSprite* const marker = &old_look;
  player.sprite = marker;
  // Without the start-up's figures only the player changes.
  Deliver(0);
  EXPECT_NE(player.sprite, marker);
  // The first delivery replaced the sprite, so the marker goes back in before the refused change
  // is tried.
  player.sprite = marker;
  CreatePreviewPlayers();
  PreviewPlayers& figures = GetPreviewPlayers();
  for (int32_t n = 1; n <= PreviewPlayers::kCount; ++n) figures.Get(n)->sprite = marker;
  Deliver(5);
  EXPECT_EQ(player.sprite, marker) << "a refused change keeps the look";
  EXPECT_EQ(figures.Get(1)->sprite, marker);
  Deliver(0);
  EXPECT_NE(player.sprite, marker);
  // The own figures (1 and 5) take the new body; the beauty shop's and the rest keep theirs.
  for (int32_t n = 1; n <= PreviewPlayers::kCount; ++n)
    EXPECT_EQ(figures.Get(n)->sprite == marker, n != 1 && n != 5) << n;
  // Figure 5 must share the player's own sprite and motion set; differing from the marker would
  // not be enough.
  EXPECT_EQ(figures.Get(5)->sprite, player.sprite);
  EXPECT_EQ(figures.Get(5)->motionSet, player.motionSet);
  // The stage points at the player and figures still hold the marker. Both are locals of this
  // test, so these pointers have to go before it returns.
  ResetPreviewPlayers();
  stage_->LocalPlayer = nullptr;
  player.sprite = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
