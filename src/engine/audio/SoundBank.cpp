#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{
namespace
{

constexpr std::uint32_t MAGIC = 0x314B4E42; // "BNK1"

/// The writer and the reader share one description of the layout: Transfer. Numbers are little-endian, and a
/// list is its length followed by its items.
class Writer
{
public:
    template <typename T>
    void Number(const T& value)
    {
        const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
        bytes.insert(bytes.end(), first, first + sizeof value);
    }

    template <typename Enum>
    void Choice(Enum value, Enum)
    {
        Number(static_cast<std::uint8_t>(value));
    }

    void Flag(bool value) { Number<std::uint8_t>(value); }

    template <typename List, typename Item>
    void Each(const List& list, Item transferItem)
    {
        Number(static_cast<std::uint32_t>(list.size()));
        std::ranges::for_each(list, transferItem);
    }

    /// A list of numbers, as Each with Number would write it.
    template <typename List>
    void Numbers(const List& list)
    {
        Number(static_cast<std::uint32_t>(list.size()));
        const auto* first = reinterpret_cast<const std::uint8_t*>(list.data());
        bytes.insert(bytes.end(), first, first + list.size() * sizeof list[0]);
    }

    Bytes bytes;
};

/// After the first fault it reads nothing more.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_rest(bytes) {}

    bool IsComplete() const { return m_intact && m_rest.empty(); }

    template <typename T>
    void Number(T& value)
    {
        m_intact = m_intact && m_rest.size() >= sizeof value;
        if (!m_intact)
            return;
        std::memcpy(&value, m_rest.data(), sizeof value);
        m_rest = m_rest.subspan(sizeof value);
    }

    template <typename Enum>
    void Choice(Enum& value, Enum count)
    {
        std::uint8_t number = 0;
        Number(number);
        m_intact = m_intact && number < static_cast<int>(count);
        value = static_cast<Enum>(number);
    }

    /// The writer writes 0 or 1, so anything else is damage.
    void Flag(bool& value)
    {
        std::uint8_t number = 0;
        Number(number);
        m_intact = m_intact && number <= 1;
        value = number != 0;
    }

    /// The list grows only as its items are really read, so a false length cannot claim memory.
    template <typename List, typename Item>
    void Each(List& list, Item transferItem)
    {
        std::uint32_t count = 0;
        Number(count);
        while (m_intact && list.size() < count)
        {
            list.push_back({});
            transferItem(list.back());
        }
    }

    /// A list of numbers in one piece: a sound file is megabytes long. Its length is checked against what is
    /// left before any memory is taken.
    template <typename List>
    void Numbers(List& list)
    {
        std::uint32_t count = 0;
        Number(count);
        const std::size_t size = std::size_t{count} * sizeof list[0];
        m_intact = m_intact && m_rest.size() >= size;
        if (!m_intact)
            return;
        list.resize(count);
        if (size > 0) // an empty list has no memory to copy into
            std::memcpy(list.data(), m_rest.data(), size);
        m_rest = m_rest.subspan(size);
    }

private:
    std::span<const std::uint8_t> m_rest;
    bool m_intact = true;
};

template <typename Stream, typename Bank>
void Transfer(Stream& stream, Bank& bank)
{
    const auto numbers = [&](auto& list) { stream.Numbers(list); };
    const auto action = [&](auto& item)
    {
        stream.Choice(item.kind, AudioAction::Kind::Count);
        stream.Choice(item.bus, AudioBus::Count);
        stream.Number(item.gain);
        stream.Number(item.fadeSeconds);
        numbers(item.target);
        numbers(item.sounds);
        stream.Flag(item.loop);
        stream.Number(item.pitchSpread);
        stream.Number(item.nearDistance);
    };
    const auto event = [&](auto& item)
    {
        numbers(item.name);
        stream.Each(item.actions, action);
    };
    stream.Each(bank.events, event);
    stream.Each(bank.sounds, numbers);
}

bool IsUsable(const AudioAction& action, std::size_t soundCount)
{
    const auto isAmount = [](float value) { return std::isfinite(value) && value >= 0.0f; };
    return isAmount(action.gain) && isAmount(action.fadeSeconds) && isAmount(action.nearDistance) &&
           isAmount(action.pitchSpread) && action.pitchSpread < 1.0f &&
           std::ranges::all_of(action.sounds,
                               [soundCount](std::uint32_t index) { return index < soundCount; });
}

} // namespace

Bytes EncodeBank(const SoundBank& bank)
{
    Writer writer;
    writer.Number(MAGIC);
    Transfer(writer, bank);
    return std::move(writer.bytes);
}

std::optional<SoundBank> DecodeBank(std::span<const std::uint8_t> bytes)
{
    Reader reader(bytes);
    std::uint32_t magic = 0;
    reader.Number(magic);
    if (magic != MAGIC)
        return std::nullopt;

    SoundBank bank;
    Transfer(reader, bank);
    bool usable = reader.IsComplete();
    for (const AudioEvent& event : bank.events)
    {
        for (const AudioAction& action : event.actions)
            usable = usable && IsUsable(action, bank.sounds.size());
    }
    return usable ? std::optional(std::move(bank)) : std::nullopt;
}

} // namespace engine
