/*
 * Brings a real client process onto the map and hands it to a measurement. RunOnStage starts the
 * three servers in this process, writes a world that points at them, spawns the client on its own
 * display and lets EnterStage click through the screens. Input goes out through xdotool, and
 * progress is read back mostly from the message types the servers have received, not from the
 * picture. The first error text set skips the later stages, but the client's end and the folder's
 * removal still run.
 */
#include "stage_road.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "bench_report.h"
#include "net/char_select_messages.h"
#include "own_display.h"
#include "world/char_select_server.h"
#include "world/field_role_server.h"
#include "world/login_server.h"
#include "world/world_generator.h"
#include "world/world_settings.h"

extern char** environ;

namespace vaelmoor::bench {

namespace {

using world::CharSelectTestServer;
using world::FieldRoleServer;
using world::GetWorldSettings;
using world::LoginTestServer;
using world::WorldSettings;

// Long enough for the longest case on the map (the memory case's play).
constexpr uint32_t kServeMs = 3600000;

}  // namespace

Resident ResidentOf(pid_t pid) {
  Resident r;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long kib = 0;
  while (status >> key) {
    // The file is read word by word, so units and other fields pass by as unmatched keys. 153600
    // after VmRSS: gives 150.0 MB; a process whose file cannot be opened leaves both figures at 0.
    if (key == "VmRSS:" && status >> kib) r.mb = static_cast<double>(kib) / 1024.0;
    if (key == "VmHWM:" && status >> kib) r.high_water_mb = static_cast<double>(kib) / 1024.0;
  }
  return r;
}

bool Xdotool(const std::string& words) {
  // The words pass through a shell, so characters special to it take effect. The display is the
  // one in this process's DISPLAY, which RunOnStage sets before the first call.
  return std::system(("xdotool " + words + " >/dev/null 2>&1").c_str()) == 0;
}

namespace {

std::string ClientWindow() {
  // With 150 tries and 200 ms between them, the client has at least 30 s to show its window. Only
  // the first match is taken, and an empty string means that none came.
  for (int i = 0; i < 150; ++i) {
    FILE* pipe = popen("xdotool search --onlyvisible --class vaelmoor 2>/dev/null", "r");
    char buffer[64] = {};
    const bool got = pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    if (pipe != nullptr) pclose(pipe);
    std::string window(buffer);
    while (!window.empty() && (window.back() == '\n' || window.back() == '\r')) window.pop_back();
    if (got && !window.empty()) return window;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return {};
}

void Click(const std::string& window, int x, int y) {
  Xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
          " sleep 0.2 click 1");
}

// A few tries of one step: `act`, then up to `wait_ms` for `done`.
template <typename Act, typename Done>
bool Step(Act act, Done done, uint32_t wait_ms, int tries = 3) {
  // The action runs again on each try, so it must bear repeating. CONNECT, with 6000 ms and three
  // tries, gets about 18 s before the step counts as failed.
  for (int i = 0; i < tries; ++i) {
    act();
    const auto start = Clock::now();
    while (Seconds(start) * 1000.0 < wait_ms) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  return false;
}

// The way of the select screen onto the map, as a player clicks it in the 1024 x 768 layout:
// CONNECT, CH 1, CREATE, the first group, SELECT, the name, CHECK NAME, the notice, CREATE, the
// new character's slot and START. False with the step that did not come.
bool EnterStage(const std::string& window, const LoginTestServer& login,
                const CharSelectTestServer& chars, const FieldRoleServer& field,
                std::string& failed) {
  // Counts the messages of one type so far, for a step whose type has already come once before.
  auto count = [&](uint16_t type) {
    int n = 0;
    for (uint16_t t : chars.Types()) n += t == type ? 1 : 0;
    return n;
  };
  auto fail = [&](const char* step) {
    failed = step;
    return false;
  };
  if (!login.WaitForType('2', 40000)) return fail("the server list was not asked for");
  // The intro, then the server panel's fade-in.
  std::this_thread::sleep_for(std::chrono::seconds(6));
  // The server is asked with a wait of 0 here and in the steps below, since the polling in Step
  // supplies the waiting time.
  if (!Step([&] { Click(window, 454, 731); }, [&] { return login.WaitForType(';', 0); }, 6000))
    return fail("CONNECT did not ask for the channels");
  std::this_thread::sleep_for(std::chrono::seconds(3));
  if (!Step(
          [&] {
            Xdotool("mousemove --window " + window +
                    " 519 267 sleep 0.2 click --repeat 2 --delay 80 1");
          },
          [&] { return chars.WaitForType(kCharListRequestType, 0); }, 8000))
    return fail("CH 1 did not bring the character list");
  std::this_thread::sleep_for(std::chrono::seconds(3));
  // This click and the next one have no server message to confirm them, so they rely on fixed
  // pauses. If one misses, it shows only when SELECT fails to begin the creation.
  Click(window, 451, 731);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  Click(window, 512 - 280 + 38, 406);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  if (!Step([&] { Click(window, 512, 731); },
            [&] { return chars.WaitForType(kCreationModeType, 0); }, 5000))
    return fail("SELECT did not begin the creation");
  std::this_thread::sleep_for(std::chrono::seconds(3));
  // The name is typed outside the retried step, as a second try would otherwise add it to the
  // field again.
  Xdotool("type --window " + window + " --delay 80 Walker");
  if (!Step([&] { Click(window, 857, 137); },
            [&] { return chars.WaitForType(kNameCheckRequestType, 0); }, 5000))
    return fail("CHECK NAME sent no check");
  std::this_thread::sleep_for(std::chrono::seconds(2));
  Xdotool("windowfocus " + window + " keydown Return sleep 0.1 keyup Return");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // CH 1 already brought one list request, so waiting for the type alone would succeed at once.
  // The second request is what tells that the character was made.
  if (!Step([&] { Click(window, 512, 731); }, [&] { return count(kCharListRequestType) >= 2; },
            8000))
    return fail("CREATE made no character");
  std::this_thread::sleep_for(std::chrono::seconds(3));
  // Slot and START are clicked together on each try, so a missed selection is made good by the
  // second round.
  if (!Step(
          [&] {
            Click(window, 330, 500);
            Click(window, 924, 680);
          },
          [&] { return field.WaitForType(29, 0); }, 20000, 2))
    return fail("START did not reach the map");
  return true;
}

}  // namespace

bool RunOnStage(const char* name, const std::function<bool(pid_t, const std::string&)>& measure) {
  char pattern[] = "/tmp/vaelmoor-bench-stage-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::printf("%s: FAILED: no scratch folder\n", name);
    return false;
  }
  const std::filesystem::path folder(pattern);
  bool ok = false;
  {
    // The roles on free ports, so that the case needs none of the world's fixed ones.
    CharSelectTestServer chars({0}, folder / "char-select-record.txt", kServeMs);
    FieldRoleServer field({0}, folder / "field-record.txt", kServeMs, GetWorldSettings(), 0);
    // The login server is built last because it is given the ports the other two received.
    LoginTestServer login(0, folder / "login-record.txt", kServeMs, chars.ports()[0],
                          field.ports()[0]);
    WorldSettings settings = GetWorldSettings();
    settings.server_port = login.port();
    std::string error;
    if (!chars.ok() || !field.ok() || !login.ok()) error = "the world's roles could not listen";
    if (error.empty()) world::GenerateWorld(folder, world::LaunchForm::kLauncher, error, settings);
    const OwnDisplay display;
    if (error.empty() && display.name().empty()) error = "no display of its own (Xvfb)";
    pid_t client = -1;
    if (error.empty()) {
      // This must come before the environment is copied below: the client gets the display through
      // that copy, and xdotool inherits it from this process.
      setenv("DISPLAY", display.name().c_str(), 1);
      // The client is looked for one folder above the bench's own: /b/tools/bench leads to
      // /b/vaelmoor. The path is absolute, so the change of folder at the spawn does not affect
      // it.
      std::vector<std::string> words = {
          (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "vaelmoor")
              .string()};
      std::istringstream line(world::BuildLaunchLine(world::LaunchForm::kLauncher, settings));
      for (std::string word; line >> word;) words.push_back(word);
      std::vector<std::string> variables;
      for (char** v = environ; *v != nullptr; ++v) {
        const std::string variable(*v);
        const std::string key = variable.substr(0, variable.find('='));
        // Inherited video settings are dropped so that they cannot steer the client away from the
        // display. The audio driver is dropped too, as its replacement is added after the loop.
        if (key == "SDL_AUDIODRIVER" || key == "SDL_VIDEODRIVER" || key == "VAELMOOR_HEADLESS")
          continue;
        variables.push_back(variable);
      }
      variables.push_back("SDL_AUDIODRIVER=dummy");
      std::vector<char*> argv, envp;
      // These pointers reach into the strings of words and variables, so neither vector may change
      // before the spawn. Both arrays need the closing null.
      for (std::string& w : words) argv.push_back(w.data());
      argv.push_back(nullptr);
      for (std::string& v : variables) envp.push_back(v.data());
      envp.push_back(nullptr);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
      if (posix_spawn(&client, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        // Keeps the end of the function from signalling or waiting for a process that never
        // started.
        client = -1;
        error = "the client could not be started";
      }
      posix_spawn_file_actions_destroy(&actions);
    }
    std::string window;
    if (error.empty()) {
      window = ClientWindow();
      if (window.empty()) error = "the client's window did not show";
    }
    std::string failed;
    if (error.empty() && !EnterStage(window, login, chars, field, failed)) error = failed;
    if (error.empty()) {
      // The fade-in and the arrival's messages settle first.
      std::this_thread::sleep_for(std::chrono::seconds(5));
      ok = measure(client, window);
    } else {
      std::printf("%s: FAILED: %s\n", name, error.c_str());
    }
    if (client > 0) {
      kill(client, SIGTERM);
      int status = 0;
      // The client gets about 5 s to end by itself. If the loop has reaped it, the next waitpid
      // returns -1 rather than 0, and the kill is skipped.
      for (int i = 0; i < 50 && waitpid(client, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (waitpid(client, &status, WNOHANG) == 0) {
        kill(client, SIGKILL);
        waitpid(client, &status, 0);
      }
    }
  }
  // The block has closed by now, so the display and the servers with their record files are gone
  // before the folder is removed. A failed removal does not change the result.
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return ok;
}

}  // namespace vaelmoor::bench
