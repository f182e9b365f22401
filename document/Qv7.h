#pragma once
// The whole chord document model in one include.

#include "document/Appearance.h"
#include "document/ChordQv7Element.h"
#include "document/CompositeQv7Element.h"
#include "document/DocumentQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/LyricsQv7Element.h"
#include "document/NameQv7Element.h"
#include "document/Qv7Deleter.h"
#include "document/Qv7Element.h"
#include "document/Qv7ElementList.h"
#include "document/Qv7ElementVisitor.h"
#include "document/SingleQv7Element.h"
#include "document/TimestampQv7Element.h"
#include "document/UtilEditor.h"
#include "document/VerseQv7Element.h"
