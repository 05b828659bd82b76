/*
 * Forwards the load to the single character-select object, keeping no state.
 */
#include "charselect/channel_table_loader.h"

#include "charselect/my_char_select.h"

namespace vaelmoor {

void ChannelTableLoader::LoadChannelTable(const std::string& path) {
  GetMyCharSelect().LoadChannelTable(path);
}

}  // namespace vaelmoor
