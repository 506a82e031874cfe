// Turned numbers: which ones get a line under them, and a halo ink that every formula colour
// reads against.
#include <gtest/gtest.h>

#include "Scripts/Juegos/Piezas/NumeroGirado.hpp"
#include "engine/core/Contrast.hpp"

namespace quivela {
namespace {

TEST(NumeroGirado, SubrayaLoQueGiradoSeLeeComoOtroNumero) {
    struct Caso {
        const char* texto;
        bool subrayado;
    };
    for (const Caso c :
         {Caso{"6", true}, Caso{"9", true}, Caso{"66", true}, Caso{"69", true}, Caso{"86", true},
          Caso{"98", true}, Caso{"-6", true}, Caso{"9 - 6", true}, Caso{"1", true},
          Caso{"17", true}, Caso{"3 + 1", true}, Caso{"5+-3--1", true}, Caso{"7", false},
          Caso{"8", false}, Caso{"63", false}, Caso{"6 + 3", false}, Caso{"-244", false},
          Caso{"0", false}, Caso{"", false}}) {
        EXPECT_EQ(SubrayarAlGirar(c.texto), c.subrayado) << c.texto;
    }
}

// Formula colours: each channel from 0 to 0.75; every one stands at least 3 : 1 from its halo.
TEST(NumeroGirado, ElHaloContrastaConCadaColorDeFormula) {
    float peor = 21.f;
    for (int r = 0; r <= 15; ++r)
        for (int g = 0; g <= 15; ++g)
            for (int b = 0; b <= 15; ++b) {
                const engine::Color c{r * 0.05f, g * 0.05f, b * 0.05f, 1};
                peor = std::min(peor, engine::contrastRatio(c, TintaDeHalo(c)));
            }
    EXPECT_GE(peor, 3.f);
}

}  // namespace
}  // namespace quivela
