/*
 * Compiles shader programs on demand, one for each combination of feature bits asked for, and
 * keeps them in a map. On a miss the bits become preprocessor defines put before the two shared
 * sources, and the linked program's uniform locations are stored beside its id. Both stages get
 * the same defines, which keeps the outputs of one matched to the inputs of the other. A GL
 * context must be current, and a successful build leaves the new program in use.
 */
#include "engine/render/Programs.h"

#include "engine/base/Report.h"
#include "engine/base/Text.h"
#include "engine/scene/Mesh.h"

namespace engine
{
namespace
{

// The place in this list is the bit number in ProgramFeature: SKIN is bit 0, CUTOFF bit 5. Reorder
// both together.
constexpr std::array FEATURE_NAMES{"SKIN", "LIGHTS", "BASE_MAP", "EXTRA_MAPS", "BLEND_MAPS", "CUTOFF"};
// The place in this list is the texture unit: glowMap is 3, UNIT_GLOW, and blendMap0 is 4,
// UNIT_FIRST_SHADER_MAP.
constexpr std::array SAMPLER_NAMES{"baseMap",   "darkMap",   "lightMap",  "glowMap",   "blendMap0",
                                   "blendMap1", "blendMap2", "blendMap3", "controlMap"};

// The "surface" array is GlDevice's Surface record.
constexpr const char* VERTEX_SOURCE = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;

uniform mat4 worldToClip;
uniform mat3x4 modelToWorld;
uniform mat3x4 bones[MAX_BONES];
uniform int mostBones; // that a vertex of the geometry follows
uniform vec4 surface[11];

#define BASE_COLOR surface[0]
#define SKY_COLOR surface[1].rgb
#define GROUND_COLOR surface[2].rgb
#define KEY_COLOR surface[3].rgb
#define KEY_DIRECTION surface[4].xyz
#define FILL_COLOR surface[5].rgb
#define FILL_DIRECTION surface[6].xyz
#define EYE surface[7].xyz
#define FOG_COLOR surface[8].rgb
#define UV_OFFSET surface[9].xy
#define FOG_SLOPE surface[9].z
#define FOG_OFFSET surface[9].w
#define GLOSS surface[10].x
#define RIM surface[10].y
#define VERTEX_COLOR_SHARE surface[10].z

out vec4 shade; // multiplies the maps
#if MAPS
out vec3 sheen; // is added to them: highlights and fog
out vec2 mapPoint;
#endif

// Light reaches a little way round the back of things, which keeps rounded shapes soft.
float Wrap(vec3 facing, vec3 toLight)
{
    return max(dot(facing, toLight) * 0.8 + 0.2, 0.0);
}

void main()
{
#if SKIN
    // A vertex's bones come first and those with no share after them. Most vertices follow one or two, and a
    // renderer on the processor leaves the loop as soon as every vertex that it shades at once is done: the
    // loop's end is a uniform so that the compiler cannot unroll it into work that every vertex does.
    mat3x4 toWorld = bones[int(joints.x)] * weights.x;
    for (int bone = 1; bone < mostBones && weights[bone] != 0.0; ++bone)
        toWorld += bones[int(joints[bone])] * weights[bone];
#else
    mat3x4 toWorld = modelToWorld;
#endif
    vec3 place = vec4(position, 1.0) * toWorld;
    gl_Position = worldToClip * vec4(place, 1.0);

    vec3 light = BASE_COLOR.rgb;
    vec3 shine = vec3(0.0);
#if LIGHTS
    vec3 facing = normalize(vec4(normal, 0.0) * toWorld + vec3(0.0, 1e-9, 0.0));
    vec3 toEye = normalize(EYE - place);
    light += mix(GROUND_COLOR, SKY_COLOR, facing.y * 0.5 + 0.5);
    light += KEY_COLOR * Wrap(facing, KEY_DIRECTION) + FILL_COLOR * Wrap(facing, FILL_DIRECTION);

    float highlight = max(dot(facing, normalize(toEye + KEY_DIRECTION)), 0.0);
    for (int square = 0; square < 5; ++square)
        highlight *= highlight;
    float edge = 1.0 - max(dot(facing, toEye), 0.0);
    shine = vec3(highlight * GLOSS + edge * edge * edge * RIM);
#endif

    float fog = clamp(gl_Position.w * FOG_SLOPE + FOG_OFFSET, 0.0, 1.0);
    shade = vec4(light * (1.0 - fog), BASE_COLOR.a) * mix(vec4(1.0), color, VERTEX_COLOR_SHARE);
#if MAPS
    sheen = mix(shine, FOG_COLOR, fog);
    mapPoint = uv + UV_OFFSET;
#else
    // Without maps nothing comes between the shade and the sheen: they are added here, which spares the
    // rasteriser an input to set up for every triangle and to follow across every pixel.
    shade.rgb += mix(shine, FOG_COLOR, fog);
#endif
}
)";

// The maps multiply the shade first; sheen and glow are added at the end, so no map darkens them
// and the cutoff tests alpha alone. With LIGHT_MAP_OVER_DARK at 0 the dark map dims the light map
// too, at 1 it does not. Without a control map each blend map counts for 0.25, yet the alpha is
// still multiplied by control.a, so the texture bound there needs an alpha of 1 to leave it
// unchanged.
constexpr const char* FRAGMENT_SOURCE = R"(
uniform sampler2D baseMap, darkMap, lightMap, glowMap;
uniform sampler2D blendMap0, blendMap1, blendMap2, blendMap3, controlMap;
uniform vec4 maps;

#define ALPHA_CUTOFF maps.x
#define BLEND_TILING maps.y
#define LIGHT_MAP_OVER_DARK maps.z
#define HAS_CONTROL_MAP maps.w

in vec4 shade;
#if MAPS
in vec3 sheen;
in vec2 mapPoint;
#endif
out vec4 result;

void main()
{
    result = shade;
#if MAPS
    vec3 added = sheen;
#endif
#if EXTRA_MAPS
    vec3 dark = texture(darkMap, mapPoint).rgb;
    result.rgb = result.rgb * dark + texture(lightMap, mapPoint).rgb * mix(dark, vec3(1.0), LIGHT_MAP_OVER_DARK);
    added += texture(glowMap, mapPoint).rgb;
#endif
#if BASE_MAP
    result *= texture(baseMap, mapPoint);
#endif
#if BLEND_MAPS
    vec4 control = texture(controlMap, mapPoint);
    vec4 share = mix(vec4(0.25), control, HAS_CONTROL_MAP);
    vec2 tiled = mapPoint * BLEND_TILING;
    result.rgb *= texture(blendMap0, tiled).rgb * share.r + texture(blendMap1, tiled).rgb * share.g +
                  texture(blendMap2, tiled).rgb * share.b + texture(blendMap3, tiled).rgb * share.a;
    result.a *= control.a;
#endif
#if CUTOFF
    if (result.a < ALPHA_CUTOFF)
        discard;
#endif
#if MAPS
    result.rgb += added;
#endif
}
)";

