// The real client, in a virtual X display, against the sample world and its login and
// character-select servers (and, in the player's run, against the world's own tool serving): it
// starts from the launcher form with the test account, shows the server list, and is driven through
// the server and channel choice to the character list, into the creation panels and through the
// name check to a new character, which it then deletes, with real X input; a second run, in the
// area form with nothing at the channel's port, reads and closes the failed connect's box and popup
// and ends with EXIT. The servers' records show what reached them and pictures of the window show
// what it drew.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "net/char_select_messages.h"
#include "net/packet.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/socket_tcp.h"
#include "platform/wide_text.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "world/char_select_server.h"
#include "world/field_role_server.h"
#include "world/login_server.h"
#include "world/messenger_test_server.h"
#include "world/world_bag.h"
#include "world/world_canvas.h"
#include "world/world_cash_shop.h"
#include "world/world_cash_shop_art.h"
#include "world/world_field_map.h"
#include "world/world_generator.h"
#include "world/world_hunting_ground.h"
#include "world/world_packs.h"
#include "world/world_pet.h"
#include "world/world_select_screen.h"
#include "world/world_settings.h"
#include "world/world_shop.h"

namespace vaelmoor::world {
namespace {

using test::ReadBytes;

std::string g_client;  // --client=<path of the vaelmoor executable>
std::string g_world;   // --world=<path of the vaelmoor_world tool>

struct ClientRun {
  bool ended_early = false;  // ended before the test asked it to
  bool stopped = false;      // the virtual display and the client ended in time
  std::string exit_code;     // the client's exit code after the close request
  std::string output;        // standard output and standard error
};

std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A role's record file as the running tool writes it, read back whenever it is asked: the
// messages received (and, in Lines, the answers sent). The login record's types are the first
// byte of a message, the field-header roles' the header's type word of a link's message.
class RecordFile {
 public:
  RecordFile(std::string path, bool login) : path_(std::move(path)), login_(login) {}

  std::vector<ReceivedMessage> Lines() const {
    std::vector<ReceivedMessage> lines;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) {
      ReceivedMessage m;
      if (LoginTestServer::ParseRecordLine(line, m)) lines.push_back(std::move(m));
    }
    return lines;
  }
  std::vector<uint16_t> Types() const {
    std::vector<uint16_t> types;
    for (const ReceivedMessage& m : Lines()) {
      if (m.sent || !m.well_framed) continue;
      if (login_ && !m.payload.empty()) types.push_back(m.payload[0]);
      if (!login_ && m.connection != 0 && m.payload.size() >= 4)
        types.push_back(GetLe16(m.payload.data() + 2));
    }
    return types;
  }
  size_t Count(uint16_t type) const {
    const std::vector<uint16_t> types = Types();
    return static_cast<size_t>(std::count(types.begin(), types.end(), type));
  }
  bool WaitForType(uint16_t type, uint32_t timeout_ms) const {
    const uint32_t start = TickCount();
    for (;;) {
      for (uint16_t t : Types())
        if (t == type) return true;
      if (TickCount() - start >= timeout_ms) return false;
      SleepMs(50);
    }
  }

 private:
  std::string path_;
  bool login_;
};

// A picture of a window as an X window dump gives it, as 8-bit R, G, B.
struct WindowPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Canvas::Colour> pixels;  // rows top to bottom
  int32_t tolerance = 0;  // per channel: what the dump's colour masks cannot tell apart

  Canvas::Colour At(int32_t x, int32_t y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
  // Whether the pixel `p` is within a few steps of `colour` in every channel.
  bool Near(Canvas::Colour p, Canvas::Colour colour) const {
    const int32_t slack = tolerance + 8;
    return std::abs(p.r - colour.r) <= slack && std::abs(p.g - colour.g) <= slack &&
           std::abs(p.b - colour.b) <= slack;
  }
};

// A shell line that takes `count` dumps of `window` into <stem>-1.xwd and on, `pause` seconds
// apart when given, after `first` (shell words with their own separator), and waits for what
// `first` left running.
std::string DumpBurst(const std::string& window, const std::string& stem, int count,
                      const std::string& pause = "", const std::string& first = "") {
  std::string line = first + "for i in $(seq " + std::to_string(count) + "); do xwd -id " + window +
                     " -silent -out " + stem + "-$i.xwd || exit 1;";
  if (!pause.empty()) line += " sleep " + pause + ";";
  return line + " done; wait";
}

// A shell line that takes dumps of `window` into <stem>-1.xwd and on for `ms` milliseconds, at
// most `limit` of them and no two closer than `ms / limit` apart: a loaded machine's dumps come
// slowly and a quick one's fast, and a count of them alone would cover too long a stretch of the
// client's clock or too short a one.
std::string DumpFor(const std::string& window, const std::string& stem, int ms, int limit) {
  const int step = ms / limit;
  return "start=$(date +%s%3N); end=$((start + " + std::to_string(ms) + ")); i=0; while [ $i -lt " +
         std::to_string(limit) + " ] && [ $(date +%s%3N) -lt $end ]; do i=$((i + 1)); xwd -id " +
         window + " -silent -out " + stem + "-$i.xwd || exit 1; wait_ms=$((start + i * " +
         std::to_string(step) +
         " - $(date +%s%3N))); if [ $wait_ms -gt 0 ]; then sleep $(printf '0.%03d' $wait_ms); "
         "fi; done";
}

// Reads an X window dump (file version 7): a header of big-endian 32-bit fields, the colour
// map, then the rows of a Z pixmap whose pixels are in the byte order the header declares. Only
// true and direct colour with 16, 24 or 32 bits per pixel are read; anything else, or a file
// shorter than its header says, is refused with the reason.
bool ParseXwd(const std::vector<uint8_t>& file, WindowPicture& picture, std::string& error) {
  constexpr size_t kFields = 25;
  if (file.size() < kFields * 4) {
    error = "shorter than an X window dump header (" + std::to_string(file.size()) + " bytes)";
    return false;
  }
  auto field = [&](size_t i) {
    const uint8_t* p = file.data() + i * 4;
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
  };
  const uint32_t header_size = field(0), version = field(1), format = field(2);
  const uint32_t width = field(4), height = field(5), byte_order = field(7);
  const uint32_t bits_per_pixel = field(11), bytes_per_line = field(12), visual = field(13);
  const uint32_t masks[3] = {field(14), field(15), field(16)};
  const uint32_t colours = field(19);
  if (version != 7) return error = "file version " + std::to_string(version) + ", not 7", false;
  if (header_size < kFields * 4 || header_size > file.size())
    return error = "header size " + std::to_string(header_size) + " out of the file", false;
  if (format != 2) return error = "pixmap format " + std::to_string(format) + ", not Z", false;
  if (visual != 4 && visual != 5)
    return error = "visual class " + std::to_string(visual) + ", not true or direct colour", false;
  if (bits_per_pixel != 16 && bits_per_pixel != 24 && bits_per_pixel != 32)
    return error = std::to_string(bits_per_pixel) + " bits per pixel", false;
  if (byte_order > 1) return error = "byte order " + std::to_string(byte_order), false;
  if (width == 0 || height == 0 || width > 16384 || height > 16384)
    return error = "size " + std::to_string(width) + " x " + std::to_string(height), false;
  const uint64_t pixel_bytes = bits_per_pixel / 8;
  if (bytes_per_line < width * pixel_bytes)
    return error = "rows of " + std::to_string(bytes_per_line) + " bytes are too short", false;
  for (uint32_t mask : masks) {
    const uint32_t run = mask == 0 ? 0 : mask >> std::countr_zero(mask);
    if (run == 0 || (run & (run + 1)) != 0)
      return error = "colour mask " + std::to_string(mask) + " is not one run of bits", false;
  }
  const uint64_t data = static_cast<uint64_t>(header_size) + static_cast<uint64_t>(colours) * 12;
  if (data + static_cast<uint64_t>(bytes_per_line) * height > file.size())
    return error = "pixel rows end past the file (" + std::to_string(file.size()) + " bytes)",
           false;

  picture.width = static_cast<int32_t>(width);
  picture.height = static_cast<int32_t>(height);
  picture.pixels.resize(static_cast<size_t>(width) * height);
  picture.tolerance = 0;
  // Each channel's levels scaled to 8 bits once: the tests build unoptimised, and a division per
  // pixel made a picture slower to read than to take.
  int shifts[3];
  std::vector<uint8_t> scales[3];
  for (int c = 0; c < 3; ++c) {
    shifts[c] = std::countr_zero(masks[c]);
    const uint32_t top = masks[c] >> shifts[c];
    if (top > 0xFFFF)
      return error = "colour mask " + std::to_string(masks[c]) + " is wider than 16 bits", false;
    picture.tolerance = std::max(picture.tolerance, static_cast<int32_t>(255 / top) + 1);
    scales[c].resize(top + 1);
    for (uint32_t level = 0; level <= top; ++level)
      scales[c][level] = static_cast<uint8_t>((level * 255 + top / 2) / top);
  }
  const bool native_words =
      pixel_bytes == 4 && byte_order == 0 && std::endian::native == std::endian::little;
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = file.data() + data + static_cast<uint64_t>(y) * bytes_per_line;
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = row + x * pixel_bytes;
      uint32_t value = 0;
      if (native_words) {
        std::memcpy(&value, p, 4);
      } else {
        for (uint64_t b = 0; b < pixel_bytes; ++b) {
          const uint64_t at =
              byte_order == 1 ? b : pixel_bytes - 1 - b;  // 1: most significant first
          value = value << 8 | p[at];
        }
      }
      const uint8_t rgb[3] = {scales[0][(value & masks[0]) >> shifts[0]],
                              scales[1][(value & masks[1]) >> shifts[1]],
                              scales[2][(value & masks[2]) >> shifts[2]]};
      picture.pixels[static_cast<size_t>(y) * width + x] = {rgb[0], rgb[1], rgb[2], 255};
    }
  }
  return true;
}

// The share of the art's opaque pixels (sampled every `step` pixels both ways) that the picture
// shows in the art's own colour, the art centred at (cx, cy) as the select screen places its
// buttons and images. Drawn at full alpha with a white colour, the art keeps its colours.
double ArtShare(const WindowPicture& picture, const Canvas& art, int32_t cx, int32_t cy,
                int32_t step = 3) {
  const int32_t left = cx - art.width() / 2, top = cy - art.height() / 2;
  int32_t seen = 0, same = 0;
  for (int32_t y = 0; y < art.height(); y += step) {
    for (int32_t x = 0; x < art.width(); x += step) {
      const Canvas::Colour want = art.At(x, y);
      if (want.a != 255) continue;
      ++seen;
      const int32_t px = left + x, py = top + y;
      if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
      const Canvas::Colour got = picture.At(px, py);
      const int32_t t = picture.tolerance;
      if (std::abs(got.r - want.r) <= t && std::abs(got.g - want.g) <= t &&
          std::abs(got.b - want.b) <= t)
        ++same;
    }
  }
  return seen == 0 ? 0.0 : static_cast<double>(same) / seen;
}

// One image the select screen must show: a frame of one of its sprites at a screen place.
struct ArtPlace {
  const char* what;
  const char* sprite;
  size_t frame;
  int32_t x;
  int32_t y;
};

// How long a test's own servers wait for their client: well past a sanitized client's slowest
// walk on a loaded machine, so a slow run ends by its own checks, not by a server closing.
constexpr uint32_t kServerLifetimeMs = 300000;

// Drifting clouds pass in front of the panels, so a place passes when most of it shows.
constexpr double kShownShare = 0.6;

// Empty when every place shows in the picture; otherwise what is missing, with its share.
std::string MissingArt(const WindowPicture& picture, const std::vector<ArtPlace>& places) {
  std::string missing;
  for (const ArtPlace& place : places) {
    const std::vector<Canvas> frames = InterfaceArt(place.sprite);
    if (place.frame >= frames.size()) {
      missing += std::string(place.sprite) + " has no frame " + std::to_string(place.frame) + "; ";
      continue;
    }
    const double share = ArtShare(picture, frames[place.frame], place.x, place.y);
    if (share < kShownShare) {
      missing += std::string(place.what) + " (" + std::to_string(static_cast<int>(share * 100)) +
                 "% shown); ";
    }
  }
  return missing;
}

// Where the picture shows the art best within [x0, x1) x [y0, y1) (the art's centre): true when
// at least `least` of it shows there.
bool FindArt(const WindowPicture& picture, const Canvas& art, int32_t x0, int32_t y0, int32_t x1,
             int32_t y1, double least, int32_t& cx, int32_t& cy) {
  double best = 0.0;
  for (int32_t y = std::max(y0, 0); y < std::min(y1, picture.height); ++y) {
    for (int32_t x = std::max(x0, 0); x < std::min(x1, picture.width); ++x) {
      const double share = ArtShare(picture, art, x, y, 4);
      if (share > best) {
        best = share;
        cx = x;
        cy = y;
      }
    }
  }
  return best >= least;
}

// Inside a virtual X display: the client with its real window and device, until the file
// "stop" appears; then a picture of the screen (when xwd is there) and the close request. The
// display's name and key go to files, for the test's X tools.
constexpr const char* kDisplayScript =
    "echo \"$DISPLAY\" >display; echo \"$XAUTHORITY\" >xauthority; "
    "client=$1; shift; \"$client\" \"$@\" >client-output.txt 2>&1 & pid=$!; echo $pid >client-pid; "
    "while [ ! -f stop ] && kill -0 $pid 2>/dev/null; do sleep 0.05; done; "
    "if [ ! -f stop ]; then echo early >client-ended-early; fi; "
    "if [ -f stop ] && command -v xwd >/dev/null; then xwd -root -silent >screen.xwd; fi; "
    "kill -TERM $pid 2>/dev/null; wait $pid; echo $? >client-exit-code";

// The client in its virtual display, started from the current folder with `words`.
class ClientSession {
 public:
  explicit ClientSession(const std::vector<std::string>& words) {
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      // The real window path: none of the test's head-less settings, no outside display.
      unsetenv("VAELMOOR_HEADLESS");
      unsetenv("SDL_VIDEODRIVER");
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      const int out = open("xvfb-output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, 1);
      dup2(out, 2);
      // A session outlives a test killed by its time limit: it ends with the test, and it keeps
      // none of the test's descriptors (the ports lock its caller holds among them), so a left
      // session never holds up the next run.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      for (int fd = 3; fd < 1024; ++fd) close(fd);
      // The screen is larger than the window: the client centres its window on the desktop and
      // lays its screen out for 1024 x 768 unless the desktop is exactly that size.
      // Each run starts its display search at a number of its own: two runs that start together
      // would otherwise both take the first free one.
      const std::string first_display = std::to_string(100 + getpid() % 900);
      // A key is held about 100 ms, but a loaded machine can stall the xdotool that lets it go
      // past the X server's autorepeat delay, and the repeats would type a wrong account name: the
      // delay is a minute, far beyond any hold the tests make. Walking reads the keyboard's
      // state, not repeats.
      std::vector<std::string> args = {
          "xvfb-run",    "-a",    "-n",
          first_display, "-s",    "-screen 0 1920x1080x24 -noreset -ardelay 60000",
          "sh",          "-c",    kDisplayScript,
          "sh",          g_client};
      args.insert(args.end(), words.begin(), words.end());
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp("xvfb-run", argv.data());
      _exit(127);
    }
    setpgid(pid_, pid_);
  }
  ~ClientSession() {
    if (!finished_) Finish(0);
  }
  ClientSession(const ClientSession&) = delete;
  ClientSession& operator=(const ClientSession&) = delete;

  bool ended() {
    if (!finished_ && waitpid(pid_, &status_, WNOHANG) == pid_) finished_ = true;
    return finished_;
  }

  // Waits until `done` holds, at most `limit_ms`; false when it did not or the client ended.
  template <typename Done>
  bool WaitUntil(Done done, uint32_t limit_ms) {
    const uint32_t start = TickCount();
    for (;;) {
      if (ended()) return false;
      if (done()) return true;
      if (TickCount() - start >= limit_ms) return false;
      SleepMs(20);
    }
  }

  // Runs an X tool on the client's display, its standard output to `out_path` (when given);
  // true when it ended with 0 within `limit_ms`.
  bool RunX(const std::vector<std::string>& words, const char* out_path, uint32_t limit_ms) {
    const std::string display = Trimmed(ReadText("display"));
    const std::string key = Trimmed(ReadText("xauthority"));
    if (display.empty()) return false;
    const pid_t tool = fork();
    if (tool == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      if (!key.empty()) setenv("XAUTHORITY", key.c_str(), 1);
      const int out =
          open(out_path != nullptr ? out_path : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open("x-tool-output.txt", O_WRONLY | O_CREAT | O_APPEND, 0644);
      dup2(out, 1);
      dup2(err, 2);
      std::vector<std::string> args = words;
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    if (tool < 0) return false;
    const uint32_t start = TickCount();
    int status = 0;
    while (waitpid(tool, &status, WNOHANG) != tool) {
      if (TickCount() - start >= limit_ms) {
        kill(tool, SIGKILL);
        waitpid(tool, &status, 0);
        return false;
      }
      SleepMs(10);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Lets the client run `linger_ms` more, asks it to close and collects what it left.
  ClientRun Finish(uint32_t linger_ms) {
    ClientRun run;
    if (!ended()) {
      SleepMs(linger_ms);
      PrintResident();
      std::ofstream("stop") << "\n";
      // A loaded machine can take a while to end the client: up to 30 seconds.
      for (int i = 0; i < 1500 && !ended(); ++i) SleepMs(20);
      if (!finished_) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        finished_ = true;
      } else {
        run.stopped = true;
      }
    }
    run.ended_early =
        std::filesystem::exists("client-ended-early") || !std::filesystem::exists("stop");
    run.exit_code = ReadText("client-exit-code");
    run.output =
        ReadText("client-output.txt") + ReadText("xvfb-output.txt") + ReadText("x-tool-output.txt");
    return run;
  }

 private:
  // The client's resident memory at the end of its run, for the benchmark's notes.
  static void PrintResident() {
    const std::string pid = Trimmed(ReadText("client-pid"));
    if (pid.empty()) return;
    std::ifstream status("/proc/" + pid + "/status");
    std::string line, resident, peak;
    while (std::getline(status, line)) {
      if (line.rfind("VmRSS:", 0) == 0) resident = line.substr(6);
      if (line.rfind("VmHWM:", 0) == 0) peak = line.substr(6);
    }
    if (!resident.empty())
      std::printf("client resident at the end of the run:%s (high-water%s)\n", resident.c_str(),
                  peak.c_str());
  }

  static std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }

  pid_t pid_ = -1;
  bool finished_ = false;
  int status_ = 0;
};

class ClientE2eTest : public test::ScratchDirTest {
 protected:
  // Reads the server's record file, not its memory: the record is what a person reads too.
  static std::vector<ReceivedMessage> ReadRecord() {
    std::vector<ReceivedMessage> record;
    std::ifstream in("server-record.txt");
    for (std::string line; std::getline(in, line);) {
      ReceivedMessage m;
      EXPECT_TRUE(LoginTestServer::ParseRecordLine(line, m)) << line;
      EXPECT_TRUE(m.well_framed) << line;
      if (!m.sent) record.push_back(m);
    }
    return record;
  }

  // Pictures of the client's window until every place shows, at most `limit_ms`; the last
  // picture stays in `file`. Empty when all showed, else what was missing in the last one.
  std::string WaitForArt(ClientSession& client, const std::string& window, const char* file,
                         const std::vector<ArtPlace>& places, uint32_t limit_ms,
                         WindowPicture& picture) {
    std::string missing = "no picture of the window was taken";
    client.WaitUntil(
        [&] {
          if (!client.RunX({"xwd", "-id", window, "-silent", "-out", file}, nullptr, 5000))
            return false;
          std::string error;
          WindowPicture shot;
          if (!ParseXwd(ReadBytes(file), shot, error)) {
            missing = std::string(file) + " is not a readable window dump: " + error;
            return false;
          }
          picture = std::move(shot);
          missing = MissingArt(picture, places);
          return missing.empty();
        },
        limit_ms);
    return missing;
  }

  // What the drive from the start to the channel choice reached.
  struct ChannelChoice {
    bool asked = false;             // the client asked for the server list
    bool agent_list_asked = false;  // CONNECT confirmed the pre-selected server
    bool select_sent = false;       // a double click on CH 1 sent its selection
    std::string window;             // the client's window
    std::string server_panel_missing = "not looked at";
    std::string channel_panel_missing = "not looked at";
  };

  // From the start to the channel choice: waits for the server panel, confirms the pre-selected
  // server with CONNECT and picks CH 1 with a double click.
  // With `login` (the area form) the account and password are typed into the login screen first.
  // The client's own window, found by its class (the executable's name) once it is visible; no
  // window manager runs, so the window's picture and its pointer places are the client's own
  // coordinates. Empty when none shows within 30 seconds.
  static std::string FindClientWindow(ClientSession& client) {
    std::string window;
    client.WaitUntil(
        [&] {
          if (!client.RunX({"xdotool", "search", "--onlyvisible", "--class", "vaelmoor"},
                           "window-id", 5000))
            return false;
          std::istringstream ids(ReadText("window-id"));
          ids >> window;
          return !window.empty();
        },
        30000);
    return window;
  }

  // Keys pressed as a player presses them: each held `hold_ms` through the X test extension, so
  // that the client gets real key events on its focused window, a short pause between two.
  static bool PressKeys(ClientSession& client, const std::string& window,
                        const std::vector<std::string>& keys, uint32_t hold_ms = 100) {
    const std::string hold = std::to_string(hold_ms / 1000.0);
    std::vector<std::string> words = {"xdotool", "windowfocus", window};
    for (const std::string& key : keys)
      words.insert(words.end(), {"keydown", key, "sleep", hold, "keyup", key, "sleep", "0.06"});
    return client.RunX(words, nullptr, 5000 + static_cast<uint32_t>(keys.size()) * (hold_ms + 400));
  }
  // Gives the window the keyboard before the first keys are typed into it. The display starts
  // with the focus following the pointer; a key typed at once after the focus moved to the
  // window has been seen to lose its text, so the change settles first, as it does for a player.
  static void TakeKeyboardFocus(ClientSession& client, const std::string& window) {
    client.RunX({"xdotool", "windowfocus", "--sync", window}, nullptr, 5000);
    SleepMs(400);
  }
  // The keys that type `text` (letters, digits and spaces).
  static std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text) keys.push_back(c == ' ' ? "space" : std::string(1, c));
    return keys;
  }
  // A key pressed down or let go, on the focused window.
  static bool HoldKey(ClientSession& client, const std::string& window, const std::string& key,
                      bool down) {
    return client.RunX({"xdotool", "windowfocus", window, down ? "keydown" : "keyup", key}, nullptr,
                       5000);
  }

  template <typename LoginRecord>
  ChannelChoice ChooseServerAndChannel(ClientSession& client, LoginRecord& server,
                                       WindowPicture& picture,
                                       const WorldSettings* login = nullptr) {
    constexpr int32_t kWidth = kSelectColumns * 32;
    constexpr int32_t kHeight = kSelectRows * 32;
    ChannelChoice c;
    if (login != nullptr) {
      const std::string window = FindClientWindow(client);
      // The login dialog at (360, 622) with its START button at (83, 98).
      const std::string login_missing =
          window.empty()
              ? "no window"
              : WaitForArt(client, window, "login-screen.xwd",
                           {{"START", "Login_start.spr", 0, 360 + 83 + 32, 622 + 98 + 13}}, 30000,
                           picture);
      EXPECT_EQ(login_missing, "") << "the login screen was not drawn (login-screen.xwd)";
      if (!login_missing.empty()) return c;
      std::vector<std::string> keys = KeysOf(login->account_id);
      keys.push_back("Tab");
      for (const std::string& key : KeysOf(login->password)) keys.push_back(key);
      keys.push_back("Return");
      TakeKeyboardFocus(client, window);
      PressKeys(client, window, keys);
    }
    c.asked = client.WaitUntil([&] { return server.WaitForType('2', 0); }, 40000);
    // The select screen is laid out for one screen of the select map; its places, from the left.
    const std::vector<ArtPlace> server_panel = {
        {"the caption SELECT A SERVER", "ImgList_Caption.spr", 0, kWidth / 2 + 14, 162},
        {"the first server's button", "Bttn_Serv_SaMookSeong.spr", 0, kWidth / 2 + 12, 256},
        {"the mark on the pre-selected server", "Img_SelMark_OldServ.spr", 0, kWidth / 2 + 12, 256},
        {"CONNECT", "Bttn_Connect.spr", 0, 454, 731},
        {"EXIT", "Bttn_Finish.spr", 0, 602, 731}};
    const std::vector<ArtPlace> channel_panel = ChannelPanel();
    // The launcher form logs in before its window shows: the window is looked for until it does.
    if (c.asked) c.window = FindClientWindow(client);
    if (!c.window.empty()) {
      // The intro image shows first, then the server panel fades in.
      c.server_panel_missing =
          WaitForArt(client, c.window, "server-panel.xwd", server_panel, 30000, picture);
      EXPECT_EQ(picture.width, kWidth) << "the window is not the select screen's width";
      EXPECT_EQ(picture.height, kHeight) << "the window is not the select screen's height";
    }
    if (c.server_panel_missing.empty()) {
      // CONNECT confirms the pre-selected server; the panel fades out and asks for its agents.
      Click(client, c.window, 454, 731);
      c.agent_list_asked = client.WaitUntil([&] { return server.WaitForType(';', 0); }, 15000);
    }
    if (c.agent_list_asked) {
      c.channel_panel_missing =
          WaitForArt(client, c.window, "channel-panel.xwd", channel_panel, 20000, picture);
    }
    if (c.channel_panel_missing.empty())
      c.select_sent = PickChannelOne(client, c.window, [&] { return server.WaitForType('4', 0); });
    return c;
  }

  // The places of the channel panel, with CH 1 selected.
  static std::vector<ArtPlace> ChannelPanel() {
    constexpr int32_t kWidth = kSelectColumns * 32;
    return {{"the caption SELECT A CHANNEL", "ImgList_Caption.spr", 1, kWidth / 2 + 14, 162},
            {"the chosen server's name", "ImgList_SelectedServ.spr", 0, kWidth / 2 + 8, 237},
            {"CH 1, selected", "Bttn_Channel_1.spr", 2, kWidth / 2 + 7, 267},
            {"CH 2, not selected", "Bttn_Channel_2.spr", 0, kWidth / 2 + 7, 298}};
  }

  // On the shown channel panel: a double click on CH 1 picks it and sends its selection (the
  // buttons are found under the mouse through their frames' boxes); true once `sent` holds. On a
  // loaded machine the two clicks can come too far apart to be one double click: the first only
  // picks the channel, and the next try sends.
  template <typename Sent>
  bool PickChannelOne(ClientSession& client, const std::string& window, Sent sent) {
    bool picked = false;
    for (int attempt = 0; attempt < 3 && !picked; ++attempt) {
      client.RunX({"xdotool", "mousemove", "--window", window, "519", "267", "sleep", "0.2",
                   "click", "--repeat", "2", "--delay", "80", "1"},
                  nullptr, 5000);
      picked = client.WaitUntil(sent, 6000);
    }
    // Still none (the clicks never came close enough together): CH 1 is picked by now, and
    // CONNECT sends it.
    for (int attempt = 0; attempt < 2 && !picked; ++attempt) {
      Click(client, window, 454, 731);
      picked = client.WaitUntil(sent, 6000);
    }
    return picked;
  }

  // The message popup in a picture of the window, centred on the screen: a notice takes frame 0
  // of its picture, or frame 4 for a text of more lines, a wide question frame 12. True with the
  // place of its OK. A box that stands lower has its middle between the rows `low` and `high`.
  static bool FindPopupOk(const WindowPicture& picture, int32_t& ok_x, int32_t& ok_y,
                          int32_t low = kSelectRows * 32 / 2 - 20,
                          int32_t high = kSelectRows * 32 / 2 + 20) {
    constexpr int32_t kWidth = kSelectColumns * 32;
    // The frames' rims: the plain fill, which the text and the buttons cover, is left out.
    static const std::vector<Canvas> frames = [] {
      std::vector<Canvas> rims = InterfaceArt("Dialog_Message.spr");
      for (Canvas& rim : rims) {
        const Canvas::Colour fill = rim.At(rim.width() / 2, rim.height() / 2);
        for (int32_t y = 0; y < rim.height(); ++y)
          for (int32_t x = 0; x < rim.width(); ++x)
            if (const Canvas::Colour p = rim.At(x, y);
                p.r == fill.r && p.g == fill.g && p.b == fill.b && p.a == fill.a)
              rim.FillRect(x, y, 1, 1, world::kClear);
      }
      return rims;
    }();
    const Canvas ok_art = InterfaceArt("btn_ok.spr")[0];
    for (size_t frame : {size_t{0}, size_t{4}, size_t{12}}) {
      int32_t x = 0, y = 0;
      if (!FindArt(picture, frames[frame], kWidth / 2 - 20, low, kWidth / 2 + 20, high, 0.8, x, y))
        continue;
      const int32_t left = x - frames[frame].width() / 2, top = y - frames[frame].height() / 2;
      return FindArt(picture, ok_art, left, top, left + frames[frame].width(),
                     top + frames[frame].height(), 0.8, ok_x, ok_y);
    }
    return false;
  }

  // Waits for the popup and closes it with its OK; true once it has gone.
  bool ClosePopup(ClientSession& client, const std::string& window, const char* file,
                  uint32_t limit_ms) {
    int32_t ok_x = 0, ok_y = 0;
    WindowPicture picture;
    auto take = [&] {
      std::string e;
      return client.RunX({"xwd", "-id", window, "-silent", "-out", file}, nullptr, 5000) &&
             ParseXwd(ReadBytes(file), picture, e);
    };
    if (!client.WaitUntil([&] { return take() && FindPopupOk(picture, ok_x, ok_y); }, limit_ms))
      return false;
    Click(client, window, ok_x, ok_y);
    int32_t x = 0, y = 0;
    return client.WaitUntil([&] { return take() && !FindPopupOk(picture, x, y); }, limit_ms);
  }

  // What the drive through the creation of the character "Walker" reached.
  struct CreationRun {
    std::string list_panel_missing = "not looked at";
    std::string group_panel_missing = "not looked at";
    std::string job_panel_missing = "not looked at";
    std::string setup_panel_missing = "not looked at";
    std::string figure_undressed = "not looked at";
    std::string emblem_missing = "not looked at";
    bool creation_begun = false;
    bool name_checked = false;
    bool check_notice_closed = false;
    bool created = false;
    bool listed_again = false;
  };

  // From the character list of a reached channel: CREATE, the first group, SELECT, the name
  // "Walker" checked and created, until its emblem stands in the first slot.
  template <typename CharRecord>
  CreationRun CreateWalker(ClientSession& client, const std::string& window,
                           const CharRecord& char_server, WindowPicture& picture) {
    constexpr int32_t kWidth = kSelectColumns * 32;
    constexpr int32_t kHeight = kSelectRows * 32;
    CreationRun out;
    std::string &list_panel_missing = out.list_panel_missing,
                &group_panel_missing = out.group_panel_missing,
                &job_panel_missing = out.job_panel_missing,
                &setup_panel_missing = out.setup_panel_missing,
                &emblem_missing = out.emblem_missing;
    bool &creation_begun = out.creation_begun, &name_checked = out.name_checked;
    bool &check_notice_closed = out.check_notice_closed, &created = out.created;
    bool& listed_again = out.listed_again;
    const int32_t w = kWidth;
    const std::vector<ArtPlace> list_panel = {
        {"CREATE", "Bttn_Char_Create.spr", 0, 451, 731},
        {"DELETE", "Bttn_Char_Delete.spr", 0, 615, 731},
        {"the first slot's empty-slot image", "Img_SelChar_EmptySlot.spr", 0, 328, kHeight - 275}};
    list_panel_missing = WaitForArt(client, window, "list-panel.xwd", list_panel, 20000, picture);
    if (list_panel_missing.empty()) {
      // CREATE opens the group choice: an open slot is free.
      client.RunX(
          {"xdotool", "mousemove", "--window", window, "451", "731", "sleep", "0.2", "click", "1"},
          nullptr, 5000);
      const std::vector<ArtPlace> group_panel = {
          {"the first group", "Bttn_SelGroup_Joongwon.spr", 0, w / 2 - 280 + 38, 406},
          {"the second group", "Bttn_SelGroup_Margyo.spr", 0, w / 2 + 280 - 38, 406}};
      group_panel_missing =
          WaitForArt(client, window, "group-panel.xwd", group_panel, 20000, picture);
    }
    if (group_panel_missing.empty()) {
      client.RunX({"xdotool", "mousemove", "--window", window, std::to_string(w / 2 - 280 + 38),
                   "406", "sleep", "0.2", "click", "1"},
                  nullptr, 5000);
      const std::vector<ArtPlace> job_panel = {{"SELECT", "Bttn_Select.spr", 0, w / 2, 731}};
      job_panel_missing = WaitForArt(client, window, "job-panel.xwd", job_panel, 20000, picture);
    }
    if (job_panel_missing.empty()) {
      // SELECT takes the job and begins the creation (message 11, mode 1).
      client.RunX({"xdotool", "mousemove", "--window", window, std::to_string(w / 2), "731",
                   "sleep", "0.2", "click", "1"},
                  nullptr, 5000);
      creation_begun =
          client.WaitUntil([&] { return char_server.WaitForType(kCreationModeType, 0); }, 10000);
      const std::vector<ArtPlace> setup_panel = {
          {"CREATE of the setup, under the mouse", "Bttn_Char_Create_2.spr", 1, w / 2, 731},
          {"CHECK NAME", "Bttn_NameCheck.spr", 0, w - 167, 137}};
      setup_panel_missing =
          WaitForArt(client, window, "setup-panel.xwd", setup_panel, 20000, picture);
    }
    if (setup_panel_missing.empty()) {
      // The figure wears the job's looks over its body, and GIRL dresses it anew; BOY puts the
      // first look back for the rest of the road. An undressed figure is the grey of the empty
      // slot it is made from: no colour in its box.
      auto colours = [&](const char* file) {
        std::map<std::tuple<int, int, int>, int> seen;
        std::string e;
        if (!client.RunX({"xwd", "-id", window, "-silent", "-out", file}, nullptr, 5000) ||
            !ParseXwd(ReadBytes(file), picture, e))
          return seen;
        for (int32_t y = 455; y < 550; ++y) {
          for (int32_t x = 700; x < 760; ++x) {
            const Canvas::Colour p = picture.At(x, y);
            if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60) ++seen[{p.r, p.g, p.b}];
          }
        }
        return seen;
      };
      std::map<std::tuple<int, int, int>, int> boy, girl;
      client.WaitUntil([&] { return (boy = colours("setup-figure-boy.xwd")).size() >= 2; }, 5000);
      Click(client, window, 885, 230);
      client.WaitUntil(
          [&] { return (girl = colours("setup-figure-girl.xwd")).size() >= 2 && girl != boy; },
          5000);
      Click(client, window, 825, 230);
      // A hair of its own choice, the second of the row: the world dresses the character in it.
      Click(client, window, 885, 349);
      out.figure_undressed = boy.size() < 2    ? "setup-figure-boy.xwd: the figure wears no colour"
                             : girl.size() < 2 ? "setup-figure-girl.xwd: the figure wears no colour"
                             : girl == boy ? "setup-figure-girl.xwd: GIRL left the figure as it was"
                                           : "";
      // The name box has the keyboard: the typed name goes to the name check.
      client.RunX({"xdotool", "type", "--window", window, "--delay", "80", "Walker"}, nullptr,
                  10000);
      client.RunX({"xdotool", "mousemove", "--window", window, std::to_string(w - 167), "137",
                   "sleep", "0.2", "click", "1"},
                  nullptr, 5000);
      name_checked = client.WaitUntil(
          [&] { return char_server.WaitForType(kNameCheckRequestType, 0); }, 10000);
    }
    // The check's answer comes with its notice: OK closes it, and CREATE makes the character.
    auto count_of = [&](uint16_t type) {
      const std::vector<uint16_t> all = char_server.Types();
      return std::count(all.begin(), all.end(), type);
    };
    if (name_checked) {
      check_notice_closed = ClosePopup(client, window, "name-check-notice.xwd", 15000);
    }
    if (check_notice_closed) {
      Click(client, window, w / 2, 731);
      created =
          client.WaitUntil([&] { return char_server.WaitForType(kCreateRequestType, 0); }, 10000);
    }
    if (created) {
      // The world answers the creation; the client asks for its list again and shows the new
      // character's emblem where the first slot's empty-slot image was.
      listed_again = client.WaitUntil([&] { return count_of(kCharListRequestType) >= 2; }, 15000);
    }
    if (listed_again) {
      emblem_missing = WaitForArt(client, window, "list-with-character.xwd",
                                  {{"the new character's emblem in the first slot",
                                    "ImgList_Emblem.spr", 1, 300, kHeight - 325}},
                                  20000, picture);
      if (emblem_missing.empty()) {
        EXPECT_LT(
            ArtShare(picture, InterfaceArt("Img_SelChar_EmptySlot.spr")[0], 328, kHeight - 275),
            kShownShare)
            << "the first slot still shows its empty-slot image (list-with-character.xwd)";
      }
    }
    return out;
  }

  // A click of the left button at (x, y) of the window, the pointer moved there first.
  static void Click(ClientSession& client, const std::string& window, int32_t x, int32_t y) {
    client.RunX({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
                 "sleep", "0.2", "click", "1"},
                nullptr, 5000);
  }

  // Steps of the walk on the stage: the whisper and the way back to the all-chat, the party's
  // leave, a line typed right after a map change and the auto-hunt. Each plays with real input
  // from where the walk stands and reports what it reached; the walk judges the results.
  struct WhisperRun {
    bool asked = false;      // ' showed the name box with its OK
    bool named = false;      // Enter took the name: the box went
    bool whispered = false;  // the typed line did not go to the field as a chat line
    bool own_line = false;   // the whisper came back and stands in the chat (whisper-own-line)
    bool all_chat = false;   // after Tab back to the all-chat, a line reached the field (23)
  };
  static WhisperRun WhisperToRivalThenChatToAll(ClientSession& client, const std::string& window,
                                                const RecordFile& field_record);
  struct PartyLeaveRun {
    bool menu_shown = false;  // a right click on the rival's row showed the menu's LEAVE
    bool left = false;        // LEAVE sent the leave (159)
    bool answered = false;    // the role answered it (162)
    bool row_gone = false;    // the party list shows no row any more
  };
  static PartyLeaveRun LeaveTheParty(ClientSession& client, const std::string& window,
                                     const RecordFile& field_record, int32_t rows_top);
  struct EntrustRun {
    bool menu_shown = false;  // a right click on the rival's row showed the menu's LEADER
    bool asked = false;       // LEADER asked the question with its OK (party-entrust-ask.xwd)
    bool sent = false;        // the OK sent the request by name (513) naming the rival
  };
  static EntrustRun EntrustTheLead(ClientSession& client, const std::string& window,
                                   const RecordFile& field_record, int32_t rows_top);
  struct MoorRun {
    bool offered = false;    // the guide's talk showed its travel line
    bool asked = false;      // the line asked with its OK
    bool moved = false;      // the OK moved the character (133) and it arrived again (29)
    bool line_sent = false;  // the first Enter on the new map opened the chat: the line arrived
  };
  static MoorRun TravelToTheHuntingMoorAndSay(ClientSession& client, const std::string& window,
                                              const RecordFile& field_record,
                                              const std::string& line);
  struct HuntRun {
    bool window_shown = false;  // the menu's HUNT opened the auto-hunt window
    bool asked = false;         // START asked the role to run the bot (0x0744)
    bool felled = false;        // the bot struck the beetle until it fell (hunt-felled.xwd)
    bool closed = false;        // STOP and CLOSE ended it again, so the chat takes Enter
  };
  static HuntRun RunTheAutoHunt(ClientSession& client, const std::string& window,
                                const RecordFile& field_record);
  struct BattleChatRun {
    bool battle_reached = false;  // the battle line moved the character to the closed area
    bool home_again = false;      // the home line, typed there, brought it back
    int32_t kind_after = -1;      // the chat kind of the line typed back home (0: all)
  };
  static BattleChatRun ChatAfterTheGtBattle(ClientSession& client, const std::string& window,
                                            const RecordFile& field_record,
                                            const WorldSettings& settings);
};

