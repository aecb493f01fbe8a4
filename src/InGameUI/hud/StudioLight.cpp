/*
 * Attaches a grey ambient light to a node, then a second light with its settings untouched, which
 * the caller gets back.
 */
#include "InGameUI/hud/StudioLight.h"

#include "engine/scene/Light.h"
#include "engine/scene/Node.h"

Ref<engine::Light> AddStudioLight(engine::Node& kSubject)
{
    constexpr Color FILL(0.4f);
    const auto spFill = MakeRef<engine::Light>();
    spFill->GetSettings() = {engine::Light::Kind::Ambient, FILL, FILL};
    kSubject.AddLight(spFill.Get());

    auto spKey = MakeRef<engine::Light>();
    kSubject.AddLight(spKey.Get());
    return spKey;
}
