/*
 * Turns a fatal signal, an uncaught C++ exception or a direct CrashFilter call into a text dump in
 * the working directory, and looks for traces of a crash in a previous run. Constructing a
 * MiniDumper installs the handlers. The signal path uses fixed buffers and the name parts Refresh
 * prepared, asks nothing and lets the signal end the process. CrashFilter, which the terminate
 * handler also uses, closes the links, builds the name from current values and asks the user. Both
 * paths share DumpWanted's choice, and g_in_crash lets only the first handler to run do this work.
 */
#include "app/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>

#include "app/config_files.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "device/render_device.h"
#include "field/field_server.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace vaelmoor {

// Constructed during static initialisation, so the handlers are normally in place before main. The
// flag its constructor tests is defined further down but is constant-initialised, hence already
// valid.
MiniDumper g_MiniDumper;

namespace {

namespace fs = std::filesystem;

constexpr const char* kAreaCodes[] = {"KR", "ZXQ", "CN", "TH", "TW", "VN"};
constexpr size_t kAccountBytes = 128;
constexpr int32_t kQuestionText = 1010500;
constexpr int32_t kAnswerText = 1010501;
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// The fixed parts of the dump name, prepared on the main thread for the signal handler.
struct NameParts {
  // The texts are empty until the first Refresh; a crash before it gives a name with blank parts,
  // such as "_4096__03050907_.dmp".
  char area[8] = {};
  char version[256] = {};
  char account[kAccountBytes] = {};
  int64_t utc_offset = 0;
};
NameParts g_parts;
// Zero means the real clock is read.
std::atomic<int64_t> g_fixed_time{0};
std::atomic<bool> g_installed{false};
std::atomic<bool> g_in_crash{false};
// Static, because the handler may have to run when the thread's own stack is used up.
alignas(16) char g_alt_stack[64 * 1024];

const char* AreaCode(int32_t area) {
  return area >= 0 && area < 6 ? kAreaCodes[area] : "";
}

std::string VersionForName(std::string_view version) {
  // ReadClientVersionLine keeps the line end, which must not get into a file name.
  while (!version.empty() && (version.back() == '\n' || version.back() == '\r'))
    version.remove_suffix(1);
  return std::string(version);
}

std::string AccountForName(std::u16string_view account_id) {
  const std::string narrow = WideToMultiByte(ServiceCodePage(), account_id);
  std::string safe = SafePathElement(std::string_view(narrow));
  // Leaves room for the terminator in the account field of NameParts.
  if (safe.size() > kAccountBytes - 1) safe.resize(kAccountBytes - 1);
  return safe;
}

void CopyText(char* out, size_t capacity, std::string_view text) {
  const size_t n = std::min(capacity - 1, text.size());
  std::copy_n(text.begin(), n, out);
  out[n] = '\0';
}

// Async-signal-safe text building into a fixed buffer.
struct SignalText {
  char data[600];
  size_t length = 0;
  void Put(const char* text) {
    while (*text != '\0' && length + 1 < sizeof data) data[length++] = *text++;
    data[length] = '\0';
  }
  // Digits are produced from the lowest up and then put out in reverse; 7 with two minimum digits
  // is stored as "7", "0" and written as "07".
  void PutNumber(int64_t value, int min_digits = 1) {
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also handles the smallest int64_t, whose positive value does
    // not fit the signed type.
    uint64_t v = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0 || n < min_digits);
    if (negative) Put("-");
    char one[2] = {0, 0};
    while (n > 0) {
      one[0] = digits[--n];
      Put(one);
    }
  }
};

// Month, day, hour and minute of a Unix time shifted to local time, by arithmetic only.
void CivilTime(int64_t t, int32_t& month, int32_t& day, int32_t& hour, int32_t& minute) {
  int64_t days = t / 86400;
  int64_t secs = t % 86400;
  // Division truncates toward zero, so times before 1970 need a step back: -1 gives day 0 and
  // second -1, corrected to day -1 and 86399, which is 23:59.
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  hour = static_cast<int32_t>(secs / 3600);
  minute = static_cast<int32_t>(secs % 3600 / 60);
  int32_t year = 0;
  CivilFromDays(days, year, month, day);
}

// Produces the same layout as CrashDumpName but without allocation or locale calls, so a change to
// one format must be made in the other.
void BuildSignalDumpName(SignalText& name, int32_t address) {
  int64_t now = g_fixed_time.load();
  if (now == 0) now = static_cast<int64_t>(time(nullptr));
  int32_t month = 1, day = 1, hour = 0, minute = 0;
  CivilTime(now + g_parts.utc_offset, month, day, hour, minute);
  name.Put(g_parts.area);
  name.Put("_");
  name.PutNumber(address);
  name.Put("_");
  name.Put(g_parts.version);
  name.Put("_");
  name.PutNumber(month, 2);
  name.PutNumber(day, 2);
  name.PutNumber(hour, 2);
  name.PutNumber(minute, 2);
  name.Put("_");
  name.Put(g_parts.account);
  name.Put(".dmp");
}

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    // A write may accept only part of the data, so the loop goes on from where it stopped.
    const ssize_t n = write(fd, data, length);
    if (n <= 0) return;
    data += n;
    length -= static_cast<size_t>(n);
  }
}

