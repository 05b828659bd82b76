#include "startup_case.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/startup.h"
#include "app/subsystem_wiring.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/startup_timeline.h"
#include "memory_report.h"
#include "own_display.h"
#include "platform/platform_state.h"
#include "platform/process_memory.h"
#include "world/world_generator.h"
#include "world/world_settings.h"

namespace vaelmoor::bench {

namespace {

constexpr int kChildSeconds = 60;
// The start-up's two sleeps before the connection thread (its step 23 and the shell's step 11).
constexpr double kStartupSleepMs = 100;
constexpr double kShellSleepMs = 10;

struct StartupRun {
  bool shown = false;
  double total_ms = 0;
  // To the last step before the connection thread starts: what the client's own work moves.
  double before_thread_ms = 0;
  // The waits the start-up orders: its 100 ms and 10 ms sleeps, and from the connection
  // thread's start the rest of that thread's sleep and poll, the update that begins the fade
  // and the fade. The client's own part is the total less these.
  double ordered_waits_ms = 0;
  // Each step's own time and the heap it left held, in mark order.
  std::vector<std::string> steps;
  std::vector<double> step_ms;
  std::vector<double> step_heap_mib;
  std::vector<ResidentGroup> resident;
  int64_t resident_kib = 0;
  // The largest files of the library groups, the allocator's free bytes it held, and the
  // resident total once they were given back.
  std::vector<ResidentGroup> files;
  uint64_t heap_free_held = 0;
  int64_t resident_trimmed_kib = 0;
  int64_t high_water_kib = 0;
  // GL programs compiled from source: only where the program cache did not have them yet.
  uint32_t programs_compiled = 0;
};

double MonotonicNow() {
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Waits for the child, killing it once it runs past its time; true when it ended with 0.
bool WaitForChild(pid_t child) {
  const auto start = Clock::now();
  int status = 0;
  while (true) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0) return false;
    if (Seconds(start) > kChildSeconds) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

StartupRun StartOnce(const std::string& folder, const std::string& result,
                     const std::string& display) {
  StartupRun run;
  std::filesystem::remove(result);
  // The child's environment: this one, with the bench's display when one is given.
  std::vector<std::string> variables;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string variable(*v);
    const std::string key = variable.substr(0, variable.find('='));
    if (key == "SDL_AUDIODRIVER") continue;
    if ((key == "DISPLAY" || key == "VAELMOOR_HEADLESS" || key == "SDL_VIDEODRIVER")) continue;
    variables.push_back(variable);
  }
  variables.push_back("SDL_AUDIODRIVER=dummy");
  variables.push_back("DISPLAY=" + display);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string program = "vaelmoor_bench", mode = "--startup-child", where = folder, into = result;
  char* argv[] = {program.data(), mode.data(), where.data(), into.data(), nullptr};
  const double began = MonotonicNow();
  pid_t child = -1;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp.data()) != 0) return run;
  if (!WaitForChild(child)) return run;
  std::ifstream in(result);
  std::string kind;
  double previous = began;
  uint64_t previous_heap = 0;
  while (in >> kind) {
    if (kind == "mark") {
      double seconds = 0;
      uint64_t heap = 0;
      std::string name;
      in >> seconds >> heap;
      std::getline(in, name);
      name.erase(0, name.find_first_not_of(' '));
      run.steps.push_back(name);
      run.step_ms.push_back((seconds - previous) * 1000.0);
      run.step_heap_mib.push_back((static_cast<double>(heap) - static_cast<double>(previous_heap)) /
                                  (1024.0 * 1024.0));
      previous = seconds;
      previous_heap = heap;
      if (name == "100 ms wait, scene environment and word lists") {
        run.before_thread_ms = (seconds - began) * 1000.0;
        run.ordered_waits_ms += kStartupSleepMs;
      }
      if (name == "10 ms wait and new tables") run.ordered_waits_ms += kShellSleepMs;
      if (name == "login chapter until the connection thread moves it on" ||
          name == "the next update, which begins the fade" || name == "login screen fully shown")
        run.ordered_waits_ms += run.step_ms.back();
      if (name == "login screen fully shown") {
        run.shown = true;
        run.total_ms = (seconds - began) * 1000.0;
      }
    } else if (kind == "rss") {
      ResidentGroup group;
      in >> group.kib;
      std::getline(in, group.owner);
      group.owner.erase(0, group.owner.find_first_not_of(' '));
      run.resident.push_back(group);
    } else if (kind == "total") {
      in >> run.resident_kib >> run.high_water_kib;
    } else if (kind == "file") {
      ResidentGroup file;
      in >> file.kib;
      std::getline(in, file.owner);
      file.owner.erase(0, file.owner.find_first_not_of(' '));
      run.files.push_back(file);
    } else if (kind == "held") {
      in >> run.heap_free_held >> run.resident_trimmed_kib;
    } else if (kind == "compiled") {
      in >> run.programs_compiled;
    }
  }
  return run;
}

