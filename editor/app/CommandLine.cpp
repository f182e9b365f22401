/*
 * Splits the editor's arguments into an optional leading switch and a document path that is
 * rebuilt from the remaining pieces.
 */
#include "editor/app/CommandLine.h"

namespace editor {

StartRequest ParseCommandLine(const std::vector<std::string>& arguments,
                              const std::function<bool(const std::string&)>& exists)
{
    StartRequest request;
    size_t first = 0;
    if (!arguments.empty()) {
        std::string head = arguments[0];
        // When the argument is only blanks, find_last_not_of gives npos, and npos + 1 is 0, so
        // everything is erased.
        head.erase(head.find_last_not_of(" \t") + 1);
        if (head == "/videoexport") {
            request.videoExport = true;
            first = 1;
        }
    }
    std::string path;
    for (size_t i = first; i < arguments.size(); ++i) {
        if (i > first) path += ' ';
        path += arguments[i];
    }
    // exists is asked only about a non-empty path.
    if (!path.empty() && exists(path)) request.documentPath = path;
    return request;
}

} // namespace editor
