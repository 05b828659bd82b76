#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace vaelmoor {

// The crash handler closes the links and leaves full screen itself; its
// texts (1010500 the question, 1010501 the answer to Yes) are the string table's and the dump
// decision reads the account level.

// "%s_%s_%s_%02d%02d%02d%02d_%s.dmp": area code (KR ZXQ CN TH TW VN by ServiceArea), the crash
// address as a signed decimal, the client version line, month day hour minute, and the account
// id in the client code page cut to 128 bytes. The version loses its line end; the account id
// keeps only [A-Za-z0-9_-], so a name from the server can never leave the working folder.
std::string CrashDumpName(int32_t area, int32_t address, std::string_view version,
                          const LocalTime& time, std::u16string_view account_id);

// The one dumper: installs the fatal-signal handlers (segmentation fault, bus error, illegal
// instruction, arithmetic fault, abort) and the C++ terminate handler the first time one is
// constructed; later constructions do nothing more. The handlers stay installed.
//
// In a signal handler only async-signal-safe work happens: the dump name is built ahead from
// the fixed parts (Refresh) and completed with the address and the time by plain arithmetic;
// the file is opened, the crash record and a backtrace (backtrace_symbols_fd) are written, the
// process then ends with the signal's own default action. Closing the links there is left to
// the kernel, which closes every socket of the ending process at once. The question to the
// player runs later, in a safe place: the next login request (AskAboutPreviousCrash).
class MiniDumper {
 public:
  MiniDumper();
  virtual ~MiniDumper() = default;

  // Rebuilds the fixed name parts from ServiceArea, the version file, LoginAccountId and the
  // local time zone. Call after each of them may have changed (start-up, login). Main thread.
  static void Refresh();
  // Tests: the handler uses this Unix time instead of the clock (0: the clock).
  static void SetFixedCrashTime(int64_t unix_seconds);
  static bool Installed();
};

extern MiniDumper g_MiniDumper;

// The filter of a crash seen in a safe context (the C++ terminate handler, tests): closes the
// links, draws rand(); writes a dump when rand() % 10 is 0 or the account level is 1 to 3, then
// asks the player (text 1010500, Yes/No), deletes the dump whatever the answer and after Yes
// shows text 1010501. Returns the verdict: 1 when a dump was written, else 0.
int32_t CrashFilter(int32_t address);
// Writes the dump of CrashFilter; the file name or empty when it could not be created.
std::string WriteCrashDump(int32_t address);

// True when a "*.dmp" file lies in the working folder.
bool DumpFileExists();
// True when "Vael.log" exists and its last seven bytes, read in text mode, do not begin with
// "[END]"; false without the file.
bool LogLacksEndMark();
// A dump, or else a log of the previous run without its clean-exit mark.
bool HasCrashEvidence();
// The deferred part of a crash that wrote a dump: when dump files lie in the working folder,
// asks the player (1010500, Yes/No), deletes them whatever the answer and after Yes shows
// 1010501. Returns whether it asked. Main thread.
bool AskAboutPreviousCrash();

}  // namespace vaelmoor
