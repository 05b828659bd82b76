/*
 * Passes each finished-file notification on to g_MyResource, which keeps the count.
 */
#include "app/loading_file_counter.h"

#include "app/loading_chapter.h"

namespace vaelmoor {

void LoadingFileCounter::FileLoaded() {
  g_MyResource.CountLoadedFile();
}

}  // namespace vaelmoor
