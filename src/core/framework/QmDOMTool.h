// One XML data file. The root element states the file's "Version" and "Type"; a mismatch is reported and the
// file is read all the same. QmXml has the functions that read values from its elements.
#pragma once

#include "core/framework/QmXml.h"

#include <optional>

class QmDOMTool
{
public:
    /// The name is relative to the media root; the packed extension is applied to it.
    explicit QmDOMTool(std::string_view kFileName);

    /// Loads the file and checks its root. False only when it cannot be read or parsed.
    bool LoadFile(bool bReportFailure, int iLowestVersion, int iHighestVersion, const char* pszType);

    /// Loads the file without checking its root.
    bool LoadDocument(bool bReportFailure);

    /// Null until a load has succeeded.
    const TiXmlElement* GetRoot() const;
    const std::string& GetFileName() const { return m_kFileName; }

    /// Sets an attribute to a float with five decimals.
    static void SetFloatAttribute(TiXmlElement& kElement, const char* pszName, float fValue);

private:
    /// What is wrong with the root's "Type", or nothing. LoadFile reports it, as it reports every breach.
    std::optional<std::string> FindTypeMismatch(const char* pszExpected) const;

    std::string m_kFileName;
    TiXmlDocument m_kDocument;
    bool m_bLoaded = false;
};
