/*
 * Defines the benchmark's chord vocabulary, nine types over twelve sharp-spelled roots, and
 * converts between (root, type) pairs and names such as "F#m7". Truth spans and the corpus list
 * are kept as tab-separated text, and each writer produces the rows its reader parses back.
 * RunProgram starts an external program from an argument vector and waits for it to finish.
 */
#include "bench/Corpus.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace bench {

// Built once, on the first call. Its order fixes the type indexes stored in truth files and read
// by MajorMinorClass and the templates, so entries must not be reordered.
const std::vector<ChordType>& ChordTypes() {
    static const std::vector<ChordType> types = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},    {"half-dim", {0, 3, 6, 10}}, {"dim", {0, 3, 6, 9}},
        {"7M", {0, 4, 7, 11}},    {"sus9", {0, 2, 4, 7}},   {"7(9)", {0, 2, 4, 7, 10}},
    };
    return types;
}

const char* RootName(int root) {
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return root >= 0 && root < 12 ? names[root] : "N";
}

bool ParseChordName(const std::string& name, int& root, int& type) {
    root = -1;
    type = -1;
    // Roots run from B down to C, so each sharp is tried before the plain letter it begins with.
    // The next check also stops a plain letter from claiming a name whose second character is '#',
    // so "E#" fits no root.
    for (int r = 11; r >= 0; --r) {
        const std::string rootName = RootName(r);
        if (name.compare(0, rootName.size(), rootName) != 0) continue;
        if (rootName.size() == 1 && name.size() > 1 && name[1] == '#') continue;
        const std::string suffix = name.substr(rootName.size());
        for (std::size_t t = 0; t < ChordTypes().size(); ++t) {
            if (suffix == ChordTypes()[t].suffix) {
                root = r;
                type = static_cast<int>(t);
                return true;
            }
        }
        // Once a root matches, an unknown suffix ends the search: the result is false and root
        // stays -1.
        return false;
    }
    return false;
}

int MajorMinorClass(int type) {
    switch (type) {
        case 1:
        case 3: return 1;
        case 4:
        case 5: return 2;
        default: return 0;
    }
}

bool WriteTruth(const std::string& path, const std::vector<TruthSpan>& spans) {
    std::ofstream out(path, std::ios::trunc);
    out << "# start_s\tend_s\troot\ttype\tname\n";
    for (const TruthSpan& span : spans) {
        // The name column is "N" for root -1. For a chord span, the type must index ChordTypes().
        out << span.start << '\t' << span.end << '\t' << span.root << '\t' << span.type << '\t'
            << (span.root < 0 ? std::string("N") : std::string(RootName(span.root)) + ChordTypes()[static_cast<std::size_t>(span.type)].suffix)
            << '\n';
    }
    return static_cast<bool>(out);
}

bool ReadTruth(const std::string& path, std::vector<TruthSpan>& spans) {
    std::ifstream in(path);
    if (!in) return false;
    spans.clear();
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and '#' lines, such as the header, are skipped. The name column is ignored,
        // and rows whose four numbers do not parse are dropped.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        TruthSpan span{};
        if (fields >> span.start >> span.end >> span.root >> span.type) spans.push_back(span);
    }
    return true;
}

bool WriteCorpusList(const std::string& folder, const std::vector<CorpusSong>& songs) {
    std::ofstream out(folder + "/corpus.tsv", std::ios::trunc);
    for (const CorpusSong& song : songs)
        out << song.name << '\t' << song.audioPath << '\t' << song.truthPath << '\t' << (song.heldOut ? 1 : 0) << '\t'
            << song.style << '\t' << song.description << '\n';
    return static_cast<bool>(out);
}

bool ReadCorpusList(const std::string& folder, std::vector<CorpusSong>& songs) {
    std::ifstream in(folder + "/corpus.tsv");
    if (!in) return false;
    songs.clear();
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        CorpusSong song;
        std::string heldOut;
        // A line lacking any of the first five tab-terminated fields is skipped. The description
        // then takes the rest of the line, tabs included, and only the exact text "1" marks a song
        // held out.
        if (!std::getline(fields, song.name, '\t') || !std::getline(fields, song.audioPath, '\t') ||
            !std::getline(fields, song.truthPath, '\t') || !std::getline(fields, heldOut, '\t') ||
            !std::getline(fields, song.style, '\t'))
            continue;
        std::getline(fields, song.description);
        song.heldOut = heldOut == "1";
        songs.push_back(song);
    }
    return true;
}

bool RunProgram(const std::vector<std::string>& arguments, bool quiet) {
    // posix_spawnp takes non-const char pointers, so the arguments are copied into strings owned
    // here, and the array ends with the required null.
    std::vector<std::string> copy = arguments;
    std::vector<char*> argv;
    for (std::string& argument : copy) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // A failed spawn, a failed wait, a child killed by a signal, and any nonzero exit status all
    // count as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench
