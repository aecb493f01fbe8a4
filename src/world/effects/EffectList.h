// The list files that define effects and particle types.
#pragma once

#include "core/framework/QmDOMTool.h"

#include <string>
#include <vector>

class EffectList
{
public:
    struct Entry
    {
        std::string kType;
        std::string kModelFile; ///< under the media root; empty when "File" is
        const TiXmlElement* pkElement = nullptr;
    };

    /// A list that does not exist is empty. Entries without "Type" or "File" are reported and left out.
    EffectList(const std::string& kListFile, const std::string& kModelFolder);

    const std::vector<Entry>& GetEntries() const { return m_kEntries; }
    const char* GetFileName() const { return m_kFile.GetFileName().c_str(); }
    /// Reports that an entry lacks something that it must have.
    void ReportMissing(const char* pcItem) const;

private:
    QmDOMTool m_kFile;
    std::vector<Entry> m_kEntries;
};
