/*
 * Works out which parts of the screen differ between two lists of copies, the one shown and the
 * next one. damage matches equal calls through a hash map, marks the area of each unmatched one
 * and checks that the matched ones kept their order. The marked areas are merged into disjoint
 * rects, which are then grown around stretched copies. When there are too many rects, or they
 * cover too much, the result is false.
 */
#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace engine {

namespace {

constexpr int kMaxRects = 64;
constexpr double kMostOfTheFrame = 0.6;

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Rects that only share an edge do not overlap: one spanning x 0 to 10 and one from 10 to 20 stay
// apart.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool turned(const DrawCall& c) {
    return c.angle != 0.0 || c.flip != SDL_FLIP_NONE;
}

// SDL stretches an unturned copy whose truncated destination differs from its source size.
bool stretched(const DrawCall& c) {
    return !turned(c) && !c.drawn &&
           (static_cast<int>(c.dst.w) != c.src.w || static_cast<int>(c.dst.h) != c.src.h);
}

// Adds r, merging every rect it touches, so the rects stay disjoint.
void add(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    // Each merge starts the search again, because the larger r may now touch rects it had already
    // passed.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (overlaps(rects[i], r)) {
                r = unite(rects[i], r);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
    }
    rects.push_back(r);
}

}  // namespace

bool DrawCall::operator==(const DrawCall& o) const {
    return texture == o.texture && fullSource == o.fullSource && sameRect(src, o.src) &&
           dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h &&
           angle == o.angle && center.x == o.center.x && center.y == o.center.y && flip == o.flip &&
           mod == o.mod;
}

// center and fullSource are left out, which only costs a few collisions: calls that are equal
// still get equal hashes, as the map needs.
std::size_t DrawCallHash::operator()(const DrawCall& c) const {
    std::size_t h = std::hash<const void*>()(c.texture);
    for (float v : {c.dst.x, c.dst.y, c.dst.w, c.dst.h}) h = h * 1000003u ^ std::hash<float>()(v);
    for (int v : {c.src.x, c.src.y, c.src.w, c.src.h, c.flip})
        h = h * 1000003u ^ std::hash<int>()(v);
    h = h * 1000003u ^ std::hash<double>()(c.angle);
    h = h * 1000003u ^ (std::size_t(c.mod.r) << 24 | std::size_t(c.mod.g) << 16 |
                        std::size_t(c.mod.b) << 8 | c.mod.a);
    return h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect coverage(const DrawCall& c) {
    if (!turned(c))
        return {static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                static_cast<int>(c.dst.h)};
    // The turned rect's bounding box, with room for SDL's rounding of the turned copy.
    const double a = c.angle * M_PI / 180.0, cs = std::cos(a), sn = std::sin(a);
    // The centre is relative to the destination's corner. A 100 by 20 copy at (0, 0) with centre
    // (50, 10), turned by 90 degrees, spans about x 40 to 60 and y -40 to 60 before the margin.
    const double px = c.dst.x + c.center.x, py = c.dst.y + c.center.y;
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (double cx : {double(c.dst.x), double(c.dst.x + c.dst.w)})
        for (double cy : {double(c.dst.y), double(c.dst.y + c.dst.h)}) {
            double x = px + (cx - px) * cs - (cy - py) * sn;
            double y = py + (cx - px) * sn + (cy - py) * cs;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    constexpr int kMargin = 3;
    int ix = static_cast<int>(std::floor(x0)) - kMargin,
        iy = static_cast<int>(std::floor(y0)) - kMargin;
    return {ix, iy, static_cast<int>(std::ceil(x1)) + kMargin - ix,
            static_cast<int>(std::ceil(y1)) + kMargin - iy};
}

bool damage(const std::vector<DrawCall>& shown, const std::vector<DrawCall>& next, int width,
            int height, std::vector<SDL_Rect>& out, std::vector<bool>* fresh) {
    out.clear();
    if (fresh) fresh->assign(next.size(), false);
    const SDL_Rect screen{0, 0, width, height};
    auto mark = [&](const DrawCall& c) {
        SDL_Rect r = coverage(c);
        // Clipped to the screen, so a change wholly outside it marks nothing.
        if (SDL_Rect on; SDL_IntersectRect(&r, &screen, &on)) add(out, on);
    };
    // Copies in one list and not the other change what is on screen; those in both must keep
    // their order.
    std::unordered_map<DrawCall, int, DrawCallHash> left;
    // Counted, since the same copy may be drawn more than once. With A, A, B shown and A, B, C
    // next, C is new and one A is left over.
    for (const DrawCall& c : shown) ++left[c];
    std::vector<const DrawCall*> keptNext, keptShown;
    for (std::size_t i = 0; i < next.size(); ++i) {
        const DrawCall& c = next[i];
        auto it = left.find(c);
        if (it != left.end() && it->second > 0) {
            --it->second;
            keptNext.push_back(&c);
        } else {
            mark(c);
            if (fresh) (*fresh)[i] = true;
        }
    }
    // next used up its matches from the front, so the surplus is taken from the back: in that
    // example the second A is marked, and the kept calls are A, B in both lists.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        // A copy equal to no copy (a NaN in it) is not in the map: it changed.
        auto l = left.find(*it);
        if (l == left.end() || l->second > 0) {
            if (l != left.end()) --l->second;
            mark(*it);
        } else {
            keptShown.push_back(&*it);
        }
    }
    std::reverse(keptShown.begin(), keptShown.end());
    // Two kept copies that changed places may cover each other differently though neither was
    // marked, so the rects in out would not tell the whole change.
    if (!std::equal(keptNext.begin(), keptNext.end(), keptShown.begin(), keptShown.end(),
                    [](const DrawCall* a, const DrawCall* b) { return *a == *b; }))
        return false;
    // Stretched copies cut by a rect are taken in whole.
    for (bool grown = true; grown && out.size() <= kMaxRects;) {
        grown = false;
        for (const DrawCall& c : next) {
            if (!stretched(c)) continue;
            SDL_Rect r = coverage(c), on;
            if (!SDL_IntersectRect(&r, &screen, &on)) continue;
            for (const SDL_Rect& d : out)
                if (overlaps(d, on) && !holds(d, on)) {
                    // A rect {0, 0, 10, 10} cutting a copy at {5, 5, 20, 20} becomes {0, 0, 25,
                    // 25}, which may now cut another copy, hence the new pass. Both loops must be
                    // left at once, as add changes the vector being walked.
                    add(out, on);
                    grown = true;
                    break;
                }
            if (grown) break;
        }
    }
    // The rects are disjoint, so no pixel is counted twice. At 1080 by 1920 the limit is 1244160
    // pixels: a full-width band 1100 high passes, one 1200 high does not. With no rects at all the
    // result is true: nothing changed.
    double area = 0;
    for (const SDL_Rect& r : out) area += double(r.w) * r.h;
    return out.size() <= kMaxRects && area <= kMostOfTheFrame * double(width) * height;
}

}  // namespace engine
