#include "core/framework/QmDOMTool.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

QmDOMTool::QmDOMTool(std::string_view kFileName) : m_kFileName(kFileName) {}

bool QmDOMTool::LoadDocument(bool bReportFailure)
{
    const std::string kPath = QmFileLoader::FindFile(m_kFileName);
    const std::optional<engine::Bytes> kBytes = kPath.empty() ? std::nullopt : engine::ReadFile(kPath);

    m_kDocument.Clear();
    if (kBytes)
        m_kDocument.Parse(std::string(kBytes->begin(), kBytes->end()).c_str());
    // A declaration or a comment alone parses, but gives the readers no element to start from.
    m_bLoaded = kBytes && !m_kDocument.Error() && m_kDocument.RootElement();

    if (!m_bLoaded && bReportFailure)
    {
        const std::string kWhere =
            engine::Format("line %d: %s", m_kDocument.ErrorRow(), m_kDocument.ErrorDesc());
        const QmDebugSystem::FileScope kScope(kBytes ? kWhere : m_kFileName);
        QM_REPORT("Failed to load %s!\n", m_kFileName.c_str());
    }
    return m_bLoaded;
}

bool QmDOMTool::LoadFile(bool bReportFailure, int iLowestVersion, int iHighestVersion, const char* pszType)
{
    if (!LoadDocument(bReportFailure))
        return false;

    int iVersion = 0;
    const bool bHasVersion = QmXml::ReadAttribute(GetRoot(), "Version", iVersion);
    if (!bHasVersion)
        QM_REPORT("Out-of-date XML file %s, no 'Version' specifier\n", m_kFileName.c_str());

    if (const std::optional<std::string> kMismatch = pszType ? FindTypeMismatch(pszType) : std::nullopt)
        QM_REPORT("%s", kMismatch->c_str());

    if (bHasVersion && (iVersion < iLowestVersion || iVersion > iHighestVersion))
    {
        QM_REPORT("Invalid Version for XML Data file %s with version %i.\nValid versions are in the range %i "
                  "to %i\n",
                  m_kFileName.c_str(), iVersion, iLowestVersion, iHighestVersion);
    }
    return true;
}

std::optional<std::string> QmDOMTool::FindTypeMismatch(const char* pszExpected) const
{
    std::string kType;
    if (!QmXml::ReadAttribute(GetRoot(), "Type", kType))
    {
        return engine::Format("Out-of-date XML file %s, no 'Type' specifier--should be '%s'\n",
                              m_kFileName.c_str(), pszExpected);
    }
    if (kType != pszExpected)
    {
        return engine::Format("File type mismatch with file %s, file type %s and expected type %s.\n",
                              m_kFileName.c_str(), kType.c_str(), pszExpected);
    }
    return std::nullopt;
}

const TiXmlElement* QmDOMTool::GetRoot() const
{
    return m_bLoaded ? m_kDocument.RootElement() : nullptr;
}

void QmDOMTool::SetFloatAttribute(TiXmlElement& kElement, const char* pszName, float fValue)
{
    kElement.SetAttribute(pszName, engine::Format("%.5f", fValue).c_str());
}
