/*
 * Gives out the one shared record and lets a team write its finds into the current box. The
 * setters check that a box is left before touching it, and none of them raises the count of boxes,
 * so successive calls fill the same box.
 */
#include "core/config/UI_OutputData.h"

#include "core/framework/QmDebugSystem.h"

namespace
{
constexpr const char* BOX_LEFT = "m_kResults.m_iNumBoxesCollected<NUM_COLLECTION_BOXES";
}

UI_OutputData& UI_OutputData::GetInstance()
{
    static UI_OutputData s_kInstance;
    return s_kInstance;
}

bool UI_OutputData::TeamData::HasCurrentBox() const
{
    return m_kResults.m_iNumBoxesCollected < NUM_COLLECTION_BOXES;
}

UI_OutputData::CollectionBox& UI_OutputData::TeamData::GetCurrentBox()
{
    // The count doubles as the index: at 7 it would pass the last box, 6, and at() would throw.
    return m_kResults.m_akBoxes.at(m_kResults.m_iNumBoxesCollected);
}

void UI_OutputData::TeamData::SetQBCollectedBitMask(int iSlot, unsigned uiBits)
{
    if (QM_ASSERT_AS(HasCurrentBox(), BOX_LEFT))
        GetCurrentBox().m_auiQBItems.at(iSlot) |= uiBits;
}

void UI_OutputData::TeamData::SetDogCollectedBitMask(int iSlot, unsigned uiBits)
{
    if (QM_ASSERT_AS(HasCurrentBox(), BOX_LEFT))
        GetCurrentBox().m_auiDogItems.at(iSlot) |= uiBits;
}

void UI_OutputData::TeamData::SetCollectedDogTreat(int iTreatKind, int iCount)
{
    // A count replaces the earlier one, whereas item bits add up.
    if (QM_ASSERT_AS(HasCurrentBox(), BOX_LEFT))
        GetCurrentBox().m_aiTreats.at(iTreatKind) = iCount;
}

void UI_OutputData::TeamData::SetCollectedDogDollars(int iAmount)
{
    if (QM_ASSERT_AS(HasCurrentBox(), BOX_LEFT))
        GetCurrentBox().m_iDogDollars = iAmount;
}
