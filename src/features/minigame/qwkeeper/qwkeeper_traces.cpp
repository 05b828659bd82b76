/*
 * Appends game-master debug text to files in the trace folder and deletes old ones. The logging
 * functions check AccountLevel first, build UTF-16 text and hand it to AppendTrace, which converts
 * it and rewrites the target file. Boards are written as grids of 8 cells a row, relay codes as
 * one number a line.
 */
#include "features/minigame/qwkeeper/qwkeeper_traces.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "platform/code_page.h"
#include "platform/file_io.h"

namespace vaelmoor {
namespace {

const std::filesystem::path kTraceFolder = "./data/QWKeeper";

// Appends `text` (UTF-16, written in the client's code page with CR LF lines) to one trace file.
void AppendTrace(const char* name, const std::u16string& text) {
  std::error_code ec;
  if (!std::filesystem::is_directory(kTraceFolder, ec)) return;
  const std::filesystem::path path = kTraceFolder / name;
  std::string content;
  // The whole old file is read back and written again with the new text at its end, so a write
  // costs more as the file grows. The CR LF conversion covers the new text alone, because the old
  // bytes already went through it.
  if (auto old = ReadFileBytes(path)) content.assign(old->begin(), old->end());
  content += CrLfLines(WideToMultiByte(ClientCodePage, text));
  WriteFileAtomic(path, content);
}

void AppendCells(std::u16string& out, const uint8_t* cells, int32_t rows, bool spaced) {
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < 8; ++c) {
      const std::u16string v = [&] {
        // Cells print as signed bytes: 0xFF comes out as -1, not 255.
        const int32_t n = static_cast<int8_t>(cells[r * 8 + c]);
        const std::string s = std::to_string(n);
        return std::u16string(s.begin(), s.end());
      }();
      out += spaced ? u" " + v + u"  " : v + u" ";
    }
    out += u"\n";
  }
  out += u"\n";
}

void TraceRelay(const char* name, uint32_t code) {
  if (!KeeperStaff()) return;
  const std::string s = std::to_string(static_cast<int32_t>(code));
  AppendTrace(name, u"UDP값: " + std::u16string(s.begin(), s.end()) + u"\n");
}

}  // namespace

bool KeeperStaff() {
  const int32_t level = AccountLevel.load();
  return level == 1 || level == 2;
}

// `newCells` and `mask` must hold 64 bytes each, `board` 128 (16 rows of 8).
void LogBoards(const uint8_t* newCells, const uint8_t* mask, const uint8_t* board) {
  if (AccountLevel.load() < 1) return;
  std::u16string text = u"[보드정보]\n";
  AppendCells(text, newCells, 8, false);
  text += u"[지움정보]\n";
  AppendCells(text, mask, 8, false);
  text += u"[보드옮긴정보]\n";
  AppendCells(text, board, 16, true);
  AppendTrace("QWKeeper_Log.txt", text);
}

void TraceSentRelay(uint32_t code) {
  TraceRelay("SendRelay.txt", code);
}

void TraceReceivedRelay(uint32_t code) {
  TraceRelay("RecvRelay.txt", code);
}

void DeleteTraceFiles() {
  std::error_code ec;
  std::filesystem::remove(kTraceFolder / "QWKeeper_Log.txt", ec);
  // These names are relative to the working directory, and `ec` absorbs a failed removal.
  for (const char* name : {"delete_cnt.txt", "LogData.txt", "BlockState_O.txt", "BlockState_C.txt",
                           "bSuccess.txt", "bDie.txt", "UDP_SSW.txt", "UDP_SSW_C.txt"})
    std::filesystem::remove(name, ec);
}

}  // namespace vaelmoor
