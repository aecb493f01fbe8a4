// The engine's two hot spots in a play: terrain picks and posing the characters.
#include "engine/animation/Actor.h"
#include "engine/base/Random.h"
#include "engine/collision/PickIndex.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace
{

// 100 by 100 cells of two triangles make the 20000 that the pick benchmark is named for, so a
// change here calls for a new name there.
constexpr std::uint32_t FIELD_CELLS = 100; // each way, of two triangles
constexpr float CELL_SIZE = 100.0f;
constexpr int ACTORS = 16;
constexpr int BONES = 30;
constexpr int KEYS = 30;
constexpr float FRAME_TIME = 1.0f / 30.0f;

Geometry MakeHills()
{
    // A row of 100 cells needs 101 vertices, which gives 10201 in all.
    constexpr std::uint32_t ROW = FIELD_CELLS + 1;
    Geometry hills;
    for (std::uint32_t vertex = 0; vertex < ROW * ROW; ++vertex)
    {
        // Vertices run row by row: vertex 205 is 205 % 101 = 3 across and 205 / 101 = 2 down.
        const Vec2 cell(vertex % ROW, vertex / ROW);
        hills.positions.emplace_back(cell.x * CELL_SIZE,
                                     80.0f * std::sin(cell.x / 7.0f) * std::cos(cell.y / 5.0f),
                                     cell.y * CELL_SIZE);
        hills.colors.emplace_back(1.0f);
        // The last vertex of a row and the whole last row start no cell. Without this test vertex
        // 100 would join up with vertex 101, which lies at the other end of the field.
        if (cell.x < FIELD_CELLS && cell.y < FIELD_CELLS)
            hills.indices.insert(hills.indices.end(), {vertex, vertex + ROW, vertex + 1, vertex + 1,
                                                       vertex + ROW, vertex + ROW + 1});
    }
    return hills;
}

void PickIn20000Triangles(benchmark::State& state)
{
    Mesh field("field", MakeHills());
    PickIndex index(field);
    for ([[maybe_unused]] auto round : state)
    {
        const Vec2 place = Vec2{RandomUnit(), RandomUnit()} * (CELL_SIZE * FIELD_CELLS);
        // The ray starts far above the hills, whose height stays within 80 of zero, and points
        // straight down. DoNotOptimize keeps the compiler from dropping a pick whose result nobody
        // reads.
        benchmark::DoNotOptimize(index.Pick({place.x, 65504.0f, place.y}, -UNIT_Y).size());
    }
}

Ref<SequenceData> MakeWiggle()
{
    const auto wiggle = MakeRef<SequenceData>();
    wiggle->duration = KEYS * FRAME_TIME;
    for (int bone = 0; bone < BONES; ++bone)
    {
        Track& track = wiggle->tracks.emplace_back();
        track.target = std::to_string(bone);
        // The range includes KEYS, so each track has 31 keys and the last falls on the duration,
        // 30 / 30 = 1 second.
        for (int key = 0; key <= KEYS; ++key)
        {
            track.rotation.Add(static_cast<float>(key) * FRAME_TIME, ToQuaternion(RotationX(RandomUnit())));
            track.translation.Add(static_cast<float>(key) * FRAME_TIME, UNIT_Y * RandomUnit());
        }
    }
    return wiggle;
}

/// An actor in a cross-fade that outlasts the measurement.
Ref<Actor> MakeBlendingActor(const Ref<SequenceData>& from, const Ref<SequenceData>& to)
{
    const auto model = MakeRef<Node>();
    // Each node hangs below the one before, so the bones form a single chain 30 deep. A node takes
    // its track's target as its name, and child 0 is the one just attached.
    for (Node* parent = model; const Track& track : from->tracks)
    {
        parent->AttachChild(MakeRef<Node>(track.target));
        parent = parent->GetChild(0)->AsNode();
    }
    const auto actor = MakeRef<Actor>(ActorFile{"", {{1, "", "", 1e6f}}});
    actor->SetModel(model);
    actor->AddSequence(0, from);
    actor->AddSequence(1, to);
    actor->Restart(0);
    actor->SetTarget(1);
    return actor;
}

void Update16BlendingActors(benchmark::State& state)
{
    // Built once, outside the measured loop, and shared by all the actors.
    const Ref<SequenceData> from = MakeWiggle();
    const Ref<SequenceData> to = MakeWiggle();
    std::vector<Ref<Actor>> actors(ACTORS);
    std::ranges::generate(actors, [&] { return MakeBlendingActor(from, to); });

    float time = 0.0f;
    for ([[maybe_unused]] auto round : state)
    {
        // Time runs on through all the rounds, so each one poses the actors at a new moment.
        time += FRAME_TIME;
        for (const Ref<Actor>& actor : actors)
        {
            actor->Update(time);
            actor->GetModel()->Update(time);
        }
    }
}

} // namespace

BENCHMARK(PickIn20000Triangles)->Unit(benchmark::kMicrosecond);
BENCHMARK(Update16BlendingActors)->Unit(benchmark::kMillisecond);
