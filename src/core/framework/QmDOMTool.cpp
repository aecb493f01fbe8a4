#include "core/framework/QmDOMTool.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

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

bool QmDOMTool::LoadDocument(bool bReportFailure)
{
    const std::string kPath = QmFileLoader::FindFile(m_kFileName);
    const bool bRead = ReadDocument(kPath);

    QmDebugSystem::ForgetPlace(); // what was read before is no part of this file's complaints
    QmXml::BeginDocument(*m_spDocument, kPath);
    m_spDocument->SetValue(m_kFileName.c_str()); // every value read from it can name its file
    // A declaration or a comment alone parses, but gives the readers no element to start from.
    m_bLoaded = bRead && !m_spDocument->Error() && m_spDocument->RootElement();
    m_kError = !kPath.empty() && !m_bLoaded ? DescribeError() : "";

    if (!m_bLoaded && bReportFailure)
    {
        const QmDebugSystem::FileScope kScope(m_kFileName);
        QmDebugSystem::NoteDetail(m_kError);
        QM_REPORT("Failed to load %s!\n", m_kFileName.c_str());
    }
    if (m_bLoaded)
        ReportStrayText(kPath);
    // A modder's broken file is worth a report even where a missing one is not; once is enough.
    else if (!m_kError.empty() && ms_kReportedErrors.insert(kPath + m_kError).second)
    {
        const QmDebugSystem::FileScope kScope(m_kFileName);
        QM_REPORT("%s\n", m_kError.c_str());
    }
    return m_bLoaded;
}

void QmDOMTool::ReportStrayText(const std::string& kPath) const
{
    // Our files never mix text with elements, and nothing reads such text: it is a slip of the keyboard.
    const auto Walk = [&](const TiXmlElement& kElement, const auto& Recurse) -> void
    {
        if (!kElement.FirstChildElement())
            return;
        for (const TiXmlNode* pkChild = kElement.FirstChild(); pkChild; pkChild = pkChild->NextSibling())
        {
            if (const TiXmlText* pkText = pkChild->ToText())
            {
                const std::string kStray =
                    engine::Format("%s line %d: <%s> holds the stray text \"%s\"", m_kFileName.c_str(),
                                   pkText->Row(), kElement.Value(), pkText->Value());
                if (ms_kReportedErrors.insert(kPath + kStray).second)
                    QM_REPORT("%s\n", kStray.c_str());
            }
            else if (const TiXmlElement* pkElement = pkChild->ToElement())
                Recurse(*pkElement, Recurse);
        }
    };
    if (const TiXmlElement* pkRoot = m_spDocument->RootElement())
        Walk(*pkRoot, Walk);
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
    kElement.SetAttribute(pszName, engine::Format("%.5f", fValue).c_str());
}