void PrintMemory(const StartupRun& run) {
  uint64_t own = 0;
  for (const ResidentGroup& group : run.resident)
    if (group.owner == "heap" || group.owner == "anonymous maps") own += group.kib;
  std::printf(
      "memory at the login screen: %.1f MB resident, %.1f MB of it heap and anonymous "
      "(high-water %.1f MB)\n",
      static_cast<double>(run.resident_kib) / 1024.0, static_cast<double>(own) / 1024.0,
      static_cast<double>(run.high_water_kib) / 1024.0);
  for (const ResidentGroup& group : run.resident)
    std::printf("  %-44s %7.1f MB\n", group.owner.c_str(), static_cast<double>(group.kib) / 1024.0);
  PrintLargestFiles(run.files);
  std::printf("  allocator's free memory held: %.1f MB; resident once given back: %.1f MB\n",
              static_cast<double>(run.heap_free_held) / (1024.0 * 1024.0),
              static_cast<double>(run.resident_trimmed_kib) / 1024.0);
  std::printf("  heap held by start-up step (MB):\n");
  for (size_t i = 0; i < run.steps.size(); ++i)
    if (run.step_heap_mib[i] >= 0.05 || run.step_heap_mib[i] <= -0.05)
      std::printf("    %-52s %+7.1f\n", run.steps[i].c_str(), run.step_heap_mib[i]);
}

