// Hands the frame's mouse and keyboard to a movie.
#pragma once

#include "engine/base/Ref.h"

namespace engine
{

class Application;
class Movie;

/// Its pointer is the application's cursor, which starts in the middle of the screen.
class MovieInputRouter : public RefCounted
{
public:
    explicit MovieInputRouter(Application& application) : m_application(application) {}

    /// Call it in the pre-update, before the frame's mouse movement has reached the cursor.
    void Route(Movie& movie) const;

private:
    Application& m_application;
};

} // namespace engine
