// Between the recipes' canvases and the engine's images.
#pragma once

#include "engine/base/Image.h"
#include "host/Value.h"

namespace media
{

/// The canvas's picture. Transparent pixels take their neighbours' colours, so that filtering leaves no dark
/// fringe.
engine::Image ReadCanvas(const Value& canvas);

/// A new canvas that holds the picture.
Value MakeCanvas(lua_State* lua, const engine::Image& image);

/// Defines the global table Canvas, with the faces "display" and "text", unless that has been done.
void OpenCanvas(lua_State* lua);

/// Adds a file to the media folder, for the job that the Lua state belongs to.
void WriteBytes(const Value& path, const engine::Bytes& bytes);

} // namespace media
