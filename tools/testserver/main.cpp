// testserver: the local game server of the tests and the demo, on loopback.
//   testserver --script FILE [--stage NAME] [--port N] [--config FILE] [--digest-key KEY]
// The digest key comes from the configuration file ("digestKey") and the command line, as
// for the client. With --stage the values start as the script's stage NAME gives them. Every
// request is written to standard output as one JSON line.

#include "net/NetSettings.h"
#include "platform/core/AppSettings.h"
#include "testserver/TestServer.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

int usage() {
    std::cerr << "usage: testserver --script FILE [--stage NAME] [--port N] [--config FILE] [--digest-key KEY]\n";
    return 2;
}

std::optional<platform::lang::Json> readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "testserver: cannot read " << path << '\n';
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto json = platform::lang::parseJson(text.str(), nullptr, &error);
    if (!json) std::cerr << "testserver: " << path << ": " << error << '\n';
    return json;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::string scriptPath, configPath, stage;
    int port = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--config" && i + 1 < args.size()) configPath = args[i + 1];
    }
    // The same settings file as the client's ("key = value" lines): the default one, then --config.
    com::varn::io::NetSettings settings;
    for (const std::string& file : {std::string(TK_DEFAULT_CLIENT_CONFIG), configPath}) {
        if (file.empty()) continue;
        platform::AppSettings config;
        if (!config.loadConfigFile(file, &error)) {
            std::cerr << "testserver: " << error << '\n';
            return 1;
        }
        settings.applyConfig(config.values);
    }
    if (!settings.applyCommandLine(args, &error)) {
        std::cerr << "testserver: " << error << '\n';
        return usage();
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) return usage();
        if (a == "--script") scriptPath = args[++i];
        else if (a == "--stage") stage = args[++i];
        else if (a == "--port") port = std::atoi(args[++i].c_str());
        else if (a == "--config") ++i;
        else return usage();
    }
    if (scriptPath.empty() || port < 0 || port > 65535) return usage();
    auto json = readJsonFile(scriptPath);
    if (!json) return 1;
    testserver::Script script;
    if (!testserver::parseScript(*json, script, &error) || (!stage.empty() && !testserver::startStage(script, stage, &error))) {
        std::cerr << "testserver: " << error << '\n';
        return 1;
    }
    try {
        testserver::TestServer server(std::move(script), settings.digestKey, static_cast<std::uint16_t>(port));
        server.setLogSink([](const std::string& line) { std::cout << line << std::endl; });
        std::cerr << "testserver: listening on 127.0.0.1:" << server.port() << '\n';
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        while (!g_stop) server.waitFor([] { return g_stop != 0; }, std::chrono::milliseconds(200));
    } catch (const std::exception& e) {
        std::cerr << "testserver: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
