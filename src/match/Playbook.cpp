/*
 * Reads formations and plays from XML, keeps those an access mask admits, and answers lookups by
 * type or name. Initialize fills a playbook from file; Select fills one from another by sharing
 * the same objects, so a play's selection counters are common to both. Plays are stored by type
 * and hold on to their formation, which must have been read before them. Special plays are the
 * exception among the lookups by type, since the state of the game decides which of them are
 * offered.
 */
#include "match/Playbook.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"
#include "engine/app/System.h"
#include "match/GameStateManager.h"

#include <algorithm>
#include <charconv>

namespace
{
// The position of a tag is the number of its PlayType, so the order must match that enum: "Pass"
// is found at 1 and its plays go into list 1.
constexpr std::array<std::string_view, NUM_PLAY_TYPES> TYPE_TAGS = {"Run", "Pass", "Special", "Kickoff"};

/// A mask with its top bit set may be written signed or unsigned.
std::uint32_t ReadAccess(const TiXmlElement* pkElement)
{
    // Read as a 64-bit decimal and then cut to 32 bits, so "-2147483648" and "2147483648" both
    // give 0x80000000. With no attribute or no number in it, the default stands and everyone has
    // access.
    const std::string_view kText = QmXml::Attribute(pkElement, "Access");
    std::int64_t iAccess = Playbook::ACCESS_EVERYONE;
    std::from_chars(kText.data(), kText.data() + kText.size(), iAccess);
    return static_cast<std::uint32_t>(iAccess);
}

bool IsPunt(const FootballPlay& kPlay)
{
    const std::string& kFormation = kPlay.GetFormation().GetName();
    return kFormation == "Punt" || kFormation == "DefendPunt";
}
} // namespace

void Playbook::Initialize(const TiXmlElement* pkElement, std::uint32_t uiAccessMask)
{
    // Formations go first because CreatePlay looks them up by name. Nothing is cleared here: a
    // second call would add its plays to those already listed.
    for (const TiXmlElement* pkGroup : QmXml::Children(QmXml::Child(pkElement, "Formations")))
        ReadFormations(*pkGroup, uiAccessMask);
    for (const TiXmlElement* pkList : QmXml::Children(QmXml::Child(pkElement, "Plays")))
        ReadPlays(*pkList, uiAccessMask);
}

void Playbook::ReadFormations(const TiXmlElement& kGroup, std::uint32_t uiAccessMask)
{
    for (const TiXmlElement* pkElement : QmXml::Children(&kGroup, "Formation"))
    {
        const std::uint32_t uiAccess = ReadAccess(pkElement);
        if (!(uiAccess & uiAccessMask))
            continue;
        const auto spFormation = MakeRef<Formation>(*pkElement, uiAccess);
        // A repeated name replaces the earlier formation, and the plays, read later, all get the
        // last one.
        m_kFormations[spFormation->GetName()] = spFormation;
    }
}

void Playbook::ReadPlays(const TiXmlElement& kList, std::uint32_t uiAccessMask)
{
    const size_t uiType = std::ranges::find(TYPE_TAGS, kList.Value()) - TYPE_TAGS.begin();
    if (uiType == TYPE_TAGS.size())
        return QM_REPORT_IN("Playbook::Initialize", "Invalid play type parsed.\n");

    for (const TiXmlElement* pkElement : QmXml::Children(&kList, "Play"))
    {
        const std::uint32_t uiAccess = ReadAccess(pkElement);
        if (!(uiAccess & uiAccessMask))
            continue;
        if (Ref<FootballPlay> spPlay = CreatePlay(*pkElement, static_cast<PlayType>(uiType), uiAccess))
            m_akPlays[uiType].push_back(std::move(spPlay));
    }
}

Ref<FootballPlay> Playbook::CreatePlay(const TiXmlElement& kElement, PlayType eType,
                                       std::uint32_t uiAccess) const
{
    const std::string kFormationName(QmXml::Attribute(&kElement, "Formation"));
    const auto kFormation = m_kFormations.find(kFormationName);
    // Also reached when the formation exists in the file but the access mask kept it out.
    if (kFormation == m_kFormations.end())
    {
        QM_REPORT("No formation with name %s.\n", kFormationName.c_str());
        return nullptr;
    }

    float fHoldLine = 0.0f;
    QmXml::ReadAttribute(&kElement, "HoldLine", fHoldLine);
    const PlayCategory eCategory =
        FootballPlay::GetCategoryFromString(QmXml::Attribute(&kElement, "Category"));
    auto spPlay = MakeRef<FootballPlay>(kFormation->second, eType, uiAccess, fHoldLine, eCategory);
    if (spPlay->Parse(kElement))
        return spPlay;
    engine::ShowMessageBox("Invalid Play Parse!", "Play Parse Error");
    return nullptr;
}

// Replaces the contents rather than adding to them. The master must be a different playbook, since
// the formations are cleared before they are copied.
void Playbook::Select(const Playbook& kMaster, std::uint32_t uiAccessMask)
{
    m_kFormations.clear();
    for (const auto& [kName, spFormation] : kMaster.m_kFormations)
    {
        if (spFormation->GetAccess() & uiAccessMask)
            m_kFormations.emplace(kName, spFormation);
    }
    // Plays are judged by their own access, not by that of their formation, and keep the master's
    // order.
    for (size_t i = 0; i < m_akPlays.size(); ++i)
    {
        m_akPlays[i] = kMaster.m_akPlays[i];
        std::erase_if(m_akPlays[i],
                      [=](const FootballPlay* pkPlay) { return !(pkPlay->GetAccess() & uiAccessMask); });
    }
}

// The returned pointers do not own the plays; they hold only while a playbook still shares them.
PlayList Playbook::GetPlays(PlayType eType) const
{
    const auto uiType = static_cast<size_t>(eType);
    if (uiType >= m_akPlays.size())
    {
        QM_REPORT("GetPlays called with invalid play type.\n");
        return {};
    }
    if (eType == PlayType::Special)
        return GetSpecialPlays();
    return PlayList(m_akPlays[uiType].begin(), m_akPlays[uiType].end());
}

PlayList Playbook::GetSpecialPlays() const
{
    // Read on every call, so a list fetched before a conversion try does not suit the try itself.
    const bool bWantPunts = !GameStateManager::GetInstance()->IsConversionTry();
    PlayList kPlays;
    for (FootballPlay* pkPlay : m_akPlays[static_cast<size_t>(PlayType::Special)])
    {
        // Keeps a play when both sides agree: punts when punts are wanted, everything else during
        // a conversion try.
        if (IsPunt(*pkPlay) == bWantPunts)
            kPlays.push_back(pkPlay);
    }
    return kPlays;
}

const Formation* Playbook::FindFormation(const std::string& kName) const
{
    const auto kFormation = m_kFormations.find(kName);
    return kFormation == m_kFormations.end() ? nullptr : kFormation->second.Get();
}

// Searches runs, passes, specials and kickoffs in that order, so a name used twice yields the
// earlier type. Unlike GetPlays it finds special plays whatever the game state.
FootballPlay* Playbook::FindPlay(std::string_view kName) const
{
    for (const auto& kList : m_akPlays)
    {
        for (FootballPlay* pkPlay : kList)
        {
            if (pkPlay->GetName() == kName)
                return pkPlay;
        }
    }
    return nullptr;
}

void Playbook::ForEachSelections(const std::function<void(PlaySelections&)>& kVisit) const
{
    for (const auto& kList : m_akPlays)
    {
        for (FootballPlay* pkPlay : kList)
            kVisit(pkPlay->GetSelections());
    }
}
