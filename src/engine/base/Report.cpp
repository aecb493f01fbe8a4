/*
 * Formats a message and hands it to the installed handler, or to standard error when there is
 * none.
 */
#include "engine/base/Report.h"

#include "engine/base/Text.h"

#include <atomic>
#include <cstdio>

namespace engine
{
namespace
{

std::atomic<ReportHandler> g_handler = nullptr;

} // namespace

void SetReportHandler(ReportHandler handler)
{
    g_handler = handler;
}

void Report(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::string message = FormatList(format, arguments);
    va_end(arguments);

    // One load serves both the test and the call, so a concurrent SetReportHandler cannot turn the
    // handler null in between.
    if (const ReportHandler handler = g_handler)
        handler(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

} // namespace engine
