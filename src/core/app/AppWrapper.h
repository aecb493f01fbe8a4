// A top-level mode of the game: the front end or the match. The application forwards each frame to the
// current one.
#pragma once

class AppWrapper
{
public:
    virtual ~AppWrapper() = default;

    /// Runs after CreateScene, whenever the mode becomes current.
    virtual bool Initialize() = 0;
    /// The last step of a frame's update.
    virtual void Update(float fTime, float fTimeStep) = 0;
    /// Runs every frame before the input devices are read.
    virtual void MarkControllerActive() {}
    /// The input step, after the application's movies have had theirs.
    virtual void PreUpdate(float fTime) = 0;
    virtual void RenderFrame() = 0;
    virtual void Terminate() = 0;
    virtual bool CreateScene() { return true; }
};
