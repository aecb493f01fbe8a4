/*
 * Adds shapes to a cairo path that cairo has no call for: quadratic curves, rounded rectangles and
 * SVG path text. AddSvgPath walks the text, remembers the current command letter and lets
 * AddSvgSegment take the numbers for one segment at a time. The text view is passed by reference
 * and shortened as it is read, so its front is the parser's position.
 */
#include "engine/movie/CanvasPath.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <numbers>

namespace engine
{
namespace
{

constexpr double QUARTER_TURN = std::numbers::pi / 2.0;

void SkipSeparators(std::string_view& text)
{
    // When nothing but separators is left, the search returns npos, and the minimum turns that
    // into the whole length.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,\t\r\n")));
}

// Separators are optional where the number itself ends: "10-5" is read as 10 and then -5.
bool TakeNumber(std::string_view& text, double& number)
{
    SkipSeparators(text);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    text.remove_prefix(end - text.begin());
    return error == std::errc();
}

/// Takes one command's numbers off the text and adds its segment.
bool AddSvgSegment(cairo_t* context, char command, std::string_view& text)
{
    double penX = 0.0;
    double penY = 0.0;
    cairo_get_current_point(context, &penX, &penY);
    const bool isRelative = std::islower(command) != 0;
    // Relative values in one command all count from the pen position at its start, not from the
    // point before them.
    const auto takeAxis = [&](double& value, double pen)
    {
        const bool isNumber = TakeNumber(text, value);
        value += isRelative ? pen : 0.0;
        return isNumber;
    };

    // The first point starts at the pen, so H changes x and keeps y, and V does the reverse.
    std::array<double, 3> x{penX};
    std::array<double, 3> y{penY};
    const auto takePoint = [&](int i) { return takeAxis(x[i], penX) && takeAxis(y[i], penY); };
    const int kind = std::toupper(command);
    // The letter is tested before any number is taken, so a branch that does not match leaves the
    // text untouched. A letter without a branch, or a missing number, ends in false.
    if (kind == 'M' && takePoint(0))
        cairo_move_to(context, x[0], y[0]);
    else if ((kind == 'L' && takePoint(0)) || (kind == 'H' && takeAxis(x[0], penX)) ||
             (kind == 'V' && takeAxis(y[0], penY)))
        cairo_line_to(context, x[0], y[0]);
    else if (kind == 'Q' && takePoint(0) && takePoint(1))
        AddQuadratic(context, x[0], y[0], x[1], y[1]);
    else if (kind == 'C' && takePoint(0) && takePoint(1) && takePoint(2))
        cairo_curve_to(context, x[0], y[0], x[1], y[1], x[2], y[2]);
    else
        return false;
    return true;
}

} // namespace

void AddQuadratic(cairo_t* context, double controlX, double controlY, double x, double y)
{
    double penX = 0.0;
    double penY = 0.0;
    cairo_get_current_point(context, &penX, &penY);
    // A cubic equals the quadratic when its controls lie two thirds of the way from each end to
    // the single control. With the pen at 0, control 3 and end 6, they are (0 + 6) / 3 = 2 and (6
    // + 6) / 3 = 4.
    const auto twoThirdsOn = [](double end, double control) { return (end + 2.0 * control) / 3.0; };
    cairo_curve_to(context, twoThirdsOn(penX, controlX), twoThirdsOn(penY, controlY),
                   twoThirdsOn(x, controlX), twoThirdsOn(y, controlY), x, y);
}

void AddRoundedRectangle(cairo_t* context, double x, double y, double width, double height, double radius)
{
    // A rectangle of 248 by 56 cuts a radius of 40 down to 28. A zero or negative size also brings
    // the radius to zero or below and so takes the plain branch.
    radius = std::min({radius, width / 2.0, height / 2.0});
    if (radius <= 0.0)
    {
        cairo_rectangle(context, x, y, width, height);
        return;
    }
    cairo_new_sub_path(context);
    // Runs clockwise from the top right corner; cairo joins each arc to the last with a line,
    // which makes the straight sides.
    cairo_arc(context, x + width - radius, y + radius, radius, -QUARTER_TURN, 0.0);
    cairo_arc(context, x + width - radius, y + height - radius, radius, 0.0, QUARTER_TURN);
    cairo_arc(context, x + radius, y + height - radius, radius, QUARTER_TURN, 2.0 * QUARTER_TURN);
    cairo_arc(context, x + radius, y + radius, radius, 2.0 * QUARTER_TURN, 3.0 * QUARTER_TURN);
    cairo_close_path(context);
}

// A command holds until the next letter, so "L 1 1 2 2" draws two lines. Text that begins with a
// number fails, as no command is set yet. On failure, the segments already read stay in the path.
bool AddSvgPath(cairo_t* context, std::string_view text)
{
    char command = 0;
    for (SkipSeparators(text); !text.empty(); SkipSeparators(text))
    {
        if (std::isalpha(static_cast<unsigned char>(text.front())))
        {
            command = text.front();
            text.remove_prefix(1);
            if (command == 'Z' || command == 'z')
            {
                cairo_close_path(context);
                continue;
            }
        }
        if (!AddSvgSegment(context, command, text))
            return false;

        // Further points after a move draw lines.
        if (command == 'M' || command == 'm')
            command = command == 'M' ? 'L' : 'l';
    }
    return true;
}

} // namespace engine
