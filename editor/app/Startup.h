#pragma once
// The editor's start-up, in its fixed order: language file, command line, document manager,
// template and main frame, the document named on the command line, "Install Path", the top
// window, and last the video export when the command line asks for it. An ending signal that
// comes meanwhile closes the frame once all that is over; a form of start-up up then (a box,
// the export's wizard) is closed at once as on Cancel, and an export not yet started is left
// out. The application's OnInit runs it; tests run it in their own process.

#include <string>
#include <vector>

namespace editor {

// arguments: without the program name; programFolder: where the program and its files are.
// Always true (failures are reported in boxes and start-up goes on).
bool RunStartup(const std::vector<std::string>& arguments, const std::string& programFolder);

} // namespace editor
