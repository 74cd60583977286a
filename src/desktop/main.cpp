// vantor: the game in a window, with a server of its own unless it is given another.
#include "app/native_init.h"
#include "desktop/folders.h"
#include "desktop/game_loop.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sound_engine.h"
#include "foundation/storage/file_operation.h"
#include "server/service.h"

#include <csignal>
#include <iostream>

namespace {

using namespace vantor;
using namespace vantor::desktop;

int fail(const std::string& reason) {
    std::cerr << "vantor: " << reason << '\n';
    return EXIT_FAILURE;
}

int play(Options options) {
    setVerbose(options.verbose);
    if (!resources::setRoot(VANTOR_ASSETS))
        return fail("the game's assets are missing from " VANTOR_ASSETS);
    if (const std::error_code problem = prepareDataFolder(options.dataFolder))
        return fail("cannot use the data folder " + options.dataFolder.string() + ": " + problem.message());
    FileOperation::setDataDirectory(options.dataFolder);

    std::string error;
    std::unique_ptr<server::Service> embedded;
    if (options.server.empty()) {
        embedded = server::Service::start({.dataFolder = options.dataFolder / "server"}, {}, error);
        if (!embedded)
            return fail("cannot start the built-in server: " + error);
        options.server = embedded->baseAddress();
        options.caFile = embedded->certificateFile();
    }

    const std::unique_ptr<Window> window = Window::open(error);
    if (!window)
        return fail(error);
    SoundEngine::sharedEngine().openDevice();
    {
        DesktopHost host(options, embedded ? &embedded->game() : nullptr);
        launchSettings() = {options.server, options.language};
        const Size view = Director::sharedDirector().viewSize();
        nativeInit(static_cast<int>(view.width), static_cast<int>(view.height));
        host.shell().setApplication(currentApplication());
        GameLoop(*window, host).run();
    }
    nativeShutdown();
    SoundEngine::sharedEngine().closeDevice();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    // A connection that drops is a failed request, and a file that may grow no further a failed write, for
    // the saves and the built-in server alike: neither is the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const std::variant<Options, int> parsed = parseOptions(argc, argv, std::cout, std::cerr);
    const auto* options = std::get_if<Options>(&parsed);
    return options ? play(*options) : *std::get_if<int>(&parsed);
}
