// The modules written in C++ that a recipe can require.
#pragma once

#include <string_view>
#include <vector>

struct lua_State;

namespace media
{

struct NativeModule
{
    std::string_view name;
    /// Leaves the module's table on the stack.
    int (*open)(lua_State*);
    /// The files and folders whose code decides what the module writes. When one changes, the jobs that
    /// required the module run again.
    std::vector<const char*> sources;
};

const NativeModule* FindNativeModule(std::string_view name);

int OpenMeshModule(lua_State* lua);
int OpenSolidModule(lua_State* lua);
int OpenSceneModule(lua_State* lua);
int OpenPictureModule(lua_State* lua);
int OpenPortraitModule(lua_State* lua);
int OpenSoundModule(lua_State* lua);

} // namespace media
