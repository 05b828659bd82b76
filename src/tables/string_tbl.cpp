/*
 * Serves the client's texts by id from an open-addressed index built over the loaded records. Load
 * fills the records and then the index, whose slots point at the records' own texts, so the index
 * is only good while those texts live. GetString goes through the index, while the narrow, kind
 * and by-name lookups read the records themselves. A shared counter moves whenever texts are
 * indexed or deleted, which tells callers to drop what they derived from them.
 */
#include "tables/string_tbl.h"

#include <cstring>
#include <string>

#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/hash_slots.h"
#include "platform/message_box.h"

namespace vaelmoor {

StringTbl* g_pStringTbl = nullptr;
std::atomic<uint32_t> StringTbl::texts_version_{0};

namespace {
constexpr const char16_t* kNonData = u"NonData";
constexpr const char* kNonDataA = "NonData";
}  // namespace

StringTbl::StringTbl() : CTblChart(u"tb_string.tbl", u"nID") {
  // A virtual call inside a constructor runs this class's own Load, not an override further down.
  Load();
}

StringTbl::~StringTbl() {
  // Counted before the texts are released, so values derived from them already read as outdated.
  ++texts_version_;
  ReleaseTextCells({offsetof(TB_STRING, szText), offsetof(TB_STRING, szName)});
}

bool StringTbl::Load() {
  if (IsLoaded()) return true;
  const bool loaded = LoadRecords();
  // Runs after a failed load too: the index is then emptied and the version still moves on.
  IndexTexts();
  return loaded;
}

uint32_t StringTbl::TextsVersion() {
  return texts_version_.load(std::memory_order_relaxed);
}

void StringTbl::IndexTexts() {
  ++texts_version_;
  text_slots_.clear();
  text_bits_ = 0;
  if (!IsLoaded()) return;
  const auto& records = Records();
  if (records.empty()) return;
  text_bits_ = HalfFullSlotBits(records.size());
  text_slots_.assign(size_t{1} << text_bits_, TextSlot{});
  // The slot count is a power of two, so the mask wraps the probe: with 16 slots the mask is 15
  // and slot 15 is followed by 0.
  const size_t mask = text_slots_.size() - 1;
  for (const auto& [key, record] : records) {
    size_t i = HomeSlot(key);
    while (text_slots_[i].text != nullptr) i = (i + 1) & mask;
    // A text that could not be converted at load time answers like a missing id, so no caller
    // ever receives null (and a slot with a text is taken).
    const char16_t* text = TextOf(record->szText);
    text_slots_[i] = TextSlot{key, text != nullptr ? text : kNonData};
  }
}

size_t StringTbl::HomeSlot(int32_t id) const {
  return HomeSlotOf(static_cast<uint32_t>(id), text_bits_);
}

const StringTbl::TextSlot* StringTbl::FindTextSlot(int32_t id) const {
  // Without slots the mask would wrap to the largest size_t and the probe would read outside the
  // vector.
  if (text_slots_.empty()) return nullptr;
  const size_t mask = text_slots_.size() - 1;
  // The probe stops only at a match or a free slot, so the index must never be completely full.
  for (size_t i = HomeSlot(id); text_slots_[i].text != nullptr; i = (i + 1) & mask)
    if (text_slots_[i].id == id) return &text_slots_[i];
  return nullptr;
}

const char16_t* StringTbl::GetString(int32_t id) {
  if (!IsLoaded() && !Load()) return kNonData;
  const TextSlot* slot = FindTextSlot(id);
  return slot != nullptr ? slot->text : kNonData;
}

const char* StringTbl::GetStringA(int32_t id, char* buffer) {
  const TB_STRING* record = Find(id);
  if (record == nullptr) {
    ShowMessageBox(FormatW(u"[%s] Id Not Found[%d]", FileName(), id), u"Table Error", MB_OK);
    return kNonDataA;
  }
  const char16_t* text = TextOf(record->szText);
  if (text == nullptr) return kNonDataA;
  const std::string narrow = WideToMultiByte(ServiceCodePage(), text);
  // A text longer than the buffer is cut on a whole character rather than left unterminated.
  const std::string_view fitted =
      CutToByteLimit(ServiceCodePage(), narrow, kStringTblNarrowBufferSize - 1);
  // At most 255 bytes are copied, which leaves index 255 for the terminator.
  std::memcpy(buffer, fitted.data(), fitted.size());
  buffer[fitted.size()] = '\0';
  return buffer;
}

int32_t StringTbl::GetByte(int32_t id) {
  const TB_STRING* record = Find(id);
  return record == nullptr ? 0 : static_cast<int32_t>(record->kind);
}

const char16_t* StringTbl::GetStringByName(const char16_t* name) {
  if (name == nullptr) return kNonData;
  const std::u16string_view wanted(name);
  for (const auto& [key, record] : Records()) {
    const char16_t* record_name = TextOf(record->szName);
    if (record_name != nullptr && wanted == record_name) {
      const char16_t* text = TextOf(record->szText);
      return text != nullptr ? text : kNonData;
    }
  }
  return kNonData;
}

const char16_t* StringText(int32_t id) {
  return g_pStringTbl != nullptr ? g_pStringTbl->GetString(id) : u"NonData";
}

}  // namespace vaelmoor