// The dump body: the crash record, then the backtrace of the crashing thread.
void WriteDumpBody(int fd, int signal_number, int32_t address) {
  SignalText head;
  head.Put("Vaelmoor crash dump\nsignal ");
  head.PutNumber(signal_number);
  head.Put("\naddress ");
  head.PutNumber(address);
  head.Put("\n");
  WriteAll(fd, head.data, head.length);
  void* frames[64];
  const int count = backtrace(frames, 64);
  // Writes straight to the descriptor, whereas backtrace_symbols would allocate memory for its
  // result.
  backtrace_symbols_fd(frames, count, fd);
}

int32_t FaultAddress(const siginfo_t* info, void* context) {
  // The signal's own address is the fallback; where the context is available, the program counter
  // replaces it.
  uintptr_t pc = reinterpret_cast<uintptr_t>(info != nullptr ? info->si_addr : nullptr);
#if defined(__x86_64__)
  if (context != nullptr)
    pc = static_cast<uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  if (context != nullptr)
    pc = static_cast<uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.pc);
#endif
  // Keeps the low 32 bits as a signed number, so a dump name can hold a negative address:
  // 0xF0000000 becomes -268435456.
  return static_cast<int32_t>(static_cast<uint32_t>(pc));
}

bool DumpWanted(int32_t level) {
  const int32_t r = CrtRand();
  // Account levels 1 to 3 get a dump every time, other levels when the random number is divisible
  // by ten, about one crash in ten.
  return r % 10 == 0 || (level >= 1 && level <= 3);
}

void OnFatalSignal(int signal_number, siginfo_t* info, void* context) {
  // The exchange comes first: a second crash, in another thread or while dumping, skips the dump
  // and goes on to end the process.
  if (!g_in_crash.exchange(true) && DumpWanted(AccountLevel.load())) {
    SignalText name;
    BuildSignalDumpName(name, FaultAddress(info, context));
    const int fd = open(name.data, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      WriteDumpBody(fd, signal_number, FaultAddress(info, context));
      close(fd);
    }
  }
  // The handler was installed to run once: the signal's default action ends the process.
  signal(signal_number, SIG_DFL);
  // The signal is blocked while its handler runs, so the raised one takes effect when the handler
  // returns.
  raise(signal_number);
}

void OnTerminate() {
  if (!g_in_crash.exchange(true)) {
    // From here an abort inside CrashFilter ends the process directly instead of entering
    // OnFatalSignal.
    signal(SIGABRT, SIG_DFL);
    CrashFilter(static_cast<int32_t>(
        static_cast<uint32_t>(reinterpret_cast<uintptr_t>(__builtin_return_address(0)))));
  }
  signal(SIGABRT, SIG_DFL);
  std::abort();
}

void InstallHandlers() {
  // backtrace loads its unwinder on first use: do that now, not inside a signal handler.
  void* warm[2];
  backtrace(warm, 2);
  stack_t stack{};
  stack.ss_sp = g_alt_stack;
  stack.ss_size = sizeof g_alt_stack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_sigaction = &OnFatalSignal;
  // SA_ONSTACK selects the alternate stack, which sigaltstack sets for the calling thread;
  // SA_RESETHAND puts back the default action as the handler is entered.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int s : kFatalSignals) sigaction(s, &action, nullptr);
  std::set_terminate(&OnTerminate);
}

// The links close before a dump is written or the user is asked: login, character select,
// field, messenger.
void DisconnectLinks() {
  GetChannelServer().Close();
  GetCharSelServer().Close();
  GetFieldServer().Disconnect();
  GetMessengerServer().Disconnect();
}

// The question box must be seen: a full-screen client goes back to its window first.
void LeaveFullScreen() {
  // A crash can come before the render device exists.
  if (g_pRenderDevice != nullptr && !g_pRenderDevice->windowed())
    g_pRenderDevice->ToggleFullscreen();
}

std::u16string CrashString(int32_t id) {
  return NetString(id);
}

// Steps after a dump: leave full screen, ask, delete the file whatever the answer, and after
// Yes show the second text.
bool AskAndDelete(const std::vector<fs::path>& dumps) {
  LeaveFullScreen();
  const int answer = ShowMessageBox(CrashString(kQuestionText), u"", MB_YESNO);
  std::error_code ec;
  // Errors are ignored, so a file that can't be removed stays behind. The list may be empty:
  // CrashFilter then uses only the question.
  for (const fs::path& dump : dumps) fs::remove(dump, ec);
  if (answer != IDYES) return false;
  ShowMessageBox(CrashString(kAnswerText), u"", MB_OK);
  return true;
}

// A dump that could not be made is reported, and the crashed client ends there.
[[noreturn]] void ReportAndEnd(const std::string& message) {
  ShowMessageBoxA(message, "", MB_OK);
  // Ends at once, without static destructors or exit handlers that would run on the crashed state.
  _exit(0);
}

