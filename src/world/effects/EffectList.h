// The list files that define effects and particle types.
#pragma once

#include "core/framework/QmDOMTool.h"

#include <optional>
#include <string>
#include <vector>

class EffectList
{
public:
    struct Entry
    {
        std::optional<std::string> kType; ///< none when "Type" is missing
        std::string kModelFile;           ///< under the media root; empty when "File" is or is missing
        bool bHasFile = false;
        const TiXmlElement* pkElement = nullptr;
    };

    /// A list that does not exist is empty.
    EffectList(const std::string& kListFile, const std::string& kModelFolder);

    /// Each element of the list, in order.
    const std::vector<const TiXmlElement*>& GetElements() const { return m_kElements; }
    /// Reads an element's type and file, reporting each one that is missing.
    Entry ReadEntry(const TiXmlElement& kElement) const;
    const char* GetFileName() const { return m_kFile.GetFileName().c_str(); }
    /// Reports that an entry lacks something that it must have.
    void ReportMissing(const char* pcItem) const;

private:
    QmDOMTool m_kFile;
    std::string m_kModelFolder;
    std::vector<const TiXmlElement*> m_kElements;
};
