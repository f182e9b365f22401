#pragma once
// The editor's command line: an optional "/videoexport" switch, then the path of a chord
// document, which may come split over several arguments (a path with blanks given unquoted).

#include <functional>
#include <string>
#include <vector>

namespace editor {

struct StartRequest {
    std::string documentPath;  // empty when none was given or nothing is there
    bool videoExport = false;
};

// arguments: without the program name. The switch is recognised exactly as written (blanks
// and tabs at its end ignored); the pieces of the path are joined with one blank, and the path
// is kept only when exists says something is there.
StartRequest ParseCommandLine(const std::vector<std::string>& arguments,
                              const std::function<bool(const std::string&)>& exists);

} // namespace editor
