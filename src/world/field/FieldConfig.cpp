/*
 * Fills a FieldConfig from the "Config.xml" of a field folder, all within the constructor. The
 * helpers look up a node, check or clamp its value and leave the default alone when there is
 * nothing to read, so a poor file still yields a usable configuration. Nodes that a field should
 * have are reported when missing, but loading goes on. Distances in the file are in yards and are
 * turned into world units here, except for the ball spots, which stay in yards.
 */
#include "world/field/FieldConfig.h"

#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"
#include "world/field/FieldCoord.h"

#include <algorithm>

namespace
{
// At 100 units to the yard, the offset can reach 3000 world units.
constexpr float MAX_CORRIDOR_OFFSET_YARDS = 30.0f;
constexpr float MAX_WELCOME_DELAY = 20.0f;
constexpr float MIDFIELD_YARD_LINE = 50.0f;
constexpr const char* FIELD_CONFIG = "FieldConfig::FieldConfig";

// Only reports a missing node; the null goes on to the caller, whose reading then finds no value.
const TiXmlElement* RequireChild(const QmDOMTool& kFile, const char* pcName)
{
    const TiXmlElement* pkChild = QmXml::Child(kFile.GetRoot(), pcName);
    if (!pkChild)
        QM_REPORT_IN(FIELD_CONFIG, "No '%s' node found in %s\n", pcName, kFile.GetFileName().c_str());
    return pkChild;
}

std::string ReadSceneFile(const QmDOMTool& kFile, const TiXmlElement* pkScene, const std::string& kFolder)
{
    // A null node is passed over in silence, since RequireChild has already reported it or the
    // scene is optional.
    if (pkScene && !pkScene->Attribute("File"))
        QM_REPORT_IN(FIELD_CONFIG, "No 'File' attribute on '%s' node in %s\n", pkScene->Value(),
                     kFile.GetFileName().c_str());
    const std::string kName(QmXml::Attribute(pkScene, "File"));
    // An empty name must stay empty and not become the bare folder, because an empty path marks a
    // scene that the field does without.
    return kName.empty() ? kName : kFolder + "/" + kName;
}

/// The file counts from the goal line, the game from the end line.
void ReadSpot(const TiXmlElement* pkRoot, const char* pcName, float& fSpot)
{
    // A BallPos of 35 becomes 45 yards from the end line. Values outside the defending half are
    // pulled in: 70 counts as 50 and gives 60, and -5 counts as 0 and gives 10.
    if (float fYardLine = 0.0f; QmXml::ReadAttribute(QmXml::Child(pkRoot, pcName), "BallPos", fYardLine))
        fSpot = SOUTH_GOAL_LINE + std::clamp(fYardLine, 0.0f, MIDFIELD_YARD_LINE);
}

/// The attribute's value, or -1 when it is missing or too large.
int ReadTerrainIndex(const QmDOMTool& kFile, const TiXmlElement* pkTerrain, const char* pcAttribute,
                     const char* pcMeaning, int iCount)
{
    const char* pcPath = kFile.GetFileName().c_str();
    int iValue = -1;
    if (!QmXml::ProbeAttribute(pkTerrain, pcAttribute, iValue))
        QM_REPORT_IN(FIELD_CONFIG, "No %s attribute found on '%s' node in %s\n", pcAttribute,
                     "TerrainTranslation", pcPath);
    if (iValue >= iCount)
        QM_REPORT_IN(FIELD_CONFIG, "%s out of bounds (%d vs max of %d) in %s\n", pcMeaning, iValue, iCount,
                     pcPath);
    // Only the upper bound is checked and reported here. A negative value comes back as it is, and
    // the caller drops it.
    return iValue < iCount ? iValue : -1;
}

void ReadTerrainTranslation(const QmDOMTool& kFile, std::array<int, NUM_FIELD_CODES>& aiTranslation)
{
    for (const TiXmlElement* pkTerrain :
         QmXml::Children(QmXml::Child(kFile.GetRoot(), "TerrainTranslation"), "Terrain"))
    {
        // Both attributes are read before either is judged, so one bad entry gets all its reports
        // at once. A code without a valid entry keeps type 0, and a later entry for the same code
        // replaces an earlier one.
        const int iCode = ReadTerrainIndex(kFile, pkTerrain, "FieldCode", "FieldCode", NUM_FIELD_CODES);
        const int iType = ReadTerrainIndex(kFile, pkTerrain, "Type", "Terrain type", NUM_TERRAIN_TYPES);
        if (iCode >= 0 && iType >= 0)
            aiTranslation[iCode] = iType;
    }
}
} // namespace

