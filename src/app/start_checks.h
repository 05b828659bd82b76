#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// What the executable checks before the game's own start-up, so that a user who starts it by
// hand learns once what is wrong instead of meeting a box for each file that fails to load.
// Each returns the exit code when the process must end now, nullopt to go on.
//
// "--help" or "-h" prints the launch forms and ends with 0; any other first word starting with
// "-" is no launch line and ends with 2 (no launcher's form starts so). Runs before the log opens.
std::optional<int> HandleOptionWords(const std::vector<std::string>& words);
// Without a display (DISPLAY, WAYLAND_DISPLAY, or an SDL video driver chosen by hand) the client
// would run unseen; a working folder without the service area's string table holds no game data.
// Either ends with 1, its reason an error line of the process log (and so on standard error).
std::optional<int> CheckStartConditions(const std::vector<std::string>& words);

// The text of --help.
std::string LaunchHelpText();

// What is missing for a start, or "" when nothing is. An empty form word is the area of a line
// without words (the first); an unknown one is left to the game's own refusal.
std::string MissingDisplay();
std::string MissingGameData(std::string_view form_word);

}  // namespace vaelmoor
