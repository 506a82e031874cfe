#include "tests/pantallas/Solapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toast.hpp"
#include "tests/pantallas/Pantallas.hpp"

namespace quivela::prueba {

namespace {

constexpr float kHolgura = 2.f;  // canvas units two things may share before they overlap
// A line carries its font's spacing above and below the letters: this share of the size,
// each side, is no letter.
constexpr float kInterlineado = 0.17f;

// Overlaps meant to be, beyond a text on what it is drawn on (a label on its button, a number
// on its card): a text, by node name, and the text or picture it may lie on.
struct Permitido {
    const char* texto;
    const char* otro;
};
constexpr std::array<Permitido, 0> kPermitidos{};
// Cards that pass over the screen for a moment (a toast): what lies under them is not read.
constexpr std::array<const char*, 1> kCapasDePaso{"toastAviso"};

struct Dibujo {
    const engine::Node* nodo;
    Cuadro cuadro;
    std::string texto;  // empty for a picture
};

// The lowest and highest of the corners along an axis.
std::pair<float, float> Sombra(const Cuadro& c, engine::Vec2 eje) {
    float lo = 1e9f, hi = -1e9f;
    for (const engine::Vec2& p : c.esquina) {
        const float d = p.x * eje.x + p.y * eje.y;
        lo = std::min(lo, d), hi = std::max(hi, d);
    }
    return {lo, hi};
}

// The two directions across the sides of a (possibly turned) rect, of unit length.
std::array<engine::Vec2, 2> Ejes(const Cuadro& c) {
    std::array<engine::Vec2, 2> out;
    for (int i = 0; i < 2; ++i) {
        const engine::Vec2 lado = c.esquina[i + 1] - c.esquina[i];
        const float largo = std::hypot(lado.x, lado.y);
        out[i] = largo > 0.f ? engine::Vec2{-lado.y / largo, lado.x / largo} : engine::Vec2{1, 0};
    }
    return out;
}

// The rects share more than the allowance along every axis that could part them.
bool SeSolapan(const Cuadro& a, const Cuadro& b) {
    for (const Cuadro* c : {&a, &b})
        for (engine::Vec2 eje : Ejes(*c)) {
            const auto [alo, ahi] = Sombra(a, eje);
            const auto [blo, bhi] = Sombra(b, eje);
            if (std::min(ahi, bhi) - std::max(alo, blo) <= kHolgura) return false;
        }
    return true;
}

bool Contiene(const Cuadro& fuera, const Cuadro& dentro) {
    for (engine::Vec2 eje : Ejes(fuera)) {
        const auto [flo, fhi] = Sombra(fuera, eje);
        const auto [dlo, dhi] = Sombra(dentro, eje);
        if (dlo < flo - kHolgura || dhi > fhi + kHolgura) return false;
    }
    return true;
}

bool EsAncestro(const engine::Node& a, const engine::Node& n) {
    for (const engine::Node* p = &n; p; p = p->parent())
        if (p == &a) return true;
    return false;
}

bool Permitida(const engine::Node& texto, const engine::Node& otro) {
    for (const Permitido& p : kPermitidos)
        if (texto.name() == p.texto && otro.name() == p.otro) return true;
    return false;
}

// The part of the node's rect its image covers, if it draws anything.
std::optional<engine::Rect> Pintado(const engine::Node& n, const engine::Image& i) {
    if (i.color.a <= 0.f || (i.sprite.empty() && !i.drawPlainWhenNoSprite)) return {};
    engine::Rect r = RectPropio(n);
    if (i.fillMethod == engine::FillMethod::None || i.fillAmount() >= 1.f) return r;
    if (i.fillAmount() <= 0.f) return {};
    const float f = i.fillAmount();
    if (i.fillMethod == engine::FillMethod::Horizontal) {
        if (i.fillOrigin == 1) r.x += r.w * (1.f - f);
        r.w *= f;
    } else {
        if (i.fillOrigin == 1) r.y += r.h * (1.f - f);
        r.h *= f;
    }
    return r;
}

// The toast the node shows in, if any. A toast lies over the screen for a few seconds: what
// it covers is read once it has gone, and its own texts among themselves.
const engine::Node* ToastDe(const engine::Node& n) {
    for (const engine::Node* p = &n; p; p = p->parent())
        if (p->get<engine::Toast>()) return p;
    return nullptr;
}

std::string Nombre(const Dibujo& d) {
    return d.texto.empty() ? "picture " + Ruta(*d.nodo)
                           : "text " + Ruta(*d.nodo) + " '" + d.texto.substr(0, 30) + "'";
}

}  // namespace

std::vector<std::string> Solapes(engine::App& app, Medidor& medidor, engine::Node* panel) {
    const engine::Vec2 lienzo = app.canvasSize();
    // What is drawn, in the renderer's order: a node's picture, its text, then its children.
    std::vector<Dibujo> dibujos;
    RecorrerActivos(panel ? *panel : app.scene()->canvas(), [&](engine::Node& n) {
        if (n.rect().scale.x == 0.f || n.rect().scale.y == 0.f) return;
        if (const auto* i = n.get<engine::Image>())
            if (auto r = Pintado(n, *i)) {
                const engine::Rect c = Caja(n);
                // A curtain over the whole screen: what lies under it is not read.
                if (c.x <= kHolgura && c.y <= kHolgura && c.x + c.w >= lienzo.x - kHolgura &&
                    c.y + c.h >= lienzo.y - kHolgura)
                    dibujos.clear();
                const Cuadro cuadro = EnLienzo(n, *r);
                if (std::find(kCapasDePaso.begin(), kCapasDePaso.end(), n.name()) !=
                    kCapasDePaso.end())
                    std::erase_if(dibujos,
                                  [&](const Dibujo& d) { return SeSolapan(d.cuadro, cuadro); });
                dibujos.push_back({&n, cuadro, {}});
            }
        const auto* t = n.get<engine::Text>();
        if (!t || t->color.a <= 0.f) return;
        std::string texto = t->shownText();
        if (texto.empty()) return;
        const float tam = t->resolvedFontSize();
        const engine::Vec2 medida = medidor.Medida(app, *t);
        engine::Rect tinta = TintaPropia(n, *t, medida);
        const float aire = std::min(tam * kInterlineado, tinta.h * 0.25f);
        tinta.y += aire, tinta.h -= 2.f * aire;
        dibujos.push_back({&n, EnLienzo(n, tinta), std::move(texto)});
    });

    std::vector<std::string> out;
    for (std::size_t i = 0; i < dibujos.size(); ++i) {
        const Dibujo& a = dibujos[i];
        if (a.texto.empty()) continue;
        for (std::size_t j = 0; j < dibujos.size(); ++j) {
            const Dibujo& b = dibujos[j];
            if (j == i || (!b.texto.empty() && j < i)) continue;  // each pair of texts once
            if (b.texto.empty()) {
                // Its own background: a picture it is drawn on, or one behind it that holds
                // all its letters.
                if (EsAncestro(*b.nodo, *a.nodo)) continue;
                if (j < i && Contiene(b.cuadro, a.cuadro)) continue;
            }
            if (ToastDe(*a.nodo) != ToastDe(*b.nodo)) continue;
            if (!SeSolapan(a.cuadro, b.cuadro)) continue;
            if (Permitida(*a.nodo, *b.nodo) || (!b.texto.empty() && Permitida(*b.nodo, *a.nodo)))
                continue;
            const engine::Rect ra = Envolvente(a.cuadro), rb = Envolvente(b.cuadro);
            std::ostringstream s;
            s << Nombre(a) << " (x " << ra.x << ".." << ra.x + ra.w << ", y " << ra.y << ".."
              << ra.y + ra.h << ") overlaps " << Nombre(b) << " (x " << rb.x << ".." << rb.x + rb.w
              << ", y " << rb.y << ".." << rb.y + rb.h << ")";
            out.push_back(s.str());
        }
    }
    return out;
}

}  // namespace quivela::prueba
