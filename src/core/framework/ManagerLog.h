// The match's managers are made on first use by their accessors, and ended with the match. Each accessor
// notes what it makes, and what is made while the match ends is counted apart: an ending that asks for a
// manager in order to end it brings that manager back to life.
#pragma once

#include <map>
#include <string>

namespace ManagerLog
{
using Counts = std::map<std::string, int>;

/// Called by an accessor that has just made its manager.
void NoteMade(const char* pcName);

/// How often each manager has been made since the program started, by name.
const Counts& GetMade();
/// The same, of those made while a match was ending.
const Counts& GetMadeWhileEnding();
/// How many matches have ended.
int GetEndings();

/// The match ends while one lives.
class EndingScope
{
public:
    EndingScope();
    ~EndingScope();
    EndingScope(const EndingScope&) = delete;
    EndingScope& operator=(const EndingScope&) = delete;
};
} // namespace ManagerLog
