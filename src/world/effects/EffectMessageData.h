// The payload of "Start Effect" and "Stop Effect".
#pragma once

#include "core/framework/MessageData.h"
#include "core/framework/Types.h"

#include <optional>
#include <string>

/// Where the type of an effect is looked up. A team's side is also the number of its map.
enum EffectMap : int
{
    EFFECT_MAP_HOME = 0,
    EFFECT_MAP_AWAY = 1,
    EFFECT_MAP_GLOBAL = 2,
    NUM_EFFECT_MAPS = 3
};

/// How one effect departs from its template. What is left at its default is the template's.
struct EffectOverrides
{
    static constexpr float TEMPLATE_SCALE = -1.0f;

    Vec3 kPosition{0.0f};
    float fScale = TEMPLATE_SCALE;
    std::optional<bool> bCameraRelative;
    Vec3 kFacing{0.0f};
};

class EffectMessageData : public ClonableMessageData<EffectMessageData>
{
public:
    using ClonableMessageData::ClonableMessageData;

    std::string m_kEffectType;
    int m_iMap = EFFECT_MAP_GLOBAL;
    std::string m_kInstanceName; ///< to find and stop it by; may be empty
    EffectOverrides m_kOverrides;
};
