/*
 * Clocks and the report line for comparing a client with a bare twin: callers' functions return
 * seconds, and the ratio is taken within each repetition, not between the medians.
 */
#include "bench_report.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace vaelmoor::bench {

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double>& samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // An even count gives the upper middle sample: 1, 2, 3, 4 gives 3.
  return samples[samples.size() / 2];
}

void Report(const std::string& name, const Options& o, const std::function<double()>& client,
            const std::function<double()>& bare) {
  std::vector<double> ratios;
  std::vector<double> client_times;
  std::vector<double> bare_times;
  for (int i = 0; i < o.repetitions; ++i) {
    const double b = bare();
    const double c = client();
    client_times.push_back(c);
    bare_times.push_back(b);
    // Above 1 the client is faster: bare 3 ms, client 2 ms gives 1.5. A zero client time enters as
    // 0.
    ratios.push_back(c > 0 ? b / c : 0);
  }
  const double client_median = Median(client_times);
  // Must precede the print: its sorting makes front and back the lowest and highest ratio.
  const double ratio = Median(ratios);
  std::printf("%-44s %5.2fx  (%.2f-%.2f)  client %.3f ms  bare %.3f ms\n", name.c_str(), ratio,
              ratios.front(), ratios.back(), client_median * 1000.0, Median(bare_times) * 1000.0);
}

}  // namespace vaelmoor::bench
