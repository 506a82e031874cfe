#include "engine/ui/Image.hpp"

#include <cmath>

namespace engine {

void Image::setFillAmount(float f) {
    fill_ = std::isnan(f) ? 0.f : (f < 0.f ? 0.f : (f > 1.f ? 1.f : f));
}

std::string Image::spriteName() const {
    const std::size_t slash = sprite.rfind('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

}  // namespace engine
