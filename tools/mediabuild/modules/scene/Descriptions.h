// Reads the tables that describe the parts of a scene into the engine's own records.
#pragma once

#include "engine/animation/SequenceData.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "host/Value.h"

#include <map>

namespace media
{

/// One texture for each canvas, however many materials use it.
using TextureCache = std::map<const void*, engine::Ref<engine::Texture>>;

/// Rejects a table with a key that is not listed: a misspelt one would otherwise do nothing, silently.
void CheckKeys(const Value& table, std::initializer_list<std::string_view> known);

void ReadExtraData(const Value& table, engine::ExtraData& data);
engine::BoundingVolume ReadVolume(const Value& table);
engine::Material ReadMaterial(const Value& table, TextureCache& textures);
engine::Frustum ReadFrustum(const Value& table);
engine::ParticleSettings ReadParticles(const Value& table);
engine::Track ReadTrack(const Value& table);
engine::Cycle ReadCycle(const Value& name);
engine::Ref<engine::SequenceData> ReadSequence(const Value& table);

} // namespace media
