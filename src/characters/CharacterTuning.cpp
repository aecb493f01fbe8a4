#include "characters/CharacterTuning.h"

#include "characters/CharacterTuningLayout.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

using CharacterTuningLayout::Field;
using CharacterTuningLayout::Fields;
using QmXml::Child;
using QmXml::Children;
using Operation = CharacterTuning::Operation;

static_assert(std::is_standard_layout_v<CharacterTuningValues> &&
              std::is_trivially_copyable_v<CharacterTuning>);

void TurningData::TurnPair::Parse(const TiXmlElement* pkElement)
{
    if (!pkElement)
        return;
    const TiXmlElement* currentElement = Child(pkElement, "Above");
    if (QM_ASSERT(currentElement))
        QmXml::Read(currentElement, bAbove);
    QueryFloatElement(pkElement, "Angle", fAngle);
}

namespace
{
struct Prefix
{
    std::string_view kText;
    Operation eOperation;
    float fSign;
};

/// The last one matches every text.
constexpr Prefix PREFIXES[] = {{"x", Operation::MULTIPLY, 1.0f},   {"+", Operation::ADD, 1.0f},
                               {"sub", Operation::ADD, -1.0f},     {"max", Operation::AT_MOST, 1.0f},
                               {"min", Operation::AT_LEAST, 1.0f}, {"", Operation::SET, 1.0f}};

float GetUnitScale(TuningUnit eUnit)
{
    if (eUnit == TuningUnit::AS_WRITTEN)
        return 1.0f;
    return eUnit == TuningUnit::METRES ? UNITS_PER_METRE : RADIANS_PER_DEGREE;
}

float Apply(Operation eOperation, float fOperand, float fValue)
{
    switch (eOperation)
    {
    case Operation::SET:
        return fOperand;
    case Operation::MULTIPLY:
        return fValue * fOperand;
    case Operation::ADD:
        return fValue + fOperand;
    case Operation::AT_MOST:
        return std::min(fValue, fOperand);
    case Operation::AT_LEAST:
        return std::max(fValue, fOperand);
    case Operation::NONE:
        break;
    }
    return fValue;
}

const float& ValueAt(const CharacterTuningValues& kValues, std::size_t uiOffset)
{
    return *reinterpret_cast<const float*>(reinterpret_cast<const char*>(&kValues) + uiOffset);
}

float& ValueAt(CharacterTuningValues& kValues, std::size_t uiOffset)
{
    return const_cast<float&>(ValueAt(std::as_const(kValues), uiOffset));
}

void ReadLengthAttribute(const TiXmlElement* pkElement, const char* pszName, float& fValue)
{
    if (QmXml::ReadAttribute(pkElement, pszName, fValue))
        fValue *= UNITS_PER_METRE;
}

/// Reads the modifiable sections, and notes what was done to each value.
class SectionParser
{
public:
    SectionParser(CharacterTuningValues& kValues, CharacterTuning::Operations& aeOperations)
        : m_kValues(kValues), m_aeOperations(aeOperations)
    {
    }

    void ParseFields(const TiXmlElement* pkElement, const Fields& kFields, std::size_t uiOffset)
    {
        if (!pkElement)
            return;
        for (const Field& kField : kFields)
            ParseField(pkElement, kField, uiOffset + kField.uiOffset);
    }

    /// The "Jump" children say by their "Type" which of the blocks they fill.
    void ParseJumps(const TiXmlElement* pkSection, std::size_t uiOffset, int iNumBlocks)
    {
        for (const TiXmlElement* pkJump : Children(pkSection, "Jump"))
        {
            int iType = -1;
            QmXml::ReadAttribute(pkJump, "Type", iType);
            if (iType >= 0 && iType < iNumBlocks)
                ParseFields(pkJump, CharacterTuningLayout::GetJumpFields(),
                            uiOffset + iType * sizeof(JumpTuning));
        }
    }

    void ParseCollResponses(const TiXmlElement* pkSection)
    {
        for (const TiXmlElement* pkResponse : Children(pkSection, "CollResponse"))
        {
            if (!pkResponse->Attribute("Vs"))
                continue;
            ParseFields(pkResponse, CharacterTuningLayout::GetCollResponseFields(),
                        QmXml::Attribute(pkResponse, "Vs") == "Character"
                            ? offsetof(CharacterTuningValues, kCharacterResponse)
                            : offsetof(CharacterTuningValues, kObstacleResponse));
        }
    }

private:
    void ParseField(const TiXmlElement* pkParent, const Field& kField, std::size_t uiOffset)
    {
        const char* pszName = kField.kName.c_str();
        const TiXmlElement* pkElement = kField.kName.empty() ? pkParent : Child(pkParent, pszName);
        if (kField.eKind == Field::Kind::LENGTH_ATTRIBUTE)
            ReadLengthAttribute(pkParent, pszName, ValueAt(m_kValues, uiOffset));
        else if (kField.eKind == Field::Kind::GROUP)
            ParseFields(pkElement, kField.kFields, uiOffset);
        else if (pkElement && kField.eKind == Field::Kind::GROUP_AFTER)
            ParseFields(pkElement->NextSiblingElement(), kField.kFields, uiOffset);
        else if (pkElement)
            ParseValue(pkParent, kField, uiOffset);
    }

