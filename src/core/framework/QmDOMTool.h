// One XML data file. The root element states the file's "Version" and "Type"; a mismatch is reported and the
// file is read all the same. QmXml has the functions that read values from its elements.
#pragma once

#include "core/framework/QmXml.h"

#include <memory>
#include <optional>
#include <set>

class QmDOMTool
{
public:
    /// The name is relative to the media root; the packed extension is applied to it.
    explicit QmDOMTool(std::string_view kFileName);
    ~QmDOMTool();
    QmDOMTool(const QmDOMTool&) = delete;
    QmDOMTool& operator=(const QmDOMTool&) = delete;

    /// Loads the file and checks its root. False only when it cannot be read or parsed.
    bool LoadFile(bool bReportFailure, int iLowestVersion, int iHighestVersion, const char* pszType);

    /// Whether a document that parses but holds no element counts as loaded, for a reader that has its own
    /// word for one; it then has no root.
    enum class Rootless
    {
        Fails,
        Loads,
    };

    /// Loads the file without checking its root.
    bool LoadDocument(bool bReportFailure, Rootless eRootless = Rootless::Fails);

    /// Null until a load has succeeded.
    const TiXmlElement* GetRoot() const;
    const std::string& GetFileName() const { return m_kFileName; }
    /// Where and why the file that is there failed to parse; empty when it loaded or is missing.
    const std::string& GetError() const { return m_kError; }

    /// Sets an attribute to a float with five decimals.
    static void SetFloatAttribute(TiXmlElement& kElement, const char* pszName, float fValue);

private:
    /// What is wrong with the root's "Type", or nothing. LoadFile reports it, as it reports every breach.
    std::optional<std::string> FindTypeMismatch(const char* pszExpected) const;
    /// Puts the file's parsed document in place, as read ahead or read now; false when it cannot be read.
    bool ReadDocument(const std::string& kPath);
    std::string DescribeError() const;
    /// Reports text that lies between elements.

    /// The broken files reported so far, with their errors.
    static inline std::set<std::string> ms_kReportedErrors;

    std::string m_kFileName;
    std::string m_kError;
    std::unique_ptr<TiXmlDocument> m_spDocument = std::make_unique<TiXmlDocument>();
    bool m_bLoaded = false;
};
