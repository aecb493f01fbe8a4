#include "world/effects/EffectList.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/QmXml.h"

EffectList::EffectList(const std::string& kListFile, const std::string& kModelFolder) : m_kFile(kListFile)
{
    if (!QmFileLoader::FileExists(kListFile) || !m_kFile.LoadFile(true, 1, 1, "EffectsList"))
        return;

    for (const TiXmlElement* pkElement : QmXml::Children(m_kFile.GetRoot(), "Effect"))
    {
        const char* pcFile = pkElement->Attribute("File");
        const char* pcType = pkElement->Attribute("Type");
        if (!pcFile)
            ReportMissing("File");
        if (!pcType)
            ReportMissing("Type");
        if (pcFile && pcType)
            m_kEntries.push_back({pcType, *pcFile ? kModelFolder + "/" + pcFile : "", pkElement});
    }
}

void EffectList::ReportMissing(const char* pcItem) const
{
    QM_REPORT("No '%s' attribute on '%s' node in %s\n", pcItem, "Effect", GetFileName());
}