FieldConfig::FieldConfig(const std::string& kFieldFolder)
{
    QmDOMTool kFile(kFieldFolder + "/Config.xml");
    // An empty folder is caught before any file is loaded. Either failure leaves every member at
    // its default.
    if (!QM_ASSERT_AS(!kFieldFolder.empty(), "pszFieldName") || !kFile.LoadFile(true, 1, 2, "FieldConfig"))
        return;
    const TiXmlElement* pkRoot = kFile.GetRoot();

    const TiXmlElement* pkField = RequireChild(kFile, "Field");
    fieldFile = ReadSceneFile(kFile, pkField, kFieldFolder);
    // Shared by several reads below; each uses it only if its own read succeeded, so no value
    // leaks from one setting to the next.
    float fYards = 0.0f;
    if (QmXml::ReadAttribute(pkField, "CorrPlayOffset", fYards))
        corridorPlayOffset = std::clamp(fYards, 0.0f, MAX_CORRIDOR_OFFSET_YARDS) * UNITS_PER_YARD;
    // Has a floor but no ceiling, unlike the play offset: 1.5 yards give 150 units, and a negative
    // value gives 0.
    if (QmXml::ReadAttribute(pkField, "FDLHeightCheckOffset", fYards))
        firstDownHeightOffset = std::max(fYards, 0.0f) * UNITS_PER_YARD;

    collisionFile = ReadSceneFile(kFile, RequireChild(kFile, "Collision"), kFieldFolder);
    skyFile = ReadSceneFile(kFile, RequireChild(kFile, "Sky"), kFieldFolder);
    lightingFile = ReadSceneFile(kFile, RequireChild(kFile, "Lighting"), kFieldFolder);
    // Looked up with Child rather than RequireChild, so a field without this node draws no report.
    characterLightingFile = ReadSceneFile(kFile, QmXml::Child(pkRoot, "CharLighting"), kFieldFolder);
    waterFile = ReadSceneFile(kFile, RequireChild(kFile, "Water"), kFieldFolder);

    QmXml::ReadAttribute(RequireChild(kFile, "Welcome"), "Time", welcomeDelay);
    welcomeDelay = std::clamp(welcomeDelay, 0.0f, MAX_WELCOME_DELAY);
    ReadSpot(pkRoot, "KickoffSpot", kickoffSpot);
    ReadSpot(pkRoot, "ARFSpot", arfSpot);
    ReadSpot(pkRoot, "TouchbackSpot", touchbackSpot);
    // Not clamped, since a water height may be negative.
    if (QmXml::ReadAttribute(QmXml::Child(pkRoot, "ShallowWaterHeight"), "Height", fYards))
        shallowWaterHeight = fYards * UNITS_PER_YARD;

    const TiXmlElement* pkFog = QmXml::Child(pkRoot, "Fog");
    // Only 1 turns the fog on; any other number turns it off, and a missing attribute leaves it
    // on.
    if (int iEnabled = 0; QmXml::ReadAttribute(pkFog, "Enabled", iEnabled))
        fogEnabled = iEnabled == 1;
    QmXml::ReadAttribute(pkFog, "Dist", fogDistance);
    QmXml::ReadChild(pkFog, "Color", fogColor);
    ReadTerrainTranslation(kFile, terrainTranslation);
}
