#pragma once

#include <string>

namespace zentrix {

// All the bytes of a file; none if it cannot be read, or is not a file.
std::string FileBytes(const std::string& path);

// Whether the journal beside `file` was written by another store. SQLite would replay it, for nothing in a journal
// names its file. Every transaction of a store writes the store's number into page 1, so each commit in its own
// journal carries page 1 with that number, as the file itself does from its first transaction on.
bool HasForeignJournal(const std::string& file);

}  // namespace zentrix
