/*
 * Loads the plays of the match and deals them out to both sides. An access mask is built for each
 * side from the field and its quarterback, the document is read once into a master set, and each
 * side's offense and defense then select from that set by their own mask. The loaded flag is set
 * last, so a failed load can be tried again.
 */
#include "match/FullPlaybook.h"

#include "core/config/UI_OutputData.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

namespace
{
constexpr const char* PLAYBOOK_FILE = "PlayBook.xml";

std::unique_ptr<FullPlaybook> s_spInstance;

/// The fields' bits follow those of the quarterbacks.
std::uint32_t GetFieldAccess(int iFieldID)
{
    // An ID out of range gives 0, which adds no bits to the mask it is joined with.
    return iFieldID >= 0 && iFieldID < FieldIDs::NUM_IDS ? 1u << (iFieldID + CharacterIDs::QBIDEnd) : 0;
}
} // namespace

FullPlaybook* FullPlaybook::GetInstance()
{
    if (!s_spInstance)
    {
        s_spInstance = std::make_unique<FullPlaybook>();
        ManagerLog::NoteMade("FullPlaybook");
    }
    return s_spInstance.get();
}

void FullPlaybook::Terminate()
{
    s_spInstance.reset();
}

bool FullPlaybook::Initialize()
{
    QmDOMTool kFile(PLAYBOOK_FILE);
    if (!kFile.LoadDocument(true))
        return false;
    if (!kFile.GetRoot())
    {
        QM_REPORT("Parse Error on %s!", PLAYBOOK_FILE);
        return false;
    }

    const UI_OutputData& kSettings = UI_OutputData::GetInstance();
    std::array<std::uint32_t, NUM_SIDES> auiAccess{};
    for (TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        auiAccess[eSide] = Playbook::ACCESS_EVERYONE | GetFieldAccess(kSettings.m_iFieldID) |
                           CharacterIDs::GetQBAccessMaskFromID(kSettings.m_akTeams[eSide].m_iQBID);
    }

    // Both sides share the play objects, and with them the counts of how often each was called.
    const QmDebugSystem::FileScope kScope(PLAYBOOK_FILE);
    // The master must hold what either side may use, since Select can only pick from it: masks 5
    // and 3 are read with 7.
    const std::uint32_t uiEitherSide = auiAccess[SIDE_HOME] | auiAccess[SIDE_AWAY];
    OffAndDefPlays kMaster;
    kMaster.kOffense.Initialize(QmXml::Child(kFile.GetRoot(), "Offense"), uiEitherSide);
    kMaster.kDefense.Initialize(QmXml::Child(kFile.GetRoot(), "Defense"), uiEitherSide);
    for (TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
    {
        m_akSides[eSide].kOffense.Select(kMaster.kOffense, auiAccess[eSide]);
        m_akSides[eSide].kDefense.Select(kMaster.kDefense, auiAccess[eSide]);
    }
    m_bLoaded = true;
    return true;
}
