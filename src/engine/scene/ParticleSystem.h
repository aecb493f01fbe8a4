// A spray of small textured squares: dust, splashes, confetti, snow.
#pragma once

#include "engine/scene/Controller.h"
#include "engine/scene/Mesh.h"

namespace engine
{

/// Lengths are in the system's own space, times in seconds. A pair is a range to draw from, or start and end.
struct ParticleSettings
{
    static constexpr int MOST_PARTICLES = 2000;

    float duration = 1.0f; ///< of the emission; the emitter's end time
    float rate = 0.0f;     ///< particles a second
    int burst = 0;         ///< particles at the start of each emission
    Vec3 area = ZERO;      ///< half the size of the box that they are born in
    Vec3 direction = UNIT_Y;
    float spread = 0.0f; ///< radians around the direction
    Vec2 speed{100.0f};
    Vec2 life{1.0f};
    Vec3 gravity = ZERO;
    float drag = 0.0f; ///< share of the speed lost in a second
    float spin = 0.0f; ///< at most, in radians a second
    float startSize = 10.0f;
    float endSize = 10.0f;
    ColorA startColor{1.0f};
    ColorA endColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<Color> tints; ///< each particle draws one, when there are any
    bool flat = false;        ///< lie in the x/z plane like ripples, and do not face the viewer
};

/// A mesh whose geometry is its live particles. Its first controller is the emitter, which makes particles
/// while it is active and not finished. Particles draw their own random numbers, never the game's.
class ParticleSystem : public Mesh
{
public:
    ParticleSystem(std::string name, ParticleSettings settings);

    const ParticleSettings& GetSettings() const { return m_settings; }
    Controller& GetEmitter() const { return *GetControllers().front(); }
    int GetLiveCount() const { return static_cast<int>(m_particles.size()); }
    /// Removes all particles.
    void Reset();
    /// Rebuilds the squares for a camera of that world rotation. The renderer does this.
    void FaceCamera(const Mat3& cameraRotate);
    /// One square at the system's origin, with the lists that its particles draw: what a renderer draws
    /// to prepare for a system that has no particles yet.
    Geometry MakeSampleSquare() const;

protected:
    ParticleSystem(const ParticleSystem&) = default;
    Ref<SceneObject> Copy() const override;
    void UpdateSubtree(std::optional<float> time) override;

private:
    struct Particle
    {
        Vec3 position = ZERO;
        Vec3 velocity = ZERO;
        Color tint = WHITE;
        float age = 0.0f;
        float life = 1.0f;
        float angle = 0.0f;
        float spin = 0.0f;
    };

    /// Adds a particle's square, spanned by the two vectors, to the geometry.
    static void AddSquare(Geometry& geometry, const Vec3& center, const Vec3& across, const Vec3& along,
                          const ColorA& color);
    void Advance(float step);
    void Emit(float step);
    void Spawn();
    float Draw(float low, float high);

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    std::optional<float> m_lastTime;
    std::optional<float> m_lastEmitterTime;
    float m_owed = 0.0f; ///< the fraction of a particle that the rate has not paid out yet
    std::uint32_t m_randomState = 1;
};

} // namespace engine
