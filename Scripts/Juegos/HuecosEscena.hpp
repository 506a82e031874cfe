#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Animator.hpp"

namespace quivela {

// The index a board piece of the scene passes with its button ("arg"), when it is a whole
// number in 0..cuantos-1. Indices are bound in the scene, never read from object names.
inline std::optional<int> IndiceDelBoton(const engine::MethodArgs& args, int cuantos) {
    int indice = -1;
    const char* fin = args.text.data() + args.text.size();
    const auto [p, error] = std::from_chars(args.text.data(), fin, indice);
    if (error != std::errc{} || p != fin || indice < 0 || indice >= cuantos) return std::nullopt;
    return indice;
}

// The first `maximo` children of a board container of the scene, in child order.
inline std::vector<engine::Handle<engine::Node>> HijosDe(
    const engine::Handle<engine::Node>& contenedor, std::size_t maximo) {
    std::vector<engine::Handle<engine::Node>> hijos;
    if (!contenedor) return hijos;
    for (std::size_t i = 0; i < contenedor->childCount() && i < maximo; ++i)
        hijos.push_back(contenedor->child(i)->handle());
    return hijos;
}

// Sets an animation trigger on a scene object that has an animator; anything else is left.
inline void DispararEn(engine::Node* nodo, const std::string& trigger) {
    if (!nodo) return;
    if (auto* animador = nodo->get<engine::Animator>()) animador->SetTrigger(trigger);
}

}  // namespace quivela
