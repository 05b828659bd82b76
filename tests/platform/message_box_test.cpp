#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/code_page.h"
#include "platform/log_sink.h"

namespace vaelmoor {
namespace {

TEST(MessageBox, DefaultAnswerIsTheDefaultButtonOfTheType) {
  struct Row {
    uint32_t flags;
    int want;
  };
  const Row rows[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL | MB_ICONERROR, IDOK},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_OK | MB_DEFBUTTON3, IDOK},  // no third button: the first
  };
  for (const Row& r : rows) EXPECT_EQ(DefaultMessageBoxAnswer(r.flags), r.want) << r.flags;
}

TEST(MessageBox, RecorderSeesEveryBoxAndChoosesTheAnswer) {
  SetServiceCodePage(949);
  RecordedMessageBoxes boxes(IDNO);
  EXPECT_EQ(ShowMessageBox(u"Delete?", u"Message", MB_YESNO), IDNO);
  EXPECT_EQ(ShowMessageBoxA("\xC7\xD1", "ERROR", MB_OK | MB_ICONERROR), IDNO);
  boxes.SetAnswer(0);
  std::thread([] { ShowMessageBox(u"from worker", u"error", MB_OKCANCEL); }).join();
  const auto all = boxes.boxes();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].text, u"Delete?");
  EXPECT_EQ(all[0].flags, MB_YESNO);
  EXPECT_EQ(all[1].text, u"\uD55C") << "narrow text is in the service code page";
  EXPECT_EQ(all[1].caption, u"ERROR");
  EXPECT_EQ(all[2].caption, u"error");
  boxes.clear();
  EXPECT_EQ(boxes.size(), 0u);
}

TEST(MessageBox, RecordersNestAndRestoreThePreviousHook) {
  RecordedMessageBoxes outer;
  {
    RecordedMessageBoxes inner(IDCANCEL);
    EXPECT_EQ(ShowMessageBox(u"a", u"b", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(inner.size(), 1u);
  }
  EXPECT_EQ(ShowMessageBox(u"c", u"d", MB_OKCANCEL), IDOK);
  EXPECT_EQ(outer.size(), 1u);
}

TEST(MessageBox, HeadlessBoxGoesToTheLogAndAnswersWithTheDefault) {
  std::vector<std::string> lines;
  SetPlatformLogSink([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(ShowMessageBox(u"Open Fail [a.tbl]", u"ERROR", MB_YESNO | MB_DEFBUTTON2), IDNO);
  SetPlatformLogSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Open Fail [a.tbl]"), std::string::npos);
  EXPECT_NE(lines[0].find("ERROR"), std::string::npos);
}

}  // namespace
}  // namespace vaelmoor
