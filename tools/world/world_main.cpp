// The sample-world tool: writes the world's data files, runs its login server and prints the
// client's command line for it. Usage:
//   vaelmoor_world generate <folder> [area|launcher]
//   vaelmoor_world serve [--port N] [--record FILE] [--seconds N]
// serve also runs the character-select role on the channel ports and the field role on the
// channels' field ports with its relay port; their records go beside the login record, with
// ".charselect" and ".field" before the extension.
//   vaelmoor_world launch-line [area|launcher]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "world/char_select_server.h"
#include "world/field_role_server.h"
#include "world/login_server.h"
#include "world/messenger_test_server.h"
#include "world/world_generator.h"
#include "world/world_settings.h"

namespace {

using namespace vaelmoor::world;

// Reads the optional launch form at `index`; a missing one means area. On false `form` is left
// unassigned, so a caller must return without reading it.
bool ParseForm(const std::vector<std::string>& args, size_t index, LaunchForm& form) {
  if (args.size() <= index || args[index] == "area") {
    form = LaunchForm::kArea;
    return true;
  }
  if (args[index] == "launcher") {
    form = LaunchForm::kLauncher;
    return true;
  }
  std::fprintf(stderr, "unknown launch form '%s' (area or launcher)\n", args[index].c_str());
  return false;
}

int Generate(const std::vector<std::string>& args) {
  LaunchForm form;
  // The size test comes first, so that args[1] exists below; the form is the word after the
  // folder. An unknown form prints its own message and then the usage.
  if (args.size() < 2 || !ParseForm(args, 2, form)) {
    std::fprintf(stderr, "usage: vaelmoor_world generate <folder> [area|launcher]\n");
    return 2;
  }
  std::string error;
  const auto files = GenerateWorld(args[1], form, error);
  // Failure shows in `error`, not in the returned list.
  if (!error.empty()) {
    std::fprintf(stderr, "could not write %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %zu files into %s\n", files.size(), args[1].c_str());
  return 0;
}

// Starts the login, character-select, field and messenger roles in turn, then waits for the login
// server to finish. Returns 2 for a bad command line and 1 when one of the first three cannot
// listen.
int Serve(const std::vector<std::string>& args) {
  uint32_t port = GetWorldSettings().server_port;
  uint32_t seconds = 3600;
  std::string record;
  // Options are read as key and value pairs after the command word; when one is repeated, its last
  // value wins.
  for (size_t i = 1; i + 1 < args.size(); i += 2) {
    const std::string& key = args[i];
    const std::string& value = args[i + 1];
    char* end = nullptr;
    // A --record value is kept as text whatever this yields; for the numeric options the *end test
    // refuses trailing characters, as in "80x".
    const unsigned long number = std::strtoul(value.c_str(), &end, 10);
    if (key == "--record") {
      record = value;
    } else if ((key == "--port" && *end == 0 && number <= 65535) ||
               (key == "--seconds" && *end == 0 && number > 0 && number <= 86400)) {
      (key == "--port" ? port : seconds) = static_cast<uint32_t>(number);
    } else {
      std::fprintf(stderr, "bad option %s %s\n", key.c_str(), value.c_str());
      return 2;
    }
  }
  // The command word plus whole pairs makes an odd count. An even one means a last key without its
  // value, which the loop never looked at: "serve --port" has 2.
  if (args.size() % 2 == 0) {
    std::fprintf(stderr, "usage: vaelmoor_world serve [--port N] [--record FILE] [--seconds N]\n");
    return 2;
  }
  // The limit of 86400 seconds keeps this product within 32 bits: at most 86,400,000 milliseconds.
  LoginTestServer server(static_cast<uint16_t>(port), record, seconds * 1000u);
  if (!server.ok()) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
    return 1;
  }
  std::vector<uint16_t> channel_ports;
  const WorldSettings& settings = GetWorldSettings();
  for (uint16_t i = 0; i < settings.channel_count; ++i)
    channel_ports.push_back(static_cast<uint16_t>(settings.channel_base_port + i));
  std::filesystem::path char_record, field_record;
  // "logs/run.txt" gives "logs/run.charselect.txt" and "logs/run.field.txt"; without --record both
  // paths stay empty.
  if (!record.empty()) {
    const std::filesystem::path path(record);
    char_record =
        path.parent_path() / (path.stem().string() + ".charselect" + path.extension().string());
    field_record =
        path.parent_path() / (path.stem().string() + ".field" + path.extension().string());
  }
  CharSelectTestServer char_select(channel_ports, char_record, seconds * 1000u);
  if (!char_select.ok()) {
    std::fprintf(stderr, "cannot listen on every channel port from 127.0.0.1:%u\n",
                 settings.channel_base_port);
    return 1;
  }
  std::printf("character-select server on 127.0.0.1:%u..%u\n", settings.channel_base_port,
              settings.channel_base_port + settings.channel_count - 1);
  std::vector<uint16_t> field_ports;
  for (uint16_t i = 0; i < settings.channel_count; ++i)
    field_ports.push_back(static_cast<uint16_t>(settings.field_base_port + i));
  FieldRoleServer field(field_ports, field_record, seconds * 1000u);
  if (!field.ok()) {
    std::fprintf(stderr, "cannot listen on every field port from 127.0.0.1:%u and UDP %u\n",
                 settings.field_base_port, settings.relay_port);
    return 1;
  }
  // The field role looks characters up by name in the character-select role. The lambda holds a
  // reference, so char_select must be declared before field to outlive it.
  field.SetCharacterSource(
      [&char_select](const std::string& name) { return char_select.Character(name); });
  std::printf("field role on 127.0.0.1:%u..%u, relay on UDP %u\n", settings.field_base_port,
              settings.field_base_port + settings.channel_count - 1, field.relay_port());
  std::printf("login server on 127.0.0.1:%u\n", server.port());
  MessengerTestServer messenger(GetWorldSettings().messenger_port, seconds * 1000u,
                                MessengerTestServer::WorldScript(),
                                MessengerTestServer::WorldAnswers());
  // For the same reason messenger is declared after field, whose entered name it asks for.
  messenger.SetOwnNameSource([&field] { return field.EnteredName(); });
  // A messenger that cannot listen does not end the run: its line is left out and the other roles
  // go on.
  if (messenger.ok()) std::printf("messenger on 127.0.0.1:%u\n", messenger.port());
  // Output to a pipe or file is buffered, so without the flush a reader might not see the ports
  // during the wait.
  std::fflush(stdout);
  while (!server.finished()) vaelmoor::SleepMs(100);
  // The login server alone ends the wait; these two are then stopped explicitly.
  char_select.Stop();
  field.Stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "generate") return Generate(args);
  if (!args.empty() && args[0] == "serve") return Serve(args);
  if (!args.empty() && args[0] == "launch-line") {
    LaunchForm form;
    // No folder precedes the form here, so it is looked for at 1, where generate looks at 2.
    if (!ParseForm(args, 1, form)) return 2;
    std::printf("%s\n", BuildLaunchLine(form).c_str());
    return 0;
  }
  std::fprintf(stderr,
               "usage: vaelmoor_world generate <folder> [area|launcher] | serve [--port N] "
               "[--record FILE] [--seconds N] | launch-line [area|launcher]\n");
  return 2;
}