// The first message of `type` in the record after index `from`, or -1.
long FindType(const std::vector<ReceivedMessage>& record, uint8_t type, size_t from = 0) {
  for (size_t i = from; i < record.size(); ++i) {
    if (!record[i].payload.empty() && record[i].payload[0] == type) return static_cast<long>(i);
  }
  return -1;
}

TEST(XwdReadingTest, ReadsBothByteOrdersAndRefusesMalformedDumps) {
  // A 2 x 1 dump with 32-bit pixels, red in the top byte of the low three.
  auto dump = [](uint32_t byte_order, uint32_t bits, uint32_t version, size_t cut) {
    std::vector<uint8_t> f;
    auto put = [&](uint32_t v) {
      for (int s = 24; s >= 0; s -= 8) f.push_back(static_cast<uint8_t>(v >> s));
    };
    const uint32_t fields[25] = {
        104, version,  2,      24,   2, 1, 0, byte_order, 32, byte_order, 32, bits, 2 * bits / 8,
        4,   0xFF0000, 0xFF00, 0xFF, 8, 0, 0, 2,          1,  0,          0,  0};
    for (uint32_t v : fields) put(v);
    f.insert(f.end(), {'w', 'i', 'n', 0});  // the window name ends the header
    const uint32_t pixels[2] = {0x00112233, 0x00AABBCC};
    for (uint32_t p : pixels) {
      for (uint32_t b = 0; b < bits / 8; ++b) {
        const uint32_t shift = byte_order == 1 ? (bits / 8 - 1 - b) * 8 : b * 8;
        f.push_back(static_cast<uint8_t>(p >> shift));
      }
    }
    f.resize(f.size() - cut);
    return f;
  };
  for (uint32_t order : {0u, 1u}) {
    for (uint32_t bits : {24u, 32u}) {
      WindowPicture picture;
      std::string error;
      ASSERT_TRUE(ParseXwd(dump(order, bits, 7, 0), picture, error)) << error;
      ASSERT_EQ(picture.width, 2);
      ASSERT_EQ(picture.height, 1);
      EXPECT_EQ(picture.At(0, 0).r, 0x11) << order << " " << bits;
      EXPECT_EQ(picture.At(0, 0).g, 0x22);
      EXPECT_EQ(picture.At(0, 0).b, 0x33);
      EXPECT_EQ(picture.At(1, 0).r, 0xAA);
      EXPECT_EQ(picture.At(1, 0).b, 0xCC);
    }
  }
  const struct {
    std::vector<uint8_t> file;
    const char* reason;
  } refused[] = {{dump(0, 32, 7, 1), "past the file"},
                 {dump(0, 32, 6, 0), "version"},
                 {dump(0, 8, 7, 0), "bits per pixel"},
                 {dump(2, 32, 7, 0), "byte order"},
                 {std::vector<uint8_t>(60, 0), "shorter"}};
  for (const auto& c : refused) {
    WindowPicture picture;
    std::string error;
    EXPECT_FALSE(ParseXwd(c.file, picture, error)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(ClientE2eTest, LaunchesAgainstTheSampleWorldChoosesAChannelCreatesAndDeletesACharacter) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1"), 0)
      << "xvfb-run is needed: the client refuses to start without a display";
  ASSERT_EQ(std::system("command -v xdotool >/dev/null 2>&1 && command -v xwd >/dev/null 2>&1"), 0)
      << "xdotool and xwd are needed to drive and see the select screen (scripts/setup)";
  // The select answer sends the client to the first channel's port, where the world's
  // character-select server answers.
  CharSelectTestServer char_server({0}, "char-select-record.txt", kServerLifetimeMs);
  ASSERT_TRUE(char_server.ok());
  LoginTestServer server(0, "server-record.txt", kServerLifetimeMs, char_server.ports()[0]);
  ASSERT_TRUE(server.ok());
  WorldSettings settings = GetWorldSettings();
  settings.server_port = server.port();
  std::string error;
  GenerateWorld(".", LaunchForm::kLauncher, error, settings);
  ASSERT_TRUE(error.empty()) << error;

  const auto words = ScanWords(BuildLaunchLine(LaunchForm::kLauncher, settings), 20);
  ClientSession client(words);
  WindowPicture picture;
  const ChannelChoice choice = ChooseServerAndChannel(client, server, picture);
  const bool asked = choice.asked, agent_list_asked = choice.agent_list_asked;
  const bool select_sent = choice.select_sent;
  const std::string& window = choice.window;
  const std::string &server_panel_missing = choice.server_panel_missing,
                    &channel_panel_missing = choice.channel_panel_missing;
  constexpr int32_t kHeight = kSelectRows * 32;
  bool channel_reached = false;
  if (select_sent) {
    // The answer names the first channel: the client connects there and asks for its list.
    channel_reached =
        client.WaitUntil([&] { return char_server.WaitForType(kCharListRequestType, 0); }, 10000);
  }
  CreationRun creation;
  if (channel_reached) creation = CreateWalker(client, window, char_server, picture);
  const std::string &list_panel_missing = creation.list_panel_missing,
                    &group_panel_missing = creation.group_panel_missing,
                    &job_panel_missing = creation.job_panel_missing,
                    &setup_panel_missing = creation.setup_panel_missing,
                    &emblem_missing = creation.emblem_missing;
  const bool creation_begun = creation.creation_begun, name_checked = creation.name_checked;
  const bool check_notice_closed = creation.check_notice_closed, created = creation.created;
  const bool listed_again = creation.listed_again;
  // Then it is deleted: picked where it stands in the first slot (330, 529), DELETE, the account
  // typed into the delete dialog at (350, 300) and its OK, then the question's OK.
  // The delete dialog's OK: its picture's middle, 108 and 59 into the dialog.
  const Canvas delete_ok = InterfaceArt("btn_ok.spr")[0];
  const int32_t delete_ok_x = 350 + 108 + delete_ok.width() / 2;
  const int32_t delete_ok_y = 300 + 59 + delete_ok.height() / 2;
  bool delete_dialog_shown = false, deleted = false;
  std::string empty_again_missing = "not looked at";
  if (emblem_missing.empty()) {
    Click(client, window, 330, 500);
    Click(client, window, 615, 731);
    delete_dialog_shown =
        WaitForArt(client, window, "delete-dialog.xwd",
                   {{"the delete dialog's OK", "btn_ok.spr", 0, delete_ok_x, delete_ok_y}}, 10000,
                   picture)
            .empty();
  }
  if (delete_dialog_shown) {
    client.RunX({"xdotool", "type", "--window", window, "--delay", "60", settings.account_id},
                nullptr, 10000);
    Click(client, window, delete_ok_x, delete_ok_y);
    if (ClosePopup(client, window, "delete-question.xwd", 15000))
      deleted =
          client.WaitUntil([&] { return char_server.WaitForType(kDeleteRequestType, 0); }, 10000);
  }
  if (deleted) {
    empty_again_missing = WaitForArt(client, window, "list-after-delete.xwd",
                                     {{"the first slot's empty-slot image again",
                                       "Img_SelChar_EmptySlot.spr", 0, 328, kHeight - 275}},
                                     20000, picture);
  }
  // A quarter of a second more at the end: the last answer must not end it.
  const ClientRun run = client.Finish(250);
  server.Stop();
  char_server.Stop();
  SCOPED_TRACE("client output:\n" + run.output);
  EXPECT_TRUE(asked) << "the client never asked for the server list";
  EXPECT_FALSE(run.ended_early) << "the client ended before the channel choice was over";
  EXPECT_TRUE(run.stopped) << "the client did not end after the close request";
  EXPECT_EQ(run.exit_code, "0\n");
  // Start-up ran the world's quest script in the script state: its own line, printed by a
  // call of a client function, and the client's line after it.
  // The world's one quest, the guide's.
  EXPECT_NE(run.output.find("quest.luc: 2 quests, player level 0"), std::string::npos)
      << "the quest script did not run at start-up";
  EXPECT_NE(run.output.find("Script: quest.luc ran"), std::string::npos);
  EXPECT_FALSE(window.empty()) << "no window of the client on the virtual display";
  EXPECT_EQ(server_panel_missing, "") << "the server panel was not drawn (server-panel.xwd)";
  EXPECT_TRUE(agent_list_asked) << "CONNECT on the server panel did not confirm the server";
  EXPECT_EQ(channel_panel_missing, "") << "the channel panel was not drawn (channel-panel.xwd)";
  EXPECT_TRUE(select_sent) << "a double click on CH 1 sent no selection";
  EXPECT_TRUE(channel_reached)
      << "the client did not ask the channel the answer named for its list";
  EXPECT_EQ(list_panel_missing, "") << "the character list was not drawn (list-panel.xwd)";
  EXPECT_EQ(group_panel_missing, "") << "CREATE did not open the groups (group-panel.xwd)";
  EXPECT_EQ(job_panel_missing, "") << "the first group did not open the jobs (job-panel.xwd)";
  EXPECT_TRUE(creation_begun) << "SELECT did not begin the creation";
  EXPECT_EQ(setup_panel_missing, "") << "the setup panel was not drawn (setup-panel.xwd)";
  EXPECT_EQ(creation.figure_undressed, "") << "the setup panel's figure is not dressed";
  EXPECT_TRUE(name_checked) << "CHECK NAME sent no name check";
  EXPECT_TRUE(check_notice_closed) << "the name check's notice did not show or close";
  EXPECT_TRUE(created) << "CREATE sent no creation";
  EXPECT_TRUE(listed_again) << "no list request after the creation";
  EXPECT_EQ(emblem_missing, "") << "list-with-character.xwd";
  EXPECT_TRUE(delete_dialog_shown) << "DELETE did not open the delete dialog (delete-dialog.xwd)";
  EXPECT_TRUE(deleted) << "the delete question's OK sent no deletion (delete-question.xwd)";
  EXPECT_EQ(empty_again_missing, "") << "list-after-delete.xwd";
  // The character-select server's record: the list request with the account's id, the creation
  // begun (message 11, mode 1, page 1), the check of the name typed into the name box, the
  // creation, the list asked for again and the deletion.
  const std::vector<uint16_t> types = char_server.Types();
  EXPECT_EQ(types,
            (std::vector<uint16_t>{kCharListRequestType, kCreationModeType, kNameCheckRequestType,
                                   kCreateRequestType, kCharListRequestType, kDeleteRequestType}));
  const std::vector<ReceivedMessage> char_record = char_server.Messages();
  if (char_record.size() >= 2) {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(char_record[0].payload.data() + 12)),
              settings.account_id);
    EXPECT_EQ(char_record[1].payload[12], 1) << "creation begins with mode 1";
    EXPECT_EQ(GetLe32(char_record[1].payload.data() + 16), 1u);
  }
  if (char_record.size() >= 3) {
    ASSERT_EQ(char_record[2].payload.size(), static_cast<size_t>(kNameCheckRequestSize));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(char_record[2].payload.data() + 12)),
              "Walker");
  }
  if (char_record.size() >= 4) {
    // The creation carries the checked name.
    ASSERT_GE(char_record[3].payload.size(), 32u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(char_record[3].payload.data() + 12)),
              "Walker");
  }

  // Nothing the world ships may be reported missing or malformed by the client's loaders.
  for (const char* complaint :
       {"LinkFail", "Table load fail", "Table Size Mismatch", "Duplication Error", "Open Fail",
        "FileLoadFail", "FilePathNon", "Load Fail", "NonData"}) {
    EXPECT_EQ(run.output.find(complaint), std::string::npos) << complaint;
  }

  const std::vector<ReceivedMessage> record = ReadRecord();
  ASSERT_FALSE(record.empty()) << "the client never reached the login server";

  // The launcher form logs in through the connection thread's re-login: the account as the
  // command line gave it, the kept proof (none yet: no login-screen login came first), the
  // kept login number and mask (0), the login kind 0 and the version line's number.
  ASSERT_FALSE(record[0].payload.empty());
  ASSERT_EQ(record[0].payload[0], '0') << "the first message must be the login";
  CPacketLogin login;
  login.Stream() =
      CPacketStream(record[0].payload.data(), static_cast<int32_t>(record[0].payload.size()));
  login.Read();
  ASSERT_TRUE(login.Stream().Ok());
  EXPECT_EQ(login.Stream().GetLength(), static_cast<int32_t>(record[0].payload.size()))
      << "the login carries bytes beyond its fields";
  CPacketLogin expected;
  expected.account_id = settings.account_id;
  expected.login_number = 0;
  expected.login_kind = 0;
  expected.proof_mask = 0;
  expected.client_version = 0;
  CPacketStream& bytes = expected.Write();
  EXPECT_EQ(record[0].payload,
            std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength()));
  const std::string payload(record[0].payload.begin(), record[0].payload.end());
  EXPECT_EQ(payload.find(settings.password), std::string::npos)
      << "the password must not travel as typed";

  // The client reached the server list: it asked for it after the login was answered.
  const long list_at = FindType(record, '2', 1);
  EXPECT_GE(list_at, 1) << "no server-list request after the login";

  // The server confirmation asked for the agent servers of the first (pre-selected) server,
  // after the list it was chosen from.
  const long agents_at = FindType(record, ';');
  ASSERT_GT(agents_at, list_at) << "no agent-server-list request after the server list";
  CPacketAgentServerListReq agents;
  const auto& agent_bytes = record[static_cast<size_t>(agents_at)].payload;
  agents.Stream() = CPacketStream(agent_bytes.data(), static_cast<int32_t>(agent_bytes.size()));
  agents.Read();
  ASSERT_TRUE(agents.Stream().Ok());
  EXPECT_EQ(agents.Stream().GetLength(), static_cast<int32_t>(agent_bytes.size()));
  EXPECT_EQ(agents.server_index, 0u) << "the request is not for the first server";

  // The channel choice sent the group and the channel the list gave for CH 1.
  const long select_at = FindType(record, '4');
  ASSERT_GT(select_at, agents_at) << "no select-server request after the agent-server list";
  EXPECT_EQ(FindType(record, '4', static_cast<size_t>(select_at) + 1), -1)
      << "one double click sent the selection twice";
  CPacketSelectServer select;
  const auto& select_bytes = record[static_cast<size_t>(select_at)].payload;
  select.Stream() = CPacketStream(select_bytes.data(), static_cast<int32_t>(select_bytes.size()));
  select.Read();
  ASSERT_TRUE(select.Stream().Ok());
  EXPECT_EQ(select.Stream().GetLength(), static_cast<int32_t>(select_bytes.size()));
  EXPECT_EQ(select.group_id, settings.group_id);
  EXPECT_EQ(select.server_id, 1u) << "CH 1 is the list's first channel, id 1";
}

// A port of 127.0.0.1 where nothing listens: one the system gave out and took back.
uint16_t UnusedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  uint16_t port = 0;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  if (fd >= 0) close(fd);
  return port;
}

// The last line of a log with CR LF or LF line ends, without its "[hh:mm:ss] " stamp; empty
// lines are skipped.
std::string LastLine(const std::string& text) {
  std::istringstream lines(text);
  std::string last;
  for (std::string line; std::getline(lines, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) last = line;
  }
  if (last.size() > 11 && last[0] == '[' && last[9] == ']' && last[10] == ' ') last.erase(0, 11);
  return last;
}

// The share of the picture's pixels within a few steps of `colour`.
// The share of the box [x0, x1) x [y0, y1) of the picture in `colour`.
double BoxShare(const WindowPicture& picture, Canvas::Colour colour, int32_t x0, int32_t y0,
                int32_t x1, int32_t y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, picture.width);
  y1 = std::min(y1, picture.height);
  if (x1 <= x0 || y1 <= y0) return 0.0;
  int64_t hits = 0;
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x)
      if (picture.Near(picture.At(x, y), colour)) ++hits;
  return static_cast<double>(hits) / static_cast<double>((x1 - x0) * (y1 - y0));
}

// The pixels of two pictures of one size where one of them shows the money figures' yellow and
// the other does not: how much a money line was drawn anew.
int32_t ChangedYellow(const WindowPicture& a, const WindowPicture& b) {
  const Canvas::Colour kMoneyYellow{255, 255, 0, 255};
  if (a.width != b.width || a.height != b.height) return 0;
  int32_t changed = 0;
  for (int32_t y = 0; y < a.height; ++y)
    for (int32_t x = 0; x < a.width; ++x)
      if (a.Near(a.At(x, y), kMoneyYellow) != b.Near(b.At(x, y), kMoneyYellow)) ++changed;
  return changed;
}

double ColourShare(const WindowPicture& picture, Canvas::Colour colour) {
  if (picture.pixels.empty()) return 0.0;
  size_t near = 0;
  for (const Canvas::Colour& p : picture.pixels) {
    if (picture.Near(p, colour)) ++near;
  }
  return static_cast<double>(near) / static_cast<double>(picture.pixels.size());
}

// The mean column of the picture's pixels within a few steps of `colour`; -1 when there are
// none.
// The mean place of the picture's pixels in `colour`; {-1, -1} when there are none.
std::pair<double, double> ColourMean(const WindowPicture& picture, Canvas::Colour colour) {
  double sum_x = 0.0, sum_y = 0.0;
  size_t near = 0;
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      if (picture.Near(picture.At(x, y), colour)) {
        sum_x += x;
        sum_y += y;
        ++near;
      }
    }
  }
  if (near == 0) return {-1.0, -1.0};
  return {sum_x / static_cast<double>(near), sum_y / static_cast<double>(near)};
}

double ColourMeanX(const WindowPicture& picture, Canvas::Colour colour) {
  return ColourMean(picture, colour).first;
}

// The pixels of `colour` in the rows [top, bottom) and the columns [left, right) of the minimap
// dialog, the 232 pixels at the window's top right (its frame is gold: the view starts at 7).
int32_t MinimapPixels(const WindowPicture& picture, Canvas::Colour colour, int32_t top,
                      int32_t bottom, int32_t left, int32_t right) {
  int32_t n = 0;
  const int32_t x0 = picture.width - 232;
  for (int32_t y = top; y < std::min(bottom, picture.height); ++y)
    for (int32_t x = std::max(0, x0 + left); x < std::min(picture.width, x0 + right); ++x)
      if (picture.Near(picture.At(x, y), colour)) ++n;
  return n;
}

// Where the own character was at each move (39) the relay took facing right, in order. A move
// is the 48-byte datagram: sender at 8, character at 12, x and y as floats at 16 and 20, the
// facing byte at 28.
struct RelayMove {
  float x, y;
};
// The own character's moves in a record, facing right only when `right_only`.
std::vector<RelayMove> RelayMoves(const std::vector<ReceivedMessage>& record,
                                  const WorldSettings& settings, bool right_only) {
  constexpr uint16_t kMoveType = 39;
  constexpr size_t kMoveSize = 48;
  std::vector<RelayMove> moves;
  for (const ReceivedMessage& m : record) {
    if (m.sent || m.connection != 0 || m.payload.size() != kMoveSize) continue;
    const uint8_t* p = m.payload.data();
    if (GetLe16(p + 2) != kMoveType || GetLe32(p + 12) != settings.field_character_index) continue;
    if (right_only && p[28] != 1) continue;
    moves.push_back({std::bit_cast<float>(GetLe32(p + 16)), std::bit_cast<float>(GetLe32(p + 20))});
  }
  return moves;
}
std::vector<RelayMove> RelayMovesRight(const FieldRoleServer& role, const WorldSettings& settings) {
  return RelayMoves(role.Messages(), settings, true);
}

// The guide's talk: a click on the guide's figure opens his dialog, whose text buttons are
// green lines in its button column (the dialog stands in the middle of the screen; the
// minimap's green marks lie outside it); the rows of each line's middle, top down, and the
// line's left end.
const Canvas::Colour kTalkButtonGreen{50, 255, 0, 255};
struct TalkLine {
  int32_t x = 0, y = 0;
};
std::vector<TalkLine> TalkButtonLines(const WindowPicture& p) {
  std::vector<TalkLine> lines;
  int32_t first = -1, last = -1, left = p.width;
  // The service buttons stand 15 rows apart; a run of rows with green is one line or, where
  // the letters of neighbouring lines touch, several lines of 15 rows each; a run of fewer
  // than five rows is a speck, not a button.
  auto close_line = [&] {
    if (first >= 0 && last - first >= 4) {
      const int32_t count = std::max(1, (last - first + 1 + 7) / 15);
      for (int32_t k = 0; k < count; ++k)
        lines.push_back({left, count == 1 ? (first + last) / 2 : first + 15 * k + 5});
    }
    first = last = -1;
    left = p.width;
  };
  for (int32_t y = 180; y < std::min(p.height, 470); ++y) {
    int32_t row_left = -1;
    for (int32_t x = 400; x < std::min(p.width, 750) && row_left < 0; ++x)
      if (p.Near(p.At(x, y), kTalkButtonGreen)) row_left = x;
    if (row_left < 0) {
      close_line();
      continue;
    }
    if (first < 0) first = y;
    last = y;
    left = std::min(left, row_left);
  }
  close_line();
  return lines;
}

// The colours the own character shows as the sample world draws its look: the shade of the
// dress its creation request (10) picked, which no other art of the sample map wears, then its
// body's (the lower arms and the waist show below the dress) and its hair's shade. The eyes are
// left out: the hair covers them. Empty without a male character's create request naming a
// dress and a hair of the creation's looks.
std::vector<Canvas::Colour> CreatedLook(const std::vector<ReceivedMessage>& char_lines) {
  std::vector<Canvas::Colour> look;
  for (const ReceivedMessage& m : char_lines) {
    if (m.sent || !m.well_framed || m.connection == 0 ||
        m.payload.size() < static_cast<size_t>(kCreateRequestSize) ||
        GetLe16(m.payload.data() + 2) != kCreateRequestType)
      continue;
    const std::optional<Canvas::Colour> dress = CreationLookShade(GetLe32(m.payload.data() + 48));
    const std::optional<Canvas::Colour> hair = CreationLookShade(GetLe32(m.payload.data() + 40));
    look.clear();
    if (m.payload[32] != 2 && dress && hair) look = {*dress, kMaleBodyColour, *hair};
  }
  return look;
}

