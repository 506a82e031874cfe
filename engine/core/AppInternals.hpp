#pragma once
// Engine-private state of the app: delayed calls, routines, pending destruction and loads.
// Game code never includes this.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class App;
class Behaviour;
class Node;
class Scene;

// Delayed calls of behaviour methods by name.
class Scheduler {
public:
    void add(Behaviour& owner, const std::string& method, double due, float repeat);
    void cancel(const Behaviour* owner, const std::string* method);  // null method: all
    bool has(const Behaviour* owner, const std::string& method) const;
    bool empty() const;
    // The earliest due time of a live call; infinity when there is none.
    double nextDue() const;
    // Runs every call due at `now` that was scheduled before this pass began; calls added
    // meanwhile wait for a later pass. Repeating calls run at most once a pass.
    void run(double now);

private:
    struct Entry {
        std::weak_ptr<Behaviour> owner;
        const Behaviour* ownerPtr;
        std::string method;
        double due;
        float repeat;  // <= 0: once
        unsigned long long order;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    unsigned long long nextOrder_ = 1;
};

// Coroutines owned by behaviours.
class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineId start(Behaviour& owner, Routine routine, double now, unsigned long long frame);
    void stop(RoutineId id);
    void stopAll(const Behaviour* owner);
    bool running(RoutineId id) const;
    bool empty() const;
    // The earliest time a live routine resumes (minus infinity: on the next frame); infinity
    // when there is none.
    double nextDue() const;
    // Resumes every routine whose wait is over. Frame waits are held while `holdFrames`.
    void run(double now, unsigned long long frame, bool holdFrames);
    void clear();

private:
    struct Entry {
        std::weak_ptr<Behaviour> owner;
        const Behaviour* ownerPtr;
        Routine::handle_type handle;
        unsigned long long id;
        double due = 0;                // resume when now >= due (seconds wait)
        unsigned long long frame = 0;  // resume on a frame after this one (frame wait)
        bool waitFrame = false;
        std::function<float()> clock;  // a WaitOn: resume once clockElapsed >= clockSeconds
        float clockSeconds = 0.f;
        float clockElapsed = 0.f;
        bool running = false;
        bool stopped = false;
    };
    // Runs one step; false when the routine ended (or failed).
    bool step(Entry& e, double now, unsigned long long frame);
    void sweep();
    std::vector<std::unique_ptr<Entry>> entries_;
    unsigned long long nextId_ = 1;
};

// What a scene being built collects before it goes live.
struct SceneBuild {
    std::vector<std::weak_ptr<Behaviour>> pendingAwake;
};

struct AppInternals {
    Scheduler scheduler;
    RoutineRunner routines;
    std::vector<Handle<Node>> pendingDestroy;
    std::vector<Handle<Node>> keptRoots;
    std::string pendingScene;
    bool hasPendingScene = false;
    SceneBuild* building = nullptr;  // set while a scene file is turned into nodes
    int busyDepth = 0;               // > 0 inside a frame, a load or an input dispatch
    bool inFrame = false;
    double fixedAccumulator = 0.0;
};

// Called when a behaviour is attached to a node of a scene: Awake at once, or after the
// fields are bound when the scene is being built.
void behaviourAttached(App& app, Behaviour& b);

}  // namespace engine
