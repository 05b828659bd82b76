/*
 * Reads motion sets from .mot files and pack records into an array of motions, which in turn own
 * their frames. Both forms share ReadRecord, which consumes the fields strictly in file order, so
 * a skipped or added read shifts everything behind it. Short reads are tolerated: numbers keep
 * their earlier values and the set readers still return true. Load fails only when the file cannot
 * be opened.
 */
#include "resources/motion_set.h"

#include "core/app_globals.h"
#include "resources/file_loaded_port.h"
#include "resources/resource_file.h"
#include "resources/resource_services.h"
#include "resources/text_codec.h"
#include "tables/table_services.h"

namespace vaelmoor {

namespace {

constexpr std::size_t kMotionFrameBytes = 30;
// A motion without frames: value, name and frame count, 28 bytes in all.
constexpr std::size_t kMotionRecordMinBytes = 4 + 20 + 4;
constexpr std::size_t kSetNameBytes = 128;
constexpr std::size_t kMotionNameBytes = 20;

uint64_t Remaining(const ResourceFile& file) {
  const uint64_t size = file.Size(), position = file.Tell();
  return size > position ? size - position : 0;
}

void ReadNameField(ResourceFile& file, jString& target, std::size_t bytes) {
  // Zeroed so that a short read decodes zero bytes; the requested length must not exceed
  // kSetNameBytes, the buffer's size.
  char buffer[kSetNameBytes] = {};
  file.Read(buffer, bytes);
  target.Assign(DecodeNameField(buffer, bytes, bytes));
}

int16_t Le16(const unsigned char* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

}  // namespace

void jMotion::Read(ResourceFile& file) {
  frames.reset();
  frameCount = 0;
  ReadU32(file, value);
  ReadNameField(file, name, kMotionNameBytes);
  int32_t count = 0;
  ReadI32(file, count);
  if (count <= 0) return;
  // A count the file cannot hold reads what is there; the rest keep new-record values.
  const uint64_t available = Remaining(file) / kMotionFrameBytes;
  // With 65 bytes left and a count of 1000, two records fit and three are allocated: the third
  // read fails, ends the loop and leaves that frame at its defaults.
  const int32_t allocated =
      static_cast<uint64_t>(count) > available + 1 ? static_cast<int32_t>(available + 1) : count;
  frames = std::make_unique<MotionFrame[]>(allocated);
  frameCount = allocated;
  for (int32_t i = 0; i < allocated; ++i) {
    unsigned char raw[kMotionFrameBytes];
    if (!file.Read(raw, sizeof(raw))) break;
    int16_t fields[15];
    for (int f = 0; f < 15; ++f) fields[f] = Le16(raw + 2 * f);
    MotionFrame& m = frames[i];
    m.reserved = fields[0];
    m.delay = fields[1];
    m.x0 = fields[2];
    m.y0 = fields[3];
    m.frame0 = fields[4];
    m.pass0 = fields[5];
    m.frame1 = fields[6];
    m.x1 = fields[7];
    m.y1 = fields[8];
    m.pass1 = fields[9];
    m.frame2 = fields[10];
    m.x2 = fields[11];
    m.y2 = fields[12];
    m.pass2 = fields[13];
    m.event = fields[14];
  }
}

bool jMotionSet::ReadRecord(ResourceFile& file, bool packRecord) {
  // Dropped first, so a reused set cannot keep old motions when the new count is zero or
  // unreadable.
  motions.reset();
  motionCount = 0;
  ReadNameField(file, name, kSetNameBytes);
  if (packRecord) {
    jString discarded;
    ReadNameField(file, discarded, kSetNameBytes);
  } else {
    file.Skip(kSetNameBytes);
  }
  int32_t count = 0;
  ReadI32(file, count);
  if (count > 0) {
    // Never allocate more motions than the file could describe (plus one left empty).
    const uint64_t available = Remaining(file) / kMotionRecordMinBytes;
    const int32_t allocated =
        static_cast<uint64_t>(count) > available + 1 ? static_cast<int32_t>(available + 1) : count;
    motions = std::make_unique<jMotion[]>(allocated);
    motionCount = allocated;
    for (int32_t i = 0; i < allocated; ++i) motions[i].Read(file);
  }
  // Follows the last motion, so it can only be read here; a .mot read leaves packValue as it was.
  if (packRecord) ReadU32(file, packValue);
  return true;
}

bool jMotionSet::Read(ResourceFile& file) {
  return ReadRecord(file, false);
}

bool jMotionSet::ReadPackRecord(ResourceFile& file) {
  return ReadRecord(file, true);
}

bool jMotionSet::Load(const std::u16string& path) {
  ResourceFile file;
  if (!file.Open(path)) {
    if (AccountLevel.load() >= 2 && FirstLoadFailReport(path))
      ShowResourceMessageBox(path + u" Load Fail", u"Error");
    return false;
  }
  name.Assign(path);
  const bool read = Read(file);
  GetFileLoadedPort().FileLoaded();
  return read;
}

bool jMotionSet::Load(const std::string& path) {
  return Load(DecodeText(path));
}

bool jMotionSet::LoadFromFolder(const std::u16string& file, bool secondFolder) {
  const std::u16string folder = secondFolder ? TablesUiFolder() : TablesUiImageFolder();
  return Load(folder + u"/" + file);
}

void jMotionSet::Clear() {
  Release();
  // Release leaves packValue alone, so only Clear also returns it to 0.
  packValue = 0;
}

void jMotionSet::Release() {
  // Frees the motions, which invalidates pointers obtained from MotionTable::GetMotion.
  motions.reset();
  motionCount = 0;
  name.Clear();
}

int32_t jMotionSet::GetMotionValue(int32_t index) const {
  if (!motions || index < 0 || index >= motionCount) return 0;
  return motions[index].frameCount;
}

}  // namespace vaelmoor
