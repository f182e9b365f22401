#pragma once
// File names of the editor's documents and songs, without windows: the song that belongs to a
// chord document, the file-dialog wildcards, and the name a document is saved under. How file
// names cross into the toolkit is in editor/core/FileNames.h.

#include <string>
#include <vector>

namespace editor {

// The song beside a document: same folder, same name, the first of extensions (in order) for
// which a file exists, whatever the case of its extension ("song.qv7" finds "song.MP3").
// Empty when there is none.
std::string FindSongBeside(const std::string& documentPath, const std::vector<std::string>& extensions);

// A file-dialog wildcard for the extensions, each in lower and upper case, no blanks
// ("*.mp3;*.MP3;*.wav;*.WAV").
std::string WildcardOf(const std::vector<std::string>& extensions);

// path with "." + extension appended unless its file name ends in that extension (any case).
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

// The name a new document proposes: the song's folder and name without extension, or
// fallback without a song.
std::string DefaultDocumentName(const std::string& songPath, const std::string& fallback);

} // namespace editor
