// Where the engine tells of trouble, such as a damaged file, before it carries on without the thing.
#pragma once

#include <string>

namespace engine
{

/// Receives one line, without a line end. It may be called on a loading thread.
using ReportHandler = void (*)(const std::string& message);

/// Null restores the default, which writes to standard error.
void SetReportHandler(ReportHandler handler);
[[gnu::format(printf, 1, 2)]] void Report(const char* format, ...);

} // namespace engine
