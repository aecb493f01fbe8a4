/*
 * Builds report lines and writes them to the sink or to standard error. Code that reads data
 * leaves context behind (the current file, and a place or a detail), and the next report on the
 * same thread that passes the threshold uses it up, except for the file, which lasts as long as
 * its FileScope. That context is thread-local, while the sink and the count are shared and guarded
 * by one mutex. Engine messages come in through ReportForEngine and take the same path.
 */
#include "core/framework/QmDebugSystem.h"

#include "engine/base/Clock.h"
#include "engine/base/Report.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace
{
// In characters, for the whole report with its second line.
constexpr std::size_t LONGEST_REPORT = 1023;
constexpr std::size_t LONGEST_PREFIX = 127;

// The engine's loaders report from their own thread.
std::recursive_mutex s_kMutex;
QmDebugSystem::Sink s_kSink;
int s_iReportCount = 0;
thread_local std::string s_kDataFile;
thread_local QmDebugSystem::Place s_kPlace;
// Says whether s_kPlace is current; the struct itself keeps old contents. A noted place and a
// noted detail replace each other, so at most one is pending.
thread_local bool s_bHasPlace = false;
thread_local std::string s_kDetail;

// The sink runs with the mutex held, so lines from other threads wait for it. It gets the line
// without a closing line feed.
void Write(const std::string& kLine)
{
    const std::lock_guard kLock(s_kMutex);
    if (s_kSink)
        s_kSink(kLine);
    else
        std::fprintf(stderr, "%s\n", kLine.c_str());
}

std::string ToOneLine(std::string kText)
{
    // For text of nothing but line feeds and spaces the search gives npos, and npos + 1 is 0, so
    // everything is erased.
    kText.erase(kText.find_last_not_of("\n ") + 1);
    std::ranges::replace(kText, '\n', ' ');
    return kText;
}

std::string GetBaseName(std::string_view kPath)
{
    const std::size_t uiSeparator = kPath.find_last_of("\\/");
    const bool bShowWhole = uiSeparator == std::string_view::npos || uiSeparator == 0;
    return std::string(bShowWhole ? kPath : kPath.substr(uiSeparator + 1));
}

/// "bool Dog::Bark(int) const" gives "Dog::Bark", and "bool Game::{anonymous}::Whistle::operator()(int)"
/// gives "Game::Whistle::operator()".
std::string GetQualifiedName(std::string_view kSignature)
{
    constexpr std::string_view CALL = "operator()";
    const std::size_t uiCall = kSignature.find(CALL);
    // The parentheses of "operator()" belong to the name, so the search for the parameter list
    // starts after them.
    const std::size_t uiNameEnd = uiCall == std::string_view::npos ? 0 : uiCall + CALL.size();
    kSignature = kSignature.substr(0, kSignature.find('(', uiNameEnd));
    // Drops the return type: "Dog* Kennel::Find" becomes "Kennel::Find". The parameters must be
    // cut off first, since they can hold the same characters.
    kSignature.remove_prefix(kSignature.find_last_of(" *&") + 1);
    std::string kName(kSignature);
    constexpr std::string_view UNNAMED = "{anonymous}::";
    for (std::size_t uiAt = kName.find(UNNAMED); uiAt != std::string::npos; uiAt = kName.find(UNNAMED, uiAt))
        kName.erase(uiAt, UNNAMED.size());
    return kName;
}

void ReportForEngine(const std::string& kMessage)
{
    // The message goes in as an argument, so a percent sign in it is not read as a format.
    QmDebugSystem::Report({QmDebugSystem::SEVERITY_BRIEF}, "%s", kMessage.c_str());
}
} // namespace

// Scopes nest: the inner file's name replaces the outer one, which the destructor puts back. Both
// ends forget the noted place, so it is not reported against the wrong file.
QmDebugSystem::FileScope::FileScope(std::string_view kFile)
    : m_kOuterFile(std::exchange(s_kDataFile, std::string(kFile)))
{
    ForgetPlace();
}

QmDebugSystem::FileScope::~FileScope()
{
    s_kDataFile = std::move(m_kOuterFile);
    ForgetPlace();
}

std::string QmDebugSystem::Place::Describe() const
{
    const std::string kWhere =
        (kFile.empty() ? "" : kFile + " ") + engine::Format("line %d: <%s", iLine, kElement.c_str());
    if (!kMissingChild.empty())
        return kWhere + "> has no <" + kMissingChild + ">";
    if (kAttribute.empty())
        return kWhere + ">" + kText + "</" + kElement + ">";
    return kWhere + (bFound ? " " + kAttribute + "=\"" + kText + "\">" : "> has no " + kAttribute);
}

void QmDebugSystem::NotePlace(Place kPlace)
{
    // Must come before the move, which may empty kElement.
    s_bHasPlace = !kPlace.kElement.empty(); // a place that nothing was read from names nothing
    s_kPlace = std::move(kPlace);
    s_kDetail.clear();
}

