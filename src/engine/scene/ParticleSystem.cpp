/*
 * Simulates particles in the system's own space and turns them into textured squares. A timed
 * update first lets the controllers run, then ages and moves the living particles, then emits new
 * ones according to the emitter's time. FaceCamera rebuilds the squares from the current
 * particles, so it must follow the update and run again for each camera that is turned
 * differently.
 */
#include "engine/scene/ParticleSystem.h"

namespace engine
{
namespace
{

/// After a longer gap between updates the particles move on by this much only.
constexpr float LONGEST_STEP = 0.1f;

/// Keeps the time of a system's emission. The system itself makes the particles, as it updates.
class EmitterController : public Controller
{
public:
    explicit EmitterController(float duration) : Controller(duration) {}
    Ref<Controller> Clone() const override { return MakeRef<EmitterController>(*this); }

private:
    // Nothing to apply: Emit reads the scaled time that the controller keeps.
    void Apply(SceneObject&, float) override {}
};

/// A sphere that no particle can leave.
Sphere ComputeReach(const ParticleSettings& settings)
{
    // The larger end is taken because the two may stand in either order.
    const float life = std::max(settings.life.x, settings.life.y);
    const float travel = std::max(settings.speed.x, settings.speed.y) * life;
    // Gravity 10 over a life of 2 gives 10 x 2 x 2 / 2 = 20.
    const float fall = Length(settings.gravity) * life * life / 2.0f;
    return {ZERO, Length(settings.area) + travel + fall + std::max(settings.startSize, settings.endSize)};
}

} // namespace

ParticleSystem::ParticleSystem(std::string name, ParticleSettings settings)
    : Mesh(std::move(name)), m_settings(std::move(settings))
{
    // Mixing in the name gives differently named systems different sequences.
    for (const char character : GetName())
        m_randomState = m_randomState * 31 + character;
    AddController(MakeRef<EmitterController>(m_settings.duration));
    // A fixed bound spares measuring squares that are rebuilt for drawing.
    SetModelBound(ComputeReach(m_settings));

    Material& material = GetMaterial();
    material.lit = false;
    material.blend = BlendMode::Alpha;
    // Otherwise a near square's transparent parts would hide the squares behind it.
    material.depthWrite = false;
    material.twoSided = true;
}

void ParticleSystem::Reset()
{
    m_particles.clear();
    // With no last time the next update takes a step of 0, and with no emitter time an active
    // emitter owes its burst again.
    m_lastTime.reset();
    m_lastEmitterTime.reset();
    m_owed = 0.0f;
}

void ParticleSystem::FaceCamera(const Mat3& cameraRotate)
{
    // The squares are stored in local space, so the camera's axes are brought there; normalizing
    // removes any stretch.
    const Mat3 toLocal = Transpose(GetWorldRotate());
    const Vec3 right = m_settings.flat ? UNIT_X : Normalize(toLocal * cameraRotate[2]);
    const Vec3 down = m_settings.flat ? UNIT_Z : Normalize(toLocal * -cameraRotate[1]);

    // EditGeometry comes first so that clones keep their squares; only then is this copy emptied.
    Geometry& geometry = EditGeometry() = {};
    for (const Particle& particle : m_particles)
    {
        // Stays from 0 to below 1: Spawn refuses lives that are not positive, and Advance removes
        // particles that reach theirs.
        const float progress = particle.age / particle.life;
        const float size = Lerp(m_settings.startSize, m_settings.endSize, progress);
        const ColorA color =
            Lerp(m_settings.startColor, m_settings.endColor, progress) * ColorA(particle.tint, 1.0f);
        // At angle 0 the edges run right and down; at a quarter turn they run down and left. They
        // stay perpendicular and as long as the size.
        const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * size;
        AddSquare(geometry, particle.position, right * turn.x + down * turn.y, down * turn.x - right * turn.y,
                  color);
    }
}

Geometry ParticleSystem::MakeSampleSquare() const
{
    Geometry geometry;
    AddSquare(geometry, ZERO, UNIT_X * m_settings.startSize, UNIT_Z * m_settings.startSize,
              m_settings.startColor);
    return geometry;
}

void ParticleSystem::AddSquare(Geometry& geometry, const Vec3& center, const Vec3& across, const Vec3& along,
                               const ColorA& color)
{
    constexpr std::array<Vec2, 4> CORNERS{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // Indices continue after the squares already there: the second square starts at 4 and adds 4,
    // 6, 5, 4, 7, 6.
    const auto first = static_cast<std::uint32_t>(geometry.positions.size());
    geometry.indices.insert(geometry.indices.end(),
                            {first, first + 2, first + 1, first, first + 3, first + 2});
    for (const Vec2& corner : CORNERS)
    {
        geometry.positions.push_back(center + across * (corner.x - 0.5f) + along * (corner.y - 0.5f));
        geometry.uvs.push_back(corner);
        geometry.colors.push_back(color);
    }
}

Ref<SceneObject> ParticleSystem::Copy() const
{
    return new ParticleSystem(*this);
}

void ParticleSystem::UpdateSubtree(std::optional<float> time)
{
    // Runs first so that Emit sees the emitter at its new time.
    Mesh::UpdateSubtree(time);
    if (!time)
        return;
    // The first update and a time that runs backwards give 0, and a gap of 3 seconds gives 0.1.
    const float step = std::clamp(*time - m_lastTime.value_or(*time), 0.0f, LONGEST_STEP);
    m_lastTime = time;
    // Moving before emitting frees the room of dead particles, and lets new ones be drawn once
    // where they were born.
    Advance(step);
    Emit(step);
}

void ParticleSystem::Advance(float step)
{
    // Drag 2 over a step of 0.1 keeps 0.8 of the speed. The floor of 0 stops strong drag from
    // reversing it.
    const float keptSpeed = std::max(0.0f, 1.0f - m_settings.drag * step);
    for (Particle& particle : m_particles)
    {
        particle.age += step;
        particle.velocity = particle.velocity * keptSpeed + m_settings.gravity * step;
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit(float step)
{
    const Controller& emitter = GetEmitter();
    // Particles already in the air still age and die, since Advance has run by now.
    if (!emitter.IsActive())
        return;
    // A loop that wraps from 1.9 to 0.1 falls back, and so brings a new burst.
    const bool emissionBegins = !m_lastEmitterTime || emitter.GetScaledTime() < *m_lastEmitterTime;
    m_lastEmitterTime = emitter.GetScaledTime();
    if (emissionBegins)
        m_owed += static_cast<float>(m_settings.burst);
    if (!emitter.IsFinished())
        m_owed += m_settings.rate * step;

    // What exceeds the room is forgotten, so a full system does not save up a flood for later.
    const auto room = static_cast<float>(ParticleSettings::MOST_PARTICLES - GetLiveCount());
    // The fraction carries over: rate 30 over 0.05 seconds owes 1.5, so one is spawned and 0.5
    // waits.
    for (m_owed = std::min(m_owed, room); m_owed >= 1.0f; m_owed -= 1.0f)
        Spawn();
}

void ParticleSystem::Spawn()
{
    const Vec3 axis = Normalize(m_settings.direction);
    // The helper axis is chosen well away from the direction, because a cross product of parallel
    // vectors vanishes.
    const Vec3 side = UnitCross(axis, std::abs(axis.y) < 0.5f ? UNIT_Y : UNIT_X);
    // The root evens out the cone: area grows with the square of the radius, so a plain draw would
    // crowd the middle. A draw of 0.25 leans by half the spread.
    const float lean = m_settings.spread * std::sqrt(Draw(0.0f, 1.0f));
    const Vec3 outward = RotationAbout(axis, Draw(0.0f, TWO_PI)) * side;

    Particle particle;
    particle.position = m_settings.area * Vec3{Draw(-1.0f, 1.0f), Draw(-1.0f, 1.0f), Draw(-1.0f, 1.0f)};
    particle.velocity =
        (axis * std::cos(lean) + outward * std::sin(lean)) * Draw(m_settings.speed.x, m_settings.speed.y);
    particle.life = Draw(m_settings.life.x, m_settings.life.y);
    particle.spin = Draw(-m_settings.spin, m_settings.spin);
    // Without spin the squares stay upright.
    particle.angle = m_settings.spin != 0.0f ? Draw(0.0f, TWO_PI) : 0.0f;
    // The remainder catches a draw that rounds up to the count itself.
    if (const std::size_t count = m_settings.tints.size(); count > 0)
        particle.tint =
            m_settings.tints[static_cast<std::size_t>(Draw(0.0f, static_cast<float>(count))) % count];
    // A life of 0 would make FaceCamera divide by zero.
    if (particle.life > 0.0f)
        m_particles.push_back(particle);
}

float ParticleSystem::Draw(float low, float high)
{
    // A linear congruential generator, of which the top 24 bits are good enough for dust.
    m_randomState = m_randomState * 1664525u + 1013904223u;
    // 24 bits fit a float exactly, so the fraction runs from 0 to just below 1.
    return Lerp(low, high, static_cast<float>(m_randomState >> 8) / (1 << 24));
}

} // namespace engine
