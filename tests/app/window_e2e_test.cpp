// Runs the built client as the player would: under a virtual X display, with its real window,
// device and frame loop, then closes it the way a desktop does and checks that it ended cleanly.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

#if defined(VAELMOOR_BINARY) && defined(VAELMOOR_WORLD_TOOL)

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool XvfbAvailable() {
  return std::system(
             "command -v xvfb-run >/dev/null 2>&1 && command -v xwininfo >/dev/null 2>&1") == 0;
}

// The sample world's data in the working directory (the client's start-up needs all of it)
// and its area-form command line, from the world tool; false when the tool failed.
bool WriteWorkingDirectory(std::string& words) {
  const std::string tool = "'" + std::string(VAELMOOR_WORLD_TOOL) + "'";
  if (std::system((tool + " generate . area >world.out 2>&1").c_str()) != 0) return false;
  if (std::system((tool + " launch-line area >line.txt").c_str()) != 0) return false;
  words = ReadText("line.txt");
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.pop_back();
  return !words.empty();
}

class WindowEndToEndTest : public test::ScratchDirTest {};

TEST_F(WindowEndToEndTest, OpensTheWindowKeepsRunningAndEndsCleanlyWhenClosed) {
  if (!XvfbAvailable()) GTEST_SKIP() << "xvfb-run or xwininfo is not installed";
  // The window title is the world string table's text 100010.
  const std::string title = "Vaelmoor";
  std::string words;
  ASSERT_TRUE(WriteWorkingDirectory(words)) << ReadText("world.out");

  // Inside the virtual display: start the client, wait for its window, let it run its frame
  // loop for two seconds, then ask it to close (SIGTERM arrives as the window's close request),
  // and keep the exit code. The client must not take the test's head-less settings along.
  // The wait is by the clock, not by rounds: on a loaded machine each round of the search is
  // slow, and a client that starts beside other running clients may take a minute or more.
  const std::string script = "'" + std::string(VAELMOOR_BINARY) + "' " + words +
                             " >client.out 2>&1 & pid=$!; "
                             "end=$(($(date +%s) + 180)); while [ $(date +%s) -lt $end ]; do "
                             "  if xwininfo -root -tree 2>/dev/null | grep -q '\"" +
                             title +
                             "\"'; then break; fi; "
                             "  kill -0 $pid 2>/dev/null || break; sleep 0.1; done; "
                             "xwininfo -root -tree >tree.txt 2>&1; sleep 2; "
                             "if kill -0 $pid 2>/dev/null; then echo running >alive.txt; fi; "
                             "xwininfo -root -tree >tree-later.txt 2>&1; "
                             "kill -TERM $pid 2>/dev/null; wait $pid; echo $? >rc.txt";
  std::ofstream("run.sh") << script << "\n";
  // The display search starts at a number of this process's own: two runs that start together
  // would otherwise both take the first free one, and the window would open on the other's.
  // The server does not reset when its last connection closes: the search's own connections
  // come and go, and a client connecting during a reset is refused.
  const std::string first_display = std::to_string(100 + getpid() % 900);
  const int status = std::system(
      ("env -u VAELMOOR_HEADLESS -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "
       "timeout 300 xvfb-run -a -n " +
       first_display + " -s '-screen 0 1920x1080x24 -noreset' sh ./run.sh >xvfb.out 2>&1")
          .c_str());
  ASSERT_TRUE(WIFEXITED(status)) << ReadText("xvfb.out");
  ASSERT_EQ(WEXITSTATUS(status), 0) << ReadText("xvfb.out") << ReadText("client.out");

  const std::string output = ReadText("client.out");
  const std::string tree = ReadText("tree.txt");
  // The window is there, titled from the string table, with the 1024 x 768 game area.
  const size_t line = tree.find("\"" + title + "\"");
  ASSERT_NE(line, std::string::npos) << tree << output;
  const std::string window_line = tree.substr(line, tree.find('\n', line) - line);
  EXPECT_NE(window_line.find("1024x768"), std::string::npos) << window_line;
  // Two seconds later it still runs its loop: no start-up failure ended it.
  EXPECT_EQ(ReadText("alive.txt"), "running\n") << output;
  EXPECT_NE(ReadText("tree-later.txt").find("\"" + title + "\""), std::string::npos);
  EXPECT_EQ(output.find("Start fail"), std::string::npos) << output;
  // Closed by request, it shuts down and ends with exit code 0.
  EXPECT_EQ(ReadText("rc.txt"), "0\n") << output;
  // The area form waits on the login screen: no login request was sent, so the log was never
  // enabled and nothing at all may be in it.
  EXPECT_FALSE(std::filesystem::exists("Vael.log")) << ReadText("Vael.log");
}

#endif

}  // namespace
}  // namespace vaelmoor