// The child's watch: the login screen is fully shown once its fade has run out, so the next
// frame draws it without the white veil. Then the marks and the memory go to the result file
// and the client is asked to end.
void WatchForLoginScreen(const std::string& result, std::atomic<bool>& stop) {
  const auto start = Clock::now();
  bool moved = false;
  bool fading = false;
  while (!stop.load()) {
    const bool login = ChapterIndex.load() == kChapterLogin && ChapterPhase.load() >= 3;
    // Splits the wait for the screen into the connection thread's wait (it sleeps 100 ms from
    // its start, then looks every 10 ms), the fixed-step update that then starts the fade, and
    // the fade itself.
    if (login && !moved) {
      moved = true;
      MarkStartupStep("login chapter until the connection thread moves it on");
    }
    if (login && !fading && ScreenFadeAlpha.load() < 255) {
      fading = true;
      MarkStartupStep("the next update, which begins the fade");
    }
    if (login && ScreenFadeAlpha.load() <= 0) break;
    if (Seconds(start) > kChildSeconds - 5) {
      SetQuitFlag(true);
      return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (stop.load()) return;
  // After the fade's first mark, this step is the fade itself.
  MarkStartupStep("login screen fully shown");
  std::ofstream out(result + ".part");
  out.precision(9);
  for (const StartupMark& mark : StartupMarks())
    out << "mark " << std::fixed << mark.seconds << ' ' << mark.heap_bytes << ' ' << mark.step
        << '\n';
  for (const ResidentGroup& group : ResidentByOwner())
    out << "rss " << group.kib << ' ' << group.owner << '\n';
  out << "total " << ResidentKib() << ' ' << ResidentHighWaterKib() << '\n';
  for (const ResidentGroup& file : LargestLibraryFiles())
    out << "file " << file.kib << ' ' << file.owner << '\n';
  const uint64_t held = HeapFreeHeldBytes();
  ReturnFreeHeap();
  out << "held " << held << ' ' << ResidentKib() << '\n';
  out << "compiled " << LockedPlatformState()->gl_programs_compiled << '\n';
  out.close();
  std::filesystem::rename(result + ".part", result);
  SetQuitFlag(true);
}

}  // namespace

int RunStartupChild(const char* folder, const char* result) {
  MarkStartupStep("program loaded");
  std::error_code error;
  std::filesystem::current_path(folder, error);
  if (error) return 1;
  InstallSubsystems();
  MarkStartupStep("installers");
  std::atomic<bool> stop{false};
  std::thread watch(WatchForLoginScreen, std::string(result), std::ref(stop));
  const std::string line = world::BuildLaunchLine(world::LaunchForm::kArea);
  WinMain(line);
  stop = true;
  watch.join();
  // The result file is the proof that the screen came.
  return std::filesystem::exists(result) ? 0 : 1;
}

bool RunStartupCase(const Options& o) {
  char pattern[] = "/tmp/vaelmoor-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::printf("start-up: FAILED: no scratch folder\n");
    return false;
  }
  const std::filesystem::path folder(pattern);
  std::string error;
  world::GenerateWorld(folder, world::LaunchForm::kArea, error);
  if (!error.empty()) {
    std::printf("start-up: FAILED: could not write the sample world (%s)\n", error.c_str());
    std::filesystem::remove_all(folder);
    return false;
  }
  const std::string result = (folder / "bench-result.txt").string();
  const OwnDisplay display;
  if (display.name().empty()) {
    std::printf("start-up: FAILED: no display of its own (is Xvfb installed?)\n");
    std::filesystem::remove_all(folder);
    return false;
  }
  const int starts = o.quick ? 1 : o.repetitions;
  std::vector<StartupRun> runs;
  for (int i = 0; i < starts; ++i) {
    StartupRun run = StartOnce(folder.string(), result, display.name());
    if (!run.shown) {
      std::printf("start-up: FAILED: the login screen did not come (start %d)\n", i + 1);
      std::filesystem::remove_all(folder);
      return false;
    }
    runs.push_back(std::move(run));
  }
  std::filesystem::remove_all(folder);

  std::vector<double> totals;
  for (const StartupRun& run : runs) totals.push_back(run.total_ms);
  const double median = Median(totals);
  std::printf("start-up to the login screen fully shown: %.0f ms median (%.0f-%.0f), %d starts\n",
              median, totals.front(), totals.back(), starts);
  // From the connection thread's start the way is fixed: its 100 ms sleep and 10 ms poll, the
  // update that begins the fade (up to 25 ms later) and the fade's 12 steps of 25 ms.
  std::vector<double> before_thread;
  for (const StartupRun& run : runs) before_thread.push_back(run.before_thread_ms);
  std::printf(
      "  until the connection thread starts: %.0f ms median, 110 ms of it the start-up's "
      "waits\n",
      Median(before_thread));
  // Apart: what the client's own work takes and the waits the start-up orders.
  std::vector<double> own, waits;
  for (const StartupRun& run : runs) {
    own.push_back(run.total_ms - run.ordered_waits_ms);
    waits.push_back(run.ordered_waits_ms);
  }
  const double own_median = Median(own);
  const double waits_median = Median(waits);
  std::printf(
      "  the client's own part: %.0f ms median (%.0f-%.0f); the ordered waits: %.0f ms "
      "median (%.0f-%.0f)\n",
      own_median, own.front(), own.back(), waits_median, waits.front(), waits.back());
  // Each step's median over the starts; every start has the same steps.
  const StartupRun& first = runs.front();
  for (size_t s = 0; s < first.steps.size(); ++s) {
    std::vector<double> times;
    for (const StartupRun& run : runs)
      if (s < run.step_ms.size()) times.push_back(run.step_ms[s]);
    std::printf("  %-52s %7.1f ms\n", first.steps[s].c_str(), Median(times));
  }
  // The memory of the later start whose time was nearest the median: the first compiles the
  // GL programs, whose memory is its own (printed below).
  const StartupRun* middle = &runs.front();
  for (const StartupRun& run : runs)
    if (&run != &runs.front() &&
        (middle == &runs.front() ||
         std::abs(run.total_ms - median) < std::abs(middle->total_ms - median)))
      middle = &run;
  PrintMemory(*middle);
  // The first start has no program cache yet: it compiles what the login screen draws with.
  if (runs.size() > 1) {
    uint32_t later = 0;
    for (size_t i = 1; i < runs.size(); ++i) later += runs[i].programs_compiled;
    std::printf(
        "  GL programs compiled: %u on the first start (%.0f ms, %.1f MB resident), %u on the "
        "later ones\n",
        runs.front().programs_compiled, runs.front().total_ms,
        static_cast<double>(runs.front().resident_kib) / 1024.0, later);
  } else {
    std::printf("  GL programs compiled: %u\n", runs.front().programs_compiled);
  }
  return true;
}

}  // namespace vaelmoor::bench
