#pragma once

#include "platform/com/ClassFactory.h"

// The lock count of libvelorin2.so: every live plug-in object and class factory holds it,
// and DllCanUnloadNow answers from it.
com::ModuleLock& Velorin2ModuleLock();

// The plug-in's string table: 100 its short name, 101 the name the player lists, 105 the
// description the player shows. Null for any other id.
const char* Velorin2String(unsigned id);
