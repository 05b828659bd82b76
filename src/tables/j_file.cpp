/*
 * Gives the table loaders byte, line and word access to data files through one object with two
 * back ends. A read mode streams from a C file handle, while a write mode edits an in-memory copy
 * that reaches the disk only in Close. Open chooses the back end from the mode, and the other
 * methods test file_ or writing_ to see which one is active. The C file is opened in binary even
 * for text, so newline translation happens here, in ReadByte and Write.
 */
#include "tables/j_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "tables/table_services.h"

namespace vaelmoor {

namespace {

bool IsReadMode(int32_t mode) {
  return mode == jFile::kBinaryRead || mode == jFile::kTextRead;
}
bool IsTextMode(int32_t mode) {
  return mode == jFile::kTextRead || mode == jFile::kTextWrite;
}

std::FILE* OpenResolved(const std::filesystem::path& path) {
  std::error_code ec;
  // On POSIX systems fopen can open a directory for reading, so directories are refused first.
  if (std::filesystem::is_directory(path, ec)) return nullptr;
  return std::fopen(path.c_str(), "rb");
}

size_t CappedLength(const char16_t* text) {
  return std::min<size_t>(WcsLen(text), jFile::kMaxWrittenUnits);
}

}  // namespace

jFile::jFile() = default;

jFile::jFile(const char16_t* path, int32_t mode) {
  OpenChecked(path, mode, false);
}

// Destroying an object that is still open for writing also puts its bytes on disk.
jFile::~jFile() {
  Close();
}

int32_t jFile::Open(const char16_t* path, int32_t mode) {
  if (path == nullptr) {
    ShowMessageBox(u"OpenFail[fileName == NULL]", u"ERROR", MB_OK);
    return 0;
  }
  // The old file is closed before path_ is overwritten, because Close names path_ when its write
  // fails.
  if (IsOpen()) Close();
  const size_t length = std::min<size_t>(WcsLen(path), kPathUnits - 1);
  std::copy_n(path, length, path_);
  path_[length] = 0;

  // Stays closed until the open has succeeded, so each failing return below leaves a closed object
  // and an unchanged open_count_.
  mode_ = kClosed;
  if (mode < 0 || mode > kTextWrite) return 0;
  std::optional<std::filesystem::path> resolved =
      ResolveDataPath(std::u16string_view(path_, length));
  if (!resolved) return 0;
  if (IsReadMode(mode)) {
    file_ = OpenResolved(*resolved);
    if (file_ == nullptr) return 0;
  } else if (!OpenForWriting(*resolved, mode)) {
    return 0;
  }
  mode_ = mode;
  ++open_count_;
  return 1;
}

int32_t jFile::OpenChecked(const char16_t* path, int32_t mode, bool show_error) {
  const int32_t result = Open(path, mode);
  // Open has already shown its own box for a null path, and path_ would still name an earlier
  // file.
  if (result == 0 && show_error && path != nullptr) {
    ShowMessageBox(FormatW(u"Open Fail [%s]", static_cast<const char16_t*>(path_)), u"Error",
                   MB_OK);
  }
  return result;
}

int32_t jFile::OpenInGuiDir(const char16_t* name, int32_t mode, bool alternate, bool show_error) {
  const std::u16string folder = alternate ? TablesUiFolder() : TablesUiImageFolder();
  const std::u16string path = FormatW(u"%s/%s", folder, name);
  return OpenChecked(path.c_str(), mode, show_error);
}

// A write mode works on the file's bytes in memory (from the start, never truncated) and puts
// them in place whole at the close, so a crash or a full disk never leaves half a file.
bool jFile::OpenForWriting(const std::filesystem::path& path, int32_t mode) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  const bool exists = std::filesystem::exists(path, ec);
  // The text mode never creates a file; the binary mode creates a missing one.
  if (!exists && mode == kTextWrite) return false;
  // A missing file starts as an engaged, empty vector, so an empty optional can only mean that
  // reading an existing file failed.
  std::optional<std::vector<uint8_t>> bytes =
      exists ? ReadFileBytes(path) : std::optional<std::vector<uint8_t>>(std::in_place);
  if (!bytes) return false;
  written_ = std::move(*bytes);
  // Writing starts over the old bytes: 3 bytes written to a 10-byte file leave its last 7 as they
  // were.
  write_at_ = 0;
  write_path_ = path;
  writing_ = true;
  return true;
}

