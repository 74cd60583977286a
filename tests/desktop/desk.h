// A fresh home folder and the game's own assets, with a scene that runs and no window; and a server that
// never answers.
#pragma once

#include "engine/director.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/resources.h"
#include "engine/touch_dispatcher.h"
#include "server/service.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

namespace vantor::desktop {

/// Takes connections and never says a word.
class SilentServer {
public:
    // The port is left at zero, for which bind picks a free one. getsockname writes that port into
    // address_, where url() finds it.
    SilentServer() {
        socklen_t length = sizeof address_;
        auto* address = reinterpret_cast<sockaddr*>(&address_);
        EXPECT_EQ(
            bind(socket_, address, length) | listen(socket_, 4) | getsockname(socket_, address, &length), 0);
    }
    ~SilentServer() { close(socket_); }

    std::string url() const { return format("http://127.0.0.1:%d/", ntohs(address_.sin_port)); }
    // Blocks until somebody connects, then puts the connection in the place of the listening
    // socket. The destructor thus closes the connection, and a second call has nothing left to
    // accept on.
    void awaitClient() { EXPECT_EQ(dup2(accept(socket_, nullptr, nullptr), socket_), socket_); }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

class Desk : public testing::Test {
protected:
    Desk() {
        // mkdtemp writes the folder's real name over the X's, so it needs a string it may change.
        std::string pattern = testing::TempDir() + "vantor-desktop-XXXXXX";
        home = mkdtemp(pattern.data());
        setenv("HOME", home.c_str(), 1);
        // These two would take precedence over HOME and lead out of the fresh folder.
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        resources::setRoot(VANTOR_ASSETS);
        setMissingObserver([](const std::string& report) { ADD_FAILURE() << report; });
        director.setViewSize({960, 640});
        director.runWithScene(make<Scene>());
    }
    ~Desk() override {
        // The scene ends before its folder is deleted. Members of a derived fixture, such as a
        // server with its data in there, are already gone by now.
        director.end();
        std::filesystem::remove_all(home);
    }

    std::unique_ptr<server::Service> startServer(const char* folder = "server") {
        std::string error;
        auto service = server::Service::start(
            {.dataFolder = home / folder, .passwordCost = server::PasswordCost::cheapForTests}, {}, error);
        EXPECT_EQ(error, "");
        return service;
    }

    // The password has to match the one the star was added with.
    static std::string loginBody(const std::string& star) {
        return format(R"({"user_id":"%s","password":"secret","language":"en","version":"9.0"})", star);
    }

    void play(float seconds) {
        // Runs whole frames at 60 a second without waiting for the clock: 0.5 s is 30 steps.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame)
            director.step();
    }

    /// What the host shows over the game.
    std::vector<const Label*> labels(const Node& node = Director::sharedDirector().overlay()) const {
        // Goes depth first, a parent before its children, which fixes the order that texts()
        // reports. The pointers stay good only as long as the nodes do.
        std::vector<const Label*> found;
        if (const auto* label = dynamic_cast<const Label*>(&node))
            found.push_back(label);
        for (const auto& child : node.children())
            std::ranges::copy(labels(*child), std::back_inserter(found));
        return found;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const Label* label : labels())
            found.push_back(label->text());
        return found;
    }

    // A bounding box is given in the parent's coordinates, so the parent's transform is applied.
    // The node must have a parent.
    static Rect boxOf(const Node& node) { return node.parent()->nodeToWorld().apply(node.boundingBox()); }

    // Lets half a second pass first, then touches the centre of the first label that contains the
    // text. It returns straight after the touch, since that may have removed the labels still to
    // be visited.
    void click(const std::string& text) {
        play(0.5f);
        for (const Label* label : labels()) {
            if (label->text().find(text) != std::string::npos) {
                const TouchDispatcher::Finger finger{0, boxOf(*label).centre()};
                TouchDispatcher::sharedDispatcher().touchBegan(finger);
                TouchDispatcher::sharedDispatcher().touchEnded(finger);
                return;
            }
        }
        ADD_FAILURE() << "Nothing says " << text;
    }

    Director& director = Director::sharedDirector();
    std::filesystem::path home;
};

} // namespace vantor::desktop
