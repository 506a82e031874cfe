#pragma once
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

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

// The board slots of a container by the index their buttons pass (the first `cuantos`
// indices; a child whose button passes none of them is left out, an index no child passes
// stays null).
inline std::vector<engine::Handle<engine::Node>> HuecosPorIndice(
    const engine::Handle<engine::Node>& contenedor, int cuantos) {
    std::vector<engine::Handle<engine::Node>> huecos(static_cast<std::size_t>(cuantos));
    if (!contenedor) return huecos;
    for (const auto& hijo : contenedor->children()) {
        const auto* boton = hijo->get<engine::Button>();
        if (!boton) continue;
        if (const auto i = IndiceDelBoton({nullptr, boton->actionArg}, cuantos))
            huecos[static_cast<std::size_t>(*i)] = hijo->handle();
    }
    return huecos;
}

// Draws a board of "cam" pictures on its slots: slot i shows picture ids[i] on its child 0,
// hidden where the id is 0.
inline void DibujarHuecos(const std::vector<engine::Handle<engine::Node>>& huecos,
                          std::span<const int> ids) {
    for (std::size_t i = 0; i < huecos.size() && i < ids.size(); ++i) {
        engine::Node* hueco = huecos[i].get();
        engine::Node* imagen = hueco ? hueco->child(0) : nullptr;
        if (!imagen) continue;
        imagen->setActive(ids[i] != 0);
        if (ids[i] != 0)
            if (auto* dibujo = imagen->get<engine::Image>()) dibujo->sprite = RutaImagenCam(ids[i]);
    }
}

// Sets an animation trigger on a scene object that has an animator; anything else is left.
inline void DispararEn(engine::Node* nodo, const std::string& trigger) {
    if (!nodo) return;
    if (auto* animador = nodo->get<engine::Animator>()) animador->SetTrigger(trigger);
}

}  // namespace quivela
