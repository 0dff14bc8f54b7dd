// Codevault: SCR code libraries as documents of entries and lines; the header the IDE includes.
#pragma once

#include "code_library/TCodeElement.h"
#include "code_library/TCodeLine.h"
#include "code_library/TSourceCode.h"
