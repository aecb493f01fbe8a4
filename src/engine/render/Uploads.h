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
    explicit Uploads(bool software);

    void BindTexture(GLuint unit, const Texture& texture, TextureWrap wrap);
    /// Draws the geometry's triangles, or their edges, with the program in use.
    void DrawGeometry(Mesh::SharedGeometry& shared, bool edges);

private:
    /// The copy of something in this context, made anew when it has none.
    template <typename Copy>
    std::pair<Copy&, bool> GetCopy(std::unique_ptr<DeviceCopy>& slot);

    /// Copies may outlive the context, and then must not call it.
    std::shared_ptr<bool> m_contextAlive = std::make_shared<bool>(true);
    std::array<std::array<GLuint, 2>, 2> m_samplers{}; ///< by clamping, then by mipmaps
    bool m_software = false;
};

} // namespace engine
