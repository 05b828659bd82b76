#include "ui/static/viewed_character_adapter.h"

#include <gtest/gtest.h>

#include <cstring>

#include "objects/viewed_character_port.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// The answer reads and lowers the soul points of the record the character window shows, where
// its soul gauges read them.
TEST(ViewedCharacterAdapterTest, TheAnswerLowersTheShownRecordsSoulPoints) {
  ViewedCharacterAdapter adapter;
  SetViewedCharacterPort(&adapter);
  ViewedPlayerRecord& record = GetStaticContentState().ViewedPlayerInfo;
  record.Store(nullptr, 0);
  const int32_t seven = 7;
  std::memcpy(&record.bytes[28736], &seven, 4);
  ViewedCharacterPort& port = GetViewedCharacterPort();
  EXPECT_EQ(port.ShownSoulPoints(), 7);
  port.SetShownSoulPoints(6);
  EXPECT_EQ(record.SoulTime(), 6);
  EXPECT_EQ(record.I32(28736), 6);
  EXPECT_EQ(record.I32(28732), 0) << "the neighbours stay";
  EXPECT_EQ(record.I32(28740), 0);
  record.Store(nullptr, 0);
  SetViewedCharacterPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor
