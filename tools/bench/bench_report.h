#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace vaelmoor::bench {

using Clock = std::chrono::steady_clock;

struct Options {
  bool quick = false;
  int repetitions = 9;
  // --repeat given: every case takes it as it is; otherwise the stage case takes more.
  bool repetitions_given = false;
  // Only the cases of this group (receive, sprites, text, startup, stage); empty: every case.
  std::string only;
  // The crowded stage's crowd, this many times its size (1 to 4: the players' list of four
  // times the crowd still fits one message).
  int crowd_scale = 1;
  // --crowd given: only that crowd; otherwise the stage case measures the plain and the fourfold.
  bool crowd_given = false;
  // False: the GL device gives every texture one of its own, no shared pages (to compare).
  bool texture_pages = true;
  bool Wants(const char* group) const { return only.empty() || only == group; }
};

double Seconds(Clock::time_point since);
// The calling thread's CPU time in seconds: what it spent itself, whatever else the machine runs.
double ThreadCpuSeconds();

// The median of a set of samples (the set is sorted in place).
double Median(std::vector<double>& samples);

// Times both sides interleaved, `repetitions` times each; prints the median ratio and its range.
void Report(const std::string& name, const Options& o, const std::function<double()>& client,
            const std::function<double()>& bare);

}  // namespace vaelmoor::bench
