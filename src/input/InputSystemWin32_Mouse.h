// The first remote, played with a mouse and three keys: the cursor is its pointer, a change of mouse speed
// its acceleration, and the mouse's travel its tilt.
#pragma once

#include "input/InputSystem.h"

#include <optional>

namespace engine
{
class Window;
}

class InputSystemWin32_Mouse : public InputSystem
{
public:
    explicit InputSystemWin32_Mouse(engine::Window& kWindow) : m_kWindow(kWindow) {}

    bool Initialize() override;
    unsigned Update(float fTime) override;
    void Reset() override;
    void Shutdown() override;
    bool IsConnected(int iController) const override { return iController == 0; }
    void ClearAccumulatedMotion() override;
    void SetCapture(bool bCapture) override;

private:
    void UpdateMotion(RemoteDataBuffer& kBuffer) const;
    unsigned ReadButtons() const;
    void DropCapture();

    engine::Window& m_kWindow;
    Vec2 m_kHalfSize{1.0f};
    std::optional<engine::Point> m_kCapturedAt; ///< where the cursor goes back to
};