TEST_F(ClientE2eTest, EntersTheSampleMapWithANewCharacter) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1"), 0)
      << "xvfb-run is needed: the client refuses to start without a display";
  ASSERT_EQ(std::system("command -v xdotool >/dev/null 2>&1 && command -v xwd >/dev/null 2>&1"), 0)
      << "xdotool and xwd are needed to drive and see the select screen (scripts/setup)";
  // The server selection sends the client to the field role; the agent list to the
  // character-select role.
  CharSelectTestServer char_server({0}, "char-select-record.txt", kServerLifetimeMs);
  ASSERT_TRUE(char_server.ok());
  FieldRoleServer field_role({0}, "field-record.txt", kServerLifetimeMs, GetWorldSettings(), 0);
  ASSERT_TRUE(field_role.ok());
  // As the served world does: the character enters in the look its creation chose.
  field_role.SetCharacterSource(
      [&char_server](const std::string& name) { return char_server.Character(name); });
  // The messenger role of the world's script: the new character's guild (for the walk's guild
  // window) on a port of its own, never the fixed one of a world served beside the test.
  MessengerTestServer messenger(0, kServerLifetimeMs, MessengerTestServer::WorldScript(),
                                MessengerTestServer::WorldAnswers());
  ASSERT_TRUE(messenger.ok());
  LoginTestServer server(0, "server-record.txt", kServerLifetimeMs, char_server.ports()[0],
                         field_role.ports()[0], messenger.port());
  ASSERT_TRUE(server.ok());
  WorldSettings settings = GetWorldSettings();
  settings.server_port = server.port();
  std::string error;
  GenerateWorld(".", LaunchForm::kLauncher, error, settings);
  ASSERT_TRUE(error.empty()) << error;

  ClientSession client(ScanWords(BuildLaunchLine(LaunchForm::kLauncher, settings), 20));
  WindowPicture picture;
  const ChannelChoice choice = ChooseServerAndChannel(client, server, picture);
  const bool channel_reached =
      choice.select_sent &&
      client.WaitUntil([&] { return char_server.WaitForType(kCharListRequestType, 0); }, 10000);
  CreationRun creation;
  if (channel_reached) creation = CreateWalker(client, choice.window, char_server, picture);
  // The look its creation picked: the dress's shade first, which no other art of the map wears.
  const std::vector<Canvas::Colour> own_look = CreatedLook(char_server.Messages());
  const Canvas::Colour own_dress = own_look.empty() ? kClear : own_look[0];
  bool entered = false, arrived = false;
  double sky = 0.0, ground = 0.0, platform = 0.0, npc = 0.0, bodies = 0.0, rival = 0.0;
  double monster = 0.0;
  // The minimap at the top right: the own marker (the gold dot) in its map view, the map's name
  // in its name line's colour in the title band.
  int32_t minimap_marker = 0, map_name = 0;
  const Canvas::Colour kMapNameColour{255, 255, 155, 255};
  if (creation.emblem_missing.empty()) {
    // The new character in the first slot, then START.
    Click(client, choice.window, 330, 500);
    Click(client, choice.window, 924, 680);
    entered = client.WaitUntil([&] { return field_role.WaitForType(24, 0); }, 20000);
  }
  if (entered) arrived = client.WaitUntil([&] { return field_role.WaitForType(29, 0); }, 20000);
  if (arrived) {
    // After the fade-in the window shows the sample map: its sky, its floor and its platform, the
    // map's NPC, the own character in the dress its creation chose, the one the field role lists
    // beside it in the other body colour and the role's monster in its own colour. One figure
    // covers about 0.09% of the window, its dress about 0.07%, the monster about 0.13%.
    client.WaitUntil(
        [&] {
          std::string e;
          if (!client.RunX({"xwd", "-id", choice.window, "-silent", "-out", "stage.xwd"}, nullptr,
                           5000) ||
              !ParseXwd(ReadBytes("stage.xwd"), picture, e))
            return false;
          sky = ColourShare(picture, world::kSkyColour);
          ground = ColourShare(picture, world::kGroundColour);
          platform = ColourShare(picture, world::kPlatformColour);
          npc = ColourShare(picture, world::kFieldNpcColour);
          bodies = ColourShare(picture, own_dress);
          rival = ColourShare(picture, world::kFemaleBodyColour);
          monster = ColourShare(picture, world::kFieldMonsterColour);
          minimap_marker = MinimapPixels(picture, world::kGold, 27, 138, 7, 205);
          map_name = MinimapPixels(picture, kMapNameColour, 0, 27, 0, 232);
          return sky > 0.3 && ground > 0.02 && platform > 0.002 && npc > 0.0006 &&
                 bodies > 0.0005 && rival > 0.0007 && monster > 0.0006 && minimap_marker > 0 &&
                 map_name > 0;
        },
        30000);
  }
  // The day's missions (758) come with the arrival: seven seconds later their banner drops in at
  // the top middle, a pale board under the heather headline, for some four seconds.
  bool mission_banner_shown = false;
  if (arrived) {
    // The board's pixels (blended with the sky while it fades in) and the headline's, in the band
    // the banner bounces in: x 200-824, y 100-240 of the window.
    WindowPicture banner;
    auto banner_pixels = [&](bool headline) {
      int n = 0;
      for (int32_t y = 100; y < 240 && y < banner.height; ++y)
        for (int32_t x = 200; x < 824 && x < banner.width; ++x) {
          const Canvas::Colour p = banner.At(x, y);
          n += headline ? (banner.Near(p, world::kHeather) ? 1 : 0)
                        : (p.r >= 200 && p.g >= 190 && p.r > p.b + 15 ? 1 : 0);
        }
      return n;
    };
    mission_banner_shown = client.WaitUntil(
        [&] {
          std::string e;
          return client.RunX({"xwd", "-id", choice.window, "-silent", "-out", "mission-banner.xwd"},
                             nullptr, 5000) &&
                 ParseXwd(ReadBytes("mission-banner.xwd"), banner, e) &&
                 banner_pixels(false) > 20000 && banner_pixels(true) > 100;
        },
        20000);
  }
  EXPECT_EQ(arrived, mission_banner_shown)
      << "the daily missions' banner did not show after the arrival (mission-banner.xwd)";
  // Where the own body stands against the platform: the camera may follow the own character,
  // the platform keeps to its spot on the map (and stays in view on a walk of a few hundred
  // pixels).
  auto bodies_from_platform = [&] {
    const double at_bodies = ColourMeanX(picture, own_dress);
    const double at_platform = ColourMeanX(picture, world::kPlatformColour);
    return at_bodies < 0.0 || at_platform < 0.0 ? -1.0e9 : at_bodies - at_platform;
  };
  const double standing = arrived ? bodies_from_platform() : -1.0e9;
  // A click on the guide opens the NPC dialog with its words and its buttons (drawn in the
  // button green, found nowhere else on the stage); BYE closes it again.
  bool talk_shown = false, talk_closed = false, bought = false, tooltip_shown = false;
  bool bag_figure_dressed = false, costume_slot_shown = false, costume_tooltip_shown = false;
  bool pet_tooltip_shown = false, pet_icon_shown = false, gear_refused_sent_nothing = false;
  bool look_change_shown = false, look_change_closed = false;
  bool look_asked = false, look_window_shown = false, look_options_filled = false;
  bool look_dressed = false, look_changed = false, look_restored = false, look_sent_nothing = false,
       own_look_marked = false, look_tried_again = false, look_closed_own = false;
  // The cloths of the sample world's three coats, on their icons and on the figure.
  const auto& kCoatCloths = world::kCreationLookShades;
  std::vector<uint8_t> gear_move;
  bool slot_item_tip = false, slot_skill_tip = false;
  bool equipped_shown = false, potion_follows = false, release_kept_potion = false,
       key_used = false;
  bool money_answered = false, money_redrawn = false;
  std::vector<uint8_t> purchase, bag_move, equip_move, slot_fill, potion_use;
  // The red of the potion's icon.
  const Canvas::Colour kPotionRed{200, 40, 40, 255};
  auto shot = [&](const char* file) {
    std::string e;
    return client.RunX({"xwd", "-id", choice.window, "-silent", "-out", file}, nullptr, 5000) &&
           ParseXwd(ReadBytes(file), picture, e);
  };
  const Canvas::Colour kButtonGreen{50, 255, 0, 255};
  const auto [npc_x, npc_y] = ColourMean(picture, world::kFieldNpcColour);
  if (arrived && npc_x >= 0.0) {
    auto green_share = [&](const char* file) {
      std::string e;
      if (!client.RunX({"xwd", "-id", choice.window, "-silent", "-out", file}, nullptr, 5000) ||
          !ParseXwd(ReadBytes(file), picture, e))
        return -1.0;
      return ColourShare(picture, kButtonGreen);
    };
    // The talk's seven green button lines hold about 600 pixels of the button green.
    for (int attempt = 0; attempt < 3 && !talk_shown; ++attempt) {
      Click(client, choice.window, static_cast<int32_t>(npc_x), static_cast<int32_t>(npc_y));
      talk_shown = client.WaitUntil([&] { return green_share("npc-talk.xwd") > 0.0004; }, 5000);
    }
    if (talk_shown) {
      // BYE, at the dialog's lower right corner in the 1024 x 768 layout.
      Click(client, choice.window, 708, 478);
      talk_closed = client.WaitUntil([&] { return green_share("npc-bye.xwd") == 0.0; }, 5000);
    }
    // The bag (I): the staff (8010002) from cell 1 to cell 4 of pocket 1 asks the role to move
    // it (108); pocket 3's potion dropped on the second quick slot (19002) fills it (168), and
    // a right click on the potion uses it (111). I again closes the bag. The bag's cells and the
    // quick slots are 37 pixels apart, from (155, 335) and (431, 732).
    if (talk_closed) {
      auto sent_count = [&](uint16_t type) {
        size_t n = 0;
        for (const ReceivedMessage& m : field_role.Messages())
          if (!m.sent && m.connection != 0 && m.payload.size() >= 12 &&
              GetLe16(m.payload.data() + 2) == type)
            ++n;
        return n;
      };
      auto last_body = [&](uint16_t type, size_t size) {
        std::vector<uint8_t> body;
        for (const ReceivedMessage& m : field_role.Messages())
          if (!m.sent && m.connection != 0 && m.payload.size() >= 12 + size &&
              GetLe16(m.payload.data() + 2) == type)
            body.assign(m.payload.begin() + 12, m.payload.begin() + 12 + size);
        return body;
      };
      auto sent_body = [&](uint16_t type, size_t size, std::vector<uint8_t>& body) {
        return client.WaitUntil(
            [&] {
              for (const ReceivedMessage& m : field_role.Messages())
                if (!m.sent && m.connection != 0 && m.payload.size() >= 12 + size &&
                    GetLe16(m.payload.data() + 2) == type)
                  body.assign(m.payload.begin() + 12, m.payload.begin() + 12 + size);
              return !body.empty();
            },
            5000);
      };
      PressKeys(client, choice.window, {"i"});
      SleepMs(800);
      // The mouse on bag cell 0 (the Moor Blade) shows its tooltip in the grey frame.
      const Canvas::Colour kTooltipFrame{150, 150, 150, 255};
      auto frame_share = [&](const char* file) {
        std::string e;
        if (!client.RunX({"xwd", "-id", choice.window, "-silent", "-out", file}, nullptr, 5000) ||
            !ParseXwd(ReadBytes(file), picture, e))
          return -1.0;
        return ColourShare(picture, kTooltipFrame);
      };
      const double frame_before = frame_share("bag.xwd");
      // The bag's figure, left of the equipment, wears the creation's dress as the map's figure
      // does, and the costume slot (11013, under the weapon's) shows the dress's icon in the
      // dress's shade; the mouse on the slot shows the costume's tooltip.
      bag_figure_dressed = BoxShare(picture, own_dress, 141, 181, 207, 271) > 0.02;
      costume_slot_shown = BoxShare(picture, own_dress, 227, 208, 263, 244) > 0.05;
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "245", "226"}, nullptr, 5000);
      costume_tooltip_shown = client.WaitUntil(
          [&] { return frame_share("bag-costume-tooltip.xwd") > frame_before + 0.0005; }, 5000);
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "155", "335"}, nullptr, 5000);
      tooltip_shown = client.WaitUntil(
          [&] { return frame_share("bag-tooltip.xwd") > frame_before + 0.0005; }, 5000);
      Click(client, choice.window, 192, 335);
      Click(client, choice.window, 303, 335);
      sent_body(108, 8, bag_move);
      Click(client, choice.window, 226, 302);
      // The potion is dragged: pressed, the button held while the pointer moves in steps (a
      // picture on the way shows the red flask at it), and released short of the slot. The bag
      // and the quick slots act on the press only, so the release drops nothing (no 168) and the
      // flask stays on the pointer until the press on the slot.
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "155", "335", "sleep", "0.2",
                   "mousedown", "1"},
                  nullptr, 5000);
      for (int step = 1; step <= 4; ++step)
        client.RunX({"xdotool", "mousemove", "--window", choice.window,
                     std::to_string(155 + step * 50), std::to_string(335 + step * 90)},
                    nullptr, 5000);
      auto flask_on_pointer = [&](const char* file) {
        return shot(file) && BoxShare(picture, kPotionRed, 315, 655, 400, 740) > 0.01;
      };
      potion_follows = client.WaitUntil([&] { return flask_on_pointer("potion-held.xwd"); }, 3000);
      const size_t fills_before = sent_count(168);
      client.RunX({"xdotool", "mouseup", "1"}, nullptr, 5000);
      SleepMs(800);
      release_kept_potion =
          sent_count(168) == fills_before && flask_on_pointer("potion-released.xwd");
      Click(client, choice.window, 468, 732);
      sent_body(168, 13, slot_fill);
      // The mouse stays on the filled quick slot: the potion's tooltip; then the first quick
      // slot, which holds the strike: the skill's tooltip.
      slot_item_tip = client.WaitUntil(
          [&] { return frame_share("slot-potion.xwd") > frame_before + 0.0005; }, 5000);
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "431", "732"}, nullptr, 5000);
      slot_skill_tip = client.WaitUntil(
          [&] { return frame_share("slot-skill.xwd") > frame_before + 0.0005; }, 5000);
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "155", "335", "sleep", "0.2",
                   "click", "3"},
                  nullptr, 5000);
      sent_body(111, 2, potion_use);
      // X, the second quick slot's key, uses the potion it holds: one more use (111) of
      // pocket 3's first cell.
      const size_t uses_before = sent_count(111);
      PressKeys(client, choice.window, {"x"});
      key_used = client.WaitUntil([&] { return sent_count(111) > uses_before; }, 5000) &&
                 last_body(111, 2) == std::vector<uint8_t>{3, 0};
      // Bag tab 5 (at (299, 302)) with the mouse on cell 0: the world's pet shows its tooltip.
      Click(client, choice.window, 299, 302);
      SleepMs(300);
      const double pet_before = frame_share("bag-pocket5.xwd");
      pet_icon_shown = ColourShare(picture, kPetIconColour) > 0.0001;
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "155", "335"}, nullptr, 5000);
      pet_tooltip_shown = client.WaitUntil(
          [&] { return frame_share("bag-pet-tooltip.xwd") > pet_before + 0.0005; }, 5000);
      // The pet collars beside it: a double click puts one on the summoned pet (Moss). The Fen
      // Collar (cell 2) is made for another kind of pet: refused with its notice, nothing sent;
      // the Moss Collar (cell 1) fits, and its move to the pet (108 to container 88) is sent.
      auto double_click = [&](int32_t x, int32_t y) {
        client.RunX(
            {"xdotool", "mousemove", "--window", choice.window, std::to_string(x),
             std::to_string(y), "sleep", "0.2", "click", "--repeat", "2", "--delay", "80", "1"},
            nullptr, 5000);
      };
      const size_t moves_before_gear = sent_count(108);
      double_click(229, 335);
      SleepMs(1000);
      shot("bag-pet-gear-refused.xwd");
      gear_refused_sent_nothing = sent_count(108) == moves_before_gear;
      double_click(192, 335);
      client.WaitUntil([&] { return sent_count(108) > moves_before_gear; }, 5000);
      gear_move = last_body(108, 4);
      shot("bag-pet-gear-fits.xwd");
      // Equipping from the bag: the staff, now in cell 4, onto the weapon slot (11012, the
      // bag window's top left slot at (245, 107)) asks the role to put it on (108 to container
      // 0, slot 0); the role's answer shows the staff's wood in that slot.
      const size_t moves_before = sent_count(108);
      Click(client, choice.window, 153, 302);
      Click(client, choice.window, 303, 335);
      Click(client, choice.window, 245, 107);
      client.WaitUntil([&] { return sent_count(108) > moves_before; }, 5000);
      equip_move = last_body(108, 4);
      equipped_shown = client.WaitUntil(
          [&] {
            return shot("equipped.xwd") &&
                   BoxShare(picture, world::kWood, 227, 89, 263, 125) > 0.02;
          },
          5000);
      // The look-change window: a right click on its ticket (bag tab 3's sixth cell) opens
      // it at (300, 150), its dark panel right of the bag; its CLOSE (at (529, 487)) closes it.
      {
        const Canvas::Colour kWindowPanel{20, 24, 40, 255};
        Click(client, choice.window, 226, 302);
        SleepMs(300);
        client.RunX({"xdotool", "mousemove", "--window", choice.window, "340", "335", "sleep",
                     "0.2", "click", "3"},
                    nullptr, 5000);
        look_change_shown = client.WaitUntil(
            [&] {
              return shot("look-change.xwd") &&
                     BoxShare(picture, kWindowPanel, 560, 200, 670, 300) > 0.5;
            },
            5000);
        if (look_change_shown) {
          Click(client, choice.window, 529, 487);
          look_change_closed = client.WaitUntil(
              [&] {
                return shot("look-change-closed.xwd") &&
                       BoxShare(picture, kWindowPanel, 560, 200, 670, 300) < 0.1;
              },
              5000);
        }
      }
      // The look preview: a right click on the dress ticket (bag tab 3's fifth cell) asks
      // first; its OK opens the look window beside the bag, which moves to the screen's left
      // edge (the window at (300, 150), its first cell's middle at (427, 327), cells 2 to 7 in a
      // row 36 pixels apart from (338, 454)). The coat of bag tab 1's third cell, picked up and
      // carried onto the first cell, fills cells 2 to 4 with its set; an option cell dresses the
      // bag's figure in its coat and cell 7 puts the own look back. Only trying on: nothing
      // reaches the role, neither a use (111) nor a move (108).
      const size_t uses_before_look = sent_count(111), moves_before_look = sent_count(108);
      Click(client, choice.window, 226, 302);
      SleepMs(300);
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "303", "335", "sleep", "0.2",
                   "click", "3"},
                  nullptr, 5000);
      int32_t look_ok_x = 0, look_ok_y = 0;
      look_asked = client.WaitUntil(
          [&] { return shot("look-question.xwd") && FindPopupOk(picture, look_ok_x, look_ok_y); },
          5000);
      // The window's caption texts are white on its dark panel.
      const Canvas::Colour kWhite{255, 255, 255, 255};
      if (look_asked) {
        Click(client, choice.window, look_ok_x, look_ok_y);
        look_window_shown = client.WaitUntil(
            [&] {
              return shot("look-window.xwd") &&
                     BoxShare(picture, kWhite, 300, 190, 550, 220) > 0.01;
            },
            5000);
      }
      // The bag's figure stands at the left of the moved bag; each coat draws over its body.
      auto figure_share = [&](Canvas::Colour cloth) {
        return BoxShare(picture, cloth, 20, 270, 86, 360);
      };
      if (look_window_shown) {
        Click(client, choice.window, 35, 392);
        SleepMs(300);
        client.RunX({"xdotool", "mousemove", "--window", choice.window, "109", "425", "sleep",
                     "0.2", "mousedown", "1"},
                    nullptr, 5000);
        for (int step = 1; step <= 4; ++step)
          client.RunX({"xdotool", "mousemove", "--window", choice.window,
                       std::to_string(109 + step * 80), std::to_string(425 - step * 25)},
                      nullptr, 5000);
        client.RunX({"xdotool", "mouseup", "1"}, nullptr, 5000);
        Click(client, choice.window, 427, 327);
        // The set's three coats in cells 2 to 4, each icon in its cloth's colour.
        look_options_filled = client.WaitUntil(
            [&] {
              if (!shot("look-options.xwd")) return false;
              for (int k = 0; k < 3; ++k)
                if (BoxShare(picture, kCoatCloths[k], 321 + 36 * k, 437, 355 + 36 * k, 471) < 0.05)
                  return false;
              return true;
            },
            5000);
      }
      if (look_options_filled) {
        // The figure before: no coat's colour on it.
        const bool bare =
            figure_share(kCoatCloths[0]) == 0.0 && figure_share(kCoatCloths[2]) == 0.0;
        Click(client, choice.window, 338, 454);
        look_dressed =
            bare &&
            client.WaitUntil(
                [&] { return shot("look-ember.xwd") && figure_share(kCoatCloths[0]) > 0.02; },
                5000);
        Click(client, choice.window, 410, 454);
        look_changed = client.WaitUntil(
            [&] {
              return shot("look-gorse.xwd") && figure_share(kCoatCloths[2]) > 0.02 &&
                     figure_share(kCoatCloths[0]) == 0.0;
            },
            5000);
        // Cell 7 shows the own look's mark, a small figure in the heather of its coat.
        Click(client, choice.window, 518, 454);
        look_restored = client.WaitUntil(
            [&] {
              return shot("look-own.xwd") && figure_share(kCoatCloths[0]) == 0.0 &&
                     figure_share(kCoatCloths[2]) == 0.0;
            },
            5000);
        own_look_marked = BoxShare(picture, world::kHeather, 501, 437, 535, 471) > 0.05;
      }
      // The Gorse Coat once more, then CLOSE, under the cells, ends the preview: the bag's
      // figure wears the own look again.
      if (look_restored) {
        Click(client, choice.window, 410, 454);
        look_tried_again = client.WaitUntil(
            [&] { return shot("look-gorse-again.xwd") && figure_share(kCoatCloths[2]) > 0.02; },
            5000);
      }
      if (look_window_shown) {
        Click(client, choice.window, 465, 505);
        look_closed_own = client.WaitUntil(
            [&] {
              return shot("look-closed.xwd") && figure_share(kCoatCloths[0]) == 0.0 &&
                     figure_share(kCoatCloths[2]) == 0.0;
            },
            5000);
      }
      look_sent_nothing =
          sent_count(111) == uses_before_look && sent_count(108) == moves_before_look;
      PressKeys(client, choice.window, {"i"});
      SleepMs(500);
    }
    // The guide's shop: talk again, Shop (the script's third button), the draught's cell (the
    // second of the goods row), Buy, 3 in the count box and OK send the purchase (965) with
    // the store's list, the draught's row and the count.
    if (talk_closed) {
      bool talk_again = false;
      for (int attempt = 0; attempt < 3 && !talk_again; ++attempt) {
        Click(client, choice.window, static_cast<int32_t>(npc_x), static_cast<int32_t>(npc_y));
        talk_again = client.WaitUntil([&] { return green_share("npc-talk.xwd") > 0.0004; }, 5000);
      }
      const std::vector<TalkLine> talk = TalkButtonLines(picture);
      if (talk_again && talk.size() >= 3) {
        Click(client, choice.window, talk[2].x + 12, talk[2].y);
        SleepMs(1000);
        shot("shop.xwd");
        const WindowPicture before_purchase = picture;
        Click(client, choice.window, 469, 250);
        Click(client, choice.window, 527, 555);
        SleepMs(1000);
        PressKeys(client, choice.window, {"BackSpace"});
        client.RunX({"xdotool", "type", "--window", choice.window, "--delay", "80", "3"}, nullptr,
                    5000);
        Click(client, choice.window, 478, 370);
        bought = client.WaitUntil(
            [&] {
              for (const ReceivedMessage& m : field_role.Messages())
                if (!m.sent && m.connection != 0 && m.payload.size() >= 24 &&
                    GetLe16(m.payload.data() + 2) == 965)
                  purchase = m.payload;
              return !purchase.empty();
            },
            5000);
        // The role answers with the money left (107), and the bag's money line shows it.
        const int64_t money_left = world::kFieldMoney - 3 * world::kFieldStoreGoods[1].price;
        money_answered =
            bought &&
            client.WaitUntil(
                [&] {
                  // The role's sends are in its record file only.
                  for (const ReceivedMessage& m : RecordFile("field-record.txt", false).Lines())
                    if (m.sent && m.payload.size() >= 20 && GetLe16(m.payload.data() + 2) == 107 &&
                        GetLe32(m.payload.data() + 12) == static_cast<uint32_t>(money_left))
                      return true;
                  return false;
                },
                5000);
        money_redrawn =
            money_answered &&
            client.WaitUntil(
                [&] { return shot("bought.xwd") && ChangedYellow(before_purchase, picture) > 20; },
                5000);
        // OUT closes the shop, X the inventory that opened beside it (its figure is drawn in
        // the own body's colour), so the walk below is seen again.
        Click(client, choice.window, 590, 555);
        Click(client, choice.window, 264, 168);
        SleepMs(500);
      }
    }
  }
  // Right held walks the own character: its moves reach the relay, further right each time.
  bool walked = false;
  if (arrived) {
    client.RunX({"xdotool", "keydown", "--window", choice.window, "Right"}, nullptr, 5000);
    walked =
        client.WaitUntil([&] { return !RelayMovesRight(field_role, settings).empty(); }, 10000);
    SleepMs(1000);
    client.RunX({"xdotool", "keyup", "--window", choice.window, "Right"}, nullptr, 5000);
    SleepMs(500);
  }
  // In the picture the own character stands further right than before.
  double walked_to = -1.0e9;
  if (walked) {
    client.WaitUntil(
        [&] {
          std::string e;
          if (!client.RunX({"xwd", "-id", choice.window, "-silent", "-out", "walked.xwd"}, nullptr,
                           5000) ||
              !ParseXwd(ReadBytes("walked.xwd"), picture, e))
            return false;
          walked_to = bodies_from_platform();
          return walked_to > standing + 16.0;
        },
        5000);
  }

  // The window walk: each window key of the stage opens its window over the map, and the key
  // again closes it (each picture is kept for a look; Esc would open the system menu once
  // nothing is open). No tooltip of an item hovered
  // earlier stays drawn: the bag's weapon slot was left under a resting pointer when the shop
  // took the focus.
  struct WalkedWindow {
    const char* key;
    const char* what;
    const char* art;  // the window's own background, found wherever the window stands
    // The share of it that must show. The bag's figure, cells and icons cover much of its art,
    // and a pocket that can still grow has a row to come, so its grid draws its scroll bar too.
    double least = kShownShare;
  };
  const WalkedWindow walk[] = {{"s", "the character window", "Dialog_char.spr"},
                               {"i", "the bag", "Dialog_inven.spr", 0.5},
                               {"d", "the skill window", "Dialog_skill.spr"},
                               {"q", "the quest journal", "Dlg_Quest_Neo.spr"},
                               {"f", "the messenger", "Dialog_Messenger.spr"},
                               {"e", "the emoticon shortcut editor", "Dialog_EmoticonList.spr"}};
  // Where the picture shows a window's background: its four corners and the pixel inside the
  // top left one in place, then most of the art; "" when found, else what was seen.
  // The window's top left where it stands shown (-1, -1 when not), and the best share seen.
  struct ArtPlace {
    int32_t x = -1, y = -1;
    double best = 0.0;
  };
  auto window_art_place = [](const WindowPicture& in, const char* file,
                             double least = kShownShare) {
    const Canvas art = InterfaceArt(file)[0];
    const int32_t w = art.width(), h = art.height();
    const auto same = [&](int32_t x, int32_t y, int32_t ax, int32_t ay) {
      return in.Near(in.At(x, y), art.At(ax, ay));
    };
    ArtPlace place;
    for (int32_t y = 0; y + h <= in.height; ++y)
      for (int32_t x = 0; x + w <= in.width; ++x) {
        if (!same(x, y, 0, 0) || !same(x + w - 1, y, w - 1, 0) || !same(x, y + h - 1, 0, h - 1) ||
            !same(x + w - 1, y + h - 1, w - 1, h - 1) || !same(x + 1, y + 1, 1, 1))
          continue;
        place.best = std::max(place.best, ArtShare(in, art, x + w / 2, y + h / 2));
        if (place.best >= least) {
          place.x = x;
          place.y = y;
          return place;
        }
      }
    return place;
  };
  auto window_art_missing = [&](const WindowPicture& in, const char* file,
                                double least) -> std::string {
    const ArtPlace place = window_art_place(in, file, least);
    if (place.x >= 0) return "";
    return std::string(file) + " " + std::to_string(static_cast<int>(place.best * 100)) + "% shown";
  };
  std::string art_missing;
  const Canvas::Colour kTooltipGrey{150, 150, 150, 255};
  // The share of the screen above the floor whose colour differs between two pictures.
  auto changed_share = [](const WindowPicture& a, const WindowPicture& b) {
    int64_t changed = 0, seen = 0;
    for (int32_t y = 0; y < std::min({a.height, b.height, 560}); y += 2)
      for (int32_t x = 0; x < std::min(a.width, b.width); x += 2, ++seen)
        if (!a.Near(a.At(x, y), b.At(x, y))) ++changed;
    return seen == 0 ? 0.0 : static_cast<double>(changed) / static_cast<double>(seen);
  };
  std::string not_opened, stale_tooltip, skill_rows = "not walked", sorted_again = "not walked";
  // The bag's line-up requests (697) the field role received.
  auto sort_requests = [&] {
    int32_t n = 0;
    for (const ReceivedMessage& m : field_role.Messages())
      if (!m.sent && m.connection != 0 && m.payload.size() >= 16 &&
          GetLe16(m.payload.data() + 2) == 697)
        ++n;
    return n;
  };
  if (arrived) {
    for (const WalkedWindow& w : walk) {
      PressKeys(client, choice.window, {w.key});
      SleepMs(900);
      const std::string open_file = std::string("window-") + w.key + ".xwd";
      const bool open_taken = shot(open_file.c_str());
      const WindowPicture opened = picture;
      if (open_taken && w.art != nullptr)
        if (const std::string missing = window_art_missing(opened, w.art, w.least);
            !missing.empty())
          art_missing += std::string(w.what) + ": " + missing + " (" + open_file + "); ";
      if (open_taken && std::string(w.key) == "i") {
        // The bag's line-up button asks for the sort; the request waits out its three seconds
        // in the stage's frames, and then a second press asks again.
        const ArtPlace bag = window_art_place(opened, "Dialog_inven.spr", w.least);
        if (bag.x >= 0) {
          const int32_t before = sort_requests();
          Click(client, choice.window, bag.x + 262 - 30 + 10, bag.y + 235 + 9);
          const bool first = client.WaitUntil([&] { return sort_requests() == before + 1; }, 5000);
          SleepMs(3500);
          Click(client, choice.window, bag.x + 262 - 30 + 10, bag.y + 235 + 9);
          const bool second =
              first && client.WaitUntil([&] { return sort_requests() == before + 2; }, 5000);
          shot("window-i-sorted.xwd");
          sorted_again = second ? ""
                                : "window-i.xwd: " + std::to_string(sort_requests() - before) +
                                      " line-up requests for two presses";
          client.RunX({"xdotool", "mousemove", "--window", choice.window, "600", "300"}, nullptr,
                      5000);
        } else {
          sorted_again = "window-i.xwd: no bag";
        }
      }
      if (open_taken && std::string(w.key) == "d") {
        // The skill window opens on its basic tab, which lists the basic skill; one click on
        // its tab 4 radio, 28 pixels below tab 3 at the window's left, lists the strike. A
        // row's name is drawn in the name colour inside the list.
        int32_t left = -1, top = -1;
        const auto is = [&](int32_t x, int32_t y, Canvas::Colour c) {
          return x >= 0 && y >= 0 && x < opened.width && y < opened.height &&
                 opened.Near(opened.At(x, y), c);
        };
        for (int32_t y = 0; y + 389 < opened.height && left < 0; ++y)
          for (int32_t x = 0; x + 271 < opened.width; ++x)
            if (is(x, y, world::kGold) && is(x + 271, y, world::kGold) &&
                is(x, y + 389, world::kGold) && is(x + 271, y + 389, world::kGold) &&
                !is(x + 1, y + 1, world::kGold)) {
              left = x;
              top = y;
              break;
            }
        // The name is drawn small, so its smoothed letters come near the name colour rather
        // than on it; the window's ink and the white level stay far from it.
        const auto name_pixels = [&](const WindowPicture& p) {
          const Canvas::Colour kNameColour{255, 255, 155, 255};
          int64_t n = 0;
          for (int32_t y = top + 48; y < top + 48 + 84 && y < p.height; ++y)
            for (int32_t x = left + 67; x < left + 249 && x < p.width; ++x) {
              const Canvas::Colour c = p.At(x, y);
              n += std::abs(c.r - kNameColour.r) <= 60 && std::abs(c.g - kNameColour.g) <= 60 &&
                           std::abs(c.b - kNameColour.b) <= 60
                       ? 1
                       : 0;
            }
          return n;
        };
        int64_t names = 0, names_on_opening = 0;
        if (left >= 0) {
          names_on_opening = name_pixels(opened);
          Click(client, choice.window, left + 16 + 22, top + 127 + 12);
          SleepMs(700);
          if (shot("window-d-tab4.xwd")) names = name_pixels(picture);
          // Back onto the map, so the key closes the window below.
          client.RunX({"xdotool", "mousemove", "--window", choice.window, "600", "300"}, nullptr,
                      5000);
        }
        skill_rows = left >= 0 && names >= 20 && names_on_opening >= 20
                         ? ""
                         : "window-d.xwd: skill window at " + std::to_string(left) + ", " +
                               std::to_string(top) + ", " + std::to_string(names_on_opening) +
                               " name pixels on opening, " + std::to_string(names) + " on tab 4";
      }
      PressKeys(client, choice.window, {w.key});
      SleepMs(600);
      const std::string closed_file = std::string("window-") + w.key + "-closed.xwd";
      const bool closed_taken = shot(closed_file.c_str());
      // A window is at least a tenth of the screen; the figures' steps change far less.
      if (!open_taken || !closed_taken || changed_share(opened, picture) < 0.06)
        not_opened += std::string(w.what) + " (" + open_file + "); ";
      if (!closed_taken || ColourShare(opened, kTooltipGrey) > 0.0005 ||
          ColourShare(picture, kTooltipGrey) > 0.0005)
        stale_tooltip += open_file + " ";
    }
  }

  // The encyclopedia, through the menu bar's book button and its beast button: the first tab
  // shows the field monster on the left page, grey where its pieces are missing and in colour
  // where the arrival's piece message holds them, with its name in dark ink below the picture.
  std::string dictionary_page = "not walked";
  if (arrived && shot("before-dictionary.xwd")) {
    const int32_t w = picture.width, h = picture.height;
    Click(client, choice.window, w - 235 + 92 + 22, h - 43 + 21);
    SleepMs(600);
    Click(client, choice.window, w - 235 + 92 + 48, h - 215 + 126 + 20);
    SleepMs(800);
    const int32_t bx = w / 2 - 260, by = h / 2 - 210;
    Click(client, choice.window, bx + 28, by + 67);  // tab 50203, pages 1 to 30
    SleepMs(900);
    if (shot("window-dictionary.xwd")) {
      const Canvas::Colour kShellGrey{66, 66, 66, 255}, kShell{70, 120, 60, 255};
      int64_t grey = 0, shell = 0, ink = 0;
      for (int32_t y = by + 31; y < by + 171 && y < picture.height; ++y)
        for (int32_t x = bx + 78; x < bx + 298 && x < picture.width; ++x) {
          grey += picture.Near(picture.At(x, y), kShellGrey) ? 1 : 0;
          shell += picture.Near(picture.At(x, y), kShell) ? 1 : 0;
        }
      for (int32_t y = by + 174; y < by + 200 && y < picture.height; ++y)
        for (int32_t x = bx + 110; x < bx + 270 && x < picture.width; ++x) {
          const Canvas::Colour c = picture.At(x, y);
          ink += c.r + c.g + c.b < 150 ? 1 : 0;
        }
      dictionary_page = grey >= 200 && shell >= 200 && ink >= 10
                            ? ""
                            : "window-dictionary.xwd: " + std::to_string(grey) + " grey, " +
                                  std::to_string(shell) + " coloured, " + std::to_string(ink) +
                                  " name pixels";
    }
    Click(client, choice.window, bx + 520 - 30 + 8, by + 7 + 8);  // its close button
    SleepMs(500);
  }

  // The menu walk: the entries of the menu bar's pop-ups, the bar's SHOP and the system menu's
  // entries each open their window (or, where the sample map allows no window, their box) with
  // a real click on the shown pop-up. Each picture is taken with the pop-up gone and checked:
  // the window's own background wholly on the screen, its labels drawn over it (a box's text
  // line), and its close box (a box's OK or CANCEL) closes it again.
  struct MenuEntry {
    const char* what;
    int32_t bar;         // the menu bar's button, from the left; -1: the system menu (Esc)
    int32_t popup;       // the height of the button's pop-up; 0: the button opens the window
    int32_t offset;      // the entry's top in the pop-up, or the system menu's button's top
    const char* button;  // the entry's own art, which must be gone from the picture
    const char* art;     // the window's own background; null: a box
    const char* close;   // the window's close button, or the box's (null: its OK)
    // Where the window draws its labels, from its top left (left, top, right, bottom); none:
    // anywhere in it.
    std::array<int32_t, 4> labels = {};
  };
  constexpr const char* kCloseBox = "btn_CloseDialog.spr";
  const MenuEntry menu_walk[] = {
      // The character's name and figures beside the rows' words.
      {"STATUS",
       0,
       257,
       210,
       "btn_SubMenu_Char_Status_ReS3.spr",
       "Dialog_char.spr",
       kCloseBox,
       {55, 38, 240, 220}},
      // The list's rows: the titles of the world's title table.
      {"TITLE",
       0,
       257,
       42,
       "btn_SubMenu_Char_Title_ReS3.spr",
       "Dialog_TitleNickName.spr",
       "btn_CloseBox.spr",
       {10, 45, 330, 220}},
      {"HUNT", 0, 257, 0, "Btn_SubMenu_Char_AutoHunt_ReS3.spr", "Dialog_AutoHunt_Main.spr",
       "Btn_AutoHunt_Close.spr"},
      {"FRIENDS", 1, 215, 168, "btn_SubMenu_Community_Friends_ReS3.spr", "Dialog_Messenger.spr",
       kCloseBox},
      // The guild window's page tabs and its data page's figures.
      {"GUILDS", 1, 215, 126, "btn_SubMenu_Community_Guilds_ReS3.spr", "Dialog_GuildMessenger.spr",
       kCloseBox},
      // The sample map is no market.
      {"STALL", 1, 215, 84, "btn_SubMenu_Community_PersonalShop_ReS3.spr", nullptr, nullptr},
      {"EMOTE", 1, 215, 42, "btn_SubMenu_Community_Emoticon_ReS3.spr", "Dialog_EmoticonList.spr",
       kCloseBox},
      {"GAMES", 1, 215, 0, "btn_SubMenu_Community_MiniGame_ReS3.spr", "dialog_appendixgame.spr",
       kCloseBox},
      // MAP only keeps the interface mode it asks for, which nothing on the road reads; the
      // world map's own key opens the map's view.
      {"HELP", 2, 172, 42, "btn_SubMenu_Dictionary_Help_ReS3.spr", nullptr, nullptr},
      {"ALBUM", 2, 172, 84, "btn_SubMenu_Dictionary_MinionAlbum_ReS3.spr",
       "Dialog_Seance_Album.spr", "btn_Seance_Album_Close.spr"},
      {"BEASTS", 2, 172, 126, "btn_SubMenu_Dictionary_MonDic_ReS3.spr", "mondic_main.spr",
       kCloseBox},
      {"OPTIONS", 3, 172, 126, "btn_SubMenu_Setting_GameSetting_ReS3.spr", "Dialog_SetUp.spr",
       kCloseBox},
      {"KEYS", 3, 172, 84, "btn_SubMenu_Setting_KeySetting_ReS3.spr", "Dialog_KeyConfig.spr",
       kCloseBox},
      // SHOP asks whether to go to the soul shop; CANCEL stays.
      {"SHOP", 4, 0, 0, "btn_soulshop_ReS3.spr", nullptr, "btn_Cancel.spr"},
      {"menu-OPTIONS", -1, 0, 39, "btn_Setting_GameSetting.spr", "Dialog_SetUp.spr", kCloseBox},
      {"menu-HELP", -1, 0, 78, "btn_Setting_Help.spr", nullptr, nullptr},
      {"menu-KEYS", -1, 0, 117, "btn_Setting_KeyConfig.spr", "Dialog_KeyConfig.spr", kCloseBox}};
  // Where the picture shows the art wholly: its four corners and the pixel inside the top left
  // one in place, most of what sets it apart from its own fill (its frame, its title band and
  // its word, so that one plain panel is not taken for another larger one) and a good part of
  // the fill (a window's contents, the album's card places among them, cover the rest). True
  // with its top left corner.
  auto find_window = [](const WindowPicture& in, const Canvas& art, int32_t& left, int32_t& top) {
    const int32_t w = art.width(), h = art.height();
    const Canvas::Colour fill = art.At(w / 2, h / 2);
    const auto same = [&](int32_t x, int32_t y, int32_t ax, int32_t ay) {
      return in.Near(in.At(x, y), art.At(ax, ay));
    };
    const auto marks_shown = [&](int32_t x0, int32_t y0) {
      int64_t marks = 0, shown = 0;
      for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
          const Canvas::Colour a = art.At(x, y);
          if (a.a != 255 || in.Near(a, fill)) continue;
          ++marks;
          shown += in.Near(in.At(x0 + x, y0 + y), a) ? 1 : 0;
        }
      return marks == 0 || shown * 10 >= marks * 6;
    };
    for (int32_t y = 0; y + h <= in.height; ++y)
      for (int32_t x = 0; x + w <= in.width; ++x) {
        if (!same(x, y, 0, 0) || !same(x + w - 1, y, w - 1, 0) || !same(x, y + h - 1, 0, h - 1) ||
            !same(x + w - 1, y + h - 1, w - 1, h - 1) || !same(x + 1, y + 1, 1, 1))
          continue;
        if (ArtShare(in, art, x + w / 2, y + h / 2) >= 0.4 && marks_shown(x, y)) {
          left = x;
          top = y;
          return true;
        }
      }
    return false;
  };
  std::string menu_faults = "not walked";
  int32_t options_closed = 0;
  if (arrived && shot("before-menu-walk.xwd")) {
    menu_faults.clear();
    const int32_t sw = picture.width, sh = picture.height;
    const Canvas setting_art = InterfaceArt("Dialog_Setting_new.spr")[0];
    const int32_t setting_x = sw / 2 - setting_art.width() / 2;
    const int32_t setting_y = sh / 2 - setting_art.height() / 2 - 50;
    auto system_menu_shown = [&] {
      int32_t l = 0, t = 0;
      return find_window(picture, setting_art, l, t);
    };
    // Light pixels in a box of the picture: a label's or a notice's letters.
    auto light_in = [](const WindowPicture& in, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
      int64_t n = 0;
      for (int32_t y = std::max(y0, 0); y < std::min(y1, in.height); ++y)
        for (int32_t x = std::max(x0, 0); x < std::min(x1, in.width); ++x)
          if (const Canvas::Colour c = in.At(x, y); c.r + c.g + c.b > 540) ++n;
      return n;
    };
    for (const MenuEntry& e : menu_walk) {
      const std::string fault_of = std::string(e.what) + ": ";
      // The entry's word, in its upper half: the client draws a key's caption and the system
      // menu's hover look over the rest.
      const Canvas whole = InterfaceArt(e.button)[0];
      Canvas button(whole.width(), whole.height() / 2, kWhite);
      for (int32_t y = 0; y < button.height(); ++y)
        for (int32_t x = 0; x < button.width(); ++x) button.FillRect(x, y, 1, 1, whole.At(x, y));
      int32_t bx = 0, by = 0;  // the centre of the entry's word
      if (e.bar < 0) {
        bool menu_open = false;
        for (int attempt = 0; attempt < 3 && !menu_open; ++attempt) {
          PressKeys(client, choice.window, {"Escape"});
          menu_open = client.WaitUntil(
              [&] { return shot("menu-system.xwd") && system_menu_shown(); }, 2500);
        }
        if (!menu_open) {
          menu_faults += fault_of + "Esc showed no system menu (menu-system.xwd); ";
          continue;
        }
        bx = setting_x + 28 + button.width() / 2;
        by = setting_y + e.offset + button.height() / 2;
      } else {
        const int32_t bar_x = sw - 235 + 46 * e.bar;
        Click(client, choice.window, bar_x + 22, sh - 43 + 21);
        // Off the bar: its button's tooltip would cover the pop-up's lowest entry.
        client.RunX({"xdotool", "mousemove", "--window", choice.window, "60", "300"}, nullptr,
                    5000);
        bx = bar_x + 22;
        by = sh - 43 + 21;
        if (e.popup > 0) {
          bx = bar_x + button.width() / 2;
          by = sh - (e.popup + 43) + e.offset + button.height() / 2;
          if (!client.WaitUntil(
                  [&] {
                    return shot("menu-popup.xwd") &&
                           ArtShare(picture, button, bx, by) >= kShownShare;
                  },
                  3000)) {
            menu_faults += fault_of + "its pop-up did not show it (menu-popup.xwd); ";
            Click(client, choice.window, bar_x + 22, sh - 43 + 21);
            continue;
          }
        }
      }
      if (e.popup > 0 || e.bar < 0) Click(client, choice.window, bx, by);
      // The pointer leaves the menu, so that no tooltip of its buttons covers the window.
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "60", "300"}, nullptr, 5000);
      const std::string file = std::string("menu-") + e.what + ".xwd";
      const std::string closed_file = std::string("menu-") + e.what + "-closed.xwd";
      int32_t left = -1, top = -1, ok_x = -1, ok_y = -1;
      if (e.art == nullptr) {
        // A notice box: its line of text above its OK, which closes it.
        if (!client.WaitUntil(
                [&] { return shot(file.c_str()) && FindPopupOk(picture, ok_x, ok_y); }, 4000)) {
          menu_faults += fault_of + "no notice box (" + file + "); ";
          PressKeys(client, choice.window, {"Escape"});
          continue;
        }
        // The system menu stays under its own notice; a pop-up of the bar goes.
        if (e.popup > 0 && ArtShare(picture, button, bx, by) >= kShownShare)
          menu_faults += fault_of + "its pop-up stayed over the box (" + file + "); ";
        if (light_in(picture, ok_x - 160, ok_y - 42, ok_x + 160, ok_y - 16) < 40)
          menu_faults += fault_of + "the box shows no text (" + file + "); ";
        int32_t cx = ok_x, cy = ok_y;
        if (e.close != nullptr && !FindArt(picture, InterfaceArt(e.close)[0], ok_x + 20, ok_y - 8,
                                           ok_x + 100, ok_y + 8, 0.8, cx, cy)) {
          menu_faults += fault_of + "the box has no " + e.close + " (" + file + "); ";
          cx = ok_x;
          cy = ok_y;
        }
        Click(client, choice.window, cx, cy);
        int32_t x = 0, y = 0;
        if (!client.WaitUntil(
                [&] { return shot(closed_file.c_str()) && !FindPopupOk(picture, x, y); }, 4000))
          menu_faults += fault_of + "the box stayed (" + closed_file + "); ";
        if (system_menu_shown()) PressKeys(client, choice.window, {"Escape"});
        continue;
      }
      const std::vector<Canvas> arts = InterfaceArt(e.art);
      if (arts.empty()) {
        menu_faults += fault_of + "the world has no " + e.art + "; ";
        continue;
      }
      const Canvas& art = arts[0];
      if (!client.WaitUntil(
              [&] { return shot(file.c_str()) && find_window(picture, art, left, top); }, 4000)) {
        menu_faults += fault_of + "no " + e.art + " wholly on the screen (" + file + "); ";
        PressKeys(client, choice.window, {"Escape"});
        SleepMs(700);
        if (shot(closed_file.c_str()) && system_menu_shown())
          PressKeys(client, choice.window, {"Escape"});
        continue;
      }
      const WindowPicture opened = picture;
      const int32_t right = left + art.width(), bottom = top + art.height();
      if (ArtShare(opened, button, bx, by) >= kShownShare)
        menu_faults += fault_of + "its pop-up stayed over the window (" + file + "); ";
      // The labels' letters, lighter than the window's own dark background whatever their
      // colour: a few words in the labels' place, more when they may stand anywhere.
      const bool anywhere = e.labels[2] == 0;
      const int32_t lx0 = anywhere ? left : left + e.labels[0];
      const int32_t ly0 = anywhere ? top : top + e.labels[1];
      const int32_t lx1 = anywhere ? right : left + e.labels[2];
      const int32_t ly1 = anywhere ? bottom : top + e.labels[3];
      int64_t ink = 0;
      for (int32_t y = ly0; y < ly1; ++y)
        for (int32_t x = lx0; x < lx1; ++x) {
          const Canvas::Colour a = art.At(x - left, y - top), c = opened.At(x, y);
          if (a.a == 255 && !opened.Near(c, a) && c.r + c.g + c.b > 300) ++ink;
        }
      if (ink < (anywhere ? 150 : 40))
        menu_faults += fault_of + std::to_string(ink) + " label pixels drawn (" + file + "); ";
      // A small close box stands in the window's top right corner (looked for there only: the
      // keys' and the letters' buttons have its look); a larger close button anywhere.
      const Canvas close_art = InterfaceArt(e.close)[0];
      const bool corner_box = close_art.width() <= 20;
      int32_t cx = -1, cy = -1;
      if (FindArt(opened, close_art, corner_box ? right - 44 : left, top, right,
                  corner_box ? top + 40 : bottom, 0.8, cx, cy)) {
        Click(client, choice.window, cx, cy);
      } else {
        menu_faults += fault_of + "its " + e.close + " is covered or missing (" + file + "); ";
        PressKeys(client, choice.window, {"Escape"});
      }
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "60", "300"}, nullptr, 5000);
      // A window may ask before it closes (the keys, in a box at the screen's foot, whether to
      // keep their settings): yes.
      const bool closed = client.WaitUntil(
          [&] {
            if (!shot(closed_file.c_str())) return false;
            if (int32_t x = 0, y = 0;
                FindPopupOk(picture, x, y) || FindPopupOk(picture, x, y, sh - 110, sh - 30)) {
              Click(client, choice.window, x, y);
              return false;
            }
            int32_t l = 0, t = 0;
            return !find_window(picture, art, l, t);
          },
          5000);
      if (!closed) menu_faults += fault_of + "it stayed open (" + closed_file + "); ";
      if (closed && std::string(e.art) == "Dialog_SetUp.spr") ++options_closed;
      if (system_menu_shown()) PressKeys(client, choice.window, {"Escape"});
    }
  }

  // LOG OUT of the setting pop-up leaves the stage for the channel list, as the system menu's
  // CHANNEL does on the road (which enters again from there).
  bool logged_out = false;
  if (arrived && menu_faults != "not walked") {
    constexpr int32_t kScreenWidth = kSelectColumns * 32, kScreenHeight = kSelectRows * 32;
    const Canvas log_out = InterfaceArt("btn_SubMenu_Setting_LogOut_ReS3.spr")[0];
    const int32_t setup_x = kScreenWidth - 235 + 46 * 3;
    Click(client, choice.window, setup_x + 22, kScreenHeight - 43 + 21);
    SleepMs(500);
    Click(client, choice.window, setup_x + log_out.width() / 2,
          kScreenHeight - (172 + 43) + 42 + log_out.height() / 2);
    logged_out =
        WaitForArt(client, choice.window, "logged-out.xwd", ChannelPanel(), 40000, picture).empty();
  }

  const ClientRun run = client.Finish(250);
  field_role.Stop();
  server.Stop();
  char_server.Stop();
  messenger.Stop();
  // The rival learns where the own character stands: the own sync (38) or the answer to the
  // rival's sync (40) reaches the relay, with the own character's index at 12.
  std::map<uint16_t, int32_t> told;
  for (const ReceivedMessage& m : field_role.Messages()) {
    if (m.sent || m.connection != 0 || m.payload.size() < 16) continue;
    const uint16_t type = GetLe16(m.payload.data() + 2);
    if ((type == 38 || type == 40) &&
        GetLe32(m.payload.data() + 12) == settings.field_character_index)
      ++told[type];
  }
  SCOPED_TRACE("client output:\n" + run.output);
  ASSERT_TRUE(choice.select_sent) << "the channel's selection was not sent";
  ASSERT_TRUE(channel_reached) << "the channel's character list was not reached";
  ASSERT_EQ(creation.emblem_missing, "") << "the new character was not listed";
  ASSERT_TRUE(entered) << "START sent no entry reply to the field role";
  EXPECT_TRUE(arrived) << "the client never announced its arrival on the map (message 29)";
  EXPECT_FALSE(told.empty()) << "the relay never heard where the own character stands (38, 40)";
  for (const auto& [type, count] : told)
    std::cout << "own position " << type << ": " << count << "\n";
  EXPECT_GT(sky, 0.3) << "the map's sky is not drawn (stage.xwd)";
  EXPECT_GT(ground, 0.02) << "the map's floor is not drawn (stage.xwd)";
  EXPECT_GT(platform, 0.002) << "the map's platform is not drawn (stage.xwd)";
  EXPECT_GT(npc, 0.0006) << "the map's NPC is not drawn (stage.xwd)";
  ASSERT_EQ(own_look.size(), 3u) << "the create request named no dress and hair of the creation";
  EXPECT_GT(bodies, 0.0005) << "the own character is not drawn in its creation's dress (stage.xwd)";
  EXPECT_GT(rival, 0.0007) << "the listed character is not drawn in its look (stage.xwd)";
  EXPECT_GT(monster, 0.0006) << "the field role's monster is not drawn (stage.xwd)";
  EXPECT_GT(minimap_marker, 0) << "the minimap shows no own marker (stage.xwd)";
  EXPECT_GT(map_name, 0) << "the minimap's name line does not show the map's name (stage.xwd)";
  EXPECT_TRUE(talk_shown) << "a click on the guide showed no NPC dialog with its buttons "
                             "(npc-talk.xwd)";
  EXPECT_TRUE(talk_closed) << "BYE did not close the NPC dialog (npc-bye.xwd)";
  EXPECT_TRUE(bag_figure_dressed)
      << "the bag's figure does not wear the creation's dress the map's figure wears (bag.xwd)";
  EXPECT_TRUE(costume_slot_shown)
      << "the bag's costume slot shows no icon of the creation's dress (bag.xwd)";
  EXPECT_TRUE(costume_tooltip_shown)
      << "the mouse on the costume slot showed no tooltip frame (bag-costume-tooltip.xwd)";
  EXPECT_TRUE(tooltip_shown) << "the mouse on bag cell 0 showed no tooltip frame (bag-tooltip.xwd)";
  EXPECT_TRUE(look_change_shown)
      << "a right click on the look-change ticket showed no look-change window (look-change.xwd)";
  EXPECT_TRUE(look_change_closed) << "its CLOSE left the window up (look-change-closed.xwd)";
  EXPECT_TRUE(look_asked) << "a right click on the dress ticket asked nothing (look-question.xwd)";
  EXPECT_TRUE(look_window_shown)
      << "the ticket question's OK showed no look window with its title (look-window.xwd)";
  EXPECT_TRUE(look_options_filled)
      << "the coat on the look window's first cell left cells 2 to 4 without its set's coats "
         "(look-options.xwd)";
  EXPECT_TRUE(look_dressed)
      << "the Ember Coat's option cell did not dress the bag's figure in red (look-ember.xwd)";
  EXPECT_TRUE(look_changed)
      << "the Gorse Coat's option cell did not put the yellow coat on the figure (look-gorse.xwd)";
  EXPECT_TRUE(look_restored)
      << "cell 7 did not take the tried coat off the bag's figure (look-own.xwd)";
  EXPECT_TRUE(own_look_marked) << "the look window's cell 7 showed no own-look mark (look-own.xwd)";
  EXPECT_TRUE(look_tried_again)
      << "the Gorse Coat's cell did not dress the figure again (look-gorse-again.xwd)";
  EXPECT_TRUE(look_closed_own)
      << "closing the look window left the tried coat on the bag's figure (look-closed.xwd)";
  EXPECT_TRUE(look_sent_nothing) << "trying on looks sent a use (111) or a move (108)";
  EXPECT_TRUE(pet_icon_shown) << "bag tab 5 showed no pet icon in cell 0 (bag-pocket5.xwd)";
  EXPECT_TRUE(pet_tooltip_shown)
      << "the mouse on cell 0 of bag tab 5 showed no pet tooltip frame (bag-pet-tooltip.xwd)";
  EXPECT_TRUE(gear_refused_sent_nothing)
      << "the Fen Collar, made for another pet, was sent to the pet (bag-pet-gear-refused.xwd)";
  EXPECT_EQ(gear_move, (std::vector<uint8_t>{5, 1, 88, 0}))
      << "the Moss Collar's move onto the summoned pet (108, bag-pet-gear-fits.xwd)";
  EXPECT_TRUE(slot_item_tip) << "the potion's quick slot showed no tooltip frame (slot-potion.xwd)";
  EXPECT_TRUE(slot_skill_tip) << "the strike's quick slot showed no tooltip frame (slot-skill.xwd)";
  EXPECT_EQ(bag_move, (std::vector<uint8_t>{1, 1, 1, 4, 0, 0, 0, 0}))
      << "the staff's move from bag cell 1 to 4 (108)";
  EXPECT_EQ(slot_fill, (std::vector<uint8_t>{0, 0, 1, 0, 0x0B, 0x47, 0x86, 0, 3, 0, 0, 0, 0}))
      << "the potion dropped on the second quick slot (168)";
  EXPECT_EQ(potion_use, (std::vector<uint8_t>{3, 0})) << "the right click on the potion (111)";
  EXPECT_TRUE(key_used) << "X sent no use (111) of the potion in the second quick slot";
  EXPECT_EQ(equip_move, (std::vector<uint8_t>{1, 4, 0, 0}))
      << "the staff's move from bag cell 4 onto the weapon slot (108)";
  EXPECT_TRUE(equipped_shown) << "the weapon slot does not show the staff (equipped.xwd)";
  EXPECT_TRUE(potion_follows) << "the held potion's icon did not follow the pointer "
                                 "(potion-held.xwd)";
  EXPECT_EQ(not_opened, "") << "window keys that opened no window, or whose window stayed";
  EXPECT_EQ(art_missing, "") << "walked windows whose own background does not show";
  EXPECT_EQ(stale_tooltip, "") << "a tooltip frame stayed drawn over the walked windows";
  EXPECT_EQ(skill_rows, "") << "the skill window's tab listed no named rows";
  EXPECT_EQ(sorted_again, "") << "the bag's line-up button asked once and not again";
  EXPECT_EQ(menu_faults, "") << "menu entries whose window did not show as it should";
  EXPECT_TRUE(logged_out) << "LOG OUT did not bring back the channel list (logged-out.xwd)";
  EXPECT_EQ(dictionary_page, "")
      << "the encyclopedia's first tab did not show the field monster with its pieces and name";
  EXPECT_TRUE(release_kept_potion) << "the release of the dragged potion dropped it or sent a "
                                      "slot fill (168) (potion-released.xwd)";
  EXPECT_TRUE(bought) << "the guide's shop sent no purchase (965)";
  EXPECT_TRUE(money_answered) << "the field role did not answer the purchase with the money left";
  EXPECT_TRUE(money_redrawn) << "the money line did not change after the purchase (shop.xwd, "
                                "bought.xwd)";
  if (bought) {
    EXPECT_EQ(static_cast<int32_t>(GetLe32(purchase.data() + 12)), world::kFieldStoreListId);
    EXPECT_EQ(static_cast<int32_t>(GetLe32(purchase.data() + 16)), world::kFieldStoreGoods[1].row);
    EXPECT_EQ(GetLe32(purchase.data() + 20), 3u) << "the count box's 3";
  }
  EXPECT_TRUE(walked) << "holding Right sent the relay no move of the own character";
  if (walked) {
    // The own character walks on the floor (it fell from the start point onto it), from the
    // start point on to the right, never going back.
    const std::vector<RelayMove> moves = RelayMovesRight(field_role, settings);
    const float floor_top = static_cast<float>(world::kFieldFloorRow * 32);
    // The beetle's blows may push the figure back before the walk: from the first move on.
    // During the walk a touch of the wandering beetle knocks it back for one update, a few
    // pixels; a walk the wrong way goes back further.
    constexpr float kTouchKnockBack = 8.0f;
    float last_x = moves.front().x;
    for (const RelayMove& move : moves) {
      EXPECT_GE(move.x, last_x - kTouchKnockBack);
      EXPECT_NEAR(move.y, floor_top, 2.0f) << "a move off the floor at x " << move.x;
      last_x = move.x;
    }
    EXPECT_GT(moves.back().x, moves.front().x);
    EXPECT_GT(standing, -1.0e9) << "the own body or the platform is not drawn (stage.xwd)";
    EXPECT_GT(walked_to, standing + 16.0)
        << "the own character is not drawn further right after Right (walked.xwd)";
  }
  EXPECT_TRUE(run.stopped) << "the client did not end after the close request";
  for (const char* complaint : {"FilePathNon", "FileLoadFail", "Load Fail"})
    EXPECT_EQ(run.output.find(complaint), std::string::npos) << complaint;

  // The field role's record: the entry reply first, from the entry message's starting serial,
  // with the new character's name; then what the map order makes the client send: the arrival
  // (29) on the sample map at the start point as the map is loaded, the option switches (219, a
  // 417 per check box with the settings in order) and the three 228 with 3, 2 and 8.
  const std::vector<ReceivedMessage> record = field_role.Messages();
  ASSERT_FALSE(record.empty());
  const std::vector<uint8_t>& reply = record[0].payload;
  ASSERT_EQ(reply.size(), 432u);
  EXPECT_EQ(GetLe16(reply.data() + 2), 24u);
  const std::vector<uint8_t> entry = FieldRoleServer::EntryMessage(settings, 0);
  EXPECT_EQ(GetLe32(reply.data() + 8), GetLe32(entry.data() + 24)) << "the entry's serial";
  EXPECT_STREQ(reinterpret_cast<const char*>(reply.data() + 268), "Walker");
  std::vector<uint16_t> road;
  std::vector<uint16_t> check_boxes;
  std::vector<uint32_t> kinds;
  std::vector<std::vector<uint8_t>> arrivals;
  for (const ReceivedMessage& m : record) {
    if (m.connection == 0 || !m.well_framed || m.payload.size() < 16) continue;
    const uint16_t t = GetLe16(m.payload.data() + 2);
    if (t != 24 && t != 219 && t != 417 && t != 228 && t != 29) continue;
    road.push_back(t);
    if (t == 417) check_boxes.push_back(GetLe16(m.payload.data() + 12));
    if (t == 228) kinds.push_back(GetLe32(m.payload.data() + 12));
    if (t == 29) arrivals.push_back(m.payload);
  }
  // Each options window the menu walk closed sends the check boxes again, in order.
  std::vector<uint16_t> expected{24, 29, 219};
  expected.insert(expected.end(), 10, 417);
  expected.insert(expected.end(), {228, 228, 228});
  expected.insert(expected.end(), 10 * options_closed, 417);
  EXPECT_EQ(road, expected);
  std::vector<uint16_t> expected_boxes;
  for (int32_t round = 0; round <= options_closed; ++round)
    for (uint16_t box = 0; box < 10; ++box) expected_boxes.push_back(box);
  EXPECT_EQ(check_boxes, expected_boxes);
  EXPECT_EQ(kinds, (std::vector<uint32_t>{3, 2, 8}));
  ASSERT_EQ(arrivals.size(), 1u);
  ASSERT_GE(arrivals[0].size(), 24u);
  const uint8_t* arrival = arrivals[0].data();
  EXPECT_EQ(GetLe16(arrival + 16), static_cast<uint16_t>(settings.map_theme));
  EXPECT_EQ(GetLe16(arrival + 18), static_cast<uint16_t>(settings.map_stage));
  EXPECT_EQ(GetLe16(arrival + 20), static_cast<uint16_t>(settings.start_x));
  EXPECT_EQ(GetLe16(arrival + 22), static_cast<uint16_t>(settings.start_y));
}