    void ParseValue(const TiXmlElement* pkParent, const Field& kField, std::size_t uiOffset)
    {
        float& fValue = ValueAt(m_kValues, uiOffset);
        m_aeOperations[uiOffset / sizeof(float)] =
            QueryFloatElementModify(pkParent, kField.kName.c_str(), fValue, kField.eUnit);
        if (kField.eKind == Field::Kind::ANGLE_COSINE)
            fValue = std::cos((180.0f - fValue) * RADIANS_PER_DEGREE);
    }

    CharacterTuningValues& m_kValues;
    CharacterTuning::Operations& m_aeOperations;
};

void ParseTurn(const TiXmlElement* pkElement, TurningData& kTurn)
{
    kTurn.kLeftTurn.Parse(Child(pkElement, "LeftTurn"));
    kTurn.kRightTurn.Parse(Child(pkElement, "RightTurn"));
    QueryFloatElement(pkElement, "TurnRate", kTurn.fTurnRate, TuningUnit::DEGREES);
    QueryFloatElement(pkElement, "IrTurnRateMult", kTurn.fIrTurnRateMult);
    QueryFloatElement(pkElement, "WalkTurnRateMult", kTurn.fWalkTurnRateMult);
    QueryFloatElement(pkElement, "ObstacleTurnRate", kTurn.fObstacleTurnRate, TuningUnit::DEGREES);
}

void ParseMisc(const TiXmlElement* pkElement, MiscTuning& kMisc)
{
    QmXml::ReadChild(pkElement, "ResolveHeightWithRNode", kMisc.bResolveHeightWithRNode);
    QueryFloatElement(pkElement, "MaxFrontRearGroundLean", kMisc.fMaxFrontRearGroundLean,
                      TuningUnit::DEGREES);
    QueryFloatElement(pkElement, "MaxLeftRightGroundLean", kMisc.fMaxLeftRightGroundLean,
                      TuningUnit::DEGREES);
    QueryFloatElement(pkElement, "BallDropOffset", kMisc.fBallDropOffset, TuningUnit::METRES);
}

/// A longer text is cut to fit.
void ReadShortText(const TiXmlElement* pkElement, std::span<char> kTarget)
{
    const std::string_view kText = QmXml::Text(pkElement);
    if (!kText.empty())
        kTarget[kText.copy(kTarget.data(), kTarget.size() - 1)] = '\0';
}

void ParseTerrain(const TiXmlElement* pkElement, std::span<TerrainTuning> kTable)
{
    int iType = -1;
    if (!QmXml::ProbeAttribute(pkElement, "Type", iType))
        QM_REPORT_IN("CharacterTuning::Parse", "No Type attribute found on Terrain node\n");
    else if (iType >= std::ssize(kTable))
        QM_REPORT_IN("CharacterTuning::Parse", "Terrain type out of bounds (%d vs max of %d)\n", iType,
                     static_cast<int>(kTable.size()));
    if (iType < 0 || iType >= std::ssize(kTable))
        return;

    TerrainTuning& kTerrain = kTable[iType];
    QueryFloatElement(pkElement, "TurnRateModifier", kTerrain.fTurnRateModifier);
    QueryFloatElement(pkElement, "MoveSpeedModifier", kTerrain.fMoveSpeedModifier);
    QueryFloatElement(pkElement, "MoveAccelModifier", kTerrain.fMoveAccelModifier);
    QueryFloatElement(pkElement, "WalkRatioModifier", kTerrain.fWalkRatioModifier);
    QueryFloatElement(pkElement, "MoveDecelModifier", kTerrain.fMoveDecelModifier);
    ReadShortText(Child(pkElement, "ParticleSuffix"), kTerrain.szParticleSuffix);
    ReadShortText(Child(pkElement, "Sound"), kTerrain.szSound);
}

void ParseFixedSections(const TiXmlElement* pkTuning, CharacterTuningValues& kValues)
{
    // A fixed section is read only where the file has it, so that a difficulty file, which has none, raises
    // no complaint about values that it cannot carry.
    if (const TiXmlElement* pkTurn = Child(pkTuning, "Turn"))
        ParseTurn(pkTurn, kValues.kTurn);
    if (const TiXmlElement* pkMisc = Child(pkTuning, "Misc"))
        ParseMisc(pkMisc, kValues.kMisc);
    QmXml::ReadChild(Child(pkTuning, "Shadow"), "CastShadow", kValues.kShadow.bCastShadow);
    ReadLengthAttribute(Child(pkTuning, "Shadow"), "Radius", kValues.kShadow.fRadius);

    if (const TiXmlElement* pkChart = Child(pkTuning, "Chart_Values"))
    {
        const TiXmlElement* pkStats = Child(pkChart, "Character_Stats");
        for (std::size_t i = 0; i < kValues.afChartStats.size(); ++i)
            QueryFloatElement(pkStats, engine::Format("Stat%zu", i + 1).c_str(), kValues.afChartStats[i]);
    }

    for (const TiXmlElement* pkTerrain : Children(Child(pkTuning, "TerrainData"), "Terrain"))
        ParseTerrain(pkTerrain, kValues.m_kTerrainData);
}

/// The row that is being validated, and how many of its values have been seen.
struct ValidatedRow
{
    const char* pszLabel = nullptr;
    int iIndex = 0;

