#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Node.hpp"

namespace engine {
class Random;
class Scene;
}  // namespace engine

namespace quivela {

enum class RespuestaGranja { Izquierda, Derecha, Ninguna };

// The two farms of LlevameACasa and its evaluation copy, with no game flow: an animal pool 1
// to N, K animals per farm drawn without repetition into the first K holders of each farm,
// the central animal (never the same twice in a row, any of the pool), its frame, the three
// answer buttons and the answer rule. A holder shows its animal in the image of its first
// child; "AnimalCentral" shows the central animal and its parent's image is the frame.
class GranjasLlevameACasa {
public:
    static constexpr int kHuecos = 6;
    // Holder names in holder order.
    static const std::array<const char*, kHuecos> kNombresIzq;
    static const std::array<const char*, kHuecos> kNombresDch;

    // "Imagenes/Juegos/LlevameACasa/b<id>".
    static std::string RutaAnimal(int id);

    // Declares the scene references by name to the owner's binder: `campo(name, handle)` for
    // the twelve holders and botonIzq, botonDch, botonAbajo.
    template <class Campo>
    void DeclararCampos(Campo&& campo) {
        for (std::size_t i = 0; i < kHuecos; ++i) {
            campo(kNombresIzq[i], huecosIzq[i]);
            campo(kNombresDch[i], huecosDch[i]);
        }
        campo("botonIzq", botonIzq);
        campo("botonDch", botonDch);
        campo("botonAbajo", botonAbajo);
    }
    // Looks up the scene object named "AnimalCentral" (when play starts).
    void BuscarAnimalCentral(engine::Scene& escena);

    // The pool 1 to n and its working copy.
    void RellenarListasIntsAnimales(int numeroAnimalesACrear);
    // A farm animal: a random id out of the working copy, appended to the both-farms list.
    int SorteoAnimalesList(engine::Random& random);
    // k into both farm counts; the first k holders of the left farm, then of the right, each
    // shown with a new animal.
    void RellenarGranjas(engine::Random& random, int k);
    // The first fill: the pool 1 to n, then k animals per farm. Hides and empties nothing.
    void Rellenar(engine::Random& random, int n, int k);
    // Every holder hidden (the right farm, then the left) and the three farm lists emptied.
    void VaciarGranjas();
    // A refill: VaciarGranjas, then Rellenar. The central animal stays as it is.
    void Recargar(engine::Random& random, int n, int k);

    // The next central animal: any id of the pool but the previous one.
    int SorteoAnimalCentral(engine::Random& random);
    // Draws the next central animal, shows it on "AnimalCentral" and keeps it in
    // animalCentralInt.
    void MostrarAnimalCentral(engine::Random& random);
    // Whether the answer is right for the central animal.
    bool EsAcierto(RespuestaGranja respuesta) const;

    // The central animal's frame tint, and the three answer buttons shown or hidden.
    void PintarMarco(engine::Color color);
    void MostrarBotones(bool mostrar);

    std::array<engine::Handle<engine::Node>, kHuecos> huecosIzq;
    std::array<engine::Handle<engine::Node>, kHuecos> huecosDch;
    engine::Handle<engine::Node> animalcentral;
    engine::Handle<engine::Node> botonIzq;
    engine::Handle<engine::Node> botonDch;
    engine::Handle<engine::Node> botonAbajo;

    std::vector<int> listaAnimalesTotalesInt;
    std::vector<int> copiaListaAnimalesTotalesInt;
    std::vector<int> listaAnimalesEnGranjaIzq;
    std::vector<int> listaAnimalesEnGranjaDch;
    std::vector<int> listaAnimalesAmbasGranjas;
    int animalCentralInt = 0;
    int animalCentralOld = 0;
    int animalElegido = 0;
    int numeroAnimalesGranjaInicialIzqInt = 0;
    int numeroAnimalesGranjaInicialDchInt = 0;

private:
    void RellenarGranja(engine::Random& random,
                        std::array<engine::Handle<engine::Node>, kHuecos>& huecos, int k,
                        std::vector<int>& lista);
};

}  // namespace quivela
