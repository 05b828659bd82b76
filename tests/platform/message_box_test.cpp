/*
 * Checks message boxes along three routes: a recorder that answers at once, a headless box that
 * takes its default or waits in a list of open boxes, and a box run by a separate process. In the
 * waiting tests one thread sits in ShowMessageBox while another finds the box through
 * OpenMessageBoxes and ends it with an answer, a shutdown or a quit. The fixtures build on each
 * other: waiting mode first, then a queue bound to the test thread, then a shell script as the box
 * program. The last tests check button layout, keys and command words without showing a box.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/log_sink.h"
#include "platform/message_box_wait_port.h"
#include "platform/message_box_window.h"
#include "platform/message_queue.h"
#include "platform/platform_state.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

TEST(MessageBox, DefaultAnswerIsTheDefaultButtonOfTheType) {
  struct Row {
    uint32_t flags;
    int want;
  };
  // The icon bits must not disturb the lookup: MB_OKCANCEL | MB_ICONERROR still gives IDOK. The
  // default index counts within the type's own buttons, so the second of abort, retry and ignore
  // is IDRETRY.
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
  // The recorder's answer comes back as it is: this box has only an OK button and still returns
  // IDNO. The two bytes of the text form one character in code page 949, expected below as U+D55C.
  EXPECT_EQ(ShowMessageBoxA("\xC7\xD1", "ERROR", MB_OK | MB_ICONERROR), IDNO);
  boxes.SetAnswer(0);
  // The recorder must also catch boxes of other threads. Joining before the list is read makes
  // sure that the third entry is there.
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
    // Takes over from the outer recorder until the end of this block, where its destructor puts
    // the outer one back.
    RecordedMessageBoxes inner(IDCANCEL);
    EXPECT_EQ(ShowMessageBox(u"a", u"b", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(inner.size(), 1u);
  }
  // A recorder built without an answer gives IDOK for this box. The outer count of one shows that
  // the box answered by the inner recorder was not recorded here as well.
  EXPECT_EQ(ShowMessageBox(u"c", u"d", MB_OKCANCEL), IDOK);
  EXPECT_EQ(outer.size(), 1u);
}

TEST(MessageBox, HeadlessBoxGoesToTheLogAndAnswersWithTheDefault) {
  std::vector<std::string> lines;
  SetPlatformLogSink([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(ShowMessageBox(u"Open Fail [a.tbl]", u"ERROR", MB_YESNO | MB_DEFBUTTON2), IDNO);
  // The sink refers to the local vector, so it has to be gone before this function returns, which
  // the ASSERT below can cause early.
  SetPlatformLogSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Open Fail [a.tbl]"), std::string::npos);
  EXPECT_NE(lines[0].find("ERROR"), std::string::npos);
}

// The headless twin of a box that waits: a worker's box holds the worker until it is answered,
// while the asking test (the main thread) goes on.
class WaitingMessageBoxTest : public ::testing::Test {
 protected:
  // Without this a headless box returns its default at once, as in the test above, and no box
  // would stay open to be answered.
  void SetUp() override { SetHeadlessMessageBoxesWait(true); }
  void TearDown() override { ResetPlatformState(); }

  // Waits (at most 5 s) for `count` open boxes.
  static std::vector<OpenMessageBox> WaitForOpen(size_t count) {
    for (int i = 0; i < 500; ++i) {
      std::vector<OpenMessageBox> open = OpenMessageBoxes();
      if (open.size() >= count) return open;
      SleepMs(10);
    }
    // After the last round the list is returned as it stands, perhaps short or empty, so callers
    // must check its size before they use an element.
    return OpenMessageBoxes();
  }
};

TEST_F(WaitingMessageBoxTest, WorkerWaitsForTheAnswerAndTheAskingThreadGoesOn) {
  // No button has the id 0, so while the value is 0 the worker has not come back from its box.
  std::atomic<int> answer{0};
  std::thread worker(
      [&] { answer = ShowMessageBox(u"CharSelServerConnectFail", u"connectFail", MB_OKCANCEL); });
  const std::vector<OpenMessageBox> open = WaitForOpen(1);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].record.text, u"CharSelServerConnectFail") << "the box shows its text";
  EXPECT_EQ(open[0].record.caption, u"connectFail");
  // Gives a worker that failed to wait the time to store its answer, so that the next check can
  // notice it.
  SleepMs(30);
  EXPECT_EQ(answer.load(), 0) << "the worker went on before its box was answered";
  // Only one box is open, so the next id up belongs to none. The call must report that and leave
  // the worker's box open.
  EXPECT_FALSE(AnswerMessageBox(open[0].id + 1, IDOK)) << "no such box";
  EXPECT_TRUE(AnswerMessageBox(open[0].id, IDCANCEL));
  worker.join();
  EXPECT_EQ(answer.load(), IDCANCEL);
  EXPECT_TRUE(OpenMessageBoxes().empty());
  EXPECT_FALSE(AnswerMessageBox(open[0].id, IDOK)) << "an answered box is gone";
}

TEST_F(WaitingMessageBoxTest, AnAnswerThatIsNoButtonOfTheBoxIsItsDefault) {
  std::atomic<int> answer{0};
  std::thread worker([&] { answer = ShowMessageBox(u"Delete?", u"", MB_YESNO | MB_DEFBUTTON2); });
  const std::vector<OpenMessageBox> open = WaitForOpen(1);
  ASSERT_EQ(open.size(), 1u);
  // A yes/no box has no OK button, so the worker gets the default instead, here the second button:
  // IDNO.
  AnswerMessageBox(open[0].id, IDOK);
  worker.join();
  EXPECT_EQ(answer.load(), IDNO);
}

TEST_F(WaitingMessageBoxTest, ShutdownAnswersEveryWaitingBoxAndEveryLaterOne) {
  std::atomic<int> first{0}, second{0};
  std::thread a([&] { first = ShowMessageBox(u"one", u"x", MB_OK); });
  std::thread b([&] { second = ShowMessageBox(u"two", u"x", MB_YESNO | MB_DEFBUTTON2); });
  ASSERT_EQ(WaitForOpen(2).size(), 2u);
  // Both boxes are known to be open at this point, so the answers checked below come from the
  // close and not from a box that never waited.
  CloseMessageBoxes();
  a.join();
  b.join();
  EXPECT_EQ(first.load(), IDOK);
  EXPECT_EQ(second.load(), IDNO);
  // A box asked for while the client closes does not wait at all.
  std::thread([&] { first = ShowMessageBox(u"late", u"x", MB_OKCANCEL | MB_DEFBUTTON2); }).join();
  // Nobody answers this last box, so the join above would hang if it waited. It returns its
  // default, the second button.
  EXPECT_EQ(first.load(), IDCANCEL);
  EXPECT_TRUE(OpenMessageBoxes().empty());
}

// A box asked for on the main thread handles the client's messages while it waits.
class ModalMessageBoxTest : public WaitingMessageBoxTest {
 protected:
  void SetUp() override {
    WaitingMessageBoxTest::SetUp();
    ResetMessageQueue();
    // The test thread becomes the queue's thread, so a box it opens itself handles messages while
    // waiting. A box opened on a std::thread only blocks.
    BindMessageQueueToThisThread();
    // Notes every message and, on kAnswerMessage, answers the first open box with wparam. A box on
    // the test thread can so be answered from within its own wait. The lookup with at(0) throws if
    // no box is open, so that message may only be posted while one is. The 7 is what a sender gets
    // back.
    SetWindowProcedure([this](uint32_t message, uint64_t wparam, int64_t) -> int64_t {
      handled.push_back(message);
      if (message == kAnswerMessage)
        AnswerMessageBox(OpenMessageBoxes().at(0).id, static_cast<int>(wparam));
      return 7;
    });
  }
  void TearDown() override {
    ResetMessageQueue();
    WaitingMessageBoxTest::TearDown();
  }
  static constexpr uint32_t kSocketMessage = WM_USER + 3;
  static constexpr uint32_t kAnswerMessage = WM_USER + 9;
  // Grows by one entry per call of the window procedure. The tests compare the whole list, so both
  // order and count matter.
  std::vector<uint32_t> handled;
};

TEST_F(ModalMessageBoxTest, AQuitPostedBeforeTheBoxEndsItAndReachesTheMainLoop) {
  PostWindowMessage(kSocketMessage, 0, 1);
  PostQuitMessage(0);
  // The 0 is no button but the sign that a quit ended the box. The socket message posted before it
  // is still handled first, while the quit stays queued and is found by the peek below.
  EXPECT_EQ(ShowMessageBox(u"Disconnected[135]", u"Connect Error", MB_OK), 0);
  EXPECT_EQ(handled, (std::vector<uint32_t>{kSocketMessage})) << "the message before the quit";
  EXPECT_TRUE(OpenMessageBoxes().empty());
  WindowMessage message;
  ASSERT_TRUE(PeekWindowMessage(message, true));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 0u);
  EXPECT_FALSE(PeekWindowMessage(message, true));
}

TEST_F(ModalMessageBoxTest, MessagesArrivingWhileTheBoxIsOpenAreHandled) {
  std::atomic<int64_t> sent_result{0};
  std::thread other([&] {
    EXPECT_EQ(WaitForOpen(1).size(), 1u);
    // Work handed over from another thread runs, socket events and posted work are handled.
    sent_result = SendWindowMessage(WM_USER + 20);
    PostWindowMessage(kSocketMessage, 0, 1);
    // Must come last: handling it answers the box with IDCANCEL, and the other two messages are
    // expected to be handled before that.
    PostWindowMessage(kAnswerMessage, IDCANCEL);
  });
  EXPECT_EQ(ShowMessageBox(u"Retry?", u"Connect Error", MB_RETRYCANCEL), IDCANCEL);
  other.join();
  // 7 is the fixed result of the window procedure, so the send got its value from a call made on
  // the test thread.
  EXPECT_EQ(sent_result.load(), 7);
  EXPECT_EQ(handled, (std::vector<uint32_t>{WM_USER + 20, kSocketMessage, kAnswerMessage}));
  EXPECT_EQ(PendingWindowMessages(), 0u);
}

TEST_F(ModalMessageBoxTest, ABoxOfAnotherThreadLeavesTheQueueAlone) {
  PostWindowMessage(kSocketMessage, 0, 1);
  PostQuitMessage(0);
  // Starts at -1 because 0 is what a box ended by a quit returns, and the two must be told apart
  // here.
  std::atomic<int> answer{-1};
  std::thread worker([&] { answer = ShowMessageBox(u"worker", u"x", MB_OKCANCEL); });
  const std::vector<OpenMessageBox> open = WaitForOpen(1);
  ASSERT_EQ(open.size(), 1u);
  SleepMs(30);
  EXPECT_EQ(answer.load(), -1) << "a quit ends only the main thread's box";
  AnswerMessageBox(open[0].id, IDCANCEL);
  worker.join();
  EXPECT_EQ(answer.load(), IDCANCEL);
  EXPECT_TRUE(handled.empty());
  // Two posts but a count of one: the socket message is still waiting, and the pending quit is not
  // counted.
  EXPECT_EQ(PendingWindowMessages(), 1u);
}

// While the main thread's box waits, the links are served each turn through the port; a
// worker's box leaves them to the main loop, which goes on.
class CountingWaitPort : public MessageBoxWaitPort {
 public:
  CountingWaitPort() { SetMessageBoxWaitPort(this); }
  // The port is registered by address, so it must be withdrawn before the object is gone.
  ~CountingWaitPort() override { SetMessageBoxWaitPort(nullptr); }
  void ServeLinksWhileBoxWaits() override {
    EXPECT_TRUE(OnMessageQueueThread());
    ++turns;
  }
  // Atomic because the helper thread reads it while the thread of the box adds to it.
  std::atomic<int> turns{0};
};

TEST_F(ModalMessageBoxTest, TheLinksAreServedWhileTheMainThreadsBoxWaits) {
  CountingWaitPort links;
  std::thread other([&] {
    const std::vector<OpenMessageBox> open = WaitForOpen(1);
    ASSERT_EQ(open.size(), 1u);
    // Keeps the box open until three turns are counted, or for about 2.5 s (500 times 5 ms) if
    // they never come, so the test fails rather than hangs.
    for (int i = 0; i < 500 && links.turns.load() < 3; ++i) SleepMs(5);
    AnswerMessageBox(open[0].id, IDOK);
  });
  EXPECT_EQ(ShowMessageBox(u"FilePathNon [a.spr]", u"Error", MB_OK), IDOK);
  other.join();
  EXPECT_GE(links.turns.load(), 3) << "the box held the links for as long as it was up";

  // Turns left from the first box would spoil the second part, where only a worker's box waits and
  // the count must stay at 0.
  links.turns = 0;
  std::atomic<int> answer{0};
  std::thread worker([&] { answer = ShowMessageBox(u"worker", u"x", MB_OK); });
  const std::vector<OpenMessageBox> open = WaitForOpen(1);
  ASSERT_EQ(open.size(), 1u);
  SleepMs(30);
  AnswerMessageBox(open[0].id, IDOK);
  worker.join();
  EXPECT_EQ(answer.load(), IDOK);
  EXPECT_EQ(links.turns.load(), 0) << "a worker's box served the main thread's links";
}

// A box's process is a shell here, whose script stands for a box process as it starts: one that
// ignores the end request, one that catches it before its real start (the handler it had from
// the client until its exec) and then runs on, and one that ends when asked.
struct BoxProcessCase {
  const char* name;
  const char* script;
};
// GoogleTest finds this through the argument's namespace. Without it a failing case would be shown
// as the raw bytes of the struct.
void PrintTo(const BoxProcessCase& c, std::ostream* out) {
  *out << c.name;
}

class BoxProcessTest : public ModalMessageBoxTest,
                       public ::testing::WithParamInterface<BoxProcessCase> {
 protected:
  void SetUp() override {
    ModalMessageBoxTest::SetUp();
    // A program set this way is the whole command: the box's flags, caption and text are not
    // appended to it.
    SetMessageBoxProcessProgram({"/bin/sh", "-c", GetParam().script});
  }
  static double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

TEST_P(BoxProcessTest, ABoxAnsweredFromOutsideReturnsHoweverItsProcessTakesTheEnd) {
  std::atomic<int> answer{0};
  const auto start = std::chrono::steady_clock::now();
  std::thread worker([&] { answer = ShowMessageBox(u"Link lost[135]", u"Connect Error", MB_OK); });
  const std::vector<OpenMessageBox> open = WaitForOpen(1);
  ASSERT_EQ(open.size(), 1u);
  SleepMs(100);  // the process is in its start
  AnswerMessageBox(open[0].id, IDOK);
  worker.join();
  EXPECT_EQ(answer.load(), IDOK);
  // The scripts sleep for 20 s, so a box that waited for a process ignoring the end request would
  // run far past this limit.
  EXPECT_LT(SecondsSince(start), 5.0) << "the box waited for its process";
}

TEST_P(BoxProcessTest, AQuitEndsTheMainThreadsBoxHoweverItsProcessTakesTheEnd) {
  std::thread other([&] {
    EXPECT_EQ(WaitForOpen(1).size(), 1u);
    // Gives the process time to start, so the quit meets a box that is already up. A quit queued
    // before the box is a test of its own below.
    SleepMs(100);
    PostQuitMessage(0);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ShowMessageBox(u"Link lost[135]", u"Connect Error", MB_OK), 0);
  other.join();
  EXPECT_LT(SecondsSince(start), 5.0) << "the box waited for its process";
  WindowMessage message;
  ASSERT_TRUE(PeekWindowMessage(message, true));
  EXPECT_EQ(message.message, WM_QUIT) << "the quit stays for the main loop";
}

// An ignored signal stays ignored across exec, so in the first script the sleep itself ignores
// TERM. A caught signal returns to its default at exec: in the second script the shell swallows a
// TERM that comes within the first second, as it does at about 100 ms here, and then still starts
// the long sleep. In the third the sleep has the default action and dies from it.
INSTANTIATE_TEST_SUITE_P(Scripts, BoxProcessTest,
                         ::testing::Values(BoxProcessCase{"IgnoresTheEnd",
                                                          "trap '' TERM; exec sleep 20"},
                                           BoxProcessCase{"CatchesItWhileStarting",
                                                          "trap : TERM; sleep 1; exec sleep 20"},
                                           BoxProcessCase{"EndsWhenAsked", "exec sleep 20"}),
                         [](const ::testing::TestParamInfo<BoxProcessCase>& info) {
                           // Test names may hold only letters, digits and underscores, so a case
                           // name must be written without spaces.
                           return std::string(info.param.name);
                         });

// The process's exit code is the button pressed; anything else is the box's default.
TEST_F(WaitingMessageBoxTest, TheBoxProcessesExitCodeIsItsAnswer) {
  struct Row {
    const char* script;
    uint32_t flags;
    int want;
  };
  // IDYES is 6 and IDNO is 7, so those codes are answers as they stand, whatever the default is.
  // 42 is no button and gives the default, IDNO. A process killed by a signal has no exit code,
  // which gives IDOK.
  const Row rows[] = {
      {"exit 7", MB_YESNO, IDNO},
      {"exit 6", MB_YESNO | MB_DEFBUTTON2, IDYES},
      {"exit 42", MB_YESNO | MB_DEFBUTTON2, IDNO},
      {"kill -KILL $$", MB_OKCANCEL, IDOK},
  };
  for (const Row& r : rows) {
    SetMessageBoxProcessProgram({"/bin/sh", "-c", r.script});
    std::atomic<int> answer{0};
    std::thread([&] { answer = ShowMessageBox(u"q", u"x", r.flags); }).join();
    EXPECT_EQ(answer.load(), r.want) << r.script;
  }
}

// A quit already queued ends the box before its window shows: no process starts.
TEST_F(ModalMessageBoxTest, AQuitQueuedBeforeTheBoxStartsNoProcess) {
  // The process id in the name keeps test runs that overlap from seeing each other's marker.
  const std::filesystem::path mark =
      std::filesystem::temp_directory_path() / ("vaelmoor_box_" + std::to_string(getpid()));
  std::filesystem::remove(mark);
  SetMessageBoxProcessProgram({"/bin/sh", "-c", "touch '" + mark.string() + "'; exec sleep 20"});
  PostQuitMessage(0);
  EXPECT_EQ(ShowMessageBox(u"Link lost[135]", u"Connect Error", MB_OK), 0);
  // A process started against the rule gets time to run its touch before the marker is looked for.
  SleepMs(200);
  EXPECT_FALSE(std::filesystem::exists(mark));
  std::filesystem::remove(mark);
}

TEST(MessageBoxWindow, ButtonsSitCentredAtTheBottomAndAnswerTheirClicks) {
  const auto one = MessageBoxButtonPlaces(MB_OK, 300, 120);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].id, IDOK);
  EXPECT_EQ(one[0].x + one[0].width / 2, 150) << "a single button is centred";
  EXPECT_LT(one[0].y + one[0].height, 120);
  const auto three = MessageBoxButtonPlaces(MB_YESNOCANCEL, 400, 120);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_LT(three[0].x + three[0].width, three[1].x) << "buttons do not overlap";
  EXPECT_EQ(three[0].x - 0, 400 - (three[2].x + three[2].width)) << "the row is centred";
  for (const auto& p : three) {
    // Two pixels in from the top left corner lies inside the button. The column x + width is the
    // first one past it, so a button covers x up to but not including x + width.
    EXPECT_EQ(MessageBoxButtonAt(MB_YESNOCANCEL, 400, 120, p.x + 2, p.y + 2), p.id);
    EXPECT_EQ(MessageBoxButtonAt(MB_YESNOCANCEL, 400, 120, p.x + p.width, p.y), 0)
        << "the right edge is outside";
  }
  EXPECT_EQ(MessageBoxButtonAt(MB_OK, 300, 120, 150, 10), 0) << "the text is no button";
}

TEST(MessageBoxWindow, EnterGivesTheDefaultAndEscapeTheCancellingButton) {
  struct Row {
    uint32_t flags;
    int enter;
    int escape;
  };
  // Escape needs an answer even where the type has no cancel button: IDNO for yes/no, IDABORT for
  // abort/retry/ignore, IDOK for a lone OK. It takes no notice of the default: MB_YESNOCANCEL |
  // MB_DEFBUTTON2 gives IDNO on Enter but IDCANCEL on Escape.
  const Row rows[] = {{MB_OK, IDOK, IDOK},
                      {MB_OKCANCEL, IDOK, IDCANCEL},
                      {MB_YESNO | MB_DEFBUTTON2, IDNO, IDNO},
                      {MB_YESNO, IDYES, IDNO},
                      {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO, IDCANCEL},
                      {MB_ABORTRETRYIGNORE, IDABORT, IDABORT}};
  for (const Row& r : rows) {
    EXPECT_EQ(MessageBoxEnterAnswer(r.flags), r.enter) << r.flags;
    EXPECT_EQ(MessageBoxEscapeAnswer(r.flags), r.escape) << r.flags;
  }
}

TEST(MessageBoxWindow, TheBoxProcessGetsTextAndCaptionAsWordsOfTheirOwn) {
  // Spaces, quotes and a semicolon show that the text stays one word and is neither split nor
  // escaped. The order is fixed: the marker argument, the flags in decimal, the caption, the text.
  const auto words = MessageBoxProcessWords("a \"b\" ; rm -rf /", "connectFail", MB_YESNO);
  ASSERT_EQ(words.size(), 4u);
  EXPECT_EQ(words[0], kMessageBoxProcessArgument);
  EXPECT_EQ(words[1], std::to_string(MB_YESNO));
  EXPECT_EQ(words[2], "connectFail");
  EXPECT_EQ(words[3], "a \"b\" ; rm -rf /");
}

// A program whose main does not show boxes (a test binary) would run itself again with the box's
// words, and each copy would do the same: only the client's own main lets its boxes start it.
TEST(MessageBoxWindow, OnlyAProgramThatShowsBoxesIsStartedForOne) {
  // Clears any earlier declaration, so that the first command is empty because this program has
  // not said it shows boxes.
  ResetMessageBoxes();
  EXPECT_TRUE(MessageBoxProcessCommand("table missing", "NonData", MB_OK).empty());
  SetOwnProgramShowsMessageBoxes();
  const auto words = MessageBoxProcessCommand("table missing", "NonData", MB_OK);
  // The program's path stands in front of the four words checked above, so the text moves from
  // index 3 to 4.
  ASSERT_EQ(words.size(), 5u);
  EXPECT_EQ(words[0], OwnProgramPath());
  EXPECT_EQ(words[1], kMessageBoxProcessArgument);
  EXPECT_EQ(words[4], "table missing");
  // A test's own box program still comes first.
  SetMessageBoxProcessProgram({"/bin/true"});
  EXPECT_EQ(MessageBoxProcessCommand("x", "y", MB_OK), std::vector<std::string>{"/bin/true"});
  // The declaration would otherwise stay in force, and a later box in this binary could start the
  // binary itself.
  ResetMessageBoxes();
}

}  // namespace
}  // namespace vaelmoor
