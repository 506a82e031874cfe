#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

// A formula of two or three whole numbers joined by plus and minus signs.
struct Formula {
    std::vector<int> operandos;  // 2 or 3
    std::vector<char> signos;    // '+' or '-', one fewer than the operands

    // Two operands: "3 + 1", "4 - 2"; three: bare signs, so negatives read "5+-3--1".
    std::string Texto() const;
    // Left to right in integer arithmetic.
    int Valor() const;
};

// A formula family: how many operands, their range and the sign scheme.
struct FamiliaFormulas {
    int operandos = 2;
    int minimo = 1, maximo = 4;  // operand range, both included
    // Sign scheme of dificultadRespuestas 2: d1 from 0 to 2, then d2 from 0 to 1 (d1 = 0) or
    // 0 to 2 (d1 = 1); d1 = 2, and d1 = 1 with d2 = 2, give no formula.
    bool conHuecos = false;
};

// The family of (longitudRespuestas, dificultadRespuestas, dificultadNumeros), or none. Besides
// (1,1,1), (1,1,2), (2,1,2), (2,2,2) and (2,2,3), the triple (2,1,3) of Desafio levels 13 to
// 17 reads as its fields say: three operands from -12 to 11 with plus and minus signs.
std::optional<FamiliaFormulas> FamiliaDeFormulas(int longitud, int dificultadRespuestas,
                                                 int dificultadNumeros);

// The correct formula: drawn (signs, then operands) until its value is not 0. After many
// draws without one it takes every operand at the range's top joined by plus signs.
Formula SorteoFormulaCorrecta(engine::Random& random, const FamiliaFormulas& familia);

// A wrong formula: signs drawn once (none when they give no formula: the card shows the empty
// text), operands drawn again while the value equals `central`. After many such draws it takes
// the first operands, counting up from the range's bottom, whose value differs.
std::optional<Formula> SorteoFormulaIncorrecta(engine::Random& random,
                                               const FamiliaFormulas& familia, int central);

}  // namespace quivela
