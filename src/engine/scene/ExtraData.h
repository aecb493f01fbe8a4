// Named, typed values that the art hangs on scene objects and materials for the game to read.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine
{

using ExtraValue = std::variant<bool, int, float, std::string, std::vector<float>, std::vector<int>>;

struct ExtraDatum
{
    std::string name;
    ExtraValue value;
};

/// An ordered list. Names are compared exactly and may repeat; a search finds the first.
class ExtraData
{
public:
    const ExtraValue* Find(std::string_view name) const;
    ExtraValue* Find(std::string_view name);
    /// Null when the name is absent or holds another type.
    template <typename T>
    const T* Get(std::string_view name) const
    {
        return std::get_if<T>(Find(name));
    }

    void Add(std::string name, ExtraValue value);
    /// Replaces the first datum of that name, or adds one.
    void Set(std::string_view name, ExtraValue value);
    void Remove(std::string_view name);
    const std::vector<ExtraDatum>& GetAll() const { return m_data; }

private:
    std::vector<ExtraDatum> m_data;
};

} // namespace engine
