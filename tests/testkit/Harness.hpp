#pragma once
// Drives the real app headless: scenes by name, taps, time by frames, the store, triggers.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"

namespace quivela::test {

// A folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes a text file below the folder (creating its folders).
    void write(const std::string& relative, const std::string& text) const;

private:
    std::string path_;
};

struct HarnessOptions {
    std::string assetsDir = QUIVELA_ASSETS_DIR;
    std::string storePath;  // empty: a fresh store in a temporary folder
    std::uint64_t seed = 1;
    engine::Date today{2026, 12, 26};
    bool registerGame = true;  // quivela::RegistrarControladores
    std::string language = "es";
    // Draw every frame with the headless software renderer, so screenshot() works.
    bool renderer = false;
    // With the renderer: false draws only when a screenshot is asked for (texts are still
    // measured with its fonts), so long runs cost no drawing.
    bool drawEveryFrame = true;
    bool reuseFrames = true;  // RendererOptions::reuseFrames
    int windowWidth = 1080;   // pixels of the window (or the renderer's surface)
    int windowHeight = 1920;
    bool echoLog = false;  // print the log to stderr (errors are always printed)
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    engine::App& app() { return *app_; }
    engine::SettingsStore& store() { return app_->store(); }
    const std::string& storePath() const { return storePath_; }

    // Loads a scene at once; true when it is then the running scene.
    bool load(const std::string& scene);
    std::string sceneName() const { return app_->sceneName(); }

    // A finger on the node's centre: goes through hit testing, so whatever lies on top takes
    // it. True when the node itself took the tap and its button fired.
    bool tap(const std::string& nameOrPath);
    // Presses the node's button directly (no hit testing). False when missing, hidden or
    // not interactable.
    bool press(const std::string& nameOrPath) { return app_->tapNode(nameOrPath); }
    // Calls a method of the scene's controller by name, as a button would (a scene load it
    // asks for happens after it returns). False when there is no such method.
    bool call(const std::string& method, const std::string& text = {});
    // A tap at a canvas point; the node that took it.
    engine::Handle<engine::Node> tapAt(engine::Vec2 canvasPoint) {
        return app_->tapCanvas(canvasPoint);
    }

    void frames(int count, float seconds = 1.f / 60.f) { app_->runFrames(count, seconds); }
    void advance(float seconds, float step = 1.f / 60.f) { app_->advance(seconds, step); }

    // Node lookup in the running scene (path from the canvas or name); null when missing.
    engine::Node* node(const std::string& nameOrPath) const;
    template <class T>
    T* get(const std::string& nameOrPath) const {
        engine::Node* n = node(nameOrPath);
        return n ? n->get<T>() : nullptr;
    }
    bool active(const std::string& nameOrPath) const;
    std::string text(const std::string& nameOrPath) const;  // shown text of its Text
    std::vector<std::string> triggers(const std::string& nameOrPath) const;

    // Closes the app and opens a new one on the same store (a restart of the game).
    void reopen();

    // PNG of the last drawn frame (of the current state without drawEveryFrame); false
    // without a renderer.
    bool screenshot(const std::string& pngPath);

private:
    void open();

    HarnessOptions options_;
    std::unique_ptr<TempDir> temp_;
    std::string storePath_;
    std::unique_ptr<engine::App> app_;
};

}  // namespace quivela::test
