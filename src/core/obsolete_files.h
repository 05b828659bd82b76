#pragma once

namespace vaelmoor {

// Start-up's file chores before the window exists, in the working directory. Every file-system
// failure is silent. Main thread.

// Replaces "Vaelmoor.exe" by a downloaded "Vaelmoor.new" when both are there: true when the new
// file took the old one's name. No process is ended first; the new file replaces the old one by
// one rename, retried a bounded number of times.
bool ApplySelfUpdate();

// Deletes the files listed in "./data/obj/object/att/delfile.txt" and the empty folders listed
// in ".../delfolder.txt" (one path a line, "\n" or "\r\n"), each list file after its list, then
// the "att" folder when it is empty. Only relative paths inside the working directory are
// removed, never through a symbolic link; each removal and each refusal is logged.
void DeleteObsoleteFiles();

}  // namespace vaelmoor