TEST_F(ClientE2eTest, AFailedChannelConnectShowsItsBoxThenThePopupAndExitStillEnds) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null "
                        "2>&1 && command -v xwd >/dev/null 2>&1"),
            0)
      << "xvfb-run, xdotool and xwd are needed (scripts/setup)";
  const uint16_t nobody = UnusedPort();
  ASSERT_NE(nobody, 0);
  LoginTestServer server(0, "server-record.txt", kServerLifetimeMs, nobody);
  ASSERT_TRUE(server.ok());
  WorldSettings settings = GetWorldSettings();
  settings.server_port = server.port();
  std::string error;
  // The area form: its login screen's login enables the client's log.
  GenerateWorld(".", LaunchForm::kArea, error, settings);
  ASSERT_TRUE(error.empty()) << error;
  ClientSession client(ScanWords(BuildLaunchLine(LaunchForm::kArea, settings), 20));
  WindowPicture picture;
  const ChannelChoice choice = ChooseServerAndChannel(client, server, picture, &settings);
  const std::string& window = choice.window;

  // The connect to the channel fails: the connection thread's box comes up in a window of its
  // own, named for its caption, with its text in the client's output as well.
  // The windows of that name, as xdotool lists them; a box being made can list one that is
  // gone a moment later, so its id is looked up again wherever it is used.
  auto box_windows = [&] {
    std::vector<std::string> found;
    if (!client.RunX({"xdotool", "search", "--name", "^connectFail$"}, "box-id", 3000))
      return found;
    std::istringstream ids(ReadText("box-id"));
    for (std::string id; ids >> id;) found.push_back(id);
    return found;
  };
  std::string box;
  if (choice.select_sent) {
    client.WaitUntil(
        [&] {
          const std::vector<std::string> found = box_windows();
          if (!found.empty()) box = found.front();
          return !box.empty();
        },
        15000);
  }
  const bool box_text_logged =
      !box.empty() &&
      client.WaitUntil(
          [] {
            return ReadText("client-output.txt").find("[connectFail] CharSelServerConnectFail") !=
                   std::string::npos;
          },
          5000);
  // Its picture shows its text: dark strokes on the light face above the button row. A box
  // that has just been mapped may not be painted yet, so the picture is taken until it is.
  int32_t text_pixels = 0;
  WindowPicture box_picture;
  if (!box.empty()) {
    client.WaitUntil(
        [&] {
          text_pixels = 0;
          std::string dump_error;
          bool dumped = false;
          for (const std::string& id : box_windows()) {
            if (client.RunX({"xwd", "-id", id, "-silent", "-out", "box.xwd"}, nullptr, 5000) &&
                ParseXwd(ReadBytes("box.xwd"), box_picture, dump_error)) {
              box = id;
              dumped = true;
              break;
            }
          }
          if (!dumped) return false;
          for (int32_t y = 0; y < box_picture.height - 50; ++y)
            for (int32_t x = 0; x < box_picture.width; ++x) {
              const Canvas::Colour c = box_picture.At(x, y);
              if (c.r < 96 && c.g < 96 && c.b < 96) ++text_pixels;
            }
          return text_pixels > 100;
        },
        10000);
  }
  // Enter answers the box: its window goes.
  bool box_closed = false;
  if (!box.empty()) {
    // A key sent while the box is still taking its focus can be lost: it is sent again, about
    // once a second, until the window goes.
    uint32_t last_key = 0;
    bool key_sent = false;
    box_closed = client.WaitUntil(
        [&] {
          const std::vector<std::string> found = box_windows();
          if (found.empty()) return true;
          if (!key_sent || TickCount() - last_key >= 1000) {
            for (const std::string& id : found)
              client.RunX({"xdotool", "key", "--window", id, "Return"}, nullptr, 5000);
            last_key = TickCount();
            key_sent = true;
          }
          return false;
        },
        10000);
  }
  // Then the popup with text 1150068, closed by its OK.
  constexpr int32_t kWidth = kSelectColumns * 32;
  constexpr int32_t kHeight = kSelectRows * 32;
  // A notice takes frame 0 of the popup's picture, or frame 4 for a text of more lines.
  const std::vector<Canvas> popup_frames = InterfaceArt("Dialog_Message.spr");
  const Canvas ok_art = InterfaceArt("btn_ok.spr")[0];
  size_t popup_frame = 0;
  int32_t popup_x = 0, popup_y = 0, ok_x = 0, ok_y = 0;
  bool popup_shown = false, ok_shown = false, popup_closed = false;
  if (box_closed) {
    popup_shown = client.WaitUntil(
        [&] {
          std::string e;
          if (!client.RunX({"xwd", "-id", window, "-silent", "-out", "popup.xwd"}, nullptr, 5000) ||
              !ParseXwd(ReadBytes("popup.xwd"), picture, e))
            return false;
          for (size_t frame : {size_t{0}, size_t{4}}) {
            popup_frame = frame;
            if (FindArt(picture, popup_frames[frame], kWidth / 2 - 20, kHeight / 2 - 20,
                        kWidth / 2 + 20, kHeight / 2 + 20, 0.8, popup_x, popup_y))
              return true;
          }
          return false;
        },
        10000);
  }
  const Canvas& popup_art = popup_frames[popup_frame];
  const int32_t popup_left = popup_x - popup_art.width() / 2;
  const int32_t popup_top = popup_y - popup_art.height() / 2;
  if (popup_shown) {
    ok_shown = FindArt(picture, ok_art, popup_left, popup_top, popup_left + popup_art.width(),
                       popup_top + popup_art.height(), 0.8, ok_x, ok_y);
  }
  if (ok_shown) {
    Click(client, window, ok_x, ok_y);
    popup_closed = client.WaitUntil(
        [&] {
          std::string e;
          return client.RunX({"xwd", "-id", window, "-silent", "-out", "popup-closed.xwd"}, nullptr,
                             5000) &&
                 ParseXwd(ReadBytes("popup-closed.xwd"), picture, e) &&
                 ArtShare(picture, popup_art, popup_x, popup_y) < 0.3;
        },
        10000);
  }
  // Back at the server panel, EXIT ends the client, "[END]" the last line of its log.
  std::string server_panel_missing = "not looked at";
  bool ended_by_exit = false;
  if (popup_closed) {
    server_panel_missing = WaitForArt(
        client, window, "server-panel-again.xwd",
        {{"CONNECT", "Bttn_Connect.spr", 0, 454, 731}, {"EXIT", "Bttn_Finish.spr", 0, 602, 731}},
        20000, picture);
  }
  if (server_panel_missing.empty()) {
    Click(client, window, 602, 731);
    for (int i = 0; i < 500 && !client.ended(); ++i) SleepMs(20);
    ended_by_exit = client.ended();
  }
  const ClientRun run = client.Finish(0);
  server.Stop();
  SCOPED_TRACE("client output:\n" + run.output);
  EXPECT_TRUE(choice.asked) << "the client never asked for the server list; the login server's "
                               "record:\n"
                            << ReadText("server-record.txt");
  EXPECT_EQ(choice.server_panel_missing, "") << "server-panel.xwd";
  EXPECT_EQ(choice.channel_panel_missing, "") << "channel-panel.xwd";
  EXPECT_TRUE(choice.select_sent) << "a double click on CH 1 sent no selection";
  ASSERT_FALSE(box.empty()) << "no box \"connectFail\" came up for the failed connect";
  EXPECT_TRUE(box_text_logged) << "the box's text is not in the client's output";
  EXPECT_GT(text_pixels, 100) << "the box shows no text (box.xwd)";
  EXPECT_TRUE(box_closed) << "Enter did not close the box";
  EXPECT_TRUE(popup_shown) << "popup 1150068 did not show (popup.xwd)";
  EXPECT_TRUE(ok_shown) << "the popup has no OK (popup.xwd)";
  EXPECT_TRUE(popup_closed) << "OK did not close the popup (popup-closed.xwd)";
  EXPECT_EQ(server_panel_missing, "") << "EXIT is not back (server-panel-again.xwd)";
  EXPECT_TRUE(ended_by_exit) << "EXIT did not end the client";
  EXPECT_EQ(run.exit_code, "0\n");
  const std::string log = ReadText("Vael.log");
  EXPECT_EQ(LastLine(log), "[END]") << log;
}

// The sample world's tool serving as `scripts/run` starts it: `vaelmoor_world serve` with its
// records in the current folder, on the world's fixed ports, until it is stopped.
class WorldServe {
 public:
  WorldServe() {
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      const int out = open("login-server.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, 1);
      dup2(out, 2);
      execl(g_world.c_str(), g_world.c_str(), "serve", "--record", "login-server-record.txt",
            "--seconds", "400", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~WorldServe() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 150; ++i) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) return;
      SleepMs(20);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  WorldServe(const WorldServe&) = delete;
  WorldServe& operator=(const WorldServe&) = delete;

  // True once it says it listens, within `limit_ms`; false when it ended first.
  bool WaitListening(uint32_t limit_ms) {
    const uint32_t start = TickCount();
    int status = 0;
    while (TickCount() - start < limit_ms) {
      if (ReadText("login-server.txt").find("login server on") != std::string::npos) return true;
      if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      SleepMs(50);
    }
    return false;
  }

 private:
  pid_t pid_ = -1;
};

// A box of pixels in a picture.
struct Figure {
  bool found = false;
  int32_t left = 0, top = 0, right = 0, bottom = 0, pixels = 0;
};

// The box of the picture's pixels in `colour`, in the columns from `from` up to `to`.
Figure ColourBox(const WindowPicture& picture, Canvas::Colour colour, int32_t from = 0,
                 int32_t to = std::numeric_limits<int32_t>::max()) {
  Figure f;
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = std::max(0, from); x < std::min(picture.width, to); ++x) {
      if (!picture.Near(picture.At(x, y), colour)) continue;
      if (!f.found) f = {true, x, y, x, y, 0};
      f.left = std::min(f.left, x);
      f.right = std::max(f.right, x);
      f.top = std::min(f.top, y);
      f.bottom = std::max(f.bottom, y);
      ++f.pixels;
    }
  return f;
}

// The box of the pixels where the strike effect stands over the sky: it fades as it goes, so its
// pixels lie between its colour and the sky's, at least a third of the way to its colour.
Figure StrikeOverSkyBox(const WindowPicture& picture) {
  Figure f;
  const Canvas::Colour strike = kStrikeEffectColour, sky = kSkyColour;
  for (int32_t y = 0; y < picture.height; y += 2)
    for (int32_t x = 0; x < picture.width; x += 2) {
      const Canvas::Colour p = picture.At(x, y);
      const double a = 1.0 - static_cast<double>(p.b - strike.b) / (sky.b - strike.b);
      if (a < 0.35 || a > 1.05) continue;
      const auto near = [a](int32_t seen, int32_t full, int32_t under) {
        return std::abs(seen - (a * full + (1.0 - a) * under)) <= 12.0;
      };
      if (!near(p.r, strike.r, sky.r) || !near(p.g, strike.g, sky.g)) continue;
      if (!f.found) f = {true, x, y, x, y, 0};
      f.left = std::min(f.left, x);
      f.right = std::max(f.right, x);
      f.top = std::min(f.top, y);
      f.bottom = std::max(f.bottom, y);
      ++f.pixels;
    }
  return f;
}

// The box around two boxes; a box not found adds nothing.
Figure Around(Figure a, const Figure& b) {
  if (!b.found) return a;
  if (!a.found) return b;
  a.left = std::min(a.left, b.left);
  a.top = std::min(a.top, b.top);
  a.right = std::max(a.right, b.right);
  a.bottom = std::max(a.bottom, b.bottom);
  a.pixels += b.pixels;
  return a;
}

// The own figure around the box of its dress (the look's first colour): grown by the pixels of
// the look's other colours within a figure's reach of it, since those may show in the windows
// too (a red hair is the HP gauge's red).
Figure OwnFigureAround(const WindowPicture& picture, Figure dress,
                       const std::vector<Canvas::Colour>& look) {
  if (!dress.found) return dress;
  const int32_t left = std::max(0, dress.left - 24),
                right = std::min(picture.width, dress.right + 25);
  const int32_t top = std::max(0, dress.top - 48);
  const int32_t bottom = std::min(picture.height, dress.bottom + 33);
  Figure own = dress;
  for (size_t i = 1; i < look.size(); ++i)
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x)
        if (picture.Near(picture.At(x, y), look[i])) own = Around(own, {true, x, y, x, y, 1});
  return own;
}

// The own character's figure in a picture: its look's pixels around its dress.
Figure OwnFigure(const WindowPicture& picture, const std::vector<Canvas::Colour>& look) {
  return look.empty() ? Figure{} : OwnFigureAround(picture, ColourBox(picture, look[0]), look);
}

// Whether a box is no larger than one figure of the sample world (48 x 80): a look's colour
// that showed elsewhere too would stretch the own figure's box beyond it.
bool OneFigure(const Figure& f) {
  return f.found && f.right - f.left < 64 && f.bottom - f.top < 96;
}

// The topmost row that shows the platform's colour, or -1.
int32_t PlatformTop(const WindowPicture& picture) {
  for (int32_t y = 0; y < picture.height; ++y) {
    int32_t run = 0;
    for (int32_t x = 0; x < picture.width; ++x)
      if (picture.Near(picture.At(x, y), kPlatformColour) && ++run >= 32) return y;
  }
  return -1;
}

// Pixels within the box that differ between two pictures of one size by more than a few steps.
int32_t ChangedPixels(const WindowPicture& a, const WindowPicture& b, int32_t x0, int32_t y0,
                      int32_t x1, int32_t y1) {
  if (a.width != b.width || a.height != b.height) return 0;
  int32_t changed = 0;
  for (int32_t y = std::max(0, y0); y < std::min(a.height, y1); ++y)
    for (int32_t x = std::max(0, x0); x < std::min(a.width, x1); ++x) {
      const Canvas::Colour p = a.At(x, y), q = b.At(x, y);
      if (std::abs(p.r - q.r) > 40 || std::abs(p.g - q.g) > 40 || std::abs(p.b - q.b) > 40)
        ++changed;
    }
  return changed;
}

// Whether a mark's box lies on a figure's box, a few pixels of slack around it: the marked
// motions' pictures carry their mark across the figure's chest.
bool MarkOn(const Figure& mark, const Figure& figure) {
  if (!mark.found || !figure.found || mark.pixels < 20) return false;
  const int32_t mx = (mark.left + mark.right) / 2, my = (mark.top + mark.bottom) / 2;
  return mx >= figure.left - 8 && mx <= figure.right + 8 && my >= figure.top - 8 &&
         my <= figure.bottom + 8;
}

// Whether `figure` shows the mark of `motion` (one of the marked motions).
bool ShowsMotion(const WindowPicture& picture, const Figure& figure, int32_t motion) {
  if (!figure.found) return false;
  for (const MarkedMotion& marked : kMarkedMotions)
    if (marked.motion == motion)
      return MarkOn(ColourBox(picture, marked.colour, figure.left - 8, figure.right + 9), figure);
  return false;
}

// The boxes of `colours` in one pass over every second row and column of the picture (the
// pictures of a fast flight must not wait for a pass per colour); `pixels` counts the samples.
std::vector<Figure> ColourBoxes(const WindowPicture& picture,
                                const std::vector<Canvas::Colour>& colours) {
  std::vector<Figure> boxes(colours.size());
  for (int32_t y = 0; y < picture.height; y += 2)
    for (int32_t x = 0; x < picture.width; x += 2) {
      const Canvas::Colour p = picture.At(x, y);
      for (size_t i = 0; i < colours.size(); ++i) {
        if (!picture.Near(p, colours[i])) continue;
        Figure& f = boxes[i];
        if (!f.found) f = {true, x, y, x, y, 0};
        f.left = std::min(f.left, x);
        f.right = std::max(f.right, x);
        f.top = std::min(f.top, y);
        f.bottom = std::max(f.bottom, y);
        ++f.pixels;
      }
    }
  return boxes;
}

// A player's whole road on the sample world, with real key presses of human length at the
// client's own frame pacing: the tool serves as scripts/run starts it, the login screen takes
// the account typed key by key, the server and channel are chosen, a character is made and
// started; on the stage the player jumps onto the platform, says a chat line, switches the aura
// skill on with X (its aura shows on the figure until the world ends it), throws the skill's
// shot with Z from a few steps away across the floor to the beetle, walks to the beetle and
// strikes it with Space until it dies, and uses Z twice more, the second time once its cool-down
// has run down. Every picture on the way is also looked at for the marked motions: the rival's
// relayed swing (its wind-up and skill motion), the own spell and the own knock-back. Each step is
// checked in the field role's record and in a picture of the window; a step that fails does not
// stop the later ones.
// The walk's stage steps (declared in ClientE2eTest).
namespace {

bool TakeShot(ClientSession& client, const std::string& window, const char* file,
              WindowPicture& out) {
  std::string e;
  return client.RunX({"xwd", "-id", window, "-silent", "-out", file}, nullptr, 5000) &&
         ParseXwd(ReadBytes(file), out, e);
}

// The field chat lines (23) the role got with `text`.
size_t FieldChatLines(const RecordFile& record, const std::string& text) {
  size_t n = 0;
  for (const ReceivedMessage& m : record.Lines())
    if (!m.sent && m.connection != 0 && m.payload.size() >= 240 &&
        GetLe16(m.payload.data() + 2) == 23 &&
        std::string(reinterpret_cast<const char*>(m.payload.data() + 40)) == text)
      ++n;
  return n;
}

// The chat kind (at 16) of the last field chat line (23) the role got with `text`; -1 for none.
int32_t FieldChatKind(const RecordFile& record, const std::string& text) {
  int32_t kind = -1;
  for (const ReceivedMessage& m : record.Lines())
    if (!m.sent && m.connection != 0 && m.payload.size() >= 240 &&
        GetLe16(m.payload.data() + 2) == 23 &&
        std::string(reinterpret_cast<const char*>(m.payload.data() + 40)) == text)
      kind = static_cast<int32_t>(GetLe32(m.payload.data() + 16));
  return kind;
}

// The message box's OK in the middle of the screen, where the name box and the questions stand.
bool FindMiddleOk(const WindowPicture& picture, int32_t& x, int32_t& y) {
  const Canvas ok_art = InterfaceArt("btn_ok.spr")[0];
  return FindArt(picture, ok_art, picture.width / 2 - 200, picture.height / 2 - 150,
                 picture.width / 2 + 200, picture.height / 2 + 150, 0.8, x, y);
}

}  // namespace

