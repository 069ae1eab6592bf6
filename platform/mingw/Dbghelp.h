// JUCE spells this header with a capital, which matters on a case-sensitive file system.

#pragma once

#include <dbghelp.h>
