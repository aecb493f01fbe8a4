/*
 * Reads one player's part in a play from XML: his position, receiver data and the behaviors that
 * replace his usual ones in given play states. Parse reports what is missing or invalid and
 * carries on, so a faulty entry costs only itself and not the player.
 */
#include "match/PlayerDescription.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"
#include "match/PlayManager.h"

namespace
{
constexpr int MAX_THROW_TYPE = 4;

// Tests two stretches of the position enum, so a position added or moved there can change who
// counts as a receiver.
bool IsBack(PlayerPosition::Enum ePosition)
{
    using namespace PlayerPosition;
    return (ePosition >= RB && ePosition <= S) || (ePosition >= LB && ePosition <= DB2);
}

std::vector<PlayBehavior> ReadBehaviors(const TiXmlElement* pkOverride)
{
    std::vector<PlayBehavior> kBehaviors;
    for (const TiXmlElement* pkElement : QmXml::Children(pkOverride, "Behavior"))
    {
        PlayBehavior kBehavior;
        // The type is required and an entry without one is dropped; the data is optional. The rest
        // keep the order of the file.
        if (!QmXml::ProbeAttribute(pkElement, "Type", kBehavior.iType))
        {
            QM_REPORT_IN("PlayerDescription::Parse", "Invalid play parse.  Behavior does not have type.\n");
            continue;
        }
        if (const TiXmlElement* pkData = QmXml::Child(pkElement, "Data"))
            kBehavior.spData = BehaviorData::CreateFromXML(*pkData);
        kBehaviors.push_back(std::move(kBehavior));
    }
    return kBehaviors;
}
} // namespace

bool PlayerDescription::Parse(const TiXmlElement& kElement)
{
    QmXml::NoteAttribute(kElement, "Position");
    ePosition = PlayerPosition::StringToEnum(kElement.Attribute("Position"));
    bReceiver = IsBack(ePosition);
    if (!QmXml::ProbeAttribute(&kElement, "ReceiverRank", iReceiverRank))
        QM_REPORT("No ReceiverRank set in play for receiver.\n");

    if (const TiXmlElement* pkProperties = QmXml::Child(&kElement, "ReceiverProperties"))
    {
        if (!QmXml::ProbeAttribute(pkProperties, "BarkTime", fBarkTime))
            QM_REPORT("No barktime set in play for receiver.\n");
        QmXml::ReadAttribute(pkProperties, "ThrowType", iThrowType);
        // Throw types 0 to 4 pass; 5 or -1 is reported and replaced.
        if (iThrowType < 0 || iThrowType > MAX_THROW_TYPE)
        {
            QM_REPORT("Invalid pass type.\n");
            // No throw of that number exists; the quarterback would aim with nothing.
            iThrowType = DEFAULT_THROW_TYPE;
        }
    }

    for (const TiXmlElement* pkOverride :
         QmXml::Children(QmXml::Child(&kElement, "PlayStateOverrides"), "Override"))
    {
        const std::string kName(QmXml::Attribute(pkOverride, "PlayState"));
        const PlayState eState = PlayManager::GetPlayStateFromString(kName);
        if (eState == PlayState::Unknown)
            QM_REPORT("Invalid override state detected on playbook parse.%s\n", kName.c_str());
        // Read even for an unknown state, so faults in its behaviors are reported too before the
        // override is dropped.
        std::vector<PlayBehavior> kBehaviors = ReadBehaviors(pkOverride);
        // The players' table of play states has no row for a state that is none: setting the play up would
        // fail.
        if (eState != PlayState::Unknown)
            kOverrides.push_back({eState, std::move(kBehaviors)});
    }
    // No fault above makes this false; callers learn of problems through the reports alone.
    return true;
}
