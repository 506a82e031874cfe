/*
 * Builds and drives an app for tests, with a fixed date, a given seed and a store in a file. The
 * constructor settles the store path once, and open() creates the app from the saved options, both
 * at first and after reopen(). Lookups, taps and text queries go through node(), which resolves
 * names in whatever scene is running at that moment. Rendering is optional and can be put off
 * until a screenshot is asked for.
 */
#include "tests/testkit/Harness.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Scripts/Registro.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"

namespace fs = std::filesystem;

namespace quivela::test {

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place and creates the folder, so it needs a writable
    // string, and the final name is read from pattern afterwards.
    std::string pattern = (fs::temp_directory_path() / "quivela-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which matters in a destructor; a
    // folder that cannot be removed is left behind.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& relative, const std::string& text) const {
    const fs::path p = fs::path(path_) / relative;
    // An output stream does not create folders, so they have to exist before the file is opened.
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

namespace {

// The headless software renderer at the app's configured size.
std::unique_ptr<engine::Renderer> makeHeadlessRenderer(engine::App& app, bool reuseFrames) {
    engine::RendererOptions options;
    options.reuseFrames = reuseFrames;
    options.assetsDir = app.config().assetsDir;
    options.width = app.config().windowWidth;
    options.height = app.config().windowHeight;
    return engine::SdlRenderer::create(options, app.log());
}

// Measures with the real renderer but draws only when asked.
class OnDemandRenderer : public engine::Renderer {
public:
    explicit OnDemandRenderer(std::unique_ptr<engine::Renderer> inner) : inner_(std::move(inner)) {}
    // Frames leave the inner renderer untouched; drawNow() has to run before screenshot() for the
    // image to show the current state.
    void draw(engine::App&) override {}
    bool screenshot(const std::string& pngPath) override { return inner_->screenshot(pngPath); }
    engine::Vec2 measureText(const std::string& text, const std::string& font, float size,
                             bool bold) override {
        return inner_->measureText(text, font, size, bold);
    }
    engine::Vec2 outputSize() const override { return inner_->outputSize(); }
    void drawNow(engine::App& app) { inner_->draw(app); }

private:
    std::unique_ptr<engine::Renderer> inner_;
};

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    storePath_ = options_.storePath;
    if (storePath_.empty()) {
        temp_ = std::make_unique<TempDir>();
        storePath_ = temp_->file("settings.db");
    }
    open();
}

// Members are destroyed in reverse order of declaration, so app_ goes before temp_ and the store's
// folder is removed only after the app is gone.
Harness::~Harness() = default;

void Harness::open() {
    engine::AppConfig config;
    config.assetsDir = options_.assetsDir;
    config.storePath = storePath_;
    config.seed = options_.seed;
    config.headless = true;
    config.windowWidth = options_.windowWidth;
    config.windowHeight = options_.windowHeight;
    config.language = options_.language;
    config.logEcho = options_.echoLog ? engine::LogLevel::Debug : engine::LogLevel::Error;
    app_ = std::make_unique<engine::App>(config);
    engine::registerWidgets(app_->widgets());
    app_->setClock(std::make_unique<engine::FixedClock>(options_.today));
    if (options_.registerGame) RegistrarControladores(app_->registry());
    if (!options_.renderer) return;
    if (options_.drawEveryFrame)
        app_->setRenderer(makeHeadlessRenderer(*app_, options_.reuseFrames));
    else
        app_->setRenderer(
            std::make_unique<OnDemandRenderer>(makeHeadlessRenderer(*app_, options_.reuseFrames)));
}

void Harness::reopen() {
    // The old app has to go first: the assignment in open() builds the new one before releasing
    // the old, and both would then be using the same store file.
    app_.reset();
    open();
}

bool Harness::load(const std::string& scene) {
    app_->loadScene(scene);
    return app_->sceneName() == scene;
}

engine::Node* Harness::node(const std::string& nameOrPath) const {
    engine::Scene* s = app_->scene();
    return s ? s->resolve(nameOrPath) : nullptr;
}

bool Harness::tap(const std::string& nameOrPath) {
    engine::Node* n = node(nameOrPath);
    if (!n || !n->activeInHierarchy()) return false;
    // Local coordinates start at the pivot, so the centre depends on it: a 200 by 100 node with
    // pivot (0, 0) has its centre at (100, 50), and with pivot (0.5, 0.5) at (0, 0).
    const engine::Vec2 centre = n->worldTransform().apply(
        {n->size().x * (0.5f - n->rect().pivot.x), n->size().y * (0.5f - n->rect().pivot.y)});
    if (app_->hitTest(centre) != n) {
        app_->tapCanvas(centre);  // whatever lies on top takes it
        return false;
    }
    return app_->pressButton(*n);
}

bool Harness::call(const std::string& method, const std::string& text) {
    engine::Scene* s = app_->scene();
    engine::Behaviour* c = s ? s->controller() : nullptr;
    if (!c || !c->hasMethod(method)) return false;
    // The lambda refers to local variables, so it relies on dispatch running it before this
    // function returns.
    app_->dispatch([&] { c->callMethod(method, {nullptr, text}); });
    return true;
}

bool Harness::active(const std::string& nameOrPath) const {
    engine::Node* n = node(nameOrPath);
    return n && n->activeInHierarchy();
}

std::string Harness::text(const std::string& nameOrPath) const {
    auto* t = get<engine::Text>(nameOrPath);
    // A missing node, a node without Text and an empty text all give an empty string.
    return t ? t->shownText() : std::string();
}

std::vector<std::string> Harness::triggers(const std::string& nameOrPath) const {
    auto* a = get<engine::Animator>(nameOrPath);
    return a ? a->triggerLog() : std::vector<std::string>{};
}

bool Harness::screenshot(const std::string& pngPath) {
    engine::Renderer* r = app_->renderer();
    // The cast gives null both without a renderer and with one that draws every frame, so only the
    // on-demand kind draws here.
    if (auto* onDemand = dynamic_cast<OnDemandRenderer*>(r)) onDemand->drawNow(*app_);
    return r && r->screenshot(pngPath);
}

}  // namespace quivela::test
