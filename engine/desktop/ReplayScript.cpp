/*
 * Turns the text of a recorded session into steps and plays them on the app. parseReplay cuts each
 * line into a verb and one argument and stops at the first bad line, while runReplay goes on past
 * a failed step and counts it. Each step carries its line number from the first half to the
 * second, so that a failure at run time can still be traced to the script.
 */
#include "engine/desktop/ReplayScript.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/core/App.hpp"
#include "engine/desktop/Screenshot.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {

// A decimal number ("2.5", "-3", "1e3"); no leading space, hexadecimal, "inf" or "nan".
bool parseNumber(const std::string& text, float& out) {
    // The character check keeps out what strtof would take by itself, such as "inf", "0x10" or
    // leading spaces. The end check then refuses "1e" or "2-3", and isfinite refuses "1e99", which
    // overflows. out may have been written even when the result is false.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos)
        return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

std::string rest(const std::string& line, std::size_t from) {
    auto start = line.find_first_not_of(" \t", from);
    if (start == std::string::npos) return {};
    auto end = line.find_last_not_of(" \t\r");
    return line.substr(start, end - start + 1);
}

}  // namespace

bool parseRunSeconds(const std::string& text, float& out) {
    return parseNumber(text, out) && out >= 0.f && out <= kMaxRunSeconds;
}

std::string badRunSeconds(const std::string& text) {
    // The cast prints the limit as 10000000, without the six decimals to_string gives a float.
    return "bad number of seconds '" + text + "' (from 0 to " +
           std::to_string(static_cast<long>(kMaxRunSeconds)) + ")";
}

std::vector<ReplayStep> parseReplay(const std::string& text, std::string& error) {
    std::vector<ReplayStep> steps;
    error.clear();
    // A byte-order mark some editors write at the start is no part of the first step.
    const std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.rfind(kBom, 0) == 0 ? text.substr(kBom.size()) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Without a '#', find gives npos and the whole line is kept. The cut comes before any
        // parsing, so a node name or file name cannot contain '#'.
        std::string line = rest(raw.substr(0, raw.find('#')), 0);
        if (line.empty()) continue;
        auto space = line.find_first_of(" \t");
        std::string verb = line.substr(0, space);
        std::string arg = space == std::string::npos ? "" : rest(line, space);
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(number) + ": " + what;
            return steps;
        };
        ReplayStep step;
        step.line = number;
        if (arg.empty()) return fail("'" + verb + "' needs an argument");
        if (verb == "tap") {
            std::istringstream parts(arg);
            std::string a, b, extra;
            parts >> a >> b >> extra;
            float x = 0, y = 0;
            // Exactly two numbers make a point; anything else is a node name, spaces included.
            // "tap 540 960" taps the point (540, 960), while "tap Door 2" and "tap 1 2 3" look for
            // nodes called "Door 2" and "1 2 3".
            if (!b.empty() && extra.empty() && parseNumber(a, x) && parseNumber(b, y)) {
                step.kind = ReplayStep::Kind::TapPoint;
                step.point = {x, y};
            } else {
                step.kind = ReplayStep::Kind::TapNode;
                step.text = arg;
            }
        } else if (verb == "wait") {
            step.kind = ReplayStep::Kind::Wait;
            if (!parseRunSeconds(arg, step.seconds)) return fail(badRunSeconds(arg));
        } else if (verb == "screenshot") {
            step.kind = ReplayStep::Kind::Screenshot;
            step.text = arg;
        } else {
            return fail("unknown step '" + verb + "'");
        }
        steps.push_back(step);
    }
    return steps;
}

ReplayOutcome runReplay(App& app, const std::vector<ReplayStep>& steps) {
    ReplayOutcome out;
    for (const auto& step : steps) {
        std::string where = "replay line " + std::to_string(step.line) + ": ";
        switch (step.kind) {
            case ReplayStep::Kind::TapNode:
                if (!app.tapNode(step.text)) {
                    app.log().warning(where + "nothing to tap at '" + step.text + "'");
                    ++out.failedSteps;
                }
                break;
            case ReplayStep::Kind::TapPoint:
                // Unlike a node tap, a point tap never counts as failed, whatever lies under it.
                app.tapCanvas(step.point);
                break;
            case ReplayStep::Kind::Wait:
                app.advance(step.seconds);
                break;
            case ReplayStep::Kind::Screenshot:
                // Drawn afresh, so a tap just made shows even before the next frame.
                if (app.renderer()) app.renderer()->draw(app);
                if (!saveScreenshot(app, step.text)) {
                    app.log().error(where + "no screenshot written to " + step.text);
                    // Counted in both totals, so unwrittenScreenshots is never more than
                    // failedSteps.
                    ++out.failedSteps;
                    ++out.unwrittenScreenshots;
                }
                break;
        }
    }
    return out;
}

}  // namespace engine