ClientE2eTest::WhisperRun ClientE2eTest::WhisperToRivalThenChatToAll(
    ClientSession& client, const std::string& window, const RecordFile& field_record) {
  WhisperRun run;
  WindowPicture picture;
  int32_t ok_x = 0, ok_y = 0;
  PressKeys(client, window, {"apostrophe"});
  run.asked = client.WaitUntil(
      [&] {
        return TakeShot(client, window, "whisper-box.xwd", picture) &&
               FindMiddleOk(picture, ok_x, ok_y);
      },
      5000);
  if (!run.asked) return run;
  // The box has the keyboard: the name, then Enter, which is the box's OK.
  PressKeys(client, window, KeysOf(FieldRoleServer::kOtherCharacterName));
  PressKeys(client, window, {"Return"});
  run.named = client.WaitUntil(
      [&] {
        return TakeShot(client, window, "whisper-named.xwd", picture) &&
               !FindMiddleOk(picture, ok_x, ok_y);
      },
      5000);
  if (!run.named) return run;
  // The chat line has the keyboard now: the typed line goes to the rival, not to the field.
  const std::string whisper = "psst rival";
  PressKeys(client, window, KeysOf(whisper));
  PressKeys(client, window, {"Return"});
  // The messenger hands the whisper back to its sender, under the own name: the own line
  // stands on the whisper page in the whisper's magenta.
  run.own_line = client.WaitUntil(
      [&] {
        if (!TakeShot(client, window, "whisper-own-line.xwd", picture)) return false;
        int32_t magenta = 0;
        for (int32_t y = picture.height - 140; y < picture.height - 96; ++y)
          for (int32_t x = 0; x < std::min(picture.width, 440); ++x)
            if (const Canvas::Colour c = picture.At(x, y); c.r > 200 && c.g < 60 && c.b > 200)
              ++magenta;
        return magenta > 20;
      },
      5000);
  run.whispered = FieldChatLines(field_record, whisper) == 0;
  // Tab steps the target on from the whisper: alliance, mentor, system, all.
  PressKeys(client, window, {"Tab", "Tab", "Tab", "Tab"});
  const std::string all = "hello all";
  PressKeys(client, window, {"Return"});
  PressKeys(client, window, KeysOf(all));
  PressKeys(client, window, {"Return"});
  run.all_chat = client.WaitUntil([&] { return FieldChatLines(field_record, all) > 0; }, 5000);
  return run;
}

ClientE2eTest::EntrustRun ClientE2eTest::EntrustTheLead(ClientSession& client,
                                                        const std::string& window,
                                                        const RecordFile& field_record,
                                                        int32_t rows_top) {
  EntrustRun run;
  WindowPicture picture;
  const Canvas row_art = InterfaceArt("Dialog_PartyInfo.spr")[0];
  const Canvas leader_art = InterfaceArt("btn_LeaderEntrust.spr")[0];
  const Canvas ok_art = InterfaceArt("btn_ok.spr")[0];
  int32_t row_x = 0, row_y = 0, leader_x = 0, leader_y = 0, ok_x = 0, ok_y = 0;
  if (!TakeShot(client, window, "party-entrust-row.xwd", picture) ||
      !FindArt(picture, row_art, row_art.width() / 2 - 2, rows_top, row_art.width() / 2 + 3, 320,
               kShownShare, row_x, row_y))
    return run;
  // The member menu of the rival's row; its LEADER asks about the member the menu was opened on.
  client.RunX({"xdotool", "mousemove", "--window", window, std::to_string(row_x),
               std::to_string(row_y), "sleep", "0.2", "click", "3"},
              nullptr, 5000);
  run.menu_shown = client.WaitUntil(
      [&] {
        return TakeShot(client, window, "party-entrust-menu.xwd", picture) &&
               FindArt(picture, leader_art, row_x, row_y, row_x + 200, row_y + 200, 0.8, leader_x,
                       leader_y);
      },
      4000);
  if (!run.menu_shown) return run;
  Click(client, window, leader_x, leader_y);
  // The question stands in the middle of the screen.
  run.asked = client.WaitUntil(
      [&] {
        return TakeShot(client, window, "party-entrust-ask.xwd", picture) &&
               FindArt(picture, ok_art, kSelectColumns * 16 - 200, kSelectRows * 16 - 200,
                       kSelectColumns * 16 + 200, kSelectRows * 16 + 200, 0.8, ok_x, ok_y);
      },
      5000);
  if (!run.asked) return run;
  Click(client, window, ok_x, ok_y);
  run.sent = client.WaitUntil(
      [&] {
        for (const ReceivedMessage& m : field_record.Lines())
          if (!m.sent && m.well_framed && m.payload.size() >= 17 &&
              GetLe16(m.payload.data() + 2) == 513 &&
              std::string(reinterpret_cast<const char*>(m.payload.data() + 12), 5) == "Rival")
            return true;
        return false;
      },
      5000);
  return run;
}

ClientE2eTest::PartyLeaveRun ClientE2eTest::LeaveTheParty(ClientSession& client,
                                                          const std::string& window,
                                                          const RecordFile& field_record,
                                                          int32_t rows_top) {
  PartyLeaveRun run;
  WindowPicture picture;
  const Canvas row_art = InterfaceArt("Dialog_PartyInfo.spr")[0];
  const Canvas leave_art = InterfaceArt("btn_PartyLeave.spr")[0];
  auto row_at = [&](const WindowPicture& p, int32_t& x, int32_t& y) {
    return FindArt(p, row_art, row_art.width() / 2 - 2, rows_top, row_art.width() / 2 + 3, 320,
                   kShownShare, x, y);
  };
  int32_t row_x = 0, row_y = 0, leave_x = 0, leave_y = 0;
  if (!TakeShot(client, window, "party-row.xwd", picture) || !row_at(picture, row_x, row_y))
    return run;
  // The right button on the row's name opens the member menu at the pointer.
  client.RunX({"xdotool", "mousemove", "--window", window, std::to_string(row_x),
               std::to_string(row_y), "sleep", "0.2", "click", "3"},
              nullptr, 5000);
  run.menu_shown = client.WaitUntil(
      [&] {
        return TakeShot(client, window, "party-menu.xwd", picture) &&
               FindArt(picture, leave_art, row_x, row_y, row_x + 200, row_y + 200, 0.8, leave_x,
                       leave_y);
      },
      4000);
  if (!run.menu_shown) return run;
  const size_t answers_before = [&] {
    size_t n = 0;
    for (const ReceivedMessage& m : field_record.Lines())
      if (m.sent && m.payload.size() >= 4 && GetLe16(m.payload.data() + 2) == 162) ++n;
    return n;
  }();
  Click(client, window, leave_x, leave_y);
  run.left = client.WaitUntil([&] { return field_record.Count(159) > 0; }, 5000);
  run.answered = run.left && client.WaitUntil(
                                 [&] {
                                   size_t n = 0;
                                   for (const ReceivedMessage& m : field_record.Lines())
                                     if (m.sent && m.payload.size() >= 4 &&
                                         GetLe16(m.payload.data() + 2) == 162)
                                       ++n;
                                   return n > answers_before;
                                 },
                                 5000);
  int32_t x = 0, y = 0;
  run.row_gone = run.left && client.WaitUntil(
                                 [&] {
                                   return TakeShot(client, window, "party-left.xwd", picture) &&
                                          !row_at(picture, x, y);
                                 },
                                 5000);
  return run;
}

ClientE2eTest::MoorRun ClientE2eTest::TravelToTheHuntingMoorAndSay(ClientSession& client,
                                                                   const std::string& window,
                                                                   const RecordFile& field_record,
                                                                   const std::string& line) {
  MoorRun run;
  WindowPicture picture;
  std::vector<TalkLine> lines;
  // The guide's talk (its quest line goes once the quest is done); its last line is the travel.
  for (int attempt = 0; attempt < 4 && lines.empty() && !client.ended(); ++attempt) {
    if (!TakeShot(client, window, "moor-guide.xwd", picture)) continue;
    const Figure guide = ColourBox(picture, world::kFieldNpcColour);
    if (!guide.found) continue;
    Click(client, window, (guide.left + guide.right) / 2, (guide.top + guide.bottom) / 2);
    client.WaitUntil(
        [&] {
          lines = TakeShot(client, window, "moor-talk.xwd", picture) ? TalkButtonLines(picture)
                                                                     : std::vector<TalkLine>{};
          return lines.size() >= 5;
        },
        3000);
    if (lines.size() < 5) lines.clear();
  }
  run.offered = !lines.empty();
  if (!run.offered) return run;
  Click(client, window, lines.back().x + 12, lines.back().y);
  int32_t ok_x = 0, ok_y = 0;
  run.asked = client.WaitUntil(
      [&] {
        return TakeShot(client, window, "moor-question.xwd", picture) &&
               FindMiddleOk(picture, ok_x, ok_y);
      },
      4000);
  if (!run.asked) return run;
  const size_t arrivals = field_record.Count(29);
  Click(client, window, ok_x, ok_y);
  run.moved = client.WaitUntil(
      [&] { return field_record.Count(133) > 0 && field_record.Count(29) > arrivals; }, 15000);
  if (!run.moved) return run;
  // The new map fades in; then its first Enter opens the chat line, once, with no second try.
  SleepMs(2000);
  const size_t said = FieldChatLines(field_record, line);
  PressKeys(client, window, {"Return"});
  PressKeys(client, window, KeysOf(line));
  PressKeys(client, window, {"Return"});
  run.line_sent = client.WaitUntil([&] { return FieldChatLines(field_record, line) > said; }, 5000);
  return run;
}

ClientE2eTest::HuntRun ClientE2eTest::RunTheAutoHunt(ClientSession& client,
                                                     const std::string& window,
                                                     const RecordFile& field_record) {
  constexpr uint16_t kHuntRunRequest = 0x0744;
  HuntRun run;
  WindowPicture picture;
  if (!TakeShot(client, window, "hunt-moor.xwd", picture)) return run;
  const Canvas hunt_art = InterfaceArt("Dialog_AutoHunt_Main.spr")[0];
  const Canvas entry = InterfaceArt("Btn_SubMenu_Char_AutoHunt_ReS3.spr")[0];
  const int32_t sw = picture.width, sh = picture.height;
  const int32_t left = (sw - hunt_art.width()) / 2, top = (sh - hunt_art.height()) / 2;
  // The menu bar's first button, then its pop-up's HUNT.
  for (int attempt = 0; attempt < 3 && !run.window_shown; ++attempt) {
    Click(client, window, sw - 235 + 22, sh - 43 + 21);
    SleepMs(500);
    Click(client, window, sw - 235 + entry.width() / 2, sh - (257 + 43) + entry.height() / 4);
    client.RunX({"xdotool", "mousemove", "--window", window, "60", "300"}, nullptr, 5000);
    run.window_shown = client.WaitUntil(
        [&] {
          if (!TakeShot(client, window, "hunt-window-moor.xwd", picture)) return false;
          const int32_t w = hunt_art.width(), h = hunt_art.height();
          for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            if (!picture.Near(picture.At(left + x, top + y), hunt_art.At(x, y))) return false;
          return true;
        },
        4000);
  }
  if (!run.window_shown) return run;
  // START; the party left before, so nothing refuses the run.
  const size_t before = field_record.Count(kHuntRunRequest);
  // The beetle's deaths the role sent (56, the death kind): the bot hunts the moor's beetle,
  // which stands there anew after the one killed on the sample map, until it falls.
  auto beetle_deaths = [&] {
    size_t n = 0;
    for (const ReceivedMessage& m : field_record.Lines())
      if (m.sent && m.payload.size() >= 96 && GetLe16(m.payload.data() + 2) == 56 &&
          m.payload[12] == FieldRoleServer::kMonsterDeath)
        ++n;
    return n;
  };
  const size_t deaths = beetle_deaths();
  Click(client, window, left + 100 + 30, top + 346 + 12);
  run.asked = client.WaitUntil([&] { return field_record.Count(kHuntRunRequest) > before; }, 10000);
  client.RunX({"xdotool", "mousemove", "--window", window, "60", "300"}, nullptr, 5000);
  run.felled = run.asked && client.WaitUntil([&] { return beetle_deaths() > deaths; }, 45000);
  TakeShot(client, window, "hunt-felled.xwd", picture);
  // STOP, then CLOSE: a running bot keeps Enter from the chat.
  Click(client, window, left + 173 + 30, top + 346 + 12);
  SleepMs(500);
  Click(client, window, left + 246 + 30, top + 346 + 12);
  run.closed = client.WaitUntil(
      [&] {
        if (!TakeShot(client, window, "hunt-closed.xwd", picture)) return false;
        return !picture.Near(picture.At(left + 1, top + 1), hunt_art.At(1, 1)) ||
               !picture.Near(picture.At(left + hunt_art.width() - 1, top),
                             hunt_art.At(hunt_art.width() - 1, 0));
      },
      4000);
  return run;
}

ClientE2eTest::BattleChatRun ClientE2eTest::ChatAfterTheGtBattle(ClientSession& client,
                                                                 const std::string& window,
                                                                 const RecordFile& field_record,
                                                                 const WorldSettings& settings) {
  BattleChatRun run;
  // A line typed until the role has it; true once it moved the character (a new arrival, 29).
  auto move_by_line = [&](const std::string& line) {
    const size_t arrivals = field_record.Count(29);
    for (int attempt = 0; attempt < 4 && !client.ended(); ++attempt) {
      if (attempt % 2 == 0) PressKeys(client, window, {"Return"});
      PressKeys(client, window, KeysOf(line));
      PressKeys(client, window, {"Return"});
      if (client.WaitUntil([&] { return field_record.Count(29) > arrivals; }, 8000)) {
        SleepMs(2000);  // the new map fades in
        return true;
      }
    }
    return false;
  };
  // The battle's closed area chooses the party as the chat's target; back home, the chat goes
  // to all again.
  run.battle_reached = move_by_line(settings.field_gt_battle_chat);
  if (!run.battle_reached) return run;
  run.home_again = move_by_line(settings.field_home_chat);
  if (!run.home_again) return run;
  const std::string line = "back from the arena";
  for (int attempt = 0; attempt < 4 && run.kind_after < 0 && !client.ended(); ++attempt) {
    if (attempt % 2 == 0) PressKeys(client, window, {"Return"});
    PressKeys(client, window, KeysOf(line));
    PressKeys(client, window, {"Return"});
    client.WaitUntil([&] { return FieldChatKind(field_record, line) >= 0; }, 5000);
    run.kind_after = FieldChatKind(field_record, line);
  }
  return run;
}

