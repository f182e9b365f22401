#pragma once
// Everything of the component layer in one include.

#include "platform/com/Activation.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"
#include "platform/com/InprocServer.h"
#include "platform/com/Types.h"
#include "platform/com/Unknown.h"
