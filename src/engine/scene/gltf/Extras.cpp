/*
 * Converts the engine's extra data to and from the JSON kept in extras, and copies controller
 * settings. Each datum becomes an object of name, type and value; on the way back the type name
 * picks an empty value, whose type then decides how the stored one is read and checked. Bad input
 * throws Damage, which ReadGuarded turns into a report.
 */
#include "engine/scene/gltf/Extras.h"

namespace engine::gltf
{
namespace
{

/// JSON does not tell 1 from 1.0, so each datum names its type: these, in the order of ExtraValue.
constexpr std::array<std::string_view, std::variant_size_v<ExtraValue>> TYPE_NAMES{
    "bool", "int", "float", "string", "floats", "ints"};

ExtraValue MakeEmptyValue(const std::string& typeName)
{
    // The entries follow TYPE_NAMES, so a position found there is also the position here: "floats"
    // is at 4 and gives an empty std::vector<float>.
    const std::array<ExtraValue, TYPE_NAMES.size()> empty{
        false, 0, 0.0f, std::string(), std::vector<float>(), std::vector<int>()};
    const auto found = std::ranges::find(TYPE_NAMES, typeName);
    Require(found != TYPE_NAMES.end(), "extra data has an unknown type");
    return empty[found - TYPE_NAMES.begin()];
}

} // namespace

ControllerSettings ControllerSettings::Of(const Controller& controller)
{
    return {controller.GetCycle(), controller.GetTiming(), controller.GetFrequency(), controller.IsActive()};
}

void ControllerSettings::ApplyTo(Controller& controller) const
{
    controller.SetCycle(cycle);
    controller.SetTiming(timing);
    controller.SetFrequency(frequency);
    controller.SetActive(active);
}

Value ExtraDataToValue(const ExtraData& data)
{
    Value::Array list;
    for (const ExtraDatum& datum : data.GetAll())
    {
        FieldWriter field;
        field("name", datum.name);
        field("type", std::string(TYPE_NAMES[datum.value.index()]));
        std::visit([&field](const auto& value) { field("value", value); }, datum.value);
        list.emplace_back(std::move(field.object));
    }
    return Value(std::move(list));
}

ExtraData ExtraDataFromValue(const Value& list)
{
    Require(list.IsArray(), "extra data is no list");
    ExtraData data;
    for (const Value& entry : list.Get<Value::Array>())
    {
        const FieldReader field{entry};
        std::string name;
        std::string typeName;
        field("name", name);
        field("type", typeName);
        ExtraValue value = MakeEmptyValue(typeName);
        // An empty list was written without its value field, and the empty value made above then
        // stands.
        std::visit([&field](auto& typed) { field("value", typed); }, value);
        field.RequireKnown();
        data.Add(std::move(name), std::move(value));
    }
    return data;
}

double ReadNumber(const Value& value)
{
    // NaN compares false and so fails here too.
    Require(value.IsNumber() && std::abs(value.GetNumberAsDouble()) <= LARGEST_NUMBER,
            "a number is out of range");
    return value.GetNumberAsDouble();
}

} // namespace engine::gltf
