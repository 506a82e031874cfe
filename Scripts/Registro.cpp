#include "Scripts/Registro.hpp"

#include "Scripts/ControladorGeneral.hpp"
#include "Scripts/ListaJuegos.hpp"
#include "Scripts/SoundManager.hpp"

namespace quivela {

void RegistrarControladores(engine::Registry& registro) {
    registro.add<ListaJuegos>("ListaJuegos");
    registro.add<ControladorGeneral>("ControladorGeneral");
    registro.add<SoundManager>("SoundManager");
}

}  // namespace quivela
