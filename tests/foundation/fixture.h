// A fresh data folder, a few small data files and a host that writes down what it is asked.
#pragma once

#include "engine/engine_string.h"
#include "foundation/platform/host.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vantor {

struct NotingHost : Host {
    bool sendConnector(Text url, Text body, int) override {
        calls.push_back("send " + url);
        pieces.push_back(body);
        return true;
    }
    void addAppendData(Text piece) override { pieces.push_back(piece); }
    void showAlertView(Text title, Text message, Text button0, Text button1, Text button2, int id) override {
        calls.push_back(format("%s|%s|%s|%s|%s", title, message, button0, button1, button2));
        alertId = id;
    }
    double getDate() override { return now; }
    void fbLogin() override { calls.emplace_back("fbLogin"); }
    void iapConfirmNotification(Text product) override { calls.push_back("confirm " + product); }
    void takeScreenshot(Text path) override { calls.push_back("take " + path); }

    std::vector<std::string> calls;
    std::vector<std::string> pieces;
    int alertId = 0;
    double now = 0;
};

class FoundationTest : public testing::Test {
protected:
    FoundationTest();
    ~FoundationTest() override;

    NotingHost host;
    std::filesystem::path dataFolder;
    /// The resources and texts that were reported missing.
    std::vector<std::string> missing;
};

} // namespace vantor
