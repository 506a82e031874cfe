#pragma once
#include <string>

namespace engine {
class App;
}

namespace quivela {

// The outside addresses, from assets/config/enlaces.json. A missing or unreadable file or key
// is logged as an error and leaves that address empty.
struct Enlaces {
    std::string terminos;    // terms-and-conditions page
    std::string privacidad;  // privacy-policy page
    std::string tienda;      // the app's store page (rating, share text)
    std::string correo;      // contact mail address
};

Enlaces CargarEnlaces(engine::App& app);

// Opens a web address through the device; an empty address is logged and nothing opens.
void AbrirDireccion(engine::App& app, const std::string& direccion);

}  // namespace quivela
