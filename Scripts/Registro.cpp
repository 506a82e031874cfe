/*
 * Binds the names written in scene files to the C++ behaviour classes that implement them. The
 * single function fills the engine's registry, one entry per class, covering the shared
 * controllers, the screens, the games and the variants whose names end in Inicial. It runs once at
 * start-up, and main calls it before loading the first scene so that the names are known by then.
 */
#include "Scripts/Registro.hpp"

#include "Scripts/ControladorCanvasGeneral.hpp"
#include "Scripts/ControladorEntrenamientoDiario.hpp"
#include "Scripts/ControladorEstadisticas.hpp"
#include "Scripts/ControladorEstadisticasFinEntren.hpp"
#include "Scripts/ControladorGeneral.hpp"
#include "Scripts/ControladorInicioBienvenida.hpp"
#include "Scripts/ControladorInicioGeneral.hpp"
#include "Scripts/ControladorTodosLosJuegos.hpp"
#include "Scripts/ExplicacionKVT.hpp"
#include "Scripts/Juegos/AComer.hpp"
#include "Scripts/Juegos/CualSoy.hpp"
#include "Scripts/Juegos/DeMenorAMayor.hpp"
#include "Scripts/Juegos/Descubreme.hpp"
#include "Scripts/Juegos/DulceDefensa.hpp"
#include "Scripts/Juegos/EnElEspejo.hpp"
#include "Scripts/Juegos/EncuentraMiPareja.hpp"
#include "Scripts/Juegos/Encuentrame.hpp"
#include "Scripts/Juegos/HoraDelPostre.hpp"
#include "Scripts/Juegos/IgualQueTu.hpp"
#include "Scripts/Juegos/Iguales.hpp"
#include "Scripts/Juegos/Inicial/AComerInicial.hpp"
#include "Scripts/Juegos/Inicial/EncuentrameInicial.hpp"
#include "Scripts/Juegos/Inicial/LlevameACasaInicial.hpp"
#include "Scripts/Juegos/Inicial/ResultadosEvaluacion.hpp"
#include "Scripts/Juegos/Inicial/TodoEnOrdenInicial.hpp"
#include "Scripts/Juegos/Laboratorio.hpp"
#include "Scripts/Juegos/LlevameACasa.hpp"
#include "Scripts/Juegos/Pulsame.hpp"
#include "Scripts/Juegos/Repetidos.hpp"
#include "Scripts/Juegos/SigueElCamino.hpp"
#include "Scripts/Juegos/Stop.hpp"
#include "Scripts/Juegos/TodoEnOrden.hpp"
#include "Scripts/ListaJuegos.hpp"
#include "Scripts/SoundManager.hpp"

namespace quivela {

// The name is a literal separate from the class, so renaming a class leaves existing scenes
// working, while changing the literal means changing the scene files that use it. A new behaviour
// needs both its include and its line here.
void RegistrarControladores(engine::Registry& registro) {
    registro.add<ListaJuegos>("ListaJuegos");
    registro.add<ControladorGeneral>("ControladorGeneral");
    registro.add<SoundManager>("SoundManager");
    registro.add<ControladorInicioBienvenida>("ControladorInicioBienvenida");
    registro.add<ControladorInicioGeneral>("ControladorInicioGeneral");
    registro.add<ControladorTodosLosJuegos>("ControladorTodosLosJuegos");
    registro.add<ControladorEstadisticas>("ControladorEstadisticas");
    registro.add<ExplicacionKVT>("ExplicacionKVT");
    registro.add<ControladorEntrenamientoDiario>("ControladorEntrenamientoDiario");
    registro.add<ControladorEstadisticasFinEntren>("ControladorEstadisticasFinEntren");
    registro.add<ControladorCanvasGeneral>("ControladorCanvasGeneral");
    registro.add<EnElEspejo>("EnElEspejo");
    registro.add<Encuentrame>("Encuentrame");
    registro.add<EncuentraMiPareja>("EncuentraMiPareja");
    registro.add<DeMenorAMayor>("DeMenorAMayor");
    registro.add<Descubreme>("Descubreme");
    registro.add<Iguales>("Iguales");
    registro.add<IgualQueTu>("IgualQueTu");
    registro.add<Laboratorio>("Laboratorio");
    registro.add<LlevameACasa>("LlevameACasa");
    registro.add<Pulsame>("Pulsame");
    registro.add<SigueElCamino>("SigueElCamino");
    registro.add<HoraDelPostre>("HoraDelPostre");
    registro.add<Repetidos>("Repetidos");
    registro.add<Stop>("Stop");
    registro.add<CualSoy>("CualSoy");
    registro.add<AComer>("AComer");
    registro.add<DulceDefensa>("DulceDefensa");
    registro.add<TodoEnOrden>("TodoEnOrden");
    // These variants are classes of their own, registered beside the full games, so a scene
    // chooses between AComer and AComerInicial purely by the name it gives.
    registro.add<LlevameACasaInicial>("LlevameACasaInicial");
    registro.add<EncuentrameInicial>("EncuentrameInicial");
    registro.add<AComerInicial>("AComerInicial");
    registro.add<TodoEnOrdenInicial>("TodoEnOrdenInicial");
    registro.add<ResultadosEvaluacion>("ResultadosEvaluacion");
}

}  // namespace quivela
