/*
 * Runs a timed fade over a node and everything below it. show records each image and text with its
 * alpha, frameStep counts real seconds down, and fade writes the recorded alphas, scaled, through
 * handles, passing over components that are gone.
 */
#include "engine/ui/Toast.hpp"

#include <algorithm>

#include "engine/core/Node.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {

template <class F>
void eachBelow(Node& n, const F& visit) {
    visit(n);
    for (std::size_t i = 0; i < n.childCount(); ++i) eachBelow(*n.child(i), visit);
}

}  // namespace

void Toast::show(float seconds) {
    if (left_ > 0.f) fade(1.f);  // a toast still showing: its own alphas again first
    images_.clear();
    texts_.clear();
    eachBelow(node(), [&](Node& n) {
        if (auto h = n.getHandle<Image>()) images_.emplace_back(h, h->color.a);
        if (auto h = n.getHandle<Text>()) texts_.emplace_back(h, h->color.a);
    });
    // At least two fades long, so the ramps never overlap: show(0.1) lasts 0.4 s.
    total_ = left_ = std::max(seconds, 2.f * kFade);
    node().setActive(true);
    fade(0.f);
}

void Toast::frameStep(float, float realSeconds) {
    left_ = std::max(0.f, left_ - realSeconds);
    if (left_ == 0.f) {
        // Full alphas return before hiding, so the next show does not record faded ones.
        fade(1.f);
        node().setActive(false);
        return;
    }
    fade(std::min({1.f, (total_ - left_) / kFade, left_ / kFade}));
}

void Toast::fade(float k) {
    for (auto& [image, alpha] : images_)
        if (image) image->color.a = alpha * k;
    for (auto& [text, alpha] : texts_)
        if (text) text->color.a = alpha * k;
}

}  // namespace engine
