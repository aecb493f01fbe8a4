// Collects the game's reports for as long as it lives, in place of printing them.
#pragma once

#include "core/framework/QmDebugSystem.h"

#include <algorithm>
#include <vector>

class ReportCapture
{
public:
    ReportCapture()
        : m_outer(QmDebugSystem::SetSink([this](const std::string& line) { m_lines.push_back(line); }))
    {
    }
    ~ReportCapture() { QmDebugSystem::SetSink(std::move(m_outer)); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    /// How many reports contain the text.
    int Count(std::string_view text = {}) const
    {
        return static_cast<int>(std::ranges::count_if(m_lines, [&](const std::string& line)
                                                      { return line.find(text) != std::string::npos; }));
    }

    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    QmDebugSystem::Sink m_outer;
};
