// The programs' command lines, read as each program reads its own before it starts: the media
// player's, the editor's, the chord-sheet program's and the install step's (the launcher takes
// none). The first byte chooses the program; the rest, cut at zero bytes, are the arguments.
// Besides the sanitizers: what each reading yields must come from the arguments given.

#include "chordsheet/app/LinhaComando.h"
#include "editor/app/CommandLine.h"
#include "fuzz/FuzzSupport.h"
#include "launcher/InstallValues.h"
#include "platform/player/app/CommandLine.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments;
    if (size == 0) return arguments;
    std::string argument;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(argument);
            argument.clear();
        } else {
            argument += static_cast<char>(data[i]);
        }
    }
    arguments.push_back(argument);
    return arguments;
}

std::size_t TotalLength(const std::vector<std::string>& arguments)
{
    std::size_t total = 0;
    for (const std::string& argument : arguments) total += argument.size() + 1;
    return total;
}

void Player(const std::vector<std::string>& arguments)
{
    wmp::PlayerOptions options;
    std::string error;
    const bool read = wmp::ParseCommandLine(arguments, &options, &error);
    // After "--" every argument is a song, whatever it looks like.
    if (!arguments.empty() && arguments[0] == "--" && (!read || options.songs.size() != arguments.size() - 1))
        fuzz::Fail("arguments after \"--\" taken for options");
    if (!read) {
        if (error.empty()) fuzz::Fail("the player refused a command line without saying why");
        return;
    }
    if (options.songs.size() > arguments.size()) fuzz::Fail("more songs than arguments");
    // An empty argument names no file, and no path is made of it.
    for (const std::string& song : options.songs)
        if (!song.empty() && song[0] != '/') fuzz::Fail("a song's path is not absolute: " + song);
}

void Editor(const std::vector<std::string>& arguments)
{
    // A file "exists" when its path has an even length: both ways are taken.
    const auto exists = [](const std::string& path) { return path.size() % 2 == 0; };
    const editor::StartRequest request = editor::ParseCommandLine(arguments, exists);
    if (request.videoExport && (arguments.empty() || arguments[0].rfind("/videoexport", 0) != 0))
        fuzz::Fail("a video export nobody asked for");
    if (!request.documentPath.empty() && !exists(request.documentPath)) fuzz::Fail("a document that is not there");
    if (request.documentPath.size() > TotalLength(arguments)) fuzz::Fail("a longer path than the arguments");
}

void ChordSheet(const std::vector<std::string>& arguments)
{
    if (lyrabook::caminhoDaLinhaDeComando(arguments).size() > TotalLength(arguments))
        fuzz::Fail("a longer sheet path than the arguments");
}

void Install(const std::vector<std::string>& arguments)
{
    std::string folder;
    if (velorin::ReadInstallArguments(arguments, &folder) && arguments.size() == 1 && folder != arguments[0])
        fuzz::Fail("another folder than the one given");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Chosen input = fuzz::ChooseForm(data, size, 4);
    const std::vector<std::string> arguments = Arguments(input.data, input.size);
    switch (input.form) {
    case 0: Player(arguments); break;
    case 1: Editor(arguments); break;
    case 2: ChordSheet(arguments); break;
    default: Install(arguments); break;
    }
    return 0;
}
