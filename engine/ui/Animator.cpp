/*
 * Moves a node's position, scale, rotation and colours along timed clips. Starting a clip
 * snapshots the node into base_ and sets the clock t_ to zero; each later frame adds its time and
 * works the pose out again from clip, clock and snapshot, so rounding errors don't build up. Once
 * the clock reaches the clip's length, the clip's end mode keeps the pose, puts the snapshot back
 * or starts over. With nothing playing, the idle clip takes over. The scene-file part at the end
 * drops tweens with the wrong number of values, which the playing code relies on when it indexes
 * them.
 */
#include "engine/ui/Animator.hpp"

#include <nlohmann/json.hpp>
#include "engine/core/SceneReader.hpp"
#include "engine/core/WidgetKinds.hpp"
#include "engine/ui/Widgets.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {

// Turns linear progress 0..1 into eased progress. The result may leave 0..1: OutBack peaks near
// 1.1 before settling on 1, and OutElastic swings around 1.
float eased(Ease e, float t) {
    constexpr float kPi = 3.14159265f;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1.f, u = t - 1.f;
            return 1.f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::OutElastic:
            // The ends are fixed by hand because the formula doesn't land exactly: at t = 1 it
            // gives about 1.0005.
            if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
            return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * (2.f * kPi / 3.f)) +
                   1.f;
        // Four parabolas joined end to end, each shifted to its own low point. For t = 0.5 the
        // second applies: 0.5 - 1.5 / 2.75 is about -0.045, giving 0.766.
        case Ease::OutBounce: {
            const float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1.f / d1) return n1 * t * t;
            if (t < 2.f / d1) return t -= 1.5f / d1, n1 * t * t + 0.75f;
            if (t < 2.5f / d1) return t -= 2.25f / d1, n1 * t * t + 0.9375f;
            return t -= 2.625f / d1, n1 * t * t + 0.984375f;
        }
    }
    return t;
}

// k isn't clamped, so an easing that overshoots carries the value past b.
float lerp(float a, float b, float k) {
    return a + (b - a) * k;
}

}  // namespace

float Clip::length() const {
    float len = 0.f;
    for (auto& t : tweens) len = std::max(len, t.delay + t.duration);
    return len;
}

namespace {

void applyPose(Node& n, const Vec2& pos, const Vec2& scale, float rot) {
    n.rect().anchoredPosition = pos;
    n.rect().scale = scale;
    n.rect().rotation = rot;
}

}  // namespace

// A colour whose component the node lacks keeps its default here, and restore() skips it by the
// same test.
Animator::Pose Animator::capture() const {
    Pose p;
    Node& n = node();
    p.position = n.rect().anchoredPosition;
    p.scale = n.rect().scale;
    p.rotation = n.rect().rotation;
    if (auto* img = n.get<Image>()) p.imageColor = img->color;
    if (auto* txt = n.get<Text>()) p.textColor = txt->color;
    return p;
}

void Animator::restore(const Pose& p) {
    Node& n = node();
    applyPose(n, p.position, p.scale, p.rotation);
    if (auto* img = n.get<Image>()) img->color = p.imageColor;
    if (auto* txt = n.get<Text>()) txt->color = p.textColor;
}

// The clock stands still while the node is hidden, and the clip goes on from the same point when
// it shows again.
void Animator::frameStep(float scaledSeconds, float) {
    if (node().activeInHierarchy()) advance(scaledSeconds);
}

void Animator::SetTrigger(const std::string& name) {
    log_.push_back(name);
    auto it = clips.find(name);
    if (it == clips.end()) return;  // a trigger without a clip only shows in the log
    play(name);
}

// The clip must exist in clips, as both callers check, since clips[name] would add an empty one.
// The pose at time 0 is applied at once, without waiting for the next frame.
void Animator::play(const std::string& name) {
    // An interrupted Reset clip is undone before the new snapshot, or its half-way pose would
    // become the new base. An interrupted Hold or Loop clip leaves its pose in place, and the new
    // clip starts from that.
    if (!current_.empty() && clips.count(current_) && clips[current_].end == ClipEnd::Reset)
        restore(base_);
    base_ = capture();
    current_ = name;
    t_ = 0.f;
    apply(clips[name], 0.f);
}

// Sets the pose for time t. Tweens run in list order, so of two on one property the later wins
// once its delay has passed. With a delay of 0.5 and a duration of 1, t = 1 gives raw 0.5, which
// OutQuad makes 0.75: an offset from 0 to 100 stands at 75.
void Animator::apply(const Clip& clip, float t) {
    Node& n = node();
    for (const Tween& tw : clip.tweens) {
        // Until its delay is over a tween writes nothing, so the property keeps the value it has,
        // also after a loop wraps round.
        if (t < tw.delay) continue;
        // A zero duration jumps straight to the end value and avoids dividing by zero.
        const float raw = tw.duration > 0.f ? std::min(1.f, (t - tw.delay) / tw.duration) : 1.f;
        const float k = eased(tw.ease, raw);
        auto v = [&](std::size_t i) { return lerp(tw.from[i], tw.to[i], k); };
        switch (tw.property) {
            case TweenProperty::Position:
                n.rect().anchoredPosition = {base_.position.x + v(0), base_.position.y + v(1)};
                break;
            case TweenProperty::Scale:
                n.rect().scale = {v(0), v(1)};
                break;
            case TweenProperty::Rotation:
                n.rect().rotation = v(0);
                break;
            case TweenProperty::Alpha:
                // Scales the snapshot's alpha, not the current one, which would shrink further on
                // each frame.
                if (auto* img = n.get<Image>()) img->color.a = base_.imageColor.a * v(0);
                if (auto* txt = n.get<Text>()) txt->color.a = base_.textColor.a * v(0);
                break;
            case TweenProperty::Color: {
                const Color c{v(0), v(1), v(2), v(3)};
                // Unlike Alpha, this tints the text only when the node has no image.
                if (auto* img = n.get<Image>())
                    img->color = c;
                else if (auto* txt = n.get<Text>())
                    txt->color = c;
                break;
            }
        }
    }
}

