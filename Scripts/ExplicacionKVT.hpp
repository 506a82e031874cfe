#pragma once
#include "engine/core/Behaviour.hpp"

namespace quivela {

// The page that explains the KVT points; its one action returns to the statistics.
class ExplicacionKVT : public engine::Behaviour {
public:
    ExplicacionKVT();
    void CerrarPanelExplicacionKVT();
};

}  // namespace quivela
