/*
 * Runs the built game as a child process and judges it from outside, by its exit status, its error
 * output and the files it leaves. All the tests go through run(), which hides any display from the
 * child and collects its stderr. Status 0 means success, 1 that the game could not do its work and
 * 2 that an argument was bad. Tests that need files make a temporary folder with the process id in
 * its name and remove it at the end.
 */
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string testAssets() {
    return std::string(QUIVELA_ASSETS_DIR) + "/../tests/media/assets";
}

// Runs the game binary with arguments and an environment without a display; returns its exit
// status, its stderr in `err`.
int run(std::vector<std::string> args, std::string& err) {
    // The process id keeps test processes that run at the same time from writing to one another's
    // file.
    fs::path errFile =
        fs::temp_directory_path() / ("quivela-bin-" + std::to_string(getpid()) + ".err");
    args.insert(args.begin(), QUIVELA_BINARY);
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, which must not change until the child has
    // been spawned. The null pointer after them marks the end of the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: a variable such as OLD_DISPLAY= is kept. Everything else is passed on, including
        // the audio driver set for the tests.
        if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
            v.rfind("SDL_VIDEODRIVER=", 0) != 0)
            env.push_back(v);
    }
    // Taken only once `env` is complete, since a later push_back could move the strings these
    // pointers lead to.
    std::vector<char*> envp;
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opens the file as descriptor 2 in the child alone; the test's own stderr is untouched.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // If the spawn fails this value stays, and it does not read as a normal exit, so run() returns
    // -1 just as for a child killed by a signal. A real exit status lies between 0 and 255.
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    err.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(QuivelaBinary, RunsHeadlessWithAReplayAndWritesTheScreenshot) {
    fs::path dir = fs::temp_directory_path() / ("quivela-bin-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path script = dir / "session.txt", mid = dir / "mid.png", last = dir / "last.png";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the game reads it. One picture is taken by the replay and the other by --screenshot.
    std::ofstream(script) << "wait 0.2\nscreenshot " << mid.string() << "\ntap rojo\nwait 0.1\n";
    std::string err;
    int code = run({"--headless", "--assets", testAssets(), "--scene", "MediaPrueba", "--size",
                    "270x480", "--store", (dir / "s.db").string(), "--seed", "7", "--replay",
                    script.string(), "--frames", "3", "--screenshot", last.string()},
                   err);
    EXPECT_EQ(code, 0) << err;
    for (const auto& shot : {mid, last}) {
        // Decoding the file shows that it is a whole picture, and its size must be the one asked
        // for with --size.
        SDL_Surface* png = IMG_Load(shot.c_str());
        ASSERT_TRUE(png) << shot;
        EXPECT_EQ(png->w, 270);
        EXPECT_EQ(png->h, 480);
        SDL_FreeSurface(png);
    }
    fs::remove_all(dir);
}

TEST(QuivelaBinary, DrawsTheGamesFirstScene) {
    fs::path dir = fs::temp_directory_path() / ("quivela-first-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string err;
    // Gives no scene, assets or size, so it checks the defaults too: the picture must come out at
    // 540 by 960.
    EXPECT_EQ(run({"--headless", "--seconds", "0.5", "--store", (dir / "s.db").string(),
                   "--screenshot", (dir / "first.png").string()},
                  err),
              0)
        << err;
    SDL_Surface* png = IMG_Load((dir / "first.png").c_str());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    SDL_FreeSurface(png);
    fs::remove_all(dir);
}

// A folder given as the store (as `--store .` would) is left as it is; the game runs and says
// that nothing is saved.
TEST(QuivelaBinary, AFolderAsTheStoreIsLeftAlone) {
    fs::path dir = fs::temp_directory_path() / ("quivela-folder-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "keep.txt") << "mine";
    std::string err;
    EXPECT_EQ(run({"--headless", "--frames", "2", "--store", dir.string()}, err), 0) << err;
    EXPECT_NE(err.find("running on a copy in memory"), std::string::npos) << err;
    // Only keep.txt may be there: a database or journal created in the folder would raise the
    // count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    std::ifstream kept(dir / "keep.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
    fs::remove_all(dir);
}

// A first scene that exists but does not read ends the game with a message, not a blank window.
TEST(QuivelaBinary, AnUnreadableFirstSceneIsToldAndEndsTheGame) {
    fs::path dir = fs::temp_directory_path() / ("quivela-assets-" + std::to_string(getpid()));
    fs::create_directories(dir / "scenes");
    // Links everything except the scenes, so the broken scene is the only thing that differs from
    // a working assets folder. The targets are made absolute because a relative one would be
    // looked up from the link's own folder.
    for (const auto& e : fs::directory_iterator(testAssets()))
        if (e.path().filename() != "scenes")
            fs::create_directory_symlink(fs::absolute(e.path()), dir / e.path().filename());
    // Cut off in the middle of the list, so the file opens but cannot be parsed.
    std::ofstream(dir / "scenes" / "Rota.json") << "{ \"nodes\": [ oops";
    std::string err;
    EXPECT_EQ(run({"--headless", "--assets", dir.string(), "--scene", "Rota"}, err), 1);
    EXPECT_NE(err.find("the scene Rota in " + dir.string() + "/scenes cannot be read"),
              std::string::npos)
        << err;
    fs::remove_all(dir);
}

TEST(QuivelaBinary, ExplainsWhatIsWrongInOneLine) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    // The first case gives no arguments at all and relies on run() having removed the display
    // variables. The replay cases tell a path that cannot be opened from one that is a folder;
    // both count as bad arguments and end with 2.
    const std::vector<Case> cases = {
        {{}, 1, "no display here; run it headless"},
        {{"--size", "x"}, 2, "bad value for --size"},
        {{"--headless", "--assets", testAssets(), "--scene", "NoHay"}, 1, "no scene named NoHay"},
        {{"--headless", "--assets", testAssets(), "--scene", "MediaPrueba", "--replay", "/no/file"},
         2,
         "cannot read the replay script"},
        {{"--headless", "--assets", testAssets(), "--scene", "MediaPrueba", "--replay",
          fs::temp_directory_path().string()},
         2,
         "is a folder"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(run(c.args, err), c.code) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

}  // namespace

// A screenshot that is not written is an error that names the path and the reason, and the
// game exits with a failure; one at the store or its journals is refused and the store stays
// whole.
TEST(QuivelaBinary, AScreenshotThatIsNotWrittenIsAFailure) {
    fs::path dir = fs::temp_directory_path() / ("quivela-shot-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string store = (dir / "s.db").string();
    struct Case {
        std::string script;      // the replay's lines; empty: none
        std::string screenshot;  // --screenshot; empty: none
        std::string says;
    };
    // /dev/full opens normally and fails on writing, so it covers errors that come after a
    // successful open, while the missing folder covers the open itself. The name ending in -wal is
    // that of SQLite's write-ahead log, which belongs to the store as much as the main file.
    const Case cases[] = {
        {"", "/dev/full", "cannot write screenshot /dev/full: No space left on device"},
        {"wait 0.1\nscreenshot /dev/full\n", "",
         "cannot write screenshot /dev/full: No space left on device"},
        {"", (dir / "no/such/folder/shot.png").string(), "no/such/folder/shot.png"},
        {"screenshot " + store + "\n", "",
         "screenshot " + store + " not written: it is the settings store"},
        {"screenshot " + store + "-wal\n", "", "it is the settings store or one of its files"},
        {"", store, "it is the settings store"},
    };
    for (const Case& c : cases) {
        // Every case uses the same store, so the first run creates it and the later ones are
        // refused over a store that already has contents.
        std::vector<std::string> args = {"--headless",  "--assets", testAssets(), "--scene",
                                         "MediaPrueba", "--size",   "270x480",    "--store",
                                         store,         "--frames", "2"};
        if (!c.script.empty()) {
            std::ofstream(dir / "session.txt") << c.script;
            args.insert(args.end(), {"--replay", (dir / "session.txt").string()});
        }
        if (!c.screenshot.empty()) args.insert(args.end(), {"--screenshot", c.screenshot});
        std::string err;
        EXPECT_EQ(run(args, err), 1) << c.script << c.screenshot << "\n" << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.says << "\n" << err;
        std::ifstream in(store, std::ios::binary);
        // Filled with zeros first, so a store that is missing or too short fails the comparison
        // below.
        std::string head(16, '\0');
        in.read(head.data(), 16);
        // The header is 16 bytes including its final zero. The explicit length is needed because a
        // string built from the literal alone would stop at 15.
        EXPECT_EQ(head, std::string("SQLite format 3\0", 16)) << "the store stays a store";
    }
    fs::remove_all(dir);
}

// Names and paths can hold any byte: their control characters reach the terminal (and the
// log) escaped, never as codes that move the cursor, retitle the window or split the line.
TEST(QuivelaBinary, ControlCharactersOfNamesAndPathsAreEscaped) {
    fs::path dir = fs::temp_directory_path() / ("quivela-ctl-" + std::to_string(getpid()));
    // A real folder whose name holds an escape sequence and a carriage return. A hex escape in a
    // literal takes in every hex digit that follows, so the character after \x1b must not be one.
    const fs::path folder = dir / "a\x1b[31mb\rc";
    fs::create_directories(folder);
    // In the expected texts the backslashes are doubled, so they are the visible characters: the
    // carriage return before c has to appear as the four characters \x0d.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--headless", "--assets", testAssets(), "--scene", "No\x1b]0;x\x07Hay\nY"},
         "no scene named No\\x1b]0;x\\x07Hay\\x0aY"},
        {{"--headless", "--assets", testAssets(), "--scene", "MediaPrueba", "--frames", "1",
          "--store", folder.string()},
         "a\\x1b[31mb\\x0dc: it is not a file"},
    };
    for (const auto& [args, says] : cases) {
        std::string err;
        // The status is left unchecked because the cases end differently: a missing scene stops
        // the game, while a folder as the store lets it run.
        run(args, err);
        EXPECT_NE(err.find(says), std::string::npos) << err;
        // The newline is not in this list because the messages end their own lines with it; the
        // one inside the scene name is covered by the \x0a expected above.
        for (char c : {'\x1b', '\x07', '\r'}) EXPECT_EQ(err.find(c), std::string::npos) << err;
    }
    fs::remove_all(dir);
}