// The result tells only whether a file was open; a failed write shows in the message box alone.
int32_t jFile::Close() {
  if (mode_ == kClosed || !IsOpen()) return 0;
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (writing_) {
    if (!WriteFileAtomic(write_path_, written_))
      ShowMessageBox(FormatW(u"Write Fail [%s]", static_cast<const char16_t*>(path_)), u"Error",
                     MB_OK);
    written_.clear();
    writing_ = false;
  }
  mode_ = kClosed;
  --open_count_;
  return 1;
}

void jFile::Put(const uint8_t* bytes, size_t count) {
  // Grows only past the end: 4 bytes at offset 8 of a 10-byte image make it 12. After a seek to
  // 20, one byte makes it 21 and the gap from 10 to 19 is filled with zeros.
  if (write_at_ + count > written_.size()) written_.resize(write_at_ + count);
  std::copy_n(bytes, count, written_.begin() + static_cast<std::ptrdiff_t>(write_at_));
  write_at_ += count;
}

int jFile::ReadByte() {
  int c = std::fgetc(file_);
  // Text mode folds CR LF into LF. After a lone CR the byte read ahead is pushed back, so the next
  // call still gets it.
  if (c == '\r' && mode_ == kTextRead) {
    const int next = std::fgetc(file_);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file_);
  }
  return c == EOF ? -1 : c;
}

bool jFile::Read(void* buffer, uint32_t count, uint32_t* transferred) {
  if (transferred != nullptr) *transferred = 0;
  if (file_ == nullptr || !IsReadMode(mode_) || buffer == nullptr) return false;
  uint32_t got = 0;
  if (mode_ == kBinaryRead) {
    got = static_cast<uint32_t>(std::fread(buffer, 1, count, file_));
  } else {
    auto* out = static_cast<uint8_t*>(buffer);
    for (; got < count; ++got) {
      const int c = ReadByte();
      if (c < 0) break;
      out[got] = static_cast<uint8_t>(c);
    }
  }
  if (transferred != nullptr) *transferred = got;
  // A short read also returns true, so a caller that needs the full count must compare
  // `transferred`. A count of 0 returns false.
  return got > 0;
}

bool jFile::Write(const void* buffer, uint32_t count) {
  if (!writing_ || (buffer == nullptr && count > 0)) return false;
  const auto* in = static_cast<const uint8_t*>(buffer);
  if (!IsTextMode(mode_)) {
    Put(in, count);
    return true;
  }
  static constexpr uint8_t kCr = '\r';
  for (uint32_t i = 0; i < count; ++i) {
    // Works on bytes, not characters: the UTF-16 newline 0A 00 is stored as 0D 0A 00, which
    // ReadByte folds back in text mode.
    if (in[i] == '\n') Put(&kCr, 1);
    Put(in + i, 1);
  }
  return true;
}

bool jFile::ReadUnit(char16_t& unit) {
  const int lo = ReadByte();
  if (lo < 0) return false;
  const int hi = ReadByte();
  if (hi < 0) return false;
  // Low byte first: 41 00 gives 0x0041. A single byte left at the end of the file counts as the
  // end.
  unit = static_cast<char16_t>(lo | (hi << 8));
  return true;
}

