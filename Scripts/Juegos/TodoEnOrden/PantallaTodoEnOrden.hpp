#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Juegos/TodoEnOrden/SecuenciaTodoEnOrden.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class Random;
struct Time;
}  // namespace engine

namespace quivela {

// The screen of TodoEnOrden and its evaluation copy, with no game flow: the round's draws on
// the answer buttons, the display that shows the sequence one fading picture at a time, the
// answer strip where each counted tap lands with its mark, and the rounds' marks.
class PantallaTodoEnOrden {
public:
    static constexpr int kBotonesPorFila = 5;

    // Declares the scene references to the owner's binder: `campo(name, handle)`, with the
    // first `marcas` round marks (imagenAciertoFallo1...) and the second button row when
    // `dosFilas`.
    template <class Campo>
    void DeclararCamposPantalla(Campo&& campo, std::size_t marcas, bool dosFilas) {
        campo("contenedorObjMemorizaIniciales", contenedorObjMemorizaIniciales);
        campo("contenedorObjMemorizaRespuestas", contenedorObjMemorizaRespuestas);
        campo("contenedorBotonesRespuestas1", contenedorBotonesRespuestas1);
        if (dosFilas) campo("contenedorBotonesRespuestas2", contenedorBotonesRespuestas2);
        campo("tituloMemoriza", tituloMemoriza);
        campo("tituloPulsaLosObj", tituloPulsaLosObj);
        campo("numObjetivosText", numObjetivosText);
        for (std::size_t k = 0; k < marcas && k < imagenesAciertoFallo.size(); ++k)
            campo("imagenAciertoFallo" + std::to_string(k + 1), imagenesAciertoFallo[k]);
    }

    // When the scene starts: every picture id, an empty working copy, the first slot.
    void PrepararPantalla();
    // A round: the titles of the showing, the draws (numeroObjetosDiferentes pictures, a
    // sequence of numeroObjetosAMemorizar, the buttons of numeroFilasRespuestas rows) with
    // their pictures on the buttons and the length on its label; no tap counts yet.
    void PrepararRonda(engine::Random& random);
    // The sequence on the display, each picture fading out over `velocidad`; then the strip,
    // the answer title and the buttons, taps open, and `alAcabar`.
    engine::Routine MostrarImagenesAMemorizar(const engine::Time& tiempo,
                                              std::vector<int> secuencia, float velocidad,
                                              std::function<void()> alAcabar);
    // A tap on an answer button while taps are open: its picture lands on the strip with its
    // mark; the judged tap (Ignorado when none counts).
    RespuestaSecuencia::Toque AnadirRespuesta(engine::Node& boton);
    void MostrarFilas(bool visibles);
    // Round n's (0-based) mark and the strip's tint.
    void MarcarRonda(int ronda, bool acierto);
    // Before the next round: the lists cleared, the copy refilled, the strip emptied and hidden,
    // the display shown, the buttons hidden.
    void VaciarRonda();

    int numeroObjetosAMemorizar = 0;
    int numeroObjetosDiferentes = 0;
    int numeroFilasRespuestas = 0;
    int slotRespuestaActual = 0;
    float velocidadPasarObjetos = 0.f;
    std::vector<int> listaObjetosTotalesInt;
    std::vector<int> copiaListaObjetosTotalesInt;
    std::vector<int> listaObjetosElegidos;
    std::vector<int> listaImagenesAMemorizar;
    std::vector<int> listaImagenesBotonesRespuestasTemp;  // the ids in button order

    engine::Handle<engine::Node> contenedorObjMemorizaIniciales;
    engine::Handle<engine::Image> contenedorObjMemorizaRespuestas;
    engine::Handle<engine::Node> contenedorBotonesRespuestas1;
    engine::Handle<engine::Node> contenedorBotonesRespuestas2;
    engine::Handle<engine::Node> tituloMemoriza;
    engine::Handle<engine::Node> tituloPulsaLosObj;
    engine::Handle<engine::Text> numObjetivosText;
    std::array<engine::Handle<engine::Image>, 5> imagenesAciertoFallo;  // imagenAciertoFallo1..5

private:
    RespuestaSecuencia respuesta_;
};

}  // namespace quivela
