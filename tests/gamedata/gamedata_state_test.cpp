/*
 * Changes a sample of the game data's globals, runs ResetGameDataState and checks that each
 * sampled value is back at its start value. The cases are plain data handed to a shared helper
 * together with the reset to run, so covering another global takes one more entry. One value that
 * is reached through GetGameDataState() is handled beside the table.
 */
#include "gamedata/gamedata_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gamedata/item_data.h"
#include "gamedata/item_gates.h"
#include "gamedata/shared_lookups.h"
#include "gamedata/skill_tables.h"
#include "gamedata/sprite_path_lists.h"
#include "gamedata/startup_data.h"
#include "gamedata/text_routines.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "support/reset_cases.h"

namespace vaelmoor {
namespace {

using test::ResetCase;

// A test that leaves the game data's values behind must not change what the next one sees:
// values of every kind (non-zero start values, tables, lists, owned sprites, flags) go back.
TEST(GameDataStateTest, ResetPutsEveryValueBackToItsOneInitialValue) {
  // An entry holds a name for messages, a change and a check. The change must store something the
  // check rejects, or the entry would pass without a reset. PendingDiscardSlot starts at -1, so
  // filling everything with zeros would not be enough.
  const std::vector<ResetCase> cases = {
      {"DraggedItemId", [] { DraggedItemId = 42; }, [] { return DraggedItemId == 0; }},
      {"PendingDiscardSlot", [] { PendingDiscardSlot = 4; },
       [] { return PendingDiscardSlot == -1; }},
      {"SocketStatCounters", [] { SocketStatCounters[12] = 9; },
       [] { return SocketStatCounters[12] == 0; }},
      {"NameTable",
       [] {
         // Adds to the table alone; NameTableCount is a separate variable with its own entry.
         NameTable.push_back({0, 5, {u"Ari", u"Bow", u"Cap"}});
       },
       [] { return NameTable.empty(); }},
      {"NameTableCount", [] { NameTableCount = 1; }, [] { return NameTableCount == 0; }},
      {"HelpSayTable", [] { HelpSayTable[149].text[0] = u'x'; },
       [] { return HelpSayTable[149].text[0] == u'\0'; }},
      {"DollPathList",
       [] {
         DollPathList.push_back({7, u"doll"});
       },
       [] { return DollPathList.empty(); }},
      {"MonsterSpriteFolders",
       [] {
         // Sets both members, because the check wants the id back at 0 and the folder empty.
         MonsterSpriteFolders[449] = {3, u"beetle"};
       },
       [] {
         return MonsterSpriteFolders[449].id == 0 && MonsterSpriteFolders[449].folder.empty();
       }},
      {"GirlMotionSet", [] { GirlMotionSet = std::make_unique<jMotionSet>(); },
       [] { return GirlMotionSet == nullptr; }},
      {"OBrinSprite", [] { OBrinSprite = std::make_unique<jSprite>(); },
       [] { return OBrinSprite == nullptr; }},
      {"DialogHidePending", [] { DialogHidePending = 1; }, [] { return DialogHidePending == 0; }},
      {"MessengerSortDescending", [] { MessengerSortDescending = true; },
       [] { return !MessengerSortDescending; }},
  };
  // Starts from the initial values, whatever earlier tests in the same process left behind.
  ResetGameDataState();
  test::ExpectResetPutsBack(cases, "ResetGameDataState", [] {
    // Made dirty inside the callback, right before the reset, so the check after the helper
    // returns sees the work of the reset and not a vector that was empty all along.
    GetGameDataState().theme_values.assign(3, 1);
    ResetGameDataState();
  });
  EXPECT_TRUE(GetGameDataState().theme_values.empty());
}

}  // namespace
}  // namespace vaelmoor