    void Check(float fValue)
    {
        if (pszLabel && fValue == TUNING_UNSET)
            QM_REPORT_IN("CharacterTuning::Validate", "%s Variable %d not set by SpreadSheet\n", pszLabel,
                         iIndex);
        ++iIndex;
    }
};

void ValidateField(const CharacterTuningValues& kValues, const Field& kField, std::size_t uiBase,
                   ValidatedRow& kRow)
{
    const std::size_t uiOffset = uiBase + kField.uiOffset;
    ValidatedRow kOwnRow{kField.pszLabel};
    if (kField.kFields.empty())
    {
        kRow.Check(ValueAt(kValues, uiOffset));
        return;
    }
    for (const Field& kPart : kField.kFields)
        ValidateField(kValues, kPart, uiOffset, kField.pszLabel ? kOwnRow : kRow);
}

bool IsLabelled(const Field& kField, std::string_view kLabel)
{
    return kField.pszLabel && kField.pszLabel == kLabel;
}
} // namespace

Operation QueryFloatElementModify(const TiXmlElement* pkParent, const char* pszName, float& fValue,
                                  TuningUnit eUnit)
{
    const TiXmlElement* pkElement = Child(pkParent, pszName);
    if (!pkElement)
        return Operation::NONE;

    const std::string_view kText = QmXml::Text(pkElement);
    const auto& [kPrefix, eOperation, fSign] = *std::ranges::find_if(
        PREFIXES, [kText](const Prefix& kRow) { return kText.starts_with(kRow.kText); });
    const std::optional<float> fNumber = engine::ParseFloatSaturating(kText.substr(kPrefix.size()));
    // An empty value is a plain 0; a word where a number belongs would stop a dog in silence, so it is told.
    if (!fNumber && !kText.empty())
        QmXml::ReportUnreadable("a number, so it counts as 0");
    float fOperand = fSign * fNumber.value_or(0.0f);
    if (eOperation != Operation::MULTIPLY)
        fOperand *= GetUnitScale(eUnit);

    // Bounds bite only when a modify-data record is applied; in a plain parse they set.
    const bool bArithmetic = eOperation == Operation::MULTIPLY || eOperation == Operation::ADD;
    fValue = bArithmetic && !CharacterTuning::IsParsingModifyData() ? Apply(eOperation, fOperand, fValue)
                                                                    : fOperand;
    return eOperation;
}

void QueryFloatElement(const TiXmlElement* pkParent, const char* pszName, float& fValue, TuningUnit eUnit)
{
    QM_ASSERT(CharacterTuning::IsParsingModifyData() == false);
    QueryFloatElementModify(pkParent, pszName, fValue, eUnit);
}

void JumpTuning::ComputeDerived()
{
    fMaxUpSpeed = std::sqrt(2.0f * fGravityConst * fMaxHeight);
    fMinUpSpeed = std::sqrt(2.0f * fGravityConst * fMinHeight);
    fTimeToPeak = fMaxUpSpeed / fGravityConst;
    fHighFarGroundSpeed = fMaxDistanceAtPeak / fTimeToPeak;
    fLowFarGroundSpeed = fGravityConst * fMaxDistanceAtPeak / fMinUpSpeed;
    fHighNearGroundSpeed = fMinDistanceAtPeak / fTimeToPeak;
    fLandFactor = 1.0f + std::sqrt(1.0f - fOntoPct);
    fMaxLandDistance = fLandFactor * fMaxDistanceAtPeak;
    fMinLandDistance = fLandFactor * fMinDistanceAtPeak;
}

