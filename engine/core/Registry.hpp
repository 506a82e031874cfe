#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

// Behaviour classes by name, so scene files can name them. Filled by the game at start-up.
class Registry {
public:
    using Factory = std::function<std::shared_ptr<Behaviour>()>;

    template <class T>
    void add(const std::string& className) {
        factories_[className] = [] { return std::make_shared<T>(); };
    }
    bool has(const std::string& className) const { return factories_.count(className) > 0; }
    std::shared_ptr<Behaviour> create(const std::string& className) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
