/*
 * Each fretboard variant binds the Fretboard base to its own geometry tables. Its constructor
 * loads the background, dot and label pictures first, then the fret and string coordinate tables.
 * The default constructors delegate with a null database.
 */
#include "drawing/Fretboard.h"

#include "drawing/InstrumentGeometry.h"

namespace screen = geometry::screen_fretboard;
namespace video = geometry::video_fretboard;

ScreenFretboard::ScreenFretboard() : ScreenFretboard(nullptr) {}

ScreenFretboard::ScreenFretboard(harmokit::ChordDatabase* database) : Fretboard(database)
{
    // Virtual calls made from the Fretboard constructor would not reach these overrides, so each
    // variant loads itself once its own part is built.
    LoadGraphicObjects();
    LoadCoordinates();
}

void ScreenFretboard::LoadGraphicObjects()
{
    LoadPictures(screen::kBackgrounds, screen::kNoteDot, screen::kLabelFontSize);
}

void ScreenFretboard::LoadCoordinates()
{
    LoadTables(screen::kFretX, screen::kFretCount, screen::kStringYTopDown, screen::kStringYBottomUp);
}

VideoFretboard::VideoFretboard() : VideoFretboard(nullptr) {}

VideoFretboard::VideoFretboard(harmokit::ChordDatabase* database) : Fretboard(database)
{
    LoadGraphicObjects();
    LoadCoordinates();
}

void VideoFretboard::LoadGraphicObjects()
{
    LoadPictures(video::kBackgrounds, video::kNoteDot, video::kLabelFontSize);
}

void VideoFretboard::LoadCoordinates()
{
    LoadTables(video::kFretX, video::kFretCount, video::kStringYTopDown, video::kStringYBottomUp);
}
