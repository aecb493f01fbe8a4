/*
 * Turns a "Formation" element into start places, converting yards into world units, with one slot
 * for each of the seven positions of a lineup.
 */
#include "match/Formation.h"

#include "core/config/Identifiers.h"
#include "core/framework/QmXml.h"
#include "world/field/FieldCoord.h"

namespace
{
/// A value may be written as an attribute or as a child element.
template <class T>
void ReadValue(const TiXmlElement* pkElement, const char* pcName, T& value)
{
    if (!QmXml::ReadAttribute(pkElement, pcName, value))
        QmXml::ReadChild(pkElement, pcName, value);
}
} // namespace

Formation::Formation(const TiXmlElement& kElement, std::uint32_t uiAccess)
    : m_kName(QmXml::Attribute(&kElement, "Name")), m_uiAccess(uiAccess)
{
    for (const TiXmlElement* pkPlayer : QmXml::Children(&kElement, "Player"))
    {
        QmXml::NoteAttribute(*pkPlayer, "Position");
        const PlayerPosition::Enum ePosition = PlayerPosition::StringToEnum(pkPlayer->Attribute("Position"));
        // Offense and defense positions share the seven slots by remainder, the same rule as in
        // GetStart: values 2 and 9 both land in slot 2.
        PlayerStart& kStart = m_akStarts[ePosition % PLAYERS_ON_FIELD];
        // Presence alone sets the flag, whatever the attribute says.
        kStart.bFieldRelative = pkPlayer->Attribute("FieldRelative") != nullptr;
        Vec2 kYards(0.0f);
        ReadValue(pkPlayer, "StartingTranslation", kYards);
        kStart.kTranslation = Vec3(kYards.x, 0.0f, kYards.y) * UNITS_PER_YARD;
        ReadValue(pkPlayer, "StartingOrientation", kStart.kOrientation);
    }
}
