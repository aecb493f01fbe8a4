// Colours and gradients of the Lua canvas. CanvasBinding.h describes their forms.
#pragma once

struct _cairo;
struct lua_State;

namespace engine
{

/// Adds alpha, mix, linear and radial to the table on top of the stack.
void AddPaintFunctions(lua_State* lua);

/// Makes the paint at a stack index the context's source; raises a Lua error when it is not a paint.
void SetPaint(lua_State* lua, int index, _cairo* context);

} // namespace engine
