/*
 * Loads the outside addresses from a JSON asset and opens them through the device, logging
 * failures instead of throwing.
 */
#include "Scripts/Enlaces.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/App.hpp"

namespace quivela {

namespace {

std::string Leer(const nlohmann::json& j, const char* clave, engine::Log& log) {
    auto it = j.find(clave);
    // The type test comes before get, which would throw on a value that is not a string.
    if (it == j.end() || !it->is_string() || it->get<std::string>().empty()) {
        log.error(std::string("config/enlaces.json: missing address \"") + clave + "\"");
        return {};
    }
    return it->get<std::string>();
}

}  // namespace

Enlaces CargarEnlaces(engine::App& app) {
    const std::string ruta = app.config().assetsDir + "/config/enlaces.json";
    std::ifstream f(ruta);
    // With exceptions off, a failed parse yields a discarded value, which is not an object, so a
    // missing file and broken JSON share the branch below.
    auto j = nlohmann::json::parse(f, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) {
        app.log().error("cannot read " + ruta);
        return {};
    }
    // Filled by position, so this order must follow the fields of Enlaces.
    return {Leer(j, "terminos", app.log()), Leer(j, "privacidad", app.log()),
            Leer(j, "tienda", app.log()), Leer(j, "correo", app.log())};
}

void AbrirDireccion(engine::App& app, const std::string& direccion) {
    if (direccion.empty()) {
        app.log().error("no address to open");
        return;
    }
    app.device().openUrl(direccion);
}

}  // namespace quivela