bool JumpTuning::CanReach(float fHeight, float fDistance) const
{
    const auto HeightOnArrival = [&](float fUpSpeed, float fGroundSpeed)
    {
        const float fTime = fDistance / fGroundSpeed;
        return fUpSpeed * fTime - fGravityConst / 2.0f * fTime * fTime;
    };

    if (fHeight > fOntoPct * fMaxHeight || fDistance < fMinLandDistance)
        return false;
    if (HeightOnArrival(fMinUpSpeed, fHighNearGroundSpeed) > fHeight)
        return false; // even the weakest jump overshoots
    return fDistance <= fMaxLandDistance || HeightOnArrival(fMaxUpSpeed, fLowFarGroundSpeed) > fHeight;
}

void CharacterTuning::Parse(const TiXmlElement* pkParent)
{
    const TiXmlElement* pkTuning = Child(pkParent, "CharacterTuning");
    if (!pkTuning)
        return;

    m_aeOperations = {};
    SectionParser kParser(*this, m_aeOperations);
    kParser.ParseFields(pkTuning, CharacterTuningLayout::GetSections(), 0);
    kParser.ParseJumps(Child(pkTuning, "Jumps"), offsetof(CharacterTuningValues, kJumps), NUM_JUMPS);
    kParser.ParseJumps(Child(pkTuning, "JumpCatches"), offsetof(CharacterTuningValues, kJumpCatches),
                       NUM_JUMP_CATCHES);
    kParser.ParseCollResponses(Child(pkTuning, "CollResponses"));
    ParseFixedSections(pkTuning, *this);
}

void CharacterTuning::ApplyModifyData(const CharacterTuning& kModifyData)
{
    for (std::size_t i = 0; i < kModifyData.m_aeOperations.size(); ++i)
    {
        if (kModifyData.m_aeOperations[i] == Operation::NONE)
            continue;
        float& fValue = ValueAt(*this, i * sizeof(float));
        fValue = Apply(kModifyData.m_aeOperations[i], ValueAt(kModifyData, i * sizeof(float)), fValue);
    }
}

void CharacterTuning::Finalize()
{
    for (JumpTuning& kJump : kJumps)
        kJump.ComputeDerived();
    for (JumpTuning& kJump : kJumpCatches)
        kJump.ComputeDerived();
    Validate();
}

void CharacterTuning::Validate() const
{
    for (const TerrainTuning& kTerrain : m_kTerrainData)
    {
        ValidatedRow kRow{"m_kTerrainData[i]"};
        for (const float fValue :
             {kTerrain.fTurnRateModifier, kTerrain.fMoveSpeedModifier, kTerrain.fMoveAccelModifier,
              kTerrain.fWalkRatioModifier, kTerrain.fMoveDecelModifier})
            kRow.Check(fValue);
    }
    const Fields& kSections = CharacterTuningLayout::GetSections();
    const auto kSpeed =
        std::ranges::find_if(kSections, [](const Field& kField) { return IsLabelled(kField, "kSpeed"); });
    ValidatedRow kUnlabelled;
    for (const Field& kSection : kSections)
    {
        ValidateField(*this, kSection, 0, kUnlabelled);
        // The speeds are looked over once more, behind the swap timings.
        if (IsLabelled(kSection, "kAutoSwap") && kSpeed != kSections.end())
            ValidateField(*this, *kSpeed, 0, kUnlabelled);
    }
}

float CharacterTuning::LookupTuningDataByKeyString(std::string_view kKey) const
{
    if (kKey == "$FRT" || kKey == "$KBRT")
        return kTreatPerformance.kFocusPower.fRecoverTime;
    QM_REPORT("LookupTerrainData Case not handled %s!\n", std::string(kKey).c_str());
    return 0.0f;
}

const PlaySelectLimitTuning& CharacterTuning::GetTooMuchPlaySelectRow() const
{
    constexpr int GAMES_PER_ROW = 3;

    const UI_OutputData& kSettings = UI_OutputData::GetInstance();
    if (!kSettings.IsSeason())
        return kTooMuchPlaySelect[0];
    const int iGame = std::clamp(kSettings.m_iSeasonGameNumber, 1, NUM_SEASON_GAMES);
    return kTooMuchPlaySelect[1 + (iGame - 1) / GAMES_PER_ROW];
}
