#pragma once

// Included by the one source of each target that reads media.

#include "MediaModule.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

// A target that cannot load the media module would fuzz nothing but the
// failure to load it: it stops at once instead.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QString error;
    if (!mediaModuleLoaded(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    return 0;
}
