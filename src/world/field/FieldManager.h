// The playing field: its scenes and their draw order, the ground under any point, the bridge between world
// positions and yards, the goal posts, the first-down line and the end zones' paint.
#pragma once

#include "core/framework/Types.h"
#include "world/field/FieldCoord.h"
#include "world/field/FieldMarker.h"
#include "world/field/TerrainInfo.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Mesh;
class Node;
class PickIndex;
class SceneObject;
} // namespace engine

struct FieldConfig;
class TeamConfiguration;

/// The goal posts of one end.
struct GoalPostData
{
    Vec3 leftUpright{0.0f}; ///< at the height of the crossbar
    Vec3 rightUpright{0.0f};
    Vec3 lastBallPosition{0.0f}; ///< at the previous test of a kick
};

/// The two boundary flags of a mark.
struct FlagPair
{
    Vec3 kLeft{0.0f};
    Vec3 kRight{0.0f};
};

/// One surface of the field under a point.
struct TerrainHit
{
    float fHeight = 0.0f;
    Vec3 kNormal{0.0f, 1.0f, 0.0f};
    TerrainInfo kInfo;
};

class FieldManager
{
public:
    /// Every pick is a ray straight down from here.
    static constexpr float PICK_START_HEIGHT = 65504.0f;
    /// How far above a point the ground may lie and still count as under it.
    static constexpr float PICK_STEP_HEIGHT = 30.0f;
    static constexpr int NUM_DEBUG_PILLARS = 50;

    /// Which collision group keeps the camera up.
    enum CameraPickMode
    {
        CAMERA_PICK_POINTER,
        CAMERA_PICK_IR,
        CAMERA_PICK_FIELD
    };

    /// The field's draw-order groups by key, which is the order they are drawn in.
    using RenderGroups = std::map<std::string, engine::Node*>;

    FieldManager();
    ~FieldManager();
    FieldManager& operator=(FieldManager&&);

    /// Loads a field folder; false, after a report, when a scene or a flag is missing.
    bool Initialize(const std::string& kFieldFolder);
    void Update(float fTime);
    void Terminate();

    // Yards and world positions.

    /// Only x and z count. {-1, -1} far beyond the end lines.
    FieldCoord WorldToFieldCoordCore(const Vec3& kPoint) const;
    /// The point on the ground.
    Vec3 FieldToWorld(const FieldCoord& kCoord) const;
    /// As above; a lateral value clamped to the play corridor is written back.
    Vec3 FieldToWorld(FieldCoord& kCoord, bool bClampToCorridor, bool bUseCameraViewPick = false) const;
    /// The lateral value comes relative to the corridor's centre, and is made absolute.
    Vec3 CorridorFieldToWorld(FieldCoord& kCoord) const;
    float GetCorridorCenter(const FieldCoord& kCoord) const;
    /// The yaw, in radians, of a team that plays in the PlayDirection.
    float GetFieldHeading(const FieldCoord& kCoord, int iDirection) const;
    /// How many yards the camera keeps inside each sideline.
    void GetCameraOffsets(const FieldCoord& kCoord, float fDefaultOffset, float& fLeft, float& fRight) const;

    /// Walls within a distance, in world units.
    bool IsLeftWallNear(const FieldCoord& kCoord, float fDistance) const;
    bool IsRightWallNear(const FieldCoord& kCoord, float fDistance) const;
    bool IsEndWallNear(const FieldCoord& kCoord, float fDistance, bool bNorthEnd) const;

    const GoalPostData& GetGoalPosts(bool bNorthEnd) const { return GetEnd(bNorthEnd).kGoalPosts; }
    /// The flags of the south goal line, or of the north end line: what the kick meter aims between.
    const FlagPair& GetGoalAreaFlags(bool bNorthEnd) const { return GetEnd(bNorthEnd).kGoalAreaFlags; }
    /// Starts following a kick from this position.
    void StartGoalPostWatch(const Vec3& kBallPosition);
    /// True when the ball has passed between the uprights, above the bar, since the previous call.
    bool IsBallThroughUprights(const Vec3& kBallPosition, bool bSouthEnd);

