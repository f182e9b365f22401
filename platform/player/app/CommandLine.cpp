/*
 * Turns the argument list into PlayerOptions in one pass from left to right. Each argument is
 * matched against the known options; those that take a value consume the next argument and check
 * it with the small readers above ParseCommandLine, which enforce a range. An argument that
 * matches no option and does not start with "--" is a song. Paths are made absolute as they are
 * read. The caller's options are written only once the whole list has parsed, so a failure leaves
 * them unchanged.
 */
#include "platform/player/app/CommandLine.h"

#include "platform/win/MessageBox.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <strings.h>

namespace wmp {

namespace {

// The whole text must be one base-10 number inside [minimum, maximum]. For example, "12ms" fails
// because end stops at 'm', and an out-of-range value for long fails through errno (ERANGE).
bool ReadNumber(const std::string& text, long minimum, long maximum, long* value)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || number < minimum || number > maximum) return false;
    *value = number;
    return true;
}

bool ReadAnswer(const std::string& text, int* answer)
{
    // Case-insensitive, so "YES" and "Yes" both give IDYES; any other word is rejected.
    static const struct { const char* name; int answer; } answers[] = {
        {"yes", win::IDYES}, {"no", win::IDNO}, {"ok", win::IDOK}, {"cancel", win::IDCANCEL}};
    for (const auto& a : answers)
        if (strcasecmp(text.c_str(), a.name) == 0) {
            *answer = a.answer;
            return true;
        }
    return false;
}

// [N@]MS:PATH
bool ReadFrame(const std::string& text, FrameRequest* frame)
{
    // Only the first colon splits the text, so the path may hold colons of its own:
    // "2@1500:C:\out.png" gives song 2, 1500 ms and "C:\out.png". A colon at the end leaves an
    // empty path and is rejected.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size()) return false;
    std::string time = text.substr(0, colon);
    const std::size_t at = time.find('@');
    long number = 0;
    // Without '@' the song keeps FrameRequest's default of 1.
    if (at != std::string::npos) {
        if (!ReadNumber(time.substr(0, at), 1, 1000000, &number)) return false;
        frame->song = static_cast<int>(number);
        time = time.substr(at + 1);
    }
    if (!ReadNumber(time, 0, 0x7FFFFFFF, &number)) return false;
    frame->timeMs = static_cast<unsigned>(number);
    frame->path = text.substr(colon + 1);
    return true;
}

bool ReadSize(const std::string& text, int* width, int* height)
{
    // The first 'x' or 'X' splits the text, so "640x480" gives 640 by 480. Each side must lie
    // within 1..8192, and nothing is written unless both sides read.
    const std::size_t x = text.find_first_of("xX");
    long w = 0;
    long h = 0;
    if (x == std::string::npos || !ReadNumber(text.substr(0, x), 1, 8192, &w) ||
        !ReadNumber(text.substr(x + 1), 1, 8192, &h))
        return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

std::string AbsolutePath(const std::string& path)
{
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    // Relative paths are resolved against the current directory and "." and ".." segments are
    // folded. If that fails, the path is kept exactly as given.
    return failed ? path : absolute.lexically_normal().string();
}

} // namespace

bool ParseCommandLine(const std::vector<std::string>& arguments, PlayerOptions* options, std::string* error)
{
    PlayerOptions parsed;
    // Every error leaves through this lambda, which writes the message only when the caller passed
    // somewhere to put it.
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--" every argument is a song, whatever it looks like ("-h", "--help.wav").
        if (optionsEnded) {
            parsed.songs.push_back(AbsolutePath(argument));
            continue;
        }
        const bool hasValue = i + 1 < arguments.size();
        // Steps i past the value it returns, so it is called only after hasValue has been checked.
        auto value = [&]() -> const std::string& { return arguments[++i]; };
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--headless") {
            parsed.mode = PlayerOptions::Mode::Headless;
        } else if (argument == "--install") {
            parsed.mode = PlayerOptions::Mode::Install;
            // The folder is optional: a following argument that starts with "--" is left to be
            // read as an option, so "--install --help" ends in Help mode with no folder.
            if (hasValue && arguments[i + 1].rfind("--", 0) != 0) parsed.installFolder = AbsolutePath(value());
        } else if (argument == "--help" || argument == "-h") {
            // The mode options overwrite one another, so the last one on the line wins. A single
            // dash other than "-h" is not an option, and "-x" becomes a song.
            parsed.mode = PlayerOptions::Mode::Help;
        } else if (strcasecmp(argument.c_str(), "/Task") == 0) {
            // "/Task NowPlaying" opens the now-playing view, which is the only view here.
            if (hasValue) ++i;
        } else if (argument == "--effect") {
            if (!hasValue) return fail("--effect needs a name");
            parsed.effect = value();
        } else if (argument == "--answer") {
            int answer = 0;
            if (!hasValue || !ReadAnswer(value(), &answer)) return fail("--answer takes yes, no, ok or cancel");
            parsed.answers.push_back(answer);
        } else if (argument == "--frame") {
            FrameRequest frame;
            if (!hasValue || !ReadFrame(value(), &frame)) return fail("--frame takes [SONG@]MILLISECONDS:PATH");
            frame.path = AbsolutePath(frame.path);
            parsed.frames.push_back(frame);
        } else if (argument == "--size") {
            if (!hasValue || !ReadSize(value(), &parsed.width, &parsed.height)) return fail("--size takes WIDTHxHEIGHT");
        } else if (argument == "--play") {
            if (!hasValue || !ReadNumber(value(), 0, 0x7FFFFFFF, &parsed.playMs)) return fail("--play takes milliseconds");
        } else if (argument == "--fps") {
            long fps = 0;
            if (!hasValue || !ReadNumber(value(), 1, 1000, &fps)) return fail("--fps takes a number from 1 to 1000");
            parsed.fps = static_cast<int>(fps);
        } else if (argument == "--close-after") {
            if (!hasValue || !ReadNumber(value(), 0, 0x7FFFFFFF, &parsed.closeAfterMs))
                return fail("--close-after takes milliseconds");
        } else if (argument == "--snapshot") {
            if (!hasValue) return fail("--snapshot needs a path");
            parsed.snapshotPath = AbsolutePath(value());
        } else if (argument.rfind("--", 0) == 0) {
            return fail("unknown option " + argument);
        } else {
            parsed.songs.push_back(AbsolutePath(argument));
        }
    }
    *options = std::move(parsed);
    return true;
}

std::string UsageText()
{
    return "usage: wmplayer [/Task NowPlaying] [--close-after MS] [--snapshot PATH] [--answer yes|no|ok|cancel]...\n"
           "                [--] [SONG...]\n"
           "       wmplayer --headless [--effect NAME] [--answer yes|no|ok|cancel]... [--frame [N@]MS:PATH]...\n"
           "                [--size WxH] [--play MS] [--fps N] [--] SONG...\n"
           "       wmplayer --install [FOLDER]\n";
}

} // namespace wmp
