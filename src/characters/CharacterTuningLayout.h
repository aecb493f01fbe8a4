// Which element of a tuning file holds which value of the record, and in what unit. Parsing and validation
// both walk this one table.
#pragma once

#include "characters/CharacterTuning.h"

#include <string>
#include <vector>

namespace CharacterTuningLayout
{
/// A value, or a group of fields. Offsets are bytes from the start of the enclosing group.
struct Field
{
    enum class Kind
    {
        VALUE,
        ANGLE_COSINE,     ///< an angle a in degrees, held as cos(180 - a)
        LENGTH_ATTRIBUTE, ///< an attribute of the group's element; never modified
        GROUP,
        GROUP_AFTER ///< whichever element follows the named one
    };

    std::string kName; ///< a group without a name is read from the enclosing element
    std::size_t uiOffset = 0;
    Kind eKind = Kind::VALUE;
    TuningUnit eUnit = TuningUnit::AS_WRITTEN;
    std::vector<Field> kFields = {};
    /// For a group whose values must all be set: what the report of an unset one calls it.
    const char* pszLabel = nullptr;
};

using Fields = std::vector<Field>;

/// The modifiable sections that are found by their element's name.
const Fields& GetSections();

/// The rows of the sections whose elements are told apart by an attribute.
const Fields& GetJumpFields();
const Fields& GetCollResponseFields();
} // namespace CharacterTuningLayout
