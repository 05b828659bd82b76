#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// Reads a whole file. nullopt when it can't be opened or read; `error` (optional) then gets a
// short reason with the path.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  std::string* error = nullptr);

// Writes `data` to a temporary file beside `path`, flushes it and renames it over `path`, so a
// reader sees either the old or the new file, never a partial one. Creates missing parent
// folders. On failure the old file is untouched and the temporary file removed.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> data,
                     std::string* error = nullptr);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data,
                     std::string* error = nullptr);
// Why a text file the client wrote and reads back is damaged: longer than `max_bytes`, or
// holding a NUL byte (no text file of the client has one); empty when it is neither, or when it
// is missing (the caller's own case).
std::string TextFileDamage(const std::filesystem::path& path, uintmax_t max_bytes);
// `text` with every LF written as CR LF, as a text file of the client holds its lines.
std::string CrLfLines(std::string_view text);

// Opens `path` for writing, created when missing (0644), emptied first or appended to, as
// fopen's "wb" and "ab" but never through a link planted at its name (O_NOFOLLOW): a link there
// fails the open. Null on failure, with errno set.
std::FILE* OpenForWriting(const std::filesystem::path& path, bool append);

// A file opened with an explicit line-end mode, as the C runtime's text and binary modes:
//  - LineEnds::CrLf: every LF written becomes CR LF; on read every CR LF becomes LF (a CR that
//    is not followed by LF is kept, as the C runtime does);
//  - LineEnds::Binary: bytes pass unchanged.
// Owns its handle; not thread-safe (one owner at a time).
class TextFile {
 public:
  enum class Mode { Read, Truncate, Append };
  enum class LineEnds { CrLf, Binary };

  TextFile() = default;
  ~TextFile();
  TextFile(TextFile&& other) noexcept;
  TextFile& operator=(TextFile&& other) noexcept;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Truncate and Append create the file (not its folders) and follow no link (OpenForWriting).
  // Closes a file already open.
  bool Open(const std::filesystem::path& path, Mode mode, LineEnds lineEnds);
  bool IsOpen() const { return file_ != nullptr; }
  void Close();

  // Writing (Truncate/Append). False when not open for writing or the write failed.
  bool Write(std::string_view text);
  bool WriteBytes(std::span<const uint8_t> bytes);  // line-end mode applies too
  bool Flush();

  // Reading (Read). ReadLine gives the next line without its LF; false at end of file (a last
  // line without LF is still returned). ReadAll gives the rest of the file.
  bool ReadLine(std::string& line);
  std::string ReadAll();
  bool AtEnd() const { return eof_; }

 private:
  int NextByte();  // applies the line-end rule; -1 at end

  std::FILE* file_ = nullptr;
  Mode mode_ = Mode::Read;
  LineEnds lineEnds_ = LineEnds::CrLf;
  bool eof_ = false;
  int pending_ = -1;  // a byte read ahead while looking for CR LF
};

}  // namespace vaelmoor
