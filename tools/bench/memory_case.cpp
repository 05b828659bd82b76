#include "memory_case.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/process_memory.h"
#include "stage_road.h"

namespace vaelmoor::bench {

namespace {

constexpr double kStageLimitMb = 150.0;
constexpr int kPlayMinutes = 20;

void Key(const std::string& window, const char* key) {
  Xdotool("windowfocus " + window + " keydown " + key + " sleep 0.1 keyup " + key);
}

void Hold(const std::string& window, const char* key, int ms) {
  Xdotool("windowfocus " + window + " keydown " + key + " sleep " + std::to_string(ms / 1000.0) +
          " keyup " + key);
}

// One round of play: walks both ways, strikes, and opens and closes each window of the stage's
// keys (character, bag, skills, quests, messenger, emoticons).
void PlayRound(const std::string& window) {
  Hold(window, "Right", 2000);
  Key(window, "z");
  Hold(window, "Left", 2000);
  Key(window, "z");
  for (const char* key : {"s", "i", "d", "q", "f", "e"}) {
    Key(window, key);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    Key(window, key);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
}

bool Within(const char* when, const Resident& r) {
  const bool ok = r.mb <= kStageLimitMb;
  std::printf("  %-34s %7.1f MB resident (high-water %.1f)%s\n", when, r.mb, r.high_water_mb,
              ok ? "" : ": OVER 150 MB");
  std::fflush(stdout);
  return ok;
}

// The client's resident memory by owner from its map: the driver's library pages move by a few
// MB from run to run with the code its shader builds touch, so the own memory is told apart.
void ByOwner(pid_t client) {
  std::string line;
  for (const ResidentGroup& group : ResidentByOwner(static_cast<int32_t>(client))) {
    char part[96];
    std::snprintf(part, sizeof part, "%s%s %.1f", line.empty() ? "" : ", ", group.owner.c_str(),
                  static_cast<double>(group.kib) / 1024.0);
    line += part;
  }
  std::printf("    by owner (MB): %s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

bool RunMemoryCase(const Options& o) {
  return RunOnStage("memory", [&](pid_t client, const std::string& window) {
    std::printf("memory on the sample stage (at most %.0f MB):\n", kStageLimitMb);
    bool ok = Within("on arrival", ResidentOf(client));
    ByOwner(client);
    PlayRound(window);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ok = Within("after the walk", ResidentOf(client)) && ok;
    ByOwner(client);
    if (o.quick) return ok;
    const auto start = Clock::now();
    double highest = 0;
    int reported = 0;
    while (Seconds(start) < kPlayMinutes * 60.0) {
      PlayRound(window);
      const Resident now = ResidentOf(client);
      highest = std::max(highest, now.mb);
      const int minute = static_cast<int>(Seconds(start) / 60.0);
      if (minute >= reported + 5 && minute < kPlayMinutes) {
        reported = minute - minute % 5;
        const std::string when = "after " + std::to_string(reported) + " minutes of play";
        ok = Within(when.c_str(), now) && ok;
        ByOwner(client);
      }
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::string when = "after " + std::to_string(kPlayMinutes) + " minutes of play";
    ok = Within(when.c_str(), ResidentOf(client)) && ok;
    ByOwner(client);
    std::printf("  highest seen between rounds: %.1f MB\n", highest);
    return ok;
  });
}

}  // namespace vaelmoor::bench
