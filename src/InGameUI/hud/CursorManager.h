// The cursors that live in the 3D scene: each controller's bone-and-ring pointer, and the edge markers of
// players who are off the screen.
#pragma once

#include "core/config/Identifiers.h"
#include "core/framework/Types.h"

#include <array>
#include <vector>

class Cursor;

namespace engine
{
class Light;
} // namespace engine

/// What a controller's guidance button is doing.
enum class CursorMode
{
    IDLE,
    HELD,
    CHARGED ///< Held past the character's threshold.
};

class CursorManager
{
public:
    static CursorManager* GetInstance();

    /// Shuts the cursors down and deletes the manager.
    static void Terminate();

    ~CursorManager();

    bool Initialize();
    void Update(float fGameClock, float fGameStep);

    /// Written every frame by the character that holds the controller.
    void SetCursorMode(int iController, CursorMode eMode) { m_aeModes.at(iController) = eMode; }
    CursorMode GetCursorMode(int iController) const { return m_aeModes.at(iController); }

private:
    CursorManager();

    Ref<engine::Light> m_spCursorLight;
    std::vector<Ref<Cursor>> m_kCursors;
    std::array<CursorMode, MAX_NUM_WIIMOTES> m_aeModes{};
};

/// Called as the world is taken down. The cursors keep no table of objects to release, so it has nothing to
/// do.
void Cursors_ReleaseObjectTable();
