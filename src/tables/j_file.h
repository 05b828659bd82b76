#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace vaelmoor {

// The file handle of every loader: binary and text modes (text mode turns LF into CR LF on
// write and CR LF into LF on read, as the C runtime does), UTF-16 and 8-bit line readers.
// Paths are data paths ('\' or '/', any case) resolved below the working directory. One owner
// at a time; no lock.
class jFile {
 public:
  enum : int32_t {
    kBinaryRead = 0,
    kBinaryWrite = 1,  // created when missing, never truncated; in place whole at the close
    kTextRead = 2,
    kTextWrite = 3,  // not created
    kClosed = 5,
  };
  static constexpr int kPathUnits = 256;
  static constexpr int kLineUnitsW = 256;  // ReadLineW destination
  static constexpr int kLineBytesA = 128;  // ReadLineA destination
  static constexpr int kWordUnitsW = 128;  // ReadWordW destination
  static constexpr int kMaxWrittenUnits = 127;

  jFile();
  // Opens at once with OpenChecked(path, mode, false).
  jFile(const char16_t* path, int32_t mode);
  // Closes a file its user left open, so no descriptor outlives its object.
  ~jFile();
  jFile(const jFile&) = delete;
  jFile& operator=(const jFile&) = delete;

  // 1 on success, 0 on failure (the object is then closed). A null path shows
  // "OpenFail[fileName == NULL]" titled "ERROR" and leaves the object as it was.
  int32_t Open(const char16_t* path, int32_t mode);
  // Open; on failure with `show_error` a box "Open Fail [path]" titled "Error".
  int32_t OpenChecked(const char16_t* path, int32_t mode, bool show_error);
  // OpenChecked on "<folder>/<name>" of the interface image folder, or with `alternate` of the
  // second interface folder.
  int32_t OpenInGuiDir(const char16_t* name, int32_t mode, bool alternate, bool show_error);
  // 1 when a file was closed, 0 when the object was already closed.
  int32_t Close();

  // False when closed or opened for the other direction. Read is true when at least one byte
  // came; neither loops over partial transfers.
  bool Read(void* buffer, uint32_t count, uint32_t* transferred = nullptr);
  bool Write(const void* buffer, uint32_t count);

  // Line readers: 1 with the line in `destination` (zero-terminated, without its end), 0 when a
  // read fails before the line ends (the destination is then untouched). Longer lines keep
  // their first characters (255 / 127 / 127) and the rest up to the end is skipped.
  // ReadLineW drops U+000D and U+FEFF and ends at U+0000 or U+000A; ReadLineA drops 13 and ends
  // at 0 or 10; ReadWordW ends at U+0020.
  int32_t ReadLineW(char16_t* destination);
  int32_t ReadLineA(char* destination);
  int32_t ReadWordW(char16_t* destination);

  // Text writers: at most 127 characters of `text`; WriteTextW adds nothing, WriteLineW adds
  // U+000A, WriteWordW U+0020.
  bool WriteTextW(const char16_t* text, int32_t unused = 0);
  bool WriteLineW(const char16_t* text);
  bool WriteWordW(const char16_t* text);

  // What the loaders took from the descriptor: the length, a seek from the start and the
  // position (-1 when closed).
  int64_t Length() const;
  bool Seek(int64_t offset);
  int64_t Tell() const;

  bool IsOpen() const { return file_ != nullptr || writing_; }
  int32_t GetMode() const { return mode_; }
  const char16_t* GetPath() const { return path_; }
  int32_t OpenCount() const { return open_count_; }

 private:
  int ReadByte();  // -1 when nothing came; applies the text-mode rule
  bool ReadUnit(char16_t& unit);

  bool OpenForWriting(const std::filesystem::path& path, int32_t mode);
  void Put(const uint8_t* bytes, size_t count);

  std::FILE* file_ = nullptr;
  // A write mode's bytes, put in place whole by Close (WriteFileAtomic).
  bool writing_ = false;
  std::vector<uint8_t> written_;
  size_t write_at_ = 0;
  std::filesystem::path write_path_;
  int32_t mode_ = kClosed;
  char16_t path_[kPathUnits] = {};
  int32_t open_count_ = 0;
};

// True when the data path names a file that can be opened for reading.
bool FileExists(const char16_t* path);

}  // namespace vaelmoor
