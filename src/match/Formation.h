// Where the seven players of a lineup stand when a play starts.
#pragma once

#include "core/framework/Types.h"

#include <array>
#include <cstdint>
#include <string>

class TiXmlElement;

/// The players that a team has on the field.
constexpr int PLAYERS_ON_FIELD = 7;

/// One player's place, relative to the ball.
struct PlayerStart
{
    Vec3 kTranslation{0.0f}; ///< World units: x across the field, z along it.
    Vec3 kOrientation{0.0f}; ///< Radians about x, y and z.
    /// Follows the bends of the field instead of the straight line from the ball.
    bool bFieldRelative = false;
};

class Formation : public RefCounted
{
public:
    /// Reads a "Formation" element. A player without a known position is reported and left out.
    Formation(const TiXmlElement& kElement, std::uint32_t uiAccess);

    const std::string& GetName() const { return m_kName; }
    std::uint32_t GetAccess() const { return m_uiAccess; }
    /// The start of an offense or defense position.
    const PlayerStart& GetStart(int iPosition) const { return m_akStarts.at(iPosition % PLAYERS_ON_FIELD); }

private:
    std::array<PlayerStart, PLAYERS_ON_FIELD> m_akStarts;
    std::string m_kName;
    std::uint32_t m_uiAccess = 0;
};
