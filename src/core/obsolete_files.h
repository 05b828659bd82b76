#pragma once

namespace vaelmoor {

// Start-up's file chores before the window exists, in the working directory. Every file-system
// failure is silent. Main thread.

// Replaces "Vaelmoor.exe" by a downloaded "Vaelmoor.new" when both are there: true when the new
// file took the old one's name. No process of that name runs beside this client here, so none
// is ended first; a file that cannot be deleted is retried a bounded number of times.
bool ApplySelfUpdate();

// Deletes the files listed in "./data/obj/object/att/delfile.txt" and the empty folders listed
// in ".../delfolder.txt" (one path a line, "\n" or "\r\n"), each list file after its list, then
// the "att" folder when it is empty. A listed path is a data path: one that would leave the
// working directory is skipped.
void DeleteObsoleteFiles();

}  // namespace vaelmoor