TEST_F(ClientE2eTest, PlaysTheSampleWorldFromTheLoginToTheBeetle) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_FALSE(g_world.empty()) << "pass --world=<path of vaelmoor_world>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null "
                        "2>&1 && command -v xwd >/dev/null 2>&1"),
            0)
      << "xvfb-run, xdotool and xwd are needed (scripts/setup)";
  const WorldSettings& settings = GetWorldSettings();
  ASSERT_EQ(std::system(("'" + g_world + "' generate . area >generate.txt 2>&1").c_str()), 0)
      << ReadText("generate.txt");
  ASSERT_EQ(std::system(("'" + g_world + "' launch-line area >launch-line.txt").c_str()), 0);
  WorldServe serve;
  ASSERT_TRUE(serve.WaitListening(15000))
      << "vaelmoor_world serve did not listen (the world's ports may be taken):\n"
      << ReadText("login-server.txt");
  RecordFile login_record("login-server-record.txt", true);
  RecordFile char_record("login-server-record.charselect.txt", false);
  RecordFile field_record("login-server-record.field.txt", false);

  std::string launch_line = ReadText("launch-line.txt");
  while (!launch_line.empty() && (launch_line.back() == '\n' || launch_line.back() == '\r'))
    launch_line.pop_back();
  ClientSession client(ScanWords(launch_line, 20));
  WindowPicture picture;
  const ChannelChoice choice = ChooseServerAndChannel(client, login_record, picture, &settings);
  const std::string& window = choice.window;
  const bool channel_reached =
      choice.select_sent &&
      client.WaitUntil([&] { return char_record.WaitForType(kCharListRequestType, 0); }, 15000);
  CreationRun creation;
  if (channel_reached) creation = CreateWalker(client, window, char_record, picture);
  // The look its creation picked, which the world dresses the character in on the map.
  const std::vector<Canvas::Colour> own_look = CreatedLook(char_record.Lines());
  bool entered = false, arrived = false, stage_drawn = false;
  if (creation.emblem_missing.empty()) {
    Click(client, window, 330, 500);
    Click(client, window, 924, 680);
    entered = client.WaitUntil([&] { return field_record.WaitForType(24, 0); }, 20000);
  }
  if (entered) arrived = client.WaitUntil([&] { return field_record.WaitForType(29, 0); }, 20000);

  // What the pictures showed of the marked motions, whichever step took them.
  struct Sightings {
    bool rival_wind_up = false, rival_skill_motion = false, own_spell = false,
         own_knock_back = false, rival_strike = false;
  } seen;
  // The last picture's figures: the own, the rival's, the skill's shot and the beetle.
  Figure own_box, rival_box, ball_box, beetle_box;
  uint32_t shots = 0, shot_ms = 0;
  // Whether the picture shows a strike effect beside the rival, nearer it than the own figure
  // (the own figure's swings draw the same effect).
  auto strike_beside_rival = [&](const WindowPicture& out) {
    if (!rival_box.found) return false;
    const Figure strike = StrikeOverSkyBox(out);
    if (!strike.found || strike.pixels < 20) return false;
    const int32_t strike_mid = (strike.left + strike.right) / 2;
    const int32_t rival_off = std::abs(strike_mid - (rival_box.left + rival_box.right) / 2);
    const int32_t own_off = own_box.found
                                ? std::abs(strike_mid - (own_box.left + own_box.right) / 2)
                                : std::numeric_limits<int32_t>::max();
    return rival_off < 150 && rival_off < own_off;
  };
  // Reads a dump into `out` and looks at it.
  auto look = [&](const std::string& file, WindowPicture& out) {
    std::string e;
    if (!ParseXwd(ReadBytes(file.c_str()), out, e)) return false;
    const std::vector<Figure> boxes =
        ColourBoxes(out, {own_look.empty() ? kClear : own_look[0], kFemaleBodyColour,
                          kLaunchEffectColour, kFieldMonsterColour});
    own_box = own_look.empty() ? Figure{} : OwnFigureAround(out, boxes[0], own_look);
    rival_box = boxes[1];
    // The swing's strike effect beside the rival while it swings.
    if (ShowsMotion(out, rival_box, 11) && strike_beside_rival(out)) seen.rival_strike = true;
    ball_box = boxes[2];
    beetle_box = boxes[3];
    seen.rival_wind_up = seen.rival_wind_up || ShowsMotion(out, rival_box, 10);
    seen.rival_skill_motion = seen.rival_skill_motion || ShowsMotion(out, rival_box, 11);
    seen.own_spell = seen.own_spell || ShowsMotion(out, own_box, kLaunchMotion);
    seen.own_knock_back = seen.own_knock_back || ShowsMotion(out, own_box, 15);
    return true;
  };
  auto shot = [&](const char* file, WindowPicture& out) {
    const uint32_t shot_start = TickCount();
    ++shots;
    const bool taken =
        client.RunX({"xwd", "-id", window, "-silent", "-out", file}, nullptr, 5000) &&
        look(file, out);
    shot_ms += TickCount() - shot_start;
    return taken;
  };
  if (arrived) {
    // After the fade-in: the map, the own figure and the beetle.
    stage_drawn = client.WaitUntil(
        [&] {
          return shot("stage.xwd", picture) && ColourShare(picture, kSkyColour) > 0.3 &&
                 PlatformTop(picture) >= 0 && OneFigure(OwnFigure(picture, own_look)) &&
                 ColourShare(picture, kFieldMonsterColour) > 0.0006;
        },
        30000);
  }
  // Where the own character is: its last move to the relay, the start point before any.
  auto own_at = [&] {
    const std::vector<RelayMove> moves = RelayMoves(field_record.Lines(), settings, false);
    return moves.empty() ? RelayMove{static_cast<float>(settings.start_x),
                                     static_cast<float>(kFieldFloorRow * 32)}
                         : moves.back();
  };
  // Walks with `key` held until a picture shows `there`; false when none did within
  // `limit_ms`. The relay hears of a walk only now and then, the pictures show it as it goes:
  // distances between figures in one picture are the map's.
  auto walk_until = [&](const char* key, const std::function<bool(const WindowPicture&)>& there,
                        uint32_t limit_ms) {
    if (shot("walk.xwd", picture) && there(picture)) return true;
    HoldKey(client, window, key, true);
    const bool arrived_there =
        client.WaitUntil([&] { return shot("walk.xwd", picture) && there(picture); }, limit_ms);
    HoldKey(client, window, key, false);
    SleepMs(600);  // the walk stops and its last move reaches the relay
    return arrived_there;
  };
  // The floor between the own figure's middle and the platform's left end; none: kFar.
  constexpr int32_t kFar = 1 << 20;
  auto platform_gap = [&](const WindowPicture& p) {
    const Figure own = OwnFigure(p, own_look);
    const Figure platform = ColourBox(p, kPlatformColour);
    return own.found && platform.found ? platform.left - (own.left + own.right) / 2 : kFar;
  };

  const Canvas::Colour kButtonGreen = kTalkButtonGreen;
  const auto talk_lines = TalkButtonLines;
  // Clicks the guide until his talk shows `count` lines or more; the lines, or none.
  auto talk_to_guide = [&](size_t count) {
    std::vector<TalkLine> lines;
    for (int attempt = 0; attempt < 4 && lines.size() < count && !client.ended(); ++attempt) {
      if (!shot("guide.xwd", picture)) continue;
      const Figure guide = ColourBox(picture, kFieldNpcColour);
      if (!guide.found) continue;
      Click(client, window, (guide.left + guide.right) / 2, (guide.top + guide.bottom) / 2);
      client.WaitUntil(
          [&] {
            lines = shot("talk.xwd", picture) ? talk_lines(picture) : std::vector<TalkLine>{};
            return lines.size() >= count;
          },
          3000);
    }
    return lines;
  };
  // Clicks a talk line and waits until the talk shows `count` lines.
  auto click_line = [&](const TalkLine& line, size_t count, std::vector<TalkLine>& after) {
    Click(client, window, line.x + 12, line.y);
    return client.WaitUntil(
        [&] {
          after = shot("talk.xwd", picture) ? talk_lines(picture) : std::vector<TalkLine>{};
          return after.size() == count;
        },
        3000);
  };
  // The role's sends of one type.
  auto sent_of = [&](uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (const ReceivedMessage& m : field_record.Lines())
      if (m.sent && m.connection != 0 && m.payload.size() >= 4 &&
          GetLe16(m.payload.data() + 2) == type)
        out.push_back(m.payload);
    return out;
  };
  // A new player idles at the start point, reading, and stands safe: full HP, and the beetle
  // strikes only near it. The role sends no blow at all to a character out of its reach, so a
  // few of its blow periods show what five minutes would: no blow (56, the attack kind), no HP
  // lost (70), the HP gauge full.
  bool idled_safe = false;
  int32_t idle_blows = -1, idle_damage = -1;
  if (stage_drawn) {
    auto blows = [&] {
      int32_t n = 0;
      for (const std::vector<uint8_t>& m : sent_of(56))
        if (m.size() >= 13 && m[12] == FieldRoleServer::kMonsterAttack) ++n;
      return n;
    };
    const int32_t blows_before = blows();
    const size_t damage_before = field_record.Count(70);
    SleepMs(6 * settings.field_monster_attack_ms + 1000);
    idle_blows = blows() - blows_before;
    idle_damage = static_cast<int32_t>(field_record.Count(70) - damage_before);
    int32_t red_left = -1, red_right = -1;
    if (shot("idle.xwd", picture))
      for (int32_t y = 0; y < std::min(picture.height, 100); ++y)
        for (int32_t x = 0; x < std::min(picture.width, 400); ++x)
          if (picture.Near(picture.At(x, y), Canvas::Colour{200, 50, 50, 255})) {
            red_left = red_left < 0 ? x : std::min(red_left, x);
            red_right = std::max(red_right, x);
          }
    idled_safe =
        idle_blows == 0 && idle_damage == 0 && red_left >= 0 && red_right - red_left + 1 >= 160;
  }
  // The guide's quest, offered at arrival: its button shows the offer's first page, Next its
  // last with the accept (the second line) and the decline; the accept (122) puts the quest under
  // way, which the role answers (128 in state 1).
  bool quest_offered = false, quest_paged = false, quest_taken = false, quest_under_way = false;
  if (stage_drawn) {
    std::vector<TalkLine> lines = talk_to_guide(2);
    quest_offered = !lines.empty();
    std::vector<TalkLine> page;
    quest_paged = quest_offered && click_line(lines[0], 1, page) && click_line(page[0], 3, page);
    if (quest_paged) {
      Click(client, window, page[1].x + 12, page[1].y);
      quest_taken = client.WaitUntil([&] { return field_record.Count(122) > 0; }, 5000);
    }
    // A talk left open keeps the keys: BYE closes it.
    if (quest_offered && !quest_taken) Click(client, window, 708, 478);
    quest_under_way = quest_taken && client.WaitUntil(
                                         [&] {
                                           for (const auto& m : sent_of(128))
                                             if (m.size() >= 28 && m[26] == 1) return true;
                                           return false;
                                         },
                                         5000);
  }

  // The jump onto the platform: from the floor a little left of it, Up with Right held.
  const float platform_left = static_cast<float>(kPlatformFirstColumn * 32);
  const float platform_right = static_cast<float>((kPlatformLastColumn + 1) * 32);
  const float platform_top = static_cast<float>(kPlatformRow * 32);
  bool reached_platform_side = false, on_platform = false, drawn_on_platform = false;
  RelayMove after_jump{};
  if (stage_drawn) {
    // A held walk overshoots by as long as a picture takes, which a loaded machine makes long:
    // near the platform the figure is placed by short steps, a picture after each.
    auto step_to_jump_spot = [&] {
      for (int step = 0; step < 40; ++step) {
        if (!shot("walk.xwd", picture)) continue;
        const int32_t gap = platform_gap(picture);
        if (gap == kFar) return false;
        if (gap >= 24 && gap <= 64) return true;
        PressKeys(client, window, {gap > 64 ? "Right" : "Left"}, 80);
        SleepMs(350);
      }
      return false;
    };
    for (int attempt = 0; attempt < 5 && !on_platform; ++attempt) {
      const bool right_side =
          walk_until(
              "Right", [&](const WindowPicture& p) { return platform_gap(p) <= 160; }, 12000) &&
          step_to_jump_spot();
      reached_platform_side = reached_platform_side || right_side;
      HoldKey(client, window, "Right", true);
      SleepMs(150);
      PressKeys(client, window, {"Up"});
      SleepMs(450);
      HoldKey(client, window, "Right", false);
      // Landed where it stands: its moves stop.
      SleepMs(1500);
      after_jump = own_at();
      on_platform = std::abs(after_jump.y - platform_top) <= 4.0f &&
                    after_jump.x >= platform_left - 16.0f && after_jump.x <= platform_right + 16.0f;
    }
    // In the picture the whole own figure stands above the platform's top row.
    client.WaitUntil(
        [&] {
          if (!shot("on-platform.xwd", picture)) return false;
          const Figure own = OwnFigure(picture, own_look);
          const int32_t top = PlatformTop(picture);
          drawn_on_platform = own.found && top >= 0 && own.bottom < top;
          return drawn_on_platform;
        },
        5000);
  }
  // The character's pet, Moss, comes with it and follows it up onto the platform.
  bool pet_on_platform = false;
  if (drawn_on_platform) {
    client.WaitUntil(
        [&] {
          if (!shot("pet-on-platform.xwd", picture)) return false;
          const Figure pet = ColourBox(picture, kWorldPetColour);
          const int32_t top = PlatformTop(picture);
          pet_on_platform = pet.found && top >= 0 && pet.bottom < top;
          return pet_on_platform;
        },
        10000);
  }

  // A chat line: Enter opens it, the text is typed, Enter sends it; the world says it back.
  const std::string chat = "hello moor";
  bool chat_line_drawn = false, chat_sent = false, chat_said_back = false;
  int32_t chat_changed = 0;
  WindowPicture before_chat;
  if (stage_drawn && shot("before-chat.xwd", before_chat)) {
    PressKeys(client, window, {"Return"});
    PressKeys(client, window, KeysOf(chat));
    // The open line with its text: the chat window's input row, in the window's bottom left
    // below the figures' feet, changes.
    WindowPicture typed;
    client.WaitUntil(
        [&] {
          if (!shot("chat-line.xwd", typed)) return false;
          chat_changed = ChangedPixels(before_chat, typed, 0, typed.height - 98, typed.width / 2,
                                       typed.height);
          chat_line_drawn = chat_changed > 300;
          return chat_line_drawn;
        },
        3000);
    PressKeys(client, window, {"Return"});
    auto said = [&](bool sent) {
      for (const ReceivedMessage& m : field_record.Lines()) {
        if (m.sent != sent || m.connection == 0 || m.payload.size() < 240 ||
            GetLe16(m.payload.data() + 2) != 23)
          continue;
        if (std::string(reinterpret_cast<const char*>(m.payload.data() + 40)) == chat) return true;
      }
      return false;
    };
    chat_sent = client.WaitUntil([&] { return said(false); }, 5000);
    chat_said_back = chat_sent && client.WaitUntil([&] { return said(true); }, 3000);
  }

  // The knock line: the world answers with a hit that names the rival as its attacker (45, then
  // the lock value 377), so the knock-back brakes and motion 15 stands for its whole slide, about
  // half a second. The dumps are taken first, right after the line goes, and looked at afterwards.
  // A monster's touch names no attacker and knocks back for one update only, which a picture
  // seldom catches.
  bool knock_answered = false, knock_shown = false;
  int32_t knock_lines = 0;
  auto knocks_sent = [&] {
    size_t n = 0;
    for (const ReceivedMessage& m : field_record.Lines())
      if (m.sent && m.connection != 0 && m.payload.size() >= 16 &&
          GetLe16(m.payload.data() + 2) == 377)
        ++n;
    return n;
  };
  while (stage_drawn && knock_lines < 3 && !knock_shown && !client.ended()) {
    ++knock_lines;
    const size_t before = knocks_sent();
    PressKeys(client, window, {"Return"});
    PressKeys(client, window, KeysOf(settings.field_knock_chat));
    PressKeys(client, window, {"Return"});
    // The hit comes back over the link and the slide follows: the dumps cover a stretch of
    // time well past it, which a count of them does not when they come quickly.
    constexpr int kBurstMs = 1500, kBurstLimit = 60;
    const std::string stem = "knock-back-" + std::to_string(knock_lines);
    client.RunX({"sh", "-c", DumpFor(window, stem, kBurstMs, kBurstLimit)}, nullptr, 20000);
    for (int i = 1; i <= kBurstLimit && !knock_shown; ++i) {
      const std::string file = stem + "-" + std::to_string(i) + ".xwd";
      if (!std::filesystem::exists(file)) break;
      if (look(file, picture)) knock_shown = ShowsMotion(picture, own_box, 15);
    }
    knock_answered =
        knock_answered || client.WaitUntil([&] { return knocks_sent() > before; }, 3000);
    // The slide and its stun run down before the next line.
    SleepMs(1200);
  }

  // The skill uses (118) of one skill by (tab, index).
  auto skill_uses_of = [&](uint8_t tab, uint8_t index) {
    size_t n = 0;
    for (const ReceivedMessage& m : field_record.Lines())
      if (!m.sent && m.connection != 0 && m.well_framed && m.payload.size() >= 29 &&
          GetLe16(m.payload.data() + 2) == 118 && m.payload[12] == tab && m.payload[13] == index)
        ++n;
    return n;
  };
  // The aura skill: X switches its aura on, which then shows on the own figure until the world
  // switches it off its time later.
  bool aura_used = false, aura_shown = false, aura_ended = false;
  auto aura_on_figure = [&](const WindowPicture& p) {
    const Figure own = OwnFigure(p, own_look);
    const Figure aura = ColourBox(p, kAuraEffectColour);
    return own.found && aura.found && aura.pixels >= 40 &&
           std::abs((aura.left + aura.right) / 2 - (own.left + own.right) / 2) <= 40;
  };
  if (stage_drawn) {
    const auto uses_before =
        skill_uses_of(settings.field_aura_skill_tab, settings.field_aura_skill_index);
    for (int attempt = 0; attempt < 4 && !aura_used; ++attempt) {
      PressKeys(client, window, {"x"});
      aura_used = client.WaitUntil(
          [&] {
            return skill_uses_of(settings.field_aura_skill_tab, settings.field_aura_skill_index) >
                   uses_before;
          },
          1500);
    }
    aura_shown = aura_used &&
                 client.WaitUntil(
                     [&] { return shot("aura.xwd", picture) && aura_on_figure(picture); }, 4000);
    aura_ended = aura_shown && client.WaitUntil(
                                   [&] {
                                     return shot("aura-ended.xwd", picture) &&
                                            OwnFigure(picture, own_look).found &&
                                            ColourBox(picture, kAuraEffectColour).pixels < 10;
                                   },
                                   settings.field_aura_ms + 4000);
  }

  // The skill's shot: from the floor a few steps right of the beetle, facing it, Z throws the
  // shot at the spell's launch event; it flies left across the picture and ends at the beetle,
  // which the shot's hit report (0x0045 with the skill) names. A throw seen too seldom (a loaded
  // machine takes few pictures) is thrown again once the cool-down has run down.
  auto skill_uses = [&] {
    const std::vector<uint16_t> all = field_record.Types();
    return std::count(all.begin(), all.end(), uint16_t{118});
  };
  auto skill_hits = [&] {
    size_t n = 0;
    for (const ReceivedMessage& m : field_record.Lines())
      if (!m.sent && m.connection != 0 && m.payload.size() >= 52 &&
          GetLe16(m.payload.data() + 2) == 0x0045 &&
          static_cast<int16_t>(GetLe16(m.payload.data() + 14)) == settings.field_monster_id &&
          static_cast<int32_t>(GetLe32(m.payload.data() + 28)) == settings.field_quick_skill)
        ++n;
    return n;
  };
  bool shot_placed = false, launch_seen = false, shot_flew = false, shot_ended = false;
  int32_t throws = 0;
  // The pictures of a throw's flight, and the quickest burst of them: a machine that takes
  // longer than 150 ms a picture cannot show a half-second flight at two places.
  constexpr int kShotBurst = 14;
  uint32_t fastest_burst_ms = UINT32_MAX;
  std::vector<int32_t> flight;  // the shot's middle column in each picture of it in flight
  if (stage_drawn) {
    // Down on the floor (the body's lowest row below the platform's top), right of the beetle
    // and within the shot's reach, facing it. The beetle walks its floor, so the figure may
    // stand left of it: then it walks right past it first.
    auto gap = [&](const WindowPicture& p) {
      const Figure own = OwnFigure(p, own_look);
      const Figure beetle = ColourBox(p, kFieldMonsterColour);
      return own.found && beetle.found ? own.left - beetle.right : kFar;
    };
    auto place_for_shot = [&] {
      // At least a few figures' widths away: the beetle's box reaches past its picture, and a
      // short flight ends before a loaded machine's first dump.
      if (shot("walk.xwd", picture) && gap(picture) < 120)
        walk_until(
            "Right", [&](const WindowPicture& p) { return gap(p) >= 260; }, 8000);
      const bool placed = walk_until(
          "Left",
          [&](const WindowPicture& p) {
            const int32_t g = gap(p);
            return g >= 120 && g <= 400 && OwnFigure(p, own_look).bottom > PlatformTop(p);
          },
          15000);
      PressKeys(client, window, {"Left"}, 60);  // facing the beetle
      SleepMs(300);
      return placed;
    };
    shot_placed = place_for_shot();
    // Two cores shared with the picture dumps can starve the client of frames: up to eight
    // throws.
    while (shot_placed && throws < 8 && !(shot_flew && shot_ended) && !client.ended()) {
      if (throws++ > 0) {
        SleepMs(static_cast<uint32_t>(settings.field_quick_skill_cool_down * 1000.0f) + 300);
        place_for_shot();
      }
      const size_t hits_before = skill_hits();
      // The flight lasts a few tenths of a second: Z goes down in the dumps' own shell, so that
      // the first dump follows it at once (a tool started after the key comes late on a loaded
      // machine), a short pause between two so that the client draws its next frames (on two
      // cores the dumps take its time); they are looked at afterwards.
      const std::string burst =
          DumpBurst(window, "skill-shot", kShotBurst, "0.05",
                    "xdotool windowfocus " + window +
                        " keydown z || exit 1; (sleep 0.1; xdotool keyup z) & ");
      const uint32_t burst_start = TickCount();
      client.RunX({"sh", "-c", burst}, nullptr, 20000);
      fastest_burst_ms = std::min(fastest_burst_ms, TickCount() - burst_start);
      std::vector<int32_t> this_throw;
      for (int i = 1; i <= kShotBurst; ++i) {
        if (!look("skill-shot-" + std::to_string(i) + ".xwd", picture)) continue;
        if (!ball_box.found || ball_box.pixels < 10) continue;
        const int32_t at = (ball_box.left + ball_box.right) / 2;
        this_throw.push_back(at);
        // In flight: between the beetle and the own figure.
        if (beetle_box.found && own_box.found && at > beetle_box.right - 24 && at < own_box.left)
          flight.push_back(at);
      }
      // After the shot's hit report, a picture without it.
      const bool hit = client.WaitUntil([&] { return skill_hits() > hits_before; }, 2000);
      const bool gone = hit && client.WaitUntil(
                                   [&] {
                                     return shot("skill-shot.xwd", picture) &&
                                            !(ball_box.found && ball_box.pixels >= 10);
                                   },
                                   2000);
      launch_seen = launch_seen || !this_throw.empty();
      // Each throw flies the same way from the same place: the places it was seen at, in any
      // of the throws, lie apart along its way.
      shot_flew = flight.size() >= 2 && *std::max_element(flight.begin(), flight.end()) -
                                                *std::min_element(flight.begin(), flight.end()) >=
                                            20;
      shot_ended = shot_ended || (hit && gone && !this_throw.empty());
    }
  }

  // The beetle wanders, so a Space may be pressed within the guide's reach: it talks to him
  // too, and his open dialog keeps the keys. BYE closes it.
  auto talk_open = [&] {
    return shot("talk.xwd", picture) && ColourShare(picture, kButtonGreen) > 0.0004;
  };
  auto close_talk = [&] {
    for (int attempt = 0; attempt < 3 && talk_open(); ++attempt) {
      Click(client, window, 708, 478);  // BYE, at the dialog's lower right corner
      client.WaitUntil([&] { return !talk_open(); }, 3000);
    }
  };
  // The beetle: walked to, then Space until it dies.
  bool reached_beetle = false, beetle_dead = false, beetle_gone = false;
  int32_t loot_x = -1;
  size_t hit_reports = 0;
  int32_t space_presses = 0;
  auto count_hits = [&] {
    size_t n = 0;
    for (const ReceivedMessage& m : field_record.Lines())
      if (!m.sent && m.connection != 0 && m.payload.size() >= 52 &&
          GetLe16(m.payload.data() + 2) == 0x0045 &&
          static_cast<int16_t>(GetLe16(m.payload.data() + 14)) == settings.field_monster_id)
        ++n;
    return n;
  };
  auto death_answered = [&] {
    for (const ReceivedMessage& m : field_record.Lines())
      if (m.sent && m.payload.size() >= 96 && GetLe16(m.payload.data() + 2) == 56 &&
          m.payload[12] == FieldRoleServer::kMonsterDeath)
        return true;
    return false;
  };
  if (stage_drawn) {
    // Left until the own figure stands a step right of the beetle, facing it: within the swing's
    // reach, clear of the beetle's touch (the walk goes on a little after the picture).
    reached_beetle = walk_until(
        "Left",
        [&](const WindowPicture& p) {
          const Figure own = OwnFigure(p, own_look);
          const Figure beetle = ColourBox(p, kFieldMonsterColour);
          return own.found && beetle.found && own.left - beetle.right <= 60;
        },
        15000);
    // A loaded machine draws late, so a walk can stop inside the beetle or past it, swinging
    // away from it: back right until the figure stands clear on its right, and Left turns the
    // figure to it again.
    auto face_beetle = [&] {
      auto clear_right = [&](const WindowPicture& p) {
        const Figure own = OwnFigure(p, own_look);
        const Figure beetle = ColourBox(p, kFieldMonsterColour);
        return !own.found || !beetle.found || own.left - beetle.right >= 8;
      };
      auto within_reach = [&](const WindowPicture& p) {
        const Figure own = OwnFigure(p, own_look);
        const Figure beetle = ColourBox(p, kFieldMonsterColour);
        return own.found && beetle.found && own.left - beetle.right <= 60;
      };
      if (!walk_until("Right", clear_right, 5000)) return;
      // The beetle walks its floor: when it walked off, back to a step right of it.
      if (walk_until("Left", within_reach, 8000) && !walk_until("Right", clear_right, 5000)) return;
      PressKeys(client, window, {"Left"});
      SleepMs(300);
    };
    const uint32_t start = TickCount();
    while (!beetle_dead && space_presses < 20 && TickCount() - start < 25000 && !client.ended()) {
      PressKeys(client, window, {"space"});
      ++space_presses;
      beetle_dead = client.WaitUntil(death_answered, 500);
      if (!beetle_dead && space_presses % 4 == 0) {
        close_talk();
        face_beetle();
      }
    }
    hit_reports = count_hits();
    if (beetle_dead) {
      beetle_gone = client.WaitUntil(
          [&] {
            if (!shot("beetle-gone.xwd", picture)) return false;
            return ColourShare(picture, kFieldMonsterColour) < 0.0001;
          },
          10000);
    }
  }

  // The party: Ctrl picks up the beetle's loot (76); the world answers with the level-up and the
  // rival's party invitation, whose question the OK accepts (156); the member list (157) that
  // follows shows the party window below the character windows, with the rival's row and name.
  bool loot_picked = false, invitation_asked = false, invitation_accepted = false,
       party_shown = false;
  const Canvas party_row = InterfaceArt("Dialog_PartyInfo.spr")[0];
  // The party rows start under the soul icon window, whose empty panel looks much like a row: the
  // search for a row's middle starts below the window's middle.
  const int32_t soul_height = InterfaceArt("Dialog_JQV_Zuv.spr")[0].height();
  const int32_t rows_top = 40 + soul_height + soul_height / 2;
  // The first row's picture at the left edge below the character windows, with light name
  // strokes on it (the name is drawn small: its smoothed strokes are light, seldom white).
  auto party_row_named = [&](const WindowPicture& in) {
    int32_t x = 0, y = 0;
    if (!FindArt(in, party_row, party_row.width() / 2 - 2, rows_top, party_row.width() / 2 + 3, 320,
                 kShownShare, x, y))
      return false;
    int32_t light = 0;
    for (int32_t py = y - party_row.height() / 2 + 4; py < y; ++py)
      for (int32_t px = 4; px < party_row.width() - 4; ++px)
        if (const Canvas::Colour p = in.At(px, py); p.r > 150 && p.g > 150 && p.b > 150) ++light;
    return light >= 10;
  };
  // The loot on the ground: the staff's wood in the band over the floor (the quick slots' potion
  // corks below share its colour). Its middle, or -1.
  auto loot_mid = [](const WindowPicture& p) {
    Figure f;
    for (int32_t y = 400; y < std::min(p.height, 620); ++y)
      for (int32_t x = 0; x < p.width; ++x) {
        if (!p.Near(p.At(x, y), world::kWood)) continue;
        f.left = f.found ? std::min(f.left, x) : x;
        f.right = f.found ? std::max(f.right, x) : x;
        f.found = true;
      }
    return f.found ? (f.left + f.right) / 2 : -1;
  };
  auto own_mid = [&](const WindowPicture& p) {
    const Figure own = OwnFigure(p, own_look);
    return own.found ? (own.left + own.right) / 2 : -1;
  };
  int32_t loot_own_mid = -1;
  if (beetle_gone) {
    for (int attempt = 0; attempt < 8 && !loot_picked; ++attempt) {
      close_talk();
      // The loot may lie beyond reach (it falls at the beetle's spot, and a knock-back pushes the
      // figure off it): a walk to it first.
      if (shot("loot.xwd", picture)) {
        loot_x = loot_mid(picture);
        loot_own_mid = own_mid(picture);
        if (loot_x >= 0 && loot_own_mid >= 0 && std::abs(loot_own_mid - loot_x) > 30)
          walk_until(
              loot_own_mid > loot_x ? "Left" : "Right",
              [&](const WindowPicture& p) {
                const int32_t at = loot_mid(p), own = own_mid(p);
                return at < 0 || own < 0 || std::abs(own - at) <= 30;
              },
              4000);
      }
      PressKeys(client, window, {"Control_L"});
      loot_picked = client.WaitUntil([&] { return field_record.Count(76) > 0; }, 1500);
    }
  }
  if (loot_picked) {
    // The question stands at the bottom of the screen, its OK the yes.
    const Canvas ok_art = InterfaceArt("btn_ok.spr")[0];
    int32_t ok_x = 0, ok_y = 0;
    invitation_asked = client.WaitUntil(
        [&] {
          return shot("invitation.xwd", picture) &&
                 FindArt(picture, ok_art, kSelectColumns * 16 - 200, kSelectRows * 32 - 200,
                         kSelectColumns * 16 + 200, kSelectRows * 32, 0.8, ok_x, ok_y);
        },
        10000);
    if (invitation_asked) {
      Click(client, window, ok_x, ok_y);
      invitation_accepted = client.WaitUntil([&] { return field_record.Count(156) > 0; }, 5000);
    }
  }
  if (invitation_accepted) {
    party_shown = client.WaitUntil(
        [&] { return shot("party.xwd", picture) && party_row_named(picture); }, 10000);
  }
  // The party's leave, from the rival's row's menu.
  // The lead entrusted from the rival's row's menu: the question's OK names the rival.
  EntrustRun entrust;
  if (party_shown) entrust = EntrustTheLead(client, window, field_record, rows_top);
  PartyLeaveRun party_leave;
  if (party_shown) party_leave = LeaveTheParty(client, window, field_record, rows_top);

  // The beetle's kill counted for the quest (128 with the kill, still under way), and the
  // guide's talk now starts with his answer that finishes the quest: it asks for the reward
  // (124), and the role marks the quest done (128 in state 2) and pays its money (107). BYE
  // closes the talk, which shows his thanks and no more buttons.
  bool kill_counted = false, quest_finished = false, quest_done = false, reward_paid = false;
  for (const auto& m : sent_of(128))
    kill_counted = kill_counted || (m.size() >= 28 && m[26] == 1 && GetLe32(m.data() + 12) >= 1);
  if (kill_counted && quest_under_way) {
    close_talk();
    const std::vector<TalkLine> lines = talk_to_guide(2);
    if (!lines.empty()) {
      Click(client, window, lines[0].x + 12, lines[0].y);
      quest_finished = client.WaitUntil([&] { return field_record.Count(124) > 0; }, 5000);
    }
    quest_done = quest_finished && client.WaitUntil(
                                       [&] {
                                         for (const auto& m : sent_of(128))
                                           if (m.size() >= 28 && m[26] == 2) return true;
                                         return false;
                                       },
                                       5000);
    for (const auto& m : sent_of(107))
      reward_paid =
          reward_paid ||
          (m.size() >= 20 &&
           GetLe32(m.data() + 12) == static_cast<uint32_t>(kFieldMoney + kFieldQuestRewardMoney));
    // The talk stays open with the guide's thanks: BYE, at its lower right corner, closes it.
    if (quest_finished) {
      Click(client, window, 708, 478);
      SleepMs(500);
    }
  }

  // The quest journal: Q opens it over the stage; its DONE tab lists the finished quest under
  // the field's area group, a row with the area's name and count, which a click opens to the
  // quest's own row; Q closes the journal again.
  bool journal_shown = false, journal_group_drawn = false, journal_quest_drawn = false,
       journal_closed = false;
  {
    constexpr int32_t kJournalX = 140, kJournalY = 160;  // the journal's place on the screen
    constexpr int32_t kTreeX = kJournalX + 17, kTreeY = kJournalY + 69, kTreeWidth = 319,
                      kTreeRow = 22;
    const Canvas journal_art = InterfaceArt("Dlg_Quest_Neo.spr")[0];
    const Canvas done_tab = InterfaceArt("Btn_NewQuestDlg_CompleteQuest.spr")[0];
    const std::vector<ArtPlace> journal = {{"the journal", "Dlg_Quest_Neo.spr", 0,
                                            kJournalX + journal_art.width() / 2,
                                            kJournalY + journal_art.height() / 2}};
    // Light text strokes in one row of the tree, off its left edge.
    auto row_lit = [&](const WindowPicture& in, int32_t row) {
      int32_t light = 0;
      for (int32_t y = kTreeY + row * kTreeRow; y < kTreeY + (row + 1) * kTreeRow; ++y)
        for (int32_t x = kTreeX + 4; x < kTreeX + kTreeWidth; ++x)
          if (const Canvas::Colour c = in.At(x, y); c.r > 170 && c.g > 170 && c.b > 170) ++light;
      return light >= 12;
    };
    if (quest_done) {
      close_talk();
      PressKeys(client, window, {"q"});
      journal_shown = WaitForArt(client, window, "journal.xwd", journal, 5000, picture).empty();
    }
    if (journal_shown) {
      Click(client, window, kJournalX + 162 + done_tab.width() / 2,
            kJournalY + 32 + done_tab.height() / 2);
      journal_group_drawn = client.WaitUntil(
          [&] {
            return shot("journal-done.xwd", picture) && row_lit(picture, 0) && !row_lit(picture, 1);
          },
          5000);
    }
    if (journal_group_drawn) {
      Click(client, window, kTreeX + 60, kTreeY + kTreeRow / 2);
      journal_quest_drawn = client.WaitUntil(
          [&] { return shot("journal-quest.xwd", picture) && row_lit(picture, 1); }, 5000);
    }
    if (journal_shown) {
      client.RunX({"xdotool", "mousemove", "--window", window, "60", "700"}, nullptr, 5000);
      PressKeys(client, window, {"q"});
      journal_closed = client.WaitUntil(
          [&] {
            return shot("journal-closed.xwd", picture) && !MissingArt(picture, journal).empty();
          },
          5000);
    }
  }

  // Z: the strike of the quick slot, its use (118) sent; once its cool-down has run down, Z
  // uses it again (a Z while it runs is refused, so the presses repeat until one goes).
  bool z_sent = false, z_again = false;
  if (stage_drawn) {
    close_talk();
    // A figure still in a hit reaction or a knock-back's stun refuses the skill: Z again until
    // it goes.
    const auto uses_before = skill_uses();
    for (int attempt = 0; attempt < 12 && !z_sent; ++attempt) {
      PressKeys(client, window, {"z"});
      z_sent = client.WaitUntil([&] { return skill_uses() > uses_before; }, 1500);
    }
    for (int attempt = 0; z_sent && !z_again && attempt < 8; ++attempt) {
      SleepMs(1000);
      PressKeys(client, window, {"z"});
      z_again = client.WaitUntil([&] { return skill_uses() > uses_before + 1; }, 1000);
    }
  }
  // The rival swings every few seconds: when the road's pictures missed its wind-up or its skill
  // motion, pictures are taken until both showed.
  if (stage_drawn && !(seen.rival_wind_up && seen.rival_skill_motion)) {
    client.WaitUntil(
        [&] {
          shot("rival-swing.xwd", picture);
          return seen.rival_wind_up && seen.rival_skill_motion;
        },
        settings.rival_attack_interval_ms * 2 + 1000);
  }
  // Dressed by its information update (545), the rival stays drawn in every picture of its
  // swings, and its weapon's strike effect shows beside it. The strike comes near the end of the
  // skill motion that follows the wind-up and fades out within about 13 updates, so a single
  // picture seldom catches it: pictures are taken until one shows the strike or the swing, and
  // then a burst of dumps follows the swing through its strike. Each burst's pictures are kept
  // and listed on a line of their own (w wind-up, s skill motion, * strike beside the rival, o a
  // strike elsewhere, . neither, - unreadable).
  uint32_t rival_pictures = 0, rival_unseen = 0;
  int32_t strike_bursts = 0;
  bool strike_in_burst = false;
  auto rival_picture = [&](const std::string& file) {
    if (!look(file, picture)) return false;
    ++rival_pictures;
    if (!rival_box.found) ++rival_unseen;
    return true;
  };
  if (stage_drawn) {
    const uint32_t start = TickCount();
    // A loaded machine takes half a second a picture and can miss several swings in a row.
    while (!strike_in_burst && strike_bursts < 6 && !client.ended() &&
           TickCount() - start < 45000) {
      bool wind_up = false;
      client.WaitUntil(
          [&] {
            if (!client.RunX({"xwd", "-id", window, "-silent", "-out", "rival-swing.xwd"}, nullptr,
                             5000) ||
                !rival_picture("rival-swing.xwd"))
              return false;
            strike_in_burst = strike_in_burst || strike_beside_rival(picture);
            // A slow picture rate can step over the short wind-up into the skill motion, whose
            // strike is still to come.
            wind_up = ShowsMotion(picture, rival_box, 10) || ShowsMotion(picture, rival_box, 11);
            return wind_up || strike_in_burst;
          },
          settings.rival_attack_interval_ms + 1000);
      if (!wind_up || strike_in_burst) continue;
      ++strike_bursts;
      // The wind-up and the skill motion take 24 updates (600 ms) and the strike shows near the
      // skill motion's end: the dumps run on well past that, however late the burst began.
      constexpr int kBurstMs = 1400, kBurstLimit = 60;
      const std::string stem = "rival-strike-" + std::to_string(strike_bursts);
      const uint32_t burst_start = TickCount();
      client.RunX({"sh", "-c", DumpFor(window, stem, kBurstMs, kBurstLimit)}, nullptr, 20000);
      const uint32_t burst_ms = TickCount() - burst_start;
      std::string marks;
      for (int i = 1; i <= kBurstLimit; ++i) {
        const std::string file = stem + "-" + std::to_string(i) + ".xwd";
        if (!std::filesystem::exists(file)) break;
        char mark = '-';
        if (rival_picture(file)) {
          const bool strike = strike_beside_rival(picture);
          strike_in_burst = strike_in_burst || strike;
          const Figure s = StrikeOverSkyBox(picture);
          mark = strike                                ? '*'
                 : ShowsMotion(picture, rival_box, 10) ? 'w'
                 : ShowsMotion(picture, rival_box, 11) ? 's'
                 : s.found && s.pixels >= 20           ? 'o'
                                                       : '.';
          if (s.found && s.pixels >= 20 && !strike)
            std::printf("[ road ] %s-%d strike box %d-%d (%d px), rival %d-%d, own %d-%d\n",
                        stem.c_str(), i, s.left, s.right, s.pixels, rival_box.left, rival_box.right,
                        own_box.left, own_box.right);
        }
        marks += mark;
        if (strike_in_burst) break;  // the later pictures need no look
      }
      std::printf("[ road ] rival burst %d: %s in %u ms\n", strike_bursts, marks.c_str(), burst_ms);
    }
  }

  // The system menu: Esc closes the open windows first, then opens menu 17000 in the middle of
  // the screen (a further Esc would close it again, so each press is looked at).
  constexpr int32_t kScreenWidth = kSelectColumns * 32;
  constexpr int32_t kScreenHeight = kSelectRows * 32;
  const Canvas menu_art = InterfaceArt("Dialog_Setting_new.spr")[0];
  const Canvas menu_button = InterfaceArt("btn_Setting_GameSetting.spr")[0];
  const int32_t menu_x = (kScreenWidth - menu_art.width()) / 2;
  const int32_t menu_y = (kScreenHeight - menu_art.height()) / 2 - 50;
  auto button_centre = [&](int32_t x, int32_t y) {
    return std::pair<int32_t, int32_t>{menu_x + x + menu_button.width() / 2,
                                       menu_y + y + menu_button.height() / 2};
  };
  const auto [options_x, options_y] = button_centre(28, 39);
  const auto [channel_x, channel_y] = button_centre(28, 156);
  const std::vector<ArtPlace> menu = {
      {"OPTIONS", "btn_Setting_GameSetting.spr", 0, options_x, options_y},
      {"CHANNEL", "btn_Setting_Channelselect.spr", 0, channel_x, channel_y}};
  auto open_menu = [&](const char* file) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      PressKeys(client, window, {"Escape"});
      if (WaitForArt(client, window, file, menu, 2500, picture).empty()) return true;
    }
    return false;
  };
  // The options dialog 17026, centred as the menu; its first switch, box 17021 at (149, 100),
  // is kept by the field role (218 with switch 6, sent the moment it changes).
  const Canvas options_art = InterfaceArt("Dialog_SetUp.spr")[0];
  const std::vector<Canvas> box_art = InterfaceArt("check_1.spr");
  const int32_t options_left = kScreenWidth / 2 - options_art.width() / 2;
  const int32_t options_top = kScreenHeight / 2 - options_art.height() / 2 - 50;
  const int32_t box_x = options_left + 149 + box_art[0].width() / 2;
  const int32_t box_y = options_top + 100 + box_art[0].height() / 2;
  const Canvas close_art = InterfaceArt("btn_CloseDialog.spr")[0];
  const int32_t close_x = options_left + options_art.width() - 30 + close_art.width() / 2;
  const int32_t close_y = options_top + 7 + close_art.height() / 2;
  // The frame of the box the picture shows (1 ticked), -1 when neither.
  auto box_frame = [&](const WindowPicture& in) {
    for (int frame = 0; frame < 2; ++frame)
      if (ArtShare(in, box_art[static_cast<size_t>(frame)], box_x, box_y) >= kShownShare)
        return frame;
    return -1;
  };
  auto switch_six_sent = [&] {
    size_t sent = 0;
    for (const ReceivedMessage& m : field_record.Lines())
      if (!m.sent && m.payload.size() >= 16 && GetLe16(m.payload.data() + 2) == 218 &&
          GetLe16(m.payload.data() + 12) == 6)
        ++sent;
    return sent;
  };
  bool menu_shown = false, options_shown = false, option_ticked = false, option_sent = false,
       options_closed = false;
  int32_t box_before = -1;
  if (stage_drawn) menu_shown = open_menu("system-menu.xwd");
  if (menu_shown) {
    Click(client, window, options_x, options_y);
    options_shown = client.WaitUntil(
        [&] { return shot("options.xwd", picture) && (box_before = box_frame(picture)) >= 0; },
        5000);
  }
  // Each volume row's figure ("100") is drawn left of the row's ticked box, its outline at most
  // touching the box's edge.
  bool volumes_clear = false;
  double volume_box_share = 0.0;
  if (options_shown) {
    volumes_clear = true;
    volume_box_share = 1.0;
    for (const int32_t row_y : {250, 276, 302}) {
      const double share =
          ArtShare(picture, box_art[1], options_left + 408 + box_art[1].width() / 2,
                   options_top + row_y + box_art[1].height() / 2, 1);
      volume_box_share = std::min(volume_box_share, share);
      int32_t light = 0;
      for (int32_t y = options_top + row_y; y < options_top + row_y + 16; ++y)
        for (int32_t x = options_left + 380; x < options_left + 408; ++x)
          if (const Canvas::Colour c = picture.At(x, y); c.r > 180 && c.g > 180 && c.b > 180)
            ++light;
      volumes_clear = volumes_clear && share >= 0.95 && light >= 10;
    }
  }
  if (options_shown) {
    const size_t sent_before = switch_six_sent();
    Click(client, window, box_x, box_y);
    // The pointer leaves the box: a box under the pointer shows its ticked frame.
    client.RunX({"xdotool", "mousemove", "--window", window, "60", "700"}, nullptr, 5000);
    option_ticked = client.WaitUntil(
        [&] { return shot("option-ticked.xwd", picture) && box_frame(picture) == 1 - box_before; },
        5000);
    option_sent = client.WaitUntil([&] { return switch_six_sent() > sent_before; }, 5000);
    Click(client, window, close_x, close_y);
    options_closed = client.WaitUntil(
        [&] { return shot("options-closed.xwd", picture) && box_frame(picture) < 0; }, 5000);
  }

  // Back to the channel list: CHANNEL of the menu (17015) leaves the stage after its countdown;
  // the client logs in again and shows the channel panel over the select map, and CH 1 brings
  // the character list with Walker, from which START enters the stage again.
  const std::vector<ArtPlace> list_with_walker = {
      {"CREATE", "Bttn_Char_Create.spr", 0, 451, 731},
      {"DELETE", "Bttn_Char_Delete.spr", 0, 615, 731},
      {"Walker's emblem in the first slot", "ImgList_Emblem.spr", 1, 300, kScreenHeight - 325}};
  bool menu_again = false, channels_by_menu = false, list_again = false, entered_again = false,
       stage_again = false, channels_by_line = false;
  if (options_closed) menu_again = open_menu("system-menu-again.xwd");
  if (menu_again) {
    Click(client, window, channel_x, channel_y);
    channels_by_menu =
        WaitForArt(client, window, "channels-after-menu.xwd", ChannelPanel(), 40000, picture)
            .empty();
  }
  const size_t selections = login_record.Count('4');
  if (channels_by_menu &&
      PickChannelOne(client, window, [&] { return login_record.Count('4') > selections; })) {
    list_again =
        WaitForArt(client, window, "list-again.xwd", list_with_walker, 20000, picture).empty();
  }
  if (list_again) {
    const size_t entries = field_record.Count(24), arrivals = field_record.Count(29);
    Click(client, window, 330, 500);
    Click(client, window, 924, 680);
    entered_again = client.WaitUntil(
        [&] { return field_record.Count(24) > entries && field_record.Count(29) > arrivals; },
        30000);
  }
  if (entered_again) {
    stage_again = client.WaitUntil(
        [&] {
          return shot("stage-again.xwd", picture) && ColourShare(picture, kSkyColour) > 0.3 &&
                 OwnFigure(picture, own_look).found;
        },
        30000);
  }
  // The fall and the rise: the world's fall line makes the beetle's next blow fell the
  // character; the role sends the own death (72), the fallen window shows, and its RISE, a real
  // click, asks first; the question's yes sends the map move (133) that the role takes as the
  // revive, and the character stands at the start point again with its HP gauge full (as the
  // arrival on the stage again gave it: a new player starts safe).
  bool fall_line_sent = false, fallen = false, fallen_shown = false, rise_asked = false,
       rise_sent = false, risen = false;
  int32_t start_mid = -1, walked_mid = -1, hp_before_fall = -1, hp_after_rise = -1, risen_mid = -1;
  // The HP gauge in the character panel at the top left: the width of its red, in the panel's
  // rows alone (the beetle's label draws its HP line in the same red further down).
  auto hp_gauge = [](const WindowPicture& p) {
    const Canvas::Colour red{200, 50, 50, 255};
    int32_t left = -1, right = -1;
    for (int32_t y = 0; y < std::min(p.height, 100); ++y)
      for (int32_t x = 0; x < std::min(p.width, 400); ++x)
        if (p.Near(p.At(x, y), red)) {
          left = left < 0 ? x : std::min(left, x);
          right = std::max(right, x);
        }
    return left < 0 ? 0 : right - left + 1;
  };
  // The fallen window stands at (250, 150), its RISE 36, 61 into it; the question in the middle.
  const Canvas rise_art = InterfaceArt("btn_panic1.spr")[0];
  const Canvas yes_art = InterfaceArt("btn_ok.spr")[0];
  int32_t rise_x = 0, rise_y = 0, yes_x = 0, yes_y = 0;
  if (stage_again) {
    start_mid = own_mid(picture);
    hp_before_fall = hp_gauge(picture);
    // To the beetle: the fall line's blow strikes where the walk stopped, on whichever side of
    // the beetle a late picture let it run on to.
    walk_until(
        "Left",
        [&](const WindowPicture& p) {
          const Figure own = OwnFigure(p, own_look);
          const Figure beetle = ColourBox(p, kFieldMonsterColour);
          return own.found && beetle.found && own.left - beetle.right <= 24;
        },
        8000);
    walked_mid = own_mid(picture);
    auto deaths = [&] { return sent_of(72).size(); };
    const size_t deaths_before = deaths();
    for (int attempt = 0; attempt < 4 && !fall_line_sent && !client.ended(); ++attempt) {
      if (attempt % 2 == 0) PressKeys(client, window, {"Return"});
      PressKeys(client, window, KeysOf(settings.field_fall_chat));
      PressKeys(client, window, {"Return"});
      fall_line_sent = client.WaitUntil(
          [&] {
            for (const ReceivedMessage& m : field_record.Lines())
              if (!m.sent && m.connection != 0 && m.payload.size() >= 240 &&
                  GetLe16(m.payload.data() + 2) == 23 &&
                  std::string(reinterpret_cast<const char*>(m.payload.data() + 40)) ==
                      settings.field_fall_chat)
                return true;
            return false;
          },
          5000);
    }
    fallen = fall_line_sent && client.WaitUntil([&] { return deaths() > deaths_before; }, 10000);
  }
  if (fallen) {
    fallen_shown = client.WaitUntil(
        [&] {
          return shot("fallen.xwd", picture) &&
                 FindArt(picture, rise_art, 276, 183, 396, 283, 0.8, rise_x, rise_y);
        },
        10000);
  }
  if (fallen_shown) {
    Click(client, window, rise_x, rise_y);
    rise_asked = client.WaitUntil(
        [&] {
          return shot("rise-question.xwd", picture) &&
                 !FindArt(picture, rise_art, 276, 183, 396, 283, 0.8, rise_x, rise_y) &&
                 FindArt(picture, yes_art, 362, 300, 662, 468, 0.8, yes_x, yes_y);
        },
        5000);
  }
  if (rise_asked) {
    const size_t moves = field_record.Count(133), arrivals = field_record.Count(29);
    Click(client, window, yes_x, yes_y);
    rise_sent = client.WaitUntil(
        [&] { return field_record.Count(133) > moves && field_record.Count(29) > arrivals; },
        20000);
  }
  if (rise_sent) {
    risen = client.WaitUntil(
        [&] {
          if (!shot("risen.xwd", picture)) return false;
          risen_mid = own_mid(picture);
          hp_after_rise = hp_gauge(picture);
          return risen_mid >= 0 && ColourShare(picture, kSkyColour) > 0.3 &&
                 std::abs(risen_mid - start_mid) <= 12 && hp_after_rise >= 160;
        },
        20000);
  }

  // The gt_ event's line: the role's state 1 (931) brings the event's logo and, a second later,
  // its JOIN icon left of the minimap; a real click on the icon asks to move to channel 5 (this
  // is CH 1), in the message popup with its OK.
  bool gt_line_sent = false, gt_logo_shown = false, gt_icon_shown = false,
       gt_question_shown = false;
  const Canvas gt_logo_art = InterfaceArt("gt_logo.spr")[0];
  const Canvas gt_icon_art = InterfaceArt("gt_icon_join.spr")[0];
  int32_t gt_x = 0, gt_y = 0;
  if (risen) {
    for (int attempt = 0; attempt < 4 && !gt_line_sent && !client.ended(); ++attempt) {
      if (attempt % 2 == 0) PressKeys(client, window, {"Return"});
      PressKeys(client, window, KeysOf(settings.field_gt_event_chat));
      PressKeys(client, window, {"Return"});
      gt_line_sent = client.WaitUntil([&] { return !sent_of(931).empty(); }, 5000);
    }
  }
  if (gt_line_sent) {
    // The logo plays about three seconds at the screen's middle, 300 from the top; the icon
    // stands 150 left of the minimap's frame, 100 from the top.
    gt_logo_shown = client.WaitUntil(
        [&] {
          return shot("gt-logo.xwd", picture) &&
                 FindArt(picture, gt_logo_art, 492, 280, 532, 320, 0.8, gt_x, gt_y);
        },
        5000);
    gt_icon_shown = client.WaitUntil(
        [&] {
          return shot("gt-icon.xwd", picture) &&
                 FindArt(picture, gt_icon_art, 600, 70, 690, 130, 0.8, gt_x, gt_y);
        },
        8000);
  }
  if (gt_icon_shown) {
    Click(client, window, gt_x, gt_y);
    int32_t ok_x = 0, ok_y = 0;
    gt_question_shown = client.WaitUntil(
        [&] { return shot("gt-question.xwd", picture) && FindPopupOk(picture, ok_x, ok_y); }, 5000);
    // Its OK would leave for channel 5: the question is closed with CANCEL, 42 pixels on.
    if (gt_question_shown) Click(client, window, ok_x + 42, ok_y);
  }

  // The whisper and the all-chat after it; the travel to the hunting moor with a line typed
  // right after the map change; the auto-hunt there, which the party left before lets run.
  WhisperRun whisper;
  MoorRun moor;
  HuntRun hunt;
  if (risen) {
    whisper = WhisperToRivalThenChatToAll(client, window, field_record);
    moor = TravelToTheHuntingMoorAndSay(client, window, field_record, settings.field_gt_event_chat);
    if (moor.moved) hunt = RunTheAutoHunt(client, window, field_record);
  }
  // The gt_ battle and the chat after it.
  BattleChatRun battle_chat;
  if (hunt.closed) battle_chat = ChatAfterTheGtBattle(client, window, field_record, settings);

  // The world's return line: its 790 takes the character back to the channel list too.
  // A stage drawn again may not take the chat line yet: the line is typed again until the
  // field role has it (790 is its answer).
  auto return_lines = [&] {
    size_t n = 0;
    for (const ReceivedMessage& m : field_record.Lines())
      if (m.sent && m.payload.size() >= 12 && GetLe16(m.payload.data() + 2) == 790) ++n;
    return n;
  };
  bool return_line_sent = false;
  if (stage_again) {
    const size_t before = return_lines();
    for (int attempt = 0; attempt < 4 && !return_line_sent && !client.ended(); ++attempt) {
      // A Return the stage did not take as the chat's opening leaves the chat open after the
      // line's closing Return: every second try starts with the line itself.
      if (attempt % 2 == 0) PressKeys(client, window, {"Return"});
      PressKeys(client, window, KeysOf(settings.field_return_chat));
      PressKeys(client, window, {"Return"});
      return_line_sent = client.WaitUntil([&] { return return_lines() > before; }, 5000);
    }
    channels_by_line = return_line_sent && WaitForArt(client, window, "channels-after-line.xwd",
                                                      ChannelPanel(), 40000, picture)
                                               .empty();
  }

  const ClientRun run = client.Finish(250);
  SCOPED_TRACE("client output:\n" + run.output);
  std::printf(
      "[ road ] login %d, channel %d, character %d, stage %d | platform side %d, on platform "
      "%d (x %.1f y %.1f), drawn there %d | chat line drawn %d (%d px), sent %d, said back %d "
      "| beetle reached %d (x %.1f), %zu hit reports after %d Space, "
      "dead %d, gone %d | Z sent %d | shot: placed %d, %d throws, launch seen %d, flew %d "
      "(%zu pictures), ended %d | rival wind-up %d, skill motion %d, strike %d, bursts %d, strike "
      "in one %d (not "
      "drawn in %u of %u) | own spell %d, "
      "knock-back %d | knock lines %d, answered %d, shown %d | aura used %d, shown %d, ended %d | "
      "menu %d, options %d, ticked %d, sent "
      "%d, closed %d | party: picked %d, asked %d, accepted %d, shown %d | quest: offered %d, "
      "paged %d, taken %d, under way %d, kill counted %d, finished %d, done %d, paid %d | journal "
      "%d, group %d, quest %d, closed %d | by the menu: channels "
      "%d, list %d, entered %d, drawn %d | fall: line %d, fallen %d, shown %d, asked %d, rise "
      "sent %d, risen %d (at %d, walked from %d to %d, HP gauge %d then %d) | by the line: "
      "channels %d | %u pictures, %u ms each\n",
      choice.asked, channel_reached, creation.emblem_missing.empty(), stage_drawn,
      reached_platform_side, on_platform, after_jump.x, after_jump.y, drawn_on_platform,
      chat_line_drawn, chat_changed, chat_sent, chat_said_back, reached_beetle, own_at().x,
      hit_reports, space_presses, beetle_dead, beetle_gone, z_sent, shot_placed, throws,
      launch_seen, shot_flew, flight.size(), shot_ended, seen.rival_wind_up,
      seen.rival_skill_motion, seen.rival_strike, strike_bursts, strike_in_burst, rival_unseen,
      rival_pictures, seen.own_spell, seen.own_knock_back, knock_lines, knock_answered, knock_shown,
      aura_used, aura_shown, aura_ended, menu_shown, options_shown, option_ticked, option_sent,
      options_closed, loot_picked, invitation_asked, invitation_accepted, party_shown,
      quest_offered, quest_paged, quest_taken, quest_under_way, kill_counted, quest_finished,
      quest_done, reward_paid, journal_shown, journal_group_drawn, journal_quest_drawn,
      journal_closed, channels_by_menu, list_again, entered_again, stage_again, fall_line_sent,
      fallen, fallen_shown, rise_asked, rise_sent, risen, risen_mid, start_mid, walked_mid,
      hp_before_fall, hp_after_rise, channels_by_line, shots, shots == 0 ? 0u : shot_ms / shots);
  // The road to the stage.
  ASSERT_TRUE(choice.asked) << "the typed login did not reach the server list";
  ASSERT_EQ(choice.channel_panel_missing, "") << "channel-panel.xwd";
  ASSERT_TRUE(channel_reached) << "the channel's character list was not reached";
  ASSERT_EQ(creation.emblem_missing, "") << "the new character was not listed";
  ASSERT_FALSE(own_look.empty()) << "the create request (10) named no dress and hair of the "
                                    "world's creation looks for a male character";
  ASSERT_TRUE(entered) << "START sent no entry reply to the field role";
  ASSERT_TRUE(arrived) << "the client never announced its arrival on the map (message 29)";
  ASSERT_TRUE(stage_drawn) << "the map, the own figure in its look's colours within one figure's "
                              "box, or the beetle is not drawn (stage.xwd)";
  EXPECT_TRUE(idled_safe) << "idling at the start point: " << idle_blows << " blows, "
                          << idle_damage << " damage reports, or the HP gauge not full (idle.xwd)";
  // The platform.
  EXPECT_TRUE(reached_platform_side) << "Right did not walk the character to the platform";
  EXPECT_TRUE(on_platform) << "after Up the character's moves do not end on the platform's top (y "
                           << platform_top << "): it stands at x " << after_jump.x << " y "
                           << after_jump.y;
  EXPECT_TRUE(drawn_on_platform) << "the own figure is not drawn above the platform "
                                    "(on-platform.xwd)";
  EXPECT_TRUE(pet_on_platform) << "the pet did not follow its owner onto the platform "
                                  "(pet-on-platform.xwd)";
  // The chat line.
  EXPECT_TRUE(chat_line_drawn) << "Enter and the typed text drew no chat line (chat-line.xwd, "
                               << chat_changed << " pixels changed)";
  EXPECT_TRUE(chat_sent) << "the field role did not get the chat line \"" << chat << "\" (23)";
  EXPECT_TRUE(chat_said_back) << "the field role did not say the chat line back";
  // The beetle.
  EXPECT_TRUE(reached_beetle) << "Left did not walk the character to the beetle; it stands at x "
                              << own_at().x;
  EXPECT_GE(hit_reports, 1u) << "Space sent no hit report (0x0045) naming the beetle in "
                             << space_presses << " presses";
  EXPECT_TRUE(beetle_dead) << "the field role never answered the beetle's death";
  EXPECT_TRUE(beetle_gone) << "the dead beetle is still drawn (beetle-gone.xwd)";
  // The knock-back of a hit that names its attacker.
  EXPECT_TRUE(knock_answered) << "the knock line brought no hit (377) from the field role";
  EXPECT_TRUE(knock_shown) << "no picture of " << knock_lines
                           << " knock lines showed the own knock-back (knock-back-*-*.xwd)";
  // The aura.
  EXPECT_TRUE(aura_used) << "X sent no use (118) of the aura skill";
  EXPECT_TRUE(aura_shown) << "the aura did not show on the own figure (aura.xwd)";
  EXPECT_TRUE(aura_ended) << "the aura still showed after the world switched it off "
                             "(aura-ended.xwd)";
  // The skill's shot.
  EXPECT_TRUE(shot_placed) << "Left did not walk the character to a few steps right of the beetle";
  EXPECT_TRUE(seen.own_spell) << "no picture showed the own spell motion (skill-shot.xwd)";
  EXPECT_TRUE(launch_seen) << "no picture showed the skill's launch effect (skill-shot.xwd)";
  std::string places;
  for (int32_t at : flight) places += " " + std::to_string(at);
  const bool flight_judged = fastest_burst_ms <= uint32_t{kShotBurst} * 150u;
  if (!flight_judged)
    std::printf("[ road ] the shot's flight not judged: its pictures took %u ms a burst\n",
                fastest_burst_ms);
  EXPECT_TRUE(shot_flew || !flight_judged)
      << "the shot was not seen flying across the picture in " << throws
      << " throws (seen in flight at columns" << places << ")";
  EXPECT_TRUE(shot_ended) << "the shot did not end at the beetle with a hit report of the skill";
  // The rival's relayed swing.
  EXPECT_TRUE(seen.rival_wind_up) << "no picture showed the rival's wind-up (rival-swing.xwd)";
  EXPECT_TRUE(seen.rival_skill_motion)
      << "no picture showed the rival's skill motion (rival-swing.xwd)";
  EXPECT_TRUE(strike_in_burst) << "no picture (of " << strike_bursts
                               << " bursts after the rival's wind-up among them) showed its "
                                  "strike effect beside it (rival-swing.xwd, rival-strike-*-*.xwd)";
  EXPECT_EQ(rival_unseen, 0u) << "the rival was not drawn in " << rival_unseen << " of "
                              << rival_pictures << " pictures (rival-strike.xwd)";
  // Z.
  EXPECT_TRUE(z_sent) << "Z sent no skill use (118)";
  EXPECT_TRUE(z_again) << "Z after the cool-down sent no second skill use (118)";
  // The guide's quest.
  EXPECT_TRUE(quest_offered) << "a click on the guide showed no talk buttons (guide.xwd, talk.xwd)";
  EXPECT_TRUE(quest_paged) << "the quest button and Next did not show the offer's last page "
                              "(talk.xwd)";
  EXPECT_TRUE(quest_taken) << "the offer's accept sent no acceptance (122)";
  EXPECT_TRUE(quest_under_way) << "the field role did not put the quest under way (128)";
  EXPECT_TRUE(kill_counted) << "the beetle's kill did not count for the quest (128)";
  EXPECT_TRUE(quest_finished) << "the guide's finishing answer sent no request (124) (talk.xwd)";
  EXPECT_TRUE(quest_done) << "the field role did not mark the quest done (128 in state 2)";
  EXPECT_TRUE(reward_paid) << "the field role did not pay the quest's money (107)";
  // The quest journal.
  EXPECT_TRUE(journal_shown) << "Q did not open the quest journal (journal.xwd)";
  EXPECT_TRUE(journal_group_drawn) << "the journal's DONE tab drew no area group row alone "
                                      "(journal-done.xwd)";
  EXPECT_TRUE(journal_quest_drawn) << "the area group's row did not open to the quest's row "
                                      "(journal-quest.xwd)";
  EXPECT_TRUE(journal_closed) << "Q again left the journal open (journal-closed.xwd)";
  // The party.
  EXPECT_TRUE(loot_picked) << "Ctrl sent no pick-up (76) of the beetle's loot (the figure at "
                           << loot_own_mid << ", the loot near " << loot_x << " on the screen)";
  EXPECT_TRUE(invitation_asked) << "the rival's party invitation was not asked (invitation.xwd)";
  EXPECT_TRUE(invitation_accepted) << "the invitation's OK sent no acceptance (156)";
  EXPECT_TRUE(party_shown) << "the party window does not list the rival (party.xwd)";
  // The system menu and the options.
  EXPECT_TRUE(menu_shown) << "Esc did not open the system menu (system-menu.xwd)";
  EXPECT_TRUE(options_shown) << "OPTIONS did not show the options with their first box "
                                "(options.xwd)";
  EXPECT_TRUE(volumes_clear)
      << "a volume row's figure is missing or runs over its box (options.xwd, "
      << static_cast<int>(volume_box_share * 100) << "% of a box shown)";
  EXPECT_TRUE(option_ticked) << "the click did not change the first box's picture "
                                "(option-ticked.xwd)";
  EXPECT_TRUE(option_sent) << "the ticked box sent no switch 6 (218) to the field role";
  EXPECT_TRUE(options_closed) << "the close button left the options open (options-closed.xwd)";
  // The returns to the character list.
  EXPECT_TRUE(menu_again) << "Esc did not open the system menu again (system-menu-again.xwd)";
  EXPECT_TRUE(channels_by_menu) << "CHANNEL did not bring back the channel list "
                                   "(channels-after-menu.xwd)";
  EXPECT_TRUE(list_again) << "CH 1 did not bring back the character list with Walker "
                             "(list-again.xwd)";
  EXPECT_TRUE(entered_again) << "START from the list again did not enter the stage again";
  EXPECT_TRUE(stage_again) << "the stage was not drawn again (stage-again.xwd)";
  // The fall and the rise.
  EXPECT_TRUE(fall_line_sent) << "the fall line never reached the field role";
  EXPECT_TRUE(fallen) << "the fall line's blow brought no own death (72)";
  EXPECT_TRUE(fallen_shown) << "the fallen window's RISE is not drawn (fallen.xwd)";
  EXPECT_TRUE(rise_asked) << "RISE showed no question with its yes (rise-question.xwd)";
  EXPECT_TRUE(rise_sent) << "the question's yes sent no map move (133) and arrival (29)";
  EXPECT_TRUE(risen) << "the character did not stand at the start point (x " << start_mid
                     << ") with full HP: x " << risen_mid << ", HP gauge " << hp_after_rise
                     << " px (risen.xwd)";
  EXPECT_GE(hp_before_fall, 160) << "the stage again began without its full HP gauge: "
                                 << hp_before_fall << " px (stage-again.xwd)";
  // The gt_ event.
  EXPECT_TRUE(gt_line_sent) << "the field role did not answer the gt_ event's line (931)";
  EXPECT_TRUE(gt_logo_shown) << "the gt_ event's logo is not drawn (gt-logo.xwd)";
  EXPECT_TRUE(gt_icon_shown) << "the gt_ event's JOIN icon is not drawn (gt-icon.xwd)";
  EXPECT_TRUE(gt_question_shown) << "a click on the JOIN icon asked nothing (gt-question.xwd)";
  // The party's leave.
  EXPECT_TRUE(entrust.menu_shown) << "a right click on the rival's row showed no LEADER "
                                     "(party-entrust-menu.xwd)";
  EXPECT_TRUE(entrust.asked) << "LEADER asked nothing (party-entrust-ask.xwd)";
  EXPECT_TRUE(entrust.sent) << "the question's OK sent no request by name (513) for the rival";
  EXPECT_TRUE(party_leave.menu_shown)
      << "a right click on the rival's row showed no LEAVE (party-menu.xwd)";
  EXPECT_TRUE(party_leave.left) << "LEAVE sent no leave (159)";
  EXPECT_TRUE(party_leave.answered) << "the field role did not answer the leave (162)";
  EXPECT_TRUE(party_leave.row_gone) << "the party list still shows the rival (party-left.xwd)";
  // The whisper and the all-chat.
  EXPECT_TRUE(whisper.asked) << "' showed no name box (whisper-box.xwd)";
  EXPECT_TRUE(whisper.named) << "Enter in the name box left it open (whisper-named.xwd)";
  EXPECT_TRUE(whisper.whispered) << "the whispered line went to the field as a chat line";
  EXPECT_TRUE(whisper.own_line)
      << "the own whisper did not come back into the chat (whisper-own-line.xwd)";
  EXPECT_TRUE(whisper.all_chat) << "after Tab back to the all-chat, no line reached the field (23)";
  // The line after a map change, and the auto-hunt.
  EXPECT_TRUE(moor.offered) << "the guide's talk showed no travel line (moor-talk.xwd)";
  EXPECT_TRUE(moor.asked) << "the travel line asked nothing (moor-question.xwd)";
  EXPECT_TRUE(moor.moved) << "the travel's OK brought no map move (133) and arrival (29)";
  EXPECT_TRUE(moor.line_sent) << "the first Enter on the hunting moor did not open the chat: "
                                 "the line typed there never reached the field role (23)";
  EXPECT_TRUE(hunt.window_shown) << "HUNT did not open the auto-hunt window (hunt-window-moor.xwd)";
  EXPECT_TRUE(hunt.asked) << "START after the party's leave asked no run (0x0744)";
  EXPECT_TRUE(hunt.felled) << "the running bot did not fell the moor's beetle (hunt-felled.xwd)";
  EXPECT_TRUE(hunt.closed) << "CLOSE left the auto-hunt window open (hunt-closed.xwd)";
  EXPECT_TRUE(battle_chat.battle_reached) << "the gt battle line moved the character nowhere";
  EXPECT_TRUE(battle_chat.home_again) << "the home line on the battle's map moved nothing";
  EXPECT_EQ(battle_chat.kind_after, 0)
      << "a line typed after the gt battle went out as chat kind " << battle_chat.kind_after;
  EXPECT_TRUE(return_line_sent) << "the field role never answered the return line (790)";
  EXPECT_TRUE(channels_by_line) << "the return line did not bring back the channel list "
                                   "(channels-after-line.xwd)";
  EXPECT_TRUE(run.stopped) << "the client did not end after the close request";
}

