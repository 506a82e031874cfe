/*
 * Runs the application: the frame loop, scene loading, deferred destruction and pointer input.
 * Entry points that call into behaviours hold a Busy mark; scene loads and node destruction asked
 * for meanwhile are only noted, and settle carries them out when the outermost mark ends. That is
 * what lets a frame keep raw pointers gathered at its start. A behaviour goes through Awake, then
 * Start, then the per-frame calls, guarded by its awoken and started flags, and retire ends its
 * schedules before its node is freed.
 */
#include "engine/core/App.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#include "engine/audio/Audio.hpp"
#include "engine/core/AppInternals.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/Taps.hpp"
#include "engine/core/Viewport.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {

constexpr int kMaxChainedLoads = 16;  // scene loads asked for by the start of a loaded scene

// A node that is off hides its whole subtree from the walk; parents are visited before their
// children.
template <class F>
void forEachActive(Node& n, F&& fn) {
    if (!n.activeSelf()) return;
    fn(n);
    for (std::size_t i = 0; i < n.childCount(); ++i) forEachActive(*n.child(i), fn);
}

// What one frame works on, gathered in one walk of the tree at its start. Raw pointers are
// safe for the frame: destruction and scene loads wait for its end.
struct FrameLists {
    std::vector<Behaviour*> behaviours;  // on nodes active at the start of the frame
    // Widgets with per-frame work, on hidden nodes too, so that a panel shown during the frame
    // animates at once.
    std::vector<Component*> stepping;

    // The walk goes on below hidden nodes with active false, so their widgets are still collected
    // while their behaviours are not.
    void gather(Node& n, bool active) {
        active = active && n.activeSelf();
        for (auto& c : n.components()) {
            Component* p = c.get();
            if (auto* b = dynamic_cast<Behaviour*>(p)) {
                if (active) behaviours.push_back(b);
            } else if (p->stepsEachFrame()) {
                stepping.push_back(p);
            }
        }
        for (std::size_t i = 0; i < n.childCount(); ++i) gather(*n.child(i), active);
    }
};

std::vector<Behaviour*> activeBehaviours(Scene* s) {
    FrameLists lists;
    if (s) lists.gather(s->canvas(), true);
    return std::move(lists.behaviours);
}

// Asked again before each call in a frame, because an earlier behaviour may have disabled this one
// or hidden its node.
bool runnable(Behaviour& b) {
    return b.enabled && b.awoken && b.node().activeInHierarchy();
}

// Marks the app busy; when the outermost mark ends the deferred work runs (destruction,
// scene loads, layout).
class Busy {
public:
    explicit Busy(App& app) : app_(app) { ++app_.internals().busyDepth; }
    ~Busy() {
        if (--app_.internals().busyDepth == 0) settle(app_);
    }
    static void settle(App& app);

private:
    App& app_;
};

}  // namespace

struct AppOps {
    static void retire(App& app, Node& root);
    static void doLoad(App& app, const std::string& name);
    static void runPendingStarts(App& app);
    static void destroyPending(App& app);
    static void applyLayouts(App& app);
};

void behaviourAttached(App& app, Behaviour& b) {
    auto& in = app.internals();
    if (in.building) {
        // During a scene build Awake is put off until doLoad has the complete tree in place, so it
        // can find nodes built after its own.
        in.building->pendingAwake.push_back(
            std::static_pointer_cast<Behaviour>(b.shared_from_this()));
        return;
    }
    Busy busy(app);  // a load asked for in Awake waits until it returns
    b.awoken = true;
    b.Awake();
}

// A seed of 0 takes one from the system clock; any other value is used as given, for repeatable
// runs.
App::App(AppConfig config)
    : config_(std::move(config)),
      store_(std::make_unique<SettingsStore>(
          config_.storePath.empty() ? defaultSettingsPath() : config_.storePath, log_)),
      random_(config_.seed
                  ? config_.seed
                  : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count())),
      device_(std::make_unique<Device>()),
      clock_(std::make_unique<LocalClock>()),
      internals_(std::make_unique<AppInternals>()) {
    log_.echoLevel = config_.logEcho;
    device_->screenSize = {float(config_.windowWidth), float(config_.windowHeight)};
    device_->headless = config_.headless;
    phrases_.load(config_.assetsDir, log_);
    if (!config_.language.empty()) phrases_.setLanguage(config_.language);
}

