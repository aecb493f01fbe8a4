// Keeps the graphics device's copies of textures and geometry up to date, and binds them.
#pragma once

#include "engine/render/Programs.h"
#include "engine/scene/Mesh.h"

namespace engine
{

class Uploads
{
public:
    /// A software renderer samples one mipmap, made here; a graphics card blends two, which it makes itself.
    /// Uploads for a rehearsal leave the textures and the geometry as they are: they make copies of their own
    /// of the same shapes, with no pixels and a triangle or two, kept until the rehearsal is forgotten.
    Uploads(bool software, bool rehearsing);

    /// A geometry's copy, bound to be drawn.
    struct BoundGeometry
    {
        GLsizei corners = 0; ///< of its triangles
        int mostBones = 0;   ///< that a vertex follows
    };

    void BindTexture(GLuint unit, const Texture& texture, TextureWrap wrap);
    /// Binds the geometry's copy, made or brought up to date first.
    BoundGeometry BindGeometry(Mesh::SharedGeometry& shared, bool edges);
    /// Draws the bound geometry's triangles, or their edges, with the program in use.
    void DrawGeometry(const Geometry& geometry, const BoundGeometry& bound, bool edges);
    /// Deletes the copies made for a rehearsal.
    void ForgetRehearsal() { m_rehearsalCopies.clear(); }

private:
    /// The copy of something in this context, made anew when it has none.
    template <typename Copy>
    std::pair<Copy&, bool> GetCopy(std::unique_ptr<DeviceCopy>& slot);
    void BindRehearsalTexture(const Texture::Source& source);
    BoundGeometry BindRehearsalGeometry(const Geometry& geometry, bool edges);
    BoundGeometry BindSharedGeometry(Mesh::SharedGeometry& shared, bool edges);

    /// Copies may outlive the context, and then must not call it.
    std::shared_ptr<bool> m_contextAlive = std::make_shared<bool>(true);
    std::array<std::array<GLuint, 2>, 2> m_samplers{}; ///< by clamping, then by mipmaps
    bool m_software = false;
    bool m_rehearsing = false;
    std::vector<std::unique_ptr<DeviceCopy>> m_rehearsalCopies;
};

} // namespace engine
