/*
 * Feeds card listings to ParseSoundCards as plain text and compares the soundDevice it leaves
 * behind, so the result does not depend on the sound hardware present.
 */
#include "platform/machine_facts.h"

#include <gtest/gtest.h>

#include <string>

namespace vaelmoor {
namespace {

TEST(MachineFactsTest, TheSoundDeviceIsTheFirstSoundCard) {
  const struct {
    const char* cards;
    const char* device;
  } cases[] = {
      {" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
       "                      HDA Intel PCH at 0xf7f10000 irq 32\n"
       " 1 [NVidia         ]: HDA-Intel - HDA NVidia\n",
       "HDA Intel PCH"},
      {" 0 [Loopback       ]: Loopback\n", "Loopback"},
      {"--- no soundcards ---\n", ""},
      {"", ""},
      {"garbage without a card line\n 3 no bracket\n", ""},
  };
  for (const auto& c : cases) {
    // A fresh object per row, so a name found in one row cannot leak into a later row that expects
    // an empty one.
    MachineFacts facts;
    ParseSoundCards(c.cards, facts);
    EXPECT_EQ(facts.soundDevice, c.device) << c.cards;
  }
}

}  // namespace
}  // namespace vaelmoor