App::~App() {
    // With the depth held above 0, a Busy mark ending inside an OnDestroy cannot reach settle.
    ++internals_->busyDepth;  // nothing loads while the app goes
    if (scene_) AppOps::retire(*this, scene_->canvas());
    internals_->routines.clear();
    scene_.reset();
}

void App::setRenderer(std::unique_ptr<Renderer> r) {
    renderer_ = std::move(r);
}
void App::setAudio(std::unique_ptr<Audio> a) {
    audio_ = std::move(a);
}
void App::setDevice(std::unique_ptr<Device> d) {
    if (d) device_ = std::move(d);
}

void App::setScreenSize(Vec2 pixels) {
    if (device_->screenSize == pixels) return;
    device_->screenSize = pixels;
    // Taken before the list is gathered, so a node destroyed by one ScreenResized stays in memory
    // until the loop is over.
    Busy busy(*this);
    for (Behaviour* b : activeBehaviours(scene_.get()))
        if (b->awoken) b->ScreenResized();
}

Vec2 App::windowSize() const {
    return renderer_ ? renderer_->outputSize() : device_->screenSize;
}

Vec2 App::canvasSize() const {
    return canvasSizeFor(windowSize());
}

bool App::sceneExists(const std::string& name) const {
    const std::string path = sceneFilePath(*this, name);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// A later request replaces an earlier one still waiting, while an unknown name leaves the waiting
// one alone. Outside any Busy mark the temporary one below loads the scene before this returns.
void App::loadScene(const std::string& name) {
    if (!sceneExists(name)) {
        log_.error("scene \"" + name + "\" not found; staying in \"" + sceneName() + "\"");
        return;
    }
    internals_->pendingScene = name;
    internals_->hasPendingScene = true;
    if (internals_->busyDepth == 0) Busy b(*this);  // no frame running: load now
}

// Keeps the whole branch directly under the canvas: for canvas > Panel > Label, asking for Label
// keeps Panel. The canvas itself has no parent and is refused.
void App::keepAcrossLoads(Node& node) {
    Node* root = &node;
    while (root->parent() && root->parent()->parent()) root = root->parent();
    if (!root->parent()) {
        log_.error("keepAcrossLoads: \"" + node.name() + "\" is not inside a scene's canvas");
        return;
    }
    Handle<Node> h = root->handle();
    auto& kept = internals_->keptRoots;
    if (std::find(kept.begin(), kept.end(), h) == kept.end()) kept.push_back(h);
}

// OnDestroy and the end of every schedule of the tree's components.
void AppOps::retire(App& app, Node& root) {
    for (auto& c : root.components()) {
        c->onDestroyed();
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            if (b->awoken) b->OnDestroy();
            // Done after OnDestroy, so that whatever OnDestroy itself scheduled is ended too.
            app.internals().scheduler.cancel(b, nullptr);
            app.internals().routines.stopAll(b);
        }
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) retire(app, *root.child(i));
}

