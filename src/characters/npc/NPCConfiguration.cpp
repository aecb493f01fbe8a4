/*
 * Extends the character parse with the Detection element, turning its metres into world units and
 * its lists of size names into bit masks for the proximity check; without that element the fields
 * keep the values they had.
 */
#include "characters/npc/NPCConfiguration.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

void NPCConfiguration::ParseModelConfigByFile(const TiXmlElement* pkRoot)
{
    CharacterConfiguration::ParseModelConfigByFile(pkRoot);
    const TiXmlElement* pkDetection = QmXml::Child(pkRoot, "Detection");
    if (!pkDetection)
        return;

    if (float fMetres = 0.0f; QmXml::ReadAttribute(pkDetection, "Radius", fMetres))
        m_fDetectionRadius = fMetres * UNITS_PER_METRE;
    m_bDetectedByAI = QmXml::Child(pkDetection, "ByAI") != nullptr;
    m_uiScaredOfSizes = ParseSizes(QmXml::Child(pkDetection, "Scared"));
    m_uiThreatensSizes = ParseSizes(QmXml::Child(pkDetection, "Threaten"));
    if (const TiXmlElement* pkBallCarrier = QmXml::Child(pkDetection, "BallCarrier"))
    {
        // Starts from false, whatever the field held before.
        m_bReactsToBallCarrier = false;
        QmXml::ReadAttribute(pkBallCarrier, "Active", m_bReactsToBallCarrier);
    }
}

unsigned NPCConfiguration::ParseSizes(const TiXmlElement* pkList) const
{
    unsigned uiSizes = 0;
    for (const TiXmlElement* pkEntry : QmXml::Children(pkList, "Entry"))
    {
        const std::string kName(QmXml::Attribute(pkEntry, "Size"));
        const CharacterSize eSize = StringToCharacterSize(kName);
        if (eSize == NUM_CHARACTER_SIZES)
            QM_REPORT_IN("NPCConfiguration::ParseModelConfigByFile",
                         "Invalid size %s detected in Config for %s.\n", kName.c_str(), GetFolder().c_str());
        // A repeated entry sets the same bit again; size classes 0 and 2, listed in either order,
        // give 1 | 4 = 5.
        uiSizes |= 1u << eSize;
    }
    return uiSizes;
}
