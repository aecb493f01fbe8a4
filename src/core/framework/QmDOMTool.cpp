#include "core/framework/QmDOMTool.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace
{
/// Whichever door a file came in by, its complaints are the loader's.
constexpr const char* REPORTING_OPERATION = "QmDOMTool::LoadFile";
} // namespace

QmDOMTool::QmDOMTool(std::string_view kFileName) : m_kFileName(kFileName) {}

QmDOMTool::~QmDOMTool()
{
    QmXml::EndDocument(*m_spDocument);
}

bool QmDOMTool::ReadDocument(const std::string& kPath)
{
    QmXml::EndDocument(*m_spDocument);
    if (std::optional<QmReadAhead::Document> kAhead =
            kPath.empty() ? std::nullopt : QmFileLoader::TakeReadAhead(kPath))
    {
        m_spDocument = std::move(kAhead->spDocument);
        return kAhead->bRead;
    }
    m_spDocument = std::make_unique<TiXmlDocument>();
    const std::optional<engine::Bytes> kBytes = kPath.empty() ? std::nullopt : engine::ReadFile(kPath);
    if (kBytes)
        m_spDocument->Parse(std::string(kBytes->begin(), kBytes->end()).c_str());
    return kBytes.has_value();
}

bool QmDOMTool::LoadDocument(bool bReportFailure, Rootless eRootless)
{
    const std::string kPath = QmFileLoader::FindFile(m_kFileName);
    const bool bRead = ReadDocument(kPath);

    QmDebugSystem::ForgetPlace(); // what was read before is no part of this file's complaints
    QmXml::BeginDocument(*m_spDocument, kPath);
    m_spDocument->SetValue(m_kFileName.c_str()); // every value read from it can name its file
    // A declaration or a comment alone parses, but gives the readers no element to start from.
    m_bLoaded =
        bRead && !m_spDocument->Error() && (m_spDocument->RootElement() || eRootless == Rootless::Loads);
    m_kError = !kPath.empty() && !m_bLoaded ? DescribeError() : "";

    const QmDebugSystem::FileScope kScope(m_kFileName);
    if (!m_bLoaded && bReportFailure)
    {
        QmDebugSystem::NoteDetail(m_kError);
        QM_REPORT_IN(REPORTING_OPERATION, "Failed to load %s!\n", m_kFileName.c_str());
    }
    // A broken file would otherwise be taken for a missing one, and what the modder wrote in it lost without
    // a word; once is enough.
    else if (!m_bLoaded && !m_kError.empty() && ms_kReportedErrors.insert(kPath + m_kError).second)
        QM_REPORT_IN(REPORTING_OPERATION, "%s\n", m_kError.c_str());
    return m_bLoaded;
}

std::string QmDOMTool::DescribeError() const
{
    if (!m_spDocument->Error())
        return m_kFileName + (m_spDocument->RootElement() ? " cannot be read" : " holds no element");
    return engine::Format("%s line %d, column %d: %s", m_kFileName.c_str(), m_spDocument->ErrorRow(),
                          m_spDocument->ErrorCol(), m_spDocument->ErrorDesc());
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
    return m_bLoaded ? m_spDocument->RootElement() : nullptr;
}

void QmDOMTool::SetFloatAttribute(TiXmlElement& kElement, const char* pszName, float fValue)
{
    // A large value is written whole: cut to thirty characters it would read back as another number.
    kElement.SetAttribute(pszName, engine::Format("%.5f", fValue).c_str());
}
