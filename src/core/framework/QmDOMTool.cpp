#include "core/framework/QmDOMTool.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

QmDOMTool::QmDOMTool(std::string_view kFileName) : m_kFileName(kFileName) {}

QmDOMTool::~QmDOMTool()
{
    QmXml::EndDocument(m_kDocument);
}

bool QmDOMTool::LoadDocument(bool bReportFailure)
{
    const std::string kPath = QmFileLoader::FindFile(m_kFileName);
    const std::optional<engine::Bytes> kBytes = kPath.empty() ? std::nullopt : engine::ReadFile(kPath);

    m_kDocument.Clear();
    QmXml::BeginDocument(m_kDocument, kPath);
    m_kDocument.SetValue(m_kFileName.c_str()); // every value read from it can name its file
    if (kBytes)
        m_kDocument.Parse(std::string(kBytes->begin(), kBytes->end()).c_str());
    // A declaration or a comment alone parses, but gives the readers no element to start from.
    m_bLoaded = kBytes && !m_kDocument.Error() && m_kDocument.RootElement();
    m_kError = !kPath.empty() && !m_bLoaded ? DescribeError() : "";

    if (!m_bLoaded && bReportFailure)
    {
        const QmDebugSystem::FileScope kScope(m_kFileName);
        QmDebugSystem::NoteDetail(m_kError);
        QM_REPORT("Failed to load %s!\n", m_kFileName.c_str());
    }
    // A modder's broken file is worth a report even where a missing one is not; once is enough.
    else if (!m_kError.empty() && ms_kReportedErrors.insert(kPath + m_kError).second)
    {
        const QmDebugSystem::FileScope kScope(m_kFileName);
        QM_REPORT("%s\n", m_kError.c_str());
    }
    return m_bLoaded;
}

std::string QmDOMTool::DescribeError() const
{
    if (!m_kDocument.Error())
        return m_kFileName + (m_kDocument.RootElement() ? " cannot be read" : " holds no element");
    return engine::Format("%s line %d, column %d: %s", m_kFileName.c_str(), m_kDocument.ErrorRow(),
                          m_kDocument.ErrorCol(), m_kDocument.ErrorDesc());
}

bool QmDOMTool::LoadFile(bool bReportFailure, int iLowestVersion, int iHighestVersion, const char* pszType)
{
    if (!LoadDocument(bReportFailure))
        return false;

    int iVersion = 0;
    const bool bHasVersion = QmXml::ProbeAttribute(GetRoot(), "Version", iVersion);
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
    QmDebugSystem::ForgetPlace();
    return true;
}

std::optional<std::string> QmDOMTool::FindTypeMismatch(const char* pszExpected) const
{
    std::string kType;
    if (!QmXml::ProbeAttribute(GetRoot(), "Type", kType))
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
