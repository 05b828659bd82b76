/*
 * Starts Xvfb as a child process and learns its display number through a pipe, then stops and
 * reaps it when the object dies. A start that yields no number leaves the name empty, which
 * callers test.
 */
#include "own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vaelmoor::bench {

OwnDisplay::OwnDisplay() {
  int fds[2];
  if (pipe(fds) != 0) return;
  std::string program = "Xvfb", fd_flag = "-displayfd", fd = std::to_string(fds[1]),
              screen_flag = "-screen", screen = "0", mode = "1920x1080x24", noreset = "-noreset",
              listen = "-nolisten", tcp = "tcp";
  char* argv[] = {program.data(), fd_flag.data(), fd.data(),     screen_flag.data(), screen.data(),
                  mode.data(),    noreset.data(), listen.data(), tcp.data(),         nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // With this copy of the write end closed, an Xvfb that exits early ends the read below instead
  // of leaving it to the timeout.
  close(fds[1]);
  std::string number;
  pollfd wait{fds[0], POLLIN, 0};
  // The 30 seconds count anew for each byte; 99 and a newline give :99.
  while (pid_ > 0 && poll(&wait, 1, 30000) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (!number.empty()) name_ = ":" + number;
}

OwnDisplay::~OwnDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace vaelmoor::bench
