#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "tables/tbl_chart.h"

namespace vaelmoor {

#pragma pack(push, 1)
struct TB_STRING {
  int32_t nID;
  int8_t kind;  // display kind of server-announced texts; 2 asks for the message popup
  TblTextRef szText;
  TblTextRef szName;
};
#pragma pack(pop)
static_assert(sizeof(TB_STRING) == 13);

// The string table: every user-visible text of the client by its numeric id, from
// "tb_string.tbl". It loads in its constructor; a failed load is reported by the loader and the
// table then answers like a table without the id. Texts stay valid until the table is deleted.
class StringTbl : public CTblChart<TB_STRING> {
 public:
  StringTbl();
  ~StringTbl() override;

  bool Load() override;

  // The text with `id`, or "NonData". Never null, never allocates.
  const char16_t* GetString(int32_t id);
  // The text converted to the client's code page into `buffer` (256 bytes), cut on a whole
  // character, and `buffer` itself. A missing id shows "[tb_string.tbl] Id Not Found[id]"
  // titled "Table Error" and returns the narrow "NonData", leaving `buffer` as it was.
  const char* GetStringA(int32_t id, char* buffer);
  // The display kind of the text, sign-extended; 0 for a missing id.
  int32_t GetByte(int32_t id);
  // The text of the first record in key order whose name equals `name` exactly, or "NonData".
  const char16_t* GetStringByName(const char16_t* name);
  // Counts every indexing and every deletion of any table's texts: a value worked out of a
  // table's text stays right while this and g_pStringTbl stay as they were.
  static uint32_t TextsVersion();

 private:
  // The texts by id again, open-addressed: a lookup reads a slot or two instead of walking the
  // map's nodes, which a frame asks for dozens of times. A slot without a text is free.
  struct TextSlot {
    int32_t id = 0;
    const char16_t* text = nullptr;
  };
  // Fills `text_slots_` from the loaded records; empties it when nothing is loaded.
  void IndexTexts();
  // Where the probe for `id` starts.
  size_t HomeSlot(int32_t id) const;
  const TextSlot* FindTextSlot(int32_t id) const;

  std::vector<TextSlot> text_slots_;
  uint32_t text_bits_ = 0;  // the table is 2^text_bits_ slots
  static std::atomic<uint32_t> texts_version_;
};

// The client's one string table. Created and owned by the configuration step of start-up and
// deleted at shutdown; null before that. Read from any thread once created.
extern StringTbl* g_pStringTbl;

// The one string lookup of every caller: g_pStringTbl's text with `id`, or "NonData" before the
// table exists (or without the id). Never null.
const char16_t* StringText(int32_t id);

// Buffer size that StringTbl::GetStringA writes into.
inline constexpr size_t kStringTblNarrowBufferSize = 256;

}  // namespace vaelmoor
