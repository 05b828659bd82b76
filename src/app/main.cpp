#include <string>
#include <vector>

#include "app/start_checks.h"
#include "app/startup.h"
#include "app/subsystem_wiring.h"
#include "core/command_line.h"
#include "core/process_log.h"
#include "platform/message_box.h"
#include "platform/message_box_window.h"

// The client's command line is everything after the program name, as Windows passed it.
int main(int argc, char** argv) {
  // A message box of the client shows in a process of its own.
  if (argc > 1 && argv[1] == vaelmoor::kMessageBoxProcessArgument)
    return vaelmoor::RunMessageBoxProcess(argc, argv);
  vaelmoor::SetOwnProgramShowsMessageBoxes();
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (const std::optional<int> code = vaelmoor::HandleOptionWords(words)) return *code;
  // The log begins with the process; its error lines also reach standard error.
  vaelmoor::g_ProcessLog.Open("client.log");
  vaelmoor::g_ProcessLog.SetErrorsToStandardError(true);
  vaelmoor::g_ProcessLog.Write(vaelmoor::ProcessLog::Level::kInfo, "client started");
  if (const std::optional<int> code = vaelmoor::CheckStartConditions(words)) return *code;
  std::string command_line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) command_line += ' ';
    command_line += argv[i];
  }
  // The line is copied: the password must not stay readable in /proc/<pid>/cmdline.
  if (argc > 1) vaelmoor::ErasePasswordWord(argv + 1, static_cast<size_t>(argc - 1));
  vaelmoor::InstallSubsystems();
  const int code = vaelmoor::WinMain(command_line);
  vaelmoor::g_ProcessLog.Write(vaelmoor::ProcessLog::Level::kInfo,
                               "client ended with exit code " + std::to_string(code));
  return code;
}