int32_t jFile::ReadLineW(char16_t* destination) {
  if (file_ == nullptr || !IsReadMode(mode_)) return 0;
  char16_t work[kLineUnitsW] = {};
  size_t length = 0;
  for (;;) {
    char16_t unit = 0;
    // The end of the file before a terminator returns 0 and leaves `destination` untouched, though
    // the units read are consumed.
    if (!ReadUnit(unit)) return 0;
    if (unit == 0x0000 || unit == 0x000A) break;
    if (unit == 0x000D || unit == 0xFEFF) continue;
    // Units beyond the limit are read and dropped, so the next call starts at the next line.
    if (length < kLineUnitsW - 1) work[length++] = unit;
  }
  // The zero-filled buffer supplies the terminator, hence length + 1; `destination` must have room
  // for kLineUnitsW units.
  std::copy_n(work, length + 1, destination);
  return 1;
}

int32_t jFile::ReadLineA(char* destination) {
  if (file_ == nullptr || !IsReadMode(mode_)) return 0;
  char work[kLineBytesA] = {};
  size_t length = 0;
  for (;;) {
    const int c = ReadByte();
    if (c < 0) return 0;
    if (c == 0 || c == 10) break;
    if (c == 13) continue;
    if (length < kLineBytesA - 1) work[length++] = static_cast<char>(c);
  }
  std::copy_n(work, length + 1, destination);
  return 1;
}

int32_t jFile::ReadWordW(char16_t* destination) {
  if (file_ == nullptr || !IsReadMode(mode_)) return 0;
  char16_t work[kWordUnitsW] = {};
  size_t length = 0;
  for (;;) {
    char16_t unit = 0;
    if (!ReadUnit(unit)) return 0;
    // Only a space ends a word: line breaks become part of it, and two spaces in a row give an
    // empty word.
    if (unit == 0x0020) break;
    if (length < kWordUnitsW - 1) work[length++] = unit;
  }
  std::copy_n(work, length + 1, destination);
  return 1;
}

namespace {
// Emits each unit low byte first, as ReadUnit expects, and no terminating zero. The tail is what
// lets ReadLineW or ReadWordW find the end again.
bool WriteUnits(jFile& file, const char16_t* text, size_t count, const char16_t* tail) {
  std::u16string units(text != nullptr ? text : u"", count);
  if (tail != nullptr) units += tail;
  std::string bytes;
  for (char16_t u : units) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}
}  // namespace

bool jFile::WriteTextW(const char16_t* text, int32_t) {
  return WriteUnits(*this, text, CappedLength(text), nullptr);
}

bool jFile::WriteLineW(const char16_t* text) {
  return WriteUnits(*this, text, CappedLength(text), u"\n");
}

bool jFile::WriteWordW(const char16_t* text) {
  return WriteUnits(*this, text, CappedLength(text), u" ");
}

int64_t jFile::Length() const {
  if (writing_) return static_cast<int64_t>(written_.size());
  if (file_ == nullptr) return -1;
  const long here = std::ftell(file_);
  if (std::fseek(file_, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file_);
  // Puts the position back, so the length can be asked for between reads.
  std::fseek(file_, here, SEEK_SET);
  return end;
}

bool jFile::Seek(int64_t offset) {
  if (writing_ && offset >= 0) {
    // Moving past the end is allowed and changes no size until the next Put.
    write_at_ = static_cast<size_t>(offset);
    return true;
  }
  if (file_ == nullptr || offset < 0) return false;
  return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

int64_t jFile::Tell() const {
  if (writing_) return static_cast<int64_t>(write_at_);
  if (file_ == nullptr) return -1;
  return std::ftell(file_);
}

bool FileExists(const char16_t* path) {
  if (path == nullptr) return false;
  std::optional<std::filesystem::path> resolved = ResolveDataPath(std::u16string_view(path));
  if (!resolved) return false;
  // Existence is tested by opening, so a directory or a file that cannot be read answers false.
  std::FILE* f = OpenResolved(*resolved);
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

}  // namespace vaelmoor
