#include "core/config/UI_OutputData.h"

#include "core/framework/QmDebugSystem.h"

UI_OutputData& UI_OutputData::GetInstance()
{
    static UI_OutputData s_kInstance;
    return s_kInstance;
}

UI_OutputData::CollectionBox* UI_OutputData::TeamData::GetCurrentBox()
{
    if (!QM_ASSERT_AS(m_kResults.m_iNumBoxesCollected < NUM_COLLECTION_BOXES,
                      "m_kResults.m_iNumBoxesCollected<NUM_COLLECTION_BOXES"))
    {
        return nullptr;
    }
    return &m_kResults.m_akBoxes.at(m_kResults.m_iNumBoxesCollected);
}

void UI_OutputData::TeamData::SetQBCollectedBitMask(int iSlot, unsigned uiBits)
{
    if (CollectionBox* pkBox = GetCurrentBox())
        pkBox->m_auiQBItems.at(iSlot) |= uiBits;
}

void UI_OutputData::TeamData::SetDogCollectedBitMask(int iSlot, unsigned uiBits)
{
    if (CollectionBox* pkBox = GetCurrentBox())
        pkBox->m_auiDogItems.at(iSlot) |= uiBits;
}

void UI_OutputData::TeamData::SetCollectedDogTreat(int iTreatKind, int iCount)
{
    if (CollectionBox* pkBox = GetCurrentBox())
        pkBox->m_aiTreats.at(iTreatKind) = iCount;
}

void UI_OutputData::TeamData::SetCollectedDogDollars(int iAmount)
{
    if (CollectionBox* pkBox = GetCurrentBox())
        pkBox->m_iDogDollars = iAmount;
}
