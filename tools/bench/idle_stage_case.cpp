#include "idle_stage_case.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "stage_road.h"

namespace vaelmoor::bench {

namespace {

constexpr double kMainLimit = 20.0;
constexpr double kProcessLimit = 80.0;

// CPU time of each thread of `pid` in clock ticks, with its name.
struct ThreadTime {
  std::string name;
  uint64_t ticks = 0;
};

std::map<long, ThreadTime> ThreadTimes(pid_t pid) {
  std::map<long, ThreadTime> out;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& entry : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // The name stands in parentheses and may hold spaces; the times follow the last one.
    const size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    uint64_t utime = 0, stime = 0;
    // After the name: state (3) ... utime (14) and stime (15).
    for (int i = 3; i <= 13 && rest >> field; ++i) {
    }
    if (!(rest >> utime >> stime)) continue;
    ThreadTime t;
    t.name = line.substr(open + 1, close - open - 1);
    t.ticks = utime + stime;
    out[std::stol(entry.path().filename().string())] = t;
  }
  return out;
}

}  // namespace

bool RunIdleStageCase(const Options& o) {
  return RunOnStage("idle stage", [&](pid_t client, const std::string&) {
    // No input at all.
    const int seconds = o.quick ? 3 : 20;
    // The process's id, so that a profiler can be pointed at the measured time.
    std::printf("idle stage: measuring process %d for %d s\n", static_cast<int>(client), seconds);
    std::fflush(stdout);
    const Resident on_arrival = ResidentOf(client);
    const std::map<long, ThreadTime> before = ThreadTimes(client);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const std::map<long, ThreadTime> after = ThreadTimes(client);
    const double elapsed = Seconds(start);
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    double main_share = 0, driver_share = 0, process_share = 0;
    int drivers = 0;
    // Each thread's own share, by name, so that a share over the limit says whose it is.
    std::map<std::string, std::pair<int, double>> by_name;
    for (const auto& [tid, t] : after) {
      const auto was = before.find(tid);
      const uint64_t ticks = t.ticks - (was == before.end() ? 0 : was->second.ticks);
      const double share = static_cast<double>(ticks) / tick / elapsed * 100.0;
      process_share += share;
      auto& named = by_name[tid == client ? std::string("(main)") : t.name];
      ++named.first;
      named.second += share;
      if (tid == client) {
        main_share = share;
      } else if (t.name.rfind("llvmpipe", 0) == 0) {
        driver_share += share;
        ++drivers;
      }
    }
    const bool ok = main_share <= kMainLimit && process_share <= kProcessLimit;
    std::printf(
        "idle stage over %.0f s: main thread %.1f%% of a core (at most %.0f%%), the GL "
        "driver's %d threads %.1f%%, the process %.1f%% (at most %.0f%%)%s\n",
        elapsed, main_share, kMainLimit, drivers, driver_share, process_share, kProcessLimit,
        ok ? "" : ": OVER THE LIMIT");
    const Resident after_idle = ResidentOf(client);
    std::printf("  resident on arrival %.1f MB (high-water %.1f), after the idle %.1f MB\n",
                on_arrival.mb, on_arrival.high_water_mb, after_idle.mb);
    std::printf("  by thread:");
    for (const auto& [name, named] : by_name) {
      if (named.second < 0.05) continue;
      std::printf(" %s", name.c_str());
      if (named.first > 1) std::printf(" x%d", named.first);
      std::printf(" %.1f%%;", named.second);
    }
    std::printf("\n");
    return ok;
  });
}

}  // namespace vaelmoor::bench
