// The shader programs. One source serves every material; each combination of features is compiled when it is
// first drawn. Lighting and fog are worked out per vertex, which a software renderer can afford.
#pragma once

#include <epoxy/gl.h>

#include <unordered_map>

namespace engine
{

enum ProgramFeature : unsigned
{
    FEATURE_SKIN = 1u << 0,
    FEATURE_LIGHTS = 1u << 1,
    FEATURE_BASE_MAP = 1u << 2,
    FEATURE_EXTRA_MAPS = 1u << 3, ///< dark, light and glow
    FEATURE_BLEND_MAPS = 1u << 4,
    FEATURE_CUTOFF = 1u << 5
};

enum VertexAttribute : GLuint
{
    ATTRIBUTE_POSITION,
    ATTRIBUTE_NORMAL,
    ATTRIBUTE_UV,
    ATTRIBUTE_COLOR,
    ATTRIBUTE_JOINTS,
    ATTRIBUTE_WEIGHTS
};

enum TextureUnit : GLuint
{
    UNIT_BASE,
    UNIT_DARK,
    UNIT_LIGHT,
    UNIT_GLOW,
    UNIT_FIRST_SHADER_MAP
};

/// A linked program and where its uniforms are.
struct Program
{
    GLuint id = 0;
    GLint worldToClip = -1;
    GLint modelToWorld = -1;
    GLint bones = -1;
    GLint mostBones = -1;
    GLint surface = -1;
    GLint maps = -1;
};

class Programs
{
public:
    explicit Programs(bool embeddedProfile) : m_embeddedProfile(embeddedProfile) {}

    /// One that does not compile is reported, and has the id 0.
    const Program& Get(unsigned features);

private:
    Program Build(unsigned features) const;

    bool m_embeddedProfile = false;
    std::unordered_map<unsigned, Program> m_programs;
};

} // namespace engine