void QmDebugSystem::NoteDetail(std::string kDetail)
{
    s_kDetail = std::move(kDetail);
    s_bHasPlace = false;
}

void QmDebugSystem::ForgetPlace()
{
    s_bHasPlace = false;
    s_kDetail.clear();
}

std::optional<QmDebugSystem::Place> QmDebugSystem::TakePlace()
{
    // Clearing the flag also keeps the moved-from place from being read before NotePlace fills it
    // again.
    if (!std::exchange(s_bHasPlace, false))
        return std::nullopt;
    return std::move(s_kPlace);
}

QmDebugSystem::ThresholdScope::ThresholdScope(int iThreshold)
    : m_iOuterThreshold(std::exchange(ms_iThreshold, iThreshold))
{
}

QmDebugSystem::ThresholdScope::~ThresholdScope()
{
    // Comes back no lower than SEVERITY_ERROR: an outer threshold of -2 returns as -1, so errors
    // pass once the scope has ended.
    ms_iThreshold = std::max(m_iOuterThreshold, SEVERITY_ERROR);
}

void QmDebugSystem::Initialize(int iThreshold)
{
    ms_iThreshold = iThreshold;
    engine::SetReportHandler(ReportForEngine);
    Print(engine::Format("%s - Quillmere Debug System initialized.\n", GetTimeStamp().c_str()));
}

void QmDebugSystem::Report(const Site& kSite, const char* pszFormat, ...)
{
    // A dropped report is not counted and leaves the noted place or detail for the next one that
    // passes.
    if (kSite.iSeverity > ms_iThreshold)
        return;

    va_list kArguments;
    va_start(kArguments, pszFormat);
    // Flattened before the second line is added, so the line feed in front of that one survives.
    std::string kLine = ToOneLine(GetPrefix(kSite) + engine::FormatList(pszFormat, kArguments));
    va_end(kArguments);

    // A complaint about the data that does not say where it was written leaves the modder hunting for it, so
    // it names the file, and on its second line the line where the value was written.
    const std::string kDetail =
        std::exchange(s_bHasPlace, false) ? "in " + s_kPlace.Describe() : std::exchange(s_kDetail, {});
    const std::string kPlace = kDetail.empty() ? "" : "\n  " + kDetail;
    // The file is added in brackets only when neither line names it already.
    if (!s_kDataFile.empty() && (kLine + kPlace).find(s_kDataFile) == std::string::npos)
        kLine += " [" + s_kDataFile + "]";
    kLine += kPlace;

    // Write locks this mutex again, which works because it is recursive. Holding it here keeps the
    // count in step with the lines written.
    const std::lock_guard kLock(s_kMutex);
    ++s_iReportCount;
    Write(kLine.substr(0, LONGEST_REPORT));
}

void QmDebugSystem::Print(std::string_view kText)
{
    // With no other character than line feeds the search gives npos; the minimum turns that into
    // the whole length, as a prefix must not exceed the text.
    kText.remove_prefix(std::min(kText.find_first_not_of('\n'), kText.size()));
    Write(ToOneLine(std::string(kText)));
}

std::string QmDebugSystem::GetTimeStamp()
{
    const engine::CalendarTime kNow = engine::GetLocalTime();
    return engine::Format("%04d/%02d/%02d %02d:%02d:%02d", kNow.year, kNow.month, kNow.day, kNow.hour,
                          kNow.minute, kNow.second);
}

// The detail depends on severity. At 12.5 seconds a brief report gets "12.500: - " and channel 1
// in Dog::Bark gets "12.500:Dog::Bark - "; errors and severity 0 add the date, the file and the
// line.
std::string QmDebugSystem::GetPrefix(const Site& kSite)
{
    if (!kSite.bPrefix)
        return {};
    if (kSite.iSeverity == SEVERITY_BRIEF)
        return engine::Format("%.3f: - ", ms_fTime);

    const std::string kFunction = GetQualifiedName(kSite.pszFunction);
    const std::string kPrefix =
        kSite.iSeverity >= 1
            ? engine::Format("%.3f:%s - ", ms_fTime, kFunction.c_str())
            : engine::Format("%s(%.3f):  %s (%s:%d) - ", GetTimeStamp().c_str(), ms_fTime, kFunction.c_str(),
                             GetBaseName(kSite.pszFile).c_str(), kSite.iLine);
    return kPrefix.substr(0, LONGEST_PREFIX);
}

int QmDebugSystem::GetReportCount()
{
    const std::lock_guard kLock(s_kMutex);
    return s_iReportCount;
}

QmDebugSystem::Sink QmDebugSystem::SetSink(Sink kSink)
{
    const std::lock_guard kLock(s_kMutex);
    // Installed here too, so engine messages reach the sink even when Initialize has not run.
    engine::SetReportHandler(ReportForEngine);
    return std::exchange(s_kSink, std::move(kSink));
}
