#pragma once
// What a piece of code prints on this process's stdout and stderr (its children's included).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/testkit/Harness.hpp"

namespace mediatest {

inline std::string printedBy(const std::function<void()>& body) {
    quivela::test::TempDir dir;
    const std::string path = dir.file("printed.txt");
    std::fflush(nullptr);
    const int saved[2] = {dup(1), dup(2)};
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 1);
    dup2(file, 2);
    close(file);
    body();
    std::fflush(nullptr);
    dup2(saved[0], 1);
    dup2(saved[1], 2);
    close(saved[0]);
    close(saved[1]);
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace mediatest
