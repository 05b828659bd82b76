// The controls that still work while the auto-hunt bot runs, and the drop of every other event.
#include <gtest/gtest.h>

#include <utility>

#include "ui/events/gui_event_callback.h"

namespace vaelmoor {
namespace {

TEST(AutoHuntAllowedControlTest, OnlyTheListedControlsPassWhileTheBotRuns) {
  for (uint32_t id : {1u, 17014u, 17015u, 17023u, 18054u, 29518u, 31002u, 31003u, 37036u, 73002u})
    EXPECT_TRUE(IsAutoHuntAllowedControl(id)) << id;
  for (const auto& [first, last] : {std::pair{30083u, 30110u}, {30112u, 30119u}})
    for (uint32_t id = first; id <= last; ++id) EXPECT_TRUE(IsAutoHuntAllowedControl(id)) << id;
  for (uint32_t id : {0u, 2u, 17016u, 30082u, 30111u, 30120u, 31004u, 73003u})
    EXPECT_FALSE(IsAutoHuntAllowedControl(id)) << id;
}

}  // namespace
}  // namespace vaelmoor
