// A non-player character's configuration: a character's, plus whom it notices and what it makes of them.
#pragma once

#include "core/config/CharacterConfiguration.h"

class NPCConfiguration : public CharacterConfiguration
{
public:
    void ParseModelConfigByFile(const TiXmlElement* pkRoot) override;

    float m_fDetectionRadius = 0.0f;
    unsigned m_uiScaredOfSizes = 0; ///< Bit n stands for size class n.
    unsigned m_uiThreatensSizes = 0;
    bool m_bReactsToBallCarrier = false;
    bool m_bDetectedByAI = false; ///< The computer's runners notice it.

private:
    unsigned ParseSizes(const TiXmlElement* pkList) const;
};
