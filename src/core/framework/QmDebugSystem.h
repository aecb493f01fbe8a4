// The one road that every error, warning and failed assertion takes. A report is one line on standard error,
// and a second when it concerns a value of a data file, which says where that value was written. It never
// stops the program, so the caller always goes on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Reports an error, printf style.
#define QM_REPORT(...)                                                                                       \
    QmDebugSystem::Report({QmDebugSystem::SEVERITY_ERROR, __FILE__, __PRETTY_FUNCTION__, __LINE__},          \
                          __VA_ARGS__)

/// Reports when the condition is false. Yields the condition: `if (!QM_ASSERT(pkBall)) return;`
#define QM_ASSERT(condition) QM_ASSERT_AS(condition, #condition)

/// QM_ASSERT with the text that the report shows for the condition.
#define QM_ASSERT_AS(condition, text)                                                                        \
    QmDebugSystem::Check(static_cast<bool>(condition), text,                                                 \
                         {QmDebugSystem::SEVERITY_ERROR, __FILE__, __PRETTY_FUNCTION__, __LINE__})

class QmDebugSystem
{
public:
    static constexpr int SEVERITY_BRIEF = -2; ///< prefixed with the time alone
    static constexpr int SEVERITY_ERROR = -1; ///< errors and assertions; 1 and above are chatter channels

    /// Where a report comes from.
    struct Site
    {
        int iSeverity = 0;
        const char* pszFile = "/????";
        const char* pszFunction = "????"; ///< a qualified name, or a whole signature
        int iLine = 0;
        bool bPrefix = true;
    };

    /// While one lives, reports name the data file that is being read.
    class FileScope
    {
    public:
        explicit FileScope(std::string_view kFile);
        ~FileScope();
        FileScope(const FileScope&) = delete;
        FileScope& operator=(const FileScope&) = delete;

    private:
        std::string m_kOuterFile;
    };

    /// While one lives, reports up to the given severity pass.
    class ThresholdScope
    {
    public:
        explicit ThresholdScope(int iThreshold);
        ~ThresholdScope();
        ThresholdScope(const ThresholdScope&) = delete;
        ThresholdScope& operator=(const ThresholdScope&) = delete;

    private:
        int m_iOuterThreshold;
    };

    /// Where in a data file a value was read: a report made soon after names it on a second line.
    struct Place
    {
        std::string kFile; ///< empty when the document has no name
        int iLine = 0;
        std::string kElement;
        std::string kAttribute;    ///< empty for the element's own text
        std::string kMissingChild; ///< a child element that was looked for and is not there
        bool bFound = false;       ///< whether the attribute is there
        std::string kText;

        /// "Dogs/Config.xml line 12: <Size>Small</Size>", or what was looked for and is missing.
        std::string Describe() const;
    };

    /// Notes the place of the value just read, for the next report; it is forgotten when that report has
    /// named it, when the data file's scope ends, and at the next frame.
    static void NotePlace(Place kPlace);
    /// Notes the second line of the next report.
    static void NoteDetail(std::string kDetail);
    /// Forgets the noted place or second line.
    static void ForgetPlace();
    /// The noted place, now forgotten.
    static std::optional<Place> TakePlace();

    using Sink = std::function<void(const std::string& kLine)>;

    /// Sets the threshold and writes the start-up banner.
    static void Initialize(int iThreshold);

    /// Writes one line when the site's severity is not above the threshold.
    [[gnu::format(printf, 2, 3)]] static void Report(const Site& kSite, const char* pszFormat, ...);

    /// The body of QM_ASSERT.
    static bool Check(bool bHolds, const char* pszCondition, const Site& kSite)
    {
        if (!bHolds)
            Report(kSite, "Assert (\"%s\") failed!\n", pszCondition);
        return bHolds;
    }

    /// Writes a line that is no complaint: it has no prefix and is not counted.
    static void Print(std::string_view kText);

    /// The local date and time.
    static std::string GetTimeStamp();
    static std::string GetPrefix(const Site& kSite);

    /// How many reports were written since the process began.
    static int GetReportCount();

    /// Sends lines to the sink (to standard error when it is empty) and returns the previous one.
    static Sink SetSink(Sink kSink);

    /// The shell keeps this at the game time, for the prefix.
    static inline float ms_fTime = 0.0f;
    /// Reports whose severity is above this are dropped.
    static inline int ms_iThreshold = SEVERITY_ERROR;
};