// Compile errors are not looked at here: a stage that failed to compile makes the link fail, and
// Link reports that.
void AttachShader(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, and goes when the program does.
    glDeleteShader(shader);
}

bool Link(GLuint program)
{
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return true;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    Report("A shader cannot be built: %s", log.data());
    return false;
}

} // namespace

const Program& Programs::Get(unsigned features)
{
    // A new entry starts as an empty Program with id 0. A failed build is kept as well, so it is
    // tried and reported once, not at every draw. References handed out stay good as the map
    // grows, since its nodes do not move.
    const auto [entry, isNew] = m_programs.try_emplace(features);
    if (isNew)
        entry->second = Build(features);
    return entry->second;
}

Program Programs::Build(unsigned features) const
{
    // The version has to be the first line of the source. The ES profile gives fragment shaders no
    // default float precision, hence the second line.
    std::string preamble =
        m_embeddedProfile ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    preamble += Format("#define MAX_BONES %d\n", Skin::MAX_BONES);
    // Each name is defined, as 0 or 1, because the sources test them with #if. Features 5, for
    // example, gives SKIN 1, LIGHTS 0, BASE_MAP 1 and 0 for the rest.
    for (std::size_t bit = 0; bit < FEATURE_NAMES.size(); ++bit)
        preamble += Format("#define %s %u\n", FEATURE_NAMES[bit], features >> bit & 1u);
    preamble += "#define MAPS (BASE_MAP || EXTRA_MAPS || BLEND_MAPS)\n";

    const GLuint id = glCreateProgram();
    AttachShader(id, GL_VERTEX_SHADER, preamble + VERTEX_SOURCE);
    AttachShader(id, GL_FRAGMENT_SHADER, preamble + FRAGMENT_SOURCE);
    if (!Link(id))
        return {};

    // glUniform1i writes to the program in use. The sampler units stay with the program, so
    // setting them once is enough.
    glUseProgram(id);
    // A sampler that these features leave out has location -1, which GL ignores.
    for (std::size_t unit = 0; unit < SAMPLER_NAMES.size(); ++unit)
        glUniform1i(glGetUniformLocation(id, SAMPLER_NAMES[unit]), static_cast<GLint>(unit));
    const auto find = [id](const char* name) { return glGetUniformLocation(id, name); };
    // The values must follow the order of Program's fields. A uniform that this combination does
    // not use gets -1, such as bones without SKIN.
    return {id,
            find("worldToClip"),
            find("modelToWorld"),
            find("bones"),
            find("mostBones"),
            find("surface"),
            find("maps")};
}

} // namespace engine
