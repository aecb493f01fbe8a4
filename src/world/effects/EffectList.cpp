/*
 * Loads a list file, keeps pointers to its "Effect" elements and turns each into an entry when
 * asked, reporting missing attributes instead of failing.
 */
#include "world/effects/EffectList.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/QmXml.h"

EffectList::EffectList(const std::string& kListFile, const std::string& kModelFolder)
    : m_kFile(kListFile), m_kModelFolder(kModelFolder)
{
    if (!QmFileLoader::FileExists(kListFile) || !m_kFile.LoadFile(true, 1, 1, "EffectsList"))
        return;
    for (const TiXmlElement* pkElement : QmXml::Children(m_kFile.GetRoot(), "Effect"))
        m_kElements.push_back(pkElement);
}

EffectList::Entry EffectList::ReadEntry(const TiXmlElement& kElement) const
{
    Entry kEntry{.pkElement = &kElement};
    if (const char* pcFile = kElement.Attribute("File"))
    {
        // An empty "File" still counts as present but gives no path, so the folder alone is not
        // mistaken for a model. Folder "Effects" with "a.nif" gives "Effects/a.nif".
        kEntry.kModelFile = *pcFile ? m_kModelFolder + "/" + pcFile : "";
        kEntry.bHasFile = true;
    }
    else
        ReportMissing("File");
    if (const char* pcType = kElement.Attribute("Type"))
        kEntry.kType = pcType;
    else
        ReportMissing("Type");
    return kEntry;
}

void EffectList::ReportMissing(const char* pcItem) const
{
    QM_REPORT("No '%s' attribute on '%s' node in %s\n", pcItem, "Effect", GetFileName());
}