// The widest run of light letters (white or yellow) in a box of the picture, from its first
// light column to its last: a line's words reach further than a stand-in word would.
int32_t LightSpan(const WindowPicture& in, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  int32_t first = -1, last = -1;
  for (int32_t x = std::max(x0, 0); x < std::min(x1, in.width); ++x)
    for (int32_t y = std::max(y0, 0); y < std::min(y1, in.height); ++y)
      if (const Canvas::Colour c = in.At(x, y); c.r + c.g + c.b > 480) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return first < 0 ? 0 : last - first + 1;
}

// ---- The guide's repair and storage, and the boxes' backgrounds: steps of the guide's walk ----

// What the guide's walk lends its steps: the input, the pictures, the guide's talk and the
// records of the field role.
struct GuideWalk {
  std::function<void(int32_t, int32_t)> click;
  std::function<void(int32_t, int32_t)> right_click;
  std::function<bool(const char*)> shot;  // into `picture`
  std::function<bool(size_t)> open_guide_line;
  std::function<bool(const std::function<bool()>&, uint32_t)> wait_until;
  // The first message of `type` the client sent the role, empty when none.
  std::function<std::vector<uint8_t>(uint16_t)> client_sent;
  std::function<bool(uint16_t, const std::function<bool(const std::vector<uint8_t>&)>&)> role_sent;
  // The last message of `type` the client sent the role, empty when none.
  std::function<std::vector<uint8_t>(uint16_t)> client_sent_last;
  std::function<void(const std::vector<std::string>&)> keys;
  WindowPicture* picture = nullptr;
};

// The bag stands beside the guide's windows at (23, 151): pocket 1's first cell, the blade, at
// (57, 427) once the staff is sold.
constexpr int32_t kBagBladeX = 57, kBagBladeY = 427;
// The Ember Coat in pocket 1's third cell.
constexpr int32_t kBagCoatX = 132;

struct RepairRun {
  bool opened = false;
  bool announced = false;  // the role's announcement answered the repair
  int32_t gear_drawn = 0;  // changed pixels of the GEAR cell once the blade is put there
  std::vector<uint8_t> request;
};

// The repair window at (300, 150): the blade picked up in the bag and put down on its GEAR cell
// at (84, 223) stands there; OK sends the repair (479) for pocket 1's first cell.
RepairRun RepairTheBlade(GuideWalk& w) {
  RepairRun r;
  if (!w.open_guide_line(3) || !w.shot("repair-open.xwd")) return r;
  r.opened = true;
  const WindowPicture before = *w.picture;
  w.click(kBagBladeX, kBagBladeY);
  w.click(300 + 84 + 17, 150 + 223 + 17);
  w.click(600, 300);  // the pointer off the cell: no tooltip over it
  SleepMs(600);
  if (w.shot("repair-gear.xwd"))
    r.gear_drawn = ChangedPixels(before, *w.picture, 384, 373, 418, 407);
  w.click(300 + 44 + 27, 150 + 346 + 10);  // OK
  w.wait_until([&] { return !(r.request = w.client_sent(479)).empty(); }, 5000);
  r.announced =
      !r.request.empty() &&
      w.wait_until(
          [&] {
            return w.role_sent(17, [](const std::vector<uint8_t>& m) {
              return m.size() >= 76 && std::string(reinterpret_cast<const char*>(m.data() + 13)) ==
                                           GetWorldSettings().field_repair_announcement;
            });
          },
          5000);
  w.click(300 + 110 + 27, 150 + 346 + 10);  // NO
  w.click(264, 168);                        // the bag's X
  SleepMs(500);
  return r;
}

struct DepositRun {
  bool opened = false;
  std::vector<uint8_t> request;
  bool page_answered = false;
  int32_t cell_drawn = 0;             // changed pixels of the storage's first cell
  std::vector<uint8_t> coat_request;  // the coat's deposit, with the count typed
  int32_t coat_cell_drawn = 0;        // changed pixels of the storage's second cell
};

// The storage at (300, 150) beside the bag: a right click on the blade puts it into the first
// free cell (172); the role answers with the page (170) holding it, which the storage draws in
// its first cell at (10, 51).
DepositRun PutTheBladeIntoStorage(GuideWalk& w) {
  DepositRun d;
  if (!w.open_guide_line(4) || !w.shot("storage-open.xwd")) return d;
  d.opened = true;
  const WindowPicture before = *w.picture;
  w.right_click(kBagBladeX, kBagBladeY);
  w.wait_until([&] { return !(d.request = w.client_sent(172)).empty(); }, 5000);
  d.page_answered =
      !d.request.empty() && w.wait_until(
                                [&] {
                                  return w.role_sent(170, [](const std::vector<uint8_t>& m) {
                                    return m.size() >= 20 && GetLe32(m.data() + 16) != 0;
                                  });
                                },
                                5000);
  w.click(600, 300);
  SleepMs(800);
  if (w.shot("storage-deposit.xwd"))
    d.cell_drawn = ChangedPixels(before, *w.picture, 311, 202, 346, 237);
  // The coat is of a kind the storage counts: its right click asks how many in the count box
  // ("How many to put in?", written with "0" for a pocket-1 item); 1 typed after it and Enter
  // put it into the next free cell.
  w.right_click(kBagCoatX, kBagBladeY);
  SleepMs(800);
  w.shot("storage-coat-count.xwd");
  w.keys({"1", "Return"});
  w.wait_until(
      [&] {
        d.coat_request = w.client_sent_last(172);
        return d.coat_request.size() >= 24 && GetLe16(d.coat_request.data() + 14) == 2;
      },
      5000);
  w.click(600, 300);
  SleepMs(800);
  if (w.shot("storage-coat.xwd"))
    d.coat_cell_drawn = ChangedPixels(before, *w.picture, 348, 202, 383, 237);
  w.click(300 + 205 - 30 + 9, 150 + 7 + 9);  // the storage's X
  w.click(264, 168);                         // the bag's X
  SleepMs(500);
  return d;
}

// The share of a tooltip's plain pixels that show the picture behind it darkened as its
// background draws: black at alpha 0xDC over it, so 35/255 of each channel stays. The box is
// the bounding box of its grey border, which the picture before it lacks; only pixels whose
// picture behind is bright enough to tell a lighter background apart are counted, and the
// text's pixels are the ones that miss.
double TooltipBackgroundShare(const WindowPicture& before, const WindowPicture& with) {
  if (before.width != with.width || before.height != with.height) return 0.0;
  const Canvas::Colour border{150, 150, 150, 255};
  int32_t x0 = with.width, y0 = with.height, x1 = -1, y1 = -1;
  for (int32_t y = 0; y < with.height; ++y)
    for (int32_t x = 0; x < with.width; ++x) {
      const Canvas::Colour p = with.At(x, y), q = before.At(x, y);
      if (p.r == border.r && p.g == border.g && p.b == border.b &&
          !(q.r == border.r && q.g == border.g && q.b == border.b)) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
  if (x1 - x0 < 40 || y1 - y0 < 30) return 0.0;
  size_t counted = 0, dark = 0;
  for (int32_t y = y0 + 8; y < y1 - 8; ++y)
    for (int32_t x = x0 + 8; x < x1 - 8; ++x) {
      const Canvas::Colour q = before.At(x, y), p = with.At(x, y);
      if (std::max({q.r, q.g, q.b}) < 90) continue;
      ++counted;
      auto near = [](int32_t shown, int32_t behind) {
        return std::abs(shown - behind * 35 / 255) <= 4;
      };
      if (near(p.r, q.r) && near(p.g, q.g) && near(p.b, q.b)) ++dark;
    }
  return counted < 200 ? 0.0 : static_cast<double>(dark) / static_cast<double>(counted);
}

// The share of a popup's pixels above its text, at the middle of the screen, in the popup's own
// fill: an opaque box shows nothing of the map behind it.
double PopupFillShare(const WindowPicture& picture) {
  constexpr Canvas::Colour kPopupFill{20, 24, 40, 255};
  constexpr int32_t kMiddleX = kSelectColumns * 32 / 2, kMiddleY = kSelectRows * 32 / 2;
  size_t all = 0, fill = 0;
  for (int32_t y = kMiddleY - 40; y < kMiddleY - 30; ++y)
    for (int32_t x = kMiddleX - 90; x < kMiddleX + 90; ++x) {
      ++all;
      const Canvas::Colour p = picture.At(x, y);
      if (p.r == kPopupFill.r && p.g == kPopupFill.g && p.b == kPopupFill.b) ++fill;
    }
  return static_cast<double>(fill) / static_cast<double>(all);
}

// The windows a player opens on the sample map: the guide's shop buys the staff back (the count
// box, the sale (35) and the money the role answers, shown on the bag's money line), his repair
// window shows its line, the storage its page's line and its money buttons' words, the quest
// journal's DONE tab its line for no quest done; a bag item's tooltip and, with Ctrl held, the
// worn item's beside it, a skill icon's tooltip; the cash shop's buy dialog in its frame, whose
// OK buys and takes the price off the cash. Each window's words stand wider than a stand-in
// word's, so a text the world lacks shows as a fault.
TEST_F(ClientE2eTest, SellsToTheGuideOpensHisWindowsTheTooltipsAndBuysInTheCashShop) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null "
                        "2>&1 && command -v xwd >/dev/null 2>&1"),
            0)
      << "xvfb-run, xdotool and xwd are needed (scripts/setup)";
  CharSelectTestServer char_server({0}, "char-select-record.txt", kServerLifetimeMs);
  ASSERT_TRUE(char_server.ok());
  FieldRoleServer field_role({0}, "field-record.txt", kServerLifetimeMs, GetWorldSettings(), 0);
  ASSERT_TRUE(field_role.ok());
  // As the served world does: the character enters in the look its creation chose.
  field_role.SetCharacterSource(
      [&char_server](const std::string& name) { return char_server.Character(name); });
  MessengerTestServer messenger(0, kServerLifetimeMs, MessengerTestServer::WorldScript(),
                                MessengerTestServer::WorldAnswers());
  ASSERT_TRUE(messenger.ok());
  LoginTestServer server(0, "server-record.txt", kServerLifetimeMs, char_server.ports()[0],
                         field_role.ports()[0], messenger.port());
  ASSERT_TRUE(server.ok());
  WorldSettings settings = GetWorldSettings();
  settings.server_port = server.port();
  std::string error;
  GenerateWorld(".", LaunchForm::kLauncher, error, settings);
  ASSERT_TRUE(error.empty()) << error;

  ClientSession client(ScanWords(BuildLaunchLine(LaunchForm::kLauncher, settings), 20));
  WindowPicture picture;
  const ChannelChoice choice = ChooseServerAndChannel(client, server, picture);
  const std::string& window = choice.window;
  const bool channel_reached =
      choice.select_sent &&
      client.WaitUntil([&] { return char_server.WaitForType(kCharListRequestType, 0); }, 10000);
  CreationRun creation;
  if (channel_reached) creation = CreateWalker(client, window, char_server, picture);
  bool arrived = false;
  if (creation.emblem_missing.empty()) {
    Click(client, window, 330, 500);
    Click(client, window, 924, 680);
    arrived = client.WaitUntil([&] { return field_role.WaitForType(29, 0); }, 30000);
  }
  auto shot = [&](const char* file) {
    std::string e;
    return client.RunX({"xwd", "-id", window, "-silent", "-out", file}, nullptr, 5000) &&
           ParseXwd(ReadBytes(file), picture, e);
  };
  // The role's sends are in its record file only.
  auto role_sent = [&](uint16_t type, const std::function<bool(const std::vector<uint8_t>&)>& is) {
    for (const ReceivedMessage& m : RecordFile("field-record.txt", false).Lines())
      if (m.sent && m.payload.size() >= 12 && GetLe16(m.payload.data() + 2) == type &&
          is(m.payload))
        return true;
    return false;
  };
  auto client_sent = [&](uint16_t type) {
    for (const ReceivedMessage& m : field_role.Messages())
      if (!m.sent && m.connection != 0 && m.payload.size() >= 20 &&
          GetLe16(m.payload.data() + 2) == type)
        return m.payload;
    return std::vector<uint8_t>{};
  };
  // After the fade-in the guide stands on the map.
  double npc_x = -1.0, npc_y = -1.0;
  if (arrived)
    client.WaitUntil(
        [&] {
          if (!shot("stage.xwd")) return false;
          std::tie(npc_x, npc_y) = ColourMean(picture, world::kFieldNpcColour);
          return npc_x >= 0.0 && ColourShare(picture, world::kFieldNpcColour) > 0.0006;
        },
        30000);
  // Clicks the guide until his talk shows its lines, then the line `index` (0: the quest, 2:
  // the shop, 3: the repair, 4: the storage).
  auto open_guide_line = [&](size_t index) {
    for (int attempt = 0; attempt < 3 && npc_x >= 0.0; ++attempt) {
      Click(client, window, static_cast<int32_t>(npc_x), static_cast<int32_t>(npc_y));
      std::vector<TalkLine> lines;
      if (!client.WaitUntil(
              [&] {
                lines = shot("talk.xwd") ? TalkButtonLines(picture) : std::vector<TalkLine>{};
                return lines.size() > index;
              },
              4000))
        continue;
      Click(client, window, lines[index].x + 12, lines[index].y);
      SleepMs(1200);
      return true;
    }
    return false;
  };
  // The sale: the shop opens beside the bag at the left, whose pocket 1 shows the blade and
  // the staff in its row at y 427; the staff pressed onto the shop's goods asks how many (1),
  // and OK sells it.
  bool shop_open = false, sale_sent = false, sale_paid = false, money_redrawn = false;
  bool good_framed = false;
  std::vector<uint8_t> sale;
  const int64_t money_after = world::kFieldMoney + world::kFieldStoreBuys[0].price / 5;
  if (open_guide_line(2) && shot("sale-shop.xwd")) {
    shop_open = true;
    const WindowPicture before = picture;
    Click(client, window, 95, 427);
    Click(client, window, 450, 350);
    SleepMs(1000);
    shot("sale-count.xwd");
    Click(client, window, 476, 368);
    sale_sent = client.WaitUntil([&] { return !(sale = client_sent(35)).empty(); }, 5000);
    sale_paid =
        sale_sent && client.WaitUntil(
                         [&] {
                           return role_sent(107, [&](const std::vector<uint8_t>& m) {
                             return m.size() >= 20 &&
                                    GetLe32(m.data() + 12) == static_cast<uint32_t>(money_after);
                           });
                         },
                         5000);
    money_redrawn =
        sale_paid &&
        client.WaitUntil([&] { return shot("sold.xwd") && ChangedYellow(before, picture) > 20; },
                         5000);
    // A click on the second good (the ale, the goods' right cell) chooses it: the store frames
    // the cell in gold.
    const double gold_before = BoxShare(before, world::kGold, 455, 236, 616, 288);
    Click(client, window, 560, 262);
    client.RunX({"xdotool", "mousemove", "--window", window, "560", "450"}, nullptr, 5000);
    good_framed = client.WaitUntil(
        [&] {
          return shot("shop-chosen.xwd") &&
                 BoxShare(picture, world::kGold, 455, 236, 616, 288) - gold_before > 0.05;
        },
        4000);
    Click(client, window, 590, 555);  // OUT
    Click(client, window, 264, 168);  // the bag's X
    SleepMs(500);
  }
  // The repair window (its help line at (318, 207)); NO closes it, X the bag beside it.
  int32_t repair_line = -1;
  if (open_guide_line(3) && shot("repair.xwd")) {
    repair_line = LightSpan(picture, 310, 198, 492, 218);
    Click(client, window, 437, 506);
    Click(client, window, 264, 168);
    SleepMs(500);
  }
  // The storage (at (300, 150) beside the bag): its page line above the two money buttons, each
  // with its word.
  int32_t storage_line = -1, money_in_word = -1, money_out_word = -1;
  if (open_guide_line(4) && shot("storage.xwd")) {
    storage_line = LightSpan(picture, 305, 500, 499, 526);
    money_in_word = LightSpan(picture, 342, 540, 398, 556);
    money_out_word = LightSpan(picture, 415, 540, 471, 556);
    Click(client, window, 484, 166);
    Click(client, window, 264, 168);
    SleepMs(500);
  }
  // The journal (Q, at (141, 161)): its DONE tab with no quest done draws its line in the
  // empty tree's place.
  int32_t done_line = -1;
  if (arrived) {
    PressKeys(client, window, {"q"});
    SleepMs(900);
    Click(client, window, 331, 202);
    SleepMs(900);
    if (shot("journal-done.xwd")) done_line = LightSpan(picture, 150, 240, 790, 600);
    Click(client, window, 779, 176);
  }
  // The bag (I, where the shop left it at (23, 151)): the mouse on the blade in pocket 1 shows
  // its tooltip in the grey frame; Ctrl held adds the worn blade's beside it in the red frame,
  // for as long as it is held.
  const Canvas::Colour kTooltipGrey{150, 150, 150, 255}, kCompareRed{200, 0, 0, 255};
  double bag_grey = 0.0, tip_grey = 0.0, compare_red = 0.0, compare_red_later = 0.0,
         tip_background = 0.0;
  if (arrived) {
    PressKeys(client, window, {"i"});
    SleepMs(800);
    if (shot("bag.xwd")) bag_grey = ColourShare(picture, kTooltipGrey);
    const WindowPicture bag_before = picture;
    client.RunX({"xdotool", "mousemove", "--window", window, "57", "427"}, nullptr, 5000);
    client.WaitUntil(
        [&] {
          return shot("bag-tooltip.xwd") &&
                 (tip_grey = ColourShare(picture, kTooltipGrey)) > bag_grey + 0.0005;
        },
        4000);
    tip_background = TooltipBackgroundShare(bag_before, picture);
    HoldKey(client, window, "Control_L", true);
    client.WaitUntil(
        [&] {
          return shot("bag-compare.xwd") &&
                 (compare_red = ColourShare(picture, kCompareRed)) > 0.0005;
        },
        4000);
    SleepMs(800);
    if (shot("bag-compare-held.xwd")) compare_red_later = ColourShare(picture, kCompareRed);
    HoldKey(client, window, "Control_L", false);
    client.RunX({"xdotool", "mousemove", "--window", window, "600", "300"}, nullptr, 5000);
    PressKeys(client, window, {"i"});
    SleepMs(600);
  }
  // The skill window (D): the mouse on the basic tab's skill icon shows the skill's tooltip.
  double skill_grey_before = 0.0, skill_grey = 0.0;
  if (arrived) {
    PressKeys(client, window, {"d"});
    SleepMs(800);
    if (shot("skills.xwd")) skill_grey_before = ColourShare(picture, kTooltipGrey);
    client.RunX({"xdotool", "mousemove", "--window", window, "222", "143"}, nullptr, 5000);
    client.WaitUntil(
        [&] {
          return shot("skill-tooltip.xwd") &&
                 (skill_grey = ColourShare(picture, kTooltipGrey)) > skill_grey_before + 0.0005;
        },
        4000);
    client.RunX({"xdotool", "mousemove", "--window", window, "600", "300"}, nullptr, 5000);
    PressKeys(client, window, {"d"});
    SleepMs(600);
  }
  // The guide's repair of the blade and its deposit into the storage.
  GuideWalk guide_walk;
  guide_walk.click = [&](int32_t x, int32_t y) { Click(client, window, x, y); };
  guide_walk.right_click = [&](int32_t x, int32_t y) {
    client.RunX({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
                 "sleep", "0.2", "click", "3"},
                nullptr, 5000);
  };
  guide_walk.shot = shot;
  guide_walk.open_guide_line = open_guide_line;
  guide_walk.wait_until = [&](const std::function<bool()>& done, uint32_t ms) {
    return client.WaitUntil(done, ms);
  };
  guide_walk.client_sent = [&](uint16_t type) {
    for (const ReceivedMessage& m : field_role.Messages())
      if (!m.sent && m.connection != 0 && m.payload.size() >= 16 &&
          GetLe16(m.payload.data() + 2) == type)
        return m.payload;
    return std::vector<uint8_t>{};
  };
  guide_walk.role_sent = role_sent;
  guide_walk.client_sent_last = [&](uint16_t type) {
    std::vector<uint8_t> last;
    for (const ReceivedMessage& m : field_role.Messages())
      if (!m.sent && m.connection != 0 && m.payload.size() >= 16 &&
          GetLe16(m.payload.data() + 2) == type)
        last = m.payload;
    return last;
  };
  guide_walk.keys = [&](const std::vector<std::string>& keys) { PressKeys(client, window, keys); };
  guide_walk.picture = &picture;
  RepairRun repair_run;
  DepositRun deposit_run;
  if (arrived) {
    repair_run = RepairTheBlade(guide_walk);
    deposit_run = PutTheBladeIntoStorage(guide_walk);
  }
  // The cash shop: the menu bar's SHOP asks, OK moves there; LOOK lists the blade, its BUY opens
  // the buy dialog in its frame (at (367, 184)), whose OK sends the purchase (231); the role's
  // balances take the price off the cash, which the shop's CASH line shows.
  bool shop_entered = false, corner_open = false, buy_framed = false, purchase_sent = false,
       cash_paid = false, cash_redrawn = false;
  double question_fill = 0.0;
  if (arrived) {
    auto arrivals_of = [&] {
      size_t n = 0;
      for (const ReceivedMessage& m : field_role.Messages())
        if (!m.sent && m.connection != 0 && m.payload.size() >= 4 &&
            GetLe16(m.payload.data() + 2) == 29)
          ++n;
      return n;
    };
    const size_t arrivals = arrivals_of();
    Click(client, window, 994, 746);
    SleepMs(1000);
    int32_t ok_x = 0, ok_y = 0;
    if (client.WaitUntil(
            [&] { return shot("soul-shop-question.xwd") && FindPopupOk(picture, ok_x, ok_y); },
            4000)) {
      question_fill = PopupFillShare(picture);
      Click(client, window, ok_x, ok_y);
    }
    shop_entered = client.WaitUntil([&] { return arrivals_of() > arrivals; }, 20000);
  }
  if (shop_entered) {
    SleepMs(3000);
    // The try-on corner (693-890, 215-422) opens onto the shop map: its sky above, the ledge
    // at y 384 right of the guild plate, and the character standing on it at x 780.
    corner_open = client.WaitUntil(
        [&] {
          return shot("cash-shop.xwd") &&
                 BoxShare(picture, world::kSkyColour, 700, 220, 885, 295) > 0.9 &&
                 BoxShare(picture, world::kPlatformColour, 855, 386, 885, 400) > 0.8 &&
                 BoxShare(picture, world::kSkyColour, 770, 330, 790, 380) < 0.5;
        },
        4000);
    Click(client, window, 220, 178);  // LOOK
    SleepMs(1000);
    Click(client, window, 261, 293);  // the blade's BUY
    const Canvas buy_art = CashShopArt("dialog_buy.spr")->front();
    int32_t bx = 0, by = 0;
    buy_framed = client.WaitUntil(
        [&] {
          return shot("cash-buy.xwd") && FindArt(picture, buy_art, 367 + 145 - 4, 184 + 212 - 4,
                                                 367 + 145 + 4, 184 + 212 + 4, 0.5, bx, by);
        },
        4000);
    const WindowPicture before_buy = picture;
    Click(client, window, 367 + 76 + 30, 184 + 392 + 11);
    purchase_sent = client.WaitUntil([&] { return !client_sent(231).empty(); }, 5000);
    cash_paid = purchase_sent &&
                client.WaitUntil(
                    [&] {
                      return role_sent(243, [](const std::vector<uint8_t>& m) {
                        return m.size() >= 16 &&
                               GetLe32(m.data() + 12) ==
                                   static_cast<uint32_t>(kCashShopCash - kCashShopItemPrice);
                      });
                    },
                    5000);
    cash_redrawn =
        cash_paid && client.WaitUntil(
                         [&] {
                           return shot("cash-bought.xwd") &&
                                  ChangedPixels(before_buy, picture, 830, 466, 890, 488) > 20;
                         },
                         5000);
  }

  const ClientRun run = client.Finish(250);
  field_role.Stop();
  server.Stop();
  char_server.Stop();
  messenger.Stop();
  SCOPED_TRACE("client output:\n" + run.output);
  ASSERT_TRUE(arrived) << "the client never arrived on the map (29)";
  EXPECT_TRUE(shop_open) << "the guide's Shop line did not open his shop (talk.xwd)";
  EXPECT_TRUE(sale_sent) << "the staff pressed onto the goods sent no sale (35) "
                            "(sale-count.xwd)";
  if (sale_sent) {
    EXPECT_EQ(static_cast<int32_t>(GetLe32(sale.data() + 12)), world::kFieldStoreBuys[0].item);
    EXPECT_EQ(GetLe16(sale.data() + 18), 1u) << "the count box's 1";
  }
  EXPECT_TRUE(sale_paid) << "the field role did not answer the sale with " << money_after;
  EXPECT_TRUE(money_redrawn) << "the bag's money line did not change (sale-shop.xwd, sold.xwd)";
  EXPECT_TRUE(good_framed) << "the chosen good has no mark round its cell (shop-chosen.xwd)";
  // A stand-in word is about 55 pixels wide.
  EXPECT_GE(repair_line, 120) << "the repair window's line (repair.xwd)";
  EXPECT_GE(storage_line, 100) << "the storage page's line (storage.xwd)";
  EXPECT_GE(money_in_word, 20) << "the storage's money-in button has no word (storage.xwd)";
  EXPECT_GE(money_out_word, 20) << "the storage's money-out button has no word (storage.xwd)";
  EXPECT_GE(done_line, 110) << "the journal's DONE tab line (journal-done.xwd)";
  EXPECT_GT(tip_grey, bag_grey + 0.0005) << "the blade showed no tooltip (bag-tooltip.xwd)";
  EXPECT_GT(compare_red, 0.0005) << "Ctrl showed no worn blade beside it (bag-compare.xwd)";
  EXPECT_GT(compare_red_later, 0.0005)
      << "the comparison went while Ctrl was still held (bag-compare-held.xwd)";
  EXPECT_GT(skill_grey, skill_grey_before + 0.0005)
      << "the skill icon showed no tooltip (skill-tooltip.xwd)";
  EXPECT_GT(tip_background, 0.6) << "the blade's tooltip is not on its background, black at "
                                    "0xDC over what lies behind (bag.xwd, bag-tooltip.xwd)";
  EXPECT_TRUE(repair_run.opened) << "the guide's repair line opened nothing (talk.xwd)";
  EXPECT_GT(repair_run.gear_drawn, 30) << "the blade put on the GEAR cell is not drawn there "
                                          "(repair-open.xwd, repair-gear.xwd)";
  EXPECT_FALSE(repair_run.request.empty()) << "the repair's OK sent no repair (479)";
  if (!repair_run.request.empty()) {
    EXPECT_EQ(GetLe16(repair_run.request.data() + 12), 1u) << "the blade's pocket";
    EXPECT_EQ(GetLe16(repair_run.request.data() + 14), 0u) << "the blade's cell";
  }
  EXPECT_TRUE(repair_run.announced) << "the repair brought no announcement (17)";
  EXPECT_TRUE(deposit_run.opened) << "the guide's storage line opened nothing (talk.xwd)";
  EXPECT_FALSE(deposit_run.request.empty())
      << "a right click on the blade sent no deposit (172) (storage-open.xwd)";
  if (deposit_run.request.size() >= 24) {
    EXPECT_EQ(GetLe16(deposit_run.request.data() + 12), 1u) << "from pocket 1";
    EXPECT_EQ(GetLe16(deposit_run.request.data() + 14), 0u) << "its first cell";
    EXPECT_EQ(GetLe16(deposit_run.request.data() + 16), 0u) << "into the first page";
  }
  EXPECT_TRUE(deposit_run.page_answered) << "the role's page (170) does not hold the blade";
  EXPECT_GT(deposit_run.cell_drawn, 30) << "the storage's first cell does not show the blade "
                                           "(storage-open.xwd, storage-deposit.xwd)";
  ASSERT_GE(deposit_run.coat_request.size(), 24u)
      << "the count box of the coat's right click sent no deposit (storage-coat-count.xwd)";
  EXPECT_EQ(GetLe16(deposit_run.coat_request.data() + 12), 1u) << "the coat from pocket 1";
  EXPECT_EQ(GetLe16(deposit_run.coat_request.data() + 14), 2u) << "its third cell";
  EXPECT_EQ(GetLe16(deposit_run.coat_request.data() + 18), 1u) << "into the page's next free cell";
  EXPECT_EQ(GetLe32(deposit_run.coat_request.data() + 20), 1u) << "the count typed";
  EXPECT_GT(deposit_run.coat_cell_drawn, 30)
      << "the storage's second cell does not show the coat (storage-coat.xwd)";
  EXPECT_GT(question_fill, 0.9) << "the soul shop's question box lets the map read through "
                                   "(soul-shop-question.xwd)";
  EXPECT_TRUE(shop_entered) << "SHOP and its OK did not take the character to the cash shop";
  EXPECT_TRUE(corner_open) << "the shop's try-on corner shows no character on the shop map "
                              "(cash-shop.xwd)";
  EXPECT_TRUE(buy_framed) << "the blade's BUY showed no buy dialog in its frame (cash-buy.xwd)";
  EXPECT_TRUE(purchase_sent) << "the buy dialog's OK sent no purchase (231) (cash-buy.xwd)";
  EXPECT_TRUE(cash_paid) << "the field role did not answer the purchase with the cash left";
  EXPECT_TRUE(cash_redrawn) << "the shop's CASH line did not change (cash-buy.xwd, "
                               "cash-bought.xwd)";
  EXPECT_TRUE(run.stopped) << "the client did not end after the close request";
}

