#pragma once
#include <array>
#include <vector>

#include "Scripts/Juegos/ControladorJuego.hpp"
#include "Scripts/Juegos/SecuenciaTodoEnOrden.hpp"

namespace quivela {

// Memory game 2: a sequence of pictures shown one at a time, then tapped back in order on 5
// or 10 answer buttons; an answer strip shows each tap with its mark. Five rounds, no clock;
// the pause stops time.
class TodoEnOrden : public ControladorJuego {
public:
    TodoEnOrden();

    void ObjetoClicado(engine::Node& boton);
    void Acierto();
    void Fallo();
    void AcabarOSiguiente();
    void EmpezarNuevaRonda();
    engine::Routine MostrarImagenesAMemorizar(std::vector<int> secuencia, float velocidad);

    int turnosJugados = 0;
    int numeroObjetosAMemorizar = 0;
    int numeroObjetosDiferentes = 0;
    int numeroFilasRespuestas = 0;
    int slotRespuestaActual = 0;
    float velocidadPasarObjetos = 0.f;
    bool fallado = false;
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

protected:
    void InicioPropio() override;
    void RellenarJuegoInicial(int nivelJuego) override;

private:
    void MostrarFilas(bool visibles);
    void MarcarRonda(const char* marca, engine::Color tinte);

    RespuestaSecuencia respuesta_;
};

}  // namespace quivela
