/*
 * Turns the launch words and the environment into either a go-ahead or an exit code. Option words
 * are answered directly on stdout or stderr, while a failed start condition goes through the
 * process log. The two functions that look for something missing only build a reason text;
 * CheckStartConditions takes the first non-empty one, logs it and returns the exit code. No state
 * is kept here between calls.
 */
#include "app/start_checks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/launch_forms.h"
#include "core/process_log.h"
#include "core/text_helpers.h"
#include "platform/paths.h"

namespace vaelmoor {

namespace {

constexpr int kExitMissing = 1;
constexpr int kExitUsage = 2;

// A variable set to the empty string counts as unset, so an empty DISPLAY alone does not pass for
// a display.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::string LaunchHelpText() {
  return R"(Usage: vaelmoor <launch line>
       vaelmoor --help

The client is started by a launcher, or by scripts/run, with one of these launch lines (words
counted from 1; the first names the form and the service area):

  KOREA|ORBRIN|CHINA|ZXQ|THAILAND|TAIWAN <address> <port> <login kind> [TEST]
      The login screen first, against the login server at <address> <port>. Unless the login
      kind is FBLOGIN or BAT it must equal the first line of DATA/common.dat. TEST (not for
      CHINA) marks a test server.
  VIETNAM <address> <port> <login kind> <account> <word 6> <password> ...
      The intro first, logging in with the account and password of words 5 and 7.
  INET, INETOFF, CPNET, DOS, Steam_Login <words ...>
      The launchers' forms (11 or 15 words): the account is word 3, the password word 5.
  ZXQ_GG <address> <port> <password> <account> <word 6> <word 7>
      The partner form, rewritten to a ZXQ line with the partner's login server.

The sample world's line (scripts/run starts it so):  KOREA 127.0.0.1 15100 VAELWORLD

The working folder must hold the game's data (scripts/run writes the sample world into run/).
The client writes its log client.log there from the start, and Vael.log from each login on.
Exit codes: 0 as the game ends (also when it refuses its launch line, with its own message),
1 when the display or the game's data is missing, 2 for an option other than --help.
)";
}

std::string MissingDisplay() {
  // One of the four is enough, and its value is not examined: VAELMOOR_HEADLESS=0 passes just as
  // VAELMOOR_HEADLESS=1 does.
  if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER") ||
      IsSet("VAELMOOR_HEADLESS")) {
    return "";
  }
  return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the client in a desktop "
         "session, or under Xvfb (xvfb-run -a vaelmoor ...; scripts/run does so).";
}

std::string MissingGameData(std::string_view form_word) {
  // An unknown form word is the game's own refusal, with its own message.
  const std::optional<ServiceAreaWord> area =
      form_word.empty() ? ServiceAreaWord{} : ServiceAreaOfWord(form_word);
  if (!area) return "";
  const char* folder = AreaFolderName(area->area);
  // An area without a folder name gives no path to test, so it passes.
  if (folder == nullptr) return "";
  const std::string strings = std::string("./") + folder + "/Chart/tb_string.tbl";
  if (const std::optional<std::filesystem::path> path = ResolveDataPath(strings)) {
    std::error_code error;
    // A folder of that name, or a path that cannot be queried, falls through to the message; the
    // error_code overload reports failure without throwing.
    if (std::filesystem::is_regular_file(*path, error)) return "";
  }
  std::error_code error;
  const std::string here = std::filesystem::current_path(error).string();
  // substr(2) drops the leading "./", so "./X/Chart/tb_string.tbl" is shown as
  // "X/Chart/tb_string.tbl".
  return "no game data in " + here + ": " + strings.substr(2) +
         " is missing. Start the client in the game's folder (scripts/run writes the sample "
         "world into run/ and starts it there).";
}

std::optional<int> HandleOptionWords(const std::vector<std::string>& words) {
  // Only the first word decides: a "--help" later in the line is left alone, and an empty first
  // word goes on as well.
  if (words.empty() || !words[0].starts_with("-")) return std::nullopt;
  if (words[0] == "--help" || words[0] == "-h") {
    std::fputs(LaunchHelpText().c_str(), stdout);
    return 0;
  }
  std::fprintf(stderr,
               "vaelmoor: unknown option %s (a launch line starts with its form word; "
               "see vaelmoor --help)\n",
               words[0].c_str());
  return kExitUsage;
}

std::optional<int> CheckStartConditions(const std::vector<std::string>& words) {
  std::string missing = MissingDisplay();
  // The data is looked at only once the display check has passed, so one run logs at most one
  // reason.
  if (missing.empty()) missing = MissingGameData(words.empty() ? "" : words[0]);
  if (missing.empty()) return std::nullopt;
  g_ProcessLog.Write(ProcessLog::Level::kError, missing);
  return kExitMissing;
}

}  // namespace vaelmoor