// A wrong password typed into the login screen gets the world's refusal, which the client shows
// as its notice; the record keeps the refusal and no password.
TEST_F(ClientE2eTest, AWrongPasswordShowsTheLoginRefusal) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null "
                        "2>&1 && command -v xwd >/dev/null 2>&1"),
            0)
      << "xvfb-run, xdotool and xwd are needed (scripts/setup)";
  LoginTestServer server(0, "server-record.txt", kServerLifetimeMs);
  ASSERT_TRUE(server.ok());
  WorldSettings settings = GetWorldSettings();
  settings.server_port = server.port();
  std::string error;
  GenerateWorld(".", LaunchForm::kArea, error, settings);
  ASSERT_TRUE(error.empty()) << error;
  ClientSession client(ScanWords(BuildLaunchLine(LaunchForm::kArea, settings), 20));
  WorldSettings wrong = settings;
  wrong.password = "moordark";
  WindowPicture picture;
  const std::string window = FindClientWindow(client);
  const std::string login_missing =
      window.empty() ? "no window"
                     : WaitForArt(client, window, "login-screen.xwd",
                                  {{"START", "Login_start.spr", 0, 360 + 83 + 32, 622 + 98 + 13}},
                                  30000, picture);
  bool refused = false, notice_shown = false;
  if (login_missing.empty()) {
    std::vector<std::string> keys = KeysOf(wrong.account_id);
    keys.push_back("Tab");
    for (const std::string& key : KeysOf(wrong.password)) keys.push_back(key);
    keys.push_back("Return");
    TakeKeyboardFocus(client, window);
    PressKeys(client, window, keys);
    auto answered = [&] {
      for (const ReceivedMessage& m : RecordFile("server-record.txt", true).Lines())
        if (m.sent && m.name == "CPacketLoginAck" && m.payload.size() >= 2 &&
            m.payload[1] == LoginTestServer::kLoginRefused)
          return true;
      return false;
    };
    refused = client.WaitUntil(answered, 15000);
  }
  int32_t ok_x = 0, ok_y = 0;
  if (refused) {
    notice_shown = client.WaitUntil(
        [&] {
          std::string e;
          return client.RunX({"xwd", "-id", window, "-silent", "-out", "refusal.xwd"}, nullptr,
                             5000) &&
                 ParseXwd(ReadBytes("refusal.xwd"), picture, e) && FindPopupOk(picture, ok_x, ok_y);
        },
        10000);
  }
  const ClientRun run = client.Finish(250);
  server.Stop();
  SCOPED_TRACE("client output:\n" + run.output);
  ASSERT_EQ(login_missing, "") << "the login screen was not drawn (login-screen.xwd)";
  EXPECT_TRUE(refused) << "the login with the wrong password was not refused";
  EXPECT_TRUE(notice_shown) << "the refusal's notice did not show (refusal.xwd)";
  EXPECT_EQ(FindType(ReadRecord(), '2'), -1) << "a refused login went on to the server list";
  const std::string record = ReadText("server-record.txt");
  EXPECT_EQ(record.find(wrong.password), std::string::npos);
  EXPECT_NE(record.find(" out CPacketLoginAck "), std::string::npos) << record;
}

// The key window and the options' three pages, each opened as a player opens them from the
// system menu and looked at in a picture of its own: the key window whole on the screen with
// its action icons naming their actions, Esc's save question standing whole at the screen's
// bottom over it and its OK closing it; each options page with its own captions beside its own
// boxes, and none of the GAME page's captions on the other two.
TEST_F(ClientE2eTest, TheKeyWindowAndTheOptionsPagesShowTheirOwnCaptions) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_FALSE(g_world.empty()) << "pass --world=<path of vaelmoor_world>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null "
                        "2>&1 && command -v xwd >/dev/null 2>&1"),
            0)
      << "xvfb-run, xdotool and xwd are needed (scripts/setup)";
  const WorldSettings& settings = GetWorldSettings();
  ASSERT_EQ(std::system(("'" + g_world + "' generate . area >generate.txt 2>&1").c_str()), 0)
      << ReadText("generate.txt");
  ASSERT_EQ(std::system(("'" + g_world + "' launch-line area >launch-line.txt").c_str()), 0);
  WorldServe serve;
  ASSERT_TRUE(serve.WaitListening(15000))
      << "vaelmoor_world serve did not listen (the world's ports may be taken):\n"
      << ReadText("login-server.txt");
  RecordFile login_record("login-server-record.txt", true);
  RecordFile char_record("login-server-record.charselect.txt", false);
  RecordFile field_record("login-server-record.field.txt", false);
  std::string launch_line = ReadText("launch-line.txt");
  while (!launch_line.empty() && (launch_line.back() == '\n' || launch_line.back() == '\r'))
    launch_line.pop_back();
  ClientSession client(ScanWords(launch_line, 20));
  WindowPicture picture;
  const ChannelChoice choice = ChooseServerAndChannel(client, login_record, picture, &settings);
  const std::string& window = choice.window;
  const bool channel_reached =
      choice.select_sent &&
      client.WaitUntil([&] { return char_record.WaitForType(kCharListRequestType, 0); }, 15000);
  CreationRun creation;
  if (channel_reached) creation = CreateWalker(client, window, char_record, picture);
  bool arrived = false, stage_drawn = false;
  if (creation.emblem_missing.empty()) {
    Click(client, window, 330, 500);
    Click(client, window, 924, 680);
    arrived = client.WaitUntil([&] { return field_record.WaitForType(29, 0); }, 30000);
  }
  auto shot = [&](const char* file) {
    std::string e;
    return client.RunX({"xwd", "-id", window, "-silent", "-out", file}, nullptr, 5000) &&
           ParseXwd(ReadBytes(file), picture, e);
  };
  if (arrived)
    stage_drawn = client.WaitUntil(
        [&] { return shot("walk-stage.xwd") && ColourShare(picture, kSkyColour) > 0.3; }, 30000);

  // The share of a caption's letters, drawn with its left top at (x, y), that the picture shows.
  auto caption_share = [&](int32_t x, int32_t y, const char* text) {
    Canvas word(Canvas::TextWidth(text, 1), 8, Canvas::Colour{0, 0, 0, 0});
    word.Text(0, 0, text, 1, kMist);
    return ArtShare(picture, word, x + word.width() / 2, y + word.height() / 2, 1);
  };
  constexpr int32_t kScreenWidth = kSelectColumns * 32;
  constexpr int32_t kScreenHeight = kSelectRows * 32;
  const Canvas menu_art = InterfaceArt("Dialog_Setting_new.spr")[0];
  const Canvas menu_button = InterfaceArt("btn_Setting_GameSetting.spr")[0];
  const int32_t menu_x = (kScreenWidth - menu_art.width()) / 2 + 28 + menu_button.width() / 2;
  const int32_t menu_y = (kScreenHeight - menu_art.height()) / 2 - 50 + menu_button.height() / 2;
  auto open_menu = [&](const char* file) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      PressKeys(client, window, {"Escape"});
      if (WaitForArt(client, window, file,
                     {{"OPTIONS", "btn_Setting_GameSetting.spr", 0, menu_x, menu_y + 39},
                      {"KEYS", "btn_Setting_KeyConfig.spr", 0, menu_x, menu_y + 117}},
                     2500, picture)
              .empty())
        return true;
    }
    return false;
  };
  auto pointer_away = [&] {
    client.RunX({"xdotool", "mousemove", "--window", window, "60", "700"}, nullptr, 5000);
  };

  // The key window, centred 12 pixels below the middle, and its icons in their key cells.
  const Canvas key_window = InterfaceArt("Dialog_KeyConfig.spr")[0];
  const int32_t key_x = kScreenWidth / 2, key_y = kScreenHeight / 2 + 12;
  const std::vector<Canvas> icons = InterfaceArt("spr_KeyConfigAction.spr");
  struct Icon {
    const char* what;
    size_t action;
    int32_t x, y;  // about where the icon stands
  };
  const Icon key_icons[] = {{"SLOT 1 on Z", 14, 294, 601},
                            {"STAT on S", 0, 328, 563},
                            {"ATK TALK on SPACE", 9, 430, 637},
                            {"SIT on `", 10, 208, 487}};
  bool keys_shown = false, keys_asked = false, keys_closed = false;
  double key_window_share = 0.0;
  std::string icons_missing = "not looked at";
  if (stage_drawn && open_menu("walk-menu.xwd")) {
    Click(client, window, menu_x, menu_y + 117);
    pointer_away();
    keys_shown = client.WaitUntil(
        [&] {
          return shot("walk-keys.xwd") &&
                 (key_window_share = ArtShare(picture, key_window, key_x, key_y)) >= kShownShare;
        },
        5000);
  }
  if (keys_shown) {
    icons_missing.clear();
    for (const Icon& icon : key_icons) {
      int32_t fx = 0, fy = 0;
      if (!FindArt(picture, icons[icon.action], icon.x - 24, icon.y - 24, icon.x + 24, icon.y + 24,
                   0.8, fx, fy))
        icons_missing += std::string(icon.what) + "; ";
    }
    // Esc asks whether to save; the box stands whole at the bottom of the screen.
    PressKeys(client, window, {"Escape"});
    int32_t ok_x = 0, ok_y = 0;
    keys_asked = client.WaitUntil(
        [&] {
          return shot("walk-keys-question.xwd") &&
                 FindPopupOk(picture, ok_x, ok_y, kScreenHeight - 80, kScreenHeight - 40);
        },
        5000);
    if (keys_asked) {
      Click(client, window, ok_x, ok_y);
      pointer_away();
      keys_closed = client.WaitUntil(
          [&] {
            return shot("walk-keys-closed.xwd") &&
                   ArtShare(picture, key_window, key_x, key_y) < 0.3;
          },
          5000);
    }
  }

  // The options, centred 50 pixels above the middle; its tabs over its top edge.
  const std::vector<Canvas> pages = InterfaceArt("Dialog_SetUp.spr");
  const int32_t options_left = kScreenWidth / 2 - pages[0].width() / 2;
  const int32_t options_top = kScreenHeight / 2 - pages[0].height() / 2 - 50;
  struct Page {
    const char* what;
    const char* tab;
    int32_t tab_x;
    size_t frame;
    std::vector<std::pair<std::array<int32_t, 2>, const char*>> own;  // captions it shows
    std::vector<std::pair<std::array<int32_t, 2>, const char*>> not_own;
  };
  const std::vector<Page> option_pages = {
      {"GAME",
       "radio_Setup.spr",
       304,
       0,
       {{{173, 104}, "TRADE"}, {{70, 280}, "SOUND"}},
       {{{228, 99}, "FULL SCREEN"}}},
      {"VIEW",
       "radio_Graphic.spr",
       373,
       3,
       {{{228, 99}, "FULL SCREEN"}, {{333, 200}, "1920X1080"}, {{263, 330}, "EFFECTS"}},
       {{{173, 104}, "TRADE"}, {{70, 280}, "SOUND"}}},
      {"VIDEO",
       "radio_Avi.spr",
       442,
       2,
       {{{173, 99}, "SMALL"}, {{173, 157}, "REC MARK"}},
       {{{173, 139}, "PARTY"}, {{228, 99}, "FULL SCREEN"}}}};
  bool options_shown = false;
  std::string page_faults = "not looked at";
  if (keys_closed && open_menu("walk-menu-again.xwd")) {
    Click(client, window, menu_x, menu_y + 39);
    pointer_away();
    options_shown = client.WaitUntil(
        [&] {
          return shot("walk-options.xwd") &&
                 ArtShare(picture, pages[0], kScreenWidth / 2,
                          options_top + pages[0].height() / 2) >= kShownShare;
        },
        5000);
  }
  if (options_shown) {
    page_faults.clear();
    const Canvas tab_art = InterfaceArt("radio_Setup.spr")[0];
    for (const Page& page : option_pages) {
      Click(client, window, options_left + page.tab_x + tab_art.width() / 2,
            options_top + 25 + tab_art.height() / 2);
      pointer_away();
      const std::string file = std::string("walk-options-") + page.what + ".xwd";
      const bool drawn = client.WaitUntil(
          [&] {
            if (!shot(file.c_str())) return false;
            for (const auto& [at, text] : page.own)
              if (caption_share(options_left + at[0], options_top + at[1], text) < 0.9)
                return false;
            return true;
          },
          5000);
      if (!drawn) page_faults += std::string(page.what) + " lacks its captions (" + file + "); ";
      for (const auto& [at, text] : page.not_own)
        if (caption_share(options_left + at[0], options_top + at[1], text) >= 0.6)
          page_faults += std::string(page.what) + " shows " + text + " (" + file + "); ";
      if (ArtShare(picture, pages[page.frame], kScreenWidth / 2,
                   options_top + pages[0].height() / 2) < kShownShare)
        page_faults += std::string(page.what) + " is not drawn whole (" + file + "); ";
    }
  }
  const ClientRun run = client.Finish(250);
  SCOPED_TRACE("client output:\n" + run.output);
  ASSERT_TRUE(stage_drawn) << "the stage was not reached (walk-stage.xwd)";
  EXPECT_TRUE(keys_shown) << "KEYS of the system menu showed no key window whole: share "
                          << key_window_share << " (walk-keys.xwd)";
  EXPECT_EQ(icons_missing, "") << "action icons missing from their keys (walk-keys.xwd)";
  EXPECT_TRUE(keys_asked) << "Esc over the key window showed no save question at the bottom "
                             "(walk-keys-question.xwd)";
  EXPECT_TRUE(keys_closed) << "the question's OK left the key window open (walk-keys-closed.xwd)";
  EXPECT_TRUE(options_shown) << "OPTIONS showed no options window (walk-options.xwd)";
  EXPECT_EQ(page_faults, "");
}

// On the hunting moor the auto-hunt bar's ON asks the field role to run the bot; once it runs,
// the bot walks the character to the beetle and strikes it until it falls: the client reports
// its hits on the beetle, the beetle dies and the character walks on.
TEST_F(ClientE2eTest, AutoHuntOnTheHuntingMoorStrikesTheBeetle) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1"), 0) << "xvfb-run is needed";
  ASSERT_EQ(std::system("command -v xdotool >/dev/null 2>&1 && command -v xwd >/dev/null 2>&1"), 0)
      << "xdotool and xwd are needed (scripts/setup)";
  constexpr uint16_t kHuntRunRequest = 0x0744;
  constexpr uint16_t kHitReport = 0x0045;
  constexpr size_t kHitMonsterAt = 14;
  CharSelectTestServer char_server({0}, "char-select-record.txt", kServerLifetimeMs);
  ASSERT_TRUE(char_server.ok());
  const WorldSettings moor = world::HuntingGroundSettings();
  FieldRoleServer field_role({0}, "field-record.txt", kServerLifetimeMs, moor, 0);
  ASSERT_TRUE(field_role.ok());
  // As the served world does: the character enters in the look its creation chose.
  field_role.SetCharacterSource(
      [&char_server](const std::string& name) { return char_server.Character(name); });
  MessengerTestServer messenger(0, kServerLifetimeMs, MessengerTestServer::WorldScript(),
                                MessengerTestServer::WorldAnswers());
  ASSERT_TRUE(messenger.ok());
  LoginTestServer server(0, "server-record.txt", kServerLifetimeMs, char_server.ports()[0],
                         field_role.ports()[0], messenger.port());
  ASSERT_TRUE(server.ok());
  WorldSettings settings = GetWorldSettings();
  settings.server_port = server.port();
  std::string error;
  GenerateWorld(".", LaunchForm::kLauncher, error, settings);
  ASSERT_TRUE(error.empty()) << error;

  ClientSession client(ScanWords(BuildLaunchLine(LaunchForm::kLauncher, settings), 20));
  WindowPicture picture;
  const ChannelChoice choice = ChooseServerAndChannel(client, server, picture);
  const bool channel_reached =
      choice.select_sent &&
      client.WaitUntil([&] { return char_server.WaitForType(kCharListRequestType, 0); }, 10000);
  CreationRun creation;
  if (channel_reached) creation = CreateWalker(client, choice.window, char_server, picture);
  bool arrived = false;
  if (creation.emblem_missing.empty()) {
    Click(client, choice.window, 330, 500);
    Click(client, choice.window, 924, 680);
    arrived = client.WaitUntil([&] { return field_role.WaitForType(29, 0); }, 40000);
  }
  // The menu bar's first button opens its pop-up, whose first entry (HUNT) opens the auto-hunt
  // window in the middle of the screen; its START asks the role to run the bot.
  auto shot = [&](const char* file) {
    std::string e;
    return client.RunX({"xwd", "-id", choice.window, "-silent", "-out", file}, nullptr, 5000) &&
           ParseXwd(ReadBytes(file), picture, e);
  };
  const Canvas hunt_art = InterfaceArt("Dialog_AutoHunt_Main.spr")[0];
  const Canvas entry = InterfaceArt("Btn_SubMenu_Char_AutoHunt_ReS3.spr")[0];
  bool window_shown = false, asked = false, struck = false;
  int32_t sw = 0, sh = 0, left = 0, top = 0;
  if (arrived && client.WaitUntil([&] { return shot("moor.xwd"); }, 20000)) {
    sw = picture.width;
    sh = picture.height;
    left = (sw - hunt_art.width()) / 2;
    top = (sh - hunt_art.height()) / 2;
    SleepMs(1500);  // the stage's fade-in
    for (int attempt = 0; attempt < 3 && !window_shown; ++attempt) {
      Click(client, choice.window, sw - 235 + 22, sh - 43 + 21);
      SleepMs(500);
      Click(client, choice.window, sw - 235 + entry.width() / 2,
            sh - (257 + 43) + entry.height() / 4);
      client.RunX({"xdotool", "mousemove", "--window", choice.window, "60", "300"}, nullptr, 5000);
      // The window's art at its four corners where the centred window stands.
      window_shown = client.WaitUntil(
          [&] {
            if (!shot("hunt-window.xwd")) return false;
            const int32_t w = hunt_art.width(), h = hunt_art.height();
            for (const auto& [x, y] :
                 {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {1, 1}})
              if (!picture.Near(picture.At(left + x, top + y), hunt_art.At(x, y))) return false;
            return true;
          },
          4000);
    }
  }
  if (window_shown) {
    Click(client, choice.window, left + 100 + 30, top + 346 + 12);
    asked = client.WaitUntil([&] { return field_role.WaitForType(kHuntRunRequest, 0); }, 10000);
  }
  auto hits_on_beetle = [&] {
    size_t hits = 0;
    for (const ReceivedMessage& m : field_role.Messages())
      if (!m.sent && m.connection != 0 && m.well_framed && m.payload.size() >= 52 &&
          GetLe16(m.payload.data() + 2) == kHitReport &&
          static_cast<int16_t>(GetLe16(m.payload.data() + kHitMonsterAt)) == moor.field_monster_id)
        ++hits;
    return hits;
  };
  // The role's sends stand in its record file only.
  auto beetle_fell = [&] {
    for (const ReceivedMessage& m : RecordFile("field-record.txt", false).Lines())
      if (m.sent && m.payload.size() >= 96 && GetLe16(m.payload.data() + 2) == 56 &&
          m.payload[12] == FieldRoleServer::kMonsterDeath)
        return true;
    return false;
  };
  if (asked) struck = client.WaitUntil([&] { return hits_on_beetle() > 0; }, 30000);
  const bool felled = struck && client.WaitUntil(beetle_fell, 30000);
  if (struck) shot("struck.xwd");
  const ClientRun run = client.Finish(250);
  SCOPED_TRACE("client output:\n" + run.output);
  ASSERT_TRUE(arrived) << "the character did not reach the hunting moor";
  ASSERT_TRUE(window_shown)
      << "the menu's HUNT did not open the auto-hunt window (hunt-window.xwd)";
  ASSERT_TRUE(asked) << "ON sent no running request";
  EXPECT_TRUE(struck) << "the running bot never struck the beetle";
  EXPECT_TRUE(felled) << "the running bot struck the beetle but did not fell it";
  EXPECT_TRUE(run.stopped) << "the client did not end after the close request";
}

// A new player who enters and then only reads (the guide, the quest, the bag) for five minutes at
// the start point stands safe: the moor's beetle wanders its floor but never comes within its
// reach of the start point, so the role sends no blow (56, the attack kind), the client reports
// no HP lost (70), and the HP gauge stays full. Its own CTest entry (--ports=idle) runs it beside
// the other groups, as it mostly waits.
TEST_F(ClientE2eTest, ANewPlayerIdlesFiveMinutesAtTheStartPointWithoutAFall) {
  ASSERT_FALSE(g_client.empty()) << "pass --client=<path of vaelmoor>";
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null "
                        "2>&1 && command -v xwd >/dev/null 2>&1"),
            0)
      << "xvfb-run, xdotool and xwd are needed (scripts/setup)";
  constexpr uint32_t kIdleMs = 5 * 60 * 1000;
  // The roles outlive the idle, the walk there and the look at the end.
  constexpr uint32_t kLifetimeMs = kIdleMs + 180000;
  CharSelectTestServer char_server({0}, "char-select-record.txt", kLifetimeMs);
  ASSERT_TRUE(char_server.ok());
  const WorldSettings& moor = GetWorldSettings();
  FieldRoleServer field_role({0}, "field-record.txt", kLifetimeMs, moor, 0);
  ASSERT_TRUE(field_role.ok());
  field_role.SetCharacterSource(
      [&char_server](const std::string& name) { return char_server.Character(name); });
  MessengerTestServer messenger(0, kLifetimeMs, MessengerTestServer::WorldScript(),
                                MessengerTestServer::WorldAnswers());
  ASSERT_TRUE(messenger.ok());
  LoginTestServer server(0, "server-record.txt", kLifetimeMs, char_server.ports()[0],
                         field_role.ports()[0], messenger.port());
  ASSERT_TRUE(server.ok());
  WorldSettings settings = GetWorldSettings();
  settings.server_port = server.port();
  std::string error;
  GenerateWorld(".", LaunchForm::kLauncher, error, settings);
  ASSERT_TRUE(error.empty()) << error;

  ClientSession client(ScanWords(BuildLaunchLine(LaunchForm::kLauncher, settings), 20));
  WindowPicture picture;
  const ChannelChoice choice = ChooseServerAndChannel(client, server, picture);
  const bool channel_reached =
      choice.select_sent &&
      client.WaitUntil([&] { return char_server.WaitForType(kCharListRequestType, 0); }, 10000);
  CreationRun creation;
  if (channel_reached) creation = CreateWalker(client, choice.window, char_server, picture);
  bool arrived = false;
  if (creation.emblem_missing.empty()) {
    Click(client, choice.window, 330, 500);
    Click(client, choice.window, 924, 680);
    arrived = client.WaitUntil([&] { return field_role.WaitForType(29, 0); }, 40000);
  }
  const RecordFile field_record("field-record.txt", false);
  auto blows = [&] {
    int32_t n = 0;
    for (const ReceivedMessage& m : field_record.Lines())
      if (m.sent && m.connection != 0 && m.payload.size() >= 13 &&
          GetLe16(m.payload.data() + 2) == 56 && m.payload[12] == FieldRoleServer::kMonsterAttack)
        ++n;
    return n;
  };
  // The HP gauge at the top left: its red bar's width.
  auto hp_span = [&](const char* file) {
    if (!TakeShot(client, choice.window, file, picture)) return -1;
    int32_t red_left = -1, red_right = -1;
    for (int32_t y = 0; y < std::min(picture.height, 100); ++y)
      for (int32_t x = 0; x < std::min(picture.width, 400); ++x)
        if (picture.Near(picture.At(x, y), Canvas::Colour{200, 50, 50, 255})) {
          red_left = red_left < 0 ? x : std::min(red_left, x);
          red_right = std::max(red_right, x);
        }
    return red_left < 0 ? 0 : red_right - red_left + 1;
  };
  int32_t hp_before = -1, hp_after = -1, idle_blows = -1, idle_damage = -1;
  uint32_t idled_ms = 0;
  if (arrived) {
    client.WaitUntil([&] { return hp_span("idle-start.xwd") >= 160; }, 20000);
    hp_before = hp_span("idle-start.xwd");
    const int32_t blows_before = blows();
    const size_t damage_before = field_record.Count(70);
    // Nothing is pressed: the client idles as a player who reads.
    const uint32_t start = TickCount();
    while (TickCount() - start < kIdleMs && !client.ended()) SleepMs(1000);
    idled_ms = TickCount() - start;
    idle_blows = blows() - blows_before;
    idle_damage = static_cast<int32_t>(field_record.Count(70) - damage_before);
    hp_after = hp_span("idle-end.xwd");
  }
  const ClientRun run = client.Finish(250);
  SCOPED_TRACE("client output:\n" + run.output);
  ASSERT_TRUE(arrived) << "the character did not reach the hunting moor";
  EXPECT_GE(idled_ms, kIdleMs) << "the client ended during the idle";
  EXPECT_FALSE(run.ended_early) << "the client ended before the test asked it to";
  EXPECT_GE(hp_before, 160) << "the new character did not arrive at full HP (idle-start.xwd)";
  EXPECT_EQ(idle_blows, 0) << "the beetle struck the idle character at the start point";
  EXPECT_EQ(idle_damage, 0) << "the client reported HP lost while idling (70)";
  EXPECT_EQ(hp_after, hp_before) << "the HP gauge fell while idling (idle-end.xwd)";
  EXPECT_TRUE(run.stopped) << "the client did not end after the close request";
}

// The tests that start the world on its fixed ports. The others take ports the system gives out,
// so CTest runs the two groups at once (--ports=fixed and --ports=own); a new test that starts
// `vaelmoor_world serve` belongs here.
const char* const kOnFixedPorts[] = {
    "ClientE2eTest.PlaysTheSampleWorldFromTheLoginToTheBeetle",
    "ClientE2eTest.TheKeyWindowAndTheOptionsPagesShowTheirOwnCaptions"};
// The long idle, on ports of its own, in a group of its own (--ports=idle) that CTest starts
// first: it mostly sleeps while the others run.
const char* const kIdleGroup[] = {
    "ClientE2eTest.ANewPlayerIdlesFiveMinutesAtTheStartPointWithoutAFall"};

// Narrows the run's filter (from the command line or GTEST_FILTER) to one group by adding the
// other groups' tests to its negative patterns. False when a listed test no longer exists, which
// would leave its group empty and passing.
enum class PortGroup { kFixed, kOwn, kIdle };

bool KeepPortGroup(PortGroup group) {
  std::string others;
  size_t listed = 0;
  auto in = [](const auto& list, const std::string& name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
  };
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
      const bool on_fixed = in(kOnFixedPorts, name), idle = in(kIdleGroup, name);
      listed += on_fixed || idle ? 1 : 0;
      const PortGroup its = on_fixed ? PortGroup::kFixed
                            : idle   ? PortGroup::kIdle
                                     : PortGroup::kOwn;
      if (its != group) others += (others.empty() ? "" : ":") + name;
    }
  }
  if (listed != std::size(kOnFixedPorts) + std::size(kIdleGroup)) return false;
  if (others.empty()) return true;
  std::string filter = GTEST_FLAG_GET(filter);
  filter += (filter.find('-') == std::string::npos ? "-" : ":") + others;
  GTEST_FLAG_SET(filter, filter);
  return true;
}

}  // namespace
}  // namespace vaelmoor::world

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--client=", 0) == 0) vaelmoor::world::g_client = arg.substr(9);
    if (arg.rfind("--world=", 0) == 0) vaelmoor::world::g_world = arg.substr(8);
    using vaelmoor::world::PortGroup;
    const PortGroup group = arg == "--ports=fixed"  ? PortGroup::kFixed
                            : arg == "--ports=idle" ? PortGroup::kIdle
                                                    : PortGroup::kOwn;
    if ((arg == "--ports=fixed" || arg == "--ports=own" || arg == "--ports=idle") &&
        !vaelmoor::world::KeepPortGroup(group)) {
      std::fprintf(stderr, "e2e: a test of kOnFixedPorts or kIdleGroup is gone; mend the list\n");
      return 1;
    }
  }
  return RUN_ALL_TESTS();
}
