// The chat lines joined for the screenshot's companion.
#include "app/chat_capture.h"

#include <gtest/gtest.h>

#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"

namespace vaelmoor {
namespace {

TEST(ChatCaptureTest, NonEmptyLinesAreJoinedEachWithALineFeed) {
  // A null list is accepted and reads as empty.
  EXPECT_EQ(JoinListBoxLines(nullptr), u"");
  CGUIDialog dialog;
  CGUIListBox list(&dialog);
  EXPECT_EQ(JoinListBoxLines(&list), u"") << "an empty list gives an empty text";
  list.AddItem(u"first", 0, 0);
  // The empty item adds nothing, not even a line feed, so three items give two lines.
  list.AddItem(u"", 0, 0);
  list.AddItem(u"second", 0, 0);
  EXPECT_EQ(JoinListBoxLines(&list), u"first\nsecond\n");
}

}  // namespace
}  // namespace vaelmoor
