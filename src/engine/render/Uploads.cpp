#include "engine/render/Uploads.h"

#include <cstring>

namespace engine
{
namespace
{

constexpr float ANISOTROPY = 8.0f;
constexpr std::size_t TRIANGLE_CORNERS = 3;

struct ContextCopy : DeviceCopy
{
    std::weak_ptr<bool> contextAlive;
};

struct TextureCopy : ContextCopy
{
    TextureCopy() { glGenTextures(1, &id); }

    ~TextureCopy() override
    {
        if (!contextAlive.expired())
            glDeleteTextures(1, &id);
    }

    GLuint id = 0;
};

struct GeometryCopy : ContextCopy
{
    GeometryCopy()
    {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(buffers.size(), buffers.data());
    }

    ~GeometryCopy() override
    {
        if (contextAlive.expired())
            return;
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(buffers.size(), buffers.data());
    }

    GLuint vertexArray = 0;
    std::array<GLuint, 2> buffers{}; ///< vertices, indices
    bool holdsEdges = false;
    int mostBones = 0;
};

GLuint MakeSampler(bool clamp, bool mipmaps, bool software)
{
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    const GLint mipmapFilter = software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? mipmapFilter : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    if (mipmaps && !software && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, ANISOTROPY);
    return sampler;
}

void SetSwizzle(PixelFormat format)
{
    if (format != PixelFormat::PremultipliedBgra)
        return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
}

void UploadWhole(const Texture::Source& source)
{
    const Image& image = source.image;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    SetSwizzle(source.format);
}

/// Every level of a texture of this size, without pixels.
void AllocateLevels(Point size, bool mipmaps)
{
    for (GLint number = 0;; ++number)
    {
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (!mipmaps || (size.x == 1 && size.y == 1))
            return;
        size = glm::max(size / 2, Point(1));
    }
}

/// The smaller levels, made here: a software driver's own mipmap maker builds a drawing program on its first
/// use, which holds the first picture with a textured model up for a seventh of a second.
void UploadMipmaps(const Image& image)
{
    const Image* larger = &image;
    Image level;
    for (GLint number = 1; larger->width > 1 || larger->height > 1; ++number)
    {
        level = HalveImage(*larger);
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        larger = &level;
    }
}

void UploadChanges(const Texture::Source& source)
{
    const Point from = source.changedFrom;
    const Point size = source.changedTo - from;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, source.image.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &source.image.At(from.x, from.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

/// The bones that a vertex follows: those with a share.
int CountBones(const Vec4& weights)
{
    return (weights.x != 0.0f) + (weights.y != 0.0f) + (weights.z != 0.0f) + (weights.w != 0.0f);
}

bool HasSharesFirst(const Vec4& weights)
{
    for (int bone = 0; bone < CountBones(weights); ++bone)
    {
        if (weights[bone] == 0.0f)
            return false;
    }
    return true;
}

/// A vertex's bones as the skin program reads them: those with a share first, in their own order, then those
/// without, which add nothing to the sum wherever they stand.
void PutSharesFirst(std::array<std::uint8_t, 4>& joints, Vec4& weights)
{
    const std::array<std::uint8_t, 4> givenJoints = joints;
    const Vec4 givenWeights = weights;
    int place = 0;
    for (const bool shared : {true, false})
    {
        for (int bone = 0; bone < 4; ++bone)
        {
            if ((givenWeights[bone] != 0.0f) != shared)
                continue;
            joints[place] = givenJoints[bone];
            weights[place++] = givenWeights[bone];
        }
    }
}

/// One vertex list, as it lies in the buffer.
struct VertexList
{
    VertexAttribute attribute = ATTRIBUTE_POSITION;
    GLint components = 0;
    GLenum type = GL_FLOAT;
    const std::uint8_t* values = nullptr;
    std::size_t size = 0;   ///< of one vertex's value, in bytes
    std::size_t offset = 0; ///< of that value in a vertex's record
};

/// The vertex lists go into one buffer, a record a vertex, each list at the same place in every record. A
/// driver then sees one layout in all geometry with the same lists, whatever its size, and builds one vertex
/// program for it: lists laid one after another would each lie at an offset of the geometry's own.
void UploadVertices(const Geometry& geometry)
{
    std::vector<VertexList> lists;
    std::size_t stride = 0;
    const auto add = [&]<typename T>(VertexAttribute attribute, const std::vector<T>& list, GLenum type)
    {
        if (list.size() != geometry.positions.size())
            return glDisableVertexAttribArray(attribute);
        const GLint components = type == GL_FLOAT ? sizeof(T) / sizeof(float) : sizeof(T);
        lists.push_back({attribute, components, type, reinterpret_cast<const std::uint8_t*>(list.data()),
                         sizeof(T), stride});
        stride += sizeof(T);
    };
    add(ATTRIBUTE_POSITION, geometry.positions, GL_FLOAT);
    add(ATTRIBUTE_NORMAL, geometry.normals, GL_FLOAT);
    add(ATTRIBUTE_UV, geometry.uvs, GL_FLOAT);
    add(ATTRIBUTE_COLOR, geometry.colors, GL_FLOAT);
    // The model's own order of a vertex's bones is kept where it already suits the skin program.
    const std::size_t count = geometry.positions.size();
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<Vec4> weights;
    const bool reorder =
        geometry.weights.size() == count && !std::ranges::all_of(geometry.weights, HasSharesFirst);
    if (reorder)
    {
        // Without a list of its own, a vertex's bones are those that the device gives an absent list.
        joints = geometry.joints.size() == count
                     ? geometry.joints
                     : std::vector(count, std::array<std::uint8_t, 4>{0, 0, 0, 1});
        weights = geometry.weights;
        for (std::size_t vertex = 0; vertex < weights.size(); ++vertex)
            PutSharesFirst(joints[vertex], weights[vertex]);
    }
    add(ATTRIBUTE_JOINTS, reorder ? joints : geometry.joints, GL_UNSIGNED_BYTE);
    add(ATTRIBUTE_WEIGHTS, reorder ? weights : geometry.weights, GL_FLOAT);

    Bytes buffer(count * stride);
    for (const VertexList& list : lists)
    {
        glEnableVertexAttribArray(list.attribute);
        glVertexAttribPointer(list.attribute, list.components, list.type, GL_FALSE,
                              static_cast<GLsizei>(stride), reinterpret_cast<void*>(list.offset));
        for (std::size_t vertex = 0; vertex < count; ++vertex)
            std::memcpy(&buffer[vertex * stride + list.offset], list.values + vertex * list.size, list.size);
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(buffer), buffer.data(), GL_STATIC_DRAW);
}

int CountMostBones(const Geometry& geometry)
{
    int most = 0;
    for (const Vec4& weights : geometry.weights)
        most = std::max(most, CountBones(weights));
    return most;
}

std::vector<std::uint32_t> ListEdges(const std::vector<std::uint32_t>& triangles)
{
    std::vector<std::uint32_t> edges;
    for (std::size_t corner = 0; corner < triangles.size() / 3 * 3; ++corner)
        edges.insert(edges.end(), {triangles[corner], triangles[corner - corner % 3 + (corner + 1) % 3]});
    return edges;
}

/// The first triangle of the geometry, with the same vertex lists.
Geometry TakeFirstTriangle(const Geometry& geometry)
{
    const auto first = [](const auto& list)
    { return std::vector(list.begin(), list.begin() + std::min(list.size(), TRIANGLE_CORNERS)); };
    Geometry triangle{first(geometry.positions),
                      first(geometry.normals),
                      first(geometry.uvs),
                      first(geometry.colors),
                      first(geometry.joints),
                      first(geometry.weights),
                      {}};
    if (triangle.positions.size() == TRIANGLE_CORNERS)
        triangle.indices = {0, 1, 2};
    return triangle;
}

void UploadIndices(const std::vector<std::uint32_t>& indices)
{
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(std::uint32_t)},
                 indices.data(), GL_STATIC_DRAW);
}

} // namespace

Uploads::Uploads(bool software, bool rehearsing) : m_software(software), m_rehearsing(rehearsing)
{
    for (const bool clamp : {false, true})
    {
        for (const bool mipmaps : {false, true})
            m_samplers[clamp][mipmaps] = MakeSampler(clamp, mipmaps, software);
    }
}

template <typename Copy>
std::pair<Copy&, bool> Uploads::GetCopy(std::unique_ptr<DeviceCopy>& slot)
{
    const bool isNew = !slot || static_cast<Copy&>(*slot).contextAlive.expired();
    if (isNew)
    {
        slot = std::make_unique<Copy>();
        static_cast<Copy&>(*slot).contextAlive = m_contextAlive;
    }
    return {static_cast<Copy&>(*slot), isNew};
}

void Uploads::BindTexture(GLuint unit, const Texture& texture, TextureWrap wrap)
{
    Texture::Source& source = texture.GetSource();
    if (m_rehearsing)
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindSampler(unit, m_samplers[wrap == TextureWrap::Clamp][source.mipmaps]);
        return BindRehearsalTexture(source);
    }
    const auto [copy, isNew] = GetCopy<TextureCopy>(source.deviceCopy);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    glBindSampler(unit, m_samplers[wrap == TextureWrap::Clamp][source.mipmaps]);
    if (!isNew && source.changedFrom == source.changedTo)
        return;

