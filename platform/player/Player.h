#pragma once
// Everything of the player/plug-in boundary in one include: the effect interfaces an effect
// implements (Effects.h), the core, controls and medium the player offers (Core.h), the
// events (Events.h), the window (Window.h) and the chord report (ChordReport.h).

#include "platform/com/Com.h"
#include "platform/player/ChordReport.h"
#include "platform/player/Core.h"
#include "platform/player/Effects.h"
#include "platform/player/Events.h"
#include "platform/player/Window.h"
