/*
 * Gathers one frame's pointer, buttons and pressed keys from the application into a MovieInput and
 * gives it to the movie. The pointer is the cursor's position with this frame's mouse movement
 * added.
 */
#include "engine/movie/MovieInputRouter.h"

#include "engine/app/Application.h"
#include "engine/movie/Movie.h"

namespace engine
{
namespace
{

constexpr std::pair<Key, const char*> NAMED_KEYS[] = {
    {Key::Enter, "enter"}, {Key::Escape, "escape"}, {Key::Backspace, "backspace"}, {Key::Left, "left"},
    {Key::Right, "right"}, {Key::Up, "up"},         {Key::Down, "down"},
};

// True for the bytes 10xxxxxx, which continue a UTF-8 character. In C3 A9, C3 starts a key and A9
// joins it.
bool ContinuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::vector<std::string> GetPressedKeys(const Keyboard& keyboard)
{
    std::vector<std::string> keys;
    for (const char byte : keyboard.GetText())
    {
        // back() needs an entry, even if the text starts with a continuation byte.
        if (keys.empty() || !ContinuesCharacter(byte))
            keys.emplace_back();
        keys.back() += byte;
    }
    for (const auto& [key, name] : NAMED_KEYS)
    {
        if (keyboard.WasPressed(key))
            keys.emplace_back(name);
    }
    return keys;
}

} // namespace

void MovieInputRouter::Route(Movie& movie) const
{
    const Mouse& mouse = m_application.GetMouse();
    const Vec2 pointer = m_application.GetCursor().GetPositionAfter(mouse.GetDelta());
    movie.HandleInput({pointer.x, pointer.y, mouse.IsDown(MouseButton::Left),
                       GetPressedKeys(m_application.GetKeyboard()), mouse.IsDown(MouseButton::Right)});
}

} // namespace engine
