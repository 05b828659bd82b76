// The real client, in a virtual X display, against the sample world and its login server: it
// starts from the launcher form with the test account, and the server's record shows what
// reached it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "net/packet.h"
#include "platform/clock.h"
#include "platform/wide_text.h"
#include "support/scratch_dir.h"
#include "world/login_server.h"
#include "world/world_generator.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

std::string g_client;  // --client=<path of the vaelmoor executable>

struct ClientRun {
  bool ended_early = false;  // ended before the test asked it to
  bool stopped = false;      // the virtual display and the client ended in time
  std::string exit_code;     // the client's exit code after the close request
  std::string output;        // standard output and standard error
};

std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Inside a virtual X display: the client with its real window and device, until the file
// "stop" appears; then a picture of the screen (when xwd is there) and the close request.
constexpr const char* kDisplayScript =
    "client=$1; shift; \"$client\" \"$@\" >client-output.txt 2>&1 & pid=$!; "
    "while [ ! -f stop ] && kill -0 $pid 2>/dev/null; do sleep 0.05; done; "
    "if [ ! -f stop ]; then echo early >client-ended-early; fi; "
    "if [ -f stop ] && command -v xwd >/dev/null; then xwd -root -silent >screen.xwd; fi; "
    "kill -TERM $pid 2>/dev/null; wait $pid; echo $? >client-exit-code";

// Starts the client with `words` in the current folder and waits until `done` holds or the
// client ends, at most `limit_ms`; then lets it run `linger_ms` more and closes it.
template <typename Done>
ClientRun RunClient(const std::vector<std::string>& words, uint32_t limit_ms, uint32_t linger_ms,
                    Done done) {
  ClientRun run;
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    // The real window path: none of the test's head-less settings, no outside display.
    unsetenv("VAELMOOR_HEADLESS");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int out = open("xvfb-output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    std::vector<std::string> args = {"xvfb-run", "-a", "-s",           "-screen 0 1920x1080x24",
                                     "sh",       "-c", kDisplayScript, "sh",
                                     g_client};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("xvfb-run", argv.data());
    _exit(127);
  }
  setpgid(pid, pid);
  const uint32_t start = TickCount();
  int status = 0;
  bool finished = false;
  while (TickCount() - start < limit_ms && !done()) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      finished = true;
      break;
    }
    SleepMs(20);
  }
  if (!finished) {
    SleepMs(linger_ms);
    std::ofstream("stop") << "\n";
    for (int i = 0; i < 500 && !finished; ++i) {
      finished = waitpid(pid, &status, WNOHANG) == pid;
      if (!finished) SleepMs(20);
    }
    if (!finished) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    run.stopped = finished;
  }
  run.ended_early =
      std::filesystem::exists("client-ended-early") || !std::filesystem::exists("stop");
  run.exit_code = ReadText("client-exit-code");
  run.output = ReadText("client-output.txt") + ReadText("xvfb-output.txt");
  return run;
}

class ClientE2eTest : public test::ScratchDirTest {};

TEST_F(ClientE2eTest, LaunchesAgainstTheSampleWorldAndLogsIn) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1"), 0)
      << "xvfb-run is needed: the client refuses to start without a display";
  LoginTestServer server(0, "server-record.txt", 120000);
  ASSERT_TRUE(server.ok());
  WorldSettings settings = GetWorldSettings();
  settings.server_port = server.port();
  std::string error;
  GenerateWorld(".", LaunchForm::kLauncher, error, settings);
  ASSERT_TRUE(error.empty()) << error;

  const auto words = ScanWords(BuildLaunchLine(LaunchForm::kLauncher, settings), 20);
  // A quarter of a second more after the list request: the list answer must not end it.
  const ClientRun run = RunClient(words, 40000, 250, [&] { return server.WaitForType('2', 0); });
  server.Stop();
  SCOPED_TRACE("client output:\n" + run.output);
  EXPECT_FALSE(run.ended_early) << "the client ended before it reached the server list";
  EXPECT_TRUE(run.stopped) << "the client did not end after the close request";
  EXPECT_EQ(run.exit_code, "0\n");

  // Nothing the world ships may be reported missing or malformed by the client's loaders.
  for (const char* complaint :
       {"LinkFail", "Table load fail", "Table Size Mismatch", "Duplication Error", "Open Fail",
        "FileLoadFail", "FilePathNon", "Load Fail", "NonData"}) {
    EXPECT_EQ(run.output.find(complaint), std::string::npos) << complaint;
  }

  // Read the server's record file, not its memory: the record is what a person reads too.
  std::vector<ReceivedMessage> record;
  std::ifstream in("server-record.txt");
  for (std::string line; std::getline(in, line);) {
    ReceivedMessage m;
    ASSERT_TRUE(LoginTestServer::ParseRecordLine(line, m)) << line;
    EXPECT_TRUE(m.well_framed) << line;
    record.push_back(m);
  }

  ASSERT_FALSE(record.empty()) << "the client never reached the login server";

  // The launcher form logs in through the connection thread's re-login: the account as the
  // command line gave it, the kept proof (none yet: no login-screen login came first), the
  // kept login number and mask (0), the login kind 0 and the version line's number.
  ASSERT_FALSE(record[0].payload.empty());
  ASSERT_EQ(record[0].payload[0], '0') << "the first message must be the login";
  CPacketLogin login;
  login.Stream() =
      CPacketStream(record[0].payload.data(), static_cast<int32_t>(record[0].payload.size()));
  login.Read();
  ASSERT_TRUE(login.Stream().Ok());
  EXPECT_EQ(login.Stream().GetLength(), static_cast<int32_t>(record[0].payload.size()))
      << "the login carries bytes beyond its fields";
  CPacketLogin expected;
  expected.account_id = settings.account_id;
  expected.login_number = 0;
  expected.login_kind = 0;
  expected.proof_mask = 0;
  expected.client_version = 0;
  CPacketStream& bytes = expected.Write();
  EXPECT_EQ(record[0].payload,
            std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength()));
  const std::string payload(record[0].payload.begin(), record[0].payload.end());
  EXPECT_EQ(payload.find(settings.password), std::string::npos)
      << "the password must not travel as typed";

  // The client reached the server list: it asked for it after the login was answered.
  bool asked_for_list = false;
  for (size_t i = 1; i < record.size(); ++i) {
    if (!record[i].payload.empty() && record[i].payload[0] == '2') asked_for_list = true;
  }
  EXPECT_TRUE(asked_for_list) << "no server-list request after the login";
}

}  // namespace
}  // namespace vaelmoor::world

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--client=", 0) == 0) vaelmoor::world::g_client = arg.substr(9);
  }
  return RUN_ALL_TESTS();
}
