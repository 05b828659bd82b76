#include <string>

#include "app/startup.h"
#include "app/subsystem_wiring.h"
#include "core/command_line.h"
#include "platform/message_box_window.h"

// The client's command line is everything after the program name, as Windows passed it.
int main(int argc, char** argv) {
  // A message box of the client shows in a process of its own.
  if (argc > 1 && argv[1] == vaelmoor::kMessageBoxProcessArgument)
    return vaelmoor::RunMessageBoxProcess(argc, argv);
  std::string command_line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) command_line += ' ';
    command_line += argv[i];
  }
  // The line is copied: the password must not stay readable in /proc/<pid>/cmdline.
  if (argc > 1) vaelmoor::ErasePasswordWord(argv + 1, static_cast<size_t>(argc - 1));
  vaelmoor::InstallSubsystems();
  return vaelmoor::WinMain(command_line);
}