// Builds the new scene completely before touching the old one, so a failed build leaves the
// current scene running.
void AppOps::doLoad(App& app, const std::string& name) {
    auto& in = app.internals();
    SceneBuild build;
    std::vector<std::string> problems;
    std::unique_ptr<Scene> fresh = buildScene(app, name, build, problems);
    for (auto& p : problems) app.log().error("scene " + name + ": " + p);
    if (!fresh) {
        app.log().error("scene \"" + name + "\" could not be loaded; staying in \"" +
                        app.sceneName() + "\"");
        return;
    }
    if (app.scene_) {
        std::vector<Node*> kept;
        for (auto& h : in.keptRoots)
            if (Node* n = h.get()) kept.push_back(n);
        // Kept branches move before retire walks the old canvas; otherwise their behaviours would
        // get OnDestroy and be freed with the old tree.
        for (Node* n : kept) n->setParent(&fresh->canvas());
        retire(app, app.scene_->canvas());
    }
    app.scene_ = std::move(fresh);  // the old tree is freed here
    // Comes before the Awake calls, so that clips played there count as the new scene's when the
    // audio decides what to let go.
    if (app.audio_) app.audio_->sceneLoaded();
    std::erase_if(in.keptRoots, [](const Handle<Node>& h) { return !h; });
    std::erase_if(in.pendingDestroy, [](const Handle<Node>& h) { return !h; });
    app.time_.timeScale = 1.f;
    // Awake runs for the whole scene before the first Start. An earlier Awake may have removed a
    // behaviour, hence the lock and the check.
    for (auto& w : build.pendingAwake) {
        auto b = w.lock();
        if (!b || b->awoken) continue;
        b->awoken = true;
        b->Awake();
    }
    applyLayouts(app);
    runPendingStarts(app);
}

void AppOps::runPendingStarts(App& app) {
    for (Behaviour* b : activeBehaviours(app.scene())) {
        if (b->started || !runnable(*b)) continue;
        // Set before the call, so a Start that leads back here is not run twice. Disabled
        // behaviours stay unstarted and get their Start in a later frame.
        b->started = true;
        b->Start();
    }
}

// OnDestroy may ask for more destruction, so the list is moved out before it is walked and the
// loop repeats until nothing is added. A node already freed with its parent gives a null handle
// and is skipped.
void AppOps::destroyPending(App& app) {
    auto& in = app.internals();
    while (!in.pendingDestroy.empty()) {
        auto pending = std::move(in.pendingDestroy);
        in.pendingDestroy.clear();
        for (auto& h : pending) {
            Node* n = h.get();
            if (!n) continue;
            std::erase(in.keptRoots, h);
            retire(app, *n);
            n->detachInternal();  // the node and its subtree are freed here
        }
    }
}

void AppOps::applyLayouts(App& app) {
    if (!app.scene()) return;
    // Parents arrange before their children, so a child lays itself out within a size its parent
    // has already settled.
    forEachActive(app.scene()->canvas(), [](Node& n) {
        for (auto& c : n.components()) c->arrange();
    });
}

// Alternates destruction and loading until neither is wanted. With the limit of 16, loads run at
// hops 0 to 15 and a seventeenth request is dropped with an error. The depth is lowered directly
// at the end, not through a Busy, which would call settle again.
void Busy::settle(App& app) {
    auto& in = app.internals();
    ++in.busyDepth;  // loads asked for while settling wait for the loop below
    for (int hops = 0;; ++hops) {
        AppOps::destroyPending(app);
        if (!in.hasPendingScene) break;
        if (hops == kMaxChainedLoads) {
            app.log().error("scene loads keep asking for more loads; stopping at \"" +
                            app.sceneName() + "\"");
            in.hasPendingScene = false;
            break;
        }
        std::string name = std::move(in.pendingScene);
        in.hasPendingScene = false;
        AppOps::doLoad(app, name);
    }
    AppOps::applyLayouts(app);
    --in.busyDepth;
}

