/*
 * Derives file names for documents and songs by string work on paths, with one directory scan. It
 * finds a song beside a document whatever the case of its extension, builds dialog wildcards, and
 * appends or withholds the default extension.
 */
#include "editor/app/DocumentFiles.h"

#include "platform/util/Util.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace editor {

std::string FindSongBeside(const std::string& documentPath, const std::vector<std::string>& extensions)
{
    // Without a document there is no folder to look in.
    if (documentPath.empty()) return std::string();
    const std::string folder = Util::ExtractPath(documentPath);
    const std::string name = Util::ExtractFilenameWithoutExtension(documentPath);
    for (const std::string& extension : extensions) {
        // Empty extensions are skipped rather than matching names that end in a bare dot.
        if (extension.empty()) continue;
        const std::string exact = folder + name + "." + extension;
        // The exact spelling is tried first; the folder is scanned only when it is missing.
        if (Util::FileExists(exact)) return exact;
        // The same name with the extension in another case.
        std::error_code error;
        // The error_code overloads end the scan quietly on an unreadable folder instead of
        // throwing; an empty folder part means the working folder.
        for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
             it.increment(error)) {
            const std::string candidate = it->path().filename().string();
            if (Util::ExtractFilenameWithoutExtension(candidate) == name &&
                Util::LowerCase(Util::ExtractFilenameExtension(candidate)) == Util::LowerCase(extension) &&
                Util::FileExists(folder + candidate)) {
                return folder + candidate;
            }
        }
    }
    return std::string();
}

std::string WildcardOf(const std::vector<std::string>& extensions)
{
    std::string wildcard;
    for (const std::string& extension : extensions) {
        // An extension is listed twice, lower and upper case: {"mp3"} gives "*.mp3;*.MP3". A
        // mixed-case spelling as given is not among them.
        for (const std::string& spelling : {Util::LowerCase(extension), Util::UpperCase(extension)}) {
            if (!wildcard.empty()) wildcard += ';';
            wildcard += "*." + spelling;
        }
    }
    return wildcard;
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension)
{
    // A name that does not end in the documents' extension would be neither opened again by
    // the editor nor found by the plug-in: "live 20.12" becomes "live 20.12.qv7".
    if (path.empty() || extension.empty() ||
        Util::LowerCase(Util::ExtractFilenameExtension(path)) == Util::LowerCase(extension)) {
        return path;
    }
    // An empty path or extension is returned unchanged by the test above.
    return path + "." + extension;
}

std::string DefaultDocumentName(const std::string& songPath, const std::string& fallback)
{
    if (songPath.empty()) return fallback;
    // Keeps the song's folder, so the proposed document sits beside its song without an extension.
    return Util::ExtractPath(songPath) + Util::ExtractFilenameWithoutExtension(songPath);
}

} // namespace editor
