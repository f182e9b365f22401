#pragma once
// Writes a whole file or nothing: the bytes go to a new temporary file in the target's folder,
// which replaces the target by a rename only once it is complete and flushed. On any failure
// the temporary file is removed and an earlier file at the path is left as it was.

#include <string>

namespace persistence {

// path is UTF-8. A new file gets the permissions of the process's umask; a replaced one keeps
// its own. False on any failure (missing or read-only folder, a folder at the path, disk full).
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

}