// Order within a frame: device outcomes, Start, FixedUpdate, Update, scheduled calls and routines,
// LateUpdate, widget steps. The inner block ends before drawing, so the renderer sees the tree
// after pending loads and destruction.
void App::frame(float seconds) {
    auto& in = *internals_;
    if (in.inFrame) {
        log_.error("App::frame called from inside a frame; ignored");
        return;
    }
    {
        Busy busy(*this);
        in.inFrame = true;
        // Negative and NaN times fail the comparison and count as 0; long ones are cut to the
        // maximum.
        float dt = seconds > 0.f ? std::min(seconds, Time::kMaxFrame) : 0.f;
        time_.unscaledDeltaTime = dt;
        time_.deltaTime = dt * time_.timeScale;
        time_.time += time_.deltaTime;
        time_.unscaledTime += dt;
        ++time_.frameCount;
        // Kept aside because time_.deltaTime is overwritten during fixed steps and a behaviour may
        // change timeScale midway.
        const float frameDelta = time_.deltaTime;

        for (const Device::Outcome& o : device_->takeOutcomes()) {
            if (!o.note.empty())
                log_.write(o.failed() ? LogLevel::Warning : LogLevel::Info, o.note);
            if (outcomeListener_) outcomeListener_(o);
        }

        FrameLists lists;
        if (scene_) lists.gather(scene_->canvas(), true);
        for (Behaviour* b : lists.behaviours) {
            if (b->started || !runnable(*b)) continue;
            b->started = true;
            b->Start();
        }

        // Fixed steps; debt beyond the cap is dropped so a stall cannot cause a burst.
        in.fixedAccumulator += frameDelta;
        int steps = 0;
        // Less than a step carries over to the next frame: if a step were 0.02 s, a frame of 0.05
        // s would run two and leave 0.01 s. FixedUpdate sees the fixed step as deltaTime; the
        // frame's own value is put back after each step.
        while (in.fixedAccumulator >= Time::kFixedStep && steps < Time::kMaxFixedStepsPerFrame) {
            in.fixedAccumulator -= Time::kFixedStep;
            ++steps;
            time_.deltaTime = time_.fixedDeltaTime;
            for (Behaviour* b : lists.behaviours)
                if (b->started && runnable(*b)) b->FixedUpdate();
            time_.deltaTime = frameDelta;
        }
        if (in.fixedAccumulator >= Time::kFixedStep) in.fixedAccumulator = 0.0;

        for (Behaviour* b : lists.behaviours) {
            if (!runnable(*b)) continue;
            if (!b->started) {  // enabled since the start of the frame
                b->started = true;
                b->Start();
            }
            // Checked a second time because Start may have disabled the behaviour or hidden its
            // node.
            if (runnable(*b)) b->Update();
        }

        in.scheduler.run(time_.time);
        in.routines.run(time_.time, time_.frameCount, time_.timeScale == 0.f);
        for (Behaviour* b : lists.behaviours)
            if (b->started && runnable(*b)) b->LateUpdate();

        for (Component* c : lists.stepping) c->frameStep(frameDelta, dt);
        in.inFrame = false;
    }
    if (renderer_) renderer_->draw(*this);
}

void App::runFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) frame(seconds);
}

// Splits the time into frames, the last one shorter: 0.05 s in steps of 0.02 runs 0.02, 0.02 and
// 0.01. The small tolerance keeps rounding leftovers from adding another frame.
void App::advance(float seconds, float step) {
    if (!(step > 0.f)) step = 1.f / 60.f;
    double left = seconds;
    while (left > 1e-7) {
        const float d = float(std::min<double>(step, left));
        frame(d);
        left -= d;
    }
}

// Anything scheduled counts as busy, however far off; secondsUntilDue tells how long it can wait.
bool App::busy() const {
    auto& in = *internals_;
    if (!in.scheduler.empty() || !in.routines.empty()) return true;
    return secondsUntilDue() == 0.0;
}

// Real seconds until a frame has work: 0 for now, infinity when nothing is due or time is stopped.
// Scheduled times are in scaled time, hence the division: due at 12 with the clock at 10 and
// timeScale 0.5 gives 4 seconds.
double App::secondsUntilDue() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    auto& in = *internals_;
    if (in.hasPendingScene || !in.pendingDestroy.empty() || device_->outcomesWaiting()) return 0.0;
    bool moving = false;
    if (scene_)
        forEachActive(scene_->canvas(), [&](Node& n) {
            if (moving) return;
            for (auto& c : n.components()) {
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                    // An enabled behaviour not yet started needs a frame to get its Start,
                    // whatever wantsFrames says.
                    if (b->enabled && (!b->started || b->wantsFrames())) moving = true;
                } else if (c->moving()) {
                    moving = true;
                }
            }
        });
    if (moving) return 0.0;
    double due = std::min(in.scheduler.nextDue(), in.routines.nextDue());
    if (due == kNever || time_.timeScale <= 0.f) return kNever;
    return std::max(0.0, (due - time_.time) / time_.timeScale);
}