void Animator::advance(float dt) {
    if (current_.empty()) {
        if (idleClip.empty() || !clips.count(idleClip)) return;
        play(idleClip);
        // The idle clip loops whatever end its file gave. The change stays in clips, so a later
        // trigger of the same name loops too.
        clips[idleClip].end = ClipEnd::Loop;
    }
    const Clip& clip = clips[current_];
    t_ += dt;
    const float len = clip.length();
    if (t_ < len) {
        apply(clip, t_);
        return;
    }
    switch (clip.end) {
        case ClipEnd::Hold:
            // A frame can step past the end, so the pose is applied once more at exactly the
            // clip's length. Clearing current_ lets the idle clip start on the next advance.
            apply(clip, len);
            current_.clear();
            break;
        case ClipEnd::Reset:
            restore(base_);
            current_.clear();
            break;
        case ClipEnd::Loop:
            // The time beyond the end is carried over: 1.25 in a clip of length 1 goes on at 0.25.
            // An empty clip has length 0, for which fmod would give NaN.
            t_ = len > 0.f ? std::fmod(t_, len) : 0.f;
            apply(clip, t_);
            break;
    }
}

// ---- Scene files ----

namespace {

using json = nlohmann::json;

void buildAnimator(const json& j, Node& n, const std::string& where, SceneReader& r) {
    r.unknownKeys(j, {"clips", "idle"}, where + " animator");
    auto& a = n.add<Animator>();
    a.idleClip = j.value("idle", std::string());
    if (!j.contains("clips")) return;
    for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) {
        const std::string cw = where + " clip \"" + it.key() + "\"";
        r.unknownKeys(it.value(), {"end", "tweens"}, cw);
        Clip clip;
        r.choose<ClipEnd>(
            it.value(), "end",
            {{"hold", ClipEnd::Hold}, {"reset", ClipEnd::Reset}, {"loop", ClipEnd::Loop}}, clip.end,
            cw);
        for (const json& tj : it.value().value("tweens", json::array())) {
            r.unknownKeys(tj, {"prop", "from", "to", "duration", "delay", "ease"}, cw);
            Tween t;
            r.choose<TweenProperty>(tj, "prop",
                                    {{"position", TweenProperty::Position},
                                     {"scale", TweenProperty::Scale},
                                     {"rotation", TweenProperty::Rotation},
                                     {"alpha", TweenProperty::Alpha},
                                     {"color", TweenProperty::Color}},
                                    t.property, cw);
            r.choose<Ease>(tj, "ease",
                           {{"linear", Ease::Linear},
                            {"inQuad", Ease::InQuad},
                            {"outQuad", Ease::OutQuad},
                            {"inOutQuad", Ease::InOutQuad},
                            {"outBack", Ease::OutBack},
                            {"outElastic", Ease::OutElastic},
                            {"outBounce", Ease::OutBounce}},
                           t.ease, cw);
            if (tj.contains("duration"))
                t.duration =
                    r.number(tj["duration"], cw, "duration", SceneReader::kMaxLength, t.duration);
            if (tj.contains("delay"))
                t.delay = r.number(tj["delay"], cw, "delay", SceneReader::kMaxLength, 0.f);
            // The property must be read before this, since it decides both the bound and the
            // number of values wanted.
            const float bound = t.property == TweenProperty::Scale ? SceneReader::kMaxScale
                                                                   : SceneReader::kMaxLength;
            t.from = r.values(tj.value("from", json::array()), cw, bound);
            t.to = r.values(tj.value("to", json::array()), cw, bound);
            const std::size_t want =
                t.property == TweenProperty::Color                                              ? 4
                : (t.property == TweenProperty::Position || t.property == TweenProperty::Scale) ? 2
                                                                                                : 1;
            // A missing "from" or "to" counts as empty and is reported too. Only tweens with the
            // right count are kept, so apply() can index them unchecked.
            if (t.from.size() != want || t.to.size() != want)
                r.problem(cw + ": \"from\" and \"to\" of " +
                          tj.value("prop", std::string("scale")) + " need " + std::to_string(want) +
                          " numbers");
            else
                clip.tweens.push_back(std::move(t));
        }
        a.clips[it.key()] = std::move(clip);
    }
}

}  // namespace

void addAnimatorKind(WidgetKinds& kinds) {
    kinds.add("animator", buildAnimator);
}

}  // namespace engine
