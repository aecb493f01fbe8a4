/*
 * Keeps the tallies in one log built on first use, so a manager can be noted even during static
 * initialisation.
 */
#include "core/framework/ManagerLog.h"

namespace ManagerLog
{
namespace
{
struct Log
{
    Counts kMade;
    Counts kMadeWhileEnding;
    int iEndings = 0;
    bool bEnding = false;
};

Log& TheLog()
{
    static Log s_kLog;
    return s_kLog;
}
} // namespace

void NoteMade(const char* pcName)
{
    Log& kLog = TheLog();
    ++kLog.kMade[pcName];
    // A manager made during an ending enters both tallies.
    if (kLog.bEnding)
        ++kLog.kMadeWhileEnding[pcName];
}

const Counts& GetMade()
{
    return TheLog().kMade;
}

const Counts& GetMadeWhileEnding()
{
    return TheLog().kMadeWhileEnding;
}

int GetEndings()
{
    return TheLog().iEndings;
}

EndingScope::EndingScope()
{
    ++TheLog().iEndings;
    TheLog().bEnding = true;
}

EndingScope::~EndingScope()
{
    // Scopes must not nest, as the inner one would clear the flag for both.
    TheLog().bEnding = false;
}
} // namespace ManagerLog