namespace {

// The last node in drawing order (parents before children, earlier siblings first) that
// catches taps at p.
void findHit(Node& n, Vec2 p, Node*& hit) {
    if (!n.activeSelf()) return;
    // No early return: later nodes are drawn on top and overwrite the hit. Children are tested
    // even when the point lies outside their parent.
    if (catchesTaps(n) && n.containsPoint(p)) hit = &n;
    for (std::size_t i = 0; i < n.childCount(); ++i) findHit(*n.child(i), p, hit);
}

}  // namespace

Node* App::hitTest(Vec2 canvasPoint) const {
    Node* hit = nullptr;
    if (scene_) findHit(scene_->canvas(), canvasPoint, hit);
    return hit;
}

Handle<Node> App::tapCanvas(Vec2 canvasPoint) {
    Busy busy(*this);
    Node* hit = hitTest(canvasPoint);
    if (!hit) return {};
    // A handle, not a pointer, because the press may destroy the node or load a scene, and that
    // work runs as this function returns.
    Handle<Node> taken = hit->handle();
    pressNode(*hit);
    return taken;
}

void App::dispatch(const std::function<void()>& work) {
    Busy busy(*this);
    work();
}

bool App::pressButton(Node& node) {
    Busy busy(*this);
    if (!node.activeInHierarchy()) return false;
    return pressNode(node);
}

std::optional<Vec2> App::canvasPointAt(Vec2 pixel) const {
    Vec2 px = windowSize();
    // A window without area, such as a minimised one, has no canvas point, so taps there hit
    // nothing.
    if (px.x <= 0 || px.y <= 0) return std::nullopt;
    return windowToCanvas(px, pixel);
}

Handle<Node> App::tapScreen(Vec2 pixel) {
    const auto p = canvasPointAt(pixel);
    return p ? tapCanvas(*p) : Handle<Node>{};
}

namespace {

void showHeld(Node& n, bool down) {
    for (auto& c : n.components()) c->onHeld(down);
}

bool pressesOnDown(const Node& n) {
    for (const auto& c : n.components())
        if (c->pressesOnDown()) return true;
    return false;
}

}  // namespace

// Ends any earlier hold first, so one node at most is held. Nodes that press on down act here, and
// pressedOnDown_ stops pointerUp from pressing them again.
Handle<Node> App::pointerDown(Vec2 pixel) {
    pointerCancel();
    const auto p = canvasPointAt(pixel);
    Node* hit = p ? hitTest(*p) : nullptr;
    if (!hit) return {};
    held_ = hit->handle();
    heldInside_ = true;
    pressedOnDown_ = pressesOnDown(*hit);
    showHeld(*hit, true);
    if (pressedOnDown_) pressButton(*hit);
    return held_;
}

void App::pointerMove(Vec2 pixel) {
    Node* n = held_.get();
    if (!n) return;
    const auto p = canvasPointAt(pixel);
    // Inside means the held node is still the topmost hit, so sliding onto a widget covering it
    // counts as leaving. Components hear about changes only.
    const bool inside = p && hitTest(*p) == n;
    if (inside != heldInside_) showHeld(*n, inside);
    heldInside_ = inside;
}

// The handle and the flag are copied first because pointerCancel clears both. The held look ends
// before the press, which happens only if the release point still hits the same node.
void App::pointerUp(Vec2 pixel) {
    Handle<Node> h = held_;
    const bool press = !pressedOnDown_;
    pointerCancel();
    Node* n = h.get();
    const auto p = canvasPointAt(pixel);
    if (press && n && p && hitTest(*p) == n) pressButton(*n);
}

void App::pointerCancel() {
    if (Node* n = held_.get()) showHeld(*n, false);
    held_.reset();
    heldInside_ = pressedOnDown_ = false;
}

// Finds the node by name and does no hit test, so a node covered by another can be pressed too; an
// inactive one is refused by pressButton.
bool App::tapNode(const std::string& nameOrPath) {
    if (!scene_) return false;
    Busy busy(*this);
    Node* n = scene_->resolve(nameOrPath);
    return n && pressButton(*n);
}

}  // namespace engine