    // The ground.

    /// The surface that something at the point stands on. A null pick means the field's own. Without a
    /// surface the height and the normal stay as they are.
    bool PickTerrain(engine::PickIndex* pkPick, const Vec3& kPoint, float fAllowance, float& fHeight,
                     Vec3* pkNormal = nullptr, TerrainInfo* pkInfo = nullptr,
                     bool bAcceptFlagged = false) const;
    /// The height of that surface, or the point's own where there is none.
    float GetGroundHeight(const Vec3& kPoint) const;
    /// Every surface of the field at the point's x and z, the highest first.
    std::vector<TerrainHit> PickAllTerrain(const Vec3& kPoint) const;
    bool PickBallGround(const Vec3& kPoint, float& fHeight, TerrainInfo* pkInfo, Vec3* pkNormal) const;
    bool IsOverNoLandArea(const Vec3& kPoint) const;
    float GetWaterHeight(const Vec3& kPoint) const;
    bool PickCameraHeight(const Vec3& kPoint, float& fHeight, bool bUseViewGroup, bool bSide) const;
    bool PickFirstDownLine(Vec3& kNormal, const Vec3& kPoint, float& fHeight) const;
    /// The TerrainType of a field code; NO_FIELD_CODE counts as code 0.
    int GetTerrainTranslation(int iFieldCode) const;
    /// The triangles that characters walk on.
    engine::PickIndex* GetFieldPick() const { return m_pkFieldPick.get(); }
    /// The side is a PlayDirection.
    void SetCameraPick(CameraPickMode eMode, int iSide);

    // The scenery.

    /// Moves the line to gain; a negative yard hides it.
    void SetFirstDownOverlayPosition(float fYard);
    engine::Mesh* GetFirstDownOverlay() const { return m_spFirstDownOverlay.Get(); }
    /// Paints an end zone, its logo and its flags for a team.
    void ApplyTeamEndZone(const TeamConfiguration& kTeam, bool bNorthEnd);

    /// Marks a target of the camera's framing, when the debug pillar model is there.
    void ShowDebugPillar(int iIndex, const Vec3& kPosition);
    void HideDebugPillars();

    const FieldConfig& GetConfig() const { return *m_pkConfig; }
    float GetWelcomeDelay() const;
    engine::Node* GetFieldScene() const { return m_spFieldScene.Get(); }
    engine::Node* GetSkyScene() const { return m_spSkyScene.Get(); }
    engine::Node* GetLightingScene() const { return m_spLightingScene.Get(); }
    engine::Node* GetCharacterLightingScene() const { return m_spCharacterLightingScene.Get(); }
    engine::Node* GetWaterScene() const { return m_spWaterScene.Get(); }
    const RenderGroups& GetRenderGroups() const { return m_kRenderGroups; }
    engine::SceneObject* GetAIGroup() const { return m_pkAIGroup; }
    engine::Node* GetCharacterGroup() const { return m_pkCharacterGroup; }
    engine::Node* GetHadesGroup() const { return m_pkHadesGroup; }
    engine::Node* GetHeavenGroup() const { return m_pkHeavenGroup; }
    engine::Node* GetNPCGroup() const;
    const std::vector<engine::SceneObject*>& GetSoundEmitters() const { return m_kSoundEmitters; }

private:
    /// All that belongs to one end of the field.
    struct End
    {
        GoalPostData kGoalPosts;
        FlagPair kGoalAreaFlags;
        engine::Mesh* pkLogo = nullptr;
        engine::Mesh* pkEndZone = nullptr;
        std::vector<engine::Mesh*> kFlagMeshes;
    };

    /// Scenery that fades when it blocks the view.
    struct FadingMesh
    {
        engine::Mesh* pkMesh = nullptr;
        float fLevel = 0.0f;
    };

    /// The two markers around a yard, and how far along between them it lies.
    struct MarkerSpan
    {
        const FieldMarker& kLow;
        const FieldMarker& kHigh;
        float fFraction;

