/*
 * Fills one shared set of camera values from an XML file. A static table pairs each element name
 * with the field that takes its number and, for some rows, a kind of target whose priority is read
 * too. Initialize picks the control type, and LoadFromXML passes every table row through ReadRow
 * for each matching set in the file. Get hands out the shared set, which holds zeros and empty
 * priorities until a load has filled it.
 */
#include "world/camera/CameraTuningData.h"

#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/QmXml.h"
#include "input/InputManager.h"

namespace
{
constexpr const char* FILE_NAME = "CameraTuning.xml";
constexpr const char* SET_ELEMENT = "CameraTuningData";

/// One element of the file. Those without a variable are required, but no view uses their values.
struct TuningRow
{
    const char* pcName;
    float CameraTuningData::*pfVariable = nullptr;
    // Anything but None means that the element must also carry a Priority, even when pfVariable is
    // null.
    CameraTargetKind eKind = CameraTargetKind::None;
};

// One name gives both the element's text and the field, so renaming a field also renames the
// element that the file must contain.
#define VARIABLE(name) #name, &CameraTuningData::name
// Elements are looked up by name, so their order in the file is free. The order here matters when
// two rows give the same Priority: the later row takes the slot. Rows may share a kind, as the
// three Pursuer rows do, and can then fill several slots.
constexpr TuningRow TUNING_TABLE[] = {
    {VARIABLE(m_fCameraMinHeight)},
    {VARIABLE(m_fViewpointHeight)},
    {VARIABLE(m_fSidelineLimit)},
    {VARIABLE(m_fDfAimDist)},
    {VARIABLE(m_fDistCamToViewpoint)},
    {VARIABLE(m_fQbCloseViewPivotYdelta)},
    {VARIABLE(m_fQbCloseViewPivotYdeltaEPKick)},
    {VARIABLE(m_fQbCloseDistBehind)},
    {VARIABLE(m_fQbCloseDistBehindEPKick)},
    {VARIABLE(m_fQbCloseDistSide)},
    {VARIABLE(m_fPreCadenceAddX)},
    {VARIABLE(m_fPreCadenceAddY)},
    {VARIABLE(m_fPreCadenceAddZ)},
    {VARIABLE(m_fQbDownfieldDist)},
    {"m_fDfPercentTowardCenter"},
    {"m_fQbDelayTimeInit"},
    {"m_fQbAccelTimeInit"},
    {VARIABLE(m_fExtraQbCameraTime)},
    {"m_fQbTransitionSpeedFactor"},
    {VARIABLE(m_fQBMultiTargetHeightAddMax)},
    {VARIABLE(m_fQBMultiTargetScreenBorderX)},
    {VARIABLE(m_fQBMultiTargetScreenBorderY)},
    {VARIABLE(m_fQBMultiTargetUserCharDetectDist)},
    {VARIABLE(m_fQBMultiTargetAllyDetectDist)},
    {VARIABLE(m_fInAirTravelRatio)},
    {VARIABLE(m_fInAirMaxHeight)},
    {VARIABLE(m_fInAirMinHeight)},
    {VARIABLE(m_fInAirClimbTime)},
    {"m_fThrowDelayTimeInit"},
    {"m_fThrowAccelTimeInit"},
    {VARIABLE(m_fExtraInAirCameraTime)},
    {"m_fKickoffInitialForwardOffset"},
    {VARIABLE(m_fKickoffEndSettleInTime)},
    {VARIABLE(m_fFieldGoalDistBack)},
    {VARIABLE(m_fFieldGoalDistAbove)},
    {VARIABLE(m_fThrowTransitionSpeedFactor)},
    {VARIABLE(m_fDogViewPivotYdelta)},
    {VARIABLE(m_fDogDistBehind)},
    {VARIABLE(m_fDogDownfieldDist)},
    {VARIABLE(m_fDogViewPointLead)},
    {VARIABLE(m_fDogTerrainCheckLead)},
    {VARIABLE(m_fDogGndAdjPct)},
    {VARIABLE(m_fDogGndAdjMin)},
    {VARIABLE(m_fDogGndAdjMax)},
    {"m_fCatchDelayTimeInit"},
    {"m_fCatchAccelTimeInit"},
    {VARIABLE(m_fReceiverDefenderReactDist)},
    {VARIABLE(m_fReceiverNoDefendersScale)},
    {VARIABLE(m_fReceiverDefenderScaleChangeRate)},
    {VARIABLE(m_fRcvrTurningLocOffset)},
    {VARIABLE(m_fRcvrTurningViewpointOffset)},
    {VARIABLE(m_fRcvrSprintHeightScale)},
    {VARIABLE(m_fRcvrSprintZoomScale)},
    {VARIABLE(m_fRcvrJumpHeightScale)},
    {VARIABLE(m_fCatchTransitionSpeedFactor)},
    {"m_fCatchTransitionDefSpeedFactor"},
    {VARIABLE(m_fJukeDuration)},
    {VARIABLE(m_fJukeRecoverDuration)},
    {VARIABLE(m_fSlerpDuration)},
    {VARIABLE(m_fMultiTargetHeightAddMax)},
    {VARIABLE(m_fMultiTargetScreenBorderX)},
    {VARIABLE(m_fMultiTargetScreenBorderY)},
    {VARIABLE(m_fMultiTargetPrimaryScreenBorderX)},
    {VARIABLE(m_fMultiTargetPrimaryScreenBorderY)},
    {VARIABLE(m_fMultiTargetPrimaryTargetExtraWeight)},
    {VARIABLE(m_fMultiTargetCamHeightGran)},
    {VARIABLE(m_fMultiTargetLocAccelMax)},
    {VARIABLE(m_fMultiTargetViewAccelMax)},
    {VARIABLE(m_fMultiTargetEvaluationDelay)},
    {VARIABLE(m_fMultiTargetCantFitAbort)},
    {"m_fMultiTargetVistaHighDetectDist", nullptr, CameraTargetKind::VistaHigh},
    {VARIABLE(m_fMultiTargetUserCharDetectDist), CameraTargetKind::UserCharacter},
    {VARIABLE(m_fMultiTargetObstacleDetectDist), CameraTargetKind::Obstacle},
    {VARIABLE(m_fMultiTargetNPCDetectDist), CameraTargetKind::NPC},
    {VARIABLE(m_fMultiTargetAllyDetectDist), CameraTargetKind::Ally},
    {VARIABLE(m_fMultiTargetPursuer1DetectDist), CameraTargetKind::Pursuer},
    {VARIABLE(m_fMultiTargetPursuer2DetectDist), CameraTargetKind::Pursuer},
    {VARIABLE(m_fMultiTargetPursuer3DetectDist), CameraTargetKind::Pursuer},
    {"m_fMultiTargetVistaMediumDetectDist", nullptr, CameraTargetKind::VistaMedium},
    {"m_fMultiTargetDisabledCharDetectDist", nullptr, CameraTargetKind::DisabledCharacter},
    {VARIABLE(m_fMultiTargetLaggingAllyDetectDist), CameraTargetKind::LaggingAlly},
    {"m_fMultiTargetVistaLowDetectDist", nullptr, CameraTargetKind::VistaLow},
    {VARIABLE(m_fTD_ViewPivotYdelta)},
    {VARIABLE(m_fTackle_ViewPivotYdelta)},
    {"m_fTD_DistAway"},
    {VARIABLE(m_fTD_DistAbove)},
    {VARIABLE(m_fTackle_DistAbove)},
    {VARIABLE(m_fTD_TurnRate)},
    {"m_fTD_DelayTimeInit"},
    {"m_fTD_AccelTimeInit"},
    {VARIABLE(m_fTD_ZoomRate)},
    {VARIABLE(m_fTD_ZoomMaxDist)},
    {VARIABLE(m_fTD_TransitionSpeedFactor)},
    {"m_fDefPreCatchTransitionSpeedFactor"},
    {"m_fDefPreCatchDistBehind"},
    {"m_fDefPreCatchPivotYdelta"},
    {"m_fDbgVpHeight"},
    {"m_fDbgTransSpd"},
    {"m_fDbgRotSpd"},
};
#undef VARIABLE

// Counts rows, not fields: those without a variable are included, and a new field needs a row of
// its own or it stays at 0.0f.
static_assert(std::size(TUNING_TABLE) == CameraTuningData::NUM_TUNING_VARIABLES,
              "Camera Tuning Data: Update NUM_TUNING_VARIABLES");

CameraTuningData gs_kTuning;

/// False when the element, or the priority that it should carry, is missing.
bool ReadRow(const TuningRow& kRow, const TiXmlElement* pkElement, CameraTuningData& kTuning)
{
    if (!pkElement)
        return false;
    // The number is stored before the priority is checked, so an element without its Priority
    // still sets the field although the row returns false.
    if (kRow.pfVariable)
        QmXml::Read(pkElement, kTuning.*kRow.pfVariable);
    if (kRow.eKind == CameraTargetKind::None)
        return true;

    if (QmXml::Attribute(pkElement, "Priority").empty())
    {
        QmXml::NoteAttribute(*pkElement, "Priority");
        return false;
    }
    // Starts outside the valid range, so no slot changes if no number is read. Priority 3 on the
    // Ally row puts Ally into m_aePriorities[3]; 10 or -1 changes nothing, yet the row still
    // counts as read.
    int iSlot = -1;
    QmXml::ReadAttribute(pkElement, "Priority", iSlot);
    if (iSlot >= 0 && iSlot < CameraTuningData::NUM_PRIORITIES)
        kTuning.m_aePriorities[iSlot] = kRow.eKind;
    return true;
}
} // namespace

