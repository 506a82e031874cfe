/*
 * Draws and evaluates the plus and minus formulas of the cards. The three level parameters are
 * first turned into a family, or into none when the combination is not supported. Both draws then
 * take signs and operands from that family: the correct one repeats until its value is not 0, the
 * wrong one until it differs from the central number. Each has a bounded number of tries and a
 * fixed fallback, so neither can loop for ever.
 */
#include "Scripts/Juegos/CualSoy/FormulasCualSoy.hpp"

#include "engine/core/Random.hpp"

namespace quivela {

namespace {

// Draws before a loop takes its fallback: far beyond what any family needs in practice.
constexpr int kIntentos = 1000;

// Random's whole-number range leaves out its upper bound; the + 1 makes b a possible result.
int Entre(engine::Random& random, int a, int b) {
    return random.range(a, b + 1);
}

// The sign draws; none when they give no formula.
std::optional<std::vector<char>> SorteoSignos(engine::Random& random,
                                              const FamiliaFormulas& familia) {
    const auto signo = [](int d) { return d == 0 ? '+' : '-'; };
    if (!familia.conHuecos) {
        std::vector<char> signos;
        // One sign for each operand after the first.
        for (int i = 1; i < familia.operandos; ++i) signos.push_back(signo(Entre(random, 0, 1)));
        return signos;
    }
    // If the draws are even, d1 = 2 takes 1/3 of the cases and d1 = 1 with d2 = 2 another 1/9, so
    // 4 in 9 draws give no formula.
    const int d1 = Entre(random, 0, 2);
    if (d1 == 2) return std::nullopt;
    const int d2 = Entre(random, 0, d1 == 0 ? 1 : 2);
    if (d2 == 2) return std::nullopt;
    return std::vector<char>{signo(d1), signo(d2)};
}

void SorteoOperandos(engine::Random& random, const FamiliaFormulas& familia, Formula& f) {
    f.operandos.clear();
    for (int i = 0; i < familia.operandos; ++i)
        f.operandos.push_back(Entre(random, familia.minimo, familia.maximo));
}

// Counts the operands on like an odometer (last one fastest); false once every combination
// has been seen.
bool SiguientesOperandos(const FamiliaFormulas& familia, std::vector<int>& operandos) {
    // With a range of 1 to 7, {1, 7} becomes {2, 1}: the last operand wraps to the bottom and
    // carries to the one before. When all of them wrap, the operands are back at the bottom and
    // the count is over.
    for (auto i = operandos.size(); i-- > 0;) {
        if (operandos[i] < familia.maximo) {
            ++operandos[i];
            return true;
        }
        operandos[i] = familia.minimo;
    }
    return false;
}

}  // namespace

std::string Formula::Texto() const {
    const char* separador[2][2] = {{"+", "-"}, {" + ", " - "}};
    const bool conBlancos = operandos.size() == 2;
    std::string texto;
    for (std::size_t i = 0; i < operandos.size(); ++i) {
        // The sign before operand i is signos[i - 1]; the two conditions index the table as 0 or
        // 1.
        if (i > 0) texto += separador[conBlancos][signos[i - 1] == '-'];
        texto += std::to_string(operandos[i]);
    }
    return texto;
}

// "5+-3--1" is worth 5 + (-3) - (-1) = 3. The signs must number one fewer than the operands, since
// they are read without a bounds check.
int Formula::Valor() const {
    if (operandos.empty()) return 0;
    int valor = operandos[0];
    for (std::size_t i = 1; i < operandos.size(); ++i)
        valor = signos[i - 1] == '-' ? valor - operandos[i] : valor + operandos[i];
    return valor;
}

std::optional<FamiliaFormulas> FamiliaDeFormulas(int longitud, int dificultadRespuestas,
                                                 int dificultadNumeros) {
    // 0 stands for an unsupported length and is turned away on the next line.
    const int operandos = longitud == 1 ? 2 : longitud == 2 ? 3 : 0;
    if (operandos == 0 || dificultadRespuestas < 1 || dificultadRespuestas > 2) return std::nullopt;
    if (operandos == 2 && dificultadRespuestas == 2) return std::nullopt;
    const bool conHuecos = dificultadRespuestas == 2;
    switch (dificultadNumeros) {
        case 1:
            if (operandos != 2) return std::nullopt;
            return FamiliaFormulas{2, 1, 4, false};
        case 2:
            return FamiliaFormulas{operandos, 1, 7, conHuecos};
        case 3:
            if (operandos != 3) return std::nullopt;
            return FamiliaFormulas{3, -12, 11, conHuecos};
        default:
            return std::nullopt;
    }
}

Formula SorteoFormulaCorrecta(engine::Random& random, const FamiliaFormulas& familia) {
    Formula f;
    for (int intento = 0; intento < kIntentos; ++intento) {
        // Signs are drawn again on every try, along with the operands; a result such as 4 - 4 is
        // dropped for being 0.
        auto signos = SorteoSignos(random, familia);
        if (!signos) continue;  // no formula: the value 0, drawn again
        f.signos = std::move(*signos);
        SorteoOperandos(random, familia, f);
        if (f.Valor() != 0) return f;
    }
    // The range tops are all positive, so this sum cannot be 0: the smallest is 4 + 4 = 8.
    f.signos.assign(static_cast<std::size_t>(familia.operandos - 1), '+');
    f.operandos.assign(static_cast<std::size_t>(familia.operandos), familia.maximo);
    return f;
}

std::optional<Formula> SorteoFormulaIncorrecta(engine::Random& random,
                                               const FamiliaFormulas& familia, int central) {
    // Drawn once and not retried, so the blank cards keep their share of the board.
    auto signos = SorteoSignos(random, familia);
    if (!signos) return std::nullopt;
    Formula f{{}, std::move(*signos)};
    for (int intento = 0; intento < kIntentos; ++intento) {
        SorteoOperandos(random, familia, f);
        if (f.Valor() != central) return f;
    }
    f.operandos.assign(static_cast<std::size_t>(familia.operandos), familia.minimo);
    // Moves on only while the value still matches: for "1 + 1" and a central 2, the next operands
    // {1, 2} give 3 and end the search.
    while (f.Valor() == central && SiguientesOperandos(familia, f.operandos)) {
    }
    return f;  // every family's range has several values, so one of them differs
}

}  // namespace quivela
