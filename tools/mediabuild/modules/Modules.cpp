/*
 * Lists the native modules with the function that opens each and the sources its results depend
 * on. Loading asks here first and turns to a Lua file only on null, so a native name hides a Lua
 * file of the same name.
 */
#include "modules/Modules.h"

#include <algorithm>

namespace media
{

const NativeModule* FindNativeModule(std::string_view name)
{
    // Static because callers get a pointer into this list, which has to stay valid after the
    // return. A module's new source folder must be added here, or changes in it will not rerun the
    // jobs.
    static const std::vector<NativeModule> modules = {
        {"mesh", &OpenMeshModule, {"tools/mediabuild/geometry", "tools/mediabuild/modules/mesh"}},
        {"solid", &OpenSolidModule, {"tools/mediabuild/geometry", "tools/mediabuild/modules/mesh"}},
        {"scene",
         &OpenSceneModule,
         {"tools/mediabuild/modules/scene", "tools/mediabuild/modules/picture", "src/engine/scene/gltf",
          "src/engine/animation/SequenceData.cpp", "src/engine/animation/ActorFile.cpp"}},
        {"picture",
         &OpenPictureModule,
         {"tools/mediabuild/modules/picture", "src/engine/scene/gltf", "src/engine/base/Image.cpp",
          "src/engine/render/Font.cpp", "src/engine/movie/Canvas.cpp", "src/engine/movie/CanvasBinding.cpp",
          "src/engine/movie/CanvasPaint.cpp", "src/engine/movie/CanvasPath.cpp",
          "src/engine/movie/OutlineFont.cpp"}},
        {"portrait", &OpenPortraitModule, {"tools/mediabuild/geometry", "tools/mediabuild/modules/portrait"}},
        {"sound", &OpenSoundModule, {"tools/mediabuild/modules/sound", "src/engine/audio/SoundBank.cpp"}},
    };
    const auto found = std::ranges::find(modules, name, &NativeModule::name);
    return found == modules.end() ? nullptr : &*found;
}

} // namespace media