// Loads write into the same object, so a reference kept by a caller shows the values of a later
// load.
const CameraTuningData& CameraTuningData::Get()
{
    return gs_kTuning;
}

// The scheme is read only at this moment, so a later switch takes effect at the next call. Every
// scheme other than the pointer one uses the "IR" set.
void CameraTuningData::Initialize()
{
    gs_kTuning.LoadFromXML(
        InputManager::GetInstance().GetControlScheme() == CONTROL_SCHEME_POINTER ? "Pointer" : "IR");
}

void CameraTuningData::LoadFromXML(const char* pcControlType)
{
    QmDOMTool kFile(FILE_NAME);
    // A missing file ends the load without a report, and all values stay as they were.
    if (!QmFileLoader::FileExists(FILE_NAME) || !kFile.LoadFile(true, 1, 1, "CameraTuning"))
        return;

    for (const TiXmlElement* pkSet : QmXml::Children(kFile.GetRoot(), SET_ELEMENT))
    {
        if (!pkSet->Attribute("ControlType"))
            QM_REPORT("No 'ControlType' attribute on '%s' node in %s\n", SET_ELEMENT, FILE_NAME);
        // The report above does not skip a set; this comparison does. The loop goes on after a
        // match, so when two sets share a ControlType the later one overwrites the earlier.
        if (QmXml::Attribute(pkSet, "ControlType") != pcControlType)
            continue;
        for (const TuningRow& kRow : TUNING_TABLE)
        {
            if (!ReadRow(kRow, QmXml::Child(pkSet, kRow.pcName), *this))
                QM_REPORT("No %s element in %s", kRow.pcName, FILE_NAME);
        }
    }
}
