// The art of a play, drawn on the grass while the offense lines up: for each receiver a ribbon along his
// route and marks where he will bark. Only the offense shows it, so both teams share one set.
#pragma once

#include "characters/CharacterState.h"
#include "core/framework/Types.h"
#include "world/field/FieldCoord.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine
{
class Mesh;
class Node;
} // namespace engine

/// The way that a receiver will run.
struct RouteTrace
{
    /// From his start; no two neighbours coincide.
    std::vector<Vec3> kCorners;
    /// Where he will be at his bark time.
    Vec3 kBarkPoint{0.0f};
    /// Where he will be a little after it, for whoever wants to know where the route goes on to.
    Vec3 kPostBarkPoint{0.0f};
};

/// Runs a route in thought, at a speed in world units a second.
RouteTrace TraceRoute(std::span<const RoutePoint> kRoute, const Vec3& kStart, Vec3 kFacing, float fBarkTime,
                      float fSpeed);

class PlayOverlays
{
public:
    /// Rows 0 to 2 are RB, WR1 and WR2.
    static constexpr int NUM_ROWS = 3;

    /// The shared set, empty until Create.
    static PlayOverlays& GetInstance();
    static void Release();

    /// Builds the overlays and puts them, hidden, into the world; nothing when they exist.
    void Create();

    /// What the coming play asks of a receiver.
    void SetReceiver(int iRow, float fBarkTime, int iRank);
    float GetLastBarkTime() const;
    float GetFirstBarkTime() const;
    /// 0 for the first to bark, 2 for the last, else 1.
    int GetBarkOrder(int iRow) const;

    /// Lays a receiver's ribbon and marks on the ground.
    void Place(int iRow, const RouteTrace& kTrace, PlayDirection eDirection);
    const Vec3& GetBarkPosition(size_t uiRow) const { return m_akRows.at(uiRow).kBarkPosition; }
    const Vec3& GetPostBarkPosition(size_t uiRow) const { return m_akRows.at(uiRow).kPostBarkPosition; }
    void SetVisible(int iRow, bool bVisible);
    /// A controller's colour, or grey for none.
    void ColorByUser(int iRow, int iController);
    /// The colour of the receiver's rank; the first two ranks turn grey without a user.
    void ColorByRank(int iRow, bool bHasUser);

private:
    /// A flat model that is draped over the terrain wherever it is put.
    class Decal
    {
    public:
        void Load(const std::string& kFile);
        void Place(const Vec3& kCenter, const Mat3& kRotation, float fLift);
        void SetVisible(bool bVisible);
        /// Lit by nothing, so that only its glow shows.
        void MakeMatte();
        void SetColor(const Color& kColor);

    private:
        struct Part
        {
            engine::Mesh* pkMesh = nullptr;
            std::vector<Vec3> kFlatPositions;
        };

        Ref<engine::Node> m_spScene;
        std::vector<Part> m_kParts;
    };

    struct Row
    {
        float fBarkTime = 0.0f;
        int iRank = 0;
        Vec3 kBarkPosition{0.0f};
        Vec3 kPostBarkPosition{0.0f};
        Ref<engine::Mesh> spRibbon;
        Decal kBarkPoint;
        Decal kBarkLines;
    };

    void SetColor(int iRow, const Color& kColor);

    std::array<Row, NUM_ROWS> m_akRows;
    /// By bark order.
    std::array<Decal, NUM_ROWS> m_akBarkNumbers;
};
