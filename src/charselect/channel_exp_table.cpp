/*
 * Reads an ETB table into a vector owned by the caller, one entry per table row, and reports a
 * failed load through a message box and the return value.
 */
#include "charselect/channel_exp_table.h"

#include "platform/message_box.h"
#include "tables/etb_table.h"

namespace vaelmoor {

bool LoadChannelExpRows(const std::u16string& path, std::vector<ChannelExpRow>& rows) {
  rows.clear();
  CEtbTable table;
  if (!table.Load(path.c_str())) {
    ShowMessageBox(u"error_Excel_channel", u"", MB_OK);
    return false;
  }
  static constexpr const char16_t* kByteColumns[8] = {u"B", u"C", u"D", u"E",
                                                      u"F", u"G", u"H", u"I"};
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    ChannelExpRow row;
    // The casts keep only the low bits: a cell of 65537 gives key 1, and 300 in a byte column
    // gives 44.
    row.key = static_cast<uint16_t>(table.GetInt(r, 0, u"A"));
    for (size_t i = 0; i < row.values.size(); ++i)
      row.values[i] = static_cast<uint8_t>(table.GetInt(r, 0, kByteColumns[i]));
    row.text = std::u16string(table.GetString(r, 0, u"J")).substr(0, kChannelExpTextChars);
    rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace vaelmoor
