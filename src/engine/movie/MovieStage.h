// What a movie shows in one frame: a list of canvases with their places. Moving, scaling or fading a canvas
// repaints nothing, a canvas is uploaded only after it was drawn on, and only the area that canvases cover is
// blended.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine
{

class Canvas;
class Renderer;
class Texture;

class MovieStage
{
public:
    struct Placement
    {
        std::shared_ptr<Canvas> canvas;
        Vec2 centre{0.0f}; ///< stage units
        Vec2 scale{1.0f};
        float alpha = 1.0f;
        std::uint64_t revision = 0; ///< the canvas's, when it was placed

        bool operator==(const Placement&) const = default;
    };

    MovieStage();
    ~MovieStage();

    /// Centres the stage in a viewport, with `scale` pixels to the unit.
    void SetView(const Vec2& viewport, float scale);
    Vec2 ToStage(const Vec2& pixel) const { return (pixel - m_origin) / m_scale; }

    void Clear() { m_placements.clear(); }

    /// Puts a canvas over those placed before. False when the stage is full.
    bool Place(Placement placement);

    void Draw(Renderer& renderer);

    /// Paints the stage into a texture of the stage's size, unless it looks as it did the last time.
    void DrawInto(Texture& texture);

private:
    struct Upload
    {
        Ref<Texture> texture;
        std::uint64_t revision = 0;
    };

    Rect GetScreenRect(const Placement& placement) const;
    const Texture* GetTexture(const std::shared_ptr<Canvas>& canvas);

    std::vector<Placement> m_placements;
    std::map<std::weak_ptr<Canvas>, Upload, std::owner_less<>> m_uploads;
    std::unique_ptr<Canvas> m_composite;
    std::vector<Placement> m_compositePlacements;
    Vec2 m_viewport{1.0f};
    Vec2 m_origin{0.0f};
    float m_scale = 1.0f;
};

} // namespace engine