        /// The corridor's left and right limits, as fractions of the across line.
        std::pair<float, float> GetCorridor() const;
        Vec3 GetPoint(float fLateral) const;
    };

    /// What FindTaggedNodes still looks for on its way down.
    struct TagSearch
    {
        bool bInsideUpdated = false;
        bool bInsideTransparent = false;
        float fLevel = -1.0f;
    };

    End& GetEnd(bool bNorth) { return bNorth ? m_kNorthEnd : m_kSouthEnd; }
    const End& GetEnd(bool bNorth) const { return bNorth ? m_kNorthEnd : m_kSouthEnd; }

    bool LoadSurroundings();
    void ClassifyFieldGroups();
    void AssignGroupRoles(engine::Node& kGroup);
    void CreatePicks();
    void CreateDebugPillars();
    bool FindTaggedNodes(engine::SceneObject& kObject, TagSearch kSearch);
    void FindSoundEmitters();
    void UpdateTransparentNodes();

    bool ParseBoundaries();
    bool ParseMarkers(engine::SceneObject& kContainer, bool bOldNames);
    void AddExtensionMarkers();
    bool ParseGoalPosts(engine::SceneObject& kContainer);
    void FillInSparseCorridor();
    MarkerSpan GetMarkerSpan(float fYard) const;

    std::optional<TerrainHit> SelectTerrain(engine::PickIndex& kPick, const Vec3& kPoint, float fAllowance,
                                            bool bAcceptFlagged) const;
    engine::PickIndex* GetCameraPick(bool bUseViewGroup, bool bSide) const;

    void CreateFirstDownOverlayMesh(const std::string& kFieldFolder);
    std::vector<Vec3> DrapeFirstDownLine(const Vec3& kLeft, const Vec3& kRight) const;

    std::unique_ptr<FieldConfig> m_pkConfig;
    Ref<engine::Node> m_spFieldScene;
    Ref<engine::Node> m_spSkyScene;
    Ref<engine::Node> m_spLightingScene;
    Ref<engine::Node> m_spCharacterLightingScene;
    Ref<engine::Node> m_spWaterScene;
    Ref<engine::Node> m_spCollisionScene;

    RenderGroups m_kRenderGroups;
    engine::SceneObject* m_pkAIGroup = nullptr;
    engine::Node* m_pkCharacterGroup = nullptr;
    engine::Node* m_pkHadesGroup = nullptr;
    engine::Node* m_pkHeavenGroup = nullptr;
    std::vector<engine::SceneObject*> m_kUpdateList;
    std::vector<engine::SceneObject*> m_kSoundEmitters;
    std::vector<FadingMesh> m_kFadingMeshes;
    std::vector<Ref<engine::SceneObject>> m_kDebugPillars;
    bool m_bFogPending = false;

    std::vector<FieldMarker> m_kMarkers;
    End m_kNorthEnd;
    End m_kSouthEnd;
    Ref<engine::Mesh> m_spFirstDownOverlay;

    std::unique_ptr<engine::PickIndex> m_pkFieldPick;
    std::unique_ptr<engine::PickIndex> m_pkBallPick;
    std::unique_ptr<engine::PickIndex> m_pkBallNoLandPick;
    std::unique_ptr<engine::PickIndex> m_pkShallowWaterPick;
    std::unique_ptr<engine::PickIndex> m_pkFirstDownLinePick;
    std::unique_ptr<engine::PickIndex> m_pkCameraPick;
    std::unique_ptr<engine::PickIndex> m_pkIrCameraPick;
    std::unique_ptr<engine::PickIndex> m_pkPtrCameraNorth;
    std::unique_ptr<engine::PickIndex> m_pkPtrCameraSouth;
    std::unique_ptr<engine::PickIndex> m_pkCameraViewPick;
    CameraPickMode m_eCameraPickMode = CAMERA_PICK_POINTER;
    int m_iCameraSide = DIRECTION_NONE;
};
