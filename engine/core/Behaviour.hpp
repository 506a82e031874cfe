#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class Node;

// Argument a button or a delayed call may pass to a method: a node (pieces created at run
// time pass themselves) and/or a text given in the scene file.
struct MethodArgs {
    Node* sender = nullptr;
    std::string text;
};

// A scripted component. Lifecycle, in order: constructor (declares methods and fields),
// fields bound from the scene, Awake, Start (before its first Update), Update/FixedUpdate
// each frame while the node is active in the hierarchy, OnDestroy.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void Start() {}
    // The base versions note that a class does not use them, so that a still scene can idle.
    virtual void Update() { usesUpdate_ = false; }
    virtual void FixedUpdate() { usesFixedUpdate_ = false; }
    // After every Update, delayed call and routine of the frame.
    virtual void LateUpdate() { usesLateUpdate_ = false; }
    virtual void OnDestroy() {}
    // The window changed size (App::setScreenSize); anchors follow by themselves, this is for
    // what a behaviour laid out from the screen size.
    virtual void ScreenResized() {}

    bool enabled = true;

    // Public methods by name: used by buttons of a scene file and by delayed calls.
    bool hasMethod(const std::string& name) const;
    // Calls the named method; false (and an error logged) when it does not exist.
    bool callMethod(const std::string& name, const MethodArgs& args = {});
    std::vector<std::string> methodNames() const;

    // Delayed calls by method name, in scaled time.
    void Invoke(const std::string& method, float delaySeconds);
    void InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds);
    void CancelInvoke();                           // all of this behaviour's delayed calls
    void CancelInvoke(const std::string& method);  // those of one method
    bool IsInvoking(const std::string& method) const;

    // Routines: the first step runs before this returns.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Declared fields (for the scene check and the binder).
    struct FieldDecl {
        std::string name;
        bool optional = false;
        bool isList = false;
        // Binds one node (or, for a list, appends one); returns false when the node lacks the
        // component the field needs.
        std::function<bool(Node&)> bind;
        bool bound = false;
    };
    std::vector<FieldDecl>& fieldDecls() { return fields_; }

    // Internal lifecycle flags used by the app.
    bool awoken = false;
    bool started = false;
    // False once the base Update/FixedUpdate/LateUpdate ran, i.e. the class has no per-frame
    // work.
    bool wantsFrames() const { return usesUpdate_ || usesFixedUpdate_ || usesLateUpdate_; }

protected:
    void method(const std::string& name, std::function<void()> fn);
    void method(const std::string& name, std::function<void(const MethodArgs&)> fn);

    // Field bound from the scene: a node, or a component of type T on it. The scene names the
    // node explicitly ("fields": {"name": "path"}) or, by default, the node with the field's name.
    void field(const std::string& name, Handle<Node>& ref, bool optional = false);
    template <class T>
    void field(const std::string& name, Handle<T>& ref, bool optional = false) {
        fields_.push_back({name, optional, false, [&ref](Node& n) {
                               ref = n.template getHandle<T>();
                               return bool(ref);
                           }});
    }
    void fieldList(const std::string& name, std::vector<Handle<Node>>& list);
    template <class T>
    void fieldList(const std::string& name, std::vector<Handle<T>>& list) {
        fields_.push_back({name, true, true, [&list](Node& n) {
                               auto h = n.template getHandle<T>();
                               if (!h) return false;
                               list.push_back(h);
                               return true;
                           }});
    }

private:
    std::map<std::string, std::function<void(const MethodArgs&)>> methods_;
    std::vector<FieldDecl> fields_;
    bool usesUpdate_ = true;
    bool usesFixedUpdate_ = true;
    bool usesLateUpdate_ = true;
};

}  // namespace engine
