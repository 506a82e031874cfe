/*
 * Keeps a behaviour's table of named methods and its list of scene fields, and passes delayed
 * calls and routines on to the app's scheduler and routine runner. A name has to be registered
 * through method() before Invoke or InvokeRepeating accepts it, since both look it up at once. The
 * timing calls fetch the app with appOrNull() first, so on an unattached behaviour they do nothing
 * and answer false or an empty id.
 */
#include "engine/core/Behaviour.hpp"

#include "engine/core/App.hpp"
#include "engine/core/AppInternals.hpp"

namespace engine {

Behaviour::~Behaviour() = default;

bool Behaviour::hasMethod(const std::string& name) const {
    return methods_.count(name) > 0;
}

bool Behaviour::callMethod(const std::string& name, const MethodArgs& args) {
    auto it = methods_.find(name);
    if (it == methods_.end()) {
        if (App* a = appOrNull())
            a->log().error("no method \"" + name + "\" on the behaviour of \"" + node().name() +
                           "\"");
        return false;
    }
    auto fn = it->second;  // the call may change the table
    fn(args);
    return true;
}

std::vector<std::string> Behaviour::methodNames() const {
    std::vector<std::string> out;
    for (auto& [name, _] : methods_) out.push_back(name);
    return out;
}

void Behaviour::method(const std::string& name, std::function<void()> fn) {
    // The wrapper drops the arguments so that both overloads fill one table; registering a name
    // again replaces its earlier entry.
    methods_[name] = [fn = std::move(fn)](const MethodArgs&) { fn(); };
}

void Behaviour::method(const std::string& name, std::function<void(const MethodArgs&)> fn) {
    methods_[name] = std::move(fn);
}

void Behaviour::Invoke(const std::string& methodName, float delaySeconds) {
    App* a = appOrNull();
    if (!a) return;
    if (!hasMethod(methodName)) {
        a->log().error("Invoke: no method \"" + methodName + "\" on \"" + node().name() + "\"");
        return;
    }
    // The due time is absolute: at time 10 a delay of 2.5 falls due at 12.5. A repeat of 0 makes
    // it a single call.
    a->internals().scheduler.add(*this, methodName, a->time().time + double(delaySeconds), 0.f);
}

void Behaviour::InvokeRepeating(const std::string& methodName, float delaySeconds,
                                float repeatSeconds) {
    App* a = appOrNull();
    if (!a) return;
    if (!hasMethod(methodName)) {
        a->log().error("InvokeRepeating: no method \"" + methodName + "\" on \"" + node().name() +
                       "\"");
        return;
    }
    // A zero or negative interval repeats once a frame.
    const float repeat = repeatSeconds > 0.f ? repeatSeconds : 1e-6f;
    // The repeat must stay above zero here, because the scheduler takes zero or less as a one-time
    // call.
    a->internals().scheduler.add(*this, methodName, a->time().time + double(delaySeconds), repeat);
}

void Behaviour::CancelInvoke() {
    if (App* a = appOrNull()) a->internals().scheduler.cancel(this, nullptr);
}

void Behaviour::CancelInvoke(const std::string& methodName) {
    if (App* a = appOrNull()) a->internals().scheduler.cancel(this, &methodName);
}

bool Behaviour::IsInvoking(const std::string& methodName) const {
    App* a = appOrNull();
    return a && a->internals().scheduler.has(this, methodName);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    App* a = appOrNull();
    if (!a) return {};
    return a->internals().routines.start(*this, std::move(routine), a->time().time,
                                         a->time().frameCount);
}

void Behaviour::StopRoutine(RoutineId id) {
    if (App* a = appOrNull()) a->internals().routines.stop(id);
}

void Behaviour::StopAllRoutines() {
    if (App* a = appOrNull()) a->internals().routines.stopAll(this);
}

bool Behaviour::IsRoutineRunning(RoutineId id) const {
    App* a = appOrNull();
    return a && a->internals().routines.running(id);
}

void Behaviour::field(const std::string& name, Handle<Node>& ref, bool optional) {
    // The lambda holds a reference to the handle, so the handle must stay alive for as long as the
    // binder may call it.
    fields_.push_back({name, optional, false, [&ref](Node& n) {
                           ref = n.handle();
                           return true;
                       }});
}

void Behaviour::fieldList(const std::string& name, std::vector<Handle<Node>>& list) {
    // Each bind appends and nothing here clears the list, so binding the same node twice enters it
    // twice.
    fields_.push_back({name, true, true, [&list](Node& n) {
                           list.push_back(n.handle());
                           return true;
                       }});
}

}  // namespace engine
