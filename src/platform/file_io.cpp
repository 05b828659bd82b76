/*
 * Reads, replaces and streams files on POSIX calls, and reports failure by return value.
 * ReadFileBytes loads a whole file; WriteFileAtomic writes a new temporary file beside the target
 * and renames it over, so a reader finds the old content or the new, not a part. TextFile wraps a
 * FILE pointer it owns: Open sets the mode and line ends, in CrLf mode Write turns \n into \r\n
 * and NextByte turns it back, and ReadLine and ReadAll are built on NextByte.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace vaelmoor {
namespace fs = std::filesystem;
namespace {

// Reads errno, so it has to run before any call that may change it, such as close or remove.
void SetError(std::string* error, const fs::path& path, const char* what) {
  if (error) *error = std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, path, "cannot open");
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  // Reads until end of file without asking for a size first, so a file that grows meanwhile is
  // still read to its end.
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, path, "cannot read");
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

bool WriteFileAtomic(const fs::path& path, std::span<const uint8_t> data, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // Unique per process and call, so two writers never share a temporary file.
  static std::atomic<uint32_t> counter{0};
  // The temporary file must be new: a name already taken (a file an earlier process left, or a
  // link planted there) is never followed or truncated; the next name is tried instead.
  constexpr int kTemporaryNameTries = 8;
  fs::path temp;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < kTemporaryNameTries; ++tries) {
    // The temporary file sits in the target's directory, since rename cannot cross file systems.
    temp = path;
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    SetError(error, temp, "cannot create");
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the name on an
  // incomplete file.
  const bool written = WriteAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  ::close(fd);
  if (!written) {
    errno = savedErrno;
    SetError(error, temp, "cannot write");
    fs::remove(temp, ec);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    SetError(error, path, "cannot replace");
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view data, std::string* error) {
  return WriteFileAtomic(
      path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()),
      error);
}

std::string TextFileDamage(const fs::path& path, uintmax_t max_bytes) {
  std::error_code ec;
  // An empty result means no damage, and a file that isn't there counts as undamaged.
  if (!fs::exists(path, ec)) return {};
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) return "is not a readable file";
  // Checked before reading, so an oversized file is not loaded into memory.
  if (size > max_bytes) return "is " + std::to_string(size) + " bytes, more than it can hold";
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path);
  if (!bytes) return "could not be read";
  for (const uint8_t b : *bytes)
    if (b == 0) return "holds NUL bytes";
  return {};
}

// Expects bare \n line ends: text that already holds \r\n comes out with \r\r\n.
std::string CrLfLines(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

TextFile::~TextFile() {
  Close();
}

// The assignment closes file_ before taking the other's, so the members' initialisers must leave
// file_ null here.
TextFile::TextFile(TextFile&& other) noexcept {
  *this = std::move(other);
}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
  if (this != &other) {
    Close();
    file_ = other.file_;
    mode_ = other.mode_;
    lineEnds_ = other.lineEnds_;
    eof_ = other.eof_;
    pending_ = other.pending_;
    // The source gives up the FILE, so only one object closes it.
    other.file_ = nullptr;
    other.pending_ = -1;
  }
  return *this;
}

// O_NOFOLLOW makes the open fail when the path's last part is a symbolic link. open has already
// truncated or set append; the fdopen mode only has to match.
std::FILE* OpenForWriting(const fs::path& path, bool append) {
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, append ? "ab" : "wb");
  if (file == nullptr) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
  }
  return file;
}

bool TextFile::Open(const fs::path& path, Mode mode, LineEnds lineEnds) {
  Close();
  file_ = mode == Mode::Read ? std::fopen(path.c_str(), "rbe")
                             : OpenForWriting(path, mode == Mode::Append);
  mode_ = mode;
  lineEnds_ = lineEnds;
  eof_ = false;
  pending_ = -1;
  return file_ != nullptr;
}

void TextFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  pending_ = -1;
}

bool TextFile::Write(std::string_view text) {
  return WriteBytes(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool TextFile::WriteBytes(std::span<const uint8_t> bytes) {
  if (file_ == nullptr || mode_ == Mode::Read) return false;
  if (lineEnds_ == LineEnds::Binary) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  }
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    // Writes the run up to the newline, then the pair: "a\nb" goes out as "a", "\r\n", "b".
    if (std::fwrite(bytes.data() + start, 1, i - start, file_) != i - start) return false;
    if (std::fwrite("\r\n", 1, 2, file_) != 2) return false;
    start = i + 1;
  }
  const size_t rest = bytes.size() - start;
  return std::fwrite(bytes.data() + start, 1, rest, file_) == rest;
}

bool TextFile::Flush() {
  return file_ != nullptr && std::fflush(file_) == 0;
}

int TextFile::NextByte() {
  if (file_ == nullptr || mode_ != Mode::Read) return -1;
  int c;
  if (pending_ >= 0) {
    c = pending_;
    pending_ = -1;
  } else {
    c = std::fgetc(file_);
  }
  if (c == EOF) {
    eof_ = true;
    return -1;
  }
  // A \r not followed by \n is passed on, and the byte read ahead waits in pending_: \r\r\n gives
  // \r, then \n.
  if (lineEnds_ == LineEnds::CrLf && c == '\r') {
    const int next = std::fgetc(file_);
    if (next == '\n') return '\n';
    if (next != EOF) pending_ = next;
  }
  return c;
}

bool TextFile::ReadLine(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    const int c = NextByte();
    // A last line without \n still counts; false comes only when nothing was left to read, so
    // "a\n" gives one line, not two.
    if (c < 0) return any;
    any = true;
    if (c == '\n') return true;
    line.push_back(static_cast<char>(c));
  }
}

std::string TextFile::ReadAll() {
  std::string all;
  for (int c = NextByte(); c >= 0; c = NextByte()) all.push_back(static_cast<char>(c));
  return all;
}

}  // namespace vaelmoor
