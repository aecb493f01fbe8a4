// The match as a mode of the application. It builds the world behind the loading screen, hands it each frame,
// and draws the interface over it.
#pragma once

#include "core/app/AppWrapper.h"

class VarnelMain : public AppWrapper
{
public:
    bool Initialize() override;
    void Update(float fTime, float fTimeStep) override;
    void PreUpdate(float fTime) override;
    void RenderFrame() override;
    void Terminate() override;

private:
    bool BuildMatch();
    void RenderScreenOverlays();

    bool m_bLoading = true;
};