    // A picture already handed to another context has no pixels left to give: it samples as black there.
    if (source.image.pixels.empty())
        return;

    if (isNew)
        UploadWhole(source);
    else
        UploadChanges(source);
    if (source.mipmaps && m_software)
        UploadMipmaps(source.image);
    else if (source.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    source.changedTo = source.changedFrom;
    // A picture with mipmaps never changes, and the device holds it now, so the game does not hold it twice;
    // contents that keep changing have no mipmaps and keep their pixels to be written to.
    if (source.mipmaps)
        source.image.pixels = std::vector<Rgba>();
}

void Uploads::BindRehearsalTexture(const Texture::Source& source)
{
    auto copy = std::make_unique<TextureCopy>();
    copy->contextAlive = m_contextAlive;
    glBindTexture(GL_TEXTURE_2D, copy->id);
    // The sizes are all that is read of a texture that another thread may be drawing.
    AllocateLevels({source.image.width, source.image.height}, source.mipmaps);
    SetSwizzle(source.format);
    m_rehearsalCopies.push_back(std::move(copy));
}

Uploads::BoundGeometry Uploads::BindRehearsalGeometry(const Geometry& geometry, bool edges)
{
    auto copy = std::make_unique<GeometryCopy>();
    copy->contextAlive = m_contextAlive;
    glBindVertexArray(copy->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, copy->buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy->buffers[1]);
    const Geometry triangle = TakeFirstTriangle(geometry);
    UploadVertices(triangle);
    UploadIndices(edges ? ListEdges(triangle.indices) : triangle.indices);
    m_rehearsalCopies.push_back(std::move(copy));
    return {static_cast<GLsizei>(triangle.indices.size()), CountMostBones(triangle)};
}

Uploads::BoundGeometry Uploads::BindSharedGeometry(Mesh::SharedGeometry& shared, bool edges)
{
    const Geometry& geometry = shared.geometry;
    const auto [copy, isNew] = GetCopy<GeometryCopy>(shared.deviceCopy);
    glBindVertexArray(copy.vertexArray);
    if (std::exchange(shared.changed, false) || isNew || copy.holdsEdges != edges)
    {
        glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
        UploadVertices(geometry);
        UploadIndices(edges ? ListEdges(geometry.indices) : geometry.indices);
        copy.holdsEdges = edges;
        copy.mostBones = CountMostBones(geometry);
    }
    return {static_cast<GLsizei>(geometry.indices.size() / 3 * 3), copy.mostBones};
}

Uploads::BoundGeometry Uploads::BindGeometry(Mesh::SharedGeometry& shared, bool edges)
{
    return m_rehearsing ? BindRehearsalGeometry(shared.geometry, edges) : BindSharedGeometry(shared, edges);
}

void Uploads::DrawGeometry(const Geometry& geometry, const BoundGeometry& bound, bool edges)
{
    if (geometry.normals.empty())
        glVertexAttrib3f(ATTRIBUTE_NORMAL, 0.0f, 1.0f, 0.0f);
    if (geometry.colors.empty())
        glVertexAttrib4f(ATTRIBUTE_COLOR, 1.0f, 1.0f, 1.0f, 1.0f);
    glDrawElements(edges ? GL_LINES : GL_TRIANGLES, edges ? 2 * bound.corners : bound.corners,
                   GL_UNSIGNED_INT, nullptr);
}

} // namespace engine
