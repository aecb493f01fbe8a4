// The files that a movie reads. Names are relative to the media root and cannot leave it.
#pragma once

#include "engine/base/Files.h"

#include <memory>

namespace engine
{

class Canvas;

std::optional<Bytes> ReadMovieFile(std::string_view name);

/// A script's text, inflated when the file is compressed. Nothing for a missing, damaged or oversized one.
std::optional<std::string> ReadMovieSource(std::string_view name);

/// Null when there is no such picture. Only a damaged one is reported.
std::shared_ptr<Canvas> LoadMoviePicture(const std::string& name);

} // namespace engine
