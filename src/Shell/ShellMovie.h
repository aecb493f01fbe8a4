// One of the front end's places for a movie. The place may be empty, and whatever is asked of it then is
// skipped.
#pragma once

#include "core/framework/Types.h"
#include "engine/movie/Movie.h"

#include <functional>
#include <iterator>
#include <type_traits>

using engine::MovieValue;

/// One member of each of a range's elements, for a movie's array.
template <class Range, class Projection>
std::vector<MovieValue> Collect(const Range& kRange, Projection kProjection)
{
    std::vector<MovieValue> kValues;
    for (const auto& kElement : kRange)
        kValues.emplace_back(std::invoke(kProjection, kElement));
    return kValues;
}

class ShellMovie
{
public:
    using SetMode = engine::Movie::SetMode;

    /// Replaces the movie. False, with the place empty, when the file does not load.
    bool Load(const std::string& kPath);
    bool LoadAsTexture(const std::string& kPath);
    void Release();

    engine::Movie* Get() const { return m_spMovie; }
    explicit operator bool() const { return m_spMovie != nullptr; }
    bool IsActive() const { return m_spMovie && m_spMovie->IsActive(); }
    void SetActive(bool bActive);

    void Set(std::string_view kPath, const MovieValue& kValue);
    void Invoke(std::string_view kPath, const std::vector<MovieValue>& kArguments = {});

    template <class Range>
    void SetArray(std::string_view kPath, const Range& kValues, int iFirst = 0,
                  SetMode eMode = SetMode::Sticky)
    {
        if (m_spMovie)
            m_spMovie->SetArray(kPath, iFirst,
                                std::vector<MovieValue>(std::begin(kValues), std::end(kValues)), eMode);
    }

    /// Copies a variable into the target, which stays as it is when the movie has no such variable.
    template <class T>
    bool Read(std::string_view kPath, T& target) const
    {
        const std::optional<MovieValue> kValue = m_spMovie ? m_spMovie->GetVariable(kPath) : std::nullopt;
        if (!kValue)
            return false;
        target = static_cast<T>(std::is_floating_point_v<T> ? kValue->ToNumber() : kValue->ToInt());
        return true;
    }

    std::vector<MovieValue> ReadArray(std::string_view kPath) const;

private:
    Ref<engine::Movie> m_spMovie;
};
