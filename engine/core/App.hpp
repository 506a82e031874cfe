#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Date.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SettingsStore.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/WidgetKinds.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Phrases.hpp"

namespace engine {

class Behaviour;
class Component;
class Renderer;
class Audio;
struct AppInternals;

struct AppConfig {
    std::string assetsDir;   // folder holding scenes/, phrases/, Imagenes/, sounds/
    std::string fontsDir;    // folder of the font files; empty: the system's fonts
    std::string storePath;   // settings database; empty: defaultSettingsPath()
    std::uint64_t seed = 0;  // 0: seeded from the wall clock at start-up
    bool headless = true;
    int windowWidth = 540;
    int windowHeight = 960;
    bool audio = false;                 // open an audio device (silence when none can be opened)
    std::string language;               // empty: from the locale
    LogLevel logEcho = LogLevel::Info;  // lowest level the log prints to stderr (echoLevelFor)
};

// The one object that owns everything: time, scenes, behaviours' schedules, the store, the
// random source, the services. No engine state lives outside it.
class App {
public:
    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const AppConfig& config() const { return config_; }
    Registry& registry() { return registry_; }
    // The widget kinds scene files may use (engine/ui/Widgets.hpp adds the standard ones).
    WidgetKinds& widgets() { return widgets_; }
    Time& time() { return time_; }
    Log& log() { return log_; }
    SettingsStore& store() { return *store_; }
    Random& random() { return random_; }
    Device& device() { return *device_; }
    Phrases& phrases() { return phrases_; }
    const Clock& clock() const { return *clock_; }
    void setClock(std::unique_ptr<Clock> c) { clock_ = std::move(c); }
    std::string todayIso() const { return toIso(clock_->today()); }

    Renderer* renderer() { return renderer_.get(); }  // null until the presentation starts
    Audio* audio() { return audio_.get(); }

    // Scenes
    // Loads at the end of the current frame (at once when no frame is running). An unknown name
    // is logged as an error and the current scene stays.
    void loadScene(const std::string& name);
    bool sceneExists(const std::string& name) const;
    Scene* scene() { return scene_.get(); }
    std::string sceneName() const { return scene_ ? scene_->name() : std::string(); }
    // Marks a root node (for any other node: its root below the canvas) to live on across
    // scene loads.
    void keepAcrossLoads(Node& node);

    // Frames
    // One frame of the given length in seconds (before the 1/3 s cap).
    void frame(float seconds);
    void runFrames(int count, float seconds);
    // Advances by `seconds` in frames of `step`.
    void advance(float seconds, float step = 1.f / 60.f);
    // True when something is scheduled to move (tween, routine, delayed call, Update users...).
    bool busy() const;
    // Real seconds until the next frame has work: 0 when the next frame does (a tween plays,
    // a behaviour updates every frame, a routine waits a frame, work is pending), the time to
    // the next delayed call or routine wait otherwise, infinity when nothing is due (also
    // while the time scale is 0 and only timers wait).
    double secondsUntilDue() const;

    // Input: a tap at a canvas point (y up). Returns the node that took it, if any, as a handle:
    // the tap may have destroyed it.
    Handle<Node> tapCanvas(Vec2 canvasPoint);
    // A tap at window pixels (y down), converted to canvas units through the viewport.
    Handle<Node> tapScreen(Vec2 pixel);
    // A finger or the mouse at window pixels. Going down holds the node it lands on (a button
    // shows its pressed look); the node is pressed when the finger lifts still on it, or at
    // once when it presses on the way down (Component::pressesOnDown). Sliding off lets go of
    // the look, sliding back takes it again. Returns the node held.
    Handle<Node> pointerDown(Vec2 pixel);
    void pointerMove(Vec2 pixel);
    void pointerUp(Vec2 pixel);
    // The touch ends without a press.
    void pointerCancel();
    // Presses the button on the node found by name or path in the running scene (false when
    // missing, hidden or not interactable).
    bool tapNode(const std::string& nameOrPath);
    // The node that would take a tap at a canvas point (nothing is pressed).
    Node* hitTest(Vec2 canvasPoint) const;
    // Presses the node's button as a tap would (false when hidden, not interactable or
    // without a button); deferred work runs afterwards as at the end of a frame.
    bool pressButton(Node& node);
    // Runs work as the engine runs a button's method: scene loads and destruction it asks
    // for happen after it returns (at the end of the frame when one is running).
    void dispatch(const std::function<void()>& work);
    // Hears what came of the device's outward actions, at the start of the frame after each
    // came (its note is logged first).
    void onOutcome(std::function<void(const Device::Outcome&)> listener) {
        outcomeListener_ = std::move(listener);
    }
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Canvas: 1080 wide, height from the window's aspect ratio, never wider than 3:4 (see
    // engine/core/Viewport.hpp).
    Vec2 canvasSize() const;
    // Window size in pixels: the renderer's output, else the device's screen size.
    Vec2 windowSize() const;
    // A window resized to `pixels`: sets the device's screen size and, when it changed, tells
    // the active behaviours (ScreenResized) so the screen is laid out again at once.
    void setScreenSize(Vec2 pixels);

    // Class-wide shared instances, kept weakly so a destroyed object reads as empty.
    template <class T>
    Handle<T> shared() const {
        auto it = shared_.find(std::type_index(typeid(T)));
        if (it == shared_.end()) return {};
        return Handle<T>(std::static_pointer_cast<T>(it->second.lock()));
    }
    template <class T>
    void setShared(T& obj) {
        shared_[std::type_index(typeid(T))] =
            std::static_pointer_cast<Component>(obj.shared_from_this());
    }
    // Sets it only when none is set or the set one is gone. True when obj became the shared one.
    template <class T>
    bool claimShared(T& obj) {
        if (shared<T>()) return false;
        setShared(obj);
        return true;
    }

    // Internals used by engine modules (scheduler, routines, destruction lists...).
    AppInternals& internals() { return *internals_; }
    void setRenderer(std::unique_ptr<Renderer> r);
    void setAudio(std::unique_ptr<Audio> a);
    void setDevice(std::unique_ptr<Device> d);

private:
    friend struct AppOps;
    // The canvas point under window pixels; none while the window has no size.
    std::optional<Vec2> canvasPointAt(Vec2 pixel) const;
    AppConfig config_;
    Registry registry_;
    WidgetKinds widgets_;
    Time time_;
    Log log_;
    std::unique_ptr<SettingsStore> store_;
    Random random_;
    std::unique_ptr<Device> device_;
    Phrases phrases_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<AppInternals> internals_;
    std::map<std::type_index, std::weak_ptr<Component>> shared_;
    bool quit_ = false;
    std::function<void(const Device::Outcome&)> outcomeListener_;
    // The pointer that is down: where it went down, whether it is on that node now, and
    // whether that node took its press on the way down.
    Handle<Node> held_;
    bool heldInside_ = false;
    bool pressedOnDown_ = false;
};

}  // namespace engine
