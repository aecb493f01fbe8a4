/*
 * Keeps named values in a plain list in the order they were added, searched from the front.
 */
#include "engine/scene/ExtraData.h"

#include <algorithm>
#include <utility>

namespace engine
{

const ExtraValue* ExtraData::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_data, name, &ExtraDatum::name);
    return found != m_data.end() ? &found->value : nullptr;
}

ExtraValue* ExtraData::Find(std::string_view name)
{
    // Without as_const this overload would call itself; the cast is sound because the object is
    // not const here.
    return const_cast<ExtraValue*>(std::as_const(*this).Find(name));
}

void ExtraData::Add(std::string name, ExtraValue value)
{
    m_data.push_back({std::move(name), std::move(value)});
}

void ExtraData::Set(std::string_view name, ExtraValue value)
{
    if (ExtraValue* existing = Find(name))
        *existing = std::move(value);
    else
        Add(std::string(name), std::move(value));
}

void ExtraData::Remove(std::string_view name)
{
    // Unlike Set, this acts on every datum of the name.
    std::erase_if(m_data, [name](const ExtraDatum& datum) { return datum.name == name; });
}

} // namespace engine