// Creates and writes the dump file; 0, or the error that kept it from being created.
int WriteCrashDumpTo(const std::string& name, int32_t address) {
  // A dump of the same name, from the same minute, is overwritten; a symbolic link at that name
  // makes the open fail.
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  // Zero means success to the callers, so a failure must return something else.
  if (fd < 0) return errno != 0 ? errno : EIO;
  // Signal 0 in the record marks a dump that did not come from the signal handler.
  WriteDumpBody(fd, 0, address);
  close(fd);
  return 0;
}

std::vector<fs::path> DumpFiles() {
  std::vector<fs::path> found;
  std::error_code ec;
  // Looks at the working directory only, not below it; a directory that can't be read counts as
  // having no dumps.
  for (const auto& entry : fs::directory_iterator(".", ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".dmp")
      found.push_back(entry.path());
  }
  return found;
}

}  // namespace

// Area 0, address 4096, version "1.2", 5 March 09:07 and account part "abc" give
// "KR_4096_1.2_03050907_abc.dmp". An area outside the table leaves its part empty.
std::string CrashDumpName(int32_t area, int32_t address, std::string_view version,
                          const LocalTime& time, std::u16string_view account_id) {
  return FormatA("%s_%d_%s_%02d%02d%02d%02d_%s.dmp", AreaCode(area), address,
                 VersionForName(version), time.month, time.day, time.hour, time.minute,
                 AccountForName(account_id));
}

MiniDumper::MiniDumper() {
  if (g_installed.exchange(true)) return;
  InstallHandlers();
}

bool MiniDumper::Installed() {
  return g_installed.load();
}

// The signal handler sees only these copies, so this has to run again after the service area or
// the account changes. The UTC offset is taken here because localtime_r is not async-signal-safe.
void MiniDumper::Refresh() {
  CopyText(g_parts.area, sizeof g_parts.area, AreaCode(ServiceArea));
  CopyText(g_parts.version, sizeof g_parts.version, VersionForName(ReadClientVersionLine()));
  CopyText(g_parts.account, sizeof g_parts.account, AccountForName(LoginAccountId));
  const time_t now = ::time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  g_parts.utc_offset = local.tm_gmtoff;
}

// Affects the signal handler's dump names only; CrashDumpName gets its time from its caller.
void MiniDumper::SetFixedCrashTime(int64_t unix_seconds) {
  g_fixed_time = unix_seconds;
}

// Writes without DumpWanted's choice and without questions; an empty result means the file could
// not be created.
std::string WriteCrashDump(int32_t address) {
  const std::string name =
      CrashDumpName(ServiceArea, address, ReadClientVersionLine(), GetLocalTime(), LoginAccountId);
  return WriteCrashDumpTo(name, address) == 0 ? name : std::string();
}

// Returns 1 only when a dump with content was written, even though AskAndDelete has removed it by
// then. The links are closed even if no dump is wanted.
int32_t CrashFilter(int32_t address) {
  DisconnectLinks();
  const int32_t level = AccountLevel.load();
  if (!DumpWanted(level)) return 0;
  const std::string name =
      CrashDumpName(ServiceArea, address, ReadClientVersionLine(), GetLocalTime(), LoginAccountId);
  if (const int error = WriteCrashDumpTo(name, address); error != 0) {
    // No file to send: after Yes the player learns why, and the client ends.
    if (AskAndDelete({}))
      ReportAndEnd(FormatA("Failed to create dump file '%s' (error %d)", name.c_str(), error));
    return 0;
  }
  std::error_code ec;
  // file_size reports failure through ec and returns a huge value, so the size test alone would
  // not notice it.
  if (fs::file_size(name, ec) == 0 || ec) {
    fs::remove(name, ec);
    return 0;
  }
  AskAndDelete({fs::path(name)});
  return 1;
}

bool DumpFileExists() {
  return !DumpFiles().empty();
}

// A missing log is not evidence, but an empty one is.
bool LogLacksEndMark() {
  const auto bytes = ReadFileBytes("Vael.log");
  if (!bytes) return false;
  // Seven bytes before the end (or from the start of a shorter file), with text-mode line ends.
  const size_t start = bytes->size() > 7 ? bytes->size() - 7 : 0;
  std::string tail;
  for (size_t i = start; i < bytes->size(); ++i) {
    if ((*bytes)[i] == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') continue;
    tail.push_back(static_cast<char>((*bytes)[i]));
  }
  return tail.compare(0, 5, "[END]") != 0;
}

bool HasCrashEvidence() {
  return DumpFileExists() || LogLacksEndMark();
}

// Only dump files lead to the question; a log without its end mark returns false here. True means
// that dumps were found, whatever the answer was.
bool AskAboutPreviousCrash() {
  const auto dumps = DumpFiles();
  if (dumps.empty()) return false;
  AskAndDelete(dumps);
  return true;
}

}  // namespace vaelmoor
