// The scene that is shown while a match loads, with one hint that fades in and out.
#pragma once

#include "core/framework/Types.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"

/// The hint's opacity over time: hidden, fading in, shown, fading out, and round again.
class HintCycle
{
public:
    /// Advances and returns the opacity. The first call starts the fade-in.
    float Update(float fTimeStep);

private:
    enum Phase
    {
        HIDDEN,
        FADING_IN,
        SHOWN,
        FADING_OUT,
        NUM_PHASES
    };

    static constexpr float PHASE_SECONDS[NUM_PHASES] = {2.0f, 0.5f, 10.0f, 0.5f};

    Phase m_ePhase = HIDDEN;
    float m_fTimer = PHASE_SECONDS[HIDDEN];
};

class LoadingScreen
{
public:
    /// Loads the scene and draws a hint. Whatever is missing from the media is left out.
    LoadingScreen();

    engine::Node* GetScene() const { return m_spScene; }
    engine::Camera* GetCamera() const { return m_spCamera; }

    void Update(float fTime, float fTimeStep);
    /// False until the screen has been up long enough to be read.
    bool MayEnd() const;

private:
    void SetUpCamera();
    void ChooseHint();

    Ref<engine::Node> m_spScene;
    Ref<engine::Camera> m_spCamera;
    Ref<engine::Mesh> m_spHintPlane;
    HintCycle m_kHintCycle;
    double m_dStartTime = 0.0;
};
