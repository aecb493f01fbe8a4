/*
 * Keeps a list of the living material libraries and asks them for a shading in the order they were
 * made.
 */
#include "engine/scene/Material.h"

namespace engine
{
namespace
{

std::vector<const MaterialLibrary*>& Libraries()
{
    // Built on first use, so a library with static storage can register during start-up.
    static std::vector<const MaterialLibrary*> libraries;
    return libraries;
}

} // namespace

MaterialLibrary::MaterialLibrary()
{
    Libraries().push_back(this);
}
MaterialLibrary::~MaterialLibrary()
{
    std::erase(Libraries(), this);
}

std::optional<Shading> MaterialLibrary::FindShading(std::string_view name)
{
    for (const MaterialLibrary* library : Libraries())
    {
        if (const std::optional<Shading> shading = library->GetShading(name))
            return shading;
    }
    return std::nullopt;
}

} // namespace engine
