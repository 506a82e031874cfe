/*
 * Deals animals to two farms, picks the central one and judges the answer. Rellenar builds a pool,
 * and the farms draw from a working copy of it while the central animal comes from the full pool,
 * so it may belong to neither farm. The id lists decide the answers and the images only show them.
 * A refill has to empty the farms first and be followed by a new central animal.
 */
#include "Scripts/Juegos/LlevameACasa/GranjasLlevameACasa.hpp"

#include <algorithm>

#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

// DeclararCampos binds each name to the holder at the same index, and a fill uses the first k, so
// this order decides which holders appear.
const std::array<const char*, GranjasLlevameACasa::kHuecos> GranjasLlevameACasa::kNombresIzq{
    "AnimalIzqCont1_1", "AnimalIzqCont1_2", "AnimalIzqCont2_1",
    "AnimalIzqCont2_2", "AnimalIzqCont3_1", "AnimalIzqCont3_2"};
const std::array<const char*, GranjasLlevameACasa::kHuecos> GranjasLlevameACasa::kNombresDch{
    "AnimalDchCont1_1", "AnimalDchCont1_2", "AnimalDchCont2_1",
    "AnimalDchCont2_2", "AnimalDchCont3_1", "AnimalDchCont3_2"};

std::string GranjasLlevameACasa::RutaAnimal(int id) {
    return "Imagenes/Juegos/LlevameACasa/b" + std::to_string(id);
}

void GranjasLlevameACasa::BuscarAnimalCentral(engine::Scene& escena) {
    if (engine::Node* nodo = escena.findByName("AnimalCentral")) animalcentral = nodo->handle();
}

void GranjasLlevameACasa::RellenarListasIntsAnimales(int numeroAnimalesACrear) {
    listaAnimalesTotalesInt.clear();
    copiaListaAnimalesTotalesInt.clear();
    for (int id = 1; id <= numeroAnimalesACrear; ++id) listaAnimalesTotalesInt.push_back(id);
    // Farm draws use up the copy; the full list stays whole for SorteoAnimalCentral.
    copiaListaAnimalesTotalesInt = listaAnimalesTotalesInt;
}

int GranjasLlevameACasa::SorteoAnimalesList(engine::Random& random) {
    animalElegido = TomarAlAzar(random, copiaListaAnimalesTotalesInt);
    listaAnimalesAmbasGranjas.push_back(animalElegido);
    return animalElegido;
}

// Both farms take from the same shrinking copy, so no animal stands in both. With a pool of 6 and
// 2 per farm, 4 animals are placed and 2 are left for the answer Ninguna.
void GranjasLlevameACasa::RellenarGranja(engine::Random& random,
                                         std::array<engine::Handle<engine::Node>, kHuecos>& huecos,
                                         int k, std::vector<int>& lista) {
    for (int i = 0; i < std::min(k, kHuecos); ++i) {
        if (copiaListaAnimalesTotalesInt.empty()) return;  // a pool too small for the farms
        engine::Node* hueco = huecos[static_cast<std::size_t>(i)].get();
        if (hueco) hueco->setActive(true);
        const int id = SorteoAnimalesList(random);
        // A holder without a node or image still uses up an id that is listed below, so the answer
        // rule keeps working without the picture.
        if (engine::Image* imagen = hueco ? ImagenHija(*hueco) : nullptr)
            imagen->sprite = RutaAnimal(id);
        lista.push_back(id);
    }
}

void GranjasLlevameACasa::RellenarGranjas(engine::Random& random, int k) {
    numeroAnimalesGranjaInicialIzqInt = k;
    numeroAnimalesGranjaInicialDchInt = k;
    RellenarGranja(random, huecosIzq, k, listaAnimalesEnGranjaIzq);
    RellenarGranja(random, huecosDch, k, listaAnimalesEnGranjaDch);
}

void GranjasLlevameACasa::Rellenar(engine::Random& random, int n, int k) {
    RellenarListasIntsAnimales(n);
    RellenarGranjas(random, k);
}

// Needed before a refill because filling only shows holders and appends ids. Going from 5 animals
// per farm to 4 would otherwise leave the fifth holder visible, and old ids would still count as
// right answers.
void GranjasLlevameACasa::VaciarGranjas() {
    for (auto* huecos : {&huecosDch, &huecosIzq})
        for (const auto& hueco : *huecos)
            if (hueco) hueco->setActive(false);
    listaAnimalesEnGranjaIzq.clear();
    listaAnimalesEnGranjaDch.clear();
    listaAnimalesAmbasGranjas.clear();
}

void GranjasLlevameACasa::Recargar(engine::Random& random, int n, int k) {
    VaciarGranjas();
    Rellenar(random, n, k);
}

int GranjasLlevameACasa::SorteoAnimalCentral(engine::Random& random) {
    // animalCentralOld is both the id to avoid and the new result. It starts at 0, which is no
    // animal's id, as the pool begins at 1.
    animalCentralOld = ElementoSinRepetir(random, listaAnimalesTotalesInt, animalCentralOld);
    return animalCentralOld;
}

void GranjasLlevameACasa::MostrarAnimalCentral(engine::Random& random) {
    // The id is drawn and kept even if the node was not found, as EsAcierto judges by the id
    // alone.
    animalCentralInt = SorteoAnimalCentral(random);
    if (animalcentral)
        if (auto* imagen = animalcentral->get<engine::Image>())
            imagen->sprite = RutaAnimal(animalCentralInt);
}

// Farms filled after VaciarGranjas share no animal, so exactly one answer is right. With 2 and 5
// on the left, 1 and 4 on the right and 3 in the centre, only Ninguna is a hit.
bool GranjasLlevameACasa::EsAcierto(RespuestaGranja respuesta) const {
    const auto en = [this](const std::vector<int>& lista) {
        return std::find(lista.begin(), lista.end(), animalCentralInt) != lista.end();
    };
    switch (respuesta) {
        case RespuestaGranja::Izquierda:
            return en(listaAnimalesEnGranjaIzq);
        case RespuestaGranja::Derecha:
            return en(listaAnimalesEnGranjaDch);
        case RespuestaGranja::Ninguna:
            return !en(listaAnimalesAmbasGranjas);
    }
    return false;
}

void GranjasLlevameACasa::PintarMarco(engine::Color color) {
    // The frame is the parent's image, so a central animal that is missing or has no parent leaves
    // nothing to tint.
    if (!animalcentral || !animalcentral->parent()) return;
    if (auto* marco = animalcentral->parent()->get<engine::Image>()) marco->color = color;
}

void GranjasLlevameACasa::MostrarBotones(bool mostrar) {
    for (const auto* boton : {&botonIzq, &botonDch, &botonAbajo})
        if (*boton) (*boton)->setActive(mostrar);
}

}  // namespace quivela
